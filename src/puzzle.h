// The puzzle as judged: its tables loaded, steps replayed on them, and the arrangement read back through one call that puts the replay's holdings back first.
#pragma once

#include "numread.h"
#include "tables.h"
#include "verdict.h"

// Loads the task data file. False, with o set, when it cannot be opened or
// breaks the data model: a permutation of 1..n, cycle lengths of at least 1,
// slot numbers inside 1..n.
bool readin(const char *path, outcome &o);

// The same from a stream that is already open; replaces any puzzle loaded
// before, and the replay made for it. A read that fails on the way counts
// as a file that cannot be read.
bool loadpuzzle(numin &f, outcome &o);

// The arrangement p, exact: the replay may hold some slots' contents
// elsewhere, and this puts them back. p may then be read or written until
// the next replay; it is reached so and no other way.
int *arrangement();

// One step along cycle j (1 <= j <= m): the content of slot c(k) moves to
// slot c(k+1) and that of cL to c1.
void rotatecycle(int j);

// True when slot k holds k for every k in 1..n.
bool inorder();

// How many slots do not hold their own number; the first most of them,
// in slot order, go to slot[] with what each holds in holds[].
int misplaced(int *slot, int *holds, int most);
