#include "norvane_engine/world/workers.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace norvane_engine::world {

std::size_t worker_count() {
    cpu_set_t allowed;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return 1;
    return static_cast<std::size_t>(std::max(CPU_COUNT(&allowed) / 2, 1));
}

void share_out(std::size_t count, const std::stop_token& stop, const std::function<void(std::size_t)>& job) {
    // Jobs differ widely in cost, land being dearer than sea, so each worker takes the next as it becomes free.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        try {
            for (std::size_t index = next++; index < count && !stop.stop_requested(); index = next++)
                job(index);
        } catch (...) {
            next = count;
            throw;
        }
    };

    std::vector<std::future<void>> workers(std::min(count, worker_count())); // each waits when it is destroyed
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    for (auto& worker : workers)
        worker.get();
}

} // namespace norvane_engine::world
