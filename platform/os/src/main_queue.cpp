#include "os/main_queue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace os {
namespace {

constexpr std::chrono::milliseconds longestTimer = std::chrono::days(24); // Qt counts milliseconds in an int

struct BlockEvent final : QEvent {
    explicit BlockEvent(Block work) : QEvent(QEvent::User), block(std::move(work)) {}

    Block block;
};

class MainQueue final : public QObject {
public:
    MainQueue() { moveToThread(QCoreApplication::instance()->thread()); }

    void post(Block block) {
        auto* event = new BlockEvent(std::move(block));
        handOvers_.fetch_add(1, std::memory_order_release);
        QCoreApplication::postEvent(this, event);
    }

private:
    void customEvent(QEvent* event) override {
        handOvers_.load(std::memory_order_acquire);
        static_cast<BlockEvent*>(event)->block();
    }

    /// Repeats the ordering that Qt's own lock gives, where the thread sanitizer can see it.
    static inline std::atomic<unsigned> handOvers_;
};

} // namespace

void postToMainQueue(Block block) {
    if (!QCoreApplication::instance())
        return;
    static MainQueue* const queue = new MainQueue; // never destroyed: other threads may post while the process ends
    queue->post(std::move(block));
}

void postToMainQueue(QObject& owner, Block block) {
    postToMainQueue([alive = QPointer(&owner), block = std::move(block)] {
        if (alive)
            block();
    });
}

void postToMainQueueAfter(std::chrono::milliseconds wait, QObject& owner, Block block) {
    if (wait <= longestTimer)
        QTimer::singleShot(wait, Qt::PreciseTimer, &owner, std::move(block));
    else
        postToMainQueueAfter(longestTimer, owner,
                             [=, &owner] { postToMainQueueAfter(wait - longestTimer, owner, block); });
}

bool isMainThread() {
    return ::gettid() == ::getpid();
}

void requireMainThread(std::source_location caller) {
    if (isMainThread())
        return;
    std::fprintf(stderr, "%s runs off the main thread (%s:%u)\n", caller.function_name(), caller.file_name(),
                 static_cast<unsigned>(caller.line()));
    std::abort();
}

} // namespace os
