#pragma once

#include "norvane_engine/planet_frame.h"

namespace norvane_engine::world {

// In radians.
double latitude_of(const Point& point);
double longitude_of(const Point& point);

/// Zero for a vector that has no length.
glm::dvec3 direction_of(const glm::dvec3& vector);

/// The local directions at a point.
struct Compass {
    glm::dvec3 east;
    glm::dvec3 north;

    explicit Compass(const Point& point);
};

/// Where a great circle leads. The bearing is in radians from north towards east, the distance in metres.
Point destination(const Point& start, double bearing, double distance);

/// One of `count` points that cover the sphere evenly.
Point fibonacci_point(int index, int count);

} // namespace norvane_engine::world
