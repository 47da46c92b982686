// The checker: judges one solver's answer to one test case and prints the two-line report.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "args.h"
#include "check.h"
#include "puzzle.h"
#include "score.h"
#include "status.h"
#include "verdict.h"
#include "worst.h"

namespace {

const char brief[] =
    "usage: checker [-v] TASKFILE OUTPUTFILE PARAMFILE, or checker --worst TASKFILE  (checker --help tells more)\n";
const char usage[] =
    "usage: checker [-v] TASKFILE OUTPUTFILE PARAMFILE\n"
    "Judges OUTPUTFILE, a solver's answer (a step count K, then K cycle numbers), against\n"
    "the puzzle in TASKFILE and the thresholds m1 m2 m3 in PARAMFILE. Prints two lines on\n"
    "standard output, the verdict and the score, and exits with status 0 whatever they are:\n"
    "  Right. (Steps = K)            then 10, 5, 3 or 1: K <= m1, m2, m3, or more\n"
    "  Wrong                         the steps leave the slots out of order; then 0\n"
    "  Wrong at step S. (V)          step S, V, names no cycle (0: no number there); 0\n"
    "  Too many steps. (Steps = K)   K is above 1000000; 0\n"
    "  Output file not found.  Task data file not found.  Parameter file not found.\n"
    "  Invalid task data: ...        the task data breaks the puzzle's rules; 0\n"
    "-v, --explain: also say on standard error why an answer is rejected: where the\n"
    "step stands and what it is, or which slots are out of order; then the plan the\n"
    "steps were replayed by: how many cycles turned as rings, as padded rows, along\n"
    "their rows, and how many steps went in runs.\n"
    "Exit status 2, with a line of usage on standard error, for fewer than three files;\n"
    "1 when the report cannot be written to standard output.\n"
    "checker --worst TASKFILE: times made-up answers of 1000000 steps on the puzzle here,\n"
    "the costliest cycles alternated and steps scattered over all, and prints the longest\n"
    "it finds against each judge's time limit for a checker; exit status 1 when the task\n"
    "data is not a puzzle (its verdict line is printed).\n";

// Every outcome leaves through here: the verdict line, then the score line;
// asked to explain, the reason for a rejection and the way the steps were
// replayed on standard error.
void report(const outcome &o, bool explain) {
    char text[reportmax];
    reporttext(o, text, sizeof text);
    std::fputs(text, stdout);
    if (!explain) return;
    char note[detailmax], why[detailmax], told[planmax];
    paramline(note, sizeof note);
    detailline(o, why, sizeof why);
    planline(told, sizeof told);
    for (const char *line : {note, why, told})
        if (line[0] != '\0') std::fprintf(stderr, "%s\n", line);
}

// A leading -v or --explain; the paths follow it.
bool explainflag(int &argc, char **&argv) {
    if (argc < 2 || (std::strcmp(argv[1], "-v") != 0 && std::strcmp(argv[1], "--explain") != 0)) return false;
    --argc;
    ++argv;
    return true;
}

}  // namespace

// checker --worst: the longest an answer could take on the puzzle.
int timeworst(const char *path) {
    outcome o;
    char line[worstmax > verdictmax ? worstmax : verdictmax];
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = readin(path, o);
    const double loading = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (loaded) worstline(findworst(loading), line, sizeof line);
    else verdictline(o, line, sizeof line);
    std::printf("%s\n", line);
    if (!delivered("checker", true, false)) return checkerexit::unwritten;
    return loaded ? checkerexit::reported : checkerexit::untimed;
}

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "--worst") == 0) return timeworst(argv[2]);
    const bool explain = explainflag(argc, argv);
    explainrejections(explain);
    int status = checkargs("checker", argc, argv, 3, usage, checkerexit::badcall, stderr, brief);
    if (status >= 0) return status;
    outcome o;
    // Jury files first: the answer is not read when either of them fails.
    if (readin(argv[1], o) && readparam(argv[3], o)) processout(argv[2], o);
    report(o, explain);
    return delivered("checker", true, false) ? checkerexit::reported : checkerexit::unwritten;
}
