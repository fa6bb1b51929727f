#include "base/guarded.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace base {
namespace {

TEST(Guarded, BreaksOnlyWhenAnExceptionLeavesALockedSection) {
    Guarded<int> abandoned;
    Guarded<int> used_while_unwinding;
    struct Cleanup {
        Guarded<int>& value;
        ~Cleanup() { *value.lock() = 7; }
    };
    const auto fault = [&] {
        const Cleanup cleanup{used_while_unwinding};
        const auto access = abandoned.lock();
        throw std::runtime_error("half way");
    };

    EXPECT_THROW(fault(), std::runtime_error);
    EXPECT_FALSE(abandoned.lock());
    const auto access = used_while_unwinding.lock();
    ASSERT_TRUE(access);
    EXPECT_EQ(*access, 7);
}

} // namespace
} // namespace base
