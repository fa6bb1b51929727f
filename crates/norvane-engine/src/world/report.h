#pragma once

#include "norvane_engine/world/biome.h"
#include "norvane_engine/world/planet.h"

#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

namespace norvane_engine::world {

/// A planet in numbers, from evenly spread samples. A mean of no samples is 0.
struct Figures {
    double ocean_wind;    ///< m/s at hour 0, as are the other winds
    double land_wind;     ///< slowed by the ground
    double westerly_wind; ///< over the ocean from 40° to 50° south
    double trade_wind;    ///< over the ocean from 10° to 20° north
    double land_percent;
    double land_mean_height;   ///< m
    double land_median_height; ///< m
    double high_land_percent;
    double ocean_depth;      ///< m
    double land_temperature; ///< °C
    double land_rain;        ///< mm a year
    double cloud_percent;
    double land_cloud_percent;
    double ocean_cloud_percent;
    std::vector<std::pair<biome::Biome, double>> biome_percents; ///< of the land, the commonest first
};

/// None when it was asked to stop.
std::optional<Figures> measure(const Planet& planet, const std::stop_token& stop = {});

/// Logs the planet's figures in two info lines. It does no work when the log would drop them, and gives up within
/// milliseconds when asked to stop.
void report(const Planet& planet, std::stop_token stop = {});

} // namespace norvane_engine::world
