// Loading and checking the task data into the puzzle's tables (tables.h).
#pragma once

#include "numread.h"
#include "verdict.h"

// Reads the task data from an opened stream into n, m, p, cyc and rv,
// replacing any loaded before. False, with o set and no tables, when it
// breaks the data model (a permutation of 1..n, cycle lengths of at least
// 1, slot numbers inside 1..n), cannot be read or does not fit in memory.
bool loadtask(numin &f, outcome &o);

// Gives the tables back.
void droptask();
