// Input validator for problem setters: task data on standard input checked strictly, layout included, in the ICPC format's sense.
#include <cstdio>
#include <cstring>
#include <string>

#include "args.h"
#include "status.h"
#include "taskcheck.h"

namespace {

// Turns the command line into a rules value, runs checkdata on descriptor 0 with it and maps the
// result to an exit status. main lets checkargs end the run first, then readflags walks argv and
// calls readbounds for the flags that take two numbers, so a bad flag stops the run before
// checkdata is called. A fault in the data goes to standard output, while whatever keeps the check
// from finishing is told on standard error and ends in badcall.
const char usage[] =
    "usage: validate-task [FLAG...] < TASKFILE\n"
    "Exit status 42 when the task data is valid; 43, with the first fault and its line on\n"
    "standard output, when not; 2 for a flag it does not know, input that cannot be read,\n"
    "memory that runs out or a fault that cannot be written.\n"
    "Valid: line 1 holds n and m; line 2 the n list numbers, a permutation of 1..n (an\n"
    "empty line when n is 0); then one line per cycle: its length L of at least 1 and its\n"
    "L slots, each inside 1..n. Numbers are plain decimals (no sign, no leading zero, at\n"
    "most 2147483647) with one space between two, every line ends in a line break (\\n),\n"
    "and nothing follows the last.\n"
    "Flags: n LO HI, m LO HI, length LO HI (every cycle's), total LO HI (the cycles'\n"
    "lengths added up): bounds, inclusive; distinct: no cycle names a slot twice;\n"
    "disjoint: no two cycles name the same slot; unsorted: the slots are not in order.\n";

using namespace validateexit;

// The two numbers after the flag at argv[i], LO and HI, LO at most HI.
// Empty when sound, else what is wrong.
std::string readbounds(int argc, char **argv, int &i, bounds &b) {
    const std::string flag = std::string("validate-task: the flag ") + argv[i] + " takes ";
    int v[2];
    // A negative result means both numbers were read; otherwise it is the offset of the first bad
    // one. For "n 1 x" it is 1 and "x" is quoted; where the arguments end too soon the index
    // reaches argc and nothing is quoted.
    int bad = wholeargs(argv + i + 1, argc - i - 1, 2, v);
    if (bad >= 0)
        return flag + "two whole numbers LO HI, " + wholerange +
               (i + 1 + bad < argc ? std::string("; \"") + argv[i + 1 + bad] + "\" is not one" : "");
    if (v[0] > v[1]) return flag + "LO HI with LO at most HI, not " + argv[i + 1] + " " + argv[i + 2];
    b.lo = v[0];
    b.hi = v[1];
    // Steps over LO and HI; the loop's own ++i in readflags then lands on the next flag.
    i += 2;
    return "";
}

// The ICPC format's input_validator_flags. Empty when sound, else what is wrong.
std::string readflags(int argc, char **argv, rules &r) {
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        std::string bad;
        // Each flag writes straight into r, so a repeated one replaces the earlier bounds: "n 1 5
        // n 2 3" leaves 2..3.
        if (std::strcmp(a, "n") == 0) bad = readbounds(argc, argv, i, r.n);
        else if (std::strcmp(a, "m") == 0) bad = readbounds(argc, argv, i, r.m);
        else if (std::strcmp(a, "length") == 0) bad = readbounds(argc, argv, i, r.len);
        else if (std::strcmp(a, "total") == 0) bad = readbounds(argc, argv, i, r.total);
        else if (std::strcmp(a, "distinct") == 0) r.norepeats = true;
        else if (std::strcmp(a, "disjoint") == 0) r.disjoint = true;
        else if (std::strcmp(a, "unsorted") == 0) r.notsorted = true;
        else bad = std::string("validate-task: unknown flag \"") + a + "\"";
        if (!bad.empty()) return bad;
    }
    return "";
}

}  // namespace

int main(int argc, char **argv) {
    whenmemoryfails(badcall, stderr, "validate-task: Out of memory: a message could not be had; the task data may be valid.\n");
    int status = checkargs("validate-task", argc, argv, 0, usage, badcall);
    if (status >= 0) return status;
    rules r;
    std::string bad = readflags(argc, argv, r);
    if (!bad.empty()) {
        std::fprintf(stderr, "%s\n%s", bad.c_str(), usage);
        return badcall;
    }
    std::string why;
    switch (checkdata(0, r, why)) {
    case c_valid: return valid;
    case c_nomem:
        std::fprintf(stderr, "validate-task: %s\n", why.c_str());
        return badcall;
    case c_unreadable:
        std::fputs("validate-task: standard input cannot be read\n", stderr);
        return badcall;
    // Only this case goes on to print the fault below; the others return inside the switch.
    case c_invalid: break;
    }
    std::printf("%s\n", why.c_str());
    // A setter reads the fault there; without it the verdict says too little.
    return delivered("validate-task", true, false) ? invalid : badcall;
}
