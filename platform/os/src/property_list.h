#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace os {

using PropertyTexts = std::map<std::string, std::string, std::less<>>;

/// The entries of a property list's top dictionary that are texts. None unless the bytes are a property list, XML or
/// binary, with a dictionary at the top. Nothing deeper is built, so no nesting can exhaust the stack or the memory.
std::optional<PropertyTexts> topLevelTexts(std::string_view bytes);

} // namespace os
