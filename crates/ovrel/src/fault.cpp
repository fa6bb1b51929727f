#include "ovrel/fault.h"

#include "ovrel/crash_records.h"

#include <cstdio>

namespace ovrel {

Fault report_fault(std::string_view where) noexcept {
    try {
        Fault fault{.description = std::string(where) + " failed: " + current_exception_text()};
        fault.crash_log_errors = write_crash_record(fault.description);
        std::fprintf(stderr, "panic: %s\n", fault.description.c_str());
        return fault;
    } catch (...) { // there is not even the memory to say so
        return {};
    }
}

} // namespace ovrel
