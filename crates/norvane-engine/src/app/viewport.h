#pragma once

#include <algorithm>
#include <cstdint>

namespace norvane_engine::app {

/// The size of the drawing surface, in pixels.
struct Viewport {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    /// With each side at least 1, so that it can be drawn on and divided by.
    Viewport drawable() const { return {std::max(width, 1U), std::max(height, 1U)}; }
    double aspect() const { return static_cast<double>(drawable().width) / drawable().height; }

    bool operator==(const Viewport&) const = default;
};

/// The message that the drawing surface has a new size.
struct Resized {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

} // namespace norvane_engine::app
