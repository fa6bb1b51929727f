#pragma once

#include "norvane_engine/planet_frame.h"
#include "norvane_engine/scene/map_window.h"

namespace norvane_engine::world {

/// What the survey and the forecast know of the view.
struct Sight {
    scene::MapWindow window;
    Point eye{1, 0, 0}; ///< below the camera
    double reach = -1;  ///< the cosine of the angle from `eye` to the edge of what is seen of the globe
    bool flat = false;  ///< the map's window counts, and not the globe

    /// Whether a place, given both in degrees and as a point, is in sight.
    bool holds(double latitude, double longitude, const Point& point) const {
        return flat ? window.holds(latitude, longitude) : glm::dot(point, eye) >= reach;
    }

    bool operator==(const Sight&) const = default;
};

} // namespace norvane_engine::world
