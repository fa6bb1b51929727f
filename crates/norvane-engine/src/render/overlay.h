#pragma once

#include "norvane_engine/app/viewport.h"
#include "norvane_engine/scene/camera.h"
#include "norvane_engine/scene/map_window.h"
#include "norvane_engine/scene/projection.h"
#include "norvane_engine/scene/time.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

// The world's date and the scale bar, which lie over every frame.
namespace norvane_engine::render::overlay {

/// A filled rectangle, as the overlay shader reads it.
struct Mark {
    glm::vec4 area; ///< x, y, width and height in pixels, from the top left
    glm::vec4 color;

    bool operator==(const Mark&) const = default;
};

struct Overlay {
    std::vector<Mark> marks; ///< from the back to the front
};

/// "2026-06-21 09:00 UTC"
std::string time_label(double seconds);

struct Scale {
    double metres;
    std::string label;
};

/// The longest distance of 1, 2 or 5 times a power of ten that is no longer than `most_metres`.
Scale round_scale(double most_metres);

void mark_overlay(Overlay& overlay, const world::tuning::Tuning& tuning, const app::Viewport& viewport,
                  const scene::time::WorldTime& time, const scene::camera::Camera& camera,
                  const scene::Projection& projection, const scene::MapWindow& window);

} // namespace norvane_engine::render::overlay
