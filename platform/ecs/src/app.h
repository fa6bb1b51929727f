#pragma once

#include "ecs/system.h"

#include <array>
#include <vector>

namespace ecs {

/// In the order in which an update runs them.
enum class Stage { First, Update, PostUpdate, Last };

/// A resource that holds messages, oldest first, until the end of the update in or before which they were written.
template <typename Message>
class Messages {
public:
    void write(Message message) { queue_.push_back(std::move(message)); }
    const std::vector<Message>& read() const { return queue_; }
    void clear() { queue_.clear(); }

private:
    std::vector<Message> queue_;
};

/// The message with which a system asks the application's runner to end.
struct AppExit {};

enum class Flow { Continue, Exit };

/// Resources and the systems that work on them, all on one thread. Whoever calls `update` in a loop is the runner.
class App {
public:
    App() { add_message<AppExit>(); }

    Resources& resources() { return resources_; }

    template <typename Value>
    void insert(Value value) {
        resources_.insert(std::move(value));
    }

    template <typename Message>
    void add_message() {
        insert(Messages<Message>{});
        sweeps_.push_back(make_system(+[](Messages<Message>& messages) { messages.clear(); }));
    }

    template <typename Message>
    void write(Message message) {
        resources_.edit<Messages<Message>>().write(std::move(message));
    }

    /// The systems of a stage run in the order in which they were added.
    template <typename... Functions>
    void add_systems(Stage stage, Functions*... functions) {
        (stages_[static_cast<std::size_t>(stage)].push_back(make_system(functions)), ...);
    }

    template <typename Plugin>
    void add_plugin(Plugin plugin) {
        plugin.build(*this);
    }

    /// Runs every system once.
    Flow update();

private:
    Resources resources_;
    std::array<std::vector<System>, static_cast<std::size_t>(Stage::Last) + 1> stages_;
    std::vector<System> sweeps_;
};

} // namespace ecs
