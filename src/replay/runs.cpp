// Runs of steps on one cycle: which cycles name each slot once, and a row turned by a run at once.
#include "replay/runs.h"

#include <cstdlib>

#include "grow.h"
#include "replay/way.h"
#include "tables.h"

long long runsteps = 0;

namespace {

// distinct[j] says whether cycle j names each slot once, once a run has
// asked; seen is a byte a slot, all 0 between uses, for norepeat's marks.
enum : unsigned char { unknown, once, repeats };
unsigned char *distinct = nullptr;
unsigned char *seen = nullptr;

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

bool norepeat(int j, unsigned char *marks) {
    const unsigned char here = 0x80;
    const int *c = rowof(j);
    bool none = true;
    for (int k = 1; k <= c[0]; ++k) {
        none = none && !(marks[c[k]] & here);
        marks[c[k]] |= here;
    }
    for (int k = 1; k <= c[0]; ++k) marks[c[k]] &= static_cast<unsigned char>(~here);
    return none;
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
    if (distinct[j] == unknown) distinct[j] = norepeat(j, seen) ? once : repeats;
    return distinct[j] == once;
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
    std::free(distinct);
    std::free(seen);
    distinct = nullptr;
    seen = nullptr;
    runsteps = 0;
}
