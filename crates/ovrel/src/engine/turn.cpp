/*
 * Gathers one turn of the script into a single batch for the shell. Render commands and log lines
 * wait in lists of their own while capability requests go straight to the pending list, so `end`
 * can put the commit first and the lines last, whatever order the script produced them in.
 */
#include "ovrel/engine/turn.h"

#include "base/json.h"
#include "ovrel/engine/render_command_reader.h"

#include <fmt/core.h>

#include <utility>

namespace ovrel::engine {

void Turn::push_line(CoreLevel level, std::string message) {
    if (level <= level_)
        lines_.push_back({level, std::move(message)});
}

void Turn::commit(std::string_view text) {
    if (auto command = read_render_command(text))
        commands_.push_back(std::move(*command));
    else
        push_line(CoreLevel::Debug, fmt::format("bad command {}: {}", text, command.error()));
}

std::uint64_t Turn::start_capability(std::string name, const std::string& payload) {
    const std::uint64_t id = next_capability_id_++;
    // A payload that does not parse is sent as a JSON string instead, so the request itself stays
    // valid JSON.
    const base::Json request{{"id", id}, {"payload", base::parse_json(payload).value_or(payload)}};
    pending_.emplace_back(Capability{.name = std::move(name), .payload = base::json_text(request)});
    return id;
}

std::vector<CoreLogLine> Turn::take_lines() {
    return std::exchange(lines_, {});
}

void Turn::end() {
    if (!commands_.empty())
        pending_.emplace(pending_.begin(), Commit{std::exchange(commands_, {})});
    if (!lines_.empty())
        pending_.emplace_back(Logs{take_lines()});
    queue_outgoing(std::exchange(pending_, {}));
}

} // namespace ovrel::engine
