// The checker as an output validator of the ICPC problem package format (Kattis problemtools, DOMjudge).
#include <algorithm>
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
    "usage: checker-icpc TASKFILE ANSWERFILE FEEDBACK_DIR [FLAG...] < OUTPUT\n"
    "Judges the team's answer on standard input. ANSWERFILE holds a jury answer, judged\n"
    "first by the same rules, then optionally the thresholds M1 M2 M3; else they are\n"
    "K, 2K and 3K from the jury answer's K steps.\n"
    "Exit status 42: accepted, its score (10, 5, 3 or 1) in FEEDBACK_DIR/score.txt;\n"
    "43: rejected; 1: judge error (the jury's files, a flag, the feedback directory).\n"
    "The verdict line goes to FEEDBACK_DIR/judgemessage.txt, and for a rejected answer\n"
    "a line after it that says why.\n"
    "Flags (validator_flags, output_validator_args), in any order:\n"
    "  thresholds M1 M2 M3  these thresholds, whatever the answer file gives\n"
    "  accept_at S          accepted only at a score of S or more, else rejected\n"
    "                       with the steps and the bound they had to meet\n"
    "  no_score             no score file: a pass-fail group's cases\n"
    "  score_multiplier     score_multiplier.txt, the score / 10, for score.txt\n"
    "  case_sensitive, space_change_sensitive: the format's own, taken with no\n"
    "                       change: the judging is exact about case and spacing\n";

// What the validator flags ask, beyond the thresholds.
struct flags {
    bool given = false;  // thresholds given
    int t[3] = {0, 0, 0};
    int acceptat = 0;    // the least score accepted; 0: any
    bool noscore = false;
    bool multiplier = false;
};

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

// A judge error: the message goes to the judge's message file, or where
// that cannot be had, to standard error (a judge that shows both, as
// DOMjudge does, would show it twice).
int judgefault(const char *dir, const std::string &why) {
    if (dir == nullptr || !writefeedback(dir, "judgemessage.txt", why + "\n")) std::fprintf(stderr, "%s\n", why.c_str());
    return judgeerror;
}

// The most steps that score at least s by the thresholds, which need not
// rise: the first rule that holds decides.
long long boundfor(int s, const int t[3]) {
    long long most = t[0];
    if (s <= 5) most = std::max<long long>(most, t[1]);
    if (s <= 3) most = std::max<long long>(most, t[2]);
    return most;
}

// Every judged outcome leaves through here. Standard output stays untouched:
// in interactive use it would reach the submission.
int report(const outcome &o, const char *dir, const flags &f) {
    char line[verdictmax], why[detailmax];
    verdictline(o, line, sizeof line);
    detailline(o, why, sizeof why);
    // The verdict line first and whole, then the reason for a rejection.
    std::string message = line;
    if (why[0] != '\0') message += std::string("\n") + why;
    if (juryfault(o)) return judgefault(dir, message);
    // A right answer that scores less than the case accepts is rejected,
    // told so with the bound its steps had to meet.
    const bool right = o.kind == o_right, accept = right && o.score >= f.acceptat;
    if (right && !accept) {
        int t[3];
        thresholds(t);
        const long long most = boundfor(f.acceptat, t);
        message += "\n" + std::to_string(o.a) + (o.a == 1 ? " step scores " : " steps score ") + std::to_string(o.score) +
                   ", and this case accepts a score of " + std::to_string(f.acceptat) + " or more: at most " +
                   std::to_string(most) + (most == 1 ? " step." : " steps.");
    }
    bool written = writefeedback(dir, "judgemessage.txt", message + "\n");
    char score[16];
    if (f.multiplier) std::snprintf(score, sizeof score, "%.1f\n", o.score / 10.0);
    else std::snprintf(score, sizeof score, "%d\n", o.score);
    if (accept && !f.noscore) written = written && writefeedback(dir, f.multiplier ? "score_multiplier.txt" : "score.txt", score);
    if (!written) return judgefault(nullptr, std::string("checker-icpc: cannot write to the feedback directory ") + dir);
    return accept ? accepted : rejected;
}

// The numbers a flag takes, into v; empty when they are sound, else what is wrong.
std::string numbers(char **flag, int i, int count, int want, int *v, const char *example) {
    const int bad = wholeargs(flag + i + 1, count - i - 1, want, v);
    if (bad < 0) return "";
    return std::string("checker-icpc: the flag ") + flag[i] + " takes " + (want == 1 ? "a whole number, " : "three whole numbers, ") +
           (want == 1 ? "from -2147483648 to 2147483647" : wholerange) + ", as in " + example +
           (i + 1 + bad < count ? std::string("; \"") + flag[i + 1 + bad] + "\" is not one" : "");
}

// The validator flags, as problem.yaml's validator_flags and testdata.yaml's
// output_validator_flags (or 2025-09's output_validator_args) give them,
// with the format's own case_sensitive and space_change_sensitive, which
// change nothing here. Empty when they are sound, else what is wrong.
std::string readflags(int count, char **flag, flags &f) {
    for (int i = 0; i < count; ++i) {
        std::string bad;
        const std::string name = flag[i];
        if (name == "thresholds") {
            if ((bad = numbers(flag, i, count, 3, f.t, "thresholds 10 20 30")).empty()) f.given = true;
            i += 3;
        } else if (name == "accept_at") {
            bad = numbers(flag, i, count, 1, &f.acceptat, "accept_at 10");
            ++i;
        } else if (name == "no_score") {
            f.noscore = true;
        } else if (name == "score_multiplier") {
            f.multiplier = true;
        } else if (name != "case_sensitive" && name != "space_change_sensitive") {
            bad = "checker-icpc: unknown validator flag \"" + name +
                  "\"; the flags are thresholds M1 M2 M3, accept_at S, no_score, score_multiplier, case_sensitive and "
                  "space_change_sensitive";
        }
        if (!bad.empty()) return bad;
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
    flags f;
    std::string bad = readflags(argc - 4, argv + 4, f);
    if (!bad.empty()) return judgefault(dir, bad);
    outcome o;
    if (readin(argv[1], o) && readanswer(argv[2], o)) {
        if (f.given) setthresholds(f.t[0], f.t[1], f.t[2]);
        judgeinput(o);
    }
    return report(o, dir, f);
}
