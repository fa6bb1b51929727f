/*
 * Works out the yearly rain along a parallel. For each of several weather paths, the belt latitude
 * sets what an open coast would get, and traces upwind through the broad heights decide how much
 * of that the west and east winds deliver; the paths' results are then averaged. Places where a
 * wind has a negligible share are left out of its trace.
 */
#include "norvane_engine/world/rain.h"

#include "norvane_engine/world/broad_heights.h"
#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"
#include "norvane_engine/world/upwind.h"
#include "norvane_engine/world/wind.h"

namespace norvane_engine::world {
namespace {

/// A wind that has less than this share is not traced.
constexpr double negligible = 0.001;

} // namespace

Batch upwind_share(const Planet& planet, double latitude, const Batch& longitude, From from) {
    const RainParameters& rain = planet.rain;
    // The floor of 1 keeps the divisions below finite at the poles, where the cosine is almost 0.
    const double radius = std::max(planet_radius * std::cos(latitude), 1.0);
    // Near the poles the full reach would lap the parallel more than once, so all steps together
    // are held to one turn: with 8 steps, each covers at most an eighth of the circle.
    const double angle = std::min(rain.upwind_reach / rain.upwind_steps / radius, 2 * pi / rain.upwind_steps);
    const double length = radius * angle;
    const Trace trace{.ring = planet.broad_heights->ring(latitude),
                      .stride = static_cast<int>(from) * angle * BroadHeights::steps_per_radian,
                      .steps = rain.upwind_steps,
                      .refill = 1 - std::exp(-length / rain.ocean_refill),
                      .kept = std::exp(-length / (rain.inland_reach / (1 - rain.recycled_share))),
                      .sink = length * rain.lifted_air_sinks,
                      .climb_wrings_out = rain.climb_wrings_out};

    const Arrival air = follow(trace, longitude * BroadHeights::steps_per_radian);
    // Shelter equal to `shelter_halves_rain` gives a factor of 0.5, and twice as much gives 0.25.
    const Batch shadow = exp(air.shelter * (-std::numbers::ln2 / rain.shelter_halves_rain));
    return air.moisture * (air.climb / rain.climb_doubles_rain + 1) * shadow;
}

Batch rain_belt(const Planet& planet, double latitude, const Batch& longitude) {
    return degrees(latitude) - belt_shift(planet.wind.boundary_wander, Points::at(latitude, longitude));
}

Batch coast_rain(const Planet& planet, const Batch& belt) {
    const auto share = [&](double at) { return look_up(planet.rain.share_table, std::abs(at)); };
    return planet.world.wettest_rain * belt.map(share);
}

Batch upwind_rain(const Planet& planet, double latitude, const Batch& longitude, From from) {
    return coast_rain(planet, rain_belt(planet, latitude, longitude)) * upwind_share(planet, latitude, longitude, from);
}

namespace {

/// Where the belts' winds turn, both directions bring a share of the rain.
Batch path_rain(const Planet& planet, double latitude, const Batch& longitude) {
    const RainParameters& rain = planet.rain;
    const Batch belt = rain_belt(planet, latitude, longitude);
    const Batch turned = smoothstep(-rain.wind_turn_blend, rain.wind_turn_blend, belt.map(zonal_wind::east));
    // Shares near the ends snap, 0.0004 to 0 and 0.9996 to 1, so that one wind's share is exactly
    // 0 and `brought` leaves the place out.
    const Batch westerly = where(turned < negligible, 0, where(turned <= 1 - negligible, turned, 1));

    const auto brought = [&](From from, const Batch& share) -> Batch {
        const Subset reached(share);
        if (reached.empty())
            return 0;
        return share * reached.merge(upwind_share(planet, latitude, reached.of(longitude), from), 0);
    };
    return coast_rain(planet, belt) * (brought(From::West, westerly) + brought(From::East, 1 - westerly));
}

} // namespace

Batch annual_rain(const Planet& planet, double latitude, const Batch& longitude) {
    // Weather strays north and south, so several parallel paths share in a place's rain.
    const RainParameters& rain = planet.rain;
    Batch sum = 0;
    for (std::uint32_t path = 0; path < rain.weather_paths; ++path) {
        // Three paths lie at -0.5, 0 and 0.5 of the spread. A single path stays in the middle,
        // which also avoids 0 / 0.
        const double across = rain.weather_paths == 1 ? 0 : path / (rain.weather_paths - 1.0) - 0.5;
        const double strayed = latitude + rain.weather_spread / planet_radius * across;
        // The clamp stops a path from straying over a pole.
        sum += path_rain(planet, std::clamp(strayed, -pi / 2, pi / 2), longitude);
    }
    return sum / rain.weather_paths;
}

} // namespace norvane_engine::world
