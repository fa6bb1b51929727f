#pragma once

#include "base/channel.h"
#include "ovrel/engine/log_line.h"
#include "ovrel/engine/render_command.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The queue from the script to the shell.
namespace ovrel::engine {

struct Commit {
    std::vector<RenderCommand> commands;
};

struct Logs {
    std::vector<CoreLogLine> lines;
};

struct Capability {
    std::string name;
    std::string payload;
    std::optional<base::Sender<std::string>> reply; ///< present when the script is blocked on the answer
};

using Outgoing = std::variant<Commit, Logs, Capability>;

/// Appends the items together and wakes the host once, unless there are none.
void queue_outgoing(std::vector<Outgoing> items);
void queue_outgoing(Outgoing item);

std::optional<Outgoing> take_outgoing();

/// Returns when something is queued, or after a few milliseconds.
void wait_outgoing();

} // namespace ovrel::engine
