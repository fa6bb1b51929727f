#pragma once

#include "base/files.h"

#include <string>
#include <string_view>
#include <vector>

namespace ovrel {

/// Keeps the file for the life of the process. It gets a record of each fault that the core contains, and of the
/// uncaught exception or fatal signal that ends the process; the handlers that were in place at this call, also those
/// installed since an earlier one, still run afterwards.
void add_crash_log(base::File file);

/// Appends `description` and a backtrace to each crash log, newest first. Returns a sentence for each that failed.
std::vector<std::string> write_crash_record(std::string_view description);

/// For tests, which share one process: puts back the handlers that were there before the first log and forgets every
/// log, as if none had been added. The logs' files stay open, since a fault on another thread may still be writing.
void forget_crash_logs();

/// What the exception that is being handled says.
std::string current_exception_text();

} // namespace ovrel
