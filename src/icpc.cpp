// The checker as an output validator of the ICPC problem package format (Kattis problemtools, DOMjudge).
#include <cstdio>
#include <cstring>
#include <string>

#include "args.h"
#include "check.h"
#include "numread.h"
#include "puzzle.h"
#include "score.h"
#include "status.h"
#include "sysio.h"
#include "verdict.h"

namespace {

const char usage[] =
    "usage: checker-icpc TASKFILE ANSWERFILE FEEDBACK_DIR [thresholds M1 M2 M3] < OUTPUT\n"
    "Judges the team's answer on standard input. ANSWERFILE holds a jury answer, judged\n"
    "first by the same rules, then optionally the thresholds M1 M2 M3; else they are\n"
    "K, 2K and 3K from the jury answer's K steps. The flag thresholds overrides both.\n"
    "Exit status 42: accepted, its score (10, 5, 3 or 1) in FEEDBACK_DIR/score.txt;\n"
    "43: rejected; 1: judge error (the jury's files, a flag, the feedback directory).\n"
    "The verdict line goes to FEEDBACK_DIR/judgemessage.txt, and for a rejected answer\n"
    "a line after it that says why.\n";

using namespace icpcexit;

bool writefeedback(const char *dir, const char *name, const std::string &text) {
    std::string path = dir;
    if (path.back() != '/' && path.back() != '\\') path += '/';
    path += name;
    int fd = sysio::openwrite(path.c_str());
    if (fd < 0) return false;
    bool ok = sysio::writeall(fd, text.data(), text.size());
    ok = sysio::closefd(fd) && ok;
    // A file that may hold part of its text is no file: a judge that found
    // a score.txt would take it.
    if (!ok) sysio::removefile(path.c_str());
    return ok;
}

// A judge error: the message goes to standard error and, where it can, to
// the judge's message file.
int judgefault(const char *dir, const std::string &why) {
    if (dir != nullptr) writefeedback(dir, "judgemessage.txt", why + "\n");
    std::fprintf(stderr, "%s\n", why.c_str());
    return judgeerror;
}

// Every judged outcome leaves through here. Standard output stays untouched:
// in interactive use it would reach the submission.
int report(const outcome &o, const char *dir) {
    char line[verdictmax], why[detailmax];
    verdictline(o, line, sizeof line);
    detailline(o, why, sizeof why);
    // The verdict line first and whole, then the reason for a rejection.
    std::string message = line;
    if (why[0] != '\0') message += std::string("\n") + why;
    if (juryfault(o)) return judgefault(dir, message);
    bool written = writefeedback(dir, "judgemessage.txt", message + "\n");
    if (o.kind == o_right) written = written && writefeedback(dir, "score.txt", std::to_string(o.score) + "\n");
    if (!written) return judgefault(nullptr, std::string("checker-icpc: cannot write to the feedback directory ") + dir);
    return o.kind == o_right ? accepted : rejected;
}

// The validator flags, as problem.yaml's validator_flags and testdata.yaml's
// output_validator_flags give them. Empty when they are sound, else what is wrong.
std::string readflags(int count, char **flag, bool &given, int t[3]) {
    given = false;
    for (int i = 0; i < count; i += 4) {
        if (std::strcmp(flag[i], "thresholds") != 0)
            return std::string("checker-icpc: unknown validator flag \"") + flag[i] + "\"; the one flag is thresholds M1 M2 M3";
        int bad = wholeargs(flag + i + 1, count - i - 1, 3, t);
        if (bad >= 0)
            return std::string("checker-icpc: the flag thresholds takes three whole numbers, ") + wholerange +
                   ", as in thresholds 10 20 30" +
                   (i + 1 + bad < count ? std::string("; \"") + flag[i + 1 + bad] + "\" is not one" : "");
        given = true;
    }
    return "";
}

// The team's answer comes on standard input. If that cannot be read, the
// judge failed to hand it over: no fault of the team's.
void judgeinput(outcome &o) {
    numin f;
    if (!fdnums(f, 0)) {
        o = outofmemory(f.nomem);
        return;
    }
    judgeout(f, o);
    if (o.kind == o_nooutput) o = settle(o_noinput);
    closenums(f);
}

}  // namespace

int main(int argc, char **argv) {
    whenmemoryfails(judgeerror, stderr, "checker-icpc: Out of memory: a message could not be had; the task data may be valid.\n");
    int status = checkargs("checker-icpc", argc, argv, 3, usage, badcall);
    if (status >= 0) return status;
    explainrejections(true);
    const char *dir = argv[3];
    // An empty path would put the feedback files in the root directory.
    if (*dir == '\0') return judgefault(nullptr, "checker-icpc: the feedback directory is an empty path");
    bool given;
    int t[3];
    std::string bad = readflags(argc - 4, argv + 4, given, t);
    if (!bad.empty()) return judgefault(dir, bad);
    outcome o;
    if (readin(argv[1], o) && readanswer(argv[2], o)) {
        if (given) setthresholds(t[0], t[1], t[2]);
        judgeinput(o);
    }
    return report(o, dir);
}
