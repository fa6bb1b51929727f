/*
 * Picks the map tiles that a view can see and works them out, reusing earlier results. in_sight
 * lists the tiles nearest to the focus first. work_out takes what it can from a cache shared by
 * the whole process, spreads the rest over workers and stores what they finish. The cache is
 * locked for lookups and stores, but not during the work itself.
 */
#include "norvane_engine/world/atlas.h"

#include "base/guarded.h"
#include "norvane_engine/world/tile.h"
#include "norvane_engine/world/workers.h"

#include <algorithm>

namespace norvane_engine::world::atlas {
namespace {

using WorkedTiles = std::vector<std::shared_ptr<const Worked>>;

/// The tiles of the last few planets, so that going back to one of them costs nothing.
class TileCache {
public:
    // Null both for an unknown kit and for a tile not stored yet.
    std::shared_ptr<const Worked> find(const Kit& kit, Tile tile) {
        const Shelf* const shelf = shelf_for(kit);
        return shelf ? shelf->tiles[tile.index()] : nullptr;
    }

    void store(const Kit& kit, const std::shared_ptr<const Worked>& worked) {
        Shelf* shelf = shelf_for(kit);
        if (!shelf) {
            // A ninth planet empties the whole cache. Tiles still in use elsewhere survive through
            // their shared pointers.
            if (shelves_.size() == most_planets)
                shelves_.clear();
            shelf = &shelves_.emplace_back(Shelf{kit});
            shelf->kit.planet.broad_heights.reset(); // large, and not needed to recognise the kit
        }
        shelf->tiles[worked->tile().index()] = worked;
    }

private:
    static constexpr std::size_t most_planets = 8;

    struct Shelf {
        Kit kit;
        WorkedTiles tiles = WorkedTiles(tile_grid.size());
    };

    // The pointer holds only until shelves_ grows or is cleared, so callers use it at once, under
    // the cache's lock.
    Shelf* shelf_for(const Kit& kit) {
        const auto found =
            std::ranges::find_if(shelves_, [&](const Shelf& shelf) { return same_tiles(shelf.kit, kit); });
        return found == shelves_.end() ? nullptr : &*found;
    }

    std::vector<Shelf> shelves_;
};

/// Never destroyed, because an engine may still be running when the process ends.
base::Guarded<TileCache>& tile_cache() {
    static auto* const cache = new base::Guarded<TileCache>;
    return *cache;
}

/// The centre of one of a tile's texels.
struct Probe {
    double latitude;
    double longitude;
    Point point;

    // Members are initialized in the order of their declaration, so `point` has to stay below the
    // two angles it is made from.
    Probe(Tile tile, int column, int row)
        : latitude(surface_grid.latitude(tile.y * tile_side + row)),
          longitude(surface_grid.longitude(tile.x * tile_side + column)),
          point(point_at(glm::radians(latitude), glm::radians(longitude))) {}
};

} // namespace

// A tile counts as seen if its middle or one of its four corner texels is. Nearness is the dot
// product of unit vectors, which grows as the angle to the focus shrinks, so the sort puts the
// greatest first. Equal tiles keep their row order.
std::vector<Tile> in_sight(const Sight& sight, const Point& focus) {
    constexpr int last = tile_side - 1;
    std::vector<Tile> tiles;
    std::array<double, tile_grid.size()> nearness{};
    for (int y = 0; y < tile_grid.height; ++y) {
        for (int x = 0; x < tile_grid.width; ++x) {
            const Tile tile{x, y};
            const auto sees = [&](const Probe& at) { return sight.holds(at.latitude, at.longitude, at.point); };
            const Probe middle(tile, tile_side / 2, tile_side / 2);
            nearness[tile.index()] = glm::dot(middle.point, focus);
            if (sees(middle) || sees({tile, 0, 0}) || sees({tile, last, 0}) || sees({tile, 0, last}) ||
                sees({tile, last, last}))
                tiles.push_back(tile);
        }
    }
    // strong_order ranks even NaN, where a plain comparison would break the ordering that the sort
    // requires.
    std::ranges::stable_sort(
        tiles, [&](Tile a, Tile b) { return std::is_gt(std::strong_order(nearness[a.index()], nearness[b.index()])); });
    return tiles;
}

// The result holds cached tiles first, then computed ones, and may be shorter than `tiles`. If
// only B of A, B, C is cached, it is B, A, C, so a tile must be recognised by its own tile() and
// not by its place.
WorkedTiles work_out(const Kit& kit, std::span<const Tile> tiles, std::stop_token stop) {
    WorkedTiles worked;
    std::vector<Tile> to_do;
    for (const Tile tile : tiles) {
        // Locked anew for each tile, so other threads get their turn in between. Without a cache
        // to look in, the tile is simply computed.
        const auto cache = tile_cache().lock();
        if (auto known = cache ? cache->find(kit, tile) : nullptr)
            worked.push_back(std::move(known));
        else
            to_do.push_back(tile);
    }

    WorkedTiles computed(to_do.size());
    // Each index writes only its own slot, so the workers need no lock among themselves.
    share_out(to_do.size(), stop, [&](std::size_t index) { computed[index] = work_tile(kit, to_do[index], stop); });
    // Slots without a result, as a stop can leave them, must go before store reads the tiles
    // through their pointers.
    std::erase(computed, nullptr);

    if (const auto cache = tile_cache().lock())
        for (const auto& tile : computed)
            cache->store(kit, tile);
    worked.insert(worked.end(), computed.begin(), computed.end());
    return worked;
}

void forget_tiles() {
    // Work already under way is not held back, and may store its tiles in the emptied cache.
    if (const auto cache = tile_cache().lock())
        *cache = TileCache();
}

} // namespace norvane_engine::world::atlas
