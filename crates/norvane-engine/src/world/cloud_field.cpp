#include "norvane_engine/world/cloud_field.h"

#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"
#include "norvane_engine/world/random.h"

namespace norvane_engine::world::clouds {
namespace {

constexpr double second_phase_lead = 8.65;    // change periods, so that the two phases do not look alike
constexpr double least_parallel_share = 0.05; // of the planet's radius; it keeps the poles from spinning
constexpr double streak_change_rate = 3;      // relative to the weather
constexpr double veil_edge = 0.08;            // half of the range of noise over which the veil fades in

} // namespace

CloudField::CloudField(const Planet& planet, double hour)
    : clouds_(planet.clouds), seed_(planet.world.seed), hour_(hour), winds_(planet.wind, hour) {}

/// A pattern carried along by the belt's wind. The belts would shear it ever further, so it starts afresh in every flow
/// period, and two copies half a period apart fade into each other to hide that.
template <typename Pattern>
Batch CloudField::drifting(const Places& row, Pattern pattern) const {
    const double latitude = row.parallel();
    const double radius = std::max(std::cos(latitude), least_parallel_share) * planet_radius;
    const double radians_an_hour =
        zonal_wind::east(degrees(latitude) - winds_.season_shift()) * seconds_per_hour / radius;
    Batch sum = 0;
    for (const int phase : {0, 1}) {
        const double periods = hour_ / clouds_.flow_period + 0.5 * phase;
        const double age = periods - std::trunc(periods);
        const Points origins = Points::at(latitude, row.longitude - clouds_.flow_period * age * radians_an_hour);
        const double time = hour_ / clouds_.change_period + second_phase_lead * phase;
        sum += (1 - std::abs(2 * age - 1)) * pattern(origins, time);
    }
    return sum;
}

/// Fine noise, smeared along the wind and scaled back up to the contrast that the smearing cost it.
Batch CloudField::streaks(const Points& points, const Points& downwind, double time) const {
    Batch sum = 0;
    for (std::uint32_t sample = 0; sample < clouds_.streak_samples; ++sample) {
        const double behind = clouds_.streak_length * sample / clouds_.streak_samples;
        const Points upwind = normalise(points + downwind * (-behind / planet_radius));
        sum +=
            fbm(mix(seed_ ^ salt::cloud_streak), sliding(upwind, clouds_.detail_scale, streak_change_rate * time), 3);
    }
    return sum / std::sqrt(clouds_.streak_samples);
}

Batch CloudField::cloud_density(const Places& row, const Batch& cloudiness) const {
    const Wind wind = winds_.wind_at(row, false);
    const Points downwind = Compass(row.points).direction(wind.east, wind.north);
    const Batch clearing = drifting(row, [&](const Points& points, double time) {
        const Batch weather = fbm(mix(seed_ ^ salt::cloud_weather), sliding(points, clouds_.weather_scale, time),
                                  clouds_.weather_octaves);
        return blend(weather, streaks(points, downwind, time), clouds_.detail_share);
    });
    const Batch cover = cloudiness + clouds_.storm_cloud * wind.storminess - 2 * clouds_.weather_strength * clearing;
    return clamp(clouds_.edge_softness * (cover - 0.5) + 0.5, 0, 1);
}

Batch CloudField::veil(const Places& row) const {
    // Squeezing the noise from north to south draws it out along the parallels, most of all at the equator.
    const double stretch = blend(1, clouds_.veil_stretch, square(std::cos(row.parallel())));
    const Batch value = drifting(row, [&](const Points& points, double time) {
        const Points squeezed{points.x, points.y, points.z * stretch};
        return fbm(mix(seed_ ^ salt::cloud_veil), sliding(squeezed, clouds_.veil_scale, time), 3);
    });
    const double threshold = 1 - clouds_.veil_cover;
    return clouds_.veil_opacity * smoothstep(threshold - veil_edge, threshold + veil_edge, value + 0.5);
}

} // namespace norvane_engine::world::clouds
