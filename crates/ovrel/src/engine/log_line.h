/*
 * Pairs a message with its level, info by default, and compares by both fields.
 */
#pragma once

#include "base/log_level.h"

#include <string>

namespace ovrel::engine {

using CoreLevel = base::LogLevel;

struct CoreLogLine {
    CoreLevel level = CoreLevel::Info;
    std::string message;

    bool operator==(const CoreLogLine&) const = default;
};

} // namespace ovrel::engine
