#pragma once

#include "base/files.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QObject;

namespace os {

/// Starts exactly this file, with no shell and no search, in a session of its own so that it outlives this process and
/// its terminal. It shares standard input and the environment; its output is discarded.
base::FileResult<pid_t> startProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);

/// The exit status, or the number of the signal that ended the process, which is never 0. Only a parent is told.
using TerminationStatus = std::optional<int>;

/// Calls `ended` from the main thread's event loop once no process of this id runs, unless `owner` is destroyed first.
/// Every started process has to be watched: that is what collects it.
void whenProcessEnds(pid_t process, QObject& owner, std::function<void(TerminationStatus)> ended);

} // namespace os
