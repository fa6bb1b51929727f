/*
 * Unit factors; the integer ones still keep fractions when they divide a double.
 */
#pragma once

namespace norvane_engine {

inline constexpr double metres_per_km = 1000;
inline constexpr int seconds_per_hour = 3600;
inline constexpr int seconds_per_day = 86'400;

} // namespace norvane_engine
