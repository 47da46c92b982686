// The checker: judges one solver's answer to one test case and prints the two-line report.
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
    "  Too many steps. (Steps = K)   K is above " SPELL(STEPLIMIT) "; 0\n"
    "  Output file not found.  Task data file not found.  Parameter file not found.\n"
    "  Invalid task data: ...        the task data breaks the puzzle's rules; 0\n"
    "-v, --explain: also say on standard error why an answer is rejected: where the\n"
    "step stands and what it is, or which slots are out of order; then the plan the\n"
    "steps were replayed by: how many cycles turned as rings, as padded rows, along\n"
    "their rows, and how many steps went in runs.\n"
    "Exit status 2, with a line of usage on standard error, for fewer than three files;\n"
    "1 when the report cannot be written to standard output.\n"
    "checker --worst TASKFILE: bounds what an answer of " SPELL(STEPLIMIT) " steps could take on the\n"
    "puzzle here, by the costs of copying measured here and made-up answers timed on the\n"
    "costliest cycles, against each judge's time limit for a checker: a line for setters,\n"
    "then one for scripts, \"worst SECONDS\" and each judge's name, limit and \"past\" or\n"
    "\"within\". Exit status 0 within every limit, 3 past one, 1 when it cannot be told\n"
    "(the task data is not a puzzle, or memory runs out: that line is printed instead).\n"
    "checker --thresholds ANSWERFILE [FLAG...]: the thresholds a judges' answer file gives\n"
    "with the validator flags FLAG (thresholds M1 M2 M3), as the front ends take them: a\n"
    "line for each that a setter should be told of (thresholds that fall, so that a score\n"
    "cannot be had; a jury answer that scores less than 10), then one for scripts,\n"
    "\"thresholds M1 M2 M3 FROM STEPS\", FROM flag, answer or steps (K, 2K, 3K). Exit\n"
    "status 0 with nothing to tell, 3 with something, 1 for a file that is no answer.\n";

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

// checker --worst: the longest an answer could take on the puzzle, for a
// setter and then for scripts; or, where it cannot be told, why.
int tellworst(const char *path) {
    outcome o;
    worstcase w;
    const bool found = findworst(path, o, w);
    char line[worstmax > verdictmax ? worstmax : verdictmax];
    if (found) {
        worstline(w, line, sizeof line);
        std::printf("%s\n", line);
        worstfigures(w, line, sizeof line);
    } else {
        verdictline(o, line, sizeof line);
    }
    std::printf("%s\n", line);
    if (!delivered("checker", true, false) || !found) return checkerexit::untold;
    return worstpast(w) > 0 ? checkerexit::warned : checkerexit::quiet;
}

// checker --thresholds: the thresholds a judges' answer file gives, as the
// front ends take them with the validator flags given, and what a setter
// should be told of them; then the same for scripts.
int tellthresholds(int argc, char **argv) {
    int given[3];
    bool flagged = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "thresholds") == 0 && wholeargs(argv + i + 1, argc - i - 1, 3, given) < 0) flagged = true;
    outcome o;
    int steps;
    thresholdsfrom from;
    if (!readthresholds(argv[0], flagged ? given : nullptr, steps, from, o)) {
        char line[verdictmax];
        verdictline(o, line, sizeof line);
        std::printf("%s\n", line);
        delivered("checker", true, false);
        return checkerexit::untold;
    }
    const char *const said[] = {"the flag thresholds", "its thresholds", "K, 2K and 3K"}, *const word[] = {"flag", "answer", "steps"};
    char warnings[thresholdsmax], line[thresholdsmax];
    const int count = thresholdwarnings(steps, said[from], warnings, sizeof warnings);
    thresholdsline(word[from], steps, line, sizeof line);
    std::printf("%s%s\n", warnings, line);
    if (!delivered("checker", true, false)) return checkerexit::untold;
    return count > 0 ? checkerexit::warned : checkerexit::quiet;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "--worst") == 0) return tellworst(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "--thresholds") == 0) return tellthresholds(argc - 2, argv + 2);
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
