#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

namespace norvane_engine::world {

/// One piece of work at a time on a thread of its own, for an owner that looks in on it and never waits. When the
/// errand goes, the work is asked to stop and its thread is joined.
class Errand {
public:
    using Work = std::function<void(std::stop_token)>;

    enum class News {
        None,
        Done, ///< whatever the work wrote may now be read
        Lost, ///< it was cancelled, or it failed and the log says why
    };

    /// `name` is a literal, for the thread and the log.
    explicit Errand(const char* name) : name_(name) {}

    /// From `start` until `collect` has had news.
    bool busy() const { return state_ != nullptr; }

    /// Not busy, and not in the pause that keeps a failure from being repeated in every update.
    bool ready() const;

    void start(Work work);
    void cancel() { thread_.request_stop(); }
    News collect();

private:
    enum class State { Running, Succeeded, Failed };

    const char* name_;
    std::chrono::steady_clock::time_point paused_until_;
    std::shared_ptr<std::atomic<State>> state_;
    std::jthread thread_;
};

} // namespace norvane_engine::world
