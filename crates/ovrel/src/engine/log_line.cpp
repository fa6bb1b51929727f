/*
 * Converts between level words and levels by position in one table.
 */
#include "ovrel/engine/log_line.h"

#include <algorithm>
#include <array>

namespace ovrel::engine {
namespace {

// The order must follow the values of `CoreLevel`: "info" at index 2 is the level numbered 2.
constexpr std::array<std::string_view, 5> level_words{"error", "warn", "info", "debug", "trace"};

} // namespace

std::string_view level_word(CoreLevel level) {
    return level_words[static_cast<std::size_t>(level)];
}

std::optional<CoreLevel> level_named(std::string_view word) {
    const auto found = std::ranges::find(level_words, word);
    if (found == level_words.end())
        return std::nullopt;
    return static_cast<CoreLevel>(found - level_words.begin());
}

// An unknown word, or one in capitals, gives 0.
int parse_level(std::string_view word) {
    const auto level = level_named(word);
    return level ? level_number(*level) : 0;
}

} // namespace ovrel::engine
