#pragma once

#include "gpu/device.h"
#include "gpu/image.h"

#include <optional>
#include <span>

namespace gpu {

enum class Format {
    Rgba8,
    Rgba8Srgb, ///< shaders read, write and blend it in linear light
    Rgba16,    ///< also for 8-bit texels that must filter finely: some drivers filter only as finely as they store
    Rgba32Float,
};

/// A rectangle of texels, counted from the top left corner.
struct Region {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    Size size;
};

/// Two-dimensional, without mipmaps. Shaders find its top row at v = 0.
class Texture {
public:
    /// Of undefined content; none when the device has no room for it.
    static std::optional<Texture> create(const Device& device, Format format, Size size);

    Size size() const { return size_; }

    /// Copies `region` out of `texels`, which cover the whole texture row by row, with red in the lowest byte.
    void replace(Region region, std::span<const std::uint32_t> texels);

    /// Waits for what is being drawn into the texture. False when it could not be read.
    [[nodiscard]] bool read_back(Image& image) const;

private:
    friend class RenderPass;

    Texture(Handle handle, Size size) : handle_(std::move(handle)), size_(size) {}

    Handle handle_;
    Size size_;
};

enum class AddressMode { ClampToEdge, Repeat };

/// Filters linearly.
class Sampler {
public:
    Sampler(const Device& device, AddressMode across, AddressMode down);

private:
    friend class RenderPass;

    Handle handle_;
};

} // namespace gpu
