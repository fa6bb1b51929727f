#pragma once

#include "norvane_engine/world/grid.h"
#include "norvane_engine/world/planet.h"
#include "norvane_engine/world/sight.h"

#include <optional>
#include <span>
#include <stop_token>
#include <vector>

// The cloud layer, on `sky_grid`: the opacity of low cloud in red and that of the high veil in green.
namespace norvane_engine::world::clouds {

/// Row by row from the north-west.
std::vector<Cell> cloud_cells_in_sight(const Sight& sight);

/// A whole layer, clear but for `cells`, computed on half of the processors. `cloudiness` is on `surface_grid`.
/// Asked to stop, it returns nothing within milliseconds. A worker's exception is passed on.
std::optional<std::vector<Texel>> sky(const Planet& planet, std::span<const float> cloudiness,
                                      std::span<const Cell> cells, double hour, std::stop_token stop = {});

/// As `sky`, into an existing layer whose other cells stay. No cell depends on another, so a sky can be completed
/// piece by piece. False when it was stopped, with only some of the cells drawn.
[[nodiscard]] bool draw_cells(std::span<Texel> layer, const Planet& planet, std::span<const float> cloudiness,
                              std::span<const Cell> cells, double hour, std::stop_token stop = {});

} // namespace norvane_engine::world::clouds
