/*
 * Copies worked tiles into planet-wide layers, one row of a tile at a time, and counts the changes
 * tile by tile. `put` writes the texel layers each time but the cloudiness only where it differs,
 * so the two sets of revisions move apart. A reader passes the current revisions to `catch_up` on
 * its own copy to learn which tiles to fetch again.
 */
#include "norvane_engine/world/surface.h"

#include <algorithm>
#include <span>

namespace norvane_engine::world {
namespace {

template <typename Value>
std::span<const Value> row_of(const atlas::Worked::Layer<Value>& values, int row) {
    return std::span(values).subspan(row * tile_side, tile_side);
}

template <typename Value>
std::span<Value> row_of(std::vector<Value>& layer, Tile tile, int row) {
    // Rows that adjoin in a tile do not adjoin in the layer, so each row's start is looked up
    // afresh.
    return std::span(layer).subspan(surface_grid.index(tile.x * tile_side, tile.y * tile_side + row), tile_side);
}

template <typename Value>
bool holds(std::vector<Value>& layer, Tile tile, const atlas::Worked::Layer<Value>& values) {
    for (int row = 0; row < tile_side; ++row)
        if (!std::ranges::equal(row_of(values, row), row_of(layer, tile, row)))
            return false;
    return true;
}

template <typename Value>
void write(std::vector<Value>& layer, Tile tile, const atlas::Worked::Layer<Value>& values) {
    for (int row = 0; row < tile_side; ++row)
        std::ranges::copy(row_of(values, row), row_of(layer, tile, row).begin());
}

} // namespace

std::vector<Tile> Revisions::catch_up(const Revisions& newer) {
    std::vector<Tile> changed;
    for (Tile tile; tile.y < tile_grid.height; ++tile.y)
        for (tile.x = 0; tile.x < tile_grid.width; ++tile.x)
            if (counts_[tile.index()] != newer.counts_[tile.index()])
                changed.push_back(tile);
    // Taking over the counts means that a second call finds nothing until a tile is touched again.
    counts_ = newer.counts_;
    return changed;
}

void Surface::put(const atlas::Worked& worked) {
    const Tile tile = worked.tile();
    write(surface, tile, worked.surface);
    write(climate, tile, worked.climate);
    write(slopes, tile, worked.slopes);
    texel_revisions.touch(tile);

    // Many knobs repaint the ground and leave the clouds above it as they are.
    if (holds(*cloudiness, tile, worked.cloudiness))
        return;
    // Another holder keeps the old vector with its values intact; this surface moves on to a copy
    // of its own.
    if (cloudiness.use_count() > 1)
        cloudiness = std::make_shared<std::vector<float>>(*cloudiness);
    write(*cloudiness, tile, worked.cloudiness);
    cloudiness_revisions.touch(tile);
}

} // namespace norvane_engine::world
