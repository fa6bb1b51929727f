#pragma once

#include "norvane_engine/world/climate.h"
#include "norvane_engine/world/grid.h"

namespace norvane_engine::world {

Texel texel_colour(const PaintParameters& paint, const Climate& climate, const Point& point);

/// Streaks along the wind, coloured by its speed.
Texel wind_colour(const Planet& planet, const Point& point, double hour);

} // namespace norvane_engine::world
