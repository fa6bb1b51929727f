#include "os/this_process.h"
#include "shell/AppDelegate.h"
#include "shell/createApplication.h"
#include "shell/lifecycle.h"
#include "shell/logging.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

/// Runs no destructors: Qt's would wait for a name lookup that hangs, and the capabilities' for an archive that is
/// being unpacked. Everything worth keeping, apart from the log, is on the disk as soon as it changes.
[[noreturn]] void endProcess(int status) {
    shell::flushLog();
    std::fflush(stdout);
    std::_Exit(status);
}

/// An update is installed only if the new build gets through this.
int runHealthCheck(shell::AppDelegate& delegate) {
    if (!delegate.bootCore())
        return EXIT_FAILURE;
    delegate.applicationWillTerminate();
    return EXIT_SUCCESS;
}

int runApplication(shell::AppDelegate& delegate) {
    os::onTermination(shell::quitApplication);
    delegate.applicationDidFinishLaunching();
    const int status = QApplication::exec();
    delegate.applicationWillTerminate();
    return status;
}

} // namespace

int main() {
    std::signal(SIGPIPE, SIG_IGN); // a console that has gone away only loses its lines
    if (!shell::isHealthCheck()) {
        os::deferTermination();
        shell::setDefaultTuningFile();
    }
    const std::unique_ptr<QApplication> application = shell::createApplication();
    shell::AppDelegate delegate;
    endProcess(shell::isHealthCheck() ? runHealthCheck(delegate) : runApplication(delegate));
}
