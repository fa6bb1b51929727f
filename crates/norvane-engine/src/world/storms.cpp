#include "norvane_engine/world/storms.h"

#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/random.h"

#include <optional>

namespace norvane_engine::world {
namespace {

struct Family {
    double latitude; ///< degrees, where its storms are born
    double spread;   ///< degrees
    double sense;    ///< 1 for lows, -1 for highs
    double radius;   ///< relative to the knob, as is the weight of its speed
    double weight;
};
constexpr std::array<Family, 3> families{{{42, 12, 1, 1, 1}, {56, 10, 1, 1, 1}, {30, 6, -1, 2, 0.35}}};

constexpr double drift_speed = 10;       // m/s, eastward
constexpr double reach = 4;              // core radii
constexpr double eye_radius = 1;         // m
constexpr double least_full_speed = 0.1; // m/s

// A place feels the storms of its own band and of a few beside it. Bands do not wrap at the date line, which leaves a
// seam there; closing it would change every seed's weather.
constexpr double band_width = 24; // degrees
constexpr int bands_to_the_west = 2;
constexpr int bands_to_the_east = 1;

int band_of(double longitude) {
    return saturate<std::int16_t>(std::floor(degrees(longitude) / band_width));
}

/// Each family has one storm after another in every band and hemisphere, though not all of them come to life.
std::optional<Storm> storm_of(const WindParameters& wind, std::size_t family_index, int band, int hemisphere,
                              double hour) {
    const Seed key =
        mix(mix(mix(wind.storm_seed ^ static_cast<Seed>(band)) ^ family_index) ^ static_cast<Seed>(hemisphere));
    const double phase = hour / wind.storm_life + static_cast<double>(mix(~key)) * 0x1p-64;
    const double age = phase - std::floor(phase);
    const Seed draw = mix(static_cast<Seed>(saturate<std::int64_t>(std::floor(phase))) ^ key);
    if (fraction_of(draw) > wind.storm_chance || std::isnan(age))
        return std::nullopt;

    const Family& family = families[family_index];
    const double latitude = radians(hemisphere * (family.latitude + family.spread * (uniform(draw) - 0.5)));
    const double drift = wind.storm_life * age * seconds_per_hour * drift_speed / (planet_radius * std::cos(latitude));
    const double full_speed = family.weight * wind.storm_speed;
    const double speed = std::sin(pi * age) * full_speed;
    return Storm{.centre = point_at(latitude, radians((uniform(draw ^ 1) + band) * band_width) + drift),
                 .band = band,
                 .radius = wind.storm_radius * family.radius,
                 .speed = speed * family.sense * hemisphere,
                 .intensity = family.sense * square(speed / std::max(full_speed, least_full_speed))};
}

/// The bounds of a batch of places, which rule out most storms at a glance.
class Neighbourhood {
public:
    Neighbourhood(const Places& places, const Batch& band)
        : middle_(places.points[places.size() / 2]),
          bands_(std::ranges::minmax(band.values())),
          arc_(arc_from(std::ranges::min(dot(Points::single(middle_), places.points).values()))) {}

    bool may_feel(const Storm& storm) const {
        constexpr double slack = 1e-6; // radians, for rounding
        return storm.band >= bands_.min - bands_to_the_west && storm.band <= bands_.max + bands_to_the_east &&
               arc_from(glm::dot(middle_, storm.centre)) <= arc_ + reach * storm.radius / planet_radius + slack;
    }

private:
    static double arc_from(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)); }

    Point middle_;
    std::ranges::minmax_result<double> bands_;
    double arc_;
};

/// The share of a storm's speed: its core turns as a solid, and beyond that it fades with the square of the distance.
Batch profile(const Storm& storm, const Points& points) {
    const Batch distance = acos(clamp(dot(Points::single(storm.centre), points), -1, 1)) * planet_radius;
    const Batch x = distance / storm.radius;
    return where((distance >= eye_radius) * (x <= reach), min(x, 1 / square(x)), 0);
}

/// Whether places of these bands of longitude feel the storms of a band.
Batch feel(const Batch& band, int storm_band) {
    return (band <= storm_band + bands_to_the_west) * (band >= storm_band - bands_to_the_east);
}

Points velocity_of(const Storm& storm, const Points& points, const Batch& share) {
    return normalise(cross(Points::single(storm.centre), points)) * (storm.speed * share);
}

} // namespace

Points storm_wind(const WindParameters& wind, const Points& points, std::size_t family, int band, int hemisphere,
                  double hour) {
    const auto storm = storm_of(wind, family, band, hemisphere, hour);
    return storm ? velocity_of(*storm, points, profile(*storm, points)) : Points{0, 0, 0};
}

std::vector<Storm> live_storms(const WindParameters& wind, double hour) {
    std::vector<Storm> storms;
    for (std::size_t family = 0; family < families.size(); ++family)
        for (const int hemisphere : {1, -1})
            for (int band = band_of(-pi) - bands_to_the_west; band <= band_of(pi) + bands_to_the_east; ++band)
                if (const auto storm = storm_of(wind, family, band, hemisphere, hour))
                    storms.push_back(*storm);
    return storms;
}

StormWind wind_of_storms(std::span<const Storm> storms, const Places& places) {
    const Batch band = places.longitude.map(band_of);
    const Neighbourhood neighbourhood(places, band);
    Points velocity{0, 0, 0};
    Batch storminess = 0;
    for (const Storm& storm : storms) {
        if (!neighbourhood.may_feel(storm))
            continue;
        const Batch share = feel(band, storm.band) * profile(storm, places.points);
        velocity = velocity + velocity_of(storm, places.points, share);
        storminess += storm.intensity * square(share);
    }
    return {velocity, clamp(storminess, -1, 1)};
}

} // namespace norvane_engine::world
