/*
 * Sums octaves of noise in one shared loop, `octave_mean`, which passes each octave through a
 * given shape; the smooth and ridged sums differ in shape and step, and the wobble is a smooth sum
 * of two octaves.
 */
#include "norvane_engine/world/noise.h"

#include "norvane_engine/world/mathematics.h"

namespace norvane_engine::world {
namespace {

template <typename Shape>
Batch octave_mean(Seed seed, const Points& points, std::uint32_t octaves, double step, Shape shape) {
    // Gives a batch of zeros as long as the points.
    Batch sum = points.x * 0;
    double weights = 0;
    double frequency = 1;
    for (std::uint32_t octave = 0; octave < octaves; ++octave, frequency *= 2) {
        sum += shape(noise(seed, points, frequency, step * octave)) * (1 / frequency);
        weights += 1 / frequency;
    }
    // Three octaves weigh 1, 0.5 and 0.25, so their sum is divided by 1.75.
    return sum / weights;
}

} // namespace

Batch fbm(Seed seed, const Points& points, std::uint32_t octaves, double step) {
    return octave_mean(seed, points, octaves, step, std::identity{});
}

Batch ridged(Seed seed, const Points& points, std::uint32_t octaves) {
    // Noise of 0 gives 1, 0.25 gives 0.25, and 0.5 or beyond gives 0.
    const auto crest = [](const Batch& value) { return square(max(0, 1 - 2 * abs(value))); };
    return octave_mean(seed, points, octaves, ridged_step, crest);
}

Points sliding(const Points& points, double scale, double time) {
    return {points.x * scale, points.y * scale, points.z * scale + time};
}

Batch wobble(Seed seed, double scale, const Points& points) {
    return fbm(seed, points * scale, 2);
}

Batch belt_shift(const Wander& wander, const Points& points) {
    return 2 * wander.degrees * wobble(wander.wobble_seed, wander.scale, points);
}

} // namespace norvane_engine::world
