#pragma once

#include "norvane_engine/world/parameters.h"
#include "norvane_engine/world/sphere.h"

#include <vector>

namespace norvane_engine::world {

/// A low or a high, at one moment of its life.
struct Storm {
    Point centre;
    int band;         ///< of longitude, where it was born
    double radius;    ///< m, of its core
    double speed;     ///< m/s at the core's edge; positive is anticlockwise seen from above
    double intensity; ///< there, up to 1 for a low and down to -1 for a high
};

/// Storms are born, drift east and die on clocks of their own, so those of any hour follow from the seed alone.
std::vector<Storm> live_storms(const WindParameters& wind, double hour);

struct StormWind {
    Points velocity;  ///< m/s
    Batch storminess; ///< from -1 in a high to 1 in a low
};

/// What the storms of a list do to places: each place feels those of its own band of longitude and a few beside it.
StormWind wind_of_storms(std::span<const Storm> storms, const Places& places);

/// The velocity, m/s and tangent to the sphere, that the storm of one family (0 to 2), band of longitude and
/// hemisphere (1 or -1) gives points at an hour; 0 when that storm is not alive.
Points storm_wind(const WindParameters& wind, const Points& points, std::size_t family, int band, int hemisphere,
                  double hour);

} // namespace norvane_engine::world
