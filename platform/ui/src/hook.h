#pragma once

#include <functional>
#include <utility>

namespace ui {

/// What a view or an element calls when the user acts. Calling one that nobody has set does nothing.
template <typename... Values>
class Hook {
public:
    void set(std::function<void(Values...)> listener) { listener_ = std::move(listener); }
    void clear() { listener_ = nullptr; }

    explicit operator bool() const { return static_cast<bool>(listener_); }

    void operator()(Values... values) const {
        // A copy, since a listener may replace itself.
        if (const auto listener = listener_)
            listener(std::move(values)...);
    }

private:
    std::function<void(Values...)> listener_;
};

} // namespace ui
