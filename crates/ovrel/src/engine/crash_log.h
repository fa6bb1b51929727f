#pragma once

#include "base/result.h"

#include <string>

namespace ovrel::engine {

struct CrashLogError {
    enum class Kind { Open };

    Kind kind = Kind::Open;
    std::string detail;

    std::string text() const { return "the crash log cannot be opened: " + detail; }
};

/// From now on, each fault of the process is appended to the file with a backtrace. Files set earlier stay in use.
base::Result<void, CrashLogError> set_crash_log(const std::string& path) noexcept;

} // namespace ovrel::engine
