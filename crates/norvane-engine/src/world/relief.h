#pragma once

#include "norvane_engine/planet_frame.h"
#include "norvane_engine/world/parameters.h"

#include <limits>

// The planet's shape. A cap limits the octaves of warp, continents and mountains, for a coarser and cheaper answer.
namespace norvane_engine::world {

inline constexpr std::uint32_t no_cap = std::numeric_limits<std::uint32_t>::max();

glm::dvec3 warp(const Continents& continents, const Point& point, std::uint32_t cap);
double continental(const Continents& continents, const Point& point, std::uint32_t cap);

/// The continental value that a share of the planet lies above.
double sea_threshold(const Continents& continents, double land_share);

/// Metres above the sea; land begins at 0.
double height(const Relief& relief, const Point& point, std::uint32_t cap = no_cap);

/// The coarse height at the nearest point of a quarter-degree lattice. Angles in radians.
double broad_height(const Relief& relief, double latitude, double longitude);

} // namespace norvane_engine::world
