#pragma once

#include "ecs/system.h"
#include "norvane_engine/app/viewport.h"
#include "norvane_engine/scene/camera.h"
#include "norvane_engine/scene/projection.h"
#include "norvane_engine/world/errand.h"
#include "norvane_engine/world/kit.h"
#include "norvane_engine/world/sight.h"
#include "norvane_engine/world/surface.h"

#include <bitset>
#include <memory>
#include <vector>

namespace norvane_engine::world {

/// The bookkeeping of the survey.
struct Atlas {
    struct Batch {
        std::uint64_t generation;
        std::vector<std::shared_ptr<const atlas::Worked>> tiles;
    };

    std::shared_ptr<const atlas::Kit> kit;
    bool capture = false; ///< the survey and the forecast work on the engine's thread, so every frame is complete

    std::uint64_t generation = 0;       ///< counts the kits that changed the tiles
    std::bitset<tile_grid.size()> done; ///< the tiles of this generation that are in `Surface`
    std::vector<Tile> in_sight;         ///< nearest first
    std::shared_ptr<Batch> results;     ///< the errand's own while it is busy
    Errand errand{"survey"};

    /// Old tiles stay on show until their replacements arrive.
    void take_up(std::shared_ptr<const atlas::Kit> new_kit);

    /// Whether every tile in sight is done.
    bool is_complete() const;
};

/// What the camera sees, with a margin all round.
Sight sight_of(const scene::camera::Camera& camera, scene::Projection projection, app::Viewport viewport,
               scene::MapWindow window);

/// Keeps the `Sight` resource up to date, and unchanged while the view is.
void follow_view(ecs::Res<Sight> sight, const scene::camera::Camera& camera, const scene::Projection& projection,
                 const app::Viewport& viewport, const scene::MapWindow& window);

/// Fills `Surface` with the tiles in sight, batch by batch.
void survey(Atlas& atlas, ecs::Res<Surface> surface, ecs::Res<Sight> sight);

} // namespace norvane_engine::world
