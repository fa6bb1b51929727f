#pragma once

#include "js/context.h"
#include "ovrel/engine/turn.h"

namespace ovrel::engine {

/// Gives the script its globals for reaching the host: `log`, `__consoleLog`, `__commit`, `__capability`,
/// `__startCapability` and `__artifactHost`. `turn` must outlive the context.
js::Result<> define_natives(js::Context& context, Turn& turn);

} // namespace ovrel::engine
