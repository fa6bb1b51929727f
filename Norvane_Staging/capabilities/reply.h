#pragma once

#include "base/json.h"

#include <functional>
#include <optional>

namespace shell {

/// Takes an asynchronous capability's answer: exactly once, on the main thread.
using Reply = std::function<void(const base::Json& answer)>;

/// The value, or the answer null for none.
template <typename Value>
base::Json valueOrNull(const std::optional<Value>& value) {
    return value ? base::Json(*value) : base::Json();
}

} // namespace shell
