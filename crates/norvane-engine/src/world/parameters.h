#pragma once

#include <array>
#include <cstdint>

// The knobs in working units, so that nothing is looked up by name while the planet is computed. A "scale" counts
// noise cycles per planet radius.
namespace norvane_engine::world {

using Seed = std::uint64_t;

/// A value at a latitude in degrees, north or south.
struct Knot {
    double latitude;
    double value;

    bool operator==(const Knot&) const = default;
};

struct WorldParameters {
    Seed seed;
    double land_share;
    double continent_size;      ///< km
    double tallest_peaks;       ///< m
    double abyssal_depth;       ///< m
    double equator_temperature; ///< °C
    double pole_temperature;    ///< °C
    double wettest_rain;        ///< mm a year

    bool operator==(const WorldParameters&) const = default;
};

/// The field whose high parts are land.
struct Continents {
    Seed continent_seed;
    std::array<Seed, 3> warp_seeds;
    double continent_scale;
    double warp_reach;
    std::uint32_t continent_octaves;
    std::uint32_t warp_octaves;

    bool operator==(const Continents&) const = default;
};

struct Relief {
    Continents continents;
    double sea_threshold; ///< the continental value at the coast
    Seed ridge_seed;
    Seed belt_seed;
    double ridge_scale;
    double belt_scale;
    double interior_rise;  ///< m
    double interior_reach; ///< in continental value above the threshold, as are `inland` and `shelf_falloff`
    double curve;
    double inland;
    double belt_width;
    double shelf_falloff;
    double peaks; ///< m
    double abyss; ///< m
    std::uint32_t mountain_octaves;
    std::uint32_t belt_octaves;
    std::uint32_t broad_octaves;

    bool operator==(const Relief&) const = default;
};

/// How far the boundaries between belts of latitude stray from their parallels.
struct Wander {
    Seed wobble_seed;
    double scale;
    double degrees;

    bool operator==(const Wander&) const = default;
};

struct TemperatureParameters {
    std::array<Knot, 6> sea_table; ///< °C
    Wander tropics_wander;
    double tropics_reach; ///< degrees
    double lapse_rate;    ///< °C per metre
    Seed weather_seed;
    double weather_scale;
    double weather_swing; ///< °C
    std::uint32_t weather_octaves;
    double equator_temperature; ///< °C
    double pole_temperature;    ///< °C

    bool operator==(const TemperatureParameters&) const = default;
};

struct SeasonParameters {
    double tropical_swing;    ///< °C
    double ocean_swing;       ///< °C
    double land_swing;        ///< °C
    double ocean_lag;         ///< days
    double land_lag;          ///< days
    double continental_reach; ///< m

    bool operator==(const SeasonParameters&) const = default;
};

struct RainParameters {
    std::array<Knot, 7> share_table;
    double ocean_refill; ///< m
    double inland_reach; ///< m
    double recycled_share;
    double climb_wrings_out;    ///< m
    double climb_doubles_rain;  ///< m
    double shelter_halves_rain; ///< m
    double lifted_air_sinks;    ///< metres per metre
    double upwind_reach;        ///< m
    std::uint32_t upwind_steps;
    double weather_spread; ///< m
    std::uint32_t weather_paths;
    double wind_turn_blend; ///< m/s

    bool operator==(const RainParameters&) const = default;
};

/// The average cloudiness, which belongs to the climate rather than to the weather.
struct CloudCover {
    std::array<Knot, 8> table;
    double over_ocean;
    double over_dry_land;
    double wet_land_rain; ///< mm a year

    bool operator==(const CloudCover&) const = default;
};

struct CloudParameters {
    CloudCover cover;
    double flow_period;   ///< hours
    double change_period; ///< hours
    double cloud_wind;    ///< m/s, at least 0.1
    double veil_cover;
    double veil_opacity;
    double veil_scale;
    double veil_stretch;
    double storm_cloud;
    double detail_scale;
    double detail_share;
    double streak_length; ///< m
    std::uint32_t streak_samples;
    double thin_opacity;
    double thick_opacity;
    double weather_scale;
    double weather_strength;
    std::uint32_t weather_octaves;
    double thin_share;
    double edge_softness;
    std::int32_t edge_sharpness;

    bool operator==(const CloudParameters&) const = default;
};

struct BiomeThresholds {
    double sea_ice_below;           ///< °C
    double shelf_above;             ///< m
    double ice_sheet_warmest_below; ///< °C
    double treeline;                ///< °C
    double boreal_below;            ///< °C
    double tropical_from;           ///< °C
    double arid_below;              ///< aridity, as are the next two
    double semi_arid_below;
    double humid_from;

    bool operator==(const BiomeThresholds&) const = default;
};

struct WindParameters {
    Wander boundary_wander;
    double season_shift; ///< degrees
    double over_land;
    Seed swirl_seed;
    double swirl_scale;
    double swirl_speed; ///< m/s
    Seed storm_seed;
    double storm_speed;  ///< m/s
    double storm_radius; ///< m
    double storm_life;   ///< hours
    double storm_chance;

    bool operator==(const WindParameters&) const = default;
};

struct PaintParameters {
    double relief_exaggeration;
    double ocean_darkens_to; ///< m
    Seed rock_seed;
    Seed detail_seed;
    double treeline; ///< °C
    bool show_wind;

    bool operator==(const PaintParameters&) const = default;
};

} // namespace norvane_engine::world
