#pragma once

#include <cstddef>
#include <cstdint>

namespace norvane_engine::world {

/// Four 8-bit channels, red in the lowest byte.
using Texel = std::uint32_t;

constexpr Texel rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255) {
    return Texel{red} | Texel{green} << 8 | Texel{blue} << 16 | Texel{alpha} << 24;
}

/// An equirectangular layer over the whole planet, stored row by row from the north-west corner.
struct Grid {
    int width;
    int height;

    constexpr std::size_t size() const { return index(0, height); }
    constexpr std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }

    // Of the centres of a row and of a column, in degrees.
    constexpr double latitude(int y) const { return 90 - (y + 0.5) * 180 / height; }
    constexpr double longitude(int x) const { return (x + 0.5) * 360 / width - 180; }
};

inline constexpr int tile_side = 64; ///< surface texels
inline constexpr Grid surface_grid{2048, 1024};
inline constexpr Grid tile_grid{surface_grid.width / tile_side, surface_grid.height / tile_side};

inline constexpr int cell_side = 8; ///< sky texels
inline constexpr Grid sky_grid{2880, 1440};
inline constexpr Grid cell_grid{sky_grid.width / cell_side, sky_grid.height / cell_side};

/// A place in `tile_grid`: the unit in which the ground is worked out.
struct Tile {
    int x = 0;
    int y = 0;

    constexpr std::size_t index() const { return tile_grid.index(x, y); }
    bool operator==(const Tile&) const = default;
};

/// A place in `cell_grid`: the unit in which clouds are worked out.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr std::size_t index() const { return cell_grid.index(x, y); }
    bool operator==(const Cell&) const = default;
};

inline constexpr Texel level_slopes = rgba(128, 128, 0);
inline constexpr Texel clear_sky = rgba(0, 0, 0);

} // namespace norvane_engine::world
