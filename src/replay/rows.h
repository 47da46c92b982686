// The rows as read: any cycle, a step one copy a slot along its row in the cycle table.
#pragma once

#include "replay/way.h"

// The way along the rows as read, taking the rings in turn where there are.
replayway rowsway(ringuse rings);
