#pragma once

#include "norvane_engine/planet_frame.h"
#include "norvane_engine/world/parameters.h"

namespace norvane_engine::world {

/// Gradient noise: roughly from -1 to 1, and 0 wherever all coordinates are whole.
double noise(Seed seed, const glm::dvec3& point);

/// The weighted mean of octaves of noise; not a number when there are none.
double fbm(Seed seed, const glm::dvec3& point, std::uint32_t octaves);

/// As `fbm`, with sharp crests along each octave's zero line; from 0 to 1.
double ridged(Seed seed, const glm::dvec3& point, std::uint32_t octaves);

double wobble(Seed seed, double scale, const Point& point);

/// The degrees by which the belts of latitude are displaced at a point.
double displacement(const Wander& wander, const Point& point);

} // namespace norvane_engine::world
