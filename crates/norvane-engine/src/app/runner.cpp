/*
 * Drives the application one step at a time, where a step handles either one queued command or one
 * update.
 */
#include "norvane_engine/app/runner.h"

#include "base/overloaded.h"

namespace norvane_engine::app {
namespace {

using enum ecs::Flow;

ecs::Flow step(ecs::App& app, base::Receiver<host::Command>& commands) {
    // Updating only on an empty queue means that a burst of commands is passed on in full before
    // the next update.
    const auto command = commands.try_receive();
    if (!command)
        return command.error() == base::ReceiveError::Empty ? app.update() : Exit;

    // Takes every alternative except `Stop`, whose exact overload wins.
    const auto pass_on = [&](const auto& message) {
        app.write(message);
        return Continue;
    };
    return std::visit(base::Overloaded{[](const host::Stop&) { return Exit; }, pass_on}, *command);
}

} // namespace

void runner(ecs::App& app, base::Receiver<host::Command> commands) {
    while (step(app, commands) == Continue) {
    }
}

} // namespace norvane_engine::app
