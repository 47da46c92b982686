// The checker: judges one solver's answer to one test case and prints the two-line report.
#include <cstdio>
#include <cstring>

#include "check.h"
#include "numread.h"
#include "puzzle.h"
#include "score.h"
#include "verdict.h"

namespace {

const char usage[] = "usage: checker TASKFILE OUTPUTFILE PARAMFILE\n";

// Every outcome leaves through here: the verdict line, then the score line.
void report(const outcome &o) {
    char text[reportmax];
    reporttext(o, text, sizeof text);
    std::fputs(text, stdout);
}

void processout(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = settle(o_nooutput);
        return;
    }
    o = judge(f);
    closenums(f);
}

// A help request, or a command line too short to judge anything, ends the run
// here with the usage; returns the exit status, or -1 to go on.
int checkargs(int argc, char **argv) {
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc < 4) {
        std::fputs(usage, stderr);
        return 2;
    }
    return -1;
}

}  // namespace

int main(int argc, char **argv) {
    int status = checkargs(argc, argv);
    if (status >= 0) return status;
    outcome o;
    // Jury files first: the answer is not read when either of them fails.
    if (readin(argv[1], o) && readparam(argv[3], o)) processout(argv[2], o);
    report(o);
    return 0;
}
