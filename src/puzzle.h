// The puzzle as judged, as every program reaches it: loaded, its steps replayed, its arrangement read back exact; its tables are its owners' alone (tables.h).
#pragma once

#include "alloc.h"
#include "numread.h"
#include "replay/plan.h"
#include "verdict.h"

// Loads the task data file. False, with o set, when it cannot be opened or
// breaks the data model: a permutation of 1..n, cycle lengths of at least 1,
// slot numbers inside 1..n.
bool readin(const char *path, outcome &o);

// The same from a stream that is already open; replaces any puzzle loaded
// before, and the replay made for it. A read that fails on the way counts
// as a file that cannot be read.
bool loadpuzzle(numin &f, outcome &o);

// How many slots (n) and cycles (m) the loaded puzzle has.
int slotcount();
int cyclecount();

// How many slots cycle j names (1 <= j <= m).
int cyclelength(int j);

// Applies steps[0 .. count-1] in order, each naming a cycle in 1..m; the
// replaypad entries from steps[count] on must exist, and are overwritten.
// The lack, no step applied, where a table the replay needs cannot be had.
lack applysteps(int *steps, int count);

// The arrangement, slots 0..n, copied out exact, or copied in: the replay
// may hold some slots' contents elsewhere, and no pointer into the
// arrangement is handed out that a later step could make stale.
void copyarrangement(int *to);
void setarrangement(const int *from);

// One step along cycle j (1 <= j <= m): the content of slot c(k) moves to
// slot c(k+1) and that of cL to c1.
void rotatecycle(int j);

// True when slot k holds k for every k in 1..n.
bool inorder();

// How many slots do not hold their own number; the first most of them,
// in slot order, go to slot[] with what each holds in holds[].
int misplaced(int *slot, int *holds, int most);
