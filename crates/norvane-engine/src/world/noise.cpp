#include "norvane_engine/world/noise.h"

#include "norvane_engine/world/mathematics.h"

namespace norvane_engine::world {
namespace {

// Each octave is moved on by a step, so that their lattices do not line up.
constexpr double smooth_step = 17.31;
constexpr double ridged_step = 31.7;

template <typename Shape>
Batch octave_mean(Seed seed, const Points& points, std::uint32_t octaves, double step, Shape shape) {
    Batch sum = points.x * 0;
    double weights = 0;
    double frequency = 1;
    for (std::uint32_t octave = 0; octave < octaves; ++octave, frequency *= 2) {
        sum += shape(noise(seed, points, frequency, step * octave)) * (1 / frequency);
        weights += 1 / frequency;
    }
    return sum / weights;
}

} // namespace

Batch fbm(Seed seed, const Points& points, std::uint32_t octaves) {
    return octave_mean(seed, points, octaves, smooth_step, std::identity{});
}

Batch ridged(Seed seed, const Points& points, std::uint32_t octaves) {
    const auto crest = [](const Batch& value) { return square(max(0, 1 - 2 * abs(value))); };
    return octave_mean(seed, points, octaves, ridged_step, crest);
}

Points sliding(const Points& points, double scale, double time) {
    return {points.x * scale, points.y * scale, points.z * scale + time};
}

Batch wobble(const Wander& wander, const Points& points) {
    return 2 * wander.degrees * fbm(wander.wobble_seed, points * wander.scale, 2);
}

} // namespace norvane_engine::world
