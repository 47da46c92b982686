// The plan, the one place that chooses which way each cycle turns, and the replay that follows it.
#include "replay/plan.h"

#include <algorithm>

#include "alloc.h"
#include "replay/padded.h"
#include "replay/rows.h"
#include "replay/way.h"
#include "verdict.h"

namespace {

// The replay as planned: the plan, and the way that follows it.
struct replaystate {
    plan current{};
    replayway way = nullptr;
};
replaystate rs;

// Every way replays exactly the steps rotaterow makes; they differ in cost:
// - a ring costs a step a constant, whatever its length, and a copy of
//   each slot it shares into p and one back each time a cycle outside its
//   group steps between its own steps: it pays for a long cycle of
//   distinct slots that shares few of them;
// - a cycle that follows a ring's order costs the ring's step and a fix-up
//   for each gap, a copy a slot it skips: it pays where it skips few;
// - a cycle inside a ring's slots costs a copy a slot, as along its row,
//   and asks for none of the ring's shared slots back;
// - padded rows make every step the same unrolled copies with no branch on
//   the cycle, where the other cycles are short and about as long as each
//   other;
// - the rows as read serve any cycle, at one copy per slot.
// Runs of one cycle are taken whole on every way.
bool ringpays(int len, int sharedcount) { return len > widest && static_cast<long long>(ringshare) * sharedcount <= len; }

bool inagroup(unsigned char chosen) { return chosen == following || chosen == inside; }

// For each slot, how many times the cycles name it, up to 2, leaving out
// the members of rings' groups: their slots are their ring's.
void countuses(unsigned char *uses, const unsigned char *chosen) {
    std::fill(uses, uses + n + 1, 0);
    for (int j = 1; j <= m; ++j) {
        if (inagroup(chosen[j])) continue;
        const int *c = rowof(j);
        for (int k = 1; k <= c[0]; ++k) uses[c[k]] += uses[c[k]] < 2;
    }
}

// The slots of cycle j named more than once, by it or by others.
int sharedin(int j, const unsigned char *uses) {
    const int *c = rowof(j);
    int count = 0;
    for (int k = 1; k <= c[0]; ++k) count += uses[c[k]] > 1;
    return count;
}

// The tables the choice is made in: the slots' uses, each cycle's way,
// the long cycles by their first slots, and the members found, with their
// gaps or their rows of places.
struct choosing {
    unsigned char *uses = nullptr, *chosen = nullptr;
    int *place = nullptr;       // a slot's place in the ring looked at, or -1
    int *longcycles = nullptr;  // the long cycles, longest first
    int *byfirst = nullptr;     // for each slot, 1 + the index in longcycles of a long cycle that names it first, or 0
    int *nextfirst = nullptr;   // for each long cycle, the next of the same first slot, as byfirst gives it
    member *members = nullptr;
    size_t membercap = 0, membercount = 0;
    gapblock *gaps = nullptr;
    size_t gapcap = 0, gapcount = 0;
    int *places = nullptr;
    size_t placecap = 0, placecount = 0;
    long long looks = 0;  // cycles looked at as members, at most as many as the long cycles' entries
    ~choosing() {
        drop(uses);
        drop(chosen);
        drop(place);
        drop(longcycles);
        drop(byfirst);
        drop(nextfirst);
        drop(members, membercap);
        drop(gaps, gapcap);
        drop(places, placecap);
    }
};

// Whether cycle f names slots of the ring r, its slots' places in
// ch.place, in the ring's order, and its fix-ups pay against its row; its
// gaps then go onto ch.gaps.
lack follows(choosing &ch, int f, int r, bool &pays) {
    const int *c = rowof(f);
    const int len = length(r), first = ch.place[c[1]];
    pays = first >= 0;
    const size_t had = ch.gapcount;
    int before = 0;  // the place of the slot before, counted from c1's
    for (int k = 2; pays && k <= c[0] + 1; ++k) {
        // The last gap runs from the last slot round to c1.
        const int at = k <= c[0] ? ch.place[c[k]] : first;
        int d = at - first;
        if (d < 0) d += len;
        if (k > c[0]) d = len;
        pays = at >= 0 && d > before;
        if (!pays || d == before + 1) {
            before = d;
            continue;
        }
        if (lack l = grow("gaps", ch.gaps, ch.gapcap, ch.gapcount + 1, &ch.gapcount)) return l;
        ch.gaps[ch.gapcount++] = {(first + before + 1) % len, d - before - 1};
        before = d;
    }
    const long long skipped = static_cast<long long>(len) - c[0];
    const long long gapcount = static_cast<long long>(ch.gapcount - had);
    pays = pays && followfix * gapcount + skipped <= c[0];
    if (!pays) ch.gapcount = had;
    return {};
}

// Whether cycle f names only slots of the ring whose places are in
// ch.place; its row of places then goes onto ch.places.
lack within(choosing &ch, int f, bool &is) {
    const int *c = rowof(f);
    is = false;
    for (int k = 1; k <= c[0]; ++k)
        if (ch.place[c[k]] < 0) return {};
    const size_t need = ch.placecount + static_cast<size_t>(c[0]) + 2;
    if (lack l = grow("places", ch.places, ch.placecap, need, &ch.placecount)) return l;
    int *row = ch.places + ch.placecount;
    row[0] = c[0];
    for (int k = 1; k <= c[0] + 1; ++k) row[k] = ch.place[c[k]];
    ch.placecount = need;
    is = true;
    return {};
}

// The long cycles, longest first, and each slot's long cycles that name
// it first: the cycles a ring could host are found from its own slots.
lack listlong(choosing &ch, int &count) {
    count = 0;
    for (int j = 1; j <= m; ++j) count += length(j) > widest;
    if (count < 2) {
        count = 0;  // a ring alone has no group
        return {};
    }
    lack l = make("longcycles", ch.longcycles, static_cast<size_t>(count));
    if (!l) l = make("byfirst", ch.byfirst, static_cast<size_t>(n) + 1, true);
    if (!l) l = make("nextfirst", ch.nextfirst, static_cast<size_t>(count));
    if (!l) l = make("place", ch.place, static_cast<size_t>(n) + 1);
    if (l) return l;
    count = 0;
    for (int j = 1; j <= m; ++j) {
        if (length(j) <= widest) continue;
        ch.longcycles[count++] = j;
        ch.looks += length(j);
    }
    std::stable_sort(ch.longcycles, ch.longcycles + count, [](int a, int b) { return length(a) > length(b); });
    for (int a = count - 1; a >= 0; --a) {
        const int x = rowof(ch.longcycles[a])[1];
        ch.nextfirst[a] = ch.byfirst[x];
        ch.byfirst[x] = a + 1;
    }
    std::fill(ch.place, ch.place + n + 1, -1);
    return {};
}

// The members ring r's group gains: the long cycles along their rows that
// name only its slots, each as a follower where its fix-ups pay, else
// inside it. Where many long cycles start at one slot, each ring would look
// at all of them: past as many looks as the long cycles have entries,
// which no puzzle of distinct rings needs, no more are taken, so that the
// choice costs no more than reading the task data.
lack hostmembers(choosing &ch, int r) {
    const int *c = rowof(r);
    for (int k = 1; k <= c[0]; ++k) ch.place[c[k]] = k - 1;
    lack l;
    for (int k = 1; k <= c[0] && !l; ++k) {
        for (int b = ch.byfirst[c[k]]; b != 0 && !l && ch.looks > 0; b = ch.nextfirst[b - 1]) {
            const int f = ch.longcycles[b - 1];
            if (f == r || ch.chosen[f] != alongrow) continue;
            --ch.looks;
            const size_t firstgap = ch.gapcount, firstplace = ch.placecount;
            bool pays = false, is = false;
            if ((l = follows(ch, f, r, pays))) break;
            if (!pays && (l = within(ch, f, is))) break;
            if (!pays && !is) continue;
            if ((l = grow("members", ch.members, ch.membercap, ch.membercount + 1, &ch.membercount))) break;
            ch.members[ch.membercount++] = {f, r, pays ? firstgap : firstplace, static_cast<int>(ch.gapcount - firstgap)};
            ch.chosen[f] = pays ? following : inside;
            ch.chosen[r] = asring;
        }
    }
    for (int k = 1; k <= c[0]; ++k) ch.place[c[k]] = -1;
    return l;
}

// Groups of a long cycle of distinct slots and the long cycles within its
// slots, the longest first as the ring: where the others name most of its
// slots, no one of them pays as a ring, but the ring's own step is a
// constant, each follower's the ring's turn and a few fix-ups, and each
// cycle inside it a copy a slot with no shared slot to hand back.
lack plangroups(choosing &ch) {
    int count;
    lack l = listlong(ch, count);
    for (int a = 0; a < count && !l; ++a) {
        const int r = ch.longcycles[a];
        if (ch.chosen[r] == alongrow ? norepeat(r) : ch.chosen[r] == asring) l = hostmembers(ch, r);
    }
    return l;
}

// A group whose ring shares too many slots with cycles outside it does not
// pay: it is given up, its cycles back along their rows, and the uses
// counted again, until every ring left pays.
void dropunpaid(choosing &ch) {
    for (bool dropped = true; dropped;) {
        dropped = false;
        countuses(ch.uses, ch.chosen);
        for (size_t i = 0; i < ch.membercount; ++i) {
            const int r = ch.members[i].lead;
            if (ch.chosen[r] != asring || ringpays(length(r), sharedin(r, ch.uses))) continue;
            for (size_t k = 0; k < ch.membercount; ++k)
                if (ch.members[k].lead == r) ch.chosen[ch.members[k].cycle] = alongrow;
            ch.chosen[r] = alongrow;
            dropped = true;
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < ch.membercount; ++i)
        if (inagroup(ch.chosen[ch.members[i].cycle])) ch.members[kept++] = ch.members[i];
    ch.membercount = kept;
}

// A ring for each long cycle of distinct slots that pays as one, and for
// each that heads a group; a cycle that repeats a slot is no rotation. A
// slot it repeats counts as shared, so only a cycle that could pay is
// looked at for repeats.
lack planrings() {
    int longest = 0;
    for (int j = 1; j <= m; ++j) longest = std::max(longest, length(j));
    if (!ringpays(longest, 0)) return {};
    choosing ch;
    lack l = make("uses", ch.uses, static_cast<size_t>(n) + 1);
    if (!l) l = make("chosen", ch.chosen, static_cast<size_t>(m) + 1, true);
    if (l) return l;
    countuses(ch.uses, ch.chosen);
    for (int j = 1; j <= m; ++j)
        if (ringpays(length(j), 0) && ringpays(length(j), sharedin(j, ch.uses)) && norepeat(j)) ch.chosen[j] = asring;
    if ((l = plangroups(ch))) return l;
    if (ch.membercount > 0) dropunpaid(ch);
    ringchoice c{ch.chosen, ch.uses, 0, 0, 0, ch.members, static_cast<int>(ch.membercount),
                 ch.gaps, ch.gapcount, ch.places, ch.placecount, 0};
    for (size_t i = 0; i < ch.membercount; ++i)
        if (ch.chosen[ch.members[i].cycle] == inside) c.spare = std::max(c.spare, static_cast<size_t>(length(ch.members[i].lead)) / 2);
    for (int j = 1; j <= m; ++j) {
        if (ch.chosen[j] != asring) continue;
        ++c.rings;
        c.slots += static_cast<size_t>(length(j));
        c.sharedtotal += static_cast<size_t>(sharedin(j, ch.uses));
    }
    if (c.rings > 0) l = makerings(c);
    rs.current.rings = l ? 0 : c.rings;
    for (size_t i = 0; i < ch.membercount && !l; ++i) {
        if (ch.chosen[ch.members[i].cycle] == following) ++rs.current.followers;
        else ++rs.current.inside;
    }
    return l;
}

// Padded rows of the longest width among the cycles that are no rings,
// where they are all short and about as long as each other, and the rows
// fit the budget; else the rows as read.
rowreason planrows(ringuse rings) {
    int w = 0, rowed = 0;
    long long total = 0;
    for (int j = 1; j <= m; ++j) {
        if (isring(j)) continue;
        w = std::max(w, length(j));
        total += length(j);
        ++rowed;
    }
    rs.current.longest = w;
    rs.current.rows = rowed;
    rs.way = rowsway(rings);
    if (rowed == 0) return r_none;
    if (w > widest) return r_toolong;
    // A padded step costs as much as one on the longest cycle. Where most
    // cycles are far shorter, as when one long cycle sits among many of two
    // slots, the rows as read cost less despite their unpredictable loop.
    if (unevenness * total < static_cast<long long>(w) * rowed) return r_uneven;
    if (paddedbytes(w) > paddedbudget) return r_budget;
    replayway paddedway = makepadded(w, rings);
    if (paddedway == nullptr) return r_noroom;
    rs.way = paddedway;
    rs.current.padded = rowed;
    rs.current.rows = 0;
    rs.current.width = w;
    rs.current.twobyte = narrow(w);
    return r_padded;
}

lack planreplay() {
    rs.current = plan{};
    lack l = makeruns();
    if (!l) l = planrings();
    if (l) {
        forgetreplay();
        return l;
    }
    const bool members = rs.current.followers + rs.current.inside > 0;
    rs.current.why = planrows(rs.current.rings == 0 ? norings : members ? ringgroups : plainrings);
    rs.current.made = true;
    return {};
}

}  // namespace

lack replay(int *steps, int count) {
    // Step 0 names no cycle, so it ends every run, and looking ahead past the
    // last step finds row 0.
    for (int k = 0; k < replaypad; ++k) steps[count + k] = 0;
    if (!rs.current.made)
        if (lack l = planreplay()) return l;
    if (!ringsloaded()) loadrings();
    rs.current.runsteps += rs.way(steps, count);
    rs.current.steps += count;
    return {};
}

void writeback() { unloadrings(); }

void forgetreplay() {
    droprings();
    droppadded();
    dropruns();
    rs = replaystate{};
}

plan replayplan() { return rs.current; }

namespace {

// How many of the copies along the row c go to another cache line of the
// table they copy in than the copy before.
long long linechanges(const int *c) {
    long long changes = 0;
    for (int k = c[0]; k >= 1; --k) changes += (c[k] >> 4) != (c[k + 1] >> 4);
    return changes;
}

}  // namespace

// A ring's step copies each shared slot in and out; a member's takes them
// all in before and out after, and moves the pointers to them between.
stepparts stepcost(int j) {
    stepparts s{};
    if (!isring(j)) {
        s.copies = rs.current.padded > 0 ? rs.current.width : length(j);
        s.scattered = linechanges(rowof(j));
        return s;
    }
    const ring &g = *ringat[j], &lead = *g.lead;
    const long long shared = lead.to - lead.from;
    if (&g == &lead) {
        s.shared = 2 * shared;
    } else if (g.places != nullptr) {
        s.shared = 2 * shared;
        s.copies = length(j);
        s.scattered = linechanges(g.places);
        if (static_cast<long long>(insideturnback) * length(j) >= lead.len) s.turnback = lead.len;
    } else {
        s.shared = 3 * shared;
        s.gaps = g.gapcount;
        s.moved = g.fixups;
    }
    return s;
}

const char *wayof(int j) {
    if (isring(j)) {
        const ring &g = *ringat[j];
        return g.lead == &g ? "as a ring" : g.places != nullptr ? "inside a ring's slots" : "following a ring's order";
    }
    return rs.current.padded > 0 ? "as a padded row" : "along its row";
}

void planline(char *buf, size_t size) {
    if (size == 0) return;
    buf[0] = '\0';
    const plan pl = replayplan();
    if (!pl.made) return;
    append(buf, size, "plan: %d cycle%s as rings, ", pl.rings, pl.rings == 1 ? "" : "s");
    if (pl.followers > 0) append(buf, size, "%d following a ring's order, ", pl.followers);
    if (pl.inside > 0) append(buf, size, "%d inside a ring's slots, ", pl.inside);
    append(buf, size, "%d as padded rows", pl.padded);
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
