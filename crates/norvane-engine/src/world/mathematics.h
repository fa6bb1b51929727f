#pragma once

#include "norvane_engine/units.h"
#include "norvane_engine/world/parameters.h"
#include "norvane_engine/world/saturate.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>

// Small formulas. Those that are templates serve numbers and batches alike.
namespace norvane_engine::world {

using std::numbers::pi;

inline constexpr double days_in_year = 365.25;

auto degrees(const auto& radians) {
    return radians * (180 / pi);
}

auto radians(const auto& degrees) {
    return degrees * (pi / 180);
}

auto square(const auto& x) {
    return x * x;
}

auto blend(const auto& from, const auto& to, const auto& share) {
    return from + (to - from) * share;
}

/// Eases from 0 at 0 to 1 at 1, and is level outside.
template <typename Real>
Real smooth(const Real& x) {
    using std::clamp;
    const Real s = clamp(x, 0.0, 1.0);
    return s * s * (3 - 2 * s);
}

auto smoothstep(double from, double to, const auto& x) {
    return smooth((x - from) / (to - from));
}

/// The remainder that is never negative.
inline double wrap(double value, double period) {
    const double rest = std::fmod(value, period);
    return rest < 0 ? rest + period : rest;
}

/// Interpolates between the knots, along `ease`, and holds the last value beyond them. A knot is any pair of where it
/// stands and what it holds there, such as a `Knot` or a colour at a speed.
template <typename Table, typename Ease = std::identity>
auto look_up(const Table& table, double at, Ease ease = {}) {
    for (std::size_t index = 1; index < std::size(table); ++index) {
        const auto& [from, from_value] = table[index - 1];
        const auto& [to, to_value] = table[index];
        if (at <= to)
            return blend(from_value, to_value, ease((at - from) / (to - from)));
    }
    const auto& [last, last_value] = table[std::size(table) - 1];
    return last_value;
}

/// The channel nearest to a share of full intensity.
inline std::uint8_t channel(double share) {
    return saturate<std::uint8_t>(share * 255 + 0.5);
}

} // namespace norvane_engine::world
