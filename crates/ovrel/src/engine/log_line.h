#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ovrel::engine {

/// Most severe first.
enum class CoreLevel { Error, Warn, Info, Debug, Trace };

struct CoreLogLine {
    CoreLevel level = CoreLevel::Info;
    std::string message;

    bool operator==(const CoreLogLine&) const = default;
};

/// A line passes a threshold that is at least this number: 1 for `Error` up to 5 for `Trace`.
constexpr int level_number(CoreLevel level) {
    return static_cast<int>(level) + 1;
}

/// "error", "warn", "info", "debug" or "trace".
std::string_view level_word(CoreLevel level);

/// The level whose word is exactly `word`.
std::optional<CoreLevel> level_named(std::string_view word);

/// The number of that level; 0, which no line passes, when there is none.
int parse_level(std::string_view word);

} // namespace ovrel::engine
