/*
 * Tells how the running program was started, from /proc, and turns SIGTERM into an ordinary call
 * on Qt's event loop. The signal handler only writes to an eventfd, and a socket notifier watching
 * that descriptor runs the real work later, so `deferTermination` has to come before
 * `onTermination`.
 */
#include "os/this_process.h"

#include "base/files.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <cassert>
#include <csignal>
#include <sstream>

namespace os {
namespace {

int terminationEvent = -1; ///< readable once the signal has come

} // namespace

const std::vector<std::string>& processArguments() {
    static const std::vector<std::string> arguments = [] {
        std::vector<std::string> pieces;
        std::istringstream commandLine(base::read_file("/proc/self/cmdline").value_or(""));
        // Each argument ends with a null byte, so empty ones survive and the last byte adds none:
        // "a\0\0b\0" gives "a", "" and "b".
        for (std::string piece; std::getline(commandLine, piece, '\0');)
            pieces.push_back(piece);
        return pieces;
    }();
    return arguments;
}

const std::filesystem::path& executablePath() {
    static const std::filesystem::path path = [] {
        std::error_code ignored;
        return std::filesystem::read_symlink("/proc/self/exe", ignored);
    }();
    return path;
}

std::string processName() {
    return executablePath().filename();
}

void deferTermination() {
    terminationEvent = ::eventfd(0, EFD_CLOEXEC);
    struct sigaction action {};
    action.sa_handler = [](int) { ::eventfd_write(terminationEvent, 1); };
    // SA_RESETHAND restores the default action on the first signal, which is why a second one
    // kills.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

void onTermination(std::function<void()> handler) {
    assert(QCoreApplication::instance());
    auto* notifier = new QSocketNotifier(terminationEvent, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier, handler = std::move(handler)] {
        // The event is never read, so the descriptor stays readable and would otherwise activate
        // the notifier again and again.
        notifier->setEnabled(false);
        handler();
    });
}

} // namespace os
