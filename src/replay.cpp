// The ways of replaying steps (rings, padded rows, rows as read, runs) and the choice among them, made per puzzle and per cycle.
#include "replay.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <utility>
#if defined(_MSC_VER) && defined(_M_X64)
#include <xmmintrin.h>
#endif

#include "grow.h"
#include "puzzle.h"

namespace {

// The plan, settled before the first step: which way each cycle turns.
bool planned = false;
void (*replaywith)(const int *steps, int count) = nullptr;

// A table the plan needs could not be had: the way it would take instead
// may cost many times as much, so the replay says so rather than go on.
bool starved = false;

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
ring *rings = nullptr;
int ringcount = 0;
ring **ringat = nullptr;  // ringat[j]: cycle j's ring, or null for a cycle turned along its row
sharedslot *shared = nullptr;
int *ringheld = nullptr;  // every ring's contents, end to end
size_t heldcap = 0;
bool loaded = false;      // the rings hold their slots' contents, and p's entries for their own slots are stale

// Padded rows, where the cycles that are not rings are all short.
void *padded = nullptr;

// Whether cycle j names each of its slots once is found out only when a
// run of steps on it could use that; distinct[j] keeps the answer, and both
// tables are made the first time one is needed.
enum : unsigned char { unknown, once, repeats };
unsigned char *distinct = nullptr;
unsigned char *seen = nullptr;  // a byte a slot, all 0 between uses, for namesonce's marks

bool planrings(bool &withrings);
bool planpadded(bool withrings);
template <bool withrings>
void replayrows(const int *steps, int count);

inline int length(int j) { return cyc[rv[j]]; }
inline bool isring(int j) { return ringat != nullptr && ringat[j] != nullptr; }

// Every way replays exactly the steps rotaterow makes; they differ in cost:
// - a ring costs a step its shared slots and a constant, whatever its
//   length, where a long cycle of distinct slots has few slots that other
//   cycles name;
// - padded rows make every step the same unrolled copies with no branch on
//   the cycle, where the other cycles are short and about as long as each
//   other;
// - the rows as read serve any cycle, at one copy per slot.
// Runs of one cycle are taken whole on every way. Each step of a run on a
// cycle that repeats a slot makes rotaterow's copies, in their order.
// The padded rows may fail for lack of memory: the rows as read cost
// little more. False where the rings cannot be had.
bool planreplay() {
    planned = true;
    bool withrings = false;
    if (!planrings(withrings)) return false;
    if (!planpadded(withrings)) replaywith = withrings ? replayrows<true> : replayrows<false>;
    return true;
}

// Whether cycle j names each of its slots once, found with the top bit of
// marks as the mark of a slot it named already, cleared again after: the
// other bits, such as countuses' counts, stay as they were.
bool namesonce(int j, unsigned char *marks) {
    const unsigned char here = 0x80;
    const int *c = cyc + rv[j];
    bool norepeat = true;
    for (int k = 1; k <= c[0]; ++k) {
        norepeat = norepeat && !(marks[c[k]] & here);
        marks[c[k]] |= here;
    }
    for (int k = 1; k <= c[0]; ++k) marks[c[k]] &= static_cast<unsigned char>(~here);
    return norepeat;
}

bool isdistinct(int j) {
    if (distinct == nullptr) distinct = static_cast<unsigned char *>(newtable("distinct", static_cast<size_t>(m) + 1, 1, true));
    if (seen == nullptr) seen = static_cast<unsigned char *>(newtable("seen", static_cast<size_t>(n) + 1, 1, true));
    // Without room to check, the steps are replayed one by one, which is
    // always right but may cost a run's length many times over.
    if (distinct == nullptr || seen == nullptr) {
        starved = true;
        return false;
    }
    if (distinct[j] == unknown) distinct[j] = namesonce(j, seen) ? once : repeats;
    return distinct[j] == once;
}

// The number of steps from steps[i] on that name the same cycle, when
// steps[i + 1] is already known to be one of them.
inline int runat(const int *steps, int i) {
    int r = 2;
    while (steps[i + r] == steps[i]) ++r;
    return r;
}

// ---- Rings

const int widest = 32;  // longest cycle given a padded row; no ring is this short

// A ring step costs two copies and a pointer's move for each shared slot, a
// row step one copy a slot; measured, a ring pays where at most a third of
// its slots are shared (two cycles of L sharing s, alternated, against the
// rows as read: L = 200, s = 66: 0.69 of the time; L = 1000, s = 333: 0.72;
// L = 40, s = 13: 0.77; L = 200, s = 100: 1.11).
bool ringpays(int len, int sharedcount) { return len > widest && 3LL * sharedcount <= len; }

void droprings() {
    std::free(rings);
    std::free(ringat);
    std::free(shared);
    drop(ringheld, heldcap);
    rings = nullptr;
    ringat = nullptr;
    shared = nullptr;
    ringcount = 0;
    loaded = false;
}

// Counts, for each slot, how many times the cycles name it, up to 2.
unsigned char *countuses() {
    unsigned char *uses = static_cast<unsigned char *>(newtable("uses", static_cast<size_t>(n) + 1, 1, true));
    if (uses == nullptr) return nullptr;
    for (int j = 1; j <= m; ++j) {
        const int *c = cyc + rv[j];
        for (int k = 1; k <= c[0]; ++k) uses[c[k]] += uses[c[k]] < 2;
    }
    return uses;
}

// The slots of cycle j named more than once, by it or by others.
int sharedin(int j, const unsigned char *uses) {
    const int *c = cyc + rv[j];
    int count = 0;
    for (int k = 1; k <= c[0]; ++k) count += uses[c[k]] > 1;
    return count;
}

// Orders a ring's shared slots, listed by place, so that each comes after
// the shared slot just before it in the cycle, if there is one: a single
// step then takes each slot's content into the ring and the new one out
// before going on to the next, since the content it takes out is either
// in no other shared slot or already taken in. At most a third of the
// slots are shared, so some shared slot has none before it.
void putinturn(sharedslot *s, int count, int len) {
    for (int i = 0; i < count; ++i) {
        const int before = i > 0 ? s[i - 1].at : s[count - 1].at - len;
        if (before != s[i].at - 1) {
            std::rotate(s, s + i, s + count);
            return;
        }
    }
}

// Chooses the rings and makes their tables; withrings says whether any
// cycle turns as one. False, with no ring, where the tables cannot be made.
bool planrings(bool &withrings) {
    int longest = 0;
    for (int j = 1; j <= m; ++j) longest = std::max(longest, length(j));
    if (!ringpays(longest, 0)) return true;
    unsigned char *uses = countuses();
    if (uses == nullptr) return false;
    // A ring for each long cycle of distinct slots that pays as one; a cycle
    // that repeats a slot is no rotation. A slot it repeats counts as shared,
    // so only a cycle that could pay is looked at for repeats.
    // Until the rings are made, a chosen cycle's entry points at a stand-in.
    static ring chosen;
    size_t slots = 0, sharedtotal = 0;
    ringat = static_cast<ring **>(newtable("ringat", static_cast<size_t>(m) + 1, sizeof(ring *), true));
    for (int j = 1; ringat != nullptr && j <= m; ++j) {
        if (!ringpays(length(j), 0)) continue;
        int count = sharedin(j, uses);
        if (!ringpays(length(j), count) || !namesonce(j, uses)) continue;
        ringat[j] = &chosen;
        ++ringcount;
        slots += static_cast<size_t>(length(j));
        sharedtotal += static_cast<size_t>(count);
    }
    if (ringat == nullptr || ringcount == 0) {
        const bool had = ringat != nullptr;
        std::free(uses);
        droprings();
        return had;
    }
    rings = static_cast<ring *>(newtable("rings", static_cast<size_t>(ringcount) + 1, sizeof(ring), false));
    shared = static_cast<sharedslot *>(newtable("shared", sharedtotal + 1, sizeof(sharedslot), false));
    if (rings == nullptr || shared == nullptr || !resize("held", ringheld, heldcap, slots + 1)) {
        std::free(uses);
        droprings();
        return false;
    }
    int *held = ringheld;
    sharedslot *s = shared;
    ring *next = rings;
    for (int j = 1; j <= m; ++j) {
        if (!isring(j)) continue;
        const int *c = cyc + rv[j];
        ring &g = *next++;
        ringat[j] = &g;
        g = {held, held + c[0] - 1, s, s, c[0], 0, rv[j]};
        for (int k = 1; k <= c[0]; ++k)
            if (uses[c[k]] > 1) *g.to++ = {held + k - 1, c[k], k - 1};
        putinturn(g.from, static_cast<int>(g.to - g.from), g.len);
        held += g.len;
        s = g.to;
    }
    std::free(uses);
    withrings = true;
    return true;
}

// The ring's shared slots, as p holds them now, into the ring.
inline void takeshared(const ring &g) {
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

// A shared slot's part of one step: its content into the ring, the
// entry before that out.
inline void stepslot(sharedslot &s, int *held, int *last, int *slots) {
    int *in = s.in;
    *in = slots[s.slot];
    in = in == held ? last : in - 1;
    s.in = in;
    slots[s.slot] = *in;
}

// One step along a ring. Its shared slots are in turn (putinturn), so
// each takes its part in one go. Two at a time: rings that cross share
// few slots, and the loop's own work is then much of a step's.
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

// r steps along a ring, r > 1: all its shared slots go in before any
// comes out, since the one before a slot by r places may be any of them.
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

// The steps from steps[i] on along rings, steps[i] naming one: a run of
// steps on it at once, or else every single step along rings up to the
// first of a run or of a cycle that is not a ring. Returns the index of the
// step after them.
inline int ringsteps(const int *steps, int i) {
    ring *g = ringat[steps[i]];
    if (steps[i + 1] == steps[i]) {
        const int r = runat(steps, i);
        turnring(*g, r);
        return i + r;
    }
    // Step 0, after the last, names no ring.
    do {
        stepring(*g);
        g = ringat[steps[++i]];
    } while (g != nullptr && steps[i + 1] != steps[i]);
    return i;
}

void loadrings() {
    for (ring *g = rings; g != rings + ringcount; ++g) {
        const int *c = cyc + g->row;
        for (int k = 1; k <= g->len; ++k) g->held[k - 1] = p[c[k]];
        g->off = 0;
        for (sharedslot *s = g->from; s != g->to; ++s) s->in = g->held + s->at;
    }
    loaded = true;
}

}  // namespace

void writeback() {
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

namespace {

// ---- Along the rows as read

// Asks for the cache line at a to be fetched while other work goes on.
inline void fetchahead(const void *a) {
#if defined(_MSC_VER) && defined(_M_X64)
    _mm_prefetch(static_cast<const char *>(a), _MM_HINT_T0);
#elif !defined(_MSC_VER)
    __builtin_prefetch(a);
#else
    (void)a;
#endif
}

void reverse(const int *c, int i, int j) {
    for (; i < j; ++i, --j) {
        int t = p[c[i]];
        p[c[i]] = p[c[j]];
        p[c[j]] = t;
    }
}

// r steps at once along a row of distinct slots, 0 < r < L: the content of
// c(k) moves to c(k+r). Reversing the whole row, then its first r entries
// and then the rest does that in about two steps' work.
void rotaterowby(const int *c, int r) {
    const int len = c[0];
    reverse(c, 1, len);
    reverse(c, 1, r);
    reverse(c, r + 1, len);
}

// Steps along the rows as read. The next row is found before this one is
// rotated: the rotation's loop ends after a number of copies the branch
// predictor cannot know, and the next step then starts with its row already
// at hand. Rows further ahead are fetched into the cache while earlier steps run.
template <bool withrings>
void replayrows(const int *steps, int count) {
    const int *next = cyc + rv[steps[0]];
    for (int i = 0; i < count;) {
        const int j = steps[i];
        const int *c = next;
        if (withrings && ringat[j] != nullptr) {
            i = ringsteps(steps, i);
            next = cyc + rv[steps[i]];
            continue;
        }
        if (steps[i + 1] != j) {
            next = cyc + rv[steps[i + 1]];
            // Two levels ahead: a row's place in rv is fetched before the
            // row itself, and each misses the cache in a large puzzle.
            fetchahead(rv + steps[i + 24]);
            fetchahead(cyc + rv[steps[i + 16]]);
            rotaterow(c);
            ++i;
            continue;
        }
        // A run of r steps on one cycle of distinct slots is a single
        // rotation by r mod L. A cycle that repeats a slot is no rotation, so
        // its steps are replayed copy by copy.
        int r = runat(steps, i);
        i += r;
        next = cyc + rv[steps[i]];
        if (isdistinct(j)) {
            r %= c[0];
            if (r > 2) {
                rotaterowby(c, r);
                continue;
            }
        }
        while (r-- > 0) rotaterow(c);
    }
}

// ---- Padded rows

// Where every cycle that is not a ring is short, each step instead makes
// the same number of copies, w - 1 and a closing one, along a row padded to
// the longest such cycle's length w, and no branch depends on which cycle a
// step names. A padded row holds c1 .. cL, c1, then slots past n, one per
// entry up to t[w], and L in its last entry. The padding's copies run first,
// read c1 before any copy changes it, and write only to those spare slots,
// so the real copies are exactly rotaterow's.
const size_t paddedbudget = 512 * 1024;  // bytes, at most, for the padded rows
constexpr int rowstride(int w) { return (w + 5) & ~3; }  // w + 2 entries, rounded up

template <typename T>
void fillpadded(T *rows, int stride) {
    for (int k = 0; k < stride; ++k) rows[k] = 0;  // row 0 is only ever fetched ahead
    for (int j = 1; j <= m; ++j) {
        const int *c = cyc + rv[j];
        T *row = rows + static_cast<size_t>(j) * stride;
        if (isring(j)) {
            for (int k = 0; k < stride; ++k) row[k] = 0;  // never taken: a ring turns instead
            continue;
        }
        for (int k = 0; k <= c[0]; ++k) row[k] = static_cast<T>(c[k + 1]);
        for (int k = c[0] + 1; k < stride - 1; ++k) row[k] = static_cast<T>(n + k);
        row[stride - 1] = static_cast<T>(c[0]);
    }
}

// Copies along row t from its end backwards, k = 0 .. w - 2 each moving the
// content of t[w - 1 - k] to t[w - k], as rotaterow does.
template <typename T, int w, size_t... k>
inline void rotatepadded(const T *t, std::index_sequence<k...>) {
    const int saved = p[t[0]];
    ((p[t[w - k]] = p[t[w - 1 - k]]), ...);
    p[t[1]] = saved;
}

// r steps at once along a padded row of distinct slots, 0 < r < L: every
// slot is read first, then the content of c(k) is written to c(k+r).
template <typename T, int w>
inline void rotatepaddedby(const T *t, int len, int r) {
    int held[w];
    for (int k = 0; k < w; ++k) held[k] = p[t[k]];
    int to = r;
    for (int k = 0; k < len; ++k) {
        p[t[to]] = held[k];
        to = to + 1 == len ? 0 : to + 1;
    }
}

template <typename T, int w, bool withrings>
void replaywidth(const int *steps, int count) {
    const T *rows = static_cast<const T *>(padded);
    const size_t stride = rowstride(w);
    const auto copies = std::make_index_sequence<w - 1>();
    for (int i = 0; i < count;) {
        const int j = steps[i];
        const T *t = rows + stride * static_cast<size_t>(j);
        if (withrings && ringat[j] != nullptr) {
            i = ringsteps(steps, i);
            continue;
        }
        if (steps[i + 1] != j) {
            fetchahead(rows + stride * static_cast<size_t>(steps[i + 8]));
            rotatepadded<T, w>(t, copies);
            ++i;
            continue;
        }
        int r = runat(steps, i);
        i += r;
        if (isdistinct(j)) {
            const int len = t[stride - 1];
            r %= len;
            if (r > 1) {
                rotatepaddedby<T, w>(t, len, r);
                continue;
            }
        }
        while (r-- > 0) rotatepadded<T, w>(t, copies);
    }
}

template <typename T, bool withrings, size_t... w>
constexpr std::array<void (*)(const int *, int), sizeof...(w)> widths(std::index_sequence<w...>) {
    return {&replaywidth<T, static_cast<int>(w) + 1, withrings>...};
}

template <bool withrings>
void (*paddedway(bool narrow, int w))(const int *, int) {
    static constexpr auto narrowwidths = widths<unsigned short, withrings>(std::make_index_sequence<widest>());
    static constexpr auto widewidths = widths<int, withrings>(std::make_index_sequence<widest>());
    return narrow ? narrowwidths[w - 1] : widewidths[w - 1];
}

// Makes padded rows for the cycles that are not rings when they all fit
// one and the rows fit the budget; slot numbers take two bytes each where
// they can, so more rows stay in cache.
bool planpadded(bool withrings) {
    int w = 0, rowed = 0;
    long long total = 0;
    for (int j = 1; j <= m; ++j) {
        if (isring(j)) continue;
        w = std::max(w, length(j));
        total += length(j);
        ++rowed;
    }
    // A padded step costs as much as one on the longest cycle. Where most
    // cycles are far shorter, as when one long cycle sits among many of two
    // slots, the rows as read cost less despite their unpredictable loop.
    if (rowed == 0 || w > widest || 2 * total < static_cast<long long>(w) * rowed) return false;
    const int stride = rowstride(w);
    // The spare slots past n must have numbers of their own.
    if (n > INT_MAX - stride) return false;
    const bool narrow = n + stride <= 0xFFFF;
    const size_t bytes = (static_cast<size_t>(m) + 1) * stride * (narrow ? 2 : 4);
    if (bytes > paddedbudget) return false;
    if (!makespares(stride)) return false;
    padded = newtable("padded", bytes, 1, false);
    if (padded == nullptr) return false;
    if (narrow) fillpadded(static_cast<unsigned short *>(padded), stride);
    else fillpadded(static_cast<int *>(padded), stride);
    replaywith = withrings ? paddedway<true>(narrow, w) : paddedway<false>(narrow, w);
    return true;
}

}  // namespace

bool replay(int *steps, int count) {
    // Step 0 names no cycle, so it ends every run, and looking ahead past the
    // last step finds row 0.
    for (int k = 0; k < replaypad; ++k) steps[count + k] = 0;
    if (!planned && !planreplay()) starved = true;
    if (starved) return false;
    if (ringcount > 0 && !loaded) loadrings();
    replaywith(steps, count);
    return !starved;
}

void forgetreplay() {
    droprings();
    std::free(distinct);
    std::free(seen);
    std::free(padded);
    distinct = nullptr;
    seen = nullptr;
    padded = nullptr;
    replaywith = nullptr;
    planned = false;
    starved = false;
}
