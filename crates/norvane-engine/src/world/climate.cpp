#include "norvane_engine/world/climate.h"

#include "norvane_engine/world/broad_heights.h"
#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"
#include "norvane_engine/world/rain.h"
#include "norvane_engine/world/relief.h"

namespace norvane_engine::world {
namespace {

// The table of sea temperatures is the Earth's, and is shifted by how far a planet is warmer than these. In °C.
constexpr double earth_equator_temperature = 27;
constexpr double earth_pole_temperature = -24;
constexpr double sea_freezes = -1.9;

constexpr double northern_solstice = 172; // day of the year
constexpr double southern_solstice = 354.625;
constexpr int months_in_year = 12;

constexpr double greatest_aridity = 4;

Batch sea_temperature(const TemperatureParameters& temperature, const Batch& belt) {
    const Batch latitude = clamp(belt, 0, 90);
    const Batch on_earth = latitude.map([&](double at) { return look_up(temperature.sea_table, at); });
    return max(on_earth, sea_freezes) + blend(temperature.equator_temperature - earth_equator_temperature,
                                              temperature.pole_temperature - earth_pole_temperature, latitude / 90);
}

/// Level inside the tropics, then falling evenly to the pole.
Batch land_temperature(const TemperatureParameters& temperature, const Points& points, const Batch& belt,
                       const Batch& height) {
    const Batch poleward = max(belt - temperature.tropics_reach, 0) / (90 - temperature.tropics_reach);
    const Batch weather =
        fbm(temperature.weather_seed, points * temperature.weather_scale, temperature.weather_octaves);
    return blend(temperature.equator_temperature, temperature.pole_temperature, poleward) +
           2 * temperature.weather_swing * weather - height * temperature.lapse_rate;
}

/// The mean over the year.
Batch temperature(const TemperatureParameters& parameters, const Places& places, const Batch& height) {
    const Batch belt = degrees(abs(places.latitude)) - wobble(parameters.tropics_wander, places.points);
    return where(height >= 0, land_temperature(parameters, places.points, belt, height),
                 sea_temperature(parameters, belt));
}

/// The share of land among a place itself and four rings of sixteen probes around it.
Batch continentality(const Planet& planet, const Places& row) {
    constexpr std::size_t rings = 4, spokes = 16;
    const Batch ring = Batch::generate(rings * spokes, [](std::size_t probe) { return probe / spokes + 1; });
    const Batch spoke = Batch::generate(rings * spokes, [](std::size_t probe) { return probe % spokes; });

    // The pattern is the same all along a parallel, so it is laid out once, around longitude 0.
    const Places probes = Places::of(destination(Points::at(row.latitude, 0), spoke * (2 * pi / spokes),
                                                 ring * (planet.seasons.continental_reach / rings)));
    const BroadHeights& heights = *planet.broad_heights;
    Batch count = heights.broad_height(row.parallel(), row.longitude) >= 0;
    for (std::size_t probe = 0; probe < probes.size(); ++probe)
        count += heights.broad_height(probes.latitude[probe], row.longitude + probes.longitude[probe]) >= 0;
    return count / (probes.size() + 1);
}

/// The course of the temperature through the year.
struct Year {
    Batch mean;
    Batch amplitude;
    Batch warmest;

    Batch in_month(int month) const {
        const double middle = days_in_year / months_in_year * (month + 0.5);
        return mean + amplitude * cos((middle - warmest) * (2 * pi / days_in_year));
    }
};

/// Land swings further than the sea, and follows the sun sooner.
Year year_around(const Batch& mean, const SeasonParameters& seasons, double latitude, const Batch& land_share) {
    const Batch swing = blend(seasons.ocean_swing, seasons.land_swing, land_share);
    const Batch lag = blend(seasons.ocean_lag, seasons.land_lag, land_share);
    const double solstice = latitude < 0 ? southern_solstice : northern_solstice;
    return {.mean = mean,
            .amplitude = (seasons.tropical_swing + square(std::sin(latitude)) * swing) * 0.5,
            .warmest = lag.map([&](double days) { return wrap(solstice + days, days_in_year); })};
}

std::vector<Batch> monthly_temperatures(const Year& year) {
    std::vector<Batch> months;
    months.reserve(months_in_year);
    for (int month = 0; month < months_in_year; ++month)
        months.push_back(year.in_month(month));
    return months;
}

/// Millimetres a year, by Thornthwaite's method without the correction for day length. Frosty months add nothing.
Batch evapotranspiration(std::span<const Batch> months) {
    Batch heat = 0;
    for (const Batch& month : months)
        heat += pow(month / 5, 1.514);
    const Batch exponent = ((6.75e-7 * heat - 7.71e-5) * heat + 0.01792) * heat + 0.49239;
    Batch sum = 0;
    for (const Batch& month : months)
        sum += 16 * pow(10 * month / heat, exponent);
    return sum;
}

/// Rain over evapotranspiration, which is endless where no month thaws. Without rain, nothing else need be known.
Batch aridity(std::span<const Batch> months, const Batch& hottest, const Batch& rain) {
    const bool rains = std::ranges::max(rain.values()) > 0;
    return where(hottest > 0, rains ? rain / evapotranspiration(months) : 0, INFINITY);
}

Batch cloudiness(const CloudCover& cover, double latitude, const Batch& on_land, const Batch& rain) {
    const Batch over_land = blend(cover.over_dry_land, cover.over_ocean, clamp(rain / cover.wet_land_rain, 0, 1));
    return clamp(look_up(cover.table, degrees(std::abs(latitude))) * where(on_land, over_land, cover.over_ocean), 0, 1);
}

} // namespace

std::vector<Climate> sample_climates(const Planet& planet, const Places& row) {
    const double latitude = row.parallel();
    const Batch heights = height(planet.relief, row.points);
    const Batch on_land = heights >= 0;
    const Subset land(on_land);

    const Year year = year_around(temperature(planet.temperature, row, heights), planet.seasons, latitude,
                                  continentality(planet, row));
    const std::vector<Batch> months = monthly_temperatures(year);
    Batch hottest = -INFINITY;
    for (const Batch& month : months)
        hottest = max(month, hottest);

    const Batch rain = land.empty() ? 0 : land.merge(annual_rain(planet, latitude, land.of(row.longitude)), 0);
    const Batch wetness = aridity(months, hottest, rain);
    const Batch cover = cloudiness(planet.clouds.cover, latitude, on_land, rain);

    std::vector<Climate> climates(row.size());
    for (std::size_t at = 0; at < climates.size(); ++at)
        climates[at] = {.height = heights[at],
                        .mean = year.mean[at],
                        .amplitude = year.amplitude[at],
                        .warmest = year.warmest[at],
                        .rain = rain[at],
                        .cloudiness = cover[at],
                        .aridity = std::min(wetness[at], greatest_aridity),
                        .hottest = hottest[at],
                        .biome = biome::classify(planet.biome, {heights[at], year.mean[at], hottest[at], wetness[at]})};
    return climates;
}

Climate sample_climate(const Planet& planet, const Point& point) {
    return sample_climates(planet, Places::of(Points::single(point))).front();
}

} // namespace norvane_engine::world
