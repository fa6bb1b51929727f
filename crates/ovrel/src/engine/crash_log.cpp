/*
 * Opens the path for appending, creating it if needed, and registers the file for fault records; a
 * failed open returns the system's message.
 */
#include "ovrel/engine/crash_log.h"

#include "ovrel/crash_records.h"
#include "ovrel/fault.h"

#include <fcntl.h>

namespace ovrel::engine {

base::Result<void, CrashLogError> set_crash_log(const std::string& path) noexcept {
    return contain_as<CrashLogError>(CrashLogError::Kind::Open, __func__, [&] {
        return base::File::open(path, O_WRONLY | O_CREAT | O_APPEND)
            .map(add_crash_log)
            .map_error(&std::error_code::message);
    });
}

} // namespace ovrel::engine
