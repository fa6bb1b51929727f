#pragma once

#include <string_view>

// The texts that each boot evaluates, in this order.
namespace ovrel::engine {

/// Timers, the console and the promise bridge for capabilities.
std::string_view prelude_script();

/// The interface itself. Defined when a program is linked, by `norvane_script` in CMake.
std::string_view bundle_script();

} // namespace ovrel::engine
