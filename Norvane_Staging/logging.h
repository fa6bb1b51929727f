#pragma once

#include "base/log_level.h"

#include <optional>
#include <string_view>

// Lines for the console (standard error) and the log file. Any thread may log, and logging never fails.
namespace shell {

using base::LogLevel;

enum class LogSource { Shell, Core };

/// The last level that reaches the console: OVREL_LOG_LEVEL, as it was at the first line. None keeps it silent.
std::optional<LogLevel> consoleThreshold();

/// For tests, which share one process: the next line reads OVREL_LOG_LEVEL again.
void forgetConsoleThreshold();

/// Prints the line if the threshold allows, and files it unless it is a debug or trace line.
void logLine(LogSource source, LogLevel level, std::string_view message);

inline void logError(std::string_view message) {
    logLine(LogSource::Shell, LogLevel::Error, message);
}

inline void logWarning(std::string_view message) {
    logLine(LogSource::Shell, LogLevel::Warn, message);
}

inline void logDebug(std::string_view message) {
    logLine(LogSource::Shell, LogLevel::Debug, message);
}

/// Waits, briefly, until every line logged so far is in the file. An orderly exit does this by itself.
void flushLog();

} // namespace shell
