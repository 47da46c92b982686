// The allocator's own account of its tables, beyond what any program holds at once.
#include <gtest/gtest.h>

#include <vector>

#include "alloc.h"

namespace {

TEST(Alloc, MoreTablesThanTheFirstAccountHolds) {
    // A few hundred tables at once, each of its own size, grown, and given
    // back in another order: every one keeps its content.
    std::vector<int *> tables(300, nullptr);
    std::vector<size_t> caps(tables.size(), 0);
    for (size_t k = 0; k < tables.size(); ++k) {
        ASSERT_FALSE(resize("test", tables[k], caps[k], k + 1)) << "table " << k;
        for (size_t i = 0; i <= k; ++i) tables[k][i] = static_cast<int>(k * 1000 + i);
    }
    for (size_t k = 0; k < tables.size(); k += 3) {
        ASSERT_FALSE(resize("test", tables[k], caps[k], 2 * k + 5)) << "table " << k;
        EXPECT_GE(caps[k], 2 * k + 5);
    }
    for (size_t k = 0; k < tables.size(); ++k)
        for (size_t i = 0; i <= k; ++i) ASSERT_EQ(tables[k][i], static_cast<int>(k * 1000 + i)) << "table " << k << ", entry " << i;
    for (size_t k = tables.size(); k-- > 0;) drop(tables[k], caps[k]);
    int *again = nullptr;
    EXPECT_FALSE(make("test", again, 10));
    drop(again);
}

}  // namespace
