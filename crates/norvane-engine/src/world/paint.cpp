#include "norvane_engine/world/paint.h"

#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"
#include "norvane_engine/world/relief.h"
#include "norvane_engine/world/sphere.h"
#include "norvane_engine/world/wind.h"

namespace norvane_engine::world {
namespace {

using Colour = glm::dvec3;

Texel pack_colour(const Colour& colour) {
    return rgba(saturate<std::uint8_t>(colour.r), saturate<std::uint8_t>(colour.g), saturate<std::uint8_t>(colour.b));
}

Colour ground_colour(const PaintParameters& paint, const Climate& climate, const Point& point) {
    if (climate.biome == biome::Biome::SeaIce)
        return {214, 224, 232};
    if (climate.biome == biome::Biome::IceSheet)
        return {242, 245, 248};
    const auto patches = [&](Seed seed, double length, std::uint32_t octaves) {
        return fbm(seed, point * planet_radius / length, octaves);
    };
    const double red = 0.7 * smooth((patches(paint.rock_seed, 1'500'000, 3) - 0.1) / 0.35);
    const double bare =
        smooth((patches(paint.rock_seed, 300'000, 3) - 0.1) / 0.3) + smooth((climate.height - 1500) / 2500);
    const Colour soil =
        blend(blend<Colour>({222, 196, 150}, {186, 104, 62}, red), {128, 120, 110}, std::min(0.6 * bare, 1.0));
    const Colour grass = blend<Colour>({150, 146, 88}, {92, 116, 56}, smooth((climate.aridity - 0.12) / 0.33));
    const Colour forest = climate.mean > 18 ? blend<Colour>({48, 80, 40}, {26, 62, 30}, smooth((climate.mean - 18) / 6))
                                            : blend<Colour>({34, 52, 40}, {48, 80, 40}, smooth(climate.mean / 10));
    const Colour plants = blend(grass, forest, smooth((climate.aridity - 0.4) * 2));
    const Colour cover = blend({122, 116, 96}, plants, smooth((climate.hottest - (paint.treeline - 3)) / 6));
    return blend(soil, cover, smooth((climate.aridity - 0.03) / 0.42)) *
           (1 + 0.24 * patches(paint.detail_seed, 60'000, 4));
}

Colour speed_colour(double speed) {
    const std::pair<double, Colour> stops[] = {
        {0, {30, 40, 140}}, {6, {40, 150, 90}}, {12, {200, 200, 60}}, {18, {220, 80, 60}}, {26, {230, 90, 230}}};
    for (const auto* to = stops + 1; to != std::end(stops); ++to)
        if (speed <= to->first)
            return blend(to[-1].second, to->second, (speed - to[-1].first) / (to->first - to[-1].first));
    return std::end(stops)[-1].second;
}

} // namespace

Texel texel_colour(const PaintParameters& paint, const Climate& climate, const Point& point) {
    if (climate.biome >= biome::Biome::SeaIce)
        return pack_colour(ground_colour(paint, climate, point));
    return pack_colour(blend<Colour>({32, 78, 118}, {12, 30, 66}, smooth(-climate.height / paint.ocean_darkens_to)));
}

Texel wind_colour(const Planet& planet, const Point& point, double hour) {
    const auto surface = [&](const Point& at) {
        return broad_height(planet.relief, latitude_of(at), longitude_of(at)) >= 0 ? Over::Land : Over::Sea;
    };
    const auto wind = [&](const Point& at) { return wind_at(planet.wind, at, surface(at), hour); };
    double streak = 0;
    for (const double sense : {1, -1}) {
        Point at = point;
        for (int sample = 0; sample < 10; ++sample) {
            if (sample > 0)
                at = direction_of(at + heading(wind(at), at) * (sense * 20'000 / planet_radius));
            streak += noise(planet.wind.swirl_seed, 254.84 * at);
        }
    }
    const double brightness = (streak * 4 / 20 + 0.8) * (surface(point) == Over::Land ? 0.7 : 1);
    return pack_colour(speed_colour(wind(point).speed()) * brightness);
}

} // namespace norvane_engine::world
