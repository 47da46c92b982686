// Unit tests of the puzzle state: rotations exactly as the copy order gives them, repeated slots included.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "numread.h"
#include "puzzle.h"

namespace {

// Loads the given task data and returns the arrangement p[1..n].
void load(const std::string &task) {
    numin f;
    memnums(f, task.data(), task.size());
    outcome o;
    ASSERT_TRUE(loadpuzzle(f, o)) << task;
    closenums(f);
}

std::vector<int> arrangement() { return std::vector<int>(p + 1, p + 1 + n); }

TEST(RotateCycle, DesignExamples) {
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
        load(std::string("4 1\n1 2 3 4\n") + c.cycle + "\n");
        rotatecycle(1);
        EXPECT_EQ(arrangement(), c.after) << "cycle (length, slots): " << c.cycle;
    }
}

TEST(RotateCycle, ExamplePuzzle) {
    load("3 2\n2 3 1\n3 1 2 3\n2 1 2\n");
    EXPECT_EQ(arrangement(), (std::vector<int>{3, 1, 2}));
    rotatecycle(1);
    EXPECT_EQ(arrangement(), (std::vector<int>{2, 3, 1}));
    rotatecycle(1);
    EXPECT_EQ(arrangement(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(inorder());
    load("3 2\n2 3 1\n3 1 2 3\n2 1 2\n");
    rotatecycle(2);
    EXPECT_EQ(arrangement(), (std::vector<int>{1, 3, 2}));
    EXPECT_FALSE(inorder());
}

TEST(Replay, MatchesStepByStep) {
    // Runs of one cycle are taken as one rotation where the cycle's slots are
    // distinct; this checks every path against plain single steps, on cycles
    // with and without repeated slots and runs of every length.
    const std::string task =
        "7 6\n3 1 4 7 2 6 5\n"
        "5 1 2 3 4 5\n"   // distinct, length 5
        "2 6 7\n"         // distinct, length 2
        "1 4\n"           // length 1
        "4 1 2 1 3\n"     // repeats slot 1
        "7 7 6 5 4 3 2 1\n"
        "3 2 2 5\n";      // repeats slot 2
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> cycle(1, 6), runlen(1, 13);
    for (int round = 0; round < 300; ++round) {
        std::vector<int> steps;
        while (steps.size() < 200) {
            int j = cycle(rng), r = runlen(rng);
            steps.insert(steps.end(), static_cast<size_t>(r), j);
        }
        load(task);
        for (int j : steps) rotatecycle(j);
        std::vector<int> expected = arrangement();
        load(task);
        std::vector<int> batch = steps;
        batch.resize(steps.size() + replaypad);  // replay writes past the steps
        replay(batch.data(), static_cast<int>(steps.size()));
        ASSERT_EQ(arrangement(), expected) << "round " << round;
    }
}

TEST(OrderTest, EmptyAndSorted) {
    load("0 0\n");
    EXPECT_TRUE(inorder());
    load("5 0\n1 2 3 4 5\n");
    EXPECT_TRUE(inorder());
    load("5 0\n1 2 3 5 4\n");
    EXPECT_FALSE(inorder());
}

}  // namespace
