// Rings: their tables made for the cycles the plan chose, a run turned at once, the steps of their groups' other members, and the rings' contents taken from p and put back.
#include "replay/rings.h"

#include <algorithm>
#include <cstring>

#include "alloc.h"
#include "replay/plan.h"

ring **ringat = nullptr;

namespace {

// A gap of at most this many slots is moved an entry at a time, which
// costs less than a call to memmove for so few.
constexpr int smallgap = 8;

// A run on a follower put back into p, turned along its row and taken
// again costs about three times the ring's length: the three passes.
constexpr long long materialise = 3;

// The rings' tables, made with the plan and dropped with it.
struct ringtables {
    ring *rings = nullptr;  // the rings, then their groups' other members
    int ringcount = 0;      // of them rings
    sharedslot *shared = nullptr;
    gapblock *gaps = nullptr;
    int *places = nullptr;  // the rows of places of the cycles inside rings, end to end
    int *spare = nullptr;   // room for half the longest ring with cycles inside it, to turn it back to offset 0
    int *ringheld = nullptr;  // every ring's contents, end to end
    size_t heldcap = 0;
    bool loaded = false;  // whether the rings hold their slots' contents
};
ringtables rt;

// Orders a ring's shared slots, listed by place, so that each comes after
// the shared slot just before it in the cycle, if there is one: a single
// step then takes each slot's content into the ring and the new one out
// before going on to the next, since the content it takes out is either
// in no other shared slot or already taken in. A ring shares too few slots
// to share them all, so some shared slot has none before it.
void inturn(sharedslot *s, int count, int len) {
    for (int i = 0; i < count; ++i) {
        const int before = i > 0 ? s[i - 1].at : s[count - 1].at - len;
        if (before != s[i].at - 1) {
            std::rotate(s, s + i, s + count);
            return;
        }
    }
}

// The ring's shared slots, as p holds them now, into the ring.
void takeshared(const ring &g) {
    int *const slots = p;
    for (const sharedslot *s = g.from; s != g.to; ++s) *s->in = slots[s->slot];
}

// The ring's offset: kept where no slot is shared, else found from the
// first shared slot's place.
int offset(const ring &g) {
    if (g.from == g.to) return g.off;
    const sharedslot &s = *g.from;
    const int off = s.at - static_cast<int>(s.in - g.held);
    return off < 0 ? off + g.len : off;
}

// The ring's contents taken from p, at offset 0.
void loadring(ring &g) {
    const int *c = cyc + g.row;
    for (int k = 1; k <= g.len; ++k) g.held[k - 1] = p[c[k]];
    g.off = 0;
    for (sharedslot *s = g.from; s != g.to; ++s) s->in = g.held + s->at;
}

// The ring's contents put back into p.
void unloadring(ring &g) {
    const int *c = cyc + g.row;
    takeshared(g);  // the ring is then whole, and every slot is written from it
    const int off = offset(g);
    for (int k = 1; k <= g.len; ++k) {
        int at = k - 1 - off;
        p[c[k]] = g.held[at < 0 ? at + g.len : at];
    }
}

// The size + 1 entries of held from s on, going round past its end, each
// moved back one place, the first to the last: a follower's fix-up of one gap.
void backone(int *held, int len, int s, int size) {
    const int first = held[s];
    if (s + size < len) {
        int *const at = held + s;
        if (size <= smallgap) {
            for (int t = 0; t < size; ++t) at[t] = at[t + 1];
        } else {
            std::memmove(at, at + 1, static_cast<size_t>(size) * sizeof(int));
        }
        at[size] = first;
        return;
    }
    int at = s;
    for (int t = 0; t < size; ++t) {
        const int next = at + 1 == len ? 0 : at + 1;
        held[at] = held[next];
        at = next;
    }
    held[at] = first;
}

// The ring's shared slots put back into p, where the ring is whole.
void putshared(ring &g) {
    int *const slots = p;
    for (sharedslot *s = g.from; s != g.to; ++s) slots[s->slot] = *s->in;
}

// The ring's table turned so that its offset is 0, through the spare
// table: two block copies of it, cheaper than the sum each copy of a step
// inside it would make to find its place in the table. The shared slots
// keep pointing at their places.
void turnback(ring &g) {
    int *const held = g.held;
    const int off = offset(g);
    if (off == 0) return;
    const size_t len = static_cast<size_t>(g.len), k = static_cast<size_t>(off), rest = len - k;
    if (k <= rest) {
        std::memcpy(rt.spare, held + rest, k * sizeof(int));
        std::memmove(held + k, held, rest * sizeof(int));
        std::memcpy(held, rt.spare, k * sizeof(int));
    } else {
        std::memcpy(rt.spare, held, rest * sizeof(int));
        std::memmove(held, held + rest, k * sizeof(int));
        std::memcpy(held + k, rt.spare, rest * sizeof(int));
    }
    g.off = 0;
    for (sharedslot *s = g.from; s != g.to; ++s) s->in = held + s->at;
}

// Where the ring g, at offset off, keeps the content of the slot at place
// q, as an index into held; no branch, for the places of a cycle inside a
// ring come in any order.
inline int indexof(int q, int off, int len) {
    const int k = q - off;
    return k + (len & -static_cast<int>(k < 0));
}

// One step of a cycle inside the ring g along its row of places c: the
// order of copies that rotaterow makes along its row of slots. At offset
// 0 its places are the ring's own indexes, so where it names enough of the
// ring's slots, the ring is turned back to 0 first.
void stepinside(ring &g, const int *c) {
    if (static_cast<long long>(insideturnback) * c[0] >= g.len) turnback(g);
    const int off = offset(g), len = g.len;
    int *const held = g.held;
    if (off == 0) {
        rotatealong(held, c);
        return;
    }
    const int saved = held[indexof(c[1], off, len)];
    int to = indexof(c[c[0] + 1], off, len);
    for (int t = c[0]; t >= 2; --t) {
        const int from = indexof(c[t], off, len);
        held[to] = held[from];
        to = from;
    }
    held[to] = saved;
}

// r steps at once of a cycle inside the ring g that names each slot once,
// 0 < r < L: as turnrow turns a row, by three reversals.
void turninside(ring &g, const int *c, int r) {
    int *const held = g.held;
    const int off = offset(g), len = g.len;
    auto reverse = [&](int i, int j) {
        for (; i < j; ++i, --j) {
            const int a = indexof(c[i], off, len), b = indexof(c[j], off, len);
            const int t = held[a];
            held[a] = held[b];
            held[b] = t;
        }
    };
    reverse(1, c[0]);
    reverse(1, r);
    reverse(r + 1, c[0]);
}

// Cycle j's ring object as the plan chose it.
ring ringof(int j) {
    const int *c = rowof(j);
    return {nullptr, nullptr, nullptr, nullptr, c[0], 0, rv[j], j, nullptr, nullptr, 0, 0, nullptr};
}

}  // namespace

lack makerings(const ringchoice &c) {
    const size_t objects = static_cast<size_t>(c.rings) + static_cast<size_t>(c.membercount);
    lack l = make("ringat", ringat, static_cast<size_t>(m) + 1, true);
    if (!l) l = make("rings", rt.rings, objects + 1);
    if (!l) l = make("shared", rt.shared, c.sharedtotal + 1);
    if (!l) l = make("gaps", rt.gaps, c.gapcount + 1);
    if (!l) l = make("places", rt.places, c.placecount + 1);
    if (!l) l = make("spare", rt.spare, c.spare + 1);
    if (!l) l = resize("held", rt.ringheld, rt.heldcap, c.slots + 1);
    if (l) {
        droprings();
        return l;
    }
    rt.ringcount = c.rings;
    int *held = rt.ringheld;
    sharedslot *s = rt.shared;
    ring *next = rt.rings;
    for (int j = 1; j <= m; ++j) {
        if (c.chosen[j] != asring) continue;
        const int *row = rowof(j);
        ring &g = *next++;
        ringat[j] = &g;
        g = ringof(j);
        g.held = held;
        g.last = held + g.len - 1;
        g.from = g.to = s;
        g.lead = &g;
        for (int k = 1; k <= row[0]; ++k)
            if (c.uses[row[k]] > 1) *g.to++ = {held + k - 1, row[k], k - 1};
        inturn(g.from, static_cast<int>(g.to - g.from), g.len);
        held += g.len;
        s = g.to;
    }
    if (c.gapcount > 0) std::memcpy(rt.gaps, c.gaps, c.gapcount * sizeof(gapblock));
    if (c.placecount > 0) std::memcpy(rt.places, c.places, c.placecount * sizeof(int));
    for (const member *f = c.members; f != c.members + c.membercount; ++f) {
        ring &g = *next++;
        ringat[f->cycle] = &g;
        g = ringof(f->cycle);
        g.lead = ringat[f->lead];
        if (c.chosen[f->cycle] == inside) {
            g.places = rt.places + f->first;
            continue;
        }
        g.gaps = rt.gaps + f->first;
        g.gapcount = f->gapcount;
        g.fixups = g.lead->len - g.len + f->gapcount;
    }
    return {};
}

// All its shared slots go in before any comes out, since the one before a
// slot by r places may be any of them.
void turnring(ring &g, int r) {
    const int len = g.len;
    r %= len;
    if (r == 0) return;  // once round, or more: nothing moves
    if (g.from == g.to) {
        g.off = g.off < len - r ? g.off + r : g.off - (len - r);
        return;
    }
    takeshared(g);
    int *const held = g.held, *const slots = p;
    for (sharedslot *s = g.from; s != g.to; ++s) {
        int *in = s->in - r;
        if (in < held) in += len;
        s->in = in;
        slots[s->slot] = *in;
    }
}

// The ring's turn by one, every shared slot taken in first and put out
// after, and between them each gap's fix-up in the ring's own table.
void stepfollower(ring &f) {
    ring &g = *f.lead;
    const int len = g.len;
    takeshared(g);
    int off = offset(g) + 1;
    if (off == len) off = 0;
    if (g.from == g.to) g.off = off;
    for (sharedslot *s = g.from; s != g.to; ++s) s->in = s->in == g.held ? g.last : s->in - 1;
    int *const held = g.held;
    for (const gapblock *b = f.gaps; b != f.gaps + f.gapcount; ++b) {
        const int at = b->start - off;
        backone(held, len, at < 0 ? at + len : at, b->size);
    }
    putshared(g);
}

// A run of r steps costs r steps' fix-ups, or the whole ring put back into
// p, the follower's row turned there at once, and the ring taken again:
// whichever costs less.
void turnfollower(ring &f, int r) {
    r %= f.len;
    if (r == 0) return;
    ring &g = *f.lead;
    if (static_cast<long long>(r) * f.fixups <= materialise * static_cast<long long>(g.len)) {
        while (r-- > 0) stepfollower(f);
        return;
    }
    unloadring(g);
    turnrow(cyc + f.row, r);
    loadring(g);
}

// A cycle inside a ring may name slots the ring shares: they are taken
// in before its step and put out after, as a follower's are.
void stepwithin(ring &f) {
    ring &g = *f.lead;
    takeshared(g);
    stepinside(g, f.places);
    putshared(g);
}

void turnwithin(ring &f, int r) {
    ring &g = *f.lead;
    takeshared(g);
    // A cycle that repeats a slot is no rotation: its steps are taken one by
    // one. Three reversals cost about three steps, so fewer are stepped.
    if (isdistinct(f.cycle)) r %= f.len;
    if (r > 2 && isdistinct(f.cycle)) turninside(g, f.places, r);
    else
        while (r-- > 0) stepinside(g, f.places);
    putshared(g);
}

void loadrings() {
    for (ring *g = rt.rings; g != rt.rings + rt.ringcount; ++g) loadring(*g);
    rt.loaded = rt.ringcount > 0;
}

bool ringsloaded() { return rt.loaded; }

void unloadrings() {
    if (!rt.loaded) return;
    for (ring *g = rt.rings; g != rt.rings + rt.ringcount; ++g) unloadring(*g);
    rt.loaded = false;
}

void droprings() {
    drop(rt.rings);
    drop(ringat);
    drop(rt.shared);
    drop(rt.gaps);
    drop(rt.places);
    drop(rt.spare);
    drop(rt.ringheld, rt.heldcap);
    rt.ringcount = 0;
    rt.loaded = false;
}
