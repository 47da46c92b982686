// The checker under the exit-code protocol of testlib-style checkers (Polygon and the judges that run them).
#include <cstdio>

#include "check.h"
#include "puzzle.h"
#include "score.h"
#include "verdict.h"

namespace {

const char usage[] =
    "usage: checker-testlib TASKFILE OUTPUT PARAMFILE [RESULTFILE]\n"
    "Exit status 0 (ok): score 10; 7 (points): score 5, 3 or 1, the points being\n"
    "score / 10; 1 (wrong answer): rejected; 3 (fail): the jury's files are broken.\n"
    "The message goes to standard error, and to RESULTFILE when one is given.\n";

// The protocol's exit codes.
const int ok = 0, wronganswer = 1, fail = 3, points = 7;

// Every outcome leaves through here: the protocol's word for the verdict,
// the points for a partial score, then the verdict line.
int report(const outcome &o, const char *resultfile) {
    char line[verdictmax], message[verdictmax + 32];
    verdictline(o, line, sizeof line);
    int status;
    if (juryfault(o)) {
        status = fail;
        std::snprintf(message, sizeof message, "FAIL %s\n", line);
    } else if (o.kind != o_right) {
        status = wronganswer;
        std::snprintf(message, sizeof message, "wrong answer %s\n", line);
    } else if (o.score == 10) {
        status = ok;
        std::snprintf(message, sizeof message, "ok %s\n", line);
    } else {
        status = points;
        std::snprintf(message, sizeof message, "points %.1f %s\n", o.score / 10.0, line);
    }
    std::fputs(message, stderr);
    if (resultfile != nullptr) {
        FILE *f = std::fopen(resultfile, "w");
        if (f == nullptr || std::fputs(message, f) < 0 || std::fclose(f) != 0) {
            std::fprintf(stderr, "FAIL cannot write %s\n", resultfile);
            return fail;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char **argv) {
    int status = checkargs(argc, argv, 3, usage, fail);
    if (status >= 0) return status;
    outcome o;
    // testlib's order: input, the contestant's output, the answer; the
    // parameter file stands as the answer.
    if (readin(argv[1], o) && readparam(argv[3], o)) processout(argv[2], o);
    return report(o, argc > 4 ? argv[4] : nullptr);
}
