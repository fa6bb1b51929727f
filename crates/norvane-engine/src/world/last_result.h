#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace norvane_engine::world {

/// Remembers what was computed from the latest input, since a knob that is turned leaves most inputs as they were.
template <typename Input, typename Value>
class LastResult {
public:
    template <typename Function>
    Value of(const Input& input, Function compute) {
        const std::lock_guard lock(mutex_);
        if (!last_ || last_->first != input)
            last_.emplace(input, compute());
        return last_->second;
    }

private:
    std::mutex mutex_;
    std::optional<std::pair<Input, Value>> last_;
};

} // namespace norvane_engine::world
