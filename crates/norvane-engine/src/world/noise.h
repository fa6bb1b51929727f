#pragma once

#include "norvane_engine/world/parameters.h"
#include "norvane_engine/world/sphere.h"

// The noise that every field of the world is built from. It is fastest when each point lies near the one before.
namespace norvane_engine::world {

/// Gradient noise at `points * frequency + offset`: roughly from -1 to 1, and 0 wherever all coordinates are whole.
Batch noise(Seed seed, const Points& points, double frequency = 1, double offset = 0);

// Each octave of a sum is moved on by a step, so that the octaves' lattices do not line up.
inline constexpr double smooth_step = 17.31;
inline constexpr double ridged_step = 31.7;

/// The smooth sum: the weighted mean of `octaves` octaves of noise, octave k at twice the frequency and half the
/// weight of the one before and moved on by k steps; not a number when there are none.
Batch fbm(Seed seed, const Points& points, std::uint32_t octaves, double step = smooth_step);

/// As `fbm`, with sharp crests along each octave's zero line; from 0 to 1.
Batch ridged(Seed seed, const Points& points, std::uint32_t octaves);

/// The points in a field of noise that changes with time by sliding along the planet's axis.
Points sliding(const Points& points, double scale, double time);

/// The wobble of two octaves of noise at `points * scale`, roughly from -1 to 1, that makes the belts of latitude
/// wander.
Batch wobble(Seed seed, double scale, const Points& points);

/// The degrees by which a wander displaces the belts of latitude: twice its reach times the wobble.
Batch belt_shift(const Wander& wander, const Points& points);

} // namespace norvane_engine::world
