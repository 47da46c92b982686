// The puzzle's tables as the loader fills them and the replay turns them: the slots, the cycle rows, and the order of copies that is one step.
#pragma once

#include <cstddef>

#include "alloc.h"

extern int n;  // number of slots
extern int m;  // number of cycles

// The arrangement, slots 1..n; entry 0 takes no part. The replay may move
// it to make room for spare entries past n, and holds some slots' contents
// elsewhere while it turns: outside the replay, p is reached through
// puzzle.cpp's arrangement(), which puts them back first, and through
// puzzle.h only as a copy.
extern int *p;

// All cycle rows end to end. Row j starts at cyc + rv[j] and holds
// L, c1 .. cL, c1: the length, the slots in file order and a closing copy of
// c1, so that the slot after cL is found without a wrap test.
extern int *cyc;
extern size_t *rv;

inline const int *rowof(int j) { return cyc + rv[j]; }
inline int length(int j) { return cyc[rv[j]]; }

// One step along the row c over the table slots, as every way of
// replaying takes it: the order of copies that defines a step. Copies run
// backwards from the closing entry, so that each slot is read before it is
// overwritten; with repeated slots the result is exactly what this order of
// copies gives. Each copy's source is the next copy's destination, kept in
// a local: the compiler cannot tell that a copy into slots leaves the row
// alone, and would read the row twice a slot.
inline void rotatealong(int *const slots, const int *c) {
    const int len = c[0];
    const int saved = slots[c[1]];
    long to = c[static_cast<size_t>(len) + 1];  // c(L+1), the closing copy of c1; L may be INT_MAX
    // Unrolled, the loads of several copies are under way at once; a long
    // cycle's copies wait on nothing else.
#pragma GCC unroll 4
    for (int t = len; t >= 2; --t) {
        const long from = c[t];
        slots[to] = slots[from];
        to = from;
    }
    slots[to] = saved;
}

// One step along the row c in p.
inline void rotaterow(const int *c) { rotatealong(p, c); }

// Makes room in p for count spare entries past n, set to 0, which no step
// of the puzzle's own touches. The lack, p as it was, when memory runs out.
lack makespares(int count);
