#pragma once

#include "norvane_engine/world/biome.h"
#include "norvane_engine/world/broad_heights.h"
#include "norvane_engine/world/planet.h"
#include "norvane_engine/world/sphere.h"

#include <vector>

namespace norvane_engine::world {

struct Climate {
    double height;     ///< m
    double mean;       ///< °C over the year
    double amplitude;  ///< °C, half of the seasons' range
    double warmest;    ///< day of the year
    double rain;       ///< mm a year; 0 at sea
    double cloudiness; ///< the average share of the sky that is cloudy
    double aridity;    ///< rain over potential evapotranspiration, at most 4
    double hottest;    ///< °C, of the warmest month
    biome::Biome biome;

    bool is_land() const { return height >= 0; }
};

// The climate's formulas, each for a batch of places or of values; a batch of one value stands for a single one.

/// The mean temperature over the year, °C, at places of the given heights in metres: level inside the wandering
/// tropics and falling to the pole on land, from the sea-surface table at sea (and where the height is not a number).
Batch temperature(const TemperatureParameters& parameters, const Places& places, const Batch& height);

/// The share of land, from 0 to 1, among places on one parallel themselves and four rings of sixteen probes around
/// each, by their broad heights: the relief as the broad heights remember it.
Batch continentality(const SeasonParameters& seasons, const BroadHeights& heights, const Places& row);

/// The temperatures of the twelve mid-month days, °C, from the mean, half the seasonal range and the warmest day.
std::vector<Batch> monthly_temperatures(const Batch& mean, const Batch& amplitude, const Batch& warmest);

/// The warmest of the months, passing over those that are not a number.
Batch hottest_month(std::span<const Batch> months);

/// The potential evapotranspiration of twelve monthly temperatures, mm a year, by Thornthwaite's method without the
/// correction for day length. Frosty months add nothing.
Batch evapotranspiration(std::span<const Batch> months);

/// Rain over potential evapotranspiration without a limit: endless where no month thaws. The biomes need it so.
Batch wetness(std::span<const Batch> months, const Batch& hottest, const Batch& rain);

/// The aridity of a wetness: at most 4.
Batch capped_aridity(const Batch& wetness);

/// Rain over the potential evapotranspiration of twelve monthly temperatures, from 0 to 4; 4 where no month thaws.
Batch aridity(std::span<const Batch> months, const Batch& rain);

/// The average share of cloudy sky, from 0 to 1, at sea (a condition) or on land with its rain, at a latitude in
/// radians.
Batch cloudiness(const CloudCover& cover, const Batch& at_sea, double latitude, const Batch& rain);

/// Of places on one parallel, in their order.
std::vector<Climate> sample_climates(const Planet& planet, const Places& row);

/// The climate record of a point at its latitude, in radians.
Climate sample_climate(const Planet& planet, const Point& point, double latitude);

} // namespace norvane_engine::world
