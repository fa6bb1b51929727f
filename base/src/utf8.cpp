/*
 * Converts between UTF-8 and UTF-16 one code point at a time, and checks UTF-8 with the same
 * reader. `is_utf8` and `to_utf16` both loop over `take_character`, which shortens the view by at
 * least one byte per call, so they end on any input; the first stops at a malformed sequence, the
 * second puts U+FFFD in its place. `to_utf8` joins surrogate pairs itself and leaves the bytes to
 * `append_character`.
 */
#include "base/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace base {
namespace {

constexpr char32_t replacement_character = 0xfffd;
constexpr char32_t first_high_surrogate = 0xd800;
constexpr char32_t first_low_surrogate = 0xdc00;
constexpr char32_t first_supplementary = 0x10000;
constexpr char32_t last_code_point = 0x10ffff;

/// The least code point that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> least_by_length{0, 0x80, 0x800, first_supplementary};

bool is_high_surrogate(char32_t code) {
    return (code & ~0x3ffU) == first_high_surrogate;
}

bool is_low_surrogate(char32_t code) {
    return (code & ~0x3ffU) == first_low_surrogate;
}

bool is_character(char32_t code) {
    return code <= last_code_point && !is_high_surrogate(code) && !is_low_surrogate(code);
}

/// Takes one character off the front, or one malformed sequence.
std::optional<char32_t> take_character(std::string_view& bytes) {
    // The view must not be empty; both callers check before each call.
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    // The leading one bits give the length: 0xe2 is 11100010, so three bytes. None means ASCII,
    // and a single one marks a follower, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return std::nullopt;

    char32_t code = lead & (0x7f >> length);
    for (int taken = 1; taken < length; ++taken) {
        // A byte that is no follower stays in the view, so the next call starts with it: after
        // 0xe2 0x82, a "z" is still read as "z".
        if (bytes.empty() || (bytes.front() & 0xc0) != 0x80)
            return std::nullopt;
        code = code << 6 | (bytes.front() & 0x3f);
        bytes.remove_prefix(1);
    }
    // Refuses overlong forms too: 0xc0 0xaf decodes to 0x2f, below the 0x80 that two bytes must
    // reach.
    if (code < least_by_length[length - 1] || !is_character(code))
        return std::nullopt;
    return code;
}

void append_character(std::string& bytes, char32_t code) {
    int followers = 3;
    // Ends at 0 at the latest, since the first entry is 0.
    while (code < least_by_length[followers])
        --followers;
    // Only the low byte survives the cast below: for two followers, 0xff80 >> 2 is 0x3fe0, which
    // leaves the lead marker 0xe0.
    const char32_t marker = followers == 0 ? 0 : 0xff80 >> followers;
    bytes += static_cast<char>(marker | code >> (6 * followers));
    while (followers-- > 0)
        bytes += static_cast<char>(0x80 | (code >> (6 * followers) & 0x3f));
}

} // namespace

bool is_utf8(std::string_view bytes) {
    while (!bytes.empty())
        if (!take_character(bytes))
            return false;
    return true;
}

std::u16string to_utf16(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    while (!bytes.empty()) {
        const char32_t code = take_character(bytes).value_or(replacement_character);
        if (code < first_supplementary) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(first_high_surrogate + ((code - first_supplementary) >> 10));
            // The low ten bits of 0x10000 are zero, so nothing is subtracted here: U+1F30D becomes
            // 0xd83c 0xdf0d.
            units += static_cast<char16_t>(first_low_surrogate + (code & 0x3ff));
        }
    }
    return units;
}

std::string to_utf8(std::u16string_view units) {
    std::string bytes;
    bytes.reserve(units.size());
    for (std::size_t index = 0; index < units.size(); ++index) {
        char32_t code = units[index];
        // Taking the low half advances `index`, so it is not read twice. An unpaired surrogate
        // keeps its value and is replaced below.
        if (is_high_surrogate(code) && index + 1 < units.size() && is_low_surrogate(units[index + 1]))
            code = first_supplementary + ((code & 0x3ff) << 10 | (units[++index] & 0x3ff));
        append_character(bytes, is_character(code) ? code : replacement_character);
    }
    return bytes;
}

} // namespace base
