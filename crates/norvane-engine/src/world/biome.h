#pragma once

#include "norvane_engine/world/parameters.h"

#include <span>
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

/// The biome of conditions already worked out.
Biome biome_of(const BiomeThresholds& thresholds, const Conditions& conditions);

/// The biome of a place of a height (m) and a mean temperature (°C), by its twelve monthly temperatures (°C) and its
/// rain (mm a year).
Biome classify(const BiomeThresholds& thresholds, std::span<const double, 12> months, double height, double mean,
               double rain);

} // namespace norvane_engine::world::biome
