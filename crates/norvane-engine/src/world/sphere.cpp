#include "norvane_engine/world/sphere.h"

#include <algorithm>

namespace norvane_engine::world {

double latitude_of(const Point& point) {
    return std::asin(std::clamp(point.z, -1.0, 1.0));
}

double longitude_of(const Point& point) {
    return std::atan2(point.y, point.x);
}

glm::dvec3 direction_of(const glm::dvec3& vector) {
    const double length = glm::length(vector);
    return length > 0 ? vector / length : glm::dvec3(0);
}

Compass::Compass(const Point& point)
    : east(point.x == 0 && point.y == 0 ? glm::dvec3(0, 1, 0) : direction_of({-point.y, point.x, 0})),
      north(glm::cross(point, east)) {}

Point destination(const Point& start, double bearing, double distance) {
    const double arc = distance / planet_radius;
    const Compass compass(start);
    const auto heading = compass.east * std::sin(bearing) + compass.north * std::cos(bearing);
    return direction_of(start * std::cos(arc) + heading * std::sin(arc));
}

Point fibonacci_point(int index, int count) {
    constexpr double golden_angle = 2.399963229728653;
    const double z = 1 - 2 * (index + 0.5) / count;
    const double radius = std::sqrt(1 - z * z);
    return {radius * std::cos(index * golden_angle), radius * std::sin(index * golden_angle), z};
}

} // namespace norvane_engine::world
