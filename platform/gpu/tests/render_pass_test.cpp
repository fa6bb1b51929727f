/*
 * Checks textures, pipelines and passes by drawing into a texture of 2 by 2 texels and reading it
 * back. Tests on `Drawing` each get a device and a target of their own, and put their fragment
 * code after the shared vertex code in `whole_target`. The last test needs no device: it feeds a
 * made-up list of errors to the function that empties the driver's error queue.
 */
#include "gpu/driver.h"
#include "gpu/render_pass.h"

#include <gmock/gmock.h>

#include <array>

namespace gpu {
namespace {

using testing::ElementsAre;

// A single triangle larger than the target. Vertices 0, 1 and 2 have the places (0, 0), (2, 0) and
// (0, 2), hence the positions (-1, 1), (3, 1) and (-1, -3), so `place` runs from 0 to 1 across the
// part that is visible.
const std::string whole_target = R"(
    VARYING vec2 place;
    #ifdef VERTEX_STAGE
    vec4 vertexMain() {
        place = vec2(gl_VertexID == 1 ? 2 : 0, gl_VertexID == 2 ? 2 : 0);
        return vec4(2 * place.x - 1, 1 - 2 * place.y, 0, 1);
    }
    #endif
)";

class Drawing : public testing::Test {
protected:
    // Declared before the target, so that it is destroyed after it.
    Device device = Device::create().value();
    Texture target = Texture::create(device, Format::Rgba8Srgb, {2, 2}).value();

    std::vector<std::uint32_t> drawn() {
        Image image;
        EXPECT_TRUE(target.read_back(image));
        return image.pixels;
    }
};

TEST_F(Drawing, CarriesPatchedTexelsToAnImageTopRowFirstWithRedAndBlueSwapped) {
    auto texture = Texture::create(device, Format::Rgba8Srgb, {2, 2}).value();
    texture.replace({.size = {2, 2}}, std::array{0xff0000ffu, 0xff00ff00u, 0xffff0000u, 0u});
    // Even for one texel the array covers the whole texture: the region at (1, 1) reads index 1 *
    // 2 + 1 = 3, and the zeros are not copied.
    texture.replace({1, 1, {1, 1}}, std::array{0u, 0u, 0u, 0xff204080u});
    const Sampler sampler(device, AddressMode::Repeat, AddressMode::ClampToEdge);
    const auto source = whole_target + R"(
        uniform sampler2D picture;
        layout(std140) uniform Shift { vec4 shift; };
        vec4 fragmentMain() { return textureLod(picture, place + shift.xy, 0); })";
    // `picture` is at index 1 of the names, which is the slot that `set_texture` fills below.
    const auto pipeline = Pipeline::create(device, source, Blending::Off, std::array{"unused", "picture"}).value();

    auto pass = RenderPass::begin(device, target).value();
    pass.set_pipeline(pipeline);
    pass.set_texture(1, texture, sampler);
    pass.set_uniforms(std::array{0.5f, 0.f, 0.f, 0.f});
    pass.draw(3);
    // The shift of 0.5 is one texel of two, so with repetition the columns trade places. The left
    // pixel samples at 0.25 + 0.5 = 0.75, the centre of the right texel, and no neighbours are
    // mixed in. The patched 0xff204080 thus moves to the lower left and reads 0xff804020.
    EXPECT_THAT(drawn(), ElementsAre(0xff00ff00, 0xffff0000, 0xff804020, 0xff0000ff));
}

TEST_F(Drawing, SaysWhatIsWrongWithAProgram) {
    using enum PipelineError::Kind;
    // The last source declares `absent` but does not define it, so it compiles and fails only when
    // linked.
    const struct {
        std::string source;
        PipelineError::Kind kind;
        std::string detail;
    } cases[] = {
        {whole_target + "vec4 fragmentMain() { return missing; }", Compile, "missing"},
        {"vec4 fragmentMain() { return vec4(1); }", NoEntryPoint, "vertexMain"},
        {whole_target, NoEntryPoint, "fragmentMain"},
        {whole_target + "vec4 absent(); vec4 fragmentMain() { return absent(); }", Link, "absent"},
    };
    for (const auto& [source, kind, detail] : cases) {
        const auto pipeline = Pipeline::create(device, source, Blending::Off);
        ASSERT_FALSE(pipeline) << detail;
        EXPECT_EQ(pipeline.error().kind, kind) << detail;
        EXPECT_THAT(pipeline.error().detail, testing::HasSubstr(detail));
    }
}

TEST_F(Drawing, RefusesTexturesThatCannotBeMadeOrDrawnInto) {
    EXPECT_FALSE(Texture::create(device, Format::Rgba8, {1'000'000, 1}));
    // As a signed GLsizei this width is -1, which OpenGL refuses.
    EXPECT_FALSE(Texture::create(device, Format::Rgba8, {0xffffffff, 1}));
    // A texture without texels can be made, but a framebuffer with it attached is incomplete, so
    // the refusal comes from `begin`.
    auto empty = Texture::create(device, Format::Rgba8, {0, 0}).value();
    EXPECT_EQ(RenderPass::begin(device, empty).error(), PassError::UnfitTarget);
}

/// The driver's pending errors, oldest first.
std::vector<GLenum> pending;

// Behaves like glGetError: one error is taken per call, and GL_NO_ERROR means that none is left.
GLenum next_pending() {
    if (pending.empty())
        return GL_NO_ERROR;
    const GLenum error = pending.front();
    pending.erase(pending.begin());
    return error;
}

TEST(PendingErrors, ALostContextIsFoundBehindAnOlderError) {
    using Errors = std::vector<GLenum>;
    // In the last case the loss stands behind two other errors, so a look at the first alone would
    // miss it.
    for (const auto& [errors, lost] : {std::pair{Errors{}, false}, std::pair{Errors{GL_INVALID_ENUM}, false},
                                       std::pair{Errors{GL_CONTEXT_LOST}, true},
                                       std::pair{Errors{GL_INVALID_ENUM, GL_OUT_OF_MEMORY, GL_CONTEXT_LOST}, true}}) {
        pending = errors;
        EXPECT_EQ(takes_errors_and_finds_a_lost_context<next_pending>(), lost) << errors.size();
        EXPECT_TRUE(pending.empty()) << "all are taken";
    }
}

} // namespace
} // namespace gpu
