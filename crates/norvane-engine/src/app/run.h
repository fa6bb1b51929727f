#pragma once

#include "base/channel.h"
#include "norvane_engine/host/setup.h"

namespace norvane_engine::app {

/// The body of the engine's thread: puts the application together, runs it and tears it down.
void run(host::Setup setup, base::Receiver<host::Command> commands);

} // namespace norvane_engine::app
