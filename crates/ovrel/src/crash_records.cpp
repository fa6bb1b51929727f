#include "ovrel/crash_records.h"

#include "base/guarded.h"

#include <execinfo.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <exception>
#include <mutex>
#include <variant>

namespace ovrel {
namespace {

constexpr std::array fatal_signals{SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV};
constexpr int deepest_backtrace = 64;

/// The logs form a list that only grows, at its front, so that a signal handler can walk it without a lock.
struct CrashLog {
    base::File file;
    base::Guarded<std::monostate> turn; ///< keeps the records of two threads apart
    CrashLog* earlier;
};

std::atomic<CrashLog*> newest_log;
std::atomic_flag is_end_recorded; ///< termination raises a signal in turn, and that is no second fault

std::terminate_handler earlier_terminate_handler;
std::array<struct sigaction, NSIG> earlier_actions;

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
    ::sigaction(signal, &earlier_actions[signal], nullptr);
    if (cause->si_code <= SI_USER)
        ::raise(signal);
}

void on_terminate() {
    if (!is_end_recorded.test_and_set())
        write_crash_record("the program was terminated: " + current_exception_text());
    earlier_terminate_handler();
}

void install_handlers() {
    void* frame = nullptr;
    ::backtrace(&frame, 1); // the first call loads a library, which a signal handler must not do

    earlier_terminate_handler = std::set_terminate(on_terminate);
    struct sigaction action {};
    action.sa_sigaction = on_fatal_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (const int signal : fatal_signals)
        ::sigaction(signal, &action, &earlier_actions[signal]);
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
    static std::once_flag installed;
    std::call_once(installed, install_handlers);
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
