#pragma once

#include <functional>

namespace norvane_engine {

/// Names the calling thread, with at most 15 bytes, and runs `body`. What it throws ends in the log, not the process.
void run_thread_body(const char* name, const std::function<void()>& body);

} // namespace norvane_engine
