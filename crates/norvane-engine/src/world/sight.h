#pragma once

#include "norvane_engine/planet_frame.h"
#include "norvane_engine/scene/map_window.h"

#include <cstdint>

namespace norvane_engine::world {

/// What the survey and the forecast know of the view.
struct Sight {
    scene::MapWindow window;
    Point eye{1, 0, 0};    ///< below the camera
    double reach = -1;     ///< the cosine of the angle from `eye` to the edge of what is seen of the globe
    std::uint8_t flat = 0; ///< the projection: odd for the flat map

    /// Whether a place, given both in degrees and as a point, is in sight.
    bool holds(double latitude, double longitude, const Point& point) const {
        return flat & 1 ? window.holds(latitude, longitude) : glm::dot(point, eye) >= reach;
    }

    bool operator==(const Sight&) const = default;
};

} // namespace norvane_engine::world
