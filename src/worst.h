// The longest an answer could make the checker take on a puzzle, measured on the machine where it runs: for setters, before a contest.
#pragma once

#include <cstddef>

#include "alloc.h"
#include "verdict.h"

// What the worst case is made of.
enum worstby {
    w_nocycles,  // no answer can take a step
    w_onerun,    // one cycle: every answer is one run on it
    w_steps,     // steps of cycle a are the costliest there are
};

// Processor seconds an answer of the step limit's steps could take, its
// reading and the puzzle's loading included: never less than a made-up
// answer timed here on the cycles that cost most (the two costliest
// alternated, the costliest taken in turn, enough of them to reach past
// the cache, and steps scattered over every cycle), nor than every step
// costing what cycle a's costliest step can, each copy it makes to another
// cache line missing the cache as a copy scattered over a table as large
// as the arrangement does, by the costs of copying measured here.
struct worstcase {
    double seconds;
    worstby by;
    int a;
};

// Loads the task data and finds its worst case. False, with o set, where
// the task data is no puzzle or a table cannot be had.
bool findworst(const char *path, outcome &o, worstcase &w);

// How many judges' time limits for a checker the figure passes.
int worstpast(const worstcase &w);

// The figure as one line for a setter, without its line break, against
// each judge's time limit: "worst case: about 52.3 s ...".
void worstline(const worstcase &w, char *buf, size_t size);

// The same as one line for scripts: "worst SECONDS", then each judge's
// name, its limit in seconds and "past" or "within".
void worstfigures(const worstcase &w, char *buf, size_t size);

// Largest of those lines plus its terminator.
inline constexpr size_t worstmax = 400;
