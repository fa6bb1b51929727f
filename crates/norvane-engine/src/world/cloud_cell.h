#pragma once

#include "norvane_engine/world/grid.h"
#include "norvane_engine/world/parameters.h"

#include <array>

namespace norvane_engine::world::clouds {

enum class State : std::uint8_t { Clear, Thin, Thick };

/// A value for each texel of a cell, row by row.
template <typename Value>
using PerTexel = std::array<Value, cell_side * cell_side>;

/// Decides the low cloud of a cell by wave function collapse: each texel's state is drawn with odds that follow its
/// density, and clear never borders thick. The rim is drawn first and freely, so that no cell depends on another.
PerTexel<State> cloud_cell(Seed world_seed, const CloudParameters& clouds, Cell cell, const PerTexel<double>& density);

} // namespace norvane_engine::world::clouds
