/*
 * Draws a single pixel to check what `Surfaces::bind` puts within a shader's reach. Each call of
 * `shown` makes its own target and pass, binds the given surfaces, draws and reads the pixel back.
 * The textures are white, so a white pixel means that the ground colours were bound, and opaque
 * black that they weren't.
 */
#include "norvane_engine/render/pipeline.h"
#include "norvane_engine/render/surface.h"

#include <gtest/gtest.h>

#include <array>

namespace norvane_engine::render::surface {
namespace {

/// Shows the ground colour that the globe and the map would read, over the whole target.
const std::string ground_only = R"(
    #ifdef VERTEX_STAGE
    vec4 vertexMain() { return vec4(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1, 0, 1); }
    #endif
    uniform sampler2D surface;
    vec4 fragmentMain() { return textureLod(surface, vec2(0.5), 0); })";

TEST(Surfaces, AreBoundOnlyWithTheGroundColoursAndTheClimateTogether) {
    const auto device = gpu::Device::create().value();
    const auto white = [&] {
        auto texture = gpu::Texture::create(device, gpu::Format::Rgba8, {1, 1}).value();
        texture.replace({.size = {1, 1}}, std::array{0xffffffffU});
        return texture;
    };
    const auto shown = [&](const Surfaces& surfaces) {
        const std::array names{"surface", "climate", "sky", "slopes"};
        const auto program = gpu::Pipeline::create(device, ground_only, gpu::Blending::Off, names).value();
        auto target = gpu::Texture::create(device, gpu::Format::Rgba8, {1, 1}).value();
        auto pass = gpu::RenderPass::begin(device, target).value();
        pass.set_pipeline(program);
        surfaces.bind(pass);
        // The corners come from gl_VertexID alone: (-1, -1), (3, -1) and (-1, 3), a triangle that
        // covers the target without a vertex buffer.
        pass.draw(3);
        gpu::Image image;
        EXPECT_TRUE(target.read_back(image));
        return image.pixels.at(0);
    };

    Surfaces surfaces = Surfaces::create(device);
    surfaces.surface = white();
    surfaces.slopes = white();
    surfaces.sky = white();
    EXPECT_EQ(shown(surfaces), 0xff000000) << "without the climate, nothing";
    // The climate comes last, so the black pixel before it shows that the other three aren't
    // enough.
    surfaces.climate = white();
    EXPECT_EQ(shown(surfaces), 0xffffffff);
}

} // namespace
} // namespace norvane_engine::render::surface
