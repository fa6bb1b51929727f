#include "norvane_engine/world/noise.h"

#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/random.h"

#include <glm/common.hpp>

namespace norvane_engine::world {
namespace {

// Each octave is moved by a step, so that their lattices do not line up.
constexpr double smooth_step = 17.31;
constexpr double ridged_step = 31.7;

constexpr double gradients[12][3] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                     {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1}};

double fade(double f) {
    return f * f * f * (f * (6 * f - 15) + 10);
}

template <typename Shape>
double octave_mean(Seed seed, const glm::dvec3& point, std::uint32_t octaves, double step, Shape shape) {
    double sum = 0;
    double weights = 0;
    double frequency = 1;
    for (std::uint32_t octave = 0; octave < octaves; ++octave, frequency *= 2) {
        sum += shape(noise(seed, point * frequency + step * octave)) / frequency;
        weights += 1 / frequency;
    }
    return sum / weights;
}

} // namespace

double noise(Seed seed, const glm::dvec3& point) {
    const glm::dvec3 cell = glm::floor(point);
    const glm::dvec3 f = point - cell;
    const auto whole = [](double value) { return static_cast<std::uint64_t>(saturate<std::int64_t>(value)); };
    const std::uint64_t x = whole(cell.x), y = whole(cell.y), z = whole(cell.z);
    const auto corner = [&](unsigned dx, unsigned dy, unsigned dz) {
        const auto hash = (x + dx) * 0x9e3779b97f4a7c15 ^ (y + dy) * 0xc2b2ae3d27d4eb4f ^ (z + dz) * 0x165667b19e3779f9;
        const auto& gradient = gradients[mix(hash ^ seed) % 12];
        return gradient[0] * (f.x - dx) + gradient[1] * (f.y - dy) + gradient[2] * (f.z - dz);
    };
    const double u = fade(f.x), v = fade(f.y), w = fade(f.z);
    return blend(blend(blend(corner(0, 0, 0), corner(1, 0, 0), u), blend(corner(0, 1, 0), corner(1, 1, 0), u), v),
                 blend(blend(corner(0, 0, 1), corner(1, 0, 1), u), blend(corner(0, 1, 1), corner(1, 1, 1), u), v), w);
}

double fbm(Seed seed, const glm::dvec3& point, std::uint32_t octaves) {
    return octave_mean(seed, point, octaves, smooth_step, std::identity{});
}

double ridged(Seed seed, const glm::dvec3& point, std::uint32_t octaves) {
    return octave_mean(seed, point, octaves, ridged_step, [](double value) {
        const double crest = std::max(1 - 2 * std::abs(value), 0.0);
        return crest * crest;
    });
}

double wobble(Seed seed, double scale, const Point& point) {
    return fbm(seed, point * scale, 2);
}

double displacement(const Wander& wander, const Point& point) {
    return 2 * wander.degrees * wobble(wander.wobble_seed, wander.scale, point);
}

} // namespace norvane_engine::world
