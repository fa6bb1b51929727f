#pragma once

#include "ecs/app.h"
#include "gpu/layer.h"
#include "gpu/texture.h"
#include "norvane_engine/app/viewport.h"

#include <memory>
#include <optional>
#include <string_view>

namespace norvane_engine::render {

enum class GpuError { NoDevice, NoQueue, NoLayer, NoOffscreenFrame };

std::string_view text_of(GpuError error);

/// The device and the target. Every frame is drawn into `frame`; a layer is handed a copy.
struct Gpu {
    gpu::Device device;
    gpu::Texture frame;
    std::shared_ptr<gpu::Layer> layer; ///< null when the engine draws offscreen

    /// `layer` is a layer's address, or 0.
    static base::Result<Gpu, GpuError> create(std::uint64_t layer, app::Viewport viewport);
};

/// Takes up the newest size. When no frame of that size can be made, the old one goes on being used.
void follow_resize(const ecs::Messages<app::Resized>& messages, ecs::Res<app::Viewport> viewport, ecs::Res<Gpu> gpu);

} // namespace norvane_engine::render
