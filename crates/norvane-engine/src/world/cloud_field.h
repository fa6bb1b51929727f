#pragma once

#include "norvane_engine/world/planet.h"
#include "norvane_engine/world/wind.h"

namespace norvane_engine::world::clouds {

/// The smooth fields behind the clouds of one hour, along parallels. It borrows the planet.
class CloudField {
public:
    CloudField(const Planet& planet, double hour);

    /// How much low cloud there should be, from 0 to 1, where the climate has this average.
    Batch cloud_density(const Places& row, const Batch& cloudiness) const;

    /// The opacity of the high veil.
    Batch veil(const Places& row) const;

private:
    template <typename Pattern>
    Batch drifting(const Places& row, Pattern pattern) const;
    Batch streaks(const Points& points, const Points& downwind, double time) const;

    const CloudParameters& clouds_;
    Seed seed_;
    double hour_;
    WindField winds_;
};

} // namespace norvane_engine::world::clouds
