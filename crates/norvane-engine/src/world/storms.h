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

StormWind storm_wind(std::span<const Storm> storms, const Places& places);

} // namespace norvane_engine::world
