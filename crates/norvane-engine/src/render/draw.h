#pragma once

#include "norvane_engine/render/overlay.h"
#include "norvane_engine/render/pipeline.h"
#include "norvane_engine/render/shot.h"
#include "norvane_engine/render/surface.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace norvane_engine::render::draw {

/// The frames so far, including those for which the last picture could stand.
struct Frames {
    std::uint64_t count = 0;
};

/// The light of the air for the globe, drawn anew for each picture. See shaders/air.glsl.
struct AirTable {
    gpu::Texture texture;
    gpu::Sampler sampler;

    static std::optional<AirTable> create(const gpu::Device& device);
};

/// What the picture on the layer was drawn from.
struct Picture {
    Shot shot;
    std::vector<overlay::Mark> marks;
};

/// Draws one frame, and captures it when asked to. Its wait for the layer paces the whole engine. Without a layer, it
/// ends the application once the capture is done.
void draw_frame(Gpu& gpu, AirTable& air, const pipeline::Pipelines& pipelines, ecs::Res<surface::Surfaces> surfaces,
                const Shot& shot, const overlay::Overlay& overlay, Frames& frames, capture::Captures& captures,
                ecs::Messages<ecs::AppExit>& exits, ecs::Local<std::optional<Picture>> shown);

/// Lets the time of one frame pass. It paces the engine whenever there is no frame to wait for.
void skip_frame();

} // namespace norvane_engine::render::draw
