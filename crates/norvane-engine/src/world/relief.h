#pragma once

#include "norvane_engine/world/parameters.h"
#include "norvane_engine/world/sphere.h"

#include <limits>

// The planet's shape. A cap limits the octaves of warp, continents and mountains, for a coarser and cheaper answer.
namespace norvane_engine::world {

inline constexpr std::uint32_t no_cap = std::numeric_limits<std::uint32_t>::max();

/// The continental value that a share of the planet lies above.
double sea_threshold(const Continents& continents, double land_share);

/// Metres above the sea; land begins at 0.
Batch height(const Relief& relief, const Points& points, std::uint32_t cap = no_cap);

} // namespace norvane_engine::world
