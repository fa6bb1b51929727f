/*
 * Runs a thread's work under a name, and turns a standard exception that escapes it into a log
 * entry.
 */
#include "norvane_engine/thread_body.h"

#include "norvane_engine/log.h"

#include <pthread.h>

#include <exception>

namespace norvane_engine {

void run_thread_body(const char* name, const std::function<void()>& body) {
    ::pthread_setname_np(::pthread_self(), name);
    try {
        body();
    } catch (const std::exception& failure) {
        log::error("the {} thread failed: {}", name, failure.what());
    }
}

} // namespace norvane_engine
