#pragma once

#include "norvane_engine/world/planet.h"
#include "norvane_engine/world/tuning.h"

namespace norvane_engine::world::atlas {

/// The world parameters of one tuning. It never changes, so any number of threads may share it.
struct Kit {
    PaintParameters paint;
    Planet planet;

    /// Takes a few milliseconds when the continents or their share are new, and next to nothing otherwise.
    static Kit from(const tuning::Tuning& tuning);
};

/// Whether both kits give the same tiles. Display switches, time, and most cloud and wind knobs make no difference.
bool same_tiles(const Kit& first, const Kit& second);

/// Whether both kits give the same sky, given the same cloudiness, cells and hour.
bool same_sky(const Kit& first, const Kit& second);

} // namespace norvane_engine::world::atlas
