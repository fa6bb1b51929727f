#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same under every locale.
namespace base {

/// The number that the whole of `text` spells, with an optional sign and no white space; none when it is out of range.
/// Floating-point types also take "inf" and "nan".
template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const char* const end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return number;
}

/// The shortest text that reads back as `value` and still looks like a real number: "0.35", "3000.0", "1e-07".
std::string real_text(double value);

/// The shortest text without an exponent that reads back as `value`: "0.35", "3000", "0.0000001".
std::string decimal_text(double value);

} // namespace base
