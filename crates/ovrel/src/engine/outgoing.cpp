#include "ovrel/engine/outgoing.h"

#include "base/guarded.h"
#include "ovrel/engine/shell.h"

#include <chrono>
#include <deque>
#include <iterator>

namespace ovrel::engine {
namespace {

/// Those who wait for output also watch for things that give no signal: the boot's report and the thread's end.
constexpr std::chrono::milliseconds longest_wait{5};

// Never destroyed: the script's thread may still be running when the process ends.
auto& outgoing = *new base::Guarded<std::deque<Outgoing>>;
auto& outgoing_ready = *new std::condition_variable;

} // namespace

void queue_outgoing(std::vector<Outgoing> items) {
    if (items.empty())
        return;
    if (const auto queue = outgoing.lock())
        queue->insert(queue->end(), std::move_iterator(items.begin()), std::move_iterator(items.end()));
    outgoing_ready.notify_all();
    wake_host();
}

void queue_outgoing(Outgoing item) {
    std::vector<Outgoing> items;
    items.push_back(std::move(item));
    queue_outgoing(std::move(items));
}

std::optional<Outgoing> take_outgoing() {
    const auto queue = outgoing.lock();
    if (!queue || queue->empty())
        return std::nullopt;
    std::optional item(std::move(queue->front()));
    queue->pop_front();
    return item;
}

void wait_outgoing() {
    if (auto queue = outgoing.lock(); queue && queue->empty())
        queue.wait_for(outgoing_ready, longest_wait);
}

} // namespace ovrel::engine
