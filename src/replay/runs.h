// Runs of steps on one cycle, taken whole by every way: finding a run, whether its cycle names each slot once, and a row turned by a run at once.
#pragma once

#include "alloc.h"

// The number of steps from steps[i] on that name the same cycle, when
// steps[i + 1] is already known to be one of them. Step 0, past the last,
// ends every run.
inline int runat(const int *steps, int i) {
    int r = 2;
    while (steps[i + r] == steps[i]) ++r;
    return r;
}

// Makes the tables that say which cycles name each slot once, before the
// first step: a run may come at any step, and a table it could not have
// then would end the judging. The lack where they cannot be had.
lack makeruns();

// Whether cycle j names each of its slots once, so that a run on it is a
// rotation; found the first time a run asks, and kept.
bool isdistinct(int j);

// Whether cycle j names each of its slots once, found afresh.
bool norepeat(int j);

// r steps at once along a row of distinct slots, 0 < r < L: the content of
// c(k) moves to c(k+r).
void turnrow(const int *c, int r);

void dropruns();
