/*
 * Copies what getenv returns, so the result survives later environment changes.
 */
#include "base/environment.h"

#include <cstdlib>

namespace base {

std::optional<std::string> environment_variable(const char* name) {
    if (const char* value = std::getenv(name))
        return value;
    return std::nullopt;
}

} // namespace base
