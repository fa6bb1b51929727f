#pragma once

#include "os/http.h"
#include "shell/capabilities/Arguments.h"
#include "shell/capabilities/reply.h"

#include <QObject>

#include <future>
#include <string>
#include <vector>

namespace shell {

/// What the requests that are under way hang on. Destroying it abandons them, and waits for the workers.
struct TaskContext {
    QObject owner; ///< of timers, process watches and queued blocks
    os::HttpSession http;
    std::vector<std::future<void>> workers;
};

/// Starts the asynchronous capability of that name. No wait for the network, a process or the user blocks the caller.
void handleAsyncCapability(const std::string& name, const Arguments& arguments, const Reply& reply,
                           TaskContext& context);

} // namespace shell
