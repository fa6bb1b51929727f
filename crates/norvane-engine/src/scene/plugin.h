#pragma once

#include "ecs/app.h"
#include "norvane_engine/scene/map_window.h"

#include <cstdint>
#include <optional>

namespace norvane_engine::scene {

/// What the engine looks at, and when: the world time, the camera and the flat map's window.
struct ScenePlugin {
    std::optional<double> start_time;
    double latitude = 0;
    double longitude = 0;
    double distance = 0;
    MapWindow map_window;
    std::uint8_t projection = 0;

    void build(ecs::App& app) const;
};

} // namespace norvane_engine::scene
