#pragma once

#include "ovrel/engine/outgoing.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ovrel::engine {

/// Collects what the script produces, so that the shell gets each turn whole. It belongs to the script's thread.
class Turn {
public:
    /// Lines that are less severe than `level` are not kept.
    explicit Turn(CoreLevel level) : level_(level) {}

    void push_line(CoreLevel level, std::string message);

    /// Takes a render command as JSON. A text that is none is dropped with a debug line.
    void commit(std::string_view text);

    /// Adds an asynchronous request, and returns the id that its answer will carry.
    std::uint64_t start_capability(std::string name, const std::string& payload);

    std::vector<CoreLogLine> take_lines();

    /// Queues the render commands, the requests and the log lines, in that order, and begins the next turn.
    void end();

private:
    CoreLevel level_;
    std::uint64_t next_capability_id_ = 1;
    std::vector<RenderCommand> commands_;
    std::vector<Outgoing> pending_;
    std::vector<CoreLogLine> lines_;
};

} // namespace ovrel::engine
