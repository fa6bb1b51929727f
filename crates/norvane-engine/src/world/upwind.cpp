/*
 * Traces the air upwind of each position along a ring of heights, a vector of positions at a time,
 * and works out its moisture, climb and shelter on arrival. Highway compiles `follow_air` once for
 * each instruction set, and `follow`, compiled only once, calls the variant that suits the running
 * processor.
 */
#include "norvane_engine/world/upwind.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "norvane_engine/world/upwind.cpp"
#include <hwy/foreach_target.h>
// Only after that, once for each instruction set:
#include "norvane_engine/world/vectors-inl.h"

HWY_BEFORE_NAMESPACE();
namespace norvane_engine::world::HWY_NAMESPACE {

Arrival follow_air(const Trace& trace, const Batch& position) {
    const Batch::Unfilled room{position.size()};
    Arrival arrival{Batch(room), Batch(room), Batch(room)};
    // Climbing by `climb_wrings_out` metres leaves 1/e of the moisture, about 37%.
    const Vector wringing = all(-1 / trace.climb_wrings_out);

    for (std::size_t index = 0; index < position.padded_size(); index += Lanes(reals)) {
        const Vector end = Reader(position).at(index);
        Vector moisture = all(1), lifted = all(0), ground = all(0), climb = all(0);
        // Zero is included, so 3 steps read the heights 3, 2, 1 and 0 strides back, the last at
        // the position itself.
        for (double to_go = trace.steps; to_go >= 0; --to_go) {
            const Vector height = nearest_in_ring(trace.ring, end - all(to_go * trace.stride));
            ground = larger(height, all(0));
            // Needs `lifted` from the step before, so it comes ahead of the update below.
            climb = larger(ground - lifted, all(0));
            lifted = larger(lifted - all(trace.sink), ground);

            const Vector over_sea = moisture + all(trace.refill) * (all(1) - moisture);
            // Exp(0) is 1, so a vector in which no lane climbs can skip the costly call without
            // changing the result.
            const Vector unwrung = AllTrue(reals, climb == all(0)) ? all(1) : Exp(reals, climb * wringing);
            const Vector over_land = moisture * (all(trace.kept) * unwrung);
            moisture = IfThenElse(height < all(0), over_sea, over_land);
        }
        Store(moisture, reals, arrival.moisture.data() + index);
        Store(climb, reals, arrival.climb.data() + index);
        Store(lifted - ground, reals, arrival.shelter.data() + index);
    }
    return arrival;
}

} // namespace norvane_engine::world::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace norvane_engine::world {

HWY_EXPORT(follow_air);
Arrival follow(const Trace& trace, const Batch& position) {
    return HWY_DYNAMIC_DISPATCH(follow_air)(trace, position);
}

} // namespace norvane_engine::world
#endif
