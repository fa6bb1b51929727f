/*
 * Connects the shell's threads with the script's thread in both directions: events and answers go
 * in through a channel, while commits, logs and capability requests come out through a queue and
 * reach the callbacks in `drain`. The channel's sender, the thread handle and the level word live
 * in guarded slots that all callers share. A boot installs the shell before the thread starts,
 * then drains until the report comes. A shutdown closes the channel first and keeps draining until
 * the thread ends, because a script blocked on an answer could not end otherwise.
 */
#include "ovrel/engine/host.h"

#include "base/environment.h"
#include "base/guarded.h"
#include "base/overloaded.h"
#include "ovrel/engine/engine_thread.h"
#include "ovrel/engine/outgoing.h"
#include "ovrel/engine/shell.h"
#include "ovrel/fault.h"

#include <algorithm>
#include <cassert>

namespace ovrel::engine {
namespace {

// Never destroyed, so that a process may end without a shutdown.
auto& sender_slot = *new base::Guarded<std::optional<base::Sender<Inbound>>>;
auto& thread_slot = *new base::Guarded<std::optional<EngineThread>>;
auto& level_override = *new base::Guarded<std::optional<std::string>>;

std::vector<CoreLogLine> error_lines(std::string message) {
    return {{CoreLevel::Error, std::move(message)}};
}

BootReport failed_boot(std::string message) {
    return {.logs = error_lines(std::move(message)), .failed = true};
}

/// Never below info, since the log file wants those lines whatever the console shows.
CoreLevel boot_level() {
    auto word = level_override.copy();
    if (!word)
        word = base::environment_variable("OVREL_LOG_LEVEL");
    // Levels count upwards from error, so `max` can only add detail: "warn" (1) becomes info (2),
    // while "trace" (4) stays. A missing or unknown word gives info.
    return std::max(base::parse_level(word.value_or("")).value_or(CoreLevel::Info), CoreLevel::Info);
}

// Without `reply` the returned text is dropped, since such a request gets its answer later through
// `capability_event`.
void answer(const Shell& shell, const Capability& request) {
    std::string text = shell.capabilities->capability(request.name, request.payload);
    if (request.reply && !request.reply->send(std::move(text)))
        shell.core->logs(error_lines("the engine stopped before its capability was answered"));
}

void hand_over(const Shell& shell, const Outgoing& item) {
    std::visit(base::Overloaded{
                   [&](const Commit& commit) { shell.render->commit(commit.commands, true); },
                   [&](const Logs& logs) { shell.core->logs(logs.lines); },
                   [&](const Capability& request) { answer(shell, request); },
               },
               item);
}

/// The script may need answers to get as far as its report, so waiting means draining.
BootReport pump_until_report(base::Receiver<BootReport>& reports) {
    while (true) {
        drain();
        auto report = reports.try_receive();
        if (report || report.error() == base::ReceiveError::Closed) {
            // The report may arrive just after the `drain` above, with the first commit still
            // queued, so one more `drain` is needed before returning.
            drain();
            return std::move(report).value_or(failed_boot("the engine thread stopped while booting"));
        }
        wait_outgoing();
    }
}

BootReport start_script(Shell shell) {
    const CoreLevel level = boot_level();
    replace_shell(std::move(shell));
    auto [sender, commands] = base::make_channel<Inbound>();
    // Dropping the previous sender closes the earlier script's channel, which lets its thread end
    // by itself.
    sender_slot.exchange(std::move(sender));

    auto [report, reports] = base::make_channel<BootReport>();
    auto thread = EngineThread::start(level, std::move(report), std::move(commands));
    if (!thread)
        return failed_boot("the engine thread did not start: " + thread.error());
    thread_slot.exchange(std::move(*thread));
    return pump_until_report(reports);
}

// False when the lock could not be had. The channel then stays open and the thread would go on
// waiting for messages, so `stop_script` drops the handle instead of joining.
bool close_command_channel() {
    const auto sender = sender_slot.lock();
    if (sender)
        sender->reset();
    return static_cast<bool>(sender);
}

void stop_script() {
    const bool will_end = close_command_channel();
    auto thread = thread_slot.exchange(std::nullopt);
    if (!thread || !will_end)
        return;

    // Joining straight away could deadlock, as the thread may be blocked on an answer that comes
    // from `drain`.
    while (!thread->has_finished()) {
        drain();
        wait_outgoing();
    }
    drain();
    if (thread->join() == EngineThread::Ending::Fault)
        if (const auto shell = current_shell())
            shell->core->logs(error_lines("the engine thread panicked while stopping"));
}

// False with no sender, as before the first boot or after a shutdown, and also when the receiving
// end is gone.
bool send_inbound(Inbound message) {
    const auto sender = sender_slot.lock();
    return sender && *sender && (*sender)->send(std::move(message));
}

void queue_turn(Inbound message) noexcept {
    const char* const what = std::holds_alternative<Event>(message) ? "an event" : "a capability answer";
    contain(what, [&] {
        if (!send_inbound(std::move(message)))
            queue_outgoing(Logs{error_lines(std::string("the engine has stopped, so ") + what + " was dropped")});
    });
}

} // namespace

BootReport boot(std::shared_ptr<RenderCallback> callback, std::shared_ptr<CapabilityCallback> capabilities,
                std::shared_ptr<CoreCallback> core) noexcept {
    assert(callback && capabilities && core);
    Shell shell{std::move(callback), std::move(capabilities), std::move(core)};
    auto report = contain(__func__, [&] { return start_script(std::move(shell)); });
    if (report)
        return std::move(*report);
    // The shell files the report's lines, so the cause reaches the log, and not only the standard error stream.
    BootReport failed = failed_boot(std::move(report.error().description));
    for (std::string& error : report.error().crash_log_errors)
        failed.logs.push_back({CoreLevel::Error, std::move(error)});
    return failed;
}

// With no shell the items stay queued for the next boot. An item leaves the queue before its
// callback runs, so a nested or concurrent `drain` does not hand it over twice.
void drain() noexcept {
    const auto shell = current_shell();
    if (!shell)
        return;
    // A callback that throws loses its own item only: nothing would wake the host again for the rest.
    while (const auto item = take_outgoing())
        contain(__func__, [&] { hand_over(*shell, *item); });
}

void shutdown() noexcept {
    contain(__func__, stop_script);
}

void send_event(ElementId id, std::string event) noexcept {
    queue_turn(Event{id, std::move(event), std::nullopt});
}

void send_event_value(ElementId id, std::string event, std::string value) noexcept {
    queue_turn(Event{id, std::move(event), std::move(value)});
}

void capability_event(std::uint64_t id, std::string payload) noexcept {
    queue_turn(Answer{id, std::move(payload)});
}

void set_log_level(std::string level) noexcept {
    level_override.exchange(std::move(level));
}

void forget_for_tests() noexcept {
    // The shell must still be set here, since `shutdown` drains through it; what is left is then
    // dropped unseen.
    shutdown();
    while (take_outgoing()) {
    }
    forget_shell();
    replace_waker(nullptr);
    level_override.exchange(std::nullopt);
}

} // namespace ovrel::engine

void ovrel_set_waker(void (*function)()) noexcept {
    ovrel::engine::replace_waker(function);
}
