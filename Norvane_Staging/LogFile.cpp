#include "shell/LogFile.h"

#include <QDateTime>

#include <fcntl.h>
#include <fmt/core.h>
#include <pthread.h>

#include <future>

namespace shell {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t rotationBytes = 2 * 1024 * 1024;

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
    flushed.wait();
}

void LogFile::appendWithRotation(std::string_view line) const {
    std::error_code error;
    fs::create_directories(directory_, error);
    const auto lock = base::lock_folder(directory_);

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
