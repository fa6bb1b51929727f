#include "base/utf8.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::string_view_literals;

TEST(Utf8, CarriesEveryLengthOfCharacterBothWays) {
    const auto bytes = "a\0é€🌍"sv;
    const auto units = u"a\0é€🌍"sv;
    EXPECT_TRUE(is_utf8(bytes));
    EXPECT_EQ(to_utf16(bytes), units);
    EXPECT_EQ(to_utf8(units), bytes);
}

TEST(Utf8, ReplacesWhatIsMalformedAndGoesOn) {
    // A stray follower, a cut sequence, an overlong form, a surrogate, a code beyond Unicode, an impossible lead.
    for (const std::string malformed : {"\x80", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        EXPECT_FALSE(is_utf8(malformed));
        EXPECT_EQ(to_utf16(malformed + "z"), u"\ufffdz");
    }
    EXPECT_EQ(to_utf8(u"\xdc00z\xd800"), "\ufffdz\ufffd");
}

} // namespace
} // namespace base
