#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace base {

/// Most severe first: a line passes a threshold when `level <= threshold`, which never holds for an absent one.
enum class LogLevel { Error, Warn, Info, Debug, Trace };

inline constexpr std::array<std::string_view, 5> level_words{"error", "warn", "info", "debug", "trace"};

constexpr std::string_view level_word(LogLevel level) {
    return level_words[static_cast<std::size_t>(level)];
}

/// The level whose word is exactly `word`.
constexpr std::optional<LogLevel> parse_level(std::string_view word) {
    const auto found = std::ranges::find(level_words, word);
    if (found == level_words.end())
        return std::nullopt;
    return static_cast<LogLevel>(found - level_words.begin());
}

} // namespace base
