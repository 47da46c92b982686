// Rings: a long cycle of distinct slots held in a table of its own and turned by an offset, copying only the slots it shares with other cycles; and the long cycles within its slots, turned in its table (those that follow its order by its turn).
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
// A cycle that follows a ring names some of the ring's slots, in the
// ring's order, and skips the others in gaps: its step is the ring's turn
// by one, and then for each gap the block of the gap's slots and the slot
// after them turned back by one, which puts the gap's contents where they
// were and carries the content of the slot before the gap past it. A gap
// is a block of ring places, start .. start + size, counted from c1.
struct gapblock {
    int start;
    int size;  // the gap's slots; the block holds one more
};
// A long cycle that names only a ring's slots, in an order of its own, is
// turned inside the ring's table, along a row of places that stands for
// its row of slots (L, q1 .. qL, q1, each q a place in the ring, from 0),
// at a copy a slot as along its row: its steps copy none of the ring's
// slots into p, and its slots count as shared with no other cycle. The
// ring, the cycles that follow its order and the cycles inside it are the
// ring's group, its members.

struct ring {
    int *held;
    int *last;  // held + len - 1
    sharedslot *from, *to;  // its shared slots
    int len;
    int off;     // kept up to date only where no slot is shared
    size_t row;  // its cycle's row, cyc + row
    int cycle;   // and its number
    ring *lead;  // the ring whose held it turns: itself, or a member's ring
    const gapblock *gaps;  // a follower's gaps, gapcount of them; none for a ring
    int gapcount;
    int fixups;  // a follower's fix-up copies a step: its gaps' slots and one a gap
    const int *places;  // a cycle inside the ring: its row of places; else null
};

// ringat[j]: cycle j's ring, or null for a cycle turned along a row; null
// where no cycle is a ring.
extern ring **ringat;

inline bool isring(int j) { return ringat != nullptr && ringat[j] != nullptr; }

// What the plan chose: chosen[j] says how cycle j turns; uses[x] > 1 marks
// the slots other cycles name too, which stay current in p; members list
// the cycles that follow a ring, each with its gaps in gaps, and those
// inside one, each with its row of places in places.
enum : unsigned char { alongrow, asring, following, inside };
struct member {
    int cycle, lead;  // the cycle and the cycle of its ring
    size_t first;     // a follower's gaps from gaps[first] on; a cycle inside, its places from places[first] on
    int gapcount;
};
struct ringchoice {
    const unsigned char *chosen;
    const unsigned char *uses;
    int rings;           // cycles chosen asring
    size_t slots;        // their slots in all
    size_t sharedtotal;  // and their shared slots
    const member *members;
    int membercount;
    const gapblock *gaps;
    size_t gapcount;
    const int *places;
    size_t placecount;
    size_t spare;  // half the longest ring with cycles inside it
};

// Makes the rings and their followers the plan chose. The lack, with no
// ring, where the tables cannot be had.
lack makerings(const ringchoice &c);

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

// One step, and r steps, of a cycle that follows a ring, and of a cycle
// inside one.
void stepfollower(ring &f);
void turnfollower(ring &f, int r);
void stepwithin(ring &f);
void turnwithin(ring &f, int r);

// The same of any member of a ring's group that is not the ring itself.
inline void stepmember(ring &f) {
    if (f.places == nullptr) stepfollower(f);
    else stepwithin(f);
}
inline void turnmember(ring &f, int r) {
    if (f.places == nullptr) turnfollower(f, r);
    else turnwithin(f, r);
}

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
// it in their loops; withmembers where a ring's group has members.
template <bool withmembers>
inline int ringsteps(const int *steps, int i, long long &runs) {
    ring *g = ringat[steps[i]];
    if (steps[i + 1] == steps[i]) {
        const int r = runat(steps, i);
        if (!withmembers || g->lead == g) turnring(*g, r);
        else turnmember(*g, r);
        runs += r;
        return i + r;
    }
    // Step 0, after the last, names no ring.
    do {
        if (!withmembers || g->lead == g) stepring(*g);
        else stepmember(*g);
        g = ringat[steps[++i]];
    } while (g != nullptr && steps[i + 1] != steps[i]);
    return i;
}
