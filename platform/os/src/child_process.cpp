#include "os/child_process.h"

#include <QScopeGuard>
#include <QTimer>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cassert>
#include <csignal>

namespace os {
namespace {

/// Looking at intervals works on every kernel and in every sandbox, and these waits are few and short.
constexpr std::chrono::milliseconds watchInterval{10};

/// A process that has ended stays in the table until its parent collects it, which may be never.
bool isZombie(pid_t process) {
    const std::string status = base::read_file(fmt::format("/proc/{}/status", process)).value_or("");
    return status.find("\nState:\tZ") != std::string::npos;
}

bool isRunning(pid_t process) {
    const bool listed = ::kill(process, 0) == 0 || errno != ESRCH;
    return listed && !isZombie(process);
}

} // namespace

base::FileResult<pid_t> startProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> commandLine;
    for (std::string& word : words) {
        if (word.find('\0') != std::string::npos) // the program would see only the beginning
            return base::fail(std::make_error_code(std::errc::invalid_argument));
        commandLine.push_back(word.data());
    }
    commandLine.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    ::posix_spawn_file_actions_init(&files);
    ::posix_spawnattr_init(&attributes);
    const auto release = qScopeGuard([&] {
        ::posix_spawnattr_destroy(&attributes);
        ::posix_spawn_file_actions_destroy(&files);
    });
    ::posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    ::posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t everySignal;
    ::sigfillset(&everySignal);
    ::posix_spawnattr_setsigdefault(&attributes, &everySignal);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    std::signal(SIGCHLD, SIG_DFL); // whoever started us may have left it ignored, which throws exit statuses away
    pid_t process = 0;
    if (const int error = ::posix_spawn(&process, commandLine[0], &files, &attributes, commandLine.data(), environ))
        return base::fail(std::error_code(error, std::generic_category()));
    return process;
}

void whenProcessEnds(pid_t process, QObject& owner, std::function<void(TerminationStatus)> ended) {
    assert(process > 0); // the others name groups
    auto* timer = new QTimer(&owner);
    timer->callOnTimeout([=] {
        timer->setInterval(watchInterval);
        int status = 0;
        const pid_t collected = ::waitpid(process, &status, WNOHANG);
        const bool isChild = collected >= 0;
        if (isChild ? collected == 0 : isRunning(process))
            return;
        timer->stop();
        timer->deleteLater();
        ended(isChild ? TerminationStatus(WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status)) : std::nullopt);
    });
    timer->start(0);
}

} // namespace os
