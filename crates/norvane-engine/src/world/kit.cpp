/*
 * Turns a tuning, whose knobs are read by name, into the typed records a planet is computed and
 * painted with, converting units and deriving seeds on the way. `Kit::from` reads the world
 * parameters first, because the seed, the land share and the temperatures in them feed later
 * steps, then the relief, then the rest. Two costly results, the sea threshold and the broad
 * heights, are remembered between calls and shared by threads behind a lock, each keyed by the
 * inputs it is computed from. The comparisons at the end tell whether two kits differ in a way
 * that tiles or sky can show.
 */
#include "norvane_engine/world/kit.h"

#include "norvane_engine/world/broad_heights.h"
#include "norvane_engine/world/last_result.h"
#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/random.h"
#include "norvane_engine/world/relief.h"

#include <algorithm>
#include <tuple>

namespace norvane_engine::world::atlas {
namespace {

using tuning::Tuning;

// A cloud wind below this is raised to it, because `clouds_from` divides by the wind.
constexpr double slowest_cloud_wind = 0.1; // m/s

// Reads a knob given in kilometres for a field kept in metres: 300 becomes 300,000.
double metres(const Tuning& knobs, std::string_view key) {
    return knobs.of(key) * metres_per_km;
}

// The two ways from a span to a scale round differently, and each field keeps its own so that seeds keep their planets.
double scale_in_km(const Tuning& knobs, std::string_view span) {
    // The result counts noise cycles per planet radius, so a span of a quarter of the radius gives
    // 4, and a shorter span gives finer noise.
    return planet_radius / metres_per_km / knobs.of(span);
}

// Divides once, by the span in metres, where `scale_in_km` divides twice; the two can differ in
// their last digits.
double scale_in_metres(const Tuning& knobs, std::string_view span) {
    return planet_radius / metres(knobs, span);
}

// Serves counts of steps, paths and samples: a knob at 0 gives 1, and larger counts pass
// unchanged.
std::uint32_t at_least_one(const Tuning& knobs, std::string_view key) {
    return std::max(knobs.whole(key), 1U);
}

WorldParameters world_from(const Tuning& knobs) {
    // The seed is read like other knobs and then forced into the range of `Seed`, so a number
    // outside that range ends at the nearest limit.
    return {.seed = saturate<Seed>(knobs.of("world/seed")),
            .land_share = knobs.of("world/land share"),
            .continent_size = knobs.of("world/continent size"),
            .tallest_peaks = knobs.of("world/tallest peaks"),
            .abyssal_depth = knobs.of("world/abyssal depth"),
            .equator_temperature = knobs.of("world/equator temperature"),
            .pole_temperature = knobs.of("world/pole temperature"),
            .wettest_rain = knobs.of("world/wettest rain")};
}

// Each seed is mixed from the world seed and a different salt, so that one knob drives several
// fields and repeats them exactly. The scale is read from the same knob as
// `WorldParameters::continent_size`, which stays in kilometres.
Continents continents_from(Seed seed, const Tuning& knobs) {
    return {.continent_seed = mix(seed ^ salt::continent),
            .warp_seeds = {mix(seed ^ salt::warp_x), mix(seed ^ salt::warp_y), mix(seed ^ salt::warp_z)},
            .continent_scale = scale_in_km(knobs, "world/continent size"),
            .warp_reach = knobs.of("relief/warp reach"),
            .continent_octaves = knobs.whole("relief/continent octaves"),
            .warp_octaves = knobs.whole("relief/warp octaves")};
}

// Kits with equal relief share one set of heights. Because the pointer is shared, an older kit
// keeps its heights alive after a new relief has replaced the remembered ones.
std::shared_ptr<const BroadHeights> broad_heights_of(const Relief& relief) {
    // Never destroyed, because an engine may still be running when the process ends.
    static auto* const last = new LastResult<Relief, std::shared_ptr<const BroadHeights>>;
    // The heights are computed while `LastResult` holds its lock, so other threads wait here, and
    // one that asks for the same relief then gets the finished result instead of computing it
    // again.
    return last->of(relief, [&] { return std::make_shared<const BroadHeights>(relief); });
}

// The lapse rate is given per kilometre of height and stored per metre, so 6 becomes 0.006. The
// temperatures at equator and pole are copied from the world parameters, so both records change
// with those knobs.
TemperatureParameters temperature_from(const WorldParameters& world, const Tuning& knobs) {
    // The latitudes must rise from knot to knot, since `look_up` takes the first knot at or beyond
    // the place it is asked for.
    return {.sea_table = {{{0, knobs.of("temperature/sea at equator")},
                           {30, knobs.of("temperature/sea at 30")},
                           {45, knobs.of("temperature/sea at 45")},
                           {60, knobs.of("temperature/sea at 60")},
                           {75, knobs.of("temperature/sea at 75")},
                           {90, knobs.of("temperature/sea at pole")}}},
            .tropics_wander = {.wobble_seed = mix(world.seed ^ salt::tropics_wobble),
                               .scale = scale_in_km(knobs, "temperature/tropics wander span"),
                               .degrees = knobs.of("temperature/tropics wander")},
            .tropics_reach = knobs.of("temperature/tropics reach"),
            .lapse_rate = knobs.of("temperature/lapse rate") / metres_per_km,
            .weather_seed = mix(world.seed ^ salt::temperature_weather),
            .weather_scale = scale_in_km(knobs, "temperature/weather span"),
            .weather_swing = knobs.of("temperature/weather swing"),
            .weather_octaves = knobs.whole("temperature/weather octaves"),
            .equator_temperature = world.equator_temperature,
            .pole_temperature = world.pole_temperature};
}

// Only the continental reach changes its unit, from kilometres to metres; swings stay in degrees
// and lags in days.
SeasonParameters seasons_from(const Tuning& knobs) {
    return {.tropical_swing = knobs.of("seasons/tropical swing"),
            .ocean_swing = knobs.of("seasons/ocean swing"),
            .land_swing = knobs.of("seasons/land swing"),
            .ocean_lag = knobs.of("seasons/ocean lag"),
            .land_lag = knobs.of("seasons/land lag"),
            .continental_reach = metres(knobs, "seasons/continental reach")};
}

// The reaches, the refill and the spread go from kilometres to metres, while the climb and shelter
// heights are given in metres already. The sinking of lifted air is given in metres per kilometre
// and stored per metre, so 50 becomes 0.05.
RainParameters rain_from(const Tuning& knobs) {
    return {.share_table = {{{0, knobs.of("rain/share at 0 degrees")},
                             {10, knobs.of("rain/share at 10 degrees")},
                             {25, knobs.of("rain/share at 25 degrees")},
                             {35, knobs.of("rain/share at 35 degrees")},
                             {50, knobs.of("rain/share at 50 degrees")},
                             {65, knobs.of("rain/share at 65 degrees")},
                             {90, knobs.of("rain/share at 90 degrees")}}},
            .ocean_refill = metres(knobs, "rain/ocean refill"),
            .inland_reach = metres(knobs, "rain/inland reach"),
            .recycled_share = knobs.of("rain/recycled share"),
            .climb_wrings_out = knobs.of("rain/climb wrings out"),
            .climb_doubles_rain = knobs.of("rain/climb doubles rain"),
            .shelter_halves_rain = knobs.of("rain/shelter halves rain"),
            .lifted_air_sinks = knobs.of("rain/lifted air sinks") / metres_per_km,
            .upwind_reach = metres(knobs, "rain/upwind reach"),
            .upwind_steps = at_least_one(knobs, "rain/upwind steps"),
            .weather_spread = metres(knobs, "rain/weather spread"),
            .weather_paths = at_least_one(knobs, "rain/weather paths"),
            .wind_turn_blend = knobs.of("rain/wind turn blend")};
}

// This is a record apart from the other cloud parameters because `same_tiles` compares it and
// ignores the rest of them. A knob that is to affect tiles belongs here.
CloudCover cover_from(const Tuning& knobs) {
    return {.table = {{{0, knobs.of("clouds/cover at equator")},
                       {10, knobs.of("clouds/cover at 10")},
                       {20, knobs.of("clouds/cover at 20")},
                       {30, knobs.of("clouds/cover at 30")},
                       {45, knobs.of("clouds/cover at 45")},
                       {60, knobs.of("clouds/cover at 60")},
                       {75, knobs.of("clouds/cover at 75")},
                       {90, knobs.of("clouds/cover at pole")}}},
            .over_ocean = knobs.of("clouds/over ocean"),
            .over_dry_land = knobs.of("clouds/over dry land"),
            .wet_land_rain = knobs.of("clouds/wet land rain")};
}

// The veil is stretched by at least 1. Edge sharpness is rounded before it becomes an integer, so
// 2.6 gives 3 and not 2.
CloudParameters clouds_from(const Tuning& knobs) {
    // `std::fmax` also picks the limit when the knob is not a number, so the divisor below is
    // above zero in that case too.
    const double cloud_wind = std::fmax(knobs.of("clouds/cloud wind"), slowest_cloud_wind);
    // This is the distance in kilometres that the clouds travel during one change period. Two
    // crossings of 1,800 km at 10 m/s are 3,600,000 m in 360,000 s, or 100 hours; at the slowest
    // wind they take 10,000 hours.
    const double spans_to_change = knobs.of("clouds/crossings to change") * knobs.of("clouds/weather span");
    return {.cover = cover_from(knobs),
            .flow_period = knobs.of("clouds/flow period"),
            .change_period = spans_to_change * metres_per_km / cloud_wind / seconds_per_hour,
            .cloud_wind = cloud_wind,
            .veil_cover = knobs.of("clouds/veil cover"),
            .veil_opacity = knobs.of("clouds/veil opacity"),
            .veil_scale = scale_in_metres(knobs, "clouds/veil span"),
            .veil_stretch = std::fmax(knobs.of("clouds/veil stretch"), 1),
            .storm_cloud = knobs.of("clouds/storm cloud"),
            .detail_scale = scale_in_metres(knobs, "clouds/detail span"),
            .detail_share = knobs.of("clouds/detail share"),
            .streak_length = metres(knobs, "clouds/streak length"),
            .streak_samples = at_least_one(knobs, "clouds/streak samples"),
            .thin_opacity = knobs.of("clouds/thin opacity"),
            .thick_opacity = knobs.of("clouds/thick opacity"),
            .weather_scale = scale_in_metres(knobs, "clouds/weather span"),
            .weather_strength = knobs.of("clouds/weather strength"),
            .weather_octaves = knobs.whole("clouds/weather octaves"),
            .thin_share = knobs.of("clouds/thin share"),
            .edge_softness = knobs.of("clouds/edge softness"),
            .edge_sharpness = saturate<std::int32_t>(std::round(knobs.of("clouds/edge sharpness")))};
}

// The thresholds are stored in the units of their knobs. `paint_from` reads the same treeline
// knob, so the biome boundary and the painted one move together.
BiomeThresholds biome_from(const Tuning& knobs) {
    return {.sea_ice_below = knobs.of("biome/sea ice below"),
            .shelf_above = knobs.of("biome/shelf above"),
            .ice_sheet_warmest_below = knobs.of("biome/ice sheet warmest below"),
            .treeline = knobs.of("biome/treeline"),
            .boreal_below = knobs.of("biome/boreal below"),
            .tropical_from = knobs.of("biome/tropical from"),
            .arid_below = knobs.of("biome/arid below"),
            .semi_arid_below = knobs.of("biome/semi-arid below"),
            .humid_from = knobs.of("biome/humid from")};
}

// Storm life is given in days and stored in hours, so 5 becomes 120. The boundary wander is nested
// as its own record, which lets `same_tiles` compare it without the swirls and storms.
WindParameters wind_from(Seed seed, const Tuning& knobs) {
    return {.boundary_wander = {.wobble_seed = mix(seed ^ salt::wind_wobble),
                                .scale = scale_in_metres(knobs, "wind/boundary span"),
                                .degrees = knobs.of("wind/boundary wander")},
            .season_shift = knobs.of("wind/season shift"),
            .over_land = knobs.of("wind/over land"),
            .swirl_seed = mix(seed ^ salt::swirl),
            .swirl_scale = scale_in_metres(knobs, "wind/swirl span"),
            .swirl_speed = knobs.of("wind/swirl speed"),
            .storm_seed = mix(seed ^ salt::storm),
            .storm_speed = knobs.of("wind/storm speed"),
            .storm_radius = metres(knobs, "wind/storm radius"),
            .storm_life = knobs.of("wind/storm life") * 24,
            .storm_chance = knobs.of("wind/storm chance")};
}

// Any whole value but 0 switches the wind display on. The seeds use salts other than those of the
// relief, so the ground patches do not simply repeat its noise.
PaintParameters paint_from(Seed seed, const Tuning& knobs) {
    return {.relief_exaggeration = knobs.of("paint/relief exaggeration"),
            .ocean_darkens_to = knobs.of("paint/ocean darkens to"),
            .rock_seed = mix(seed ^ salt::rock),
            .detail_seed = mix(seed ^ salt::ground_detail),
            .treeline = knobs.of("biome/treeline"),
            .show_wind = knobs.whole("paint/show wind") != 0};
}

} // namespace
} // namespace norvane_engine::world::atlas

namespace norvane_engine::world {

Relief relief_from(const WorldParameters& world, const tuning::Tuning& knobs) {
    using namespace atlas;
    // The key holds just what `sea_threshold` is given. Turning a mountain or belt knob therefore
    // reuses the threshold, while a new seed, continent size, warp or land share finds it again. A
    // further input to the threshold would have to join the key, or stale values would be
    // returned.
    static LastResult<std::pair<Continents, double>, double> last_threshold;
    const Continents continents = continents_from(world.seed, knobs);
    // This runs only when the key is new, and within the call to `of`, while the locals it
    // captures by reference are still alive.
    const auto find_threshold = [&] { return sea_threshold(continents, world.land_share); };
    return {.continents = continents,
            .sea_threshold = last_threshold.of({continents, world.land_share}, find_threshold),
            .ridge_seed = mix(world.seed ^ salt::ridge),
            .belt_seed = mix(world.seed ^ salt::belt),
            .ridge_scale = scale_in_km(knobs, "relief/mountain span"),
            .belt_scale = scale_in_km(knobs, "relief/belt spacing"),
            .interior_rise = knobs.of("relief/interior rise"),
            .interior_reach = knobs.of("relief/interior rise reach"),
            .curve = knobs.of("relief/mountain curve"),
            .inland = knobs.of("relief/mountains inland from coast"),
            .belt_width = knobs.of("relief/belt width"),
            .shelf_falloff = knobs.of("relief/shelf falloff"),
            .peaks = world.tallest_peaks,
            .abyss = world.abyssal_depth,
            .mountain_octaves = knobs.whole("relief/mountain octaves"),
            .belt_octaves = knobs.whole("relief/belt octaves"),
            .broad_octaves = knobs.whole("relief/broad octaves")};
}

} // namespace norvane_engine::world

namespace norvane_engine::world::atlas {

Kit Kit::from(const Tuning& tuning) {
    const WorldParameters world = world_from(tuning);
    // The planet's relief and its broad heights must come from this same value, or the heights
    // would describe another planet than the relief does.
    const Relief relief = relief_from(world, tuning);
    return {.paint = paint_from(world.seed, tuning),
            .planet = {.world = world,
                       .seasons = seasons_from(tuning),
                       .rain = rain_from(tuning),
                       .clouds = clouds_from(tuning),
                       .relief = relief,
                       .temperature = temperature_from(world, tuning),
                       .biome = biome_from(tuning),
                       .wind = wind_from(world.seed, tuning),
                       .broad_heights = broad_heights_of(relief)}};
}

// Looking at the first kit's wind switch is enough: both tuples contain the switch, so kits that
// differ in it compare unequal whichever branch is taken.
bool same_tiles(const Kit& first, const Kit& second) {
    // Of the clouds only the average cover counts here, and of the wind only the boundary wander.
    // The broad heights are left out because they follow from the relief, and comparing their
    // pointers could tell equal kits apart.
    const auto ground = [](const Kit& kit) {
        const Planet& planet = kit.planet;
        return std::tie(kit.paint, planet.world, planet.seasons, planet.rain, planet.clouds.cover, planet.relief,
                        planet.temperature, planet.biome, planet.wind.boundary_wander);
    };
    // Wind tiles are drawn from the wind and the coast, so the whole wind record counts, while
    // climate and the other paint parameters do not. The relief stands in for the broad heights
    // that decide where land is.
    const auto painted_wind = [](const Kit& kit) {
        return std::tie(kit.paint.show_wind, kit.planet.relief, kit.planet.wind);
    };
    return first.paint.show_wind ? painted_wind(first) == painted_wind(second) : ground(first) == ground(second);
}

bool same_sky(const Kit& first, const Kit& second) {
    // The tuple holds references into the kits, so nothing is copied for the comparison.
    const auto weather = [](const Planet& planet) { return std::tie(planet.world.seed, planet.clouds, planet.wind); };
    return weather(first.planet) == weather(second.planet);
}

} // namespace norvane_engine::world::atlas
