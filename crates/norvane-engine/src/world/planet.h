#pragma once

#include "norvane_engine/world/parameters.h"

namespace norvane_engine::world {

/// Everything that relief, climate and weather follow from.
struct Planet {
    WorldParameters world;
    SeasonParameters seasons;
    RainParameters rain;
    CloudParameters clouds;
    Relief relief;
    TemperatureParameters temperature;
    BiomeThresholds biome;
    WindParameters wind;

    bool operator==(const Planet&) const = default;
};

} // namespace norvane_engine::world
