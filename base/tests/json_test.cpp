/*
 * Tests the JSON reader and writer at their edges: input that must be refused, text that is not
 * valid Unicode, and members that are missing, repeated or of another type.
 */
#include "base/json.h"
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::string_literals;

TEST(Json, RefusesWhatIsNotExactlyOneSoundValue) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The `s` suffix keeps the length, so the "x" behind the NUL is part of the text and must be
    // noticed.
    for (const std::string& text : {""s, "{\"a\":"s, "{} x"s, "{}\0x"s, "\"\xff\""s, "1e999"s, deep})
        EXPECT_FALSE(parse_json(text)) << text.substr(0, 20);
}

TEST(Json, ToldFaultsAreWholeCharacters) {
    // The reader quotes the bytes where it stopped: here the first of the two of "é".
    const auto read = parse_json(R"({"op":é})");
    ASSERT_FALSE(read);
    EXPECT_TRUE(is_utf8(read.error())) << read.error();
}

TEST(Json, BracketsInStringsAreNoNesting) {
    const std::string brackets(200, '[');
    // The escaped quote in front must not end the string, or the 200 brackets would count as
    // nesting.
    EXPECT_EQ(parse_json("\"\\\"" + brackets + "\"").value(), "\"" + brackets);
}

TEST(Json, ReplacesLoneSurrogatesOnly) {
    EXPECT_EQ(parse_json(R"("\ud83d\ud83d\ude00\uDE00 \\ud83d \ud83d")").value(), "\ufffd😀\ufffd \\ud83d \ufffd");
    EXPECT_FALSE(parse_json(R"("\ud83)"));
}

TEST(Json, ReadsMembersByTypeAndWritesAnyText) {
    const Json object = parse_json(R"({"b": 1, "a": "x", "b": 2})").value();
    EXPECT_EQ(as_number(member(object, "b")), 2.0);
    EXPECT_EQ(as_number(member(object, "a")), std::nullopt);
    EXPECT_TRUE(member(Json::array({1}), "a").is_null());
    EXPECT_EQ(json_text(object), R"({"a":"x","b":2})");
    EXPECT_EQ(json_text("\xff"), "\"\ufffd\"");
    EXPECT_EQ(exact_json_text(object), R"({"a":"x","b":2})");
    // Where `json_text` replaces a malformed byte, this form refuses the whole value, however deep
    // the byte lies.
    EXPECT_EQ(exact_json_text(Json{{"a", {"ok", "caf\xe9"}}}), std::nullopt);
}

} // namespace
} // namespace base
