// The score thresholds of a test case and the ladder that grades an accepted answer.
#pragma once

#include <cstddef>

#include "numread.h"
#include "verdict.h"

// Loads the thresholds from the parameter file. False, with o set, when the
// file cannot be opened or read; thresholds the file does not give stay 0.
bool readparam(const char *path, outcome &o);

// The same from a stream that is already open.
void loadparam(numin &f);

// Sets the thresholds, as a jury answer or a judge's flags give them.
void setthresholds(int t1, int t2, int t3);

// The score of an accepted answer of k steps: 10, 5, 3 or 1.
int ladder(int k);

// For setters, where the parameter file gave fewer than three thresholds:
// how many, what stopped it, and which were taken as 0; empty where it
// gave three, or where none was read.
void paramline(char *buf, size_t size);
