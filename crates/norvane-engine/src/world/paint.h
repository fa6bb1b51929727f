#pragma once

#include "norvane_engine/world/climate.h"
#include "norvane_engine/world/grid.h"
#include "norvane_engine/world/wind.h"

// The two ways to colour the planet. Each writes one texel for each place.
namespace norvane_engine::world {

/// Water by its depth, ice, and land by its rock and plants.
void texel_colour(std::span<Texel> texels, const PaintParameters& paint, std::span<const Climate> climates,
                  const Points& points);

/// Streaks along the wind, coloured by its speed and darker over land.
void wind_colour(std::span<Texel> texels, const Planet& planet, const WindField& winds, const Places& places);

} // namespace norvane_engine::world
