#pragma once

#include "gpu/render_pass.h"
#include "norvane_engine/render/capture.h"
#include "norvane_engine/render/gpu.h"
#include "norvane_engine/world/sky.h"
#include "norvane_engine/world/surface.h"

#include <optional>

namespace norvane_engine::render::surface {

/// The world's layers as textures. One that could not be made is empty, and tried again in the next update.
struct Surfaces {
    gpu::Sampler sampler;
    std::optional<gpu::Texture> surface;
    std::optional<gpu::Texture> climate;
    std::optional<gpu::Texture> slopes;
    std::optional<gpu::Texture> sky;

    static Surfaces create(const gpu::Device& device);

    /// Those that exist, each at its `pipeline::Slot`; none at all while the ground colours or the climate are missing.
    void bind(gpu::RenderPass& pass) const;
};

/// Copies the tiles and the cells that changed into the textures.
void upload_surfaces(const Gpu& gpu, ecs::Res<Surfaces> surfaces, ecs::Res<world::Surface> surface,
                     ecs::Res<world::Sky> sky, const capture::Captures& captures,
                     ecs::Local<world::Revisions> uploaded);

} // namespace norvane_engine::render::surface
