#include "norvane_engine/world/wind.h"

#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"
#include "norvane_engine/world/random.h"
#include "norvane_engine/world/sphere.h"

namespace norvane_engine::world {
namespace {

constexpr Knot eastward[] = {{0, -5}, {15, -5.5}, {28, 0}, {45, 7}, {55, 8}, {62, 0}, {75, -4}, {90, 0}};
constexpr Knot poleward[] = {{0, 0}, {15, -2.5}, {28, 0}, {45, 1.5}, {62, 0}, {75, -1}, {90, 0}};

struct Family {
    double latitude, spread, sense, radius, weight;
};
constexpr Family families[] = {{42, 12, 1, 1, 1}, {56, 10, 1, 1, 1}, {30, 6, -1, 2, 0.35}};

glm::dvec3 storm_wind(const WindParameters& wind, const Point& point, unsigned index, int band, int hemisphere,
                      double hour) {
    const Family& family = families[index];
    const auto key = mix(mix(mix(wind.storm_seed ^ static_cast<Seed>(band)) ^ index) ^ static_cast<Seed>(hemisphere));
    const double phase = hour / wind.storm_life + static_cast<double>(mix(~key)) * 0x1p-64;
    glm::dvec3 sum(0);
    for (const double birth : {std::floor(phase) - 1, std::floor(phase)}) {
        const auto draw = mix(static_cast<Seed>(saturate<std::int64_t>(birth)) ^ key);
        const double age = phase - birth;
        if (fraction_of(draw) > wind.storm_chance || !(age >= 0 && age <= 1))
            continue;
        const double latitude = glm::radians(hemisphere * (family.latitude + family.spread * (uniform(draw) - 0.5)));
        const double longitude = glm::radians((uniform(draw ^ 1) + band) * 24) +
                                 wind.storm_life * age * 3600 * 10 / (planet_radius * std::cos(latitude));
        const Point centre = point_at(latitude, longitude);
        const double distance = std::acos(std::clamp(glm::dot(centre, point), -1.0, 1.0)) * planet_radius;
        const double x = distance / (wind.storm_radius * family.radius);
        if (x > 4 || distance < 1)
            continue;
        sum += std::sin(pi * age) * family.weight * wind.storm_speed * family.sense * hemisphere *
               (x < 1 ? x : 1 / (x * x)) * direction_of(glm::cross(centre, point));
    }
    return sum;
}

template <typename Visit>
void each_storm(const WindParameters& wind, const Point& point, double hour, Visit visit) {
    const int own_band = saturate<short>(std::floor(glm::degrees(longitude_of(point)) / 24));
    for (unsigned family = 0; family < std::size(families); ++family)
        for (const int hemisphere : {1, -1})
            for (int band = own_band - 2; band <= own_band + 1; ++band)
                visit(families[family], storm_wind(wind, point, family, band, hemisphere, hour));
}

double bell(double x) {
    return std::exp(-x * x);
}

} // namespace

Wind zonal_wind(double latitude) {
    return {look_up(eastward, std::abs(latitude), smooth),
            look_up(poleward, std::abs(latitude), smooth) * std::copysign(1, latitude)};
}

double season_shift(const WindParameters& wind, double hour) {
    return wind.season_shift * std::cos(2 * pi * (wrap(hour / 24, days_in_year) - 200) / days_in_year);
}

Wind wind_at(const WindParameters& wind, const Point& point, Over surface, double hour) {
    const double latitude = glm::degrees(latitude_of(point));
    const Wind zonal = zonal_wind(latitude - displacement(wind.boundary_wander, point) - season_shift(wind, hour));

    const Compass compass(point);
    const auto stream = [&](const glm::dvec3& side) {
        const Point probe = direction_of(point + side * (50'000 / planet_radius));
        return fbm(wind.swirl_seed, probe * wind.swirl_scale + glm::dvec3(0, 0, hour / 72), 2);
    };
    const double belts = bell((std::abs(latitude) - 50) / 15) + 0.35 * bell((std::abs(latitude) - 15) / 10);
    const double strength = planet_radius / wind.swirl_scale * belts * 3 * wind.swirl_speed / 100'000;

    glm::dvec3 storms(0);
    each_storm(wind, point, hour, [&](const Family&, const glm::dvec3& velocity) { storms += velocity; });

    const double drag = surface == Over::Land ? wind.over_land : 1;
    return {drag * (zonal.east + glm::dot(compass.east, storms) -
                    (stream(compass.north) - stream(-compass.north)) * strength),
            drag * (zonal.north + (stream(compass.east) - stream(-compass.east)) * strength +
                    glm::dot(compass.north, storms))};
}

glm::dvec3 heading(const Wind& wind, const Point& point) {
    const Compass compass(point);
    return direction_of(wind.east * compass.east + wind.north * compass.north);
}

double storminess(const WindParameters& wind, const Point& point, double hour) {
    double sum = 0;
    each_storm(wind, point, hour, [&](const Family& family, const glm::dvec3& velocity) {
        const double share = glm::length(velocity) / std::max(family.weight * wind.storm_speed, 0.1);
        sum += family.sense * share * share;
    });
    return std::clamp(sum, -1.0, 1.0);
}

} // namespace norvane_engine::world
