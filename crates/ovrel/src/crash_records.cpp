#include "ovrel/crash_records.h"

#include "base/guarded.h"

#include <execinfo.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <exception>
#include <mutex>
#include <utility>
#include <variant>
#include <vector>

namespace ovrel {
namespace {

constexpr std::array fatal_signals{SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV};
constexpr int deepest_backtrace = 64;
constexpr std::size_t most_wrapped_handlers = 16; ///< of each kind; a crash log added beyond that wraps nothing new

/// The logs form a list that only grows, at its front, so that a signal handler can walk it without a lock.
struct CrashLog {
    base::File file;
    base::Guarded<std::monostate> turn; ///< keeps the records of two threads apart
    CrashLog* earlier;
};

std::atomic<CrashLog*> newest_log;
std::atomic_flag is_end_recorded; ///< termination raises a signal in turn, and that is no second fault

/// Each crash log wraps whichever handler it finds, unless that is ours already. The handlers that were wrapped form a
/// stack; each time ours is entered it passes the fault on to the next one down, since a wrapped handler may itself
/// pass it back to ours, which it had wrapped in turn.
template <typename Handler>
struct Wrapped {
    std::array<Handler, most_wrapped_handlers> handlers{};
    std::atomic<std::size_t> count = 0;
    std::atomic<std::size_t> unpassed = 0; ///< handlers still to be passed the fault, from the top down

    void push(const Handler& handler) {
        if (count < handlers.size()) {
            handlers[count] = handler;
            unpassed = ++count;
        }
    }

    void forget() { unpassed = count = 0; }

    /// The next handler down; none once all have had the fault.
    const Handler* next() {
        std::size_t left = unpassed.load();
        while (left > 0 && !unpassed.compare_exchange_weak(left, left - 1)) {
        }
        return left > 0 ? &handlers[left - 1] : nullptr;
    }
};

Wrapped<std::terminate_handler> earlier_terminate_handlers;
std::array<Wrapped<struct sigaction>, NSIG> earlier_actions;
std::mutex installing; ///< of the handlers
/// Guarded by `installing`. Kept whole and never destroyed, for a thread that may still walk them.
auto& forgotten_logs = *new std::vector<CrashLog*>;

/// Allocates nothing, since the heap may be what broke.
base::FileResult<> append_record(const base::File& file, std::string_view description) {
    std::array<void*, deepest_backtrace> frames;
    const int depth = ::backtrace(frames.data(), frames.size());
    return file.write("panic: ")
        .and_then([&] { return file.write(description); })
        .and_then([&] { return file.write("\n"); })
        .and_then([&] {
            ::backtrace_symbols_fd(frames.data(), depth, file.descriptor());
            return file.write("\n");
        });
}

void on_fatal_signal(int signal, siginfo_t* cause, void*) {
    if (!is_end_recorded.test_and_set())
        for (const CrashLog* log = newest_log; log; log = log->earlier)
            append_record(log->file, ::sigdescr_np(signal));

    // The earlier handler gets the same fault: an instruction repeats it on return, but a signal that was sent does
    // not.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    const struct sigaction* earlier = earlier_actions[signal].next();
    ::sigaction(signal, earlier ? earlier : &fallback, nullptr);
    if (cause->si_code <= SI_USER)
        ::raise(signal);
}

void on_terminate() {
    if (!is_end_recorded.test_and_set())
        write_crash_record("the program was terminated: " + current_exception_text());
    const std::terminate_handler* earlier = earlier_terminate_handlers.next();
    if (earlier && *earlier)
        (*earlier)();
    std::abort();
}

bool is_ours(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == on_fatal_signal;
}

/// Wraps the handlers that are in place now, where they are not ours.
void install_handlers() {
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        void* frame = nullptr;
        ::backtrace(&frame, 1); // the first call loads a library, which a signal handler must not do
    });

    if (std::get_terminate() != on_terminate)
        earlier_terminate_handlers.push(std::set_terminate(on_terminate));
    struct sigaction action {};
    action.sa_sigaction = on_fatal_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (const int signal : fatal_signals) {
        struct sigaction current {};
        ::sigaction(signal, nullptr, &current);
        if (!is_ours(current)) {
            earlier_actions[signal].push(current);
            ::sigaction(signal, &action, nullptr);
        }
    }
}

base::Result<void> append_in_turn(CrashLog& log, std::string_view description) {
    const auto turn = log.turn.lock();
    if (!turn)
        return base::fail("the crash log lock is poisoned");
    return append_record(log.file, description).map_error(&std::error_code::message);
}

} // namespace

void add_crash_log(base::File file) {
    auto* const log = new CrashLog{.file = std::move(file), .earlier = newest_log};
    while (!newest_log.compare_exchange_weak(log->earlier, log)) {
    }
    const std::lock_guard lock(installing);
    install_handlers();
}

void forget_crash_logs() {
    const std::lock_guard lock(installing);
    if (earlier_terminate_handlers.count > 0)
        std::set_terminate(earlier_terminate_handlers.handlers[0]);
    earlier_terminate_handlers.forget();
    for (const int signal : fatal_signals) {
        if (earlier_actions[signal].count > 0)
            ::sigaction(signal, &earlier_actions[signal].handlers[0], nullptr);
        earlier_actions[signal].forget();
    }
    if (CrashLog* const forgotten = newest_log.exchange(nullptr))
        forgotten_logs.push_back(forgotten);
    is_end_recorded.clear();
}

std::vector<std::string> write_crash_record(std::string_view description) {
    std::vector<std::string> errors;
    for (CrashLog* log = newest_log; log; log = log->earlier)
        if (const auto written = append_in_turn(*log, description); !written)
            errors.push_back("the panic was not written to the crash log: " + written.error());
    return errors;
}

std::string current_exception_text() {
    try {
        if (const auto exception = std::current_exception())
            std::rethrow_exception(exception);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
    }
    return "the cause is unknown";
}

} // namespace ovrel
