#pragma once

#include <string>
#include <string_view>

namespace base {

bool is_utf8(std::string_view bytes);

/// Nothing is cut: NUL is a character like any other, and what is malformed becomes U+FFFD.
std::u16string to_utf16(std::string_view bytes);
std::string to_utf8(std::u16string_view units);

} // namespace base
