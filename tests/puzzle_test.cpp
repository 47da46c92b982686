// Unit tests of the puzzle state: rotations exactly as the copy order gives them, repeated slots included.
#include <gtest/gtest.h>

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

TEST(OrderTest, EmptyAndSorted) {
    load("0 0\n");
    EXPECT_TRUE(inorder());
    load("5 0\n1 2 3 4 5\n");
    EXPECT_TRUE(inorder());
    load("5 0\n1 2 3 5 4\n");
    EXPECT_FALSE(inorder());
}

}  // namespace
