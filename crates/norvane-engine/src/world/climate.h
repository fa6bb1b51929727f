#pragma once

#include "norvane_engine/world/biome.h"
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

/// Of places on one parallel, in their order.
std::vector<Climate> sample_climates(const Planet& planet, const Places& row);

Climate sample_climate(const Planet& planet, const Point& point);

} // namespace norvane_engine::world
