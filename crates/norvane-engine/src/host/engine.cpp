/*
 * Owns the engine's thread and the sending end of its command channel. `start` queues the pending
 * commands and launches the thread; after that, the methods here only send, stop or wait. Stopping
 * and waiting use up the object.
 */
#include "norvane_engine/host/engine.h"

#include "norvane_engine/app/run.h"
#include "norvane_engine/thread_body.h"

namespace norvane_engine::host {

std::string EngineError::text() const {
    return "the engine thread did not start: " + cause.message();
}

base::Result<Engine, EngineError> Engine::start(Setup setup) {
    auto [sender, receiver] = base::make_channel<Command>();
    // Queued before the thread exists, so these come ahead of anything sent through the engine
    // later.
    for (const Command& command : std::exchange(setup.pending, {}))
        sender.send(command);

    try {
        // `mutable` lets the body move its captures on into `app::run`.
        std::thread thread([setup = std::move(setup), commands = std::move(receiver)]() mutable {
            run_thread_body("norvane-engine", [&] { app::run(std::move(setup), std::move(commands)); });
        });
        return Engine(std::move(sender), std::move(thread));
    } catch (const std::system_error& error) {
        // `std::thread` throws when the system cannot start a thread.
        return base::fail(EngineError{error.code()});
    }
}

Engine::Engine(base::Sender<Command> commands, std::thread thread)
    : commands_(std::move(commands)), thread_(std::move(thread)) {}

Engine& Engine::operator=(Engine&& other) noexcept {
    // After the swaps, `taken` holds the former thread and its destructor detaches it. Moving onto
    // a joinable `std::thread` directly would terminate the process.
    Engine taken(std::move(other));
    std::swap(commands_, taken.commands_);
    std::swap(thread_, taken.thread_);
    return *this;
}

Engine::~Engine() {
    // Destroying a joinable `std::thread` would also terminate the process. The thread goes on
    // until its commands or its senders run out.
    if (thread_.joinable())
        thread_.detach();
}

void Engine::send(const app::Steered& steered) const {
    commands_.send(steered);
}

void Engine::resize(std::uint32_t width, std::uint32_t height) const {
    commands_.send(app::Resized{width, height});
}

Steering Engine::steering() const {
    return Steering(commands_);
}

void Engine::stop() && {
    commands_.send(Stop{});
    std::move(*this).wait();
}

void Engine::wait() && {
    // Keeps its sender during the join, so waiting alone does not close the channel; the engine
    // must end through `Stop` or by itself.
    Engine consumed(std::move(*this));
    consumed.thread_.join();
}

} // namespace norvane_engine::host
