#pragma once

#include "norvane_engine/world/parameters.h"
#include "norvane_engine/world/sphere.h"

// The noise that every field of the world is built from. It is fastest when each point lies near the one before.
namespace norvane_engine::world {

/// Gradient noise at `points * frequency + offset`: roughly from -1 to 1, and 0 wherever all coordinates are whole.
Batch noise(Seed seed, const Points& points, double frequency = 1, double offset = 0);

/// The weighted mean of octaves of noise; not a number when there are none.
Batch fbm(Seed seed, const Points& points, std::uint32_t octaves);

/// As `fbm`, with sharp crests along each octave's zero line; from 0 to 1.
Batch ridged(Seed seed, const Points& points, std::uint32_t octaves);

/// The points in a field of noise that changes with time by sliding along the planet's axis.
Points sliding(const Points& points, double scale, double time);

/// The degrees by which the belts of latitude are displaced.
Batch wobble(const Wander& wander, const Points& points);

} // namespace norvane_engine::world
