// The checker as an output validator of the ICPC problem package format (Kattis problemtools, DOMjudge).
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "check.h"
#include "numread.h"
#include "puzzle.h"
#include "score.h"
#include "verdict.h"

namespace {

const char usage[] =
    "usage: checker-icpc TASKFILE PARAMFILE FEEDBACK_DIR [ARGS...] < OUTPUT\n"
    "Judges the answer on standard input. Exit status 42: accepted, its score (10, 5, 3\n"
    "or 1) in FEEDBACK_DIR/score.txt; 43: rejected; 1: the jury's files are broken.\n"
    "The verdict line goes to FEEDBACK_DIR/judgemessage.txt. Further arguments are ignored.\n";

// The format's exit codes; any other status is a judge error.
const int accepted = 42, rejected = 43, judgeerror = 1;

bool writefeedback(const char *dir, const char *name, const std::string &text) {
    std::string path = dir;
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return close(fd) == 0 && ok;
}

// Every outcome leaves through here. Standard output stays untouched: in
// interactive use it would reach the submission.
int report(const outcome &o, const char *dir) {
    char line[verdictmax];
    verdictline(o, line, sizeof line);
    bool written = writefeedback(dir, "judgemessage.txt", std::string(line) + "\n");
    if (o.kind == o_right) written = written && writefeedback(dir, "score.txt", std::to_string(o.score) + "\n");
    if (!written) {
        std::fprintf(stderr, "checker-icpc: cannot write to the feedback directory %s\n", dir);
        return judgeerror;
    }
    if (juryfault(o)) {
        std::fprintf(stderr, "%s\n", line);
        return judgeerror;
    }
    return o.kind == o_right ? accepted : rejected;
}

}  // namespace

int main(int argc, char **argv) {
    int status = checkargs(argc, argv, 3, usage, 2);
    if (status >= 0) return status;
    outcome o;
    // The parameter file is the test case's answer file.
    if (readin(argv[1], o) && readparam(argv[2], o)) {
        numin f;
        fdnums(f, 0);
        o = judge(f);
        closenums(f);
    }
    return report(o, argv[3]);
}
