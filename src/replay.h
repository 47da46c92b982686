// Replaying batches of steps on the loaded puzzle, each cycle by the way that costs it least.
#pragma once

// Applies steps[0 .. count-1] in order; each names a cycle in 1..m. The
// replaypad entries from steps[count] on must exist: they are overwritten.
// False, with the steps not all applied, where a table the replay needs
// cannot be had (lastfault says which): the way left would cost many
// times as much.
inline constexpr int replaypad = 25;
bool replay(int *steps, int count);

// The replay may hold the contents of some slots outside p, turning long
// cycles as rings; this puts them back. p is exact from then until the next
// replay, and may be read or written directly.
void writeback();

// Drops the plan and every table made for replaying, before another puzzle
// is loaded.
void forgetreplay();
