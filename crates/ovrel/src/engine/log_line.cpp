#include "ovrel/engine/log_line.h"

#include <algorithm>
#include <array>

namespace ovrel::engine {
namespace {

constexpr std::array<std::string_view, 5> level_words{"error", "warn", "info", "debug", "trace"};

} // namespace

std::string_view level_word(CoreLevel level) {
    return level_words[static_cast<std::size_t>(level)];
}

int parse_level(std::string_view word) {
    const auto found = std::ranges::find(level_words, word);
    return found == level_words.end() ? 0 : level_number(static_cast<CoreLevel>(found - level_words.begin()));
}

} // namespace ovrel::engine
