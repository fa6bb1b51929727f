/*
 * Moves a camera over a sphere without latitude or longitude, so the poles need no special case
 * while steering. The state is a unit position, a unit tangent pointing up the screen and a
 * clamped distance. steer turns both vectors about one axis to pan, then scales the distance, then
 * spins the tangent about the position.
 */
#include "norvane_engine/scene/camera.h"

#include <algorithm>

namespace norvane_engine::scene::camera {
namespace {

constexpr double least_distance = 10;         ///< metres
constexpr double most_distance = 40'000'000;  ///< metres
constexpr double reset_distance = 20'000'000; ///< metres

constexpr double negligible_pixels = 0.01;
constexpr double negligible_zoom_and_turn = 1e-6;

double in_range(double distance) {
    return std::clamp(distance, least_distance, most_distance);
}

/// Rodrigues' formula, for unit vectors.
glm::dvec3 rotated(const glm::dvec3& vector, const glm::dvec3& axis, double angle) {
    return glm::normalize(vector * std::cos(angle) + glm::cross(axis, vector) * std::sin(angle) +
                          axis * glm::dot(axis, vector) * (1 - std::cos(angle)));
}

} // namespace

bool Motion::is_negligible() const {
    return std::abs(right) + std::abs(down) < negligible_pixels &&
           std::abs(zoom) + std::abs(turn) < negligible_zoom_and_turn;
}

// Zooms are logarithms, so adding them multiplies their factors: ln 2 + ln 2 is a factor of 4.
Motion Motion::operator+(const Motion& other) const {
    return {right + other.right, down + other.down, zoom + other.zoom, turn + other.turn};
}

Motion Motion::operator*(double factor) const {
    return {right * factor, down * factor, zoom * factor, turn * factor};
}

// The north vector does not vanish at a pole: there the longitude alone decides which way is up.
Camera Camera::create(double latitude, double longitude, double distance) {
    const double phi = glm::radians(latitude);
    const double lambda = glm::radians(longitude);
    return {.position = point_at(phi, lambda),
            .north = {-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda), std::cos(phi)},
            .distance = in_range(distance)};
}

void Camera::steer(const Motion& motion, double height) {
    // The camera goes against the drag: dragging right sends it west, dragging down sends it
    // north.
    const glm::dvec3 towards = motion.down * north - motion.right * east();
    if (const double pixels = glm::length(towards); pixels != 0) {
        const glm::dvec3 axis = glm::cross(position, towards / pixels);
        // From 1,000,000 m in a view 1000 pixels high, a pixel covers about 536 m, so 10 pixels
        // move the camera some 5.4 km.
        const double arc = pixels * metres_per_pixel(height) / planet_radius;
        position = rotated(position, axis, arc);
        north = rotated(north, axis, arc);
        // Rounding would slowly tilt north out of the tangent plane, and east() needs the two at
        // right angles.
        north = glm::normalize(north - position * glm::dot(north, position));
    }
    // A zoom of ln 2 halves the distance. A very negative one underflows to a factor of 0, and the
    // distance then stays as it was.
    if (const double factor = std::exp(motion.zoom); factor > 0)
        distance = in_range(distance / factor);
    north = rotated(north, position, -motion.turn);
}

void Camera::reset() {
    const glm::dvec3 level(position.x, position.y, 0);
    // Over a pole there is no longitude to keep, and normalizing a zero vector would give NaN.
    position = glm::dot(level, level) == 0 ? Point(1, 0, 0) : glm::normalize(level);
    north = {0, 0, 1};
    distance = reset_distance;
}

} // namespace norvane_engine::scene::camera
