#pragma once

#include "norvane_engine/app/viewport.h"
#include "norvane_engine/scene/camera.h"
#include "norvane_engine/scene/map_window.h"
#include "norvane_engine/scene/projection.h"
#include "norvane_engine/scene/time.h"

#include <glm/vec4.hpp>

namespace norvane_engine::render {

// The shaders' uniform blocks. The shaders say what each component holds.

struct View {
    glm::vec4 up_reach, east_spread, north_aspect, sun_clearance, season, layers;
};

struct Frame {
    glm::vec4 size, season, sun, window;
};

struct Screen {
    glm::vec4 size;
};

/// All that the scene and the knobs contribute to the picture of the planet.
struct Shot {
    app::Viewport size;
    bool flat = false;
    scene::camera::Camera camera;
    scene::MapWindow window;

    Point sun;
    double day = 0;           ///< of the year
    double snow_limit = 0;    ///< °C
    double sea_ice_limit = 0; ///< °C
    double low_height = 0;    ///< metres
    double high_height = 0;   ///< metres
    double cloud_shadow = 0;
    double relief = 0;

    View view() const;
    Frame frame() const;
    Screen screen() const;

    /// Equal, but for a drift of the sun and the season that changes no pixel by more than one level.
    bool looks_like(const Shot& other) const;

    bool operator==(const Shot&) const = default;
};

void compose_shot(Shot& shot, const world::tuning::Tuning& tuning, const app::Viewport& viewport,
                  const scene::time::WorldTime& time, const scene::camera::Camera& camera,
                  const scene::Projection& projection, const scene::MapWindow& window);

} // namespace norvane_engine::render
