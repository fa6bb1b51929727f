/*
 * Works out the climate of places along one parallel. sample_climates() leads through the steps,
 * each fed by the ones before: heights, mean temperature, the swing of the seasons, twelve months,
 * then rain, wetness, clouds and biome. sample_climate() takes the same path with a row of one.
 * The formulas keep no state of their own; continentality() reads the planet's broad heights,
 * which fill in on demand.
 */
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
// 182.625 days after the northern one, half of 365.25.
constexpr double southern_solstice = 354.625;
constexpr int months_in_year = 12;

constexpr double greatest_aridity = 4;

Batch sea_temperature(const TemperatureParameters& temperature, const Batch& belt) {
    // The wandering of the tropics can push a belt below 0 or beyond 90, outside the range meant
    // for the table and the blend.
    const Batch latitude = clamp(belt, 0, 90);
    const Batch on_earth = latitude.map([&](double at) { return look_up(temperature.sea_table, at); });
    // The freezing point limits the Earth's value before the shift, so on a planet 10 °C colder
    // throughout the sea goes down to -11.9.
    return max(on_earth, sea_freezes) + blend(temperature.equator_temperature - earth_equator_temperature,
                                              temperature.pole_temperature - earth_pole_temperature, latitude / 90);
}

/// Level inside the tropics, then falling evenly to the pole.
Batch land_temperature(const TemperatureParameters& temperature, const Points& points, const Batch& belt,
                       const Batch& height) {
    // With a reach of 20, belt 55 gives 35 / 70, halfway to the pole's temperature.
    const Batch poleward = max(belt - temperature.tropics_reach, 0) / (90 - temperature.tropics_reach);
    const Batch weather =
        fbm(temperature.weather_seed, points * temperature.weather_scale, temperature.weather_octaves);
    return blend(temperature.equator_temperature, temperature.pole_temperature, poleward) +
           2 * temperature.weather_swing * weather - height * temperature.lapse_rate;
}

} // namespace

Batch temperature(const TemperatureParameters& parameters, const Places& places, const Batch& height) {
    const Batch belt = degrees(abs(places.latitude)) - belt_shift(parameters.tropics_wander, places.points);
    return where(height >= 0, land_temperature(parameters, places.points, belt, height),
                 sea_temperature(parameters, belt));
}

Batch continentality(const SeasonParameters& seasons, const BroadHeights& heights, const Places& row) {
    constexpr std::size_t rings = 4, spokes = 16;
    // Probe 17 is on ring 2, spoke 1. The 64 probes fill a batch exactly, so more rings or spokes
    // would not fit.
    const Batch ring = Batch::generate(rings * spokes, [](std::size_t probe) { return probe / spokes + 1; });
    const Batch spoke = Batch::generate(rings * spokes, [](std::size_t probe) { return probe % spokes; });

    // The pattern is the same all along a parallel, so it is laid out once, around longitude 0.
    const Places probes = Places::of(destination(Points::at(row.latitude, 0), spoke * (2 * pi / spokes),
                                                 ring * (seasons.continental_reach / rings)));
    // The place itself is the first of 65 votes: 13 on land make a share of 0.2.
    Batch count = heights.broad_height(row.parallel(), row.longitude) >= 0;
    // A longitude may run past the full circle here, since the ring of heights closes on itself.
    for (std::size_t probe = 0; probe < probes.size(); ++probe)
        count += heights.broad_height(probes.latitude[probe], row.longitude + probes.longitude[probe]) >= 0;
    return count / (probes.size() + 1);
}

namespace {

/// The course of the temperature through the year.
struct Year {
    Batch mean;
    Batch amplitude;
    Batch warmest;
};

/// Land swings further than the sea, and follows the sun sooner.
Year year_around(const Batch& mean, const SeasonParameters& seasons, double latitude, const Batch& land_share) {
    const Batch swing = blend(seasons.ocean_swing, seasons.land_swing, land_share);
    const Batch lag = blend(seasons.ocean_lag, seasons.land_lag, land_share);
    const double solstice = latitude < 0 ? southern_solstice : northern_solstice;
    // The squared sine keeps the tropics even: at 30° a quarter of the swing counts, so a tropical
    // swing of 2 and a swing of 40 give (2 + 10) / 2 = 6. Wrapping moves a southern summer that
    // peaks after the year's end to the start of the year.
    return {.mean = mean,
            .amplitude = (seasons.tropical_swing + square(std::sin(latitude)) * swing) * 0.5,
            .warmest = lag.map([&](double days) { return wrap(solstice + days, days_in_year); })};
}

} // namespace

std::vector<Batch> monthly_temperatures(const Batch& mean, const Batch& amplitude, const Batch& warmest) {
    std::vector<Batch> months;
    months.reserve(months_in_year);
    for (int month = 0; month < months_in_year; ++month) {
        const double middle = days_in_year / months_in_year * (month + 0.5);
        // The cosine is 1 on the warmest day. Where that falls between two mid-month days, up to
        // 15° of the circle away, the hottest month still reaches 0.966 of the amplitude.
        months.push_back(mean + amplitude * cos((middle - warmest) * (2 * pi / days_in_year)));
    }
    return months;
}

Batch hottest_month(std::span<const Batch> months) {
    Batch hottest = -INFINITY;
    // The month goes first, because max gives its second argument where either is not a number;
    // the other way round, one such month would wipe out the maximum.
    for (const Batch& month : months)
        hottest = max(month, hottest);
    return hottest;
}

// Twelve months at 10 °C give a heat of about 34.3, an exponent of about 1.04 and some 587 mm a
// year. Without a month above 0 the heat is 0, but pow turns each quotient into 0, so the sum is 0
// too.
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

Batch wetness(std::span<const Batch> months, const Batch& hottest, const Batch& rain) {
    // A row without rain, such as one all at sea, skips the costly powers.
    const bool rains = std::ranges::max(rain.values()) > 0;
    return where(hottest > 0, rains ? rain / evapotranspiration(months) : 0, INFINITY);
}

Batch capped_aridity(const Batch& wetness) {
    return wetness.map([](double value) { return std::min(value, greatest_aridity); });
}

Batch aridity(std::span<const Batch> months, const Batch& rain) {
    return capped_aridity(wetness(months, hottest_month(months), rain));
}

Batch cloudiness(const CloudCover& cover, const Batch& at_sea, double latitude, const Batch& rain) {
    // Rain of half wet_land_rain puts land halfway between dry land and ocean; beyond the full
    // amount it gains no more.
    const Batch over_land = blend(cover.over_dry_land, cover.over_ocean, clamp(rain / cover.wet_land_rain, 0, 1));
    return clamp(look_up(cover.table, degrees(std::abs(latitude))) * where(at_sea, cover.over_ocean, over_land), 0, 1);
}

std::vector<Climate> sample_climates(const Planet& planet, const Places& row) {
    const double latitude = row.parallel();
    const Batch heights = height(planet.relief, row.points);
    const Batch on_land = heights >= 0;
    const Subset land(on_land);

    const Year year = year_around(temperature(planet.temperature, row, heights), planet.seasons, latitude,
                                  continentality(planet.seasons, *planet.broad_heights, row));
    const std::vector<Batch> months = monthly_temperatures(year.mean, year.amplitude, year.warmest);
    const Batch hottest = hottest_month(months);

    // Rain is worked out for the land alone and spread back over the row, with 0 at sea.
    // Subset::of() must not be called on an empty subset, hence the test.
    const Batch rain = land.empty() ? 0 : land.merge(annual_rain(planet, latitude, land.of(row.longitude)), 0);
    // The biome is decided by the unlimited value, while the record keeps the capped one.
    const Batch unlimited = wetness(months, hottest, rain);
    const Batch arid = capped_aridity(unlimited);
    const Batch cover = cloudiness(planet.clouds.cover, 1 - on_land, latitude, rain);

    std::vector<Climate> climates(row.size());
    // Indexing also works where a batch has shrunk to one value, as the rain does in a row without
    // land.
    for (std::size_t at = 0; at < climates.size(); ++at)
        climates[at] = {.height = heights[at],
                        .mean = year.mean[at],
                        .amplitude = year.amplitude[at],
                        .warmest = year.warmest[at],
                        .rain = rain[at],
                        .cloudiness = cover[at],
                        .aridity = arid[at],
                        .hottest = hottest[at],
                        .biome =
                            biome::biome_of(planet.biome, {heights[at], year.mean[at], hottest[at], unlimited[at]})};
    return climates;
}

Climate sample_climate(const Planet& planet, const Point& point, double latitude) {
    // The latitude is the caller's; only the longitude is taken from the point.
    const Points points = Points::single(point);
    return sample_climates(planet, {latitude, Places::of(points).longitude, points}).front();
}

} // namespace norvane_engine::world
