// The checker as a CMS comparator: outcome on standard output, message on standard error.
#include <cstdio>

#include "args.h"
#include "check.h"
#include "puzzle.h"
#include "status.h"
#include "verdict.h"

namespace {

const char usage[] =
    "usage: checker-cms TASKFILE ANSWERFILE OUTPUT\n"
    "ANSWERFILE holds a jury answer, judged first by the same rules, then optionally the\n"
    "thresholds M1 M2 M3; else they are K, 2K and 3K from the jury answer's K steps.\n"
    "Prints the outcome, score / 10 from 0.0 to 1.0, on standard output and the verdict\n"
    "line on standard error, with why an answer is rejected after it on the same line.\n"
    "Exit status 1, with the message on standard error, when the jury's files are\n"
    "broken or the outcome cannot be written, so that the evaluation fails instead of\n"
    "scoring 0.\n";

// Every outcome leaves through here.
int report(const outcome &o) {
    // CMS shows the first line of standard error: the verdict, and why.
    char line[messagemax];
    messageline(o, line, sizeof line);
    if (juryfault(o)) {
        std::fprintf(stderr, "%s\n", line);
        return cmsexit::juryfault;
    }
    std::printf("%.1f\n", o.score / 10.0);
    std::fprintf(stderr, "%s\n", line);
    return cmsexit::judged;
}

}  // namespace

int main(int argc, char **argv) {
    int status = checkargs("checker-cms", argc, argv, 3, usage, cmsexit::badcall);
    if (status >= 0) return status;
    explainrejections(true);
    outcome o;
    // CMS passes the input, the correct output and the contestant's output.
    if (readin(argv[1], o) && readanswer(argv[2], o)) processout(argv[3], o);
    status = report(o);
    // A score or message lost on the way must fail the evaluation, as a jury fault does.
    return delivered("checker-cms", true, true) ? status : cmsexit::juryfault;
}
