/*
 * Runs work on a thread of its own and lets the owner poll for the outcome. The thread sets the
 * shared state last, and collect joins it only after that, so the join is brief. Each start must
 * be followed by a collect with news before the next start.
 */
#include "norvane_engine/world/errand.h"

#include "norvane_engine/log.h"
#include "norvane_engine/thread_body.h"

#include <cassert>
#include <system_error>
#include <utility>

namespace norvane_engine::world {
namespace {

constexpr std::chrono::seconds pause_after_failure{2};

} // namespace

bool Errand::ready() const {
    return !busy() && std::chrono::steady_clock::now() >= paused_until_;
}

void Errand::start(Work work) {
    assert(!busy());
    state_ = std::make_shared<std::atomic<State>>(State::Running);
    try {
        thread_ = std::jthread([name = name_, state = state_, work = std::move(work)](std::stop_token stop) {
            State outcome = State::Failed;
            run_thread_body(name, [&] {
                work(stop);
                outcome = State::Succeeded;
            });
            *state = outcome;
        });
    } catch (const std::system_error& failure) {
        // The state stays set, so the next collect reports the loss and begins the pause.
        log::error("failed to spawn thread: {}", failure.what());
        *state_ = State::Failed;
    }
}

Errand::News Errand::collect() {
    if (!busy() || *state_ == State::Running)
        return News::None;

    // Read before the thread is replaced, as its stop state goes with it.
    const bool cancelled = thread_.get_stop_token().stop_requested();
    thread_ = {};
    if (*std::exchange(state_, nullptr) == State::Succeeded)
        return cancelled ? News::Lost : News::Done;
    paused_until_ = std::chrono::steady_clock::now() + pause_after_failure;
    return News::Lost;
}

} // namespace norvane_engine::world
