#pragma once

#include <tl/expected.hpp>

#include <string>
#include <type_traits>
#include <utility>

namespace base {

/// A value, or the expected failure that stands in its place. A broken contract is an assertion instead.
template <typename Value, typename Error = std::string>
using Result = tl::expected<Value, Error>;

/// The failing side of any `Result` whose error can be made from `error`.
template <typename Error>
tl::unexpected<std::decay_t<Error>> fail(Error&& error) {
    return tl::unexpected<std::decay_t<Error>>(std::forward<Error>(error));
}

} // namespace base
