#pragma once

#include "norvane_engine/world/worked.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace norvane_engine::world {

/// How often each tile has changed. A reader keeps a copy, to learn later which tiles to look at again.
class Revisions {
public:
    void touch(Tile tile) { ++counts_[tile.index()]; }

    /// The tiles that differ in `newer`, which these revisions then equal.
    std::vector<Tile> catch_up(const Revisions& newer);

private:
    std::array<std::uint32_t, tile_grid.size()> counts_{};
};

/// What the survey has worked out so far, each layer on `surface_grid`. Until its tile arrives, a texel is dark sea.
struct Surface {
    std::vector<Texel> surface = std::vector(surface_grid.size(), rgba(8, 12, 20));
    std::vector<Texel> climate = std::vector(surface_grid.size(), rgba(180, 0, 0));
    std::vector<Texel> slopes = std::vector(surface_grid.size(), level_slopes);

    /// Copied before it is written while a forecast has a share of it.
    std::shared_ptr<std::vector<float>> cloudiness = std::make_shared<std::vector<float>>(surface_grid.size());

    Revisions texel_revisions;
    Revisions cloudiness_revisions;

    void put(const atlas::Worked& worked);
};

} // namespace norvane_engine::world
