#pragma once

#include "norvane_engine/world/batch.h"
#include "norvane_engine/world/parameters.h"

#include <mutex>
#include <numbers>
#include <vector>

namespace norvane_engine::world {

/// Coarse heights every quarter of a degree, for the climate's many looks at its surroundings. A parallel is worked
/// out when it is first asked for, by whichever thread asks. Angles are in radians.
class BroadHeights {
public:
    static constexpr std::size_t columns = 1440;
    static constexpr double steps_per_radian = columns / (2 * std::numbers::pi);

    explicit BroadHeights(const Relief& relief) : relief_(relief) {}

    /// The nearest parallel, eastward from longitude 0.
    std::span<const double> ring(double latitude) const;

    /// At the nearest points of the lattice.
    Batch broad_height(double latitude, const Batch& longitude) const {
        return nearest_in_ring(ring(latitude), longitude * steps_per_radian);
    }

private:
    struct Ring {
        std::once_flag worked_out;
        std::vector<double> heights;
    };

    Relief relief_;
    mutable std::array<Ring, columns / 2 + 1> rings_; ///< from the south pole to the north pole
};

} // namespace norvane_engine::world
