#pragma once

#include "shell/capabilities/Arguments.h"

#include <optional>
#include <string_view>

namespace shell {

/// Runs the synchronous capability of that name and gives its answer; none when there is no such capability.
std::optional<base::Json> handleCapability(std::string_view name, const Arguments& arguments);

} // namespace shell
