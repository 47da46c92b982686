// The puzzle state: the arrangement, the cycle table, their loading, one step and the order test.
#pragma once

#include <cstddef>

#include "numread.h"
#include "verdict.h"

extern int n;  // number of slots
extern int m;  // number of cycles

// The arrangement, slots 1..n; entry 0 takes no part. The replay may move
// it to make room for spare entries past n, and holds some slots' contents
// elsewhere until writeback() (replay.h).
extern int *p;

// All cycle rows end to end. Row j starts at cyc + rv[j] and holds
// L, c1 .. cL, c1: the length, the slots in file order and a closing copy of
// c1, so that the slot after cL is found without a wrap test.
extern int *cyc;
extern size_t *rv;

// Loads the task data file. False, with o set, when it cannot be opened or
// breaks the data model: a permutation of 1..n, cycle lengths of at least 1,
// slot numbers inside 1..n.
bool readin(const char *path, outcome &o);

// The same from a stream that is already open; replaces any puzzle loaded
// before. A read that fails on the way counts as a file that cannot be read.
bool loadpuzzle(numin &f, outcome &o);

// One step along cycle j (1 <= j <= m): the content of slot c(k) moves to
// slot c(k+1) and that of cL to c1.
void rotatecycle(int j);

// The same along the row c, as the replay takes it: the order of copies
// that defines a step. Copies run backwards from the closing entry, so that
// each slot is read before it is overwritten; with repeated slots the
// result is exactly what this order of copies gives.
inline void rotaterow(const int *c) {
    const int len = c[0];
    const int saved = p[c[1]];
    for (int t = len; t >= 2; --t) p[c[t + 1]] = p[c[t]];
    p[c[2]] = saved;
}

// Makes room in p for count spare entries past n, set to 0, which no step
// of the puzzle's own touches. False, p as it was, when memory runs out.
bool makespares(int count);

// True when slot k holds k for every k in 1..n.
bool inorder();

// How many slots do not hold their own number; the first most of them,
// in slot order, go to slot[] with what each holds in holds[].
int misplaced(int *slot, int *holds, int most);
