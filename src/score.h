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

// The thresholds as they are set, m1 m2 m3.
void thresholds(int t[3]);

// For setters' checks: the thresholds set, where they came from and the
// jury answer's step count, as one line for scripts, "thresholds M1 M2 M3
// FROM STEPS", without its line break.
void thresholdsline(const char *from, int steps, char *buf, size_t size);

// For setters: what the thresholds set come to for a jury answer of steps
// steps, from (as "its thresholds") where they came from: a line each, with
// its line break, for thresholds that fall so that a score cannot be had,
// and for a jury answer that scores less than 10. How many lines.
int thresholdwarnings(int steps, const char *from, char *buf, size_t size);

// Room for all of them.
inline constexpr size_t thresholdsmax = 640;

// For setters, where the parameter file gave fewer than three thresholds:
// how many, what stopped it, and which were taken as 0; empty where it
// gave three, or where none was read.
void paramline(char *buf, size_t size);
