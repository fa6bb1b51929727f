#pragma once

#include "norvane_engine/world/batch.h"

namespace norvane_engine::world {

/// A way along a parallel in equal steps, and what each step does to the air.
struct Trace {
    std::span<const double> ring; ///< the parallel's heights
    double stride;                ///< entries of the ring; positive when the air moves east
    std::uint32_t steps;
    double refill;           ///< the share of missing moisture that the sea makes up
    double kept;             ///< the share of moisture that level land leaves
    double sink;             ///< m, by which lifted air comes down
    double climb_wrings_out; ///< m
};

/// Air that set out saturated at sea level, at the end of its way.
struct Arrival {
    Batch moisture; ///< from 0 to 1
    Batch climb;    ///< m, in the last step
    Batch shelter;  ///< m by which mountains upwind still hold it above the ground
};

/// Follows the air to each of some positions in the ring. Most of the time that land takes is spent here.
Arrival follow(const Trace& trace, const Batch& position);

} // namespace norvane_engine::world
