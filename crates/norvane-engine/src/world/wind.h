#pragma once

#include "norvane_engine/planet_frame.h"
#include "norvane_engine/world/parameters.h"

namespace norvane_engine::world {

/// In m/s.
struct Wind {
    double east;
    double north;

    double speed() const { return std::sqrt(east * east + north * north); }
};

enum class Over { Sea, Land };

/// Trade winds, westerlies and polar easterlies, at a latitude in degrees.
Wind zonal_wind(double latitude);

/// The degrees by which the season has moved the belts north.
double season_shift(const WindParameters& wind, double hour);

Wind wind_at(const WindParameters& wind, const Point& point, Over surface, double hour);

/// The unit vector along which a wind blows at a point; zero in a calm.
glm::dvec3 heading(const Wind& wind, const Point& point);

/// From -1 in a high to 1 in a low.
double storminess(const WindParameters& wind, const Point& point, double hour);

} // namespace norvane_engine::world
