// Rings: a long cycle of distinct slots held in a table of its own and turned by an offset, copying only the slots it shares with other cycles.
#pragma once

#include <cstddef>

#include "replay/runs.h"
#include "tables.h"

// A ring holds the contents of a long cycle's slots in a table of its own,
// turned by an offset: a step adds one to it. The content of slot c(k) is
// held[(k - 1 - off) mod len]. Slots that other cycles name too stay
// current in p, and a step copies just those between p and the ring, each
// through a pointer to its place in the ring, which moves back one entry a
// step; the offset is then found from the first one when it is needed.
struct sharedslot {
    int *in;   // held + ((at - off) mod len), where the ring keeps the slot's content
    int slot;  // c(k)
    int at;    // k - 1, the slot's place in the cycle
};
struct ring {
    int *held;
    int *last;  // held + len - 1
    sharedslot *from, *to;  // its shared slots
    int len;
    int off;     // kept up to date only where no slot is shared
    size_t row;  // its cycle's row, cyc + row
};

// ringat[j]: cycle j's ring, or null for a cycle turned along a row; null
// where no cycle is a ring.
extern ring **ringat;

inline bool isring(int j) { return ringat != nullptr && ringat[j] != nullptr; }

// Makes a ring of each cycle j with chosen[j] set, where uses[x] > 1 marks
// the slots they share; count rings, slots ring slots and sharedtotal
// shared slots in all. The lack, with no ring, where the tables cannot be had.
lack makerings(const unsigned char *chosen, const unsigned char *uses, int count, size_t slots, size_t sharedtotal);

// Takes the slots' contents from p into the rings, before the first step
// after p was exact.
void loadrings();

// Whether the rings hold their slots' contents, so that p's entries for
// their own slots are stale.
bool ringsloaded();

// Puts the rings' contents back into p.
void unloadrings();

void droprings();

// r steps along a ring, r > 1.
void turnring(ring &g, int r);

// A shared slot's part of one step: its content into the ring, the
// entry before that out.
inline void stepslot(sharedslot &s, int *held, int *last, int *slots) {
    int *in = s.in;
    *in = slots[s.slot];
    in = in == held ? last : in - 1;
    s.in = in;
    slots[s.slot] = *in;
}

// One step along a ring. Its shared slots are in turn (makerings orders
// them), so each takes its part in one go. Two at a time: rings that
// cross share few slots, and the loop's own work is then much of a step's.
inline void stepring(ring &g) {
    sharedslot *s = g.from, *const end = g.to;
    if (s == end) {
        g.off = g.off + 1 == g.len ? 0 : g.off + 1;
        return;
    }
    int *const held = g.held, *const last = g.last, *const slots = p;
    for (; end - s >= 2; s += 2) {
        stepslot(s[0], held, last, slots);
        stepslot(s[1], held, last, slots);
    }
    if (s != end) stepslot(*s, held, last, slots);
}

// The steps from steps[i] on along rings, steps[i] naming one: a run of
// steps on it at once, counted in runs, or else every single step along
// rings up to the first of a run or of a cycle that is not a ring. Returns
// the index of the step after them. Inline, for the ways that call it keep
// it in their loops.
inline int ringsteps(const int *steps, int i, long long &runs) {
    ring *g = ringat[steps[i]];
    if (steps[i + 1] == steps[i]) {
        const int r = runat(steps, i);
        turnring(*g, r);
        runs += r;
        return i + r;
    }
    // Step 0, after the last, names no ring.
    do {
        stepring(*g);
        g = ringat[steps[++i]];
    } while (g != nullptr && steps[i + 1] != steps[i]);
    return i;
}
