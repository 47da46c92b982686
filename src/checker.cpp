// The checker: judges one solver's answer to one test case and prints the two-line report.
#include <cstdio>

#include "check.h"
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

}  // namespace

int main(int argc, char **argv) {
    int status = checkargs(argc, argv, 3, usage, 2);
    if (status >= 0) return status;
    outcome o;
    // Jury files first: the answer is not read when either of them fails.
    if (readin(argv[1], o) && readparam(argv[3], o)) processout(argv[2], o);
    report(o);
    return 0;
}
