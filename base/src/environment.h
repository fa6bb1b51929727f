#pragma once

#include <optional>
#include <string>

namespace base {

/// The bytes of an environment variable. One that is set to the empty text is still set.
std::optional<std::string> environment_variable(const char* name);

} // namespace base
