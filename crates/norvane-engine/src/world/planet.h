#pragma once

#include "norvane_engine/world/parameters.h"

#include <memory>

namespace norvane_engine::world {

class BroadHeights;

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
    std::shared_ptr<const BroadHeights> broad_heights; ///< of `relief`
};

} // namespace norvane_engine::world
