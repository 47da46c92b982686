// Rings: their tables made for the cycles the plan chose, a run turned at once, and their contents taken from p and put back.
#include "replay/rings.h"

#include <algorithm>

#include "alloc.h"

ring **ringat = nullptr;

namespace {

ring *rings = nullptr;
int ringcount = 0;
sharedslot *shared = nullptr;
int *ringheld = nullptr;  // every ring's contents, end to end
size_t heldcap = 0;
bool loaded = false;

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

}  // namespace

lack makerings(const unsigned char *chosen, const unsigned char *uses, int count, size_t slots, size_t sharedtotal) {
    lack l = make("ringat", ringat, static_cast<size_t>(m) + 1, true);
    if (!l) l = make("rings", rings, static_cast<size_t>(count) + 1);
    if (!l) l = make("shared", shared, sharedtotal + 1);
    if (!l) l = resize("held", ringheld, heldcap, slots + 1);
    if (l) {
        droprings();
        return l;
    }
    ringcount = count;
    int *held = ringheld;
    sharedslot *s = shared;
    ring *next = rings;
    for (int j = 1; j <= m; ++j) {
        if (!chosen[j]) continue;
        const int *c = rowof(j);
        ring &g = *next++;
        ringat[j] = &g;
        g = {held, held + c[0] - 1, s, s, c[0], 0, rv[j]};
        for (int k = 1; k <= c[0]; ++k)
            if (uses[c[k]] > 1) *g.to++ = {held + k - 1, c[k], k - 1};
        inturn(g.from, static_cast<int>(g.to - g.from), g.len);
        held += g.len;
        s = g.to;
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

void loadrings() {
    for (ring *g = rings; g != rings + ringcount; ++g) {
        const int *c = cyc + g->row;
        for (int k = 1; k <= g->len; ++k) g->held[k - 1] = p[c[k]];
        g->off = 0;
        for (sharedslot *s = g->from; s != g->to; ++s) s->in = g->held + s->at;
    }
    loaded = ringcount > 0;
}

bool ringsloaded() { return loaded; }

void unloadrings() {
    if (!loaded) return;
    for (ring *g = rings; g != rings + ringcount; ++g) {
        const int *c = cyc + g->row;
        takeshared(*g);  // the ring is then whole, and every slot is written from it
        const int off = offset(*g);
        for (int k = 1; k <= g->len; ++k) {
            int at = k - 1 - off;
            p[c[k]] = g->held[at < 0 ? at + g->len : at];
        }
    }
    loaded = false;
}

void droprings() {
    drop(rings);
    drop(ringat);
    drop(shared);
    drop(ringheld, heldcap);
    ringcount = 0;
    loaded = false;
}
