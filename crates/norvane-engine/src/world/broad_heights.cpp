/*
 * Fills and serves the table of coarse heights, one parallel at a time, on first request.
 */
#include "norvane_engine/world/broad_heights.h"

#include "norvane_engine/world/relief.h"
#include "norvane_engine/world/saturate.h"

namespace norvane_engine::world {
namespace {

std::vector<double> heights_along(const Relief& relief, double latitude) {
    std::vector<double> heights;
    heights.reserve(BroadHeights::columns);
    // The 1440 columns make 22 full batches and a last one of 32.
    while (const std::size_t left = BroadHeights::columns - heights.size()) {
        const Batch longitude = Batch::generate(std::min(left, Batch::capacity), [&](std::size_t index) {
            return (heights.size() + index) / BroadHeights::steps_per_radian;
        });
        const Batch batch = height(relief, Points::at(latitude, longitude), relief.broad_octaves);
        std::ranges::copy(batch.values(), std::back_inserter(heights));
    }
    return heights;
}

} // namespace

std::span<const double> BroadHeights::ring(double latitude) const {
    constexpr int pole = columns / 4;
    // Steps run from -360 to 360 and rings from 0 to 720: latitude 45° is step 180, ring 540.
    const int step = std::clamp(saturate<int>(std::round(latitude * steps_per_radian)), -pole, pole);
    Ring& ring = rings_[step + pole];
    // Other threads wait here until the ring is filled. It uses the rounded latitude, so its
    // heights do not depend on who asked first.
    std::call_once(ring.worked_out, [&] { ring.heights = heights_along(relief_, step / steps_per_radian); });
    return ring.heights;
}

} // namespace norvane_engine::world
