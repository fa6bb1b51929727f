#pragma once

#include "norvane_engine/world/grid.h"

#include <array>

namespace norvane_engine::world::atlas {

/// One finished tile. Each layer runs row by row.
struct Worked {
    template <typename Value>
    using Layer = std::array<Value, tile_side * tile_side>;

    Layer<Texel> surface;    ///< the colour of ground or water
    Layer<Texel> climate;    ///< see `climate_texel`
    Layer<Texel> slopes;     ///< eastward in red and northward in green, 128 being level
    Layer<float> cloudiness; ///< the average share of the sky that is cloudy
    int x = 0;
    int y = 0;

    Tile tile() const { return {x, y}; }
    bool operator==(const Worked&) const = default;
};

} // namespace norvane_engine::world::atlas
