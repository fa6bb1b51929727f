#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>

namespace norvane_engine::world {

/// Half of the processors that the process may use, and at least one.
std::size_t worker_count();

/// Calls `job` once with each index below `count`, on `worker_count` threads, and waits for them. No further job is
/// begun after a stop request or an exception, which is passed on.
void share_out(std::size_t count, const std::stop_token& stop, const std::function<void(std::size_t)>& job);

} // namespace norvane_engine::world
