/*
 * Tests when a guarded value counts as broken: an exception must leave the locked section itself,
 * and merely locking during unwinding is not enough.
 */
#include "base/guarded.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace base {
namespace {

TEST(Guarded, BreaksOnlyWhenAnExceptionLeavesALockedSection) {
    Guarded<int> abandoned(1);
    Guarded<int> used_while_unwinding;
    struct Cleanup {
        Guarded<int>& value;
        ~Cleanup() { *value.lock() = 7; }
    };
    // Locals go in reverse order: `access` gives up its lock with the exception in flight, then
    // `cleanup` locks and unlocks the other value normally.
    const auto fault = [&] {
        const Cleanup cleanup{used_while_unwinding};
        const auto access = abandoned.lock();
        throw std::runtime_error("half way");
    };

    EXPECT_THROW(fault(), std::runtime_error);
    EXPECT_FALSE(abandoned.lock());
    // The old 1 is not handed out, and the new 2 is not kept.
    EXPECT_EQ(abandoned.exchange(2), 0);
    EXPECT_EQ(abandoned.copy(), 0);
    EXPECT_EQ(used_while_unwinding.exchange(8), 7);
    EXPECT_EQ(used_while_unwinding.copy(), 8);
}

} // namespace
} // namespace base
