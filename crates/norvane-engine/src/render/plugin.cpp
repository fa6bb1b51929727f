/*
 * Sets up all drawing for an application, or keeps it running without any. The device and all that
 * is made with it are inserted only after the last check, so a failure leaves none of them behind.
 * The host is then told why, and an idle system stands in for the drawing ones. The viewport has
 * to be a resource before the plugin is built.
 */
#include "norvane_engine/render/plugin.h"

#include "norvane_engine/render/draw.h"

#include <fmt/core.h>

namespace norvane_engine::render {
namespace {

auto no_gpu(GpuError error) {
    return base::fail(fmt::format("the engine has no gpu to draw with: {}", text_of(error)));
}

auto no_pipeline(const gpu::PipelineError& error) {
    return base::fail("the engine has no pipeline to draw with: " + pipeline::text_of(error));
}

base::Result<void> add_drawing(ecs::App& app, std::uint64_t layer) {
    auto gpu = Gpu::create(layer, app.resources().get<app::Viewport>());
    if (!gpu)
        return no_gpu(gpu.error());
    auto pipelines = pipeline::Pipelines::create(gpu->device);
    if (!pipelines)
        return no_pipeline(pipelines.error());
    // The air table is where the air table's pipeline draws, so without it that pipeline is of no use.
    auto air = draw::AirTable::create(gpu->device);
    if (!air)
        return no_pipeline({gpu::PipelineError::Kind::Link, "the device has no room for the air table"});
    auto surfaces = surface::Surfaces::create(gpu->device);

    app.insert(std::move(*gpu)); // first, so that it outlives all that was made with it
    app.insert(std::move(*air));
    app.insert(std::move(*pipelines));
    app.insert(std::move(surfaces));
    app.insert(overlay::Overlay{});
    app.insert(Shot{});
    app.insert(draw::Frames{});
    // `draw_frame` comes last because it reads the frame, the surfaces, the marks and the shot.
    // The marks are laid out for the viewport, so resizing comes first.
    app.add_systems(ecs::Stage::Last, follow_resize, surface::upload_surfaces, overlay::mark_overlay, compose_shot,
                    draw::draw_frame);
    return {};
}

} // namespace

void RenderPlugin::build(ecs::App& app) const {
    capture::Captures captures{capture};
    if (const auto drawing = add_drawing(app, layer); !drawing) {
        captures.complain(drawing.error());
        // With no layer to wait for, this keeps the updates from spinning.
        app.add_systems(ecs::Stage::Last, draw::skip_frame);
    }
    app.insert(std::move(captures));
}

} // namespace norvane_engine::render
