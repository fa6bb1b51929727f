/*
 * Colours places in two ways. From climate records, `texel_colour` first paints every place as
 * water or ice and then paints over the land, blending bare ground and plants by aridity;
 * `ground_colour` does the same for a single point of land or ice. From the wind, `wind_colour`
 * takes a hue from the speed and a brightness from noise gathered along the streamline.
 */
#include "norvane_engine/world/paint.h"

#include "norvane_engine/world/broad_heights.h"
#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"

namespace norvane_engine::world {
namespace {

using biome::Biome;

const Colour coastal_water{32, 78, 118};
const Colour deep_water{12, 30, 66};
const Colour sea_ice{214, 224, 232};
const Colour ice_sheet{242, 245, 248};
const Colour sand{222, 196, 150};
const Colour red_earth{186, 104, 62};
const Colour rock{128, 120, 110};
const Colour tundra{122, 116, 96};
const Colour dry_grass{150, 146, 88};
const Colour lush_grass{92, 116, 56};
const Colour boreal_forest{34, 52, 40};
const Colour temperate_forest{48, 80, 40};
const Colour tropical_forest{26, 62, 30};

struct SpeedStop {
    double speed; ///< m/s
    Colour colour;
};
// Speeds must rise, as `look_up` walks them in order. At 9 m/s, halfway from 6 to 12, the colour
// is {120, 175, 75}; above 26 the last one holds.
const std::array<SpeedStop, 5> speed_ramp{
    {{0, {30, 40, 140}}, {6, {40, 150, 90}}, {12, {200, 200, 60}}, {18, {220, 80, 60}}, {26, {230, 90, 230}}}};

constexpr int streak_samples = 10;      // each way, the place itself among them
constexpr double streak_step = 20'000;  // m
constexpr double streak_scale = 254.84; // a grain of 25 km

Colour bare_colour(const Climate& climate, const Patch& patches) {
    const Colour soil = blend(sand, red_earth, 0.7 * smoothstep(0.1, 0.45, patches.soil));
    // The two parts add up to 2 at most. Either alone covers at most 0.6 of the soil, and both
    // together would reach 1.2, hence the cap.
    const double rocky = smoothstep(0.1, 0.4, patches.rock) + smoothstep(1500, 4000, climate.height);
    return blend(soil, rock, std::min(0.6 * rocky, 1.0));
}

Colour plant_colour(const PaintParameters& paint, const Climate& climate) {
    const Colour grass = blend(dry_grass, lush_grass, smoothstep(0.12, 0.45, climate.aridity));
    // Both branches give pure temperate forest at 18 °C, so no seam shows where they meet.
    const Colour forest = climate.mean > 18 ? blend(temperate_forest, tropical_forest, smoothstep(18, 24, climate.mean))
                                            : blend(boreal_forest, temperate_forest, smoothstep(0, 10, climate.mean));
    const Colour plants = blend(grass, forest, smoothstep(0.4, 0.9, climate.aridity));
    // Tundra fades into plants over 6 °C, with an even mix where the hottest temperature equals
    // the treeline.
    return blend(tundra, plants, smoothstep(paint.treeline - 3, paint.treeline + 3, climate.hottest));
}

Colour land_colour(const PaintParameters& paint, const Climate& climate, const Patch& patches) {
    const double overgrown = smoothstep(0.03, 0.45, climate.aridity);
    return blend(bare_colour(climate, patches), plant_colour(paint, climate), overgrown) * (1 + 0.24 * patches.detail);
}

Colour water_or_ice_colour(const PaintParameters& paint, const Climate& climate) {
    if (climate.biome == Biome::SeaIce)
        return sea_ice;
    if (climate.biome == Biome::IceSheet)
        return ice_sheet;
    // Height is negative under water. `smooth` clamps the share, so water deeper than
    // `ocean_darkens_to` gets no darker.
    return blend(coastal_water, deep_water, smooth(-climate.height / paint.ocean_darkens_to));
}

Batch on_land(const Planet& planet, const Places& places) {
    const auto height_at = [&](std::size_t at) {
        return planet.broad_heights->broad_height(places.latitude[at], places.longitude[at])[0];
    };
    return Batch::generate(places.size(), height_at) >= 0;
}

/// The sum of a fine noise along the wind, or against it for a negative step. Neighbours on one streamline see nearly
/// the same grains, which is what draws the streaks (line integral convolution).
Batch smear(const Planet& planet, const WindField& winds, Points points, double step) {
    Batch sum = noise(planet.wind.swirl_seed, points, streak_scale);
    for (int sample = 1; sample < streak_samples; ++sample) {
        const Places places = Places::of(points);
        const Wind wind = winds.wind_at(places, on_land(planet, places));
        // Points lie on a unit sphere, so metres are divided by the planet radius, and the moved
        // point is normalised to bring it back to the surface. The wind is found anew at each
        // point, so the path bends with the flow.
        points = normalise(points + Compass(points).direction(wind.east, wind.north) * (step / planet_radius));
        sum += noise(planet.wind.swirl_seed, points, streak_scale);
    }
    return sum;
}

} // namespace

Texel pack_colour(const Colour& colour, double scale) {
    const Colour scaled = colour * scale;
    return rgba(saturate<std::uint8_t>(scaled.r), saturate<std::uint8_t>(scaled.g), saturate<std::uint8_t>(scaled.b));
}

Patches patches_at(const PaintParameters& paint, const Points& points) {
    const Points metres = points * planet_radius;
    const auto patches = [&](Seed seed, double span, std::uint32_t octaves) {
        return fbm(seed, metres * (1 / span), octaves);
    };
    // Soil and rock share a seed but differ in span, 1,500 km against 300 km, so they sample the
    // noise at different places.
    return {patches(paint.rock_seed, 1'500'000, 3), patches(paint.rock_seed, 300'000, 3),
            patches(paint.detail_seed, 60'000, 4)};
}

Colour ground_colour(const PaintParameters& paint, const Climate& climate, const Point& point) {
    if (climate.biome == Biome::SeaIce || climate.biome == Biome::IceSheet)
        return water_or_ice_colour(paint, climate);
    const Patches patches = patches_at(paint, Points::single(point));
    return land_colour(paint, climate, {patches.soil[0], patches.rock[0], patches.detail[0]});
}

void texel_colour(std::span<Texel> texels, const PaintParameters& paint, std::span<const Climate> climates,
                  const Points& points) {
    for (std::size_t at = 0; at < climates.size(); ++at)
        texels[at] = pack_colour(water_or_ice_colour(paint, climates[at]));

    // This relies on the order of the `Biome` values: those after `IceSheet` are land. A new biome
    // must be placed on the proper side of it.
    const Subset ground(
        Batch::generate(climates.size(), [&](auto at) { return climates[at].biome > Biome::IceSheet; }));
    if (ground.empty())
        return;
    // Patches are computed for land only, so they are numbered by `index`, while `at` is the place
    // among all texels.
    const Patches patches = patches_at(paint, points.only(ground));
    for (std::size_t index = 0; const std::size_t at : ground.places()) {
        const Patch patch{patches.soil[index], patches.rock[index], patches.detail[index]};
        texels[at] = pack_colour(land_colour(paint, climates[at], patch));
        ++index;
    }
}

void wind_colour(std::span<Texel> texels, const Planet& planet, const WindField& winds, const Places& places) {
    const Batch land = on_land(planet, places);
    const Batch speed = winds.wind_at(places, land).speed();
    const Batch streak =
        smear(planet, winds, places.points, streak_step) + smear(planet, winds, places.points, -streak_step);
    // Each smear counts the starting place, so 20 samples are averaged. A mean of 0.05 gives a
    // brightness of 1 at sea and 0.7 on land.
    const Batch brightness = (4 * streak / (2 * streak_samples) + 0.8) * where(land, 0.7, 1);
    for (std::size_t at = 0; at < places.size(); ++at)
        texels[at] = pack_colour(look_up(speed_ramp, speed[at]), brightness[at]);
}

} // namespace norvane_engine::world
