#pragma once

#include <cstdint>
#include <vector>

namespace gpu {

/// In pixels or texels.
struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const Size&) const = default;
};

/// A drawn frame in main memory: top row first, no padding, sRGB-encoded and opaque. A pixel is 0xAARRGGBB, so its
/// bytes lie in the order blue, green, red, alpha.
struct Image {
    Size size;
    std::vector<std::uint32_t> pixels;
};

} // namespace gpu
