/*
 * Runs the script's turns on a thread that owns its ends of both channels, so that its going away
 * shows as a closed channel. A packaged task carries the ending to the handle, which can be
 * polled, joined once or dropped. A fault ends the loop and leaves log lines behind in place of
 * the broken turn.
 */
#include "ovrel/engine/engine_thread.h"

#include "ovrel/engine/runtime.h"
#include "ovrel/engine/turn.h"
#include "ovrel/fault.h"

#include <pthread.h>

#include <system_error>

namespace ovrel::engine {
namespace {

void serve(Turn& turn, const base::Sender<BootReport>& report, base::Receiver<Inbound>& commands) {
    Runtime runtime(turn);
    // A failed boot is reported and the loop still runs. The lines are taken before the turn ends,
    // so they travel in the report, and the turn ends before the report goes out, so the first
    // commit is not late.
    const bool failed = !runtime.boot();
    auto lines = turn.take_lines();
    turn.end();
    if (!report.send({.logs = std::move(lines), .failed = failed}))
        return;

    while (const auto message = commands.receive()) {
        runtime.handle(*message);
        turn.end();
    }
}

/// Half a turn must not be rendered, but its lines may explain the fault, and the log gets its cause.
void leave_last_words(Turn& turn, const Fault& fault) {
    turn.push_line(CoreLevel::Error, fault.description);
    for (const std::string& error : fault.crash_log_errors)
        turn.push_line(CoreLevel::Error, error);
    if (auto lines = turn.take_lines(); !lines.empty())
        queue_outgoing(Logs{std::move(lines)});
}

EngineThread::Ending engine_main(CoreLevel level, base::Sender<BootReport> report, base::Receiver<Inbound> commands) {
    ::pthread_setname_np(::pthread_self(), "ovrel-engine");
    // Declared outside the contained call, so its lines survive a fault for `leave_last_words`.
    Turn turn(level);
    const auto served = contain("the engine thread", [&] { serve(turn, report, commands); });
    if (served)
        return EngineThread::Ending::Orderly;
    contain("the engine thread", [&] { leave_last_words(turn, served.error()); });
    return EngineThread::Ending::Fault;
}

} // namespace

base::Result<EngineThread> EngineThread::start(CoreLevel level, base::Sender<BootReport> report,
                                               base::Receiver<Inbound> commands) {
    std::packaged_task task(engine_main);
    auto ending = task.get_future();
    try {
        return EngineThread(std::thread(std::move(task), level, std::move(report), std::move(commands)),
                            std::move(ending));
    } catch (const std::system_error& error) {
        return base::fail(error.code().message());
    }
}

EngineThread::EngineThread(std::thread thread, std::future<Ending> ending)
    : thread_(std::move(thread)), ending_(std::move(ending)) {}

// A defaulted assignment would terminate the process if this handle still held a thread. The swap
// passes it to `other`, whose destructor detaches it.
EngineThread& EngineThread::operator=(EngineThread&& other) noexcept {
    std::swap(thread_, other.thread_);
    std::swap(ending_, other.ending_);
    return *this;
}

EngineThread::~EngineThread() {
    if (thread_.joinable())
        thread_.detach();
}

bool EngineThread::has_finished() const {
    return ending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Valid once per handle, since `get` uses up the future.
EngineThread::Ending EngineThread::join() {
    thread_.join();
    return ending_.get();
}

} // namespace ovrel::engine
