// The longest an answer could make the checker take on a puzzle, measured on the machine where it runs: for setters, before a contest.
#pragma once

#include <cstddef>

// What the costliest answer of the step limit was found to take on the
// loaded puzzle: two cycles alternated, the costliest steps the plan has,
// or steps scattered over every cycle, where the puzzle is too large for
// the cache; whichever took longer.
struct worstcase {
    double seconds;
    bool scattered;
    int a, b;  // the cycles alternated; the same where there is one, 0 where there is none
};

// Judges made-up answers on the loaded puzzle, each timed until the time a
// step takes shows, and scales the time to the step limit, adding the
// seconds the puzzle took to load. The arrangement is left as the answers
// leave it.
worstcase findworst(double loading);

// The estimate as one line, without its line break, against each judge's
// time limit for a checker: "worst case: about 52.3 s ...".
void worstline(const worstcase &w, char *buf, size_t size);

// Largest worst-case line plus its terminator.
inline constexpr size_t worstmax = 400;
