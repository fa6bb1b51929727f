#include "shell/logging.h"

#include "base/environment.h"
#include "os/user_folders.h"
#include "shell/LogFile.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>

namespace shell {
namespace {

struct Label {
    std::string_view word;
    int colour; ///< a terminal's graphic rendition code
};

Label labelOf(LogLevel level) {
    constexpr std::array colours{31, 33, 32, 34, 2};
    return {base::level_word(level), colours[static_cast<std::size_t>(level)]};
}

Label labelOf(LogSource source) {
    return source == LogSource::Core ? Label{"core", 35} : Label{"shell", 36};
}

bool useColor() {
    static const bool coloured = !base::environment_variable("NO_COLOR") && ::isatty(STDERR_FILENO);
    return coloured;
}

std::string painted(std::string_view text, int colour) {
    return useColor() ? fmt::format("\x1b[{}m{}\x1b[0m", colour, text) : std::string(text);
}

/// Standard error has no buffer, so the line goes out in one write and never mixes with another thread's.
void printConsoleLine(Label source, Label level, std::string_view message) {
    const std::string line = fmt::format("{} {}: {}\n", painted(fmt::format("[{}]", source.word), source.colour),
                                         painted(level.word, level.colour), message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

/// Null for a user without a home. It is never destroyed, so a thread may still log while the process ends.
LogFile* sharedLogFile() {
    static LogFile* const file = []() -> LogFile* {
        const auto folder = os::applicationFolder(os::UserFolder::ApplicationSupport);
        std::atexit(flushLog);
        return folder ? new LogFile(*folder / "Logs") : nullptr;
    }();
    return file;
}

constexpr int unreadThreshold = -2;
constexpr int silentThreshold = -1;

/// A level's number, or one of the two codes above; read from the environment once, at the first line.
std::atomic<int> thresholdCode = unreadThreshold;

} // namespace

std::optional<LogLevel> consoleThreshold() {
    int code = thresholdCode.load(std::memory_order_relaxed);
    if (code == unreadThreshold) {
        const auto level = base::parse_level(base::environment_variable("OVREL_LOG_LEVEL").value_or(""));
        code = level ? static_cast<int>(*level) : silentThreshold;
        thresholdCode.store(code, std::memory_order_relaxed); // two threads that race here read the same word
    }
    return code == silentThreshold ? std::nullopt : std::optional(static_cast<LogLevel>(code));
}

void forgetConsoleThreshold() {
    thresholdCode.store(unreadThreshold, std::memory_order_relaxed);
}

void logLine(LogSource source, LogLevel level, std::string_view message) {
    if (level <= consoleThreshold())
        printConsoleLine(labelOf(source), labelOf(level), message);
    if (level > LogLevel::Info)
        return;
    if (LogFile* file = sharedLogFile())
        file->writeLog(labelOf(source).word, labelOf(level).word, message);
}

void flushLog() {
    if (LogFile* file = sharedLogFile())
        file->flush();
}

} // namespace shell
