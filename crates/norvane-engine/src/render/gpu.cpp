/*
 * Gathers what drawing needs, a device, a frame texture and perhaps a layer, and stops at the
 * first one it cannot get. Later resizes replace only the texture; the device and the layer stay.
 */
#include "norvane_engine/render/gpu.h"

namespace norvane_engine::render {
namespace {

std::optional<gpu::Texture> offscreen_texture(const gpu::Device& device, app::Viewport viewport) {
    const auto [width, height] = viewport.drawable();
    return gpu::Texture::create(device, gpu::Format::Rgba8Srgb, {width, height});
}

} // namespace

std::string_view text_of(GpuError error) {
    constexpr std::string_view texts[] = {"this machine has no Metal device", "the Metal device gave no command queue",
                                          "the host handed no layer to draw on",
                                          "the offscreen frame could not be made"};
    return texts[static_cast<int>(error)];
}

base::Result<Gpu, GpuError> Gpu::create(std::uint64_t layer, app::Viewport viewport) {
    auto device = gpu::Device::create();
    if (!device) // without an OpenGL 3.3 context there is no device to draw with, driver or not
        return base::fail(GpuError::NoDevice);
    auto retained = gpu::Layer::retain(layer);
    // Address 0 asks for offscreen drawing, so a null layer is an error only for another address.
    if (layer != 0 && !retained)
        return base::fail(GpuError::NoLayer);
    auto frame = offscreen_texture(*device, viewport);
    if (!frame)
        return base::fail(GpuError::NoOffscreenFrame);
    return Gpu{std::move(*device), std::move(*frame), std::move(retained)};
}

void follow_resize(const ecs::Messages<app::Resized>& messages, ecs::Res<app::Viewport> viewport, ecs::Res<Gpu> gpu) {
    if (messages.read().empty())
        return;
    // Of several sizes in one update only the last counts: 800 by 600 followed by 900 by 700 makes
    // one texture.
    const app::Viewport newest{messages.read().back().width, messages.read().back().height};
    if (newest == *viewport)
        return;

    // The viewport takes the new size even when the texture cannot be made, so the two may then
    // differ.
    viewport.edit() = newest;
    if (auto frame = offscreen_texture(gpu->device, newest))
        gpu.edit().frame = std::move(*frame);
}

} // namespace norvane_engine::render
