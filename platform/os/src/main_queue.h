#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <source_location>
#include <utility>

class QObject;

// Work for a later turn of the main thread's event loop. Blocks run in the order in which they were posted, and may be
// posted from any thread. Without an application object they are dropped.
namespace os {

using Block = std::function<void()>;

void postToMainQueue(Block block);

/// The block is dropped if `owner`, an object of the main thread, is destroyed first.
void postToMainQueue(QObject& owner, Block block);

/// Calls `action` (a member function, or anything that takes an `Owner&`) unless the owner is gone by then.
template <typename Owner, typename Action>
void postToMainQueue(std::weak_ptr<Owner> owner, Action action) {
    postToMainQueue([owner = std::move(owner), action = std::move(action)] {
        if (const auto alive = owner.lock())
            std::invoke(action, *alive);
    });
}

/// Runs the block no earlier than `wait` from now, unless `owner` is destroyed first. Main thread only.
void postToMainQueueAfter(std::chrono::milliseconds wait, QObject& owner, Block block);

bool isMainThread();

/// Ends the process, naming the caller, unless it runs on the main thread. Unlike an assertion, it holds in every
/// build.
void requireMainThread(std::source_location caller = std::source_location::current());

} // namespace os
