#pragma once

#include "base/channel.h"
#include "norvane_engine/host/setup.h"

#include <string>
#include <system_error>
#include <thread>

namespace norvane_engine::host {

/// The engine's thread could not be created.
struct EngineError {
    std::error_code cause;

    std::string text() const;
};

/// Steers an engine from any thread, and keeps it running even when its `Engine` is dropped.
class Steering {
public:
    void send(const app::Steered& steered) const { commands_.send(steered); }

private:
    friend class Engine;

    explicit Steering(base::Sender<Command> commands) : commands_(std::move(commands)) {}

    base::Sender<Command> commands_;
};

/// The handle of one running engine. Only `stop` and `wait` block; what is sent after the engine's end is dropped.
///
/// Dropping the handle lets the engine run down by itself. Stop it before `main` returns instead: the graphics driver
/// does not survive the end of the process while it draws.
class Engine {
public:
    /// Returns once the thread exists; the engine is put together there.
    static base::Result<Engine, EngineError> start(Setup setup);

    Engine(Engine&&) noexcept = default;
    Engine& operator=(Engine&& other) noexcept;
    ~Engine();

    void send(const app::Steered& steered) const;
    void resize(std::uint32_t width, std::uint32_t height) const;
    Steering steering() const;

    /// When these return, every thread of the engine has ended.
    void stop() &&;
    void wait() &&;

private:
    Engine(base::Sender<Command> commands, std::thread thread);

    base::Sender<Command> commands_;
    std::thread thread_;
};

} // namespace norvane_engine::host
