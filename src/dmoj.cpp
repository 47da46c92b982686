// The checker as a DMOJ bridged checker of type coci: the verdict as feedback on standard output, partial points on standard error.
#include <cstdio>

#include "args.h"
#include "check.h"
#include "puzzle.h"
#include "status.h"
#include "verdict.h"

namespace {

const char usage[] =
    "usage: checker-dmoj TASKFILE OUTPUT ANSWERFILE\n"
    "A DMOJ bridged checker of type coci. ANSWERFILE holds a jury answer, judged first by\n"
    "the same rules, then optionally the thresholds M1 M2 M3; else they are K, 2K and 3K\n"
    "from the jury answer's K steps. The verdict line goes to standard output, which DMOJ\n"
    "shows as feedback, and for a rejected answer a line after it that says why.\n"
    "Exit status 0: accepted, score 10; 7: accepted, score 5, 3 or 1, with\n"
    "\"partial S/10\" on standard error; 1: rejected; 2: no output file; 3: the jury's\n"
    "files or the command line are at fault, the message on standard output, or the\n"
    "outcome cannot be written.\n";

using namespace dmojexit;

// Every outcome leaves through here: DMOJ shows standard output as the
// feedback, and as the message of an internal error; it reads standard
// error only for the points of a partial answer.
int report(const outcome &o) {
    char line[verdictmax], why[detailmax];
    verdictline(o, line, sizeof line);
    detailline(o, why, sizeof why);
    // The verdict line first and whole, then the reason for a rejection.
    std::printf("%s\n", line);
    if (why[0] != '\0') std::printf("%s\n", why);
    if (juryfault(o)) return internal;
    if (o.kind == o_nooutput) return nooutput;
    if (o.kind != o_right) return rejected;
    if (o.score == 10) return accepted;
    std::fprintf(stderr, "partial %d/10\n", o.score);
    return partial;
}

}  // namespace

int main(int argc, char **argv) {
    // A call DMOJ makes wrongly is the setup's fault: an internal error that
    // names it, on standard output, which DMOJ shows for one.
    int status = checkargs("checker-dmoj", argc, argv, 3, usage, internal, stdout);
    if (status >= 0) return status;
    explainrejections(true);
    outcome o;
    // DMOJ passes the input, the contestant's output and the test's answer file.
    if (readin(argv[1], o) && readanswer(argv[3], o)) processout(argv[2], o);
    status = report(o);
    // Feedback or points lost on the way are the setup's fault, not the contestant's.
    return delivered("checker-dmoj", true, true) ? status : internal;
}
