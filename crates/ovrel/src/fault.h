#pragma once

#include "base/result.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ovrel {

/// An exception that reached the edge of the core.
struct Fault {
    std::string description;                   ///< where and what
    std::vector<std::string> crash_log_errors; ///< a sentence for each crash log that did not take it
};

/// Writes the exception that is being handled to the crash logs, and then to the standard error stream.
Fault report_fault(std::string_view where) noexcept;

/// The result of `work`, or the fault that ended it, already reported. Interface functions and threads run inside this.
template <typename Work, typename Value = std::invoke_result_t<Work>>
base::Result<Value, Fault> contain(std::string_view where, Work work) noexcept {
    try {
        if constexpr (std::is_void_v<Value>) {
            work();
            return {};
        } else {
            return base::Result<Value, Fault>(tl::in_place, work());
        }
    } catch (...) {
        return base::fail(report_fault(where));
    }
}

/// For work that has failures of its own, which like its faults are wanted as an `Error` of the interface.
template <typename Error, typename Work>
auto contain_as(typename Error::Kind kind, std::string_view where, Work work) noexcept {
    auto outcome = contain(where, work);
    auto result = outcome ? std::move(*outcome) : base::fail(std::move(outcome.error().description));
    return std::move(result).map_error([kind](std::string&& detail) { return Error{kind, std::move(detail)}; });
}

} // namespace ovrel
