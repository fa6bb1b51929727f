#include "norvane_engine/world/wind.h"

#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"

namespace norvane_engine::world {
namespace {

constexpr Knot eastward[] = {{0, -5}, {15, -5.5}, {28, 0}, {45, 7}, {55, 8}, {62, 0}, {75, -4}, {90, 0}};
constexpr Knot poleward[] = {{0, 0}, {15, -2.5}, {28, 0}, {45, 1.5}, {62, 0}, {75, -1}, {90, 0}};

constexpr double northernmost_day = 200;
constexpr double swirl_period = 72;       // hours, in which the swirl slides by one cycle of its noise
constexpr double probe_distance = 50'000; // m to either side

/// The swirl is strongest in middle latitudes, and a third as strong in the subtropics.
Batch swirl_share(const Batch& latitude) {
    const auto bell = [&](double centre, double width) { return exp(-square((abs(latitude) - centre) / width)); };
    return bell(50, 15) + 0.35 * bell(15, 10);
}

} // namespace

double zonal_wind::east(double latitude) {
    return look_up(eastward, std::abs(latitude), smooth<double>);
}

double zonal_wind::north(double latitude) {
    if (std::isnan(latitude)) // a sign would make nothing of it
        return latitude;
    return look_up(poleward, std::abs(latitude), smooth<double>) * std::copysign(1, latitude);
}

WindField::WindField(const WindParameters& wind, double hour)
    : wind_(wind),
      hour_(hour),
      season_shift_(wind.season_shift *
                    std::cos(2 * pi * (wrap(hour / 24, days_in_year) - northernmost_day) / days_in_year)),
      storms_(live_storms(wind, hour)) {}

Wind WindField::wind_at(const Places& places, const Batch& on_land) const {
    const Points& points = places.points;
    const Compass compass(points);
    const Batch latitude = degrees(places.latitude);
    const Batch belt = latitude - belt_shift(wind_.boundary_wander, points) - season_shift_;
    const StormWind storms = wind_of_storms(storms_, places);

    // The swirl blows along the contours of a stream function, so it neither gathers air nor thins it.
    const double cycle_length = planet_radius / wind_.swirl_scale;
    const Batch swirl = swirl_share(latitude) * (3 * wind_.swirl_speed * cycle_length / (2 * probe_distance));
    const Batch east = belt.map(zonal_wind::east) - stream_across(points, compass.north) * swirl;
    const Batch north = belt.map(zonal_wind::north) + stream_across(points, compass.east) * swirl;

    const Batch drag = where(on_land, wind_.over_land, 1);
    return {.east = drag * (east + dot(compass.east, storms.velocity)),
            .north = drag * (north + dot(compass.north, storms.velocity)),
            .storminess = storms.storminess};
}

/// By how much the stream function rises from a probe behind each point to one ahead of it.
Batch WindField::stream_across(const Points& points, const Points& direction) const {
    const auto stream = [&](double distance) {
        const Points probes = normalise(points + direction * (distance / planet_radius));
        return fbm(wind_.swirl_seed, sliding(probes, wind_.swirl_scale, hour_ / swirl_period), 2);
    };
    return stream(probe_distance) - stream(-probe_distance);
}

} // namespace norvane_engine::world
