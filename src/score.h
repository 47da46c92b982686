// The score thresholds of a test case and the ladder that grades an accepted answer.
#pragma once

#include "numread.h"
#include "verdict.h"

extern int m1;  // highest step count that scores 10
extern int m2;  // highest step count that scores 5
extern int m3;  // highest step count that scores 3

// How the parameter file was read: how many thresholds it gave, and where
// a file that gave fewer than three stopped (at its end, or at a token
// that is no number).
struct thresholdsread {
    int count;
    bool ended;
    numspot stop;
};
extern thresholdsread thresholdsgot;

// Loads the thresholds from the parameter file. False, with o set, when the
// file cannot be opened or read; thresholds the file does not give stay 0.
bool readparam(const char *path, outcome &o);

// The same from a stream that is already open.
void loadparam(numin &f);

// The score of an accepted answer of k steps: 10, 5, 3 or 1.
int ladder(int k);
