/*
 * Draws the world into the engine's own frame texture, then reads it back into an image to be
 * captured, presented on the layer, or both. While shot, marks and surfaces stay the same, a layer
 * keeps its last picture, and such frames are counted but not drawn. `draw_frame` asks for an
 * image before it decides this, so that the wait for the layer paces unchanged frames as well.
 * Without a layer it asks the application to exit once it is done.
 */
#include "norvane_engine/render/draw.h"

#include "norvane_engine/log.h"

#include <thread>

namespace norvane_engine::render::draw {
namespace {

constexpr std::chrono::milliseconds skipped_frame_time{16};
constexpr gpu::Size air_table_size{128, 192}; ///< as in shaders/air.glsl

constexpr int whole_screen_vertices = 3;
constexpr int mark_vertices = 6;

using Drawn = base::Result<void, gpu::PassError>;

std::string text_of(gpu::PassError error) {
    return error == gpu::PassError::DeviceLost ? "the queue gave no command buffer"
                                               : "the frame gave no render encoder";
}

template <typename Uniforms>
void draw_whole_screen(gpu::RenderPass& pass, const gpu::Pipeline& pipeline, const Uniforms& uniforms) {
    pass.set_pipeline(pipeline);
    pass.set_uniforms(uniforms);
    pass.draw(whole_screen_vertices);
}

Drawn draw_air_table(const Gpu& gpu, AirTable& air, const pipeline::Pipelines& pipelines, const Shot& shot) {
    return gpu::RenderPass::begin(gpu.device, air.texture).map([&](gpu::RenderPass pass) {
        draw_whole_screen(pass, pipelines.air_table, shot.view());
    });
}

Drawn draw_picture(Gpu& gpu, AirTable& air, const pipeline::Pipelines& pipelines, const surface::Surfaces& surfaces,
                   const Picture& picture) {
    const Shot& shot = picture.shot;
    // The globe's program samples the table, so the table has to be drawn in a pass of its own
    // before the frame's pass begins. The flat map's program is put together without the air files
    // and can skip this.
    if (!shot.flat)
        if (const Drawn table = draw_air_table(gpu, air, pipelines, shot); !table)
            return table;

    return gpu::RenderPass::begin(gpu.device, gpu.frame).map([&](gpu::RenderPass pass) {
        surfaces.bind(pass);
        pass.set_texture(pipeline::Slot::Air, air.texture, air.sampler);
        if (shot.flat)
            draw_whole_screen(pass, pipelines.flat, shot.frame());
        else
            draw_whole_screen(pass, pipelines.globe, shot.view());

        // Marks come last because their pipeline blends them over what is already in the frame.
        if (!picture.marks.empty()) {
            pass.set_pipeline(pipelines.overlay);
            pass.set_uniforms(shot.screen());
            pass.draw(mark_vertices, std::span(picture.marks));
        }
    });
}

void count(Frames& frames) {
    ++frames.count;
    log::debug("drew a frame frame={}", frames.count);
}

void capture_frame(capture::Captures& captures, const gpu::Image& image, std::uint64_t number) {
    const auto path = capture::write_frame(captures, image, number);
    if (!path)
        return captures.complain(fmt::format("frame {} was not captured: {}", number, path.error().text()));
    log::debug("captured a frame frame={} path={}", number, path->native());
    captures.tell(*path);
}

} // namespace

std::optional<AirTable> AirTable::create(const gpu::Device& device) {
    auto texture = gpu::Texture::create(device, gpu::Format::Rgba32Float, air_table_size);
    if (!texture)
        return std::nullopt;
    return AirTable{std::move(*texture), {device, gpu::AddressMode::ClampToEdge, gpu::AddressMode::ClampToEdge}};
}

void draw_frame(Gpu& gpu, AirTable& air, const pipeline::Pipelines& pipelines, ecs::Res<surface::Surfaces> surfaces,
                const Shot& shot, const overlay::Overlay& overlay, Frames& frames, capture::Captures& captures,
                ecs::Messages<ecs::AppExit>& exits, ecs::Local<std::optional<Picture>> shown) {
    // Forgetting the last picture forces a new one. Changed surfaces can alter the picture of an
    // equal shot, and a frame that reuses the old picture returns below before it could be
    // captured.
    if (surfaces.changed() || captures.wants_more())
        shown->reset();

    const auto image = gpu.layer ? gpu.layer->next_drawable() : std::make_shared<gpu::Image>();
    if (!image)
        return skip_frame();
    if (*shown && shot.looks_like((*shown)->shot) && overlay.marks == (*shown)->marks)
        return count(frames);

    Picture picture{shot, overlay.marks};
    if (const Drawn drawn = draw_picture(gpu, air, pipelines, *surfaces, picture); !drawn) {
        captures.complain(text_of(drawn.error()));
        return skip_frame();
    }
    // Counted before the capture, so the first frame drawn is number 1.
    count(frames);
    const bool read = gpu.frame.read_back(*image);
    if (!read)
        captures.complain("the frame could not be read back");
    else if (captures.wants_more())
        capture_frame(captures, *image, frames.count);
    if (gpu.layer) {
        // After a failed read-back nothing is presented and `shown` is not updated, so an equal
        // shot is drawn again next time.
        if (read) {
            gpu.layer->present(image);
            *shown = std::move(picture);
        }
    } else if (!read || !captures.wants_more()) {
        // With `frames` at 3, the third attempt ends the run; without a capture, the first frame
        // does. A failed read-back ends it at once.
        exits.write({});
    }
}

void skip_frame() {
    std::this_thread::sleep_for(skipped_frame_time);
}

} // namespace norvane_engine::render::draw
