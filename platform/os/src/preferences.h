#pragma once

#include "base/files.h"

#include <optional>
#include <string>
#include <string_view>

// The user's preferences for this application: texts by key, in one JSON file that all its processes share.
namespace os {

std::optional<std::string> preference(std::string_view key);

/// No value removes the key. The change is on disk when this returns.
base::FileResult<> setPreference(std::string_view key, std::optional<std::string_view> value);

} // namespace os
