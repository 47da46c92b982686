// Padded rows: every cycle that is no ring padded to one width, so that each step makes the same unrolled copies with no branch on the cycle.
#pragma once

#include <cstddef>

#include "replay/way.h"

// The bytes padded rows of width w take.
size_t paddedbytes(int w);

// Whether their slot numbers take two bytes each, as where n is small.
bool narrow(int w);

// Makes padded rows of width w, 1 <= w <= widest, for the cycles that are
// no rings, and returns the way to replay with them; nullptr where they
// cannot be had (no slot numbers left past n for their spare slots, or no
// memory), the rows as read then being little slower.
replayway makepadded(int w, ringuse rings);

void droppadded();
