/*
 * Checks how platform::Block takes its memory from the installed platform and gives it back, and
 * how SystemMemory keeps account of a fixed budget.
 */
#include <gtest/gtest.h>

#include "platform/basic/basic.h"
#include "support/scripted_platform.h"

namespace {

TEST(Memory, BlocksGoBackToTheMemoryThatGrantedThem) {
    scripted::Platform p;
    auto a = platform::Block<int>::obtain(10);
    ASSERT_TRUE(a);
    EXPECT_EQ(p.memory.liveBlocks, 1);
    // Ten ints of 4 bytes.
    EXPECT_EQ(p.memory.liveBytes, 40u);
    {
        scripted::Platform inner;  // another memory installed meanwhile
        // The block has to remember its origin: the count of p falls to 0 while that of inner
        // stays unchanged.
        a.reset();
        EXPECT_EQ(inner.memory.liveBlocks, 0);
    }
    EXPECT_EQ(p.memory.liveBlocks, 0);
}

TEST(Memory, TheNthRequestIsRefused) {
    scripted::Platform p;
    // Refuses the second request only; the third succeeds again.
    p.memory.failAt(2);
    auto a = platform::Block<char>::obtain(1);
    auto b = platform::Block<char>::obtain(1);
    auto c = platform::Block<char>::obtain(1);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
    EXPECT_EQ(p.memory.liveBlocks, 2);
}

TEST(Memory, SystemMemoryKeepsToItsBudget) {
    platform::SystemMemory m(100);
    EXPECT_TRUE(m.obtain(60));
    // 60 + 41 is one byte over the budget, and the refused request takes nothing from it.
    EXPECT_FALSE(m.obtain(41));
    EXPECT_EQ(m.freeSpace(), 40u);
    m.release(60);
    EXPECT_TRUE(m.obtain(100));
}

TEST(Memory, ValuesStartAtZero) {
    scripted::Platform p;
    auto a = platform::Block<long>::obtain(5);
    for (long v : a) EXPECT_EQ(v, 0);
}

}  // namespace
