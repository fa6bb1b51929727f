#pragma once

#include "norvane_engine/world/parameters.h"
#include "norvane_engine/world/sphere.h"
#include "norvane_engine/world/tuning.h"

#include <limits>

// The planet's shape. A cap limits the octaves of warp, continents and mountains, for a coarser and cheaper answer.
namespace norvane_engine::world {

inline constexpr std::uint32_t no_cap = std::numeric_limits<std::uint32_t>::max();

/// The three components by which the continents' noise is pushed about at `points`, which gives coasts their bays and
/// peninsulas. The cap limits the octaves.
Points warp(const Continents& continents, const Points& points, std::uint32_t cap);

/// The warped continental value at `points`, before the sea threshold: the sea reaches up to the threshold. The
/// continents are the relief record's own, which is not whole until their threshold is known.
Batch continental(const Continents& continents, const Points& points, std::uint32_t cap);

/// The continental value that a share of the planet lies above.
double sea_threshold(const Continents& continents, double land_share);

/// Metres above the sea; land begins at 0.
Batch height(const Relief& relief, const Points& points, std::uint32_t cap = no_cap);

/// The relief record of a world and its knobs, with the sea threshold that gives the world its share of land.
Relief relief_from(const WorldParameters& world, const tuning::Tuning& knobs);

} // namespace norvane_engine::world
