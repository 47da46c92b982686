// The judging pass: replays a solver's answer on the loaded puzzle.
#pragma once

#include "numread.h"
#include "verdict.h"

// No answer may take more steps than this.
const int steplimit = 1000000;

// Reads the step count and the steps from an opened output stream, replays
// them, and says what they come to. Needs the puzzle and the thresholds loaded.
outcome judge(numin &out);
