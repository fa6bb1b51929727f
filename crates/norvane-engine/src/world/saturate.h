#pragma once

#include <concepts>
#include <limits>

namespace norvane_engine::world {

/// Drops the fraction. What is out of range becomes the nearest limit, and what is not a number 0.
template <std::integral Integer>
constexpr Integer saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value > static_cast<double>(Limits::min()))
        return static_cast<Integer>(value);
    return value < 0 ? Limits::min() : 0;
}

} // namespace norvane_engine::world
