// The replay of steps on the puzzle: the plan, which way each cycle turns and why, made before the first step, and the calls the judging makes.
#pragma once

#include <cstddef>

#include "alloc.h"

// The plan's thresholds, each named once: what a way costs decides where
// it is taken (bench/README.md has the measurements behind them).
inline constexpr int widest = 32;                 // the longest cycle a padded row holds; every ring is longer
inline constexpr int ringshare = 3;               // a ring pays where at most 1 in ringshare of its slots is shared
inline constexpr int followfix = 9;               // a gap's fix-up costs as much as followfix copies along a row
inline constexpr int insideturnback = 4;          // a cycle inside a ring turns the ring back to offset 0 where it names 1 in insideturnback of its slots
inline constexpr int unevenness = 2;              // padded rows pay where the mean length is at least 1 / unevenness of the longest
inline constexpr size_t paddedbudget = 512 << 10;  // bytes, at most, for the padded rows

// Why the cycles that are no rings do not turn along padded rows.
enum rowreason {
    r_padded,   // they do
    r_none,     // every cycle is a ring, or there is none
    r_toolong,  // the longest is longer than widest
    r_uneven,   // most are far shorter than the longest, whose length every padded step costs
    r_budget,   // the padded rows would pass paddedbudget
    r_noroom,   // there is no room for them: no slot numbers past n, or no memory
};

// Which way each cycle turns: the rings (ringat, rings.h), and every other
// cycle along padded rows of one width or else along its row as read; and
// what the steps so far took.
struct plan {
    bool made;
    int rings;       // cycles turned as rings
    int followers;   // cycles that follow a ring's order
    int inside;      // cycles inside a ring's slots, in orders of their own
    int padded;      // cycles along padded rows
    int width;       // the padded rows' width
    bool twobyte;    // and whether their slot numbers take two bytes each
    int rows;        // cycles along their rows as read
    int longest;     // the longest cycle that is no ring
    rowreason why;   // why those are not padded
    long long steps;     // steps replayed
    long long runsteps;  // of them, steps taken whole in runs of one cycle
};

// Applies steps[0 .. count-1] in order; each names a cycle in 1..m. The
// replaypad entries from steps[count] on must exist: they are overwritten.
// The plan is made at the first call, every table it takes with it, the
// tables it needs first and padded rows, which only speed it up, last.
// The lack, no step applied, where a table the plan needs cannot be had:
// the way left would cost many times as much.
inline constexpr int replaypad = 25;
lack replay(int *steps, int count);

// The replay may hold the contents of some slots outside p; this puts them
// back. Called through puzzle.cpp's arrangement() alone.
void writeback();

// Drops the plan and every table made for replaying, before another puzzle
// is loaded.
void forgetreplay();

// The plan as it stands, made false before the first replay.
plan replayplan();

// What a step of cycle j is made of under the plan made, and how it
// turns, as "along its row"; for setters who weigh what an answer could
// cost.
struct stepparts {
    long long copies;     // copies of a slot's content along a row: its row as read, padded, or of places inside a ring
    long long scattered;  // of them, those to a cache line other than the copy before's
    long long shared;     // copies between a ring and p of the slots it shares
    long long gaps;       // a follower's gaps, each fixed up
    long long moved;      // the entries its fix-ups move
    long long turnback;   // the entries of a ring turned back to offset 0 before the step
};
stepparts stepcost(int j);
const char *wayof(int j);

// The way the replay took, for setters who weigh what a puzzle costs: how
// many cycles turned as rings, along padded rows and along their rows as
// read (and why not padded), and how many of the steps went in runs, as
// "plan: ..." without its line break; empty where no step was replayed.
void planline(char *buf, size_t size);

// Largest plan line plus its terminator.
inline constexpr size_t planmax = 240;
