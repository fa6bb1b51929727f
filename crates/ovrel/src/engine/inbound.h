#pragma once

#include "ovrel/engine/render_command.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace ovrel::engine {

struct Event {
    ElementId id = 0;
    std::string event;
    std::optional<std::string> value;
};

/// To an asynchronous capability request.
struct Answer {
    std::uint64_t id = 0;
    std::string payload;
};

/// A message from the shell, which becomes one turn of the script.
using Inbound = std::variant<Event, Answer>;

} // namespace ovrel::engine
