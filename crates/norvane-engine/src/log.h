#pragma once

#include "base/log_level.h"

#include <fmt/core.h>

#include <string_view>
#include <utility>

// The engine's log, on standard error. Any thread may write to it, even while the process ends.
namespace norvane_engine::log {

using Level = base::LogLevel;

/// Takes the level from SPDLOG_LEVEL, else from OVREL_LOG_LEVEL; when neither names one, the log stays off. Only the
/// first call in a process has an effect, and nothing is written before it.
void set_up();

/// For tests, which share one process: the log is off again and the next `set_up` takes effect.
void forget_set_up();

bool enabled(Level level);
void write(Level level, std::string_view message);

template <typename... Arguments>
void print(Level level, fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    if (enabled(level))
        write(level, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
void error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    print(Level::Error, format, std::forward<Arguments>(arguments)...);
}

template <typename... Arguments>
void info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    print(Level::Info, format, std::forward<Arguments>(arguments)...);
}

template <typename... Arguments>
void debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    print(Level::Debug, format, std::forward<Arguments>(arguments)...);
}

} // namespace norvane_engine::log
