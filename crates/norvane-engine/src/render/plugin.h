#pragma once

#include "ecs/app.h"
#include "norvane_engine/host/capture.h"

#include <cstdint>
#include <optional>

namespace norvane_engine::render {

/// Draws the scene and the world. Without a GPU or its pipelines it logs why, and the engine runs on undrawn.
struct RenderPlugin {
    std::optional<host::Capture> capture;
    std::uint64_t layer = 0; ///< a layer's address, or 0 to draw offscreen

    void build(ecs::App& app) const;
};

} // namespace norvane_engine::render
