// What a way of replaying sees, and all it sees: the slots and the rows, the rings and the runs, the form of a way, how far ahead into the steps each looks, and fetching ahead.
#pragma once

#include <cstdint>
#if defined(_MSC_VER) && defined(_M_X64)
#include <xmmintrin.h>
#endif

#include "replay/plan.h"
#include "replay/rings.h"
#include "replay/runs.h"
#include "tables.h"

// A way of replaying: the steps, padded as replay() pads them, applied in
// order; it returns how many of them it took whole in runs of one cycle.
using replayway = long long (*)(const int *steps, int count);

// Whether the plan has rings, and rings with members in their groups: each way is
// made for one of these, so that a puzzle without them pays no test for them.
enum ringuse { norings, plainrings, ringgroups };

// How far ahead of the step at hand the ways look into the steps; each
// reads into the padding past the last step, which must be there.
inline constexpr int rowsahead = 24;    // the rows as read fetch a row's place in rv so far ahead,
inline constexpr int rowahead = 16;     // and the row itself so far
inline constexpr int paddedahead = 8;   // the padded rows fetch a row so far ahead
static_assert(rowsahead < replaypad && rowahead < replaypad && paddedahead < replaypad,
              "a look-ahead reads past the padding");
static_assert(rowahead < rowsahead, "a row is fetched after its place in rv");

// Asks for the cache line at a to be fetched while other work goes on.
// Never a fault, wherever a points.
inline void fetchahead(const void *a) {
#if defined(_MSC_VER) && defined(_M_X64)
    _mm_prefetch(static_cast<const char *>(a), _MM_HINT_T0);
#elif !defined(_MSC_VER)
    __builtin_prefetch(a);
#else
    (void)a;
#endif
}

// The same for the line after a's, which may lie past a's table: its
// address is worked out as a number, not as a place in the table.
inline void fetchnext(const void *a) {
    fetchahead(reinterpret_cast<const void *>(reinterpret_cast<std::uintptr_t>(a) + 64));
}
