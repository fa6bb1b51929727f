#pragma once

#include "base/channel.h"
#include "base/files.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>

namespace shell {

/// The rotating log: ovrel.log, and ovrel.previous.log with the two mebibytes before it.
///
/// The planet, the tuner and an update's health check all write to the same files, so nothing is remembered about them
/// between lines: each is appended under the folder's lock, or without it once the lock has been held elsewhere for a
/// moment. A line that cannot be written is dropped.
class LogFile {
public:
    /// Touches nothing on disk before the first line.
    explicit LogFile(std::filesystem::path directory);

    /// Stamps the line with the present time and returns at once. The destructor waits for what is still queued.
    void writeLog(std::string_view source, std::string_view level, std::string_view message);

    /// Waits until every line written so far is in the file, or for two seconds at most.
    void flush();

private:
    void appendWithRotation(std::string_view line) const;
    base::FileResult<base::File> openLogHandle() const;
    void rotateLogFile() const;

    std::filesystem::path directory_;
    std::filesystem::path current_;
    std::filesystem::path previous_;
    std::jthread writer_;
    std::optional<base::Sender<std::function<void()>>> queue_; ///< closes before the writer is joined
};

} // namespace shell
