#include "shell/LogFile.h"

#include <QDateTime>

#include <fcntl.h>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/file.h>

#include <future>
#include <thread>

namespace shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::uintmax_t rotationBytes = 2 * 1024 * 1024;
constexpr auto lockPatience = 200ms;
constexpr auto lockRetryPause = 2ms;
constexpr auto flushPatience = 2s;

/// The folder, locked; none when another process has held the lock all along. An instance that was stopped while it
/// held the lock must not silence every other one, nor hold up their exit: the caller then appends unlocked, which
/// loses no line (appends are whole), and at worst rotates a second time.
std::optional<base::File> lockWithin(const fs::path& folder, std::chrono::milliseconds patience) {
    auto file = base::File::open(folder, O_RDONLY | O_DIRECTORY);
    if (!file)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(file->descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return std::nullopt; // a file system that cannot lock: writing unlocked beats never writing
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(lockRetryPause);
    }
    return std::move(*file);
}

std::string formatLogLine(const QDateTime& date, std::string_view source, std::string_view level,
                          std::string_view message) {
    return fmt::format("{} [{}] {}: {}\n", date.toString(Qt::ISODateWithMs).toStdString(), source, level, message);
}

} // namespace

LogFile::LogFile(fs::path directory)
    : directory_(std::move(directory)),
      current_(directory_ / "ovrel.log"),
      previous_(directory_ / "ovrel.previous.log") {
    auto [sender, receiver] = base::make_channel<std::function<void()>>();
    queue_ = std::move(sender);
    writer_ = std::jthread([jobs = std::move(receiver)]() mutable {
        ::pthread_setname_np(::pthread_self(), "ovrel.log.file");
        while (const auto job = jobs.receive())
            (*job)();
    });
}

void LogFile::writeLog(std::string_view source, std::string_view level, std::string_view message) {
    queue_->send([this, line = formatLogLine(QDateTime::currentDateTimeUtc(), source, level, message)] {
        appendWithRotation(line);
    });
}

void LogFile::flush() {
    const auto reached = std::make_shared<std::promise<void>>();
    const std::future<void> flushed = reached->get_future();
    queue_->send([reached] { reached->set_value(); });
    flushed.wait_for(flushPatience); // the process may end with lines unwritten, but it ends
}

void LogFile::appendWithRotation(std::string_view line) const {
    std::error_code error;
    fs::create_directories(directory_, error);
    const auto lock = lockWithin(directory_, lockPatience);

    const std::uintmax_t size = fs::file_size(current_, error);
    if (!error && size > 0 && size + line.size() > rotationBytes)
        rotateLogFile();
    if (const auto handle = openLogHandle())
        handle->write(line);
}

base::FileResult<base::File> LogFile::openLogHandle() const {
    return base::File::open(current_, O_WRONLY | O_CREAT | O_APPEND);
}

void LogFile::rotateLogFile() const {
    std::error_code ignored;
    fs::rename(current_, previous_, ignored);
}

} // namespace shell
