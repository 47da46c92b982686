// Runs of steps on one cycle: which cycles name each slot once, and a row turned by a run at once.
#include "replay/runs.h"

#include <cstdint>

#include "alloc.h"
#include "tables.h"

namespace {

// Two bits a cycle, whether its repeats are known and whether it names
// each slot once, found when a run first asks; and a bit a slot, all
// clear between uses, for marking the slots a cycle has named.
struct runtables {
    uint64_t *known = nullptr;
    uint64_t *seen = nullptr;
};
runtables rn;

bool bit(const uint64_t *t, size_t i) { return (t[i >> 6] >> (i & 63)) & 1; }
void set(uint64_t *t, size_t i) { t[i >> 6] |= 1ULL << (i & 63); }
void clear(uint64_t *t, size_t i) { t[i >> 6] &= ~(1ULL << (i & 63)); }

void reverse(const int *c, int i, int j) {
    int *const slots = p;
    for (; i < j; ++i, --j) {
        const long a = c[i], b = c[j];  // read once: a copy into p might change c, for all the compiler knows
        const int t = slots[a];
        slots[a] = slots[b];
        slots[b] = t;
    }
}

}  // namespace

lack makeruns() {
    lack l = make("distinct", rn.known, ((2 * static_cast<size_t>(m) + 2) >> 6) + 1, true);
    if (!l) l = make("seen", rn.seen, ((static_cast<size_t>(n) + 1) >> 6) + 1, true);
    if (l) dropruns();
    return l;
}

bool norepeat(int j) {
    const int *c = rowof(j);
    bool none = true;
    for (int k = 1; k <= c[0]; ++k) {
        const size_t x = static_cast<size_t>(c[k]);
        none = none && !bit(rn.seen, x);
        set(rn.seen, x);
    }
    for (int k = 1; k <= c[0]; ++k) clear(rn.seen, static_cast<size_t>(c[k]));
    return none;
}

bool isdistinct(int j) {
    const size_t at = 2 * static_cast<size_t>(j);
    if (!bit(rn.known, at)) {
        set(rn.known, at);
        if (norepeat(j)) set(rn.known, at + 1);
    }
    return bit(rn.known, at + 1);
}

// Reversing the whole row, then its first r entries and then the rest,
// moves each content r places on, in about two steps' work.
void turnrow(const int *c, int r) {
    const int len = c[0];
    reverse(c, 1, len);
    reverse(c, 1, r);
    reverse(c, r + 1, len);
}

void dropruns() {
    drop(rn.known);
    drop(rn.seen);
}
