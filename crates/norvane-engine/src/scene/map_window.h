#pragma once

namespace norvane_engine::scene {

/// The part of the flat map that is shown: u runs from west to east and v from north to south, both from 0 to 1.
struct MapWindow {
    float u_min = 0;
    float v_min = 0;
    float u_max = 1;
    float v_max = 1;

    /// Whether a place, in degrees, lies in the window or in a narrow margin around it.
    bool holds(double latitude, double longitude) const {
        constexpr float margin = 0.02F;
        const float u = (static_cast<float>(longitude) + 180) / 360;
        const float v = (90 - static_cast<float>(latitude)) / 180;
        return u_min - margin <= u && u <= u_max + margin && v_min - margin <= v && v <= v_max + margin;
    }

    bool operator==(const MapWindow&) const = default;
};

} // namespace norvane_engine::scene
