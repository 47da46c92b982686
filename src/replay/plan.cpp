// The plan, the one place that chooses which way each cycle turns, and the replay that follows it.
#include "replay/plan.h"

#include <algorithm>

#include "alloc.h"
#include "replay/padded.h"
#include "replay/rows.h"
#include "replay/way.h"
#include "verdict.h"

namespace {

plan current{};
replayway way = nullptr;

// Every way replays exactly the steps rotaterow makes; they differ in cost:
// - a ring costs a step two copies for each slot it shares and a constant,
//   whatever its length: it pays for a long cycle of distinct slots that
//   shares few of them;
// - padded rows make every step the same unrolled copies with no branch on
//   the cycle, where the other cycles are short and about as long as each
//   other;
// - the rows as read serve any cycle, at one copy per slot.
// Runs of one cycle are taken whole on every way.
bool ringpays(int len, int sharedcount) { return len > widest && static_cast<long long>(ringshare) * sharedcount <= len; }

// For each slot, how many times the cycles name it, up to 2.
lack countuses(unsigned char *&uses) {
    lack l = make("uses", uses, static_cast<size_t>(n) + 1, true);
    for (int j = 1; !l && j <= m; ++j) {
        const int *c = rowof(j);
        for (int k = 1; k <= c[0]; ++k) uses[c[k]] += uses[c[k]] < 2;
    }
    return l;
}

// The slots of cycle j named more than once, by it or by others.
int sharedin(int j, const unsigned char *uses) {
    const int *c = rowof(j);
    int count = 0;
    for (int k = 1; k <= c[0]; ++k) count += uses[c[k]] > 1;
    return count;
}

// A ring for each long cycle of distinct slots that pays as one; a cycle
// that repeats a slot is no rotation. A slot it repeats counts as shared,
// so only a cycle that could pay is looked at for repeats.
lack planrings() {
    int longest = 0;
    for (int j = 1; j <= m; ++j) longest = std::max(longest, length(j));
    if (!ringpays(longest, 0)) return {};
    unsigned char *uses = nullptr, *chosen = nullptr;
    lack l = countuses(uses);
    if (!l) l = make("chosen", chosen, static_cast<size_t>(m) + 1, true);
    int count = 0;
    size_t slots = 0, sharedtotal = 0;
    for (int j = 1; !l && j <= m; ++j) {
        if (!ringpays(length(j), 0)) continue;
        const int s = sharedin(j, uses);
        if (!ringpays(length(j), s) || !norepeat(j)) continue;
        chosen[j] = 1;
        ++count;
        slots += static_cast<size_t>(length(j));
        sharedtotal += static_cast<size_t>(s);
    }
    if (!l && count > 0) l = makerings(chosen, uses, count, slots, sharedtotal);
    drop(uses);
    drop(chosen);
    current.rings = l ? 0 : count;
    return l;
}

// Padded rows of the longest width among the cycles that are no rings,
// where they are all short and about as long as each other, and the rows
// fit the budget; else the rows as read.
rowreason planrows(bool withrings) {
    int w = 0, rowed = 0;
    long long total = 0;
    for (int j = 1; j <= m; ++j) {
        if (isring(j)) continue;
        w = std::max(w, length(j));
        total += length(j);
        ++rowed;
    }
    current.longest = w;
    current.rows = rowed;
    way = rowsway(withrings);
    if (rowed == 0) return r_none;
    if (w > widest) return r_toolong;
    // A padded step costs as much as one on the longest cycle. Where most
    // cycles are far shorter, as when one long cycle sits among many of two
    // slots, the rows as read cost less despite their unpredictable loop.
    if (unevenness * total < static_cast<long long>(w) * rowed) return r_uneven;
    if (paddedbytes(w) > paddedbudget) return r_budget;
    replayway paddedway = makepadded(w, withrings);
    if (paddedway == nullptr) return r_noroom;
    way = paddedway;
    current.padded = rowed;
    current.rows = 0;
    current.width = w;
    current.twobyte = narrow(w);
    return r_padded;
}

lack planreplay() {
    current = plan{};
    lack l = makeruns();
    if (!l) l = planrings();
    if (l) {
        forgetreplay();
        return l;
    }
    current.why = planrows(current.rings > 0);
    current.made = true;
    return {};
}

}  // namespace

lack replay(int *steps, int count) {
    // Step 0 names no cycle, so it ends every run, and looking ahead past the
    // last step finds row 0.
    for (int k = 0; k < replaypad; ++k) steps[count + k] = 0;
    if (!current.made)
        if (lack l = planreplay()) return l;
    if (!ringsloaded()) loadrings();
    current.runsteps += way(steps, count);
    current.steps += count;
    return {};
}

void writeback() { unloadrings(); }

void forgetreplay() {
    droprings();
    droppadded();
    dropruns();
    current = plan{};
    way = nullptr;
}

plan replayplan() { return current; }

void planline(char *buf, size_t size) {
    if (size == 0) return;
    buf[0] = '\0';
    const plan pl = replayplan();
    if (!pl.made) return;
    append(buf, size, "plan: %d cycle%s as rings, %d as padded rows", pl.rings, pl.rings == 1 ? "" : "s", pl.padded);
    if (pl.padded > 0) append(buf, size, " of width %d", pl.width);
    append(buf, size, ", %d along their rows", pl.rows);
    switch (pl.why) {
    case r_padded: case r_none: break;
    case r_toolong: append(buf, size, " (the longest, of %d slots, is too long to pad)", pl.longest); break;
    case r_uneven:
        append(buf, size, " (most are far shorter than the longest, of %d slots, whose length a padded step costs)", pl.longest);
        break;
    case r_budget: append(buf, size, " (padded, they would take more than %zu KiB)", paddedbudget >> 10); break;
    case r_noroom: append(buf, size, " (padded rows could not be had)"); break;
    }
    append(buf, size, "; %lld of %lld steps in runs.", pl.runsteps, pl.steps);
}
