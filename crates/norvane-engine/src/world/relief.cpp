#include "norvane_engine/world/relief.h"

#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"
#include "norvane_engine/world/sphere.h"

#include <unordered_map>
#include <vector>

namespace norvane_engine::world {

glm::dvec3 warp(const Continents& continents, const Point& point, std::uint32_t cap) {
    const auto component = [&](Seed seed) {
        return fbm(seed, point * continents.continent_scale, std::min(cap, continents.warp_octaves));
    };
    const auto& [x, y, z] = continents.warp_seeds;
    return {component(x), component(y), component(z)};
}

double continental(const Continents& continents, const Point& point, std::uint32_t cap) {
    const auto warped = point * continents.continent_scale + continents.warp_reach * warp(continents, point, cap);
    return fbm(continents.continent_seed, warped, std::min(cap, continents.continent_octaves));
}

double sea_threshold(const Continents& continents, double land_share) {
    constexpr int count = 32768;
    std::vector<double> samples;
    for (int index = 0; index < count; ++index)
        samples.push_back(continental(continents, fibonacci_point(index, count), no_cap));
    std::ranges::sort(samples, [](double a, double b) { return std::strong_order(a, b) < 0; });
    return samples[std::min<std::size_t>(saturate<std::size_t>((1 - land_share) * count), count - 1)];
}

double height(const Relief& relief, const Point& point, std::uint32_t cap) {
    const double excess = continental(relief.continents, point, cap) - relief.sea_threshold;
    if (!(excess >= 0))
        return -relief.abyss * (1 - std::exp(excess / relief.shelf_falloff));

    const double rise = relief.interior_rise * (1 - std::exp(-excess / relief.interior_reach));
    const double inland = smooth(excess / relief.inland);
    const double off_belt = std::abs(fbm(relief.belt_seed, point * relief.belt_scale, relief.belt_octaves));
    const double belt = 1 - smooth(off_belt / relief.belt_width);
    const double ridges = ridged(relief.ridge_seed, point * relief.ridge_scale, std::min(cap, relief.mountain_octaves));
    return rise + relief.peaks * std::pow(inland * belt * ridges, relief.curve);
}

double broad_height(const Relief& relief, double latitude, double longitude) {
    thread_local std::unordered_map<int, double> memo;
    thread_local std::uint64_t memo_id = 0;
    if (memo_id != relief.id || memo.size() > 1 << 20) {
        memo.clear();
        memo_id = relief.id;
    }
    const int row = saturate<short>(std::round(glm::degrees(latitude) * 4));
    const int column = saturate<short>(std::round(glm::degrees(wrap(longitude, 2 * pi) - pi) * 4));
    const auto [entry, is_new] = memo.try_emplace(row * 1441 + column);
    if (is_new)
        entry->second =
            height(relief, point_at(glm::radians(row / 4.0), glm::radians(column / 4.0 + 180)), relief.broad_octaves);
    return entry->second;
}

} // namespace norvane_engine::world
