#pragma once

#include "norvane_engine/world/kit.h"
#include "norvane_engine/world/sight.h"
#include "norvane_engine/world/worked.h"

#include <memory>
#include <span>
#include <stop_token>
#include <vector>

// Where the texels of the ground come from.
namespace norvane_engine::world::atlas {

/// Nearest to `focus` first.
std::vector<Tile> in_sight(const Sight& sight, const Point& focus);

/// First the tiles that the process still has from earlier calls, then the others, computed on half of the processors.
/// Asked to stop, it returns within milliseconds with those that are finished. A worker's exception is passed on.
std::vector<std::shared_ptr<const Worked>> work_out(const Kit& kit, std::span<const Tile> tiles,
                                                    std::stop_token stop = {});

/// For tests, which share one process: forgets the tiles of earlier calls.
void forget_tiles();

} // namespace norvane_engine::world::atlas
