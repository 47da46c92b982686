// Unit tests of the puzzle state: rotations exactly as the copy order gives them, repeated slots included.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "numread.h"
#include "puzzle.h"
#include "replay/plan.h"

namespace {

// Loads the given task data; false, saying so, where it is not valid.
bool load(const std::string &task) {
    numin f;
    memnums(f, task.data(), task.size());
    outcome o;
    const bool ok = loadpuzzle(f, o);
    closenums(f);
    EXPECT_TRUE(ok) << task;
    return ok;
}

// The arrangement as it stands, slots 1..n.
std::vector<int> slotsnow() {
    std::vector<int> slots(static_cast<size_t>(slotcount()) + 1);
    copyarrangement(slots.data());
    return std::vector<int>(slots.begin() + 1, slots.end());
}

// Sets slots 1..n to what start holds.
void startfrom(const std::vector<int> &start) {
    std::vector<int> slots(1, 0);
    slots.insert(slots.end(), start.begin(), start.end());
    setarrangement(slots.data());
}

TEST(RotateCycle, OneStepOnEachKindOfCycle) {
    // Slots 1..4 in order; each cycle applied once to a fresh arrangement.
    struct {
        const char *cycle;
        std::vector<int> after;
    } cases[] = {
        {"3 1 2 3", {3, 1, 2, 4}},
        {"2 2 4", {1, 4, 3, 2}},
        {"1 3", {1, 2, 3, 4}},
        {"3 1 2 1", {2, 1, 3, 4}},
        {"3 1 2 2", {2, 1, 3, 4}},
        {"2 1 1", {1, 2, 3, 4}},
        {"4 4 3 2 1", {2, 3, 4, 1}},
        {"4 1 1 2 2", {1, 2, 3, 4}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(load(std::string("4 1\n1 2 3 4\n") + c.cycle + "\n"));
        rotatecycle(1);
        EXPECT_EQ(slotsnow(), c.after) << "cycle (length, slots): " << c.cycle;
    }
}

TEST(RotateCycle, ExamplePuzzle) {
    ASSERT_TRUE(load("3 2\n2 3 1\n3 1 2 3\n2 1 2\n"));
    EXPECT_EQ(slotsnow(), (std::vector<int>{3, 1, 2}));
    rotatecycle(1);
    EXPECT_EQ(slotsnow(), (std::vector<int>{2, 3, 1}));
    rotatecycle(1);
    EXPECT_EQ(slotsnow(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(inorder());
    ASSERT_TRUE(load("3 2\n2 3 1\n3 1 2 3\n2 1 2\n"));
    rotatecycle(2);
    EXPECT_EQ(slotsnow(), (std::vector<int>{1, 3, 2}));
    EXPECT_FALSE(inorder());
}

// Task data of n slots: slots 1..7 hold 3 1 4 7 2 6 5, the rest are in
// order, and the cycles are those given.
std::string withcycles(int n, const std::vector<std::string> &cycles) {
    std::string task = std::to_string(n) + " " + std::to_string(cycles.size()) + "\n3 1 4 7 2 6 5";
    for (int k = 8; k <= n; ++k) task += " " + std::to_string(k);
    task += "\n";
    for (const auto &c : cycles) task += c + "\n";
    return task;
}

// Replays the steps in pieces of 1 to 64, as the judging loop replays its
// batches, so that runs of one cycle cross from one piece to the next.
// False where a piece could not be replayed.
bool replayinpieces(const std::vector<int> &steps, std::mt19937 &rng) {
    std::uniform_int_distribution<size_t> chunk(1, 64);
    for (size_t at = 0; at < steps.size();) {
        size_t size = std::min(steps.size() - at, chunk(rng));
        std::vector<int> batch(steps.begin() + at, steps.begin() + at + size);
        batch.resize(size + replaypad);  // replay writes past the steps
        if (applysteps(batch.data(), static_cast<int>(size))) return false;
        at += size;
    }
    return true;
}

TEST(Replay, MatchesStepByStep) {
    // Runs of one cycle are taken as one rotation where the cycle's slots are
    // distinct, and short cycles are replayed along rows padded to one
    // length; this checks every path against plain single steps, on cycles
    // with and without repeated slots and runs of every length.
    const std::vector<std::string> cycles = {
        "5 1 2 3 4 5",  // distinct, length 5
        "2 6 7",        // distinct, length 2
        "1 4",          // length 1
        "4 1 2 1 3",    // repeats slot 1
        "7 7 6 5 4 3 2 1",
        "3 2 2 5",      // repeats slot 2
        "7 1 3 5 7 2 4 6",
    };
    auto plus = [&](std::vector<std::string> more) {
        more.insert(more.begin(), cycles.begin(), cycles.end());
        return more;
    };
    // Cycles of 32 slots at most are padded where most cycles are about as long.
    const std::vector<std::string> long32 = {
        "32 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32",
        "31 40 39 38 37 36 35 34 33 32 31 30 29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10",
        "30 1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 31 33 35 37 39 2 4 6 8 10 12 14 16 18 1",  // repeats 1
        "29 2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 32 34 36 38 40 3 5 7 9 11 13 15 17 19",
    };
    std::vector<std::string> plus33 = long32;
    plus33.push_back("33 40 39 38 37 36 35 34 33 32 31 30 29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 9 8");
    const struct {
        const char *what;
        std::string task;
    } tasks[] = {
        {"padded rows, two-byte slot numbers", withcycles(7, cycles)},
        {"padded rows, slot numbers above 65535", withcycles(70000, plus({"4 65535 70000 65536 1"}))},
        {"padded rows of the longest width, 32", withcycles(40, long32)},
        {"rows as read: a cycle of 33 slots is too long to pad", withcycles(40, plus33)},
        {"rows as read: one cycle of 16 slots among short ones",
         withcycles(20, plus({"16 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5"}))},
    };
    std::mt19937 rng(5);
    for (const auto &t : tasks) {
        ASSERT_TRUE(load(t.task));
        std::uniform_int_distribution<int> cycle(1, cyclecount()), runlen(1, 19);
        for (int round = 0; round < 200; ++round) {
            std::vector<int> steps;
            while (steps.size() < 200) {
                int j = cycle(rng), r = runlen(rng);
                steps.insert(steps.end(), static_cast<size_t>(r), j);
            }
            ASSERT_TRUE(load(t.task));
            for (int j : steps) rotatecycle(j);
            std::vector<int> expected = slotsnow();
            ASSERT_TRUE(load(t.task));
            ASSERT_TRUE(replayinpieces(steps, rng));
            ASSERT_EQ(slotsnow(), expected) << t.what << ", round " << round;
        }
    }
}

// A puzzle for the replay table: n slots and the cycles, each given by its
// slots, and the plan they must be replayed by, as shapeof tells it.
struct replaycase {
    std::string what;
    int n;
    std::vector<std::vector<int>> cycles;
    std::string plan;
    int longestrun = 12;  // steps on one cycle in a row, at most
};

// The plan as the table names it: the rings, then the padded rows with
// their width and the bytes of their slot numbers, or the rows as read and
// why they are not padded.
std::string shapeof(const plan &pl) {
    static const char *const why[] = {"", "", "too long", "uneven", "over budget", "no room"};
    std::string s = std::to_string(pl.rings) + " rings, ";
    if (pl.followers > 0) s += std::to_string(pl.followers) + " following, ";
    if (pl.inside > 0) s += std::to_string(pl.inside) + " inside, ";
    if (pl.padded > 0)
        return s + std::to_string(pl.padded) + " padded to " + std::to_string(pl.width) + " in " +
               (pl.twobyte ? "2" : "4") + " bytes";
    s += std::to_string(pl.rows) + " rows";
    return pl.why == r_none || pl.why == r_padded ? s : s + " (" + why[pl.why] + ")";
}

std::string taskof(const replaycase &c) {
    std::string task = std::to_string(c.n) + " " + std::to_string(c.cycles.size()) + "\n";
    for (int i = 1; i <= c.n; ++i) task += std::to_string(i) + (i < c.n ? " " : "\n");
    for (const auto &cycle : c.cycles) {
        task += std::to_string(cycle.size());
        for (int x : cycle) task += " " + std::to_string(x);
        task += "\n";
    }
    return task;
}

// Cycles for a padded width w: one of w distinct slots, the others as long
// or down to half as long (so that rows padded to w are taken, and the
// shorter rows hold spare slots), one naming a slot twice. Slots come from both ends of 1..n, so that the cycles share
// slots and the highest slot numbers are used.
std::vector<std::vector<int>> cyclesfor(int n, int w, std::mt19937 &rng) {
    std::vector<int> pool;
    for (int k = 1; k <= 20 && k <= n; ++k) pool.push_back(k);
    for (int k = std::max(21, n - 19); k <= n; ++k) pool.push_back(k);
    std::vector<std::vector<int>> cycles;
    for (int c = 0; c < 6; ++c) {
        std::shuffle(pool.begin(), pool.end(), rng);
        const int shortest = (w + 1) / 2;
        int len = c == 0 ? w : shortest + static_cast<int>(rng() % static_cast<unsigned>(w - shortest + 1));
        std::vector<int> cycle(pool.begin(), pool.begin() + len);
        if (c == 1 && len >= 2) cycle[len - 1] = cycle[0];  // a slot named twice
        cycles.push_back(cycle);
    }
    return cycles;
}

// Slots from..to in a shuffled order.
std::vector<int> shuffledspan(int from, int to, std::mt19937 &rng) {
    std::vector<int> c;
    for (int x = from; x <= to; ++x) c.push_back(x);
    std::shuffle(c.begin(), c.end(), rng);
    return c;
}

// count cycles of 2..longest slots drawn from pool, the first naming a slot twice.
std::vector<std::vector<int>> shortcycles(std::vector<int> pool, int count, int longest, std::mt19937 &rng) {
    std::vector<std::vector<int>> cycles;
    for (int c = 0; c < count; ++c) {
        std::shuffle(pool.begin(), pool.end(), rng);
        int len = 2 + static_cast<int>(rng() % static_cast<unsigned>(longest - 1));
        std::vector<int> cycle(pool.begin(), pool.begin() + len);
        if (c == 0) cycle[len - 1] = cycle[0];
        cycles.push_back(cycle);
    }
    return cycles;
}

// The slots of ring from place from to place to, going round its end.
std::vector<int> around(const std::vector<int> &ring, size_t from, size_t to) {
    std::vector<int> c;
    for (size_t k = from;; k = (k + 1) % ring.size()) {
        c.push_back(ring[k]);
        if (k == to) return c;
    }
}

// Long cycles that name only a ring's slots join its group: those in its
// order follow it where their fix-ups, followfix copies a gap and one for
// each slot they skip, cost at most their length; the others turn inside
// it, along rows of its places.
std::vector<replaycase> groupcases(std::mt19937 &rng) {
    std::vector<replaycase> cases;
    const std::vector<int> r = shuffledspan(1, 200, rng);
    auto without = [&](std::vector<size_t> places) {
        std::vector<int> c;
        for (size_t k = 0; k < r.size(); ++k)
            if (std::find(places.begin(), places.end(), k) == places.end()) c.push_back(r[k]);
        return c;
    };
    cases.push_back({"a ring and the ring but one slot", 200, {r, without({0})}, "1 rings, 1 following, 0 rows", 30});
    cases.push_back({"the ring but one slot first: the longer is the ring", 200, {without({117}), r},
                     "1 rings, 1 following, 0 rows", 30});
    std::vector<int> chord = around(r, 0, 50), rest = around(r, 100, 199);
    chord.insert(chord.end(), rest.begin(), rest.end());
    cases.push_back({"a chord skipping 49 slots of the ring", 200, {r, chord}, "1 rings, 1 following, 0 rows", 40});
    cases.push_back({"a cycle of the ring's slots from its middle round its end", 200, {r, around(r, 150, 110)},
                     "1 rings, 1 following, 0 rows", 40});
    cases.push_back({"one ring, three following it: one its own turn from elsewhere, one with gaps, one a chord", 200,
                     {r, around(r, 77, 76), without({3, 50, 51, 52, 140, 199}), around(r, 10, 180)},
                     "1 rings, 3 following, 0 rows", 25});
    std::vector<int> evens, tenths, twelfths;
    for (size_t k = 0; k < r.size(); ++k) {
        if (k % 2 == 0) evens.push_back(r[k]);
        if (k % 10 != 0) tenths.push_back(r[k]);
        if (k % 12 != 0) twelfths.push_back(r[k]);
    }
    cases.push_back({"every other slot of the ring: fix-ups cost more than the row, so inside", 200, {r, evens},
                     "1 rings, 1 inside, 0 rows", 20});
    cases.push_back({"every tenth slot skipped: 20 one-slot gaps cost more than 180 copies, so inside", 200, {r, tenths},
                     "1 rings, 1 inside, 0 rows", 20});
    cases.push_back({"every twelfth slot skipped: 17 one-slot gaps cost less than 183 copies, so following", 200,
                     {r, twelfths}, "1 rings, 1 following, 0 rows", 20});
    cases.push_back({"79 of 200 skipped in one gap: its fix-up pays", 200, {r, around(r, 0, 120)},
                     "1 rings, 1 following, 0 rows", 20});
    cases.push_back({"the ring, all but one of its slots, and every other one: one following, one inside", 200,
                     {r, without({199}), evens}, "1 rings, 1 following, 1 inside, 0 rows", 20});
    std::vector<int> mixed = r, twiceinside = evens, few(r.begin(), r.begin() + 40);
    std::shuffle(mixed.begin(), mixed.end(), rng);
    std::shuffle(few.begin(), few.end(), rng);
    twiceinside.push_back(r[0]);
    cases.push_back({"the ring's slots in an order of their own: inside, the ring turned back first", 200, {r, mixed},
                     "1 rings, 1 inside, 0 rows", 20});
    cases.push_back({"40 of the ring's slots in an order of their own: inside, at the ring's offset", 200, {r, few},
                     "1 rings, 1 inside, 0 rows", 20});
    cases.push_back({"every other slot of the ring and one slot twice: inside, its runs step by step", 200,
                     {r, twiceinside}, "1 rings, 1 inside, 0 rows", 20});
    // The group's ring shares slots with short cycles that are no part of it.
    std::vector<int> pool(r.begin(), r.begin() + 20);
    for (int x = 201; x <= 220; ++x) pool.push_back(x);
    std::vector<std::vector<int>> shared = {r, without({5, 6, 7})};
    for (const auto &c : shortcycles(pool, 8, 6, rng)) shared.push_back(c);
    cases.push_back({"a ring and its follower sharing slots with short cycles", 220, shared,
                     "1 rings, 1 following, 8 padded to 6 in 2 bytes", 20});
    shared[1] = mixed;
    cases.push_back({"a ring and a cycle inside it sharing slots with short cycles", 220, shared,
                     "1 rings, 1 inside, 8 padded to 6 in 2 bytes", 20});
    // Where the ring shares more than a third of its slots outside the group, the group does not pay.
    std::vector<std::vector<int>> crowded = {r, without({5})};
    for (size_t k = 0; k < 140; k += 2) crowded.push_back({r[k], 201 + static_cast<int>(k)});
    cases.push_back({"a group whose ring shares 70 of its 200 slots outside it: rows", 340, crowded,
                     "0 rings, 72 rows (too long)"});
    // Two groups, and a ring's follower taken in runs long enough to turn along its row at once.
    const std::vector<int> s = shuffledspan(201, 400, rng);
    cases.push_back({"two groups side by side", 400, {r, s, without({9}), around(s, 3, 1)}, "2 rings, 2 following, 0 rows", 8});
    cases.push_back({"runs on a follower longer than its fix-ups", 200, {r, around(r, 0, 150)},
                     "1 rings, 1 following, 0 rows", 60});
    return cases;
}

// Long cycles of distinct slots turn as rings where at most a third of
// their slots are named by other cycles too (3 s <= L, L > 32);
// the other cycles keep their own way, in the same puzzle.
std::vector<replaycase> ringcases(std::mt19937 &rng) {
    std::vector<replaycase> cases;
    cases.push_back({"a ring of 33 slots, the shortest, in runs longer than itself", 33, {shuffledspan(1, 33, rng)}, "1 rings, 0 rows", 80});
    cases.push_back({"a ring of 64 slots", 64, {shuffledspan(1, 64, rng)}, "1 rings, 0 rows"});
    cases.push_back({"two rings of 33 that share no slot, in turn, each going round", 66,
                     {shuffledspan(1, 33, rng), shuffledspan(34, 66, rng)}, "2 rings, 0 rows", 2});
    // Two rings of 100 crossing at slots 99 and 100, and short cycles over
    // ten slots of each and twenty of neither: padded rows beside the rings.
    std::vector<int> a = shuffledspan(1, 100, rng), b = shuffledspan(99, 198, rng), pool;
    for (int k = 0; k < 10; ++k) pool.push_back(a[k]), pool.push_back(b[k]);
    for (int x = 199; x <= 218; ++x) pool.push_back(x);
    // The last row is a ring's, which a padded row could not hold.
    std::vector<std::vector<int>> crossing = {a};
    for (const auto &c : shortcycles(pool, 12, 8, rng)) crossing.push_back(c);
    crossing.push_back(b);
    cases.push_back({"rings crossing at two slots among padded rows", 218, crossing, "2 rings, 12 padded to 8 in 2 bytes"});
    // The same with a cycle of 40 that names a slot twice: no padded rows.
    std::vector<std::vector<int>> withlong = crossing;
    std::vector<int> forty(pool.begin(), pool.begin() + 39);
    forty.push_back(forty[5]);
    withlong.push_back(forty);
    cases.push_back({"rings crossing at two slots among rows as read", 218, withlong, "2 rings, 13 rows (too long)"});
    // Rings that share slots with each other only, one on the slot numbers past 65535.
    std::vector<int> c = shuffledspan(69851, 70000, rng), d = shuffledspan(69701, 69850, rng);
    for (int k = 0; k < 12; ++k) d[k] = c[k];
    std::vector<int> nearend;
    for (int k = 12; k < 20; ++k) nearend.push_back(c[k]), nearend.push_back(d[k]);
    std::vector<std::vector<int>> wide = {c, d};
    for (const auto &e : shortcycles(nearend, 6, 4, rng)) wide.push_back(e);
    cases.push_back({"rings sharing twelve slots, beside four-byte padded rows", 70000, wide, "2 rings, 6 padded to 3 in 4 bytes"});
    // Rings whose shared slots stand side by side, as where rings cross at
    // neighbouring slots: in the first, one group runs round its end (slots
    // 100, 1, 2) and one is in its middle; in the second they are all one group.
    std::vector<int> ordered = shuffledspan(1, 100, rng), neighbours = {100, 1, 2, 50, 51, 52};
    std::sort(ordered.begin(), ordered.end());
    for (int x = 101; x <= 194; ++x) neighbours.push_back(x);
    cases.push_back({"rings sharing slots side by side, round the end of one", 194, {ordered, neighbours}, "2 rings, 0 rows"});
    // A ring of 300 beside a cycle of 60 that takes 50 of its slots: that
    // one is no ring, and this is.
    std::vector<int> big = shuffledspan(1, 300, rng), most(big.begin(), big.begin() + 50);
    for (int x = 301; x <= 310; ++x) most.push_back(x);
    cases.push_back({"a ring beside a long cycle that is not one", 310, {big, most}, "1 rings, 1 rows (too long)"});
    for (const replaycase &c : groupcases(rng)) cases.push_back(c);
    return cases;
}

TEST(Replay, EveryPathMatchesStepByStep) {
    // Which replay a puzzle gets: rows padded to its longest cycle's length w
    // when that is at most 32, the cycles' mean length at least w / 2 and the
    // rows within 512 KiB; slot numbers in two bytes where the spare slots
    // past n, one per entry of a row of (w + 5) & ~3 entries, stay below 65536;
    // otherwise the rows as read; and long cycles as rings, beside either.
    // Each path is checked, on both sides of each limit, against plain single
    // steps, comparing the whole arrangement.
    std::mt19937 rng(11);
    std::vector<replaycase> cases;
    // Every width in both sizes of slot number, with a ring beside the rows
    // and without: each of the padded rows' ways is run by some row.
    for (int w = 1; w <= 32; ++w) {
        const int stride = (w + 5) & ~3;
        const std::string width = "width " + std::to_string(w), two = " in 2 bytes", four = " in 4 bytes";
        const std::string padded = "6 padded to " + std::to_string(w);
        cases.push_back({"padded, two-byte slots, " + width + ", the largest n for them", 65535 - stride,
                         cyclesfor(65535 - stride, w, rng), "0 rings, " + padded + two});
        cases.push_back({"padded, four-byte slots, " + width + ", the smallest n for them", 65536 - stride,
                         cyclesfor(65536 - stride, w, rng), "0 rings, " + padded + four});
        cases.push_back({"padded, four-byte slots, " + width + ", spare slots past 65535", 65535, cyclesfor(65535, w, rng),
                         "0 rings, " + padded + four});
        cases.push_back({"padded, " + width + ", few slots", 40, cyclesfor(40, w, rng), "0 rings, " + padded + two});
        // A ring of 100 slots the short cycles do not touch.
        for (int n : {65535 - stride, 65536 - stride}) {
            std::vector<std::vector<int>> withring = cyclesfor(n, w, rng);
            withring.push_back(shuffledspan(101, 200, rng));
            cases.push_back({"padded beside a ring, " + width + ", n = " + std::to_string(n), n, withring,
                             "1 rings, " + padded + (n + stride <= 65535 ? two : four)});
        }
    }
    std::vector<int> all33(33), all64(64);
    for (int k = 0; k < 64; ++k) all64[k] = 64 - k;
    for (int k = 0; k < 33; ++k) all33[k] = k + 1;
    std::vector<int> twice64 = all64;
    twice64[40] = twice64[3];
    cases.push_back({"rows as read: one cycle of 64 slots that names a slot twice", 64, {twice64}, "0 rings, 1 rows (too long)"});
    std::vector<int> all63(all64.begin() + 1, all64.end());
    cases.push_back({"cycles of 64 and 63 slots that share all but one: the shorter follows the longer", 64, {all64, all63},
                     "1 rings, 1 following, 0 rows"});
    std::vector<std::vector<int>> with33 = cyclesfor(64, 32, rng);
    with33.push_back(all33);
    cases.push_back({"rows as read: a cycle of 33 among cycles of up to 32", 64, with33, "0 rings, 7 rows (too long)"});
    std::vector<std::vector<int>> onelong = cyclesfor(40, 2, rng);
    onelong.push_back(std::vector<int>(all33.begin(), all33.begin() + 16));
    cases.push_back({"rows as read: one cycle of 16 among cycles of 2", 40, onelong, "0 rings, 7 rows (uneven)"});
    // 8000 rows of 36 two-byte entries pass the budget.
    std::vector<std::vector<int>> many;
    for (int c = 0; c < 8000; ++c) many.push_back(cyclesfor(40, 32, rng)[c % 6]);
    cases.push_back({"rows as read: padded rows would pass 512 KiB", 40, many, "0 rings, 8000 rows (over budget)"});
    // The table of which cycles repeat a slot is made for the runs on them.
    std::vector<std::vector<int>> repeats;
    for (int c = 0; c < 300; ++c) {
        std::vector<int> cycle(2 + rng() % 4);
        for (int &x : cycle) x = 1 + static_cast<int>(rng() % 6);
        repeats.push_back(cycle);
    }
    cases.push_back({"300 cycles of 6 slots, most naming one twice", 6, repeats, "0 rings, 300 padded to 5 in 2 bytes"});
    for (const replaycase &c : ringcases(rng)) cases.push_back(c);

    for (const replaycase &c : cases) {
        ASSERT_TRUE(load(taskof(c)));
        // A shuffled arrangement, kept to start every round from.
        std::vector<int> start(static_cast<size_t>(slotcount()));
        for (int k = 0; k < slotcount(); ++k) start[static_cast<size_t>(k)] = k + 1;
        std::shuffle(start.begin(), start.end(), rng);
        std::uniform_int_distribution<int> cycle(1, cyclecount()), runlen(1, c.longestrun);
        for (int round = 0; round < 8; ++round) {
            std::vector<int> steps;
            while (steps.size() < 300) steps.insert(steps.end(), static_cast<size_t>(runlen(rng)), cycle(rng));
            startfrom(start);
            for (int j : steps) rotatecycle(j);
            std::vector<int> expected = slotsnow();
            startfrom(start);
            ASSERT_TRUE(replayinpieces(steps, rng));
            ASSERT_TRUE(slotsnow() == expected) << c.what << ", round " << round;
        }
        EXPECT_EQ(shapeof(replayplan()), c.plan) << c.what;
    }
}

TEST(OrderTest, EmptyAndSorted) {
    ASSERT_TRUE(load("0 0\n"));
    EXPECT_TRUE(inorder());
    ASSERT_TRUE(load("5 0\n1 2 3 4 5\n"));
    EXPECT_TRUE(inorder());
    ASSERT_TRUE(load("5 0\n1 2 3 5 4\n"));
    EXPECT_FALSE(inorder());
}

}  // namespace
