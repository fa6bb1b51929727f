#pragma once

#include "norvane_engine/world/climate.h"
#include "norvane_engine/world/grid.h"
#include "norvane_engine/world/wind.h"

// The two ways to colour the planet. Each writes one texel for each place.
namespace norvane_engine::world {

/// Red, green and blue, from 0 to 255.
using Colour = glm::dvec3;

/// The texel of a colour scaled by a factor: each channel clamped to 0 to 255 and cut to a whole number, opaque.
Texel pack_colour(const Colour& colour, double scale = 1);

/// The noises that vary the land at some points, from its widest patches to its finest.
struct Patches {
    Batch soil;
    Batch rock;
    Batch detail;
};
Patches patches_at(const PaintParameters& paint, const Points& points);

/// The patches at one point.
struct Patch {
    double soil;
    double rock;
    double detail;
};

/// The colour of sea ice, of an ice sheet, or of land by its rock and its plants, at a point with its climate record.
Colour ground_colour(const PaintParameters& paint, const Climate& climate, const Point& point);

/// Water by its depth, ice, and land by its rock and plants.
void texel_colour(std::span<Texel> texels, const PaintParameters& paint, std::span<const Climate> climates,
                  const Points& points);

/// Streaks along the wind, coloured by its speed and darker over land.
void wind_colour(std::span<Texel> texels, const Planet& planet, const WindField& winds, const Places& places);

} // namespace norvane_engine::world
