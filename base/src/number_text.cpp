/*
 * Writes doubles as text through fmt and to_chars, without consulting the locale.
 */
#include "base/number_text.h"

#include <fmt/core.h>

#include <array>

namespace base {

std::string real_text(double value) {
    std::string text = fmt::format("{}", value);
    // Only signs and digits, as in "3000", gain ".0"; "1e-07" and "nan" hold letters.
    if (text.find_first_not_of("-0123456789") == std::string::npos)
        text += ".0";
    return text;
}

std::string decimal_text(double value) {
    std::array<char, 330> text{}; // the smallest double has 324 places
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr};
}

} // namespace base
