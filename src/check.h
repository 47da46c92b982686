// The judging pass: replays a solver's answer on the loaded puzzle.
#pragma once

#include "numread.h"
#include "verdict.h"

// No answer may take more steps than this.
const int steplimit = 1000000;

// Reads the step count and the steps from an opened output stream, replays
// them, and says what they come to. Needs the puzzle and the thresholds loaded.
outcome judge(numin &out);

// Opens the output file and judges it; o says "Output file not found." when
// it cannot be opened or read.
void processout(const char *path, outcome &o);

// What every front end does first with its command line: a lone -h or --help
// prints usage on standard output (status 0); fewer than need arguments print
// it on standard error (status badstatus). Returns -1 when the run goes on.
int checkargs(int argc, char **argv, int need, const char *usage, int badstatus);
