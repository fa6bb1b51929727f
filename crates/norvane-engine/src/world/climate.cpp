#include "norvane_engine/world/climate.h"

#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"
#include "norvane_engine/world/relief.h"
#include "norvane_engine/world/sphere.h"
#include "norvane_engine/world/wind.h"

namespace norvane_engine::world {
namespace {

using Months = std::array<double, 12>;

double temperature(const TemperatureParameters& t, const Point& point, double latitude, double height) {
    const double belt = glm::degrees(std::abs(latitude)) - displacement(t.tropics_wander, point);
    if (height >= 0) {
        const double base = t.equator_temperature - std::max(belt - t.tropics_reach, 0.0) *
                                                        (t.equator_temperature - t.pole_temperature) /
                                                        (90 - t.tropics_reach);
        return base + t.weather_swing * fbm(t.weather_seed, point * t.weather_scale, t.weather_octaves) * 2 -
               height * t.lapse_rate;
    }
    const double held = std::clamp(belt, 0.0, 90.0);
    return std::max(look_up(t.sea_table, held), -1.9) +
           blend(t.equator_temperature - 27, t.pole_temperature + 24, held / 90);
}

double continentality(const SeasonParameters& seasons, const Relief& relief, const Point& point) {
    const auto is_land = [&](const Point& at) { return broad_height(relief, latitude_of(at), longitude_of(at)) >= 0; };
    int count = is_land(point);
    for (int ring = 1; ring <= 4; ++ring)
        for (int spoke = 0; spoke < 16; ++spoke)
            count += is_land(destination(point, 2 * pi * spoke / 16, ring * seasons.continental_reach / 4));
    return count / 65.0;
}

double upwind_rain(const Planet& planet, double latitude, double belt, double longitude, int direction) {
    const RainParameters& rain = planet.rain;
    const double radius = std::max(planet_radius * std::cos(latitude), 1.0);
    const double angle = std::min(rain.upwind_reach / rain.upwind_steps / radius, 2 * pi / rain.upwind_steps);
    const double length = radius * angle;
    const double kept = std::exp(-length / (rain.inland_reach / (1 - rain.recycled_share)));
    const double refill = 1 - std::exp(-length / rain.ocean_refill);

    double moisture = 1, lifted = 0, ground = 0, climb = 0;
    for (std::int64_t step = rain.upwind_steps; step >= 0; --step) {
        const double height = broad_height(planet.relief, latitude, longitude - direction * step * angle);
        ground = std::fmax(height, 0);
        climb = std::max(ground - lifted, 0.0);
        moisture = height < 0 ? moisture + refill * (1 - moisture)
                              : moisture * kept * std::exp(-climb / rain.climb_wrings_out);
        lifted = std::max(lifted - length * rain.lifted_air_sinks, ground);
    }
    return moisture * planet.world.wettest_rain * look_up(rain.share_table, std::abs(belt)) *
           (climb / rain.climb_doubles_rain + 1) * std::exp2(-(lifted - ground) / rain.shelter_halves_rain);
}

double annual_rain(const Planet& planet, const Point& point, double latitude) {
    const RainParameters& rain = planet.rain;
    const double longitude = longitude_of(point);
    double sum = 0;
    for (std::uint32_t path = 0; path < rain.weather_paths; ++path) {
        const double across = rain.weather_paths == 1 ? 0 : path / (rain.weather_paths - 1.0) - 0.5;
        const double own = std::clamp(latitude + rain.weather_spread / planet_radius * across, -pi / 2, pi / 2);
        const double belt = glm::degrees(own) - displacement(planet.wind.boundary_wander, point_at(own, longitude));
        const double westerly = smoothstep(-rain.wind_turn_blend, rain.wind_turn_blend, zonal_wind(belt).east);
        const auto from = [&](int direction) { return upwind_rain(planet, own, belt, longitude, direction); };
        sum += westerly < 0.001 ? from(-1) : westerly > 0.999 ? from(1) : blend(from(-1), from(1), westerly);
    }
    return sum / rain.weather_paths;
}

Months monthly_temperatures(double mean, double amplitude, double warmest) {
    Months months;
    for (std::size_t month = 0; month < months.size(); ++month)
        months[month] = mean + amplitude * std::cos(2 * pi * (30.4375 * (month + 0.5) - warmest) / days_in_year);
    return months;
}

/// After Thornthwaite.
double evapotranspiration(const Months& months) {
    double heat = 0;
    for (const double month : months)
        heat += month > 0 ? std::pow(month / 5, 1.514) : 0;
    const double exponent = 6.75e-7 * heat * heat * heat - 7.71e-5 * heat * heat + 0.01792 * heat + 0.49239;
    double sum = 0;
    for (const double month : months)
        sum += month > 0 ? 16 * std::pow(10 * month / heat, exponent) : 0;
    return sum;
}

double cloudiness(const CloudCover& cover, Over surface, double latitude, double rain) {
    const double wetness = surface == Over::Sea ? 1 : std::clamp(rain / cover.wet_land_rain, 0.0, 1.0);
    const double factor = blend(cover.over_dry_land, cover.over_ocean, wetness);
    return std::clamp(look_up(cover.table, glm::degrees(std::abs(latitude))) * factor, 0.0, 1.0);
}

} // namespace

Climate sample_climate(const Planet& planet, const Point& point, double latitude) {
    const SeasonParameters& seasons = planet.seasons;
    Climate climate{.height = height(planet.relief, point)};
    climate.mean = temperature(planet.temperature, point, latitude, climate.height);
    climate.rain = climate.is_land() ? annual_rain(planet, point, latitude) : 0;

    const double land = continentality(seasons, planet.relief, point);
    const double swing = blend(seasons.ocean_swing, seasons.land_swing, land);
    climate.warmest =
        wrap((latitude < 0 ? 354.625 : 172) + blend(seasons.ocean_lag, seasons.land_lag, land), days_in_year);
    climate.amplitude = (seasons.tropical_swing + std::sin(latitude) * std::sin(latitude) * swing) * 0.5;

    const Months months = monthly_temperatures(climate.mean, climate.amplitude, climate.warmest);
    const double thirst = evapotranspiration(months);
    const double aridity = thirst > 0 ? climate.rain / thirst : INFINITY;
    climate.hottest = std::ranges::max(months);
    climate.aridity = std::min(aridity, 4.0);
    climate.biome = biome::classify(planet.biome, {climate.height, climate.mean, climate.hottest, aridity});
    climate.cloudiness =
        cloudiness(planet.clouds.cover, climate.is_land() ? Over::Land : Over::Sea, latitude, climate.rain);
    return climate;
}

} // namespace norvane_engine::world
