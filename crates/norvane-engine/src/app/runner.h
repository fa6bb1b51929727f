#pragma once

#include "base/channel.h"
#include "ecs/app.h"
#include "norvane_engine/host/command.h"

namespace norvane_engine::app {

/// Turns commands into messages, and updates the application whenever none is queued; the drawing sets the pace. Ends
/// on `Stop`, on a system's request, or when nobody is left to send a command.
void runner(ecs::App& app, base::Receiver<host::Command> commands);

} // namespace norvane_engine::app
