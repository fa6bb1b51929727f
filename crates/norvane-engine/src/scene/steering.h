#pragma once

#include "ecs/app.h"
#include "norvane_engine/app/steered.h"
#include "norvane_engine/app/viewport.h"
#include "norvane_engine/scene/camera.h"
#include "norvane_engine/scene/projection.h"
#include "norvane_engine/scene/time.h"

#include <glm/vec2.hpp>

#include <optional>
#include <span>

namespace norvane_engine::scene::camera {

/// Turns the user's input into the camera's motion, and lets that motion coast when the input ends.
class Helm {
public:
    /// Applies all the input of one update as a single step.
    void steer(std::span<const app::Steered> batch, app::Viewport viewport, time::Instant now, Camera& camera,
               Projection& projection);

private:
    /// In pixels, with y growing upward.
    struct Touch {
        bool pressed = false;
        glm::dvec2 first{};
        glm::dvec2 second{};
    };

    struct Coast {
        Motion velocity;
        std::optional<time::Instant> last;    ///< the previous update
        std::optional<time::Instant> gesture; ///< the last batch that moved the camera, or the last touch-down
    };

    Motion touch(glm::dvec2 first, glm::dvec2 second, time::Instant now);
    void move(const Motion& total, double height, time::Instant now, Camera& camera);

    Touch touch_;
    Coast coast_;
};

void steer_camera(const ecs::Messages<app::Steered>& messages, const app::Viewport& viewport, Camera& camera,
                  Projection& projection, ecs::Local<Helm> helm);

} // namespace norvane_engine::scene::camera
