// Every table the programs make: the account of what each holds, how it is had and grown, and the room a memory cgroup leaves.
#include "alloc.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "cgroup.h"
#include "sysio.h"

namespace {

// From this size on a table is mapped from the system: a huge page's one
// fault costs less than the 128 faults of 512 KiB in small pages. Below
// it, and wherever a mapping cannot be had, it is a plain allocation,
// which small puzzles start faster with.
constexpr size_t bigtable = 512 << 10;

// Under a memory cgroup, the room kept for what the process holds beyond
// its tables: its code and stack, the C library's buffers and the
// kernel's page tables for it (bench/README.md has the measurements).
constexpr size_t slack = 1 << 20;

// Tables may hold this much before the cgroup's room is read.
constexpr size_t unread = 256 << 10;

// What the C library adds to a plain allocation, as the limit counts it.
constexpr size_t heapextra = 16;

enum kind : unsigned char { vacant, heap, pages, hugepages };

struct holding {
    char *at;
    size_t len;      // held: allocated, or mapped, from at
    size_t skew;     // where the table starts in a mapping, past at
    size_t used;     // bytes the table may use: asked for
    size_t refused;  // the least size it could not grow to, until memory is given back
    kind how;
    size_t *cap;        // a growing table's count of entries, lowered where its room is given back
    const size_t *fill;  // and the entries it holds
    size_t unit;         // the size of those entries
};

// The account of every table: what each holds, what all hold, what they
// may hold under a memory cgroup, and how many have been mapped. A
// program holds a score of tables at most at once; should it ever hold
// more, the account moves to a larger table of its own.
struct account {
    holding first[64];
    holding *holdings = first;
    size_t holdingcount = sizeof first / sizeof *first;
    size_t held = 0;  // bytes the tables hold, as a memory limit counts them
    // What the tables may hold in all, read once they would pass the
    // slack; SIZE_MAX where no memory cgroup sets a limit (an address-space
    // limit refuses a mapping itself, and needs no account).
    size_t budget = 0;
    bool budgetread = false;
    size_t mapped = 0;  // mappings made
};
account ac;

// Every holding, for a range-based loop.
struct everyholding {
    holding *begin() const { return ac.holdings; }
    holding *end() const { return ac.holdings + ac.holdingcount; }
};

// Mappings start at a multiple of the huge page, so that entry k of every
// table would share the low twelve bits of its address with entry k of
// the others, and a loop that writes one table as it reads another at the
// same pace would have each read wait on the write before it (the
// processor matches them by those bits: bench/README.md). Each mapped
// table starts a different number of cache lines into its mapping.
size_t nextskew() { return (ac.mapped++ * 1664) % 4096; }

bool fits(size_t more) {
    if (!ac.budgetread) {
        // Tables this small fit wherever the program itself does, so a
        // small run reads no cgroup files; what they hold by then is counted
        // in the cgroup's usage and in held both, a quarter of the slack at
        // most.
        if (more <= unread && ac.held <= unread - more) return true;
        const size_t room = cgroupbudget();
        ac.budget = room == SIZE_MAX ? SIZE_MAX : room > slack ? room - slack : 0;
        ac.budgetread = true;
    }
    return ac.budget == SIZE_MAX || (more <= ac.budget && ac.held <= ac.budget - more);
}

size_t charge(const holding &e) { return e.how == heap ? e.len + heapextra : e.len; }

holding *find(const void *t) {
    for (holding &e : everyholding{})
        if (e.how != vacant && e.at + e.skew == t) return &e;
    return nullptr;
}

holding *freeplace() {
    for (holding &e : everyholding{})
        if (e.how == vacant) return &e;
    // Twice the room, from the C library: where even that cannot be had,
    // memory has run out.
    holding *more = static_cast<holding *>(std::malloc(2 * ac.holdingcount * sizeof(holding)));
    if (more == nullptr) return nullptr;
    for (size_t k = 0; k < 2 * ac.holdingcount; ++k) more[k] = k < ac.holdingcount ? ac.holdings[k] : holding{};
    if (ac.holdings != ac.first) std::free(ac.holdings);
    ac.holdings = more;
    ac.holdingcount *= 2;
    return ac.holdings + ac.holdingcount / 2;
}

// Memory was given back: a size refused before may now be had.
void forgetrefusals() {
    for (holding &e : everyholding{}) e.refused = SIZE_MAX;
}

// Every table is made through here under the name of its site, so that a
// test build's fault plan can make any one of them fail; in every other
// build the name costs nothing.
bool planfails(const char *site) {
#ifdef CHECKER_FAULTS
    return faultplan::failalloc(site);
#else
    (void)site;
    return false;
#endif
}

// bytes rounded up to a multiple of unit (a power of two); 0 where that overflows.
size_t roundup(size_t bytes, size_t unit) { return bytes > SIZE_MAX - unit ? 0 : (bytes + unit - 1) & ~(unit - 1); }

// Whole huge pages at a multiple of their size, as a huge page must be: a
// huge page more than needed is mapped, and what lies outside the aligned
// part given back.
char *maphuge(size_t size) {
    if (size > SIZE_MAX - sysio::hugepage) return nullptr;
    char *t = static_cast<char *>(sysio::mappages(size + sysio::hugepage));
    if (t == nullptr) return nullptr;
    const size_t head = (sysio::hugepage - reinterpret_cast<std::uintptr_t>(t) % sysio::hugepage) % sysio::hugepage;
    if (head > 0) sysio::unmappages(t, head);
    sysio::unmappages(t + head + size, sysio::hugepage - head);
    return t + head;
}

// A mapping of at least bytes into e: on huge pages where the limit leaves
// room for their rounding, else just the pages the table needs.
bool mapnew(holding &e, size_t bytes) {
    const size_t skew = nextskew();
    if (bytes > SIZE_MAX - skew) return false;
    const size_t huge = roundup(bytes + skew, sysio::hugepage), small = roundup(bytes + skew, sysio::smallpage);
    if (small == 0) return false;
    char *t = nullptr;
    holding made{nullptr, 0, skew, bytes, SIZE_MAX, hugepages, nullptr, nullptr, 1};
    if (huge != 0 && fits(huge) && (t = maphuge(huge)) != nullptr) made.len = huge;
    if (t == nullptr && fits(small) && (t = static_cast<char *>(sysio::mappages(small))) != nullptr) {
        made.len = small;
        made.how = pages;
    }
    if (t == nullptr) return false;
    sysio::advisehuge(t, made.len);
    made.at = t;
    e = made;
    ac.held += e.len;
    return true;
}

bool heapnew(holding &e, size_t bytes, bool zeroed) {
    const size_t size = bytes > 0 ? bytes : 1;
    if (!fits(size + heapextra)) return false;
    void *t = zeroed ? std::calloc(size, 1) : std::malloc(size);
    if (t == nullptr) return false;
    e = {static_cast<char *>(t), size, 0, bytes, SIZE_MAX, heap, nullptr, nullptr, 1};
    ac.held += charge(e);
    return true;
}

bool makenew(holding &e, size_t bytes, bool zeroed) {
    return (sysio::mappable() && bytes >= bigtable && mapnew(e, bytes)) || heapnew(e, bytes, zeroed);
}

// The pages of a mapping past len of its own given back.
void cut(holding &e, size_t len) {
    if (len == 0 || len >= e.len) return;
    sysio::unmappages(e.at + len, e.len - len);
    ac.held -= e.len - len;
    e.len = len;
}

// Every mapping gives back the pages past what its table may use: what
// the rounding to huge pages took, and what a growing table took ahead of
// its needs, its count of entries lowered to match. Where memory runs out,
// room that only speeds up growth so never stands in the way of a table
// that is needed. False when none had any to give.
bool giveback() {
    bool gave = false;
    for (holding &e : everyholding{}) {
        if (e.how != pages && e.how != hugepages) continue;
        const size_t had = e.len;
        cut(e, roundup(e.skew + (e.fill != nullptr ? *e.fill * e.unit : e.used), sysio::smallpage));
        if (e.len == had) continue;
        e.how = pages;
        if (e.cap != nullptr && e.used > e.len - e.skew) {
            *e.cap = (e.len - e.skew) / e.unit;
            e.used = *e.cap * e.unit;
        }
        gave = true;
    }
    if (gave) forgetrefusals();
    return gave;
}

// A plain table grown to bytes: onto a mapping from bigtable on, else
// reallocated, where for a moment the old and the new are both held.
bool regrowheap(holding &e, size_t bytes) {
    if (sysio::mappable() && bytes >= bigtable) {
        holding moved{};
        if (mapnew(moved, bytes)) {
            std::memcpy(moved.at + moved.skew, e.at, e.len);
            std::free(e.at);
            ac.held -= charge(e);
            moved.refused = e.refused;
            e = moved;
            return true;
        }
    }
    if (!fits(bytes + heapextra)) return false;
    void *q = std::realloc(e.at, bytes);
    if (q == nullptr) return false;
    ac.held = ac.held - e.len + bytes;
    e.at = static_cast<char *>(q);
    e.len = bytes;
    return true;
}

// A mapping grown to bytes, in huge pages where it has them and they fit,
// else in small ones; growing in place or moving the pages needs only the
// new part, never a copy.
bool regrowmapped(holding &e, size_t bytes) {
    if (bytes > SIZE_MAX - e.skew) return false;
    if (bytes + e.skew <= e.len) return true;
    for (size_t unit : {sysio::hugepage, sysio::smallpage}) {
        if (unit == sysio::hugepage && e.how != hugepages) continue;
        const size_t want = roundup(bytes + e.skew, unit);
        if (want == 0 || !fits(want - e.len)) continue;
        void *q = sysio::remappages(e.at, e.len, want);
        if (q == nullptr) continue;
        ac.held += want - e.len;
        e.at = static_cast<char *>(q);
        e.len = want;
        if (unit == sysio::smallpage) e.how = pages;
        return true;
    }
    return false;
}

bool regrow(holding &e, size_t bytes) { return e.how == heap ? regrowheap(e, bytes) : regrowmapped(e, bytes); }

// A new table of want bytes, or else of need; false where neither can be had.
bool makefresh(holding &e, size_t need, size_t want) {
    return makenew(e, want, false) || makenew(e, need, false) || (giveback() && makenew(e, need, false));
}

// The table e grown to want bytes, or else to the most it can have down to
// need, halving the step from what it holds: sizes it was refused are not
// asked again. False where need cannot be had either.
bool growsome(holding &e, size_t had, size_t need, size_t want) {
    auto between = [&](size_t c) { return had + (c - had) / 2 > need ? had + (c - had) / 2 : need; };
    size_t c = want;
    while (c > need && c >= e.refused) c = between(c);
    for (;; c = between(c)) {
        if (c < e.refused) {
            if (regrow(e, c)) return true;
            e.refused = c;
        }
        if (c == need) return giveback() && regrow(e, need);
    }
}

}  // namespace

lack maketable(const char *site, void *&t, size_t bytes, bool zeroed) {
    t = nullptr;
    if (planfails(site)) return {site, bytes};
    holding *e = freeplace();
    if (e == nullptr) return {site, bytes};
    if (!makenew(*e, bytes, zeroed) && !(giveback() && makenew(*e, bytes, zeroed))) return {site, bytes};
    t = e->at + e->skew;
    return {};
}

lack growtable(const char *site, void *&t, size_t &cap, size_t unit, size_t need, size_t want, const size_t *fill) {
    const lack refused = {site, need * unit};
    if (planfails(site)) return refused;
    holding *e = t == nullptr ? freeplace() : find(t);
    if (e == nullptr) return refused;
    if (t == nullptr ? !makefresh(*e, need * unit, want * unit) : !growsome(*e, cap * unit, need * unit, want * unit))
        return refused;
    // What it holds in whole entries, no more than it asked: the rest of a
    // mapping's last page is no room of the caller's.
    const size_t room = e->len - e->skew;
    cap = (room < want * unit ? room : want * unit) / unit;
    e->used = cap * unit;
    e->cap = &cap;
    e->fill = fill;
    e->unit = unit;
    t = e->at + e->skew;
    return {};
}

void fittable(void *&t, size_t bytes) {
    holding *e = find(t);
    if (e == nullptr || bytes >= e->used || bytes == 0) return;
    if (e->how == heap) {
        void *q = std::realloc(e->at, bytes);
        if (q == nullptr) return;  // it keeps its room
        ac.held -= e->len - bytes;
        e->at = static_cast<char *>(q);
        e->len = bytes;
        t = q;
    } else {
        cut(*e, roundup(e->skew + bytes, e->how == hugepages ? sysio::hugepage : sysio::smallpage));
    }
    e->used = bytes;
    forgetrefusals();
}

void droptable(void *t) {
    holding *e = find(t);
    if (e == nullptr) return;
    if (e->how == heap) std::free(e->at);
    else sysio::unmappages(e->at, e->len);
    ac.held -= charge(*e);
    *e = holding{};
    forgetrefusals();
}
