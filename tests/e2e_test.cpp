// End-to-end tests: the built checker run on fixture files, its whole output compared byte for byte.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"

namespace {

const std::string checker = CHECKER_BIN;

// One slot, already in order, and the cycle (1), which changes nothing: any
// number of steps of cycle 1 is an accepted answer.
const std::string still = "1 1\n1\n1 1\n";
const std::string params = "2 4 6\n";

struct row {
    const char *what;
    std::string task, out, param;
    std::string report;  // the whole standard output expected
};

// An answer of k steps, each naming cycle v.
std::string steps(long long k, int v) { return std::to_string(k) + "\n" + repeated(std::to_string(v) + "\n", k); }

void checkrows(const std::vector<row> &rows) {
    for (const row &r : rows) {
        ran got = runprog({checker, place("task", r.task), place("out", r.out), place("param", r.param)});
        std::string shows = std::string(r.what) + "\n  task data: " + shown(r.task) +
                            "\n  output:    " + shown(r.out) + "\n  params:    " + shown(r.param) +
                            "\n  expected:  " + shown(r.report) + "\n  actual:    " + shown(got.out) +
                            "\n  stderr:    " + shown(got.err) +
                            "\n  status:    " + std::to_string(got.status);
        EXPECT_TRUE(got.out == r.report && got.err.empty() && got.status == 0) << shows;
    }
}

// Each row: what it shows, task data, output file, parameter file, report.

TEST(CheckRun, OutcomesOfTheReportTable) {
    checkrows({
        {"sorting answer within m1", example, "2\n1 1\n", params, "Right. (Steps = 2)\n10\n"},
        {"within m2", example, "2\n1 1\n", "1 2 6\n", "Right. (Steps = 2)\n5\n"},
        {"within m3", example, "2\n1 1\n", "0 1 2\n", "Right. (Steps = 2)\n3\n"},
        {"beyond every threshold", example, "2\n1 1\n", "0 0 1\n", "Right. (Steps = 2)\n1\n"},
        {"replayed, not in order", example, "1\n2\n", params, "Wrong\n0\n"},
        {"step names no cycle", example, "2\n1 3\n", params, "Wrong at step 2. (3)\n0\n"},
        {"step value missing", example, "3\n1 1\n", params, "Wrong at step 3. (0)\n0\n"},
        {"step value not a number", example, "2\n1 x\n", params, "Wrong at step 2. (0)\n0\n"},
        {"step value 0", example, "1\n0\n", params, "Wrong at step 1. (0)\n0\n"},
        {"negative step value", example, "2\n-1 1\n", params, "Wrong at step 1. (-1)\n0\n"},
        {"step limit exceeded", example, "1000001\n", params, "Too many steps. (Steps = 1000001)\n0\n"},
        {"no steps, not in order", example, "0\n", params, "Wrong\n0\n"},
        {"negative count replays nothing", example, "-1\n", params, "Wrong\n0\n"},
        {"output file missing", example, none, params, "Output file not found.\n0\n"},
    });
}

TEST(CheckRun, StepCountAndWhatFollowsIt) {
    checkrows({
        {"in order from the start, no steps", still, "0\n", params, "Right. (Steps = 0)\n10\n"},
        {"in order, negative count", still, "-3\n", params, "Right. (Steps = -3)\n10\n"},
        {"values after the K-th ignored", example, "2\n1 1 2 2\n", params, "Right. (Steps = 2)\n10\n"},
        {"junk after the K-th ignored", example, "2\n1 1 junk\n", params, "Right. (Steps = 2)\n10\n"},
        {"CRLF line ends", example, "2\r\n1\r\n1\r\n", params, "Right. (Steps = 2)\n10\n"},
        {"no final line break", example, "2\n1 1", params, "Right. (Steps = 2)\n10\n"},
        {"every white space character", example, " \t\v\f\r\n2\v1\f1", params,
         "Right. (Steps = 2)\n10\n"},
        {"signed values", example, "+2 +1 +1", params, "Right. (Steps = 2)\n10\n"},
        {"leading zeros", example, "002 01 001", params, "Right. (Steps = 2)\n10\n"},
        {"a sign alone is no number", example, "2 1 - 1", params, "Wrong at step 2. (0)\n0\n"},
        {"hex is read as 0 then junk", example, "0x2 1 1", params, "Wrong\n0\n"},
        {"a NUL byte is not white space", example, std::string("2 1\0 1", 6), params,
         "Wrong at step 2. (0)\n0\n"},
        {"a byte above 127 is not white space", example, "2 1\x80 1", params,
         "Wrong at step 2. (0)\n0\n"},
    });
}

TEST(CheckRun, StepLimit) {
    // Slots 1 and 2 in order, cycle 1 swaps them, cycle 2 is (1): only an
    // even number of swaps leaves them in order, so the last step counts.
    const std::string pair = "2 2\n1 2\n2 1 2\n1 1\n";
    const std::string count = "1000000\n";
    checkrows({
        {"exactly the limit, replayed in full", pair, steps(1000000, 1), params,
         "Right. (Steps = 1000000)\n1\n"},
        {"the last of 1000000 steps is applied", pair, count + repeated("2\n", 999999) + "1\n", params,
         "Wrong\n0\n"},
        {"the last of 1000000 steps is checked", pair, count + repeated("1\n", 999999) + "3\n", params,
         "Wrong at step 1000000. (3)\n0\n"},
        {"one past the limit, steps present", pair, steps(1000001, 2), params,
         "Too many steps. (Steps = 1000001)\n0\n"},
    });
}

TEST(CheckRun, Rotations) {
    // Four slots; cycles 1:(1 2 3) 2:(2 4) 3:(3) 4:(1 2 1) 5:(1 2 2) 6:(1 1).
    const std::string cycles = "6\n3 1 2 3\n2 2 4\n1 3\n3 1 2 1\n3 1 2 2\n2 1 1\n";
    // The lists give arrangements: 3 1 2 4 holds (2, 3, 1, 4); 1 4 3 2 holds
    // (1, 4, 3, 2); 2 1 3 4 holds (2, 1, 3, 4).
    const std::string turned = "4 " + cycles.substr(0, 2) + "3 1 2 4\n" + cycles.substr(2);
    const std::string swapped24 = "4 " + cycles.substr(0, 2) + "1 4 3 2\n" + cycles.substr(2);
    const std::string swapped12 = "4 " + cycles.substr(0, 2) + "2 1 3 4\n" + cycles.substr(2);
    const std::string sorted = "4 " + cycles.substr(0, 2) + "1 2 3 4\n" + cycles.substr(2);
    checkrows({
        {"(1 2 3) moves slot 1 to 2, 2 to 3, 3 to 1", turned, "1\n1\n", params, "Right. (Steps = 1)\n10\n"},
        {"(1 2 3) does not turn the other way", turned, "2\n1 1\n", params, "Wrong\n0\n"},
        {"(2 4) swaps slots 2 and 4", swapped24, "1\n2\n", params, "Right. (Steps = 1)\n10\n"},
        {"(3) changes nothing", sorted, "1\n3\n", params, "Right. (Steps = 1)\n10\n"},
        {"(1 1) changes nothing", sorted, "1\n6\n", params, "Right. (Steps = 1)\n10\n"},
        {"(1 2 1) swaps slots 1 and 2", swapped12, "1\n4\n", params, "Right. (Steps = 1)\n10\n"},
        {"(1 2 2) swaps slots 1 and 2", swapped12, "1\n5\n", params, "Right. (Steps = 1)\n10\n"},
        {"(1 2 1) then (1 2 2) undo each other", sorted, "2\n4 5\n", params, "Right. (Steps = 2)\n10\n"},
        {"(1 2 3) three times is the identity", sorted, "3\n1 1 1\n", params, "Right. (Steps = 3)\n5\n"},
        {"(1 2 3) once breaks the order", sorted, "1\n1\n", params, "Wrong\n0\n"},
    });
}

// Every way of replaying serves its own rows: a fault in any of them turns
// an answer that sorts its puzzle into Wrong. checker -v tells the plan
// each took, after the line that says why where there is one.
TEST(Replay, EveryWayEndToEnd) {
    const sortable rings = ringpuzzle(), rows = rowpuzzle();
    std::vector<int> ringsshort(rings.steps.begin(), rings.steps.end() - 1);
    // Slots in order: one cycle of 16 among five of 2, and 8000 cycles of 32.
    std::string uneven = "16 6\n", wide = "40 8000\n", all32 = "32";
    for (int x = 1; x <= 16; ++x) uneven += std::to_string(x) + (x < 16 ? " " : "\n16");
    for (int x = 1; x <= 16; ++x) uneven += " " + std::to_string(x);
    uneven += "\n2 1 2\n2 3 4\n2 5 6\n2 7 8\n2 9 10\n";
    for (int x = 1; x <= 40; ++x) wide += std::to_string(x) + (x < 40 ? " " : "\n");
    for (int x = 1; x <= 32; ++x) all32 += " " + std::to_string(x);
    wide += repeated(all32 + "\n", 8000);
    // A ring of 100 slots and cycles that name some of them in its order:
    // all but the last, all but 20 in the middle, every other one.
    std::vector<int> ring, pair, chord, evens, fifths;
    for (int x = 1; x <= 100; ++x) {
        ring.push_back(x);
        if (x < 100) pair.push_back(x);
        if (x <= 40 || x > 60) chord.push_back(x);
        if (x % 2 == 0) evens.push_back(x);
        if (x % 5 != 0) fifths.push_back(x);
    }
    const std::vector<int> steps = {1, 2, 2, 1, 2, 1, 2, 2, 2, 1, 2};
    const std::vector<int> threesteps = {1, 2, 3, 3, 1, 2, 1, 3, 2, 2, 2, 3, 1};
    const sortable paired = {100, {ring, pair}, steps}, chorded = {100, {ring, chord}, steps}, halved = {100, {ring, evens}, steps};
    const sortable fifthless = {100, {ring, fifths}, steps}, cliff = {100, {ring, pair, evens}, threesteps};
    const struct {
        const char *what;
        std::string task, out, report, told;
    } cases[] = {
        {"padded rows: single steps", example, "3\n2 2 1\n", "Wrong\n0\n",
         "3 of 3 slots do not hold their own number: slot 1 holds 2, slot 2 holds 3, slot 3 holds 1.\n"
         "plan: 0 cycles as rings, 2 as padded rows of width 3, 0 along their rows; 2 of 3 steps in runs.\n"},
        {"padded rows: a run turned at once", example, "2\n1 1\n", "Right. (Steps = 2)\n10\n",
         "plan: 0 cycles as rings, 2 as padded rows of width 3, 0 along their rows; 2 of 2 steps in runs.\n"},
        {"rings, and a padded row between them", taskof(rings), answerof(rings.steps), "Right. (Steps = 416)\n1\n",
         "plan: 2 cycles as rings, 1 as padded rows of width 4, 0 along their rows; 402 of 416 steps in runs.\n"},
        {"rings, one step short", taskof(rings), answerof(ringsshort), "Wrong\n0\n",
         "100 of 200 slots do not hold their own number, among them slot 99 holds 100, slot 100 holds 101, "
         "slot 101 holds 102, slot 102 holds 103, ...\n"
         "plan: 2 cycles as rings, 1 as padded rows of width 4, 0 along their rows; 402 of 415 steps in runs.\n"},
        {"rows as read, single steps and runs", taskof(rows), answerof(rows.steps), "Right. (Steps = 70)\n1\n",
         "plan: 0 cycles as rings, 0 as padded rows, 3 along their rows (the longest, of 41 slots, is too long to pad); "
         "56 of 70 steps in runs.\n"},
        {"rows as read: most cycles far shorter than the longest", uneven, "1\n2\n", "Wrong\n0\n",
         "2 of 16 slots do not hold their own number: slot 1 holds 2, slot 2 holds 1.\n"
         "plan: 0 cycles as rings, 0 as padded rows, 6 along their rows (most are far shorter than the longest, of 16 "
         "slots, whose length a padded step costs); 0 of 1 steps in runs.\n"},
        {"rows as read: padded rows would pass their budget", wide, "1\n1\n", "Wrong\n0\n",
         "32 of 40 slots do not hold their own number, among them slot 1 holds 32, slot 2 holds 1, slot 3 holds 2, "
         "slot 4 holds 3, ...\n"
         "plan: 0 cycles as rings, 0 as padded rows, 8000 along their rows (padded, they would take more than 512 KiB); "
         "0 of 1 steps in runs.\n"},
        {"a cycle following a ring: all but one of its slots", taskof(paired), answerof(steps), "Right. (Steps = 11)\n1\n",
         "plan: 1 cycle as rings, 1 following a ring's order, 0 as padded rows, 0 along their rows; 5 of 11 steps in runs.\n"},
        {"a cycle following a ring: a chord", taskof(chorded), answerof(steps), "Right. (Steps = 11)\n1\n",
         "plan: 1 cycle as rings, 1 following a ring's order, 0 as padded rows, 0 along their rows; 5 of 11 steps in runs.\n"},
        {"every other slot of a ring: the fix-ups would cost more, so inside the ring", taskof(halved), answerof(steps),
         "Right. (Steps = 11)\n1\n",
         "plan: 1 cycle as rings, 1 inside a ring's slots, 0 as padded rows, 0 along their rows; 5 of 11 steps in runs.\n"},
        {"every fifth slot skipped: twenty one-slot gaps cost more than 80 copies, so inside", taskof(fifthless),
         answerof(steps), "Right. (Steps = 11)\n1\n",
         "plan: 1 cycle as rings, 1 inside a ring's slots, 0 as padded rows, 0 along their rows; 5 of 11 steps in runs.\n"},
        {"a ring, all but its last slot, and every other slot: one follows, one is inside, the ring stays", taskof(cliff),
         answerof(threesteps), "Right. (Steps = 13)\n1\n",
         "plan: 1 cycle as rings, 1 following a ring's order, 1 inside a ring's slots, 0 as padded rows, 0 along their "
         "rows; 5 of 13 steps in runs.\n"},
        {"no plan where no step was replayed", example, "2\n9 1\n", "Wrong at step 1. (9)\n0\n",
         "step 1 is 9 (line 2, column 1), but the cycles are numbered 1..2.\n"},
    };
    for (const auto &c : cases) {
        ran got = runprog({checker, "-v", putfile("task", c.task), putfile("out", c.out), putfile("param", params)});
        EXPECT_EQ(got.out, c.report) << c.what;
        EXPECT_EQ(got.err, c.told) << c.what;
        EXPECT_EQ(got.status, 0) << c.what;
    }
}

// The line that says why an arrangement is not in order, as the checker
// words it: how many slots are out of place, and the first four of them.
std::string outoforder(const std::vector<int> &slots) {
    std::vector<int> wrong;
    for (size_t y = 1; y < slots.size(); ++y)
        if (slots[y] != static_cast<int>(y)) wrong.push_back(static_cast<int>(y));
    std::string why = std::to_string(wrong.size()) + " of " + std::to_string(slots.size() - 1) + " slots do not hold their own number";
    why += wrong.size() <= 4 ? ": " : ", among them ";
    for (size_t i = 0; i < wrong.size() && i < 4; ++i)
        why += (i > 0 ? ", " : "") + std::string("slot ") + std::to_string(wrong[i]) + " holds " +
               std::to_string(slots[static_cast<size_t>(wrong[i])]);
    return why + (wrong.size() > 4 ? ", ...\n" : ".\n");
}

// What slot y holds after the steps, made plainly in the order that
// defines a step, from the list of the puzzle's task data.
std::vector<int> replayed(const sortable &s, const std::string &task, size_t count) {
    std::vector<int> slots(static_cast<size_t>(s.n) + 1);
    std::istringstream in(task);
    int n, m;
    in >> n >> m;
    for (int i = 1; i <= n; ++i) {
        int x;
        in >> x;
        slots[static_cast<size_t>(x)] = i;
    }
    for (size_t k = 0; k < count; ++k) {
        const std::vector<int> &c = s.cycles[static_cast<size_t>(s.steps[k]) - 1];
        const int saved = slots[static_cast<size_t>(c[0])];
        for (size_t t = c.size() - 1; t >= 1; --t) slots[static_cast<size_t>(c[(t + 1) % c.size()])] = slots[static_cast<size_t>(c[t])];
        slots[static_cast<size_t>(c[1 % c.size()])] = saved;
    }
    return slots;
}

// Long cycles that a ring's planning tries and gives up, in turn: a ring, a
// cycle on part of its slots in another order, one that runs past its end,
// one that names a slot twice, and rings of their own after them. Whatever
// each try gave up, the verdict is the plain replay's: right where the
// steps sort the puzzle, and where the last is left out, the same slots out
// of place.
TEST(Replay, TriesGivenUpLeaveNoMark) {
    std::mt19937 rng(20261231);
    for (int round = 0; round < 24; ++round) {
        const int n = 400, len = 60 + static_cast<int>(rng() % 80);
        std::vector<std::vector<int>> cycles;
        std::vector<int> ring;
        for (int x = 1; x <= len; ++x) ring.push_back(x);
        cycles.push_back(ring);
        std::vector<int> shuffled(ring.begin(), ring.begin() + len / 2 + static_cast<long>(rng() % static_cast<unsigned>(len / 2)));
        std::shuffle(shuffled.begin(), shuffled.end(), rng);
        std::vector<int> past;
        for (int x = len / 2; x <= len + 40; ++x) past.push_back(x);
        std::vector<int> twice(ring.begin(), ring.begin() + 40);
        twice.push_back(ring[5]);
        std::vector<int> own, other;
        for (int x = 201; x <= 260; ++x) own.push_back(x);
        for (int x = 300; x <= 380; x += 2) other.push_back(x);
        const std::vector<std::vector<int>> tried = {shuffled, past, twice, own, other};
        // Three to five of them after the ring, in an order of the round's own.
        std::vector<size_t> pick = {0, 1, 2, 3, 4};
        std::shuffle(pick.begin(), pick.end(), rng);
        for (size_t i = 0; i < 2 + rng() % 4; ++i) cycles.push_back(tried[pick[i]]);
        std::vector<int> steps;
        for (int k = 0; k < 40; ++k) steps.insert(steps.end(), 1 + rng() % 3, 1 + static_cast<int>(rng() % cycles.size()));
        const sortable s = {n, cycles, steps};
        const std::string task = taskof(s);
        const std::string what = "round " + std::to_string(round) + ": " + shown(task);
        ran right = runprog({checker, putfile("task", task), putfile("out", answerof(steps)), putfile("param", params)});
        EXPECT_EQ(right.out, "Right. (Steps = " + std::to_string(steps.size()) + ")\n1\n") << what;
        std::vector<int> short1(steps.begin(), steps.end() - 1);
        ran wrong = runprog({checker, "-v", putfile("task", task), putfile("out", answerof(short1)), putfile("param", params)});
        EXPECT_EQ(wrong.out, "Wrong\n0\n") << what;
        EXPECT_EQ(wrong.err.substr(0, wrong.err.find("plan: ")), outoforder(replayed(s, task, short1.size()))) << what;
    }
}

TEST(ScoreLadder, ThresholdsAreInclusiveAndTakenInOrder) {
    struct {
        const char *param;
        int k;
        const char *score;
    } ladder[] = {
        {"5 10 20", 5, "10"}, {"5 10 20", 6, "5"}, {"5 10 20", 10, "5"},
        {"5 10 20", 11, "3"}, {"5 10 20", 20, "3"}, {"5 10 20", 21, "1"},
        // not rising: the first rule that holds decides
        {"10 5 20", 7, "10"}, {"10 5 20", 12, "3"}, {"10 5 20", 25, "1"},
        // only two numbers: m3 stays 0
        {"3 8", 3, "10"}, {"3 8", 8, "5"}, {"3 8", 9, "1"},
        // read as one "%d%d%d": a lone sign ends it, so 7 is never m3
        {"5 - 7", 6, "1"},
        // an empty file leaves all three at 0
        {"", 0, "10"}, {"", 1, "1"},
        {"2 4 6 junk", 6, "3"},
    };
    std::vector<row> rows;
    for (const auto &l : ladder)
        rows.push_back({"ladder", still, steps(l.k, 1), l.param,
                        "Right. (Steps = " + std::to_string(l.k) + ")\n" + l.score + "\n"});
    checkrows(rows);
}

// With -v, a parameter file that gives fewer than three thresholds is told
// on standard error, and which were taken as 0; the report is as without -v.
TEST(ScoreLadder, AShortParameterFileIsToldWithV) {
    const std::string plan = "plan: 0 cycles as rings, 2 as padded rows of width 3, 0 along their rows; 2 of 2 steps in runs.\n";
    const struct {
        const char *param, *report, *note;
    } rows[] = {
        {"2 4 6\n", "Right. (Steps = 2)\n10\n", ""},
        {"", "Right. (Steps = 2)\n1\n", "parameter file: 0 of 3 thresholds read before its end; m1, m2 and m3 are taken as 0.\n"},
        {"3 8\n", "Right. (Steps = 2)\n10\n", "parameter file: 2 of 3 thresholds read before its end; m3 is taken as 0.\n"},
        {"9, 12, 20\n", "Right. (Steps = 2)\n10\n",
         "parameter file: 1 of 3 thresholds read, then \",\" (line 1, column 2), which is not a number; m2 and m3 are "
         "taken as 0.\n"},
        {"\n\nten 20 30", "Right. (Steps = 2)\n1\n",
         "parameter file: 0 of 3 thresholds read, then \"ten\" (line 3, column 1), which is not a number; m1, m2 and m3 "
         "are taken as 0.\n"},
    };
    for (const auto &r : rows) {
        const std::vector<std::string> files = {putfile("t", example), putfile("o", "2\n1 1\n"), putfile("p", r.param)};
        ran told = runprog({checker, "-v", files[0], files[1], files[2]});
        ran plain = runprog({checker, files[0], files[1], files[2]});
        EXPECT_EQ(told.out, r.report) << shown(r.param);
        EXPECT_EQ(plain.out, r.report) << shown(r.param);
        EXPECT_EQ(told.err, r.note + plan) << shown(r.param);
        EXPECT_EQ(plain.err, "") << shown(r.param);
    }
}

TEST(ScoreLadder, ThresholdsDecideAnswersLongerThanABatch) {
    // Steps are read and replayed in batches of 4096; answers that run past a
    // batch's end are scored by the thresholds all the same, at each edge of
    // the ladder. Cycle 2 of this puzzle changes nothing.
    const std::string pair = "2 2\n1 2\n2 1 2\n1 1\n";
    std::vector<row> rows;
    for (long long k : {4097LL, 8192LL, 12289LL, 1000000LL}) {
        const std::string n = std::to_string(k), less = std::to_string(k - 1);
        const std::string right = "Right. (Steps = " + n + ")\n";
        rows.push_back({"10 at m1", pair, steps(k, 2), n + " " + n + " " + n, right + "10\n"});
        rows.push_back({"5 at m2", pair, steps(k, 2), less + " " + n + " " + n, right + "5\n"});
        rows.push_back({"3 at m3", pair, steps(k, 2), less + " " + less + " " + n, right + "3\n"});
        rows.push_back({"1 past m3", pair, steps(k, 2), less + " " + less + " " + less, right + "1\n"});
    }
    checkrows(rows);
}

TEST(Numbers, OutsideThe32BitRangeSaturate) {
    std::string manydigits = "1" + std::string(1000000, '0') + "\n";
    checkrows({
        {"count 2^32+1 is not 1", example, "4294967297\n1\n", params,
         "Too many steps. (Steps = 2147483647)\n0\n"},
        {"step value 2^32+1", example, "3\n1 1 4294967297\n", params,
         "Wrong at step 3. (2147483647)\n0\n"},
        {"step value below -2^31", example, "1\n-9999999999\n", params,
         "Wrong at step 1. (-2147483648)\n0\n"},
        {"count 2^31 saturates", example, "2147483648\n", params, "Too many steps. (Steps = 2147483647)\n0\n"},
        {"count -2^63-1 replays nothing", example, "-9223372036854775809\n", params, "Wrong\n0\n"},
        {"a count of a million digits", example, manydigits, params,
         "Too many steps. (Steps = 2147483647)\n0\n"},
        {"threshold beyond the range", still, "5\n1 1 1 1 1\n", "4294967297 0 0\n",
         "Right. (Steps = 5)\n10\n"},
    });
}

TEST(JuryFiles, MissingFilesAndTheOrderTheyAreChecked) {
    checkrows({
        {"task data missing", none, "2\n1 1\n", params, "Task data file not found.\n0\n"},
        {"parameter file missing", example, "2\n1 1\n", none, "Parameter file not found.\n0\n"},
        {"task data before parameters", none, "2\n1 1\n", none, "Task data file not found.\n0\n"},
        {"parameters before output", example, none, none, "Parameter file not found.\n0\n"},
        {"invalid task before output", "3", none, none, "Invalid task data: the header is not two numbers.\n0\n"},
    });
}

TEST(JuryFiles, InvalidTaskData) {
    const std::string right0 = "Right. (Steps = 0)\n10\n";
    checkrows({
        {"empty file", "", "0", params, "Invalid task data: the header is not two numbers.\n0\n"},
        {"one number", "3", "0", params, "Invalid task data: the header is not two numbers.\n0\n"},
        {"not a number", "x 2", "0", params, "Invalid task data: the header is not two numbers.\n0\n"},
        {"saved with a UTF-8 byte order mark", "\xEF\xBB\xBF" + std::string(example), "0", params,
         "Invalid task data: the file starts with a UTF-8 byte order mark; the header must be two numbers.\n0\n"},
        {"a mark's first two bytes alone are no mark", "\xEF\xBB" + std::string(example), "0", params,
         "Invalid task data: the header is not two numbers.\n0\n"},
        {"n below 0", "-1 0", "0", params, "Invalid task data: n is -1, below 0.\n0\n"},
        {"m below 0", "0 -2", "0", params, "Invalid task data: m is -2, below 0.\n0\n"},
        {"list ends early", "3 1\n1 2", "0", params,
         "Invalid task data: list number 3 of 3 is missing or not a number.\n0\n"},
        {"list value too large", "3 1\n1 4 2", "0", params,
         "Invalid task data: list number 2 is 4, outside 1..3.\n0\n"},
        {"list value 0", "3 1\n0 1 2", "0", params,
         "Invalid task data: list number 1 is 0, outside 1..3.\n0\n"},
        {"list value twice", "3 1\n1 2 1", "0", params,
         "Invalid task data: list numbers 1 and 3 are both 1.\n0\n"},
        {"a repeat before the list ends is reported first", "5 1\n2 1 1 2", "0", params,
         "Invalid task data: list numbers 2 and 3 are both 1.\n0\n"},
        {"a repeat before a value out of range", "5 1\n4 3 4 9 3", "0", params,
         "Invalid task data: list numbers 1 and 3 are both 4.\n0\n"},
        {"a huge n costs only what the file holds", "2147483647 0\n5 5", "0", params,
         "Invalid task data: list numbers 1 and 2 are both 5.\n0\n"},
        {"cycle length missing", "3 1\n1 2 3\n", "0", params,
         "Invalid task data: the length of cycle 1 is missing or not a number.\n0\n"},
        {"cycle length 0", "3 1\n1 2 3\n0\n", "0", params,
         "Invalid task data: cycle 1 has length 0, below 1.\n0\n"},
        {"cycle ends early", "3 2\n1 2 3\n2 1 2\n2 3", "0", params,
         "Invalid task data: slot 2 of cycle 2 is missing or not a number.\n0\n"},
        {"slot outside 1..n", "5 2\n1 2 3 4 5\n1 1\n2 3 7\n", "0", params,
         "Invalid task data: cycle 2 names slot 7, outside 1..5.\n0\n"},
        {"slot 0", "2 1\n1 2\n2 0 1\n", "0", params,
         "Invalid task data: cycle 1 names slot 0, outside 1..2.\n0\n"},
        {"large n with no list", "50000000 0\n", "0", params,
         "Invalid task data: list number 1 of 50000000 is missing or not a number.\n0\n"},
        {"no slots, no cycles is valid", "0 0\n", "0\n", params, right0},
        {"no cycles to name", "0 0\n", "1\n1\n", params, "Wrong at step 1. (1)\n0\n"},
        {"nothing after cycle m is read", "1 1\n1\n1 1\njunk", "0", params, right0},
    });
}

TEST(OutputFile, EmptyDirectoryOrUnreadable) {
    // Files that open but cannot be read: a directory (EISDIR), and a file
    // whose read fails as a failing disk's does (EIO: the checker's own
    // memory, read from address 0).
    std::string dir = scratch() + "/a-directory";
    mkdir(dir.c_str(), 0700);
    for (const std::string &unreadable : {dir, std::string("/proc/self/mem")}) {
        ran got = runprog({checker, putfile("t", example), unreadable, putfile("p", params)});
        EXPECT_EQ(got.out, "Output file not found.\n0\n") << unreadable;
        got = runprog({checker, unreadable, putfile("o", "0"), putfile("p", params)});
        EXPECT_EQ(got.out, "Task data file not found.\n0\n") << unreadable;
        got = runprog({checker, putfile("t", example), putfile("o", "0"), unreadable});
        EXPECT_EQ(got.out, "Parameter file not found.\n0\n") << unreadable;
        if (windowsbuild()) break;  // only Linux has the checker's memory as a file
    }
    checkrows({
        {"empty output: no steps", example, "", params, "Wrong\n0\n"},
        {"empty output, in order: no steps", still, "", params, "Right. (Steps = 0)\n10\n"},
        {"output of white space only", still, " \n\n", params, "Right. (Steps = 0)\n10\n"},
        {"output not beginning with a number", still, "abc 1 1", params, "Right. (Steps = 0)\n10\n"},
    });
}

// checker --worst TASK: the longest a million-step answer could take on
// the puzzle, measured here (a figure masked as N below), against each
// judge's time limit for a checker: a line for setters, then one for
// scripts, and the status that says whether it passes a limit.
std::string masked(const std::string &text) {
    std::string out;
    size_t from = 0;
    for (const std::string &before : {std::string("about "), std::string("\nworst ")}) {
        const size_t at = text.find(before, from);
        if (at == std::string::npos) continue;
        size_t end = at + before.size();
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
        out += text.substr(from, at + before.size() - from) + "N";
        from = end;
    }
    return out + text.substr(from);
}

TEST(CommandLine, WorstCase) {
    std::string shuffled = "100000 2\n", inorder = "100000";
    std::vector<int> order(100000);
    for (int x = 1; x <= 100000; ++x) order[x - 1] = x;
    for (int x : order) shuffled += std::to_string(x) + " ";
    for (int x : order) inorder += " " + std::to_string(x);
    std::shuffle(order.begin(), order.end(), std::mt19937(4));
    shuffled += "\n" + inorder + "\n100000";
    for (int x : order) shuffled += " " + std::to_string(x);
    shuffled += "\n";
    const std::string within = "; within every judge's time limit for a checker, CMS's 10 s the least\n"
                               "worst N CMS 10 within DMOJ 20 within DOMjudge 30 within Kattis 60 within\n";
    // How far past the judges' limits the shuffled pair goes depends on the
    // machine: its lines are checked up to the least limit.
    const struct {
        const char *what;
        std::string task, out;
        int status;
        bool prefix;
    } rows[] = {
        {"the example: its two cycles as padded rows", example,
         "worst case: about N s for an answer of 1000000 steps, its costliest steps those of cycle 1 (3 slots, as a "
         "padded row)" + within, 0, false},
        {"one cycle: every answer is one run", "2 1\n2 1\n2 1 2\n",
         "worst case: about N s for an answer of 1000000 steps, all on cycle 1, one run" + within, 0, false},
        {"no cycles: no step can be taken", "1 0\n1\n",
         "worst case: no answer can take a step, for there are no cycles\n"
         "worst N CMS 10 within DMOJ 20 within DOMjudge 30 within Kattis 60 within\n", 0, false},
        {"a long cycle inside a ring in an order of its own: every step of it copies every slot", shuffled,
         "worst case: about N s for an answer of 1000000 steps, its costliest steps those of cycle 2 (100000 slots, inside "
         "a ring's slots); past the time limit for a checker of CMS (10 s)", 3, true},
        {"task data that is no puzzle", "3 1\n1 1 2\n1 1\n", "Invalid task data: list numbers 1 and 2 are both 1.\n", 1, false},
        {"no task data", none, "Task data file not found.\n", 1, false},
    };
    for (const auto &r : rows) {
        ran got = runprog({checker, "--worst", place("t", r.task)});
        const std::string out = masked(got.out);
        EXPECT_EQ(r.prefix ? out.substr(0, r.out.size()) : out, r.out) << r.what;
        EXPECT_EQ(got.err, "") << r.what;
        EXPECT_EQ(got.status, r.status) << r.what;
    }
}

// checker --thresholds ANSWERFILE [FLAG...]: the thresholds a judges'
// answer file gives as the front ends take them, what a setter should be
// told of them, and a line for scripts.
TEST(CommandLine, ThresholdsOfAnAnswerFile) {
    const struct {
        const char *what;
        std::string answer;
        std::vector<std::string> flags;
        std::string out;
        int status;
    } rows[] = {
        {"K, 2K and 3K from the jury's K steps", "2\n1 1\n", {}, "thresholds 2 4 6 steps 2\n", 0},
        {"a count of 0 or less: no step, thresholds 0 0 0", "-3\n", {}, "thresholds 0 0 0 steps -3\n", 0},
        {"three thresholds after the steps", "2\n1 1\n2 5 9\n", {}, "thresholds 2 5 9 answer 2\n", 0},
        {"falling thresholds: no answer can score 5 or 3", "3\n2 1 3\n12 8 6\n", {},
         "the thresholds fall (its thresholds: 12 8 6): m2, 8, is below m1: an answer of up to 12 steps scores 10, so none "
         "scores 5\n"
         "the thresholds fall (its thresholds: 12 8 6): m3, 6, is below m1: an answer of up to 12 steps scores 10, so none "
         "scores 3\n"
         "thresholds 12 8 6 answer 3\n", 3},
        {"m3 below m2 alone", "1\n1\n1 5 4\n", {},
         "the thresholds fall (its thresholds: 1 5 4): m3, 4, is below m2: an answer of up to 5 steps scores 5, so none "
         "scores 3\n"
         "thresholds 1 5 4 answer 1\n", 3},
        {"the flag's thresholds below the jury answer's steps", "2\n1 1\n", {"thresholds", "1", "2", "3"},
         "its own 2 steps score less than 10 by the thresholds 1 2 3 (the flag thresholds), only 5: the jury answer is "
         "above them, so no submission as long can score 10; give thresholds of at least 2\n"
         "thresholds 1 2 3 flag 2\n", 3},
        {"the flag, beside flags of other meanings", "2\n1 1\n9 9 9\n", {"case_sensitive", "thresholds", "4", "5", "6"},
         "thresholds 4 5 6 flag 2\n", 0},
        {"numbers as the checker reads them: 1e3 is 1, then no number", "1\n1\n1e3 5 6\n", {},
         "the steps may be followed by three thresholds and nothing else.\n", 1},
        {"two numbers after the steps", "1\n1\n4 5\n", {}, "the steps may be followed by three thresholds and nothing else.\n", 1},
        {"a step that is no number", "2\n1 x\n", {}, "the steps may be followed by three thresholds and nothing else.\n", 1},
        {"no answer file", none, {}, "Answer file not found.\n", 1},
    };
    for (const auto &r : rows) {
        std::vector<std::string> argv = {checker, "--thresholds", place("a", r.answer)};
        argv.insert(argv.end(), r.flags.begin(), r.flags.end());
        ran got = runprog(argv);
        EXPECT_EQ(got.out, r.out) << r.what;
        EXPECT_EQ(got.err, "") << r.what;
        EXPECT_EQ(got.status, r.status) << r.what;
    }
}

TEST(CommandLine, UsageAndArguments) {
    const std::string usage =
        "usage: checker [-v] TASKFILE OUTPUTFILE PARAMFILE, or checker --worst TASKFILE  (checker --help tells more)\n";
    const std::string help = runprog({checker, "--help"}).out;
    const std::string first = "usage: checker [-v] TASKFILE OUTPUTFILE PARAMFILE\n";
    EXPECT_EQ(help.compare(0, first.size(), first), 0) << help;
    std::string t = putfile("t", example), o = putfile("o", "2\n1 1\n"), p = putfile("p", params);
    struct {
        const char *what;
        std::vector<std::string> args;
        std::string out, err;
        int status;
    } cases[] = {
        {"no arguments", {}, "", usage, 2},
        {"two arguments", {t, o}, "", usage, 2},
        {"-h", {"-h"}, help, "", 0},
        {"--help", {"--help"}, help, "", 0},
        {"-v and two arguments", {"-v", t, o}, "", usage, 2},
        {"-v alone", {"-v"}, "", usage, 2},
        {"further arguments ignored", {t, o, p, "extra"}, "Right. (Steps = 2)\n10\n", "", 0},
        {"the second path is the output file", {t, p, o}, "Wrong at step 1. (4)\n0\n", "", 0},
    };
    for (const auto &c : cases) {
        std::vector<std::string> argv = {checker};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        ran got = runprog(argv);
        EXPECT_EQ(got.out, c.out) << c.what;
        EXPECT_EQ(got.err, c.err) << c.what;
        EXPECT_EQ(got.status, c.status) << c.what;
    }
}

#ifndef CHECKER_SANITIZED
// Sanitizer runtimes reserve far more memory than any cap allows, so these
// run only in plain builds. Judges cap a checker's memory in two ways: its
// address space (DMOJ's sandbox, ulimit -v), where a table that cannot be
// had is a refused call, and a memory cgroup (isolate's --cg-mem in CMS,
// DOMjudge), where the checker reads its room first, since there a table
// that does not fit is a kill. Either way memory that runs out is told as
// such, never as a fault of the data, and more memory never turns a
// report into that.
// Built only for the tests that use them: a test process's own memory
// counts in the peak of the programs it starts.
std::string million() {
    std::string identity;
    for (int i = 1; i <= 1000000; ++i) identity += std::to_string(i) + " ";
    return "1000000 1\n" + identity + "\n2 1 2\n";
}

// Two rings of 100,000 slots that cross at two, alternated a million times:
// in some 4 MiB they turn as rings, in milliseconds, where along rows they
// would take minutes.
std::string crossing() {
    std::string rings = "199998 2\n";
    for (int x = 1; x <= 199998; ++x) rings += std::to_string(x) + " ";
    rings += "\n100000";
    for (int x = 1; x <= 100000; ++x) rings += " " + std::to_string(x);
    rings += "\n100000";
    for (int x = 99999; x <= 199998; ++x) rings += " " + std::to_string(x);
    return rings + "\n";
}

// The MiB a row gives: a memory cgroup's limit, or the address space on
// top of what the program takes before any table (a static build some
// 1.2 MiB, one with shared libraries several more).
struct memoryrow {
    const char *what;
    long long mib;
    std::string task, out, report;  // report empty: memory runs out
};

const std::string tightreport = "Out of memory: ";

// A million slots need 8.8 MB of tables, the crossing rings 2.6 MB.
std::vector<memoryrow> memoryrows() {
    const std::string swaptwice = "2\n1 1\n", alternate = "1000000\n" + repeated("1\n2\n", 500000);
    const std::string slots = million(), rings = crossing();
    return {
        {"a million slots in 4 MiB: memory runs out", 4, slots, swaptwice, ""},
        {"a million slots in 7 MiB: memory runs out", 7, slots, swaptwice, ""},
        {"a million slots in 11 MiB", 11, slots, swaptwice, "Right. (Steps = 2)\n10\n"},
        {"a million slots in 16 MiB", 16, slots, swaptwice, "Right. (Steps = 2)\n10\n"},
        {"crossing rings in 1 MiB: memory runs out", 1, rings, alternate, ""},
        {"crossing rings in 6 MiB, as rings", 6, rings, alternate, "Wrong\n0\n"},
        {"crossing rings in 16 MiB, as rings", 16, rings, alternate, "Wrong\n0\n"},
    };
}

void expectreport(const memoryrow &r, const ran &got, const std::string &how) {
    const std::string what = std::string(r.what) + ", " + how;
    if (r.report.empty()) {
        EXPECT_EQ(got.out.compare(0, tightreport.size(), tightreport), 0) << what << ": " << got.out;
        EXPECT_NE(got.out.find("; the task data may be valid.\n0\n"), std::string::npos) << what << ": " << got.out;
    } else {
        EXPECT_EQ(got.out, r.report) << what;
    }
    EXPECT_EQ(got.status, 0) << what << " (137: killed)";
}

// The least address space, to 64 KiB, in which the checker starts.
long long startspace() {
    long long lo = 0, hi = 256LL << 20;
    while (hi - lo > (64 << 10)) {
        const long long mid = (lo + hi) / 2;
        (runprog({checker, "--version"}, "", mid).status == 0 ? hi : lo) = mid;
    }
    return hi;
}

TEST(Memory, UnderAnAddressSpaceLimit) {
    if (emulated()) GTEST_SKIP() << "an emulator needs more address space than the cap leaves the checker";
    const long long base = startspace();
    for (const memoryrow &r : memoryrows()) {
        ran got = runprog({checker, putfile("t", r.task), putfile("o", r.out), putfile("p", params)}, "", base + (r.mib << 20));
        expectreport(r, got, "address space");
    }
}

// checker --worst under every address-space limit from where the checker
// starts to where its figure is told: the figure, or memory that runs out
// with status 1, never a signal.
TEST(Memory, WorstCaseUnderEveryAddressSpaceLimit) {
    if (emulated()) GTEST_SKIP() << "an emulator needs more address space than the cap leaves the checker";
    const long long base = startspace();
    const std::string task = putfile("t", crossing());
    bool told = false;
    for (long long extra = 0; extra <= (16LL << 20); extra += 512 << 10) {
        ran got = runprog({checker, "--worst", task}, "", base + extra);
        const std::string what = "--worst in " + std::to_string((base + extra) >> 10) + " KiB: " + got.out;
        if (got.status == 1) {
            EXPECT_EQ(got.out.compare(0, tightreport.size(), tightreport), 0) << what;
            continue;
        }
        told = true;
        EXPECT_TRUE(got.status == 0 || got.status == 3) << what << " (status " << got.status << ")";
        const std::string start = "worst case: about N s for an answer of 1000000 steps, ";
        EXPECT_EQ(masked(got.out).substr(0, start.size()), start) << what;
        EXPECT_NE(masked(got.out).find("\nworst N CMS 10 "), std::string::npos) << what;
    }
    EXPECT_TRUE(told) << "no limit up to 16 MiB past the start gave the figure";
}

// The files' pages dropped from the cache, so that the next read charges
// them to the reader's cgroup.
void uncache(const std::vector<std::string> &paths) {
    for (const std::string &path : paths) {
        int fd = open(path.c_str(), O_RDONLY);
        if (fd < 0) continue;
        fdatasync(fd);
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }
}

// Shapes of every way of replaying, judged inside a memory cgroup after
// their files were read into its page cache, which it can reclaim: at a
// generous limit and at one just above the least that gives the report
// here (about 1 MiB above, measured with the cache charged), the report is
// the unlimited run's, byte for byte, and the checker is never killed.
TEST(Memory, ShapesInAMemoryCgroupAsUnlimited) {
    if (emulated() || windowsbuild()) GTEST_SKIP() << "the cgroup would hold the emulator too";
    const sortable rings = ringpuzzle(), rows = rowpuzzle();
    const std::string alternate = "1000000\n" + repeated("1\n2\n", 500000);
    const struct {
        const char *what;
        std::string task, out;
        long long tightkib;
    } shapes[] = {
        {"the example", example, "2\n1 1\n", 2048},
        {"a million slots, two steps (a 6.9 MB task cached)", million(), "2\n1 1\n", 11264},
        {"crossing rings alternated", crossing(), alternate, 7424},
        {"rings with a short cycle between", taskof(rings), answerof(rings.steps), 2048},
        {"long cycles along their rows", taskof(rows), answerof(rows.steps), 2048},
        {"one ring of 100,000 slots, a step", ringof(100000), "1\n1\n", 4352},
        {"a million steps of one cycle (a 2 MB answer cached)", still, steps(1000000, 1), 2048},
    };
    for (const auto &r : shapes) {
        const std::string task = putfile("t", r.task), out = putfile("o", r.out), param = putfile("p", params);
        ran free = runprog({checker, task, out, param});
        for (long long kib : {256LL << 10, r.tightkib}) {
            memcage cage(kib << 10);
            if (cage.dir.empty()) GTEST_SKIP() << cage.whynot;
            uncache({task, out, param});
            runprog({"/bin/cat", task, out, param}, "", 0, "/dev/null", "", 0, cage.dir);
            ran got = runprog({checker, task, out, param}, "", 0, "", "", 0, cage.dir);
            const std::string what = std::string(r.what) + ", in a cgroup of " + std::to_string(kib) + " KiB";
            EXPECT_EQ(got.out, free.out) << what;
            EXPECT_EQ(got.status, 0) << what << " (137: killed)";
        }
    }
}

TEST(Memory, UnderAMemoryCgroup) {
    if (emulated() || windowsbuild()) GTEST_SKIP() << "the cgroup would hold the emulator too";
    for (const memoryrow &r : memoryrows()) {
        memcage cage(r.mib << 20);
        if (cage.dir.empty()) GTEST_SKIP() << cage.whynot;
        ran got = runprog({checker, putfile("t", r.task), putfile("o", r.out), putfile("p", params)}, "", 0, "", "", 0,
                          cage.dir);
        expectreport(r, got, "memory cgroup");
    }
}
#endif

}  // namespace
