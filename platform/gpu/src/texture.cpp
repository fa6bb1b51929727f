/*
 * Makes textures and samplers as OpenGL objects and copies texels between a texture and the CPU. A
 * texture gets its storage once, in `create`, and keeps its size, from which `replace` and
 * `read_back` work out their offsets and lengths. The calls act on the current context and change
 * its bindings, which they don't restore.
 */
#include "gpu/texture.h"

#include "gpu/driver.h"

#include <cassert>

namespace gpu {
namespace {

// The enumerator's value is the index, so the table must keep the order of `Format`: Rgba16 is 2
// and picks GL_RGBA16.
GLint internal_format(Format format) {
    constexpr GLint formats[] = {GL_RGBA8, GL_SRGB8_ALPHA8, GL_RGBA16, GL_RGBA32F};
    return formats[static_cast<int>(format)];
}

GLint wrap(AddressMode mode) {
    return mode == AddressMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

} // namespace

std::optional<Texture> Texture::create(const Device&, Format format, Size size) {
    Handle handle = generate_handle<glGenTextures, glDeleteTextures>();
    const bool made = succeeds([&] {
        glBindTexture(GL_TEXTURE_2D, handle.name());
        // Level 0 is the only one, so the texture counts as complete even under a filter that
        // wants mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, internal_format(format), size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    });
    return made ? std::optional(Texture(std::move(handle), size)) : std::nullopt;
}

void Texture::replace(Region region, std::span<const std::uint32_t> texels) {
    assert(texels.size() == std::size_t{size_.width} * size_.height);
    assert(region.x + region.size.width <= size_.width && region.y + region.size.height <= size_.height);
    glBindTexture(GL_TEXTURE_2D, handle_.name());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size_.width);
    // In a texture 2 wide, a region at (1, 1) starts at texel 1 * 2 + 1 = 3. The row length set
    // above makes its next row start a whole texture row later.
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.size.width, region.size.height, GL_RGBA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, &texels[std::size_t{region.y} * size_.width + region.x]);
}

bool Texture::read_back(Image& image) const {
    image.size = size_;
    image.pixels.resize(std::size_t{size_.width} * size_.height);
    return succeeds([&] {
        // Replaces what was attached to the bound framebuffer, so later drawing no longer reaches
        // the earlier target.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_.name(), 0);
        // Blue lands in the lowest byte here, but red in `replace`: 0xff0000ff comes back as
        // 0xffff0000.
        glReadPixels(0, 0, size_.width, size_.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.pixels.data());
    });
}

Sampler::Sampler(const Device&, AddressMode across, AddressMode down)
    : handle_(generate_handle<glGenSamplers, glDeleteSamplers>()) {
    glSamplerParameteri(handle_.name(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(handle_.name(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(handle_.name(), GL_TEXTURE_WRAP_S, wrap(across));
    glSamplerParameteri(handle_.name(), GL_TEXTURE_WRAP_T, wrap(down));
}

} // namespace gpu
