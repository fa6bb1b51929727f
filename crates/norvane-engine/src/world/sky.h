#pragma once

#include "norvane_engine/world/grid.h"

#include <vector>

namespace norvane_engine::world {

/// The cloud layer on show. The resource is absent until the first forecast lands.
struct Sky {
    std::vector<Texel> texels = std::vector(sky_grid.size(), clear_sky); ///< on `sky_grid`
    std::vector<Cell> cells; ///< those that the last forecast drew, row by row; the others are as they were
    double hour = 0;         ///< of world time
    bool blank = true;       ///< cloudless, without a forecast
};

} // namespace norvane_engine::world
