#pragma once

#include "norvane_engine/world/parameters.h"

#include <string_view>

namespace norvane_engine::world::biome {

enum class Biome : std::uint8_t {
    DeepOcean,
    Shelf,
    SeaIce,
    IceSheet,
    Tundra,
    BorealForest,
    TemperateForest,
    TemperateGrassland,
    Desert,
    Savanna,
    TropicalForest,
};

std::string_view name_of(Biome biome);

/// What decides a biome.
struct Conditions {
    double height;  ///< m
    double mean;    ///< °C
    double hottest; ///< °C, of the warmest month
    double aridity; ///< rain over potential evapotranspiration, without an upper limit
};

Biome classify(const BiomeThresholds& thresholds, const Conditions& conditions);

} // namespace norvane_engine::world::biome
