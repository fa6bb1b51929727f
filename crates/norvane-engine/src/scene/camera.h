#pragma once

#include "norvane_engine/planet_frame.h"

namespace norvane_engine::scene::camera {

/// Half the view's height at unit distance: the tangent of 15°.
inline constexpr double spread = 0.2679491924311227;

/// A step of the camera, or such a step per second.
struct Motion {
    double right = 0; ///< pixels
    double down = 0;  ///< pixels
    double zoom = 0;  ///< the natural logarithm of the factor
    double turn = 0;  ///< radians

    bool is_negligible() const;

    Motion operator+(const Motion& other) const;
    Motion operator*(double factor) const;
};

/// Looks straight down at the planet's centre.
struct Camera {
    Point position;   ///< below the camera
    glm::dvec3 north; ///< up on the screen, a unit tangent at `position`
    double distance;  ///< metres above the ground

    /// Angles in degrees. The distance is held to the camera's range.
    static Camera create(double latitude, double longitude, double distance);

    /// Right on the screen.
    glm::dvec3 east() const { return glm::cross(north, position); }

    /// On the ground below the camera, in a view of `height` pixels.
    double metres_per_pixel(double height) const { return 2 * distance * spread / height; }

    /// Pans, so that the ground follows the pointer, then zooms, then turns.
    void steer(const Motion& motion, double height);

    /// To the equator at the same longitude, north up, with the whole planet in view.
    void reset();

    bool operator==(const Camera&) const = default;
};

} // namespace norvane_engine::scene::camera
