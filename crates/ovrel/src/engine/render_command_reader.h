#pragma once

#include "base/result.h"
#include "ovrel/engine/render_command.h"

#include <string_view>

namespace ovrel::engine {

/// Reads one command from its JSON text, or says what is wrong with it. Both of these are the same command:
///
///     {"op":"create","id":5,"kind":"macos_ns_button"}
///     ["create",5,"macos_ns_button"]
///
/// Each field must be there exactly once, with its type. Keys that the command does not have are ignored.
base::Result<RenderCommand> read_render_command(std::string_view text);

} // namespace ovrel::engine
