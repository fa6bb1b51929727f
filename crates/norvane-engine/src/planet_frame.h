#pragma once

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include <cmath>

namespace norvane_engine {

inline constexpr double planet_radius = 6'371'000;   ///< metres
inline constexpr double equator_length = 40'075'017; ///< metres, as maps give it

/// A unit vector from the planet's centre: x towards 0° 0°, y towards 0° 90° east, z towards the north pole.
using Point = glm::dvec3;

/// Angles in radians.
inline Point point_at(double latitude, double longitude) {
    return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
}

} // namespace norvane_engine
