/*
 * Turns points on the sphere into heights. A warped noise gives a continental value, the sea
 * threshold splits it into land and sea floor, and both start from about 0 at the coast. The
 * threshold is a quantile of the same noise, sampled with uncapped octaves over the whole sphere,
 * and has to be in the relief record before `height` is called.
 */
#include "norvane_engine/world/relief.h"

#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"

#include <vector>

namespace norvane_engine::world {
namespace {

constexpr std::size_t threshold_samples = 32768;

/// `warp` of points already at the continents' scale.
Points warp_scaled(const Continents& continents, const Points& scaled, std::uint32_t cap) {
    const std::uint32_t octaves = std::min(cap, continents.warp_octaves);
    const auto& [x, y, z] = continents.warp_seeds;
    return {fbm(x, scaled, octaves), fbm(y, scaled, octaves), fbm(z, scaled, octaves)};
}

/// The interior rises gently from the coast, and mountains stand in belts along the zero line of a noise.
Batch land_height(const Relief& relief, const Points& points, const Batch& excess, std::uint32_t cap) {
    // The rise levels off: at an excess of one `interior_reach` it has gained about 63% of
    // `interior_rise`.
    const Batch rise = relief.interior_rise * (1 - exp(-excess / relief.interior_reach));
    const Batch inland = smooth(excess / relief.inland);
    const Batch off_belt = abs(fbm(relief.belt_seed, points * relief.belt_scale, relief.belt_octaves));
    const Batch belt = 1 - smooth(off_belt / relief.belt_width);
    const Batch ridges = ridged(relief.ridge_seed, points * relief.ridge_scale, std::min(cap, relief.mountain_octaves));
    // The factors multiply, so a mountain needs all three at once: far enough inland, inside a
    // belt and on a ridge.
    return rise + relief.peaks * pow(inland * belt * ridges, relief.curve);
}

Points fibonacci_batch(std::size_t first) {
    std::array<Point, Batch::capacity> points;
    for (std::size_t index = 0; index < points.size(); ++index)
        points[index] = fibonacci_point(first + index, threshold_samples);
    const auto along = [&](int axis) {
        return Batch::generate(points.size(), [&](std::size_t index) { return points[index][axis]; });
    };
    return {along(0), along(1), along(2)};
}

} // namespace

Points warp(const Continents& continents, const Points& points, std::uint32_t cap) {
    return warp_scaled(continents, points * continents.continent_scale, cap);
}

Batch continental(const Continents& continents, const Points& points, std::uint32_t cap) {
    const Points scaled = points * continents.continent_scale;
    const Points warped = scaled + warp_scaled(continents, scaled, cap) * continents.warp_reach;
    return fbm(continents.continent_seed, warped, std::min(cap, continents.continent_octaves));
}

double sea_threshold(const Continents& continents, double land_share) {
    std::vector<double> samples;
    while (samples.size() < threshold_samples) {
        const Batch batch = continental(continents, fibonacci_batch(samples.size()), no_cap);
        std::ranges::copy(batch.values(), std::back_inserter(samples));
    }
    // With a land share of 0.25, 0.75 * 32768 = 24576 samples come before the coast. A land share
    // of 0 would point one past the end, hence the cap at the last sample.
    const std::size_t at_sea = saturate<std::size_t>((1 - land_share) * threshold_samples);
    const auto coast = samples.begin() + std::min(at_sea, threshold_samples - 1);
    // Plain `<` is no valid ordering once a NaN turns up; the strong order ranks every double.
    std::ranges::nth_element(samples, coast, [](double a, double b) { return std::is_lt(std::strong_order(a, b)); });
    return *coast;
}

Batch height(const Relief& relief, const Points& points, std::uint32_t cap) {
    const Batch excess = continental(relief.continents, points, cap) - relief.sea_threshold;
    // This is 0 at the threshold and sinks towards `-abyss` as the excess falls. Above the
    // threshold it means nothing, and the merge puts the land's height there.
    const Batch sea_floor = -relief.abyss * (1 - exp(excess / relief.shelf_falloff));
    const Subset land(excess >= 0);
    return land.empty() ? sea_floor
                        : land.merge(land_height(relief, points.only(land), land.of(excess), cap), sea_floor);
}

} // namespace norvane_engine::world
