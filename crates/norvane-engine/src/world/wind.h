#pragma once

#include "norvane_engine/world/storms.h"

namespace norvane_engine::world {

/// Trade winds, westerlies and polar easterlies, in m/s at a latitude in degrees; none beyond the poles. A latitude
/// that is not a number has no eastward wind and a northward one that is not a number.
namespace zonal_wind {
double east(double latitude);
double north(double latitude);
} // namespace zonal_wind

struct Wind {
    Batch east;       ///< m/s
    Batch north;      ///< m/s
    Batch storminess; ///< from -1 in a high to 1 in a low

    Batch speed() const { return sqrt(east * east + north * north); }
};

/// The wind over the whole planet at one hour: wandering belts, a swirl and storms.
class WindField {
public:
    WindField(const WindParameters& wind, double hour);

    /// `on_land` is a condition: land slows the wind.
    Wind wind_at(const Places& places, const Batch& on_land) const;

    /// The degrees by which the season has moved the belts north.
    double season_shift() const { return season_shift_; }

private:
    Batch stream_across(const Points& points, const Points& direction) const;

    WindParameters wind_;
    double hour_;
    double season_shift_;
    std::vector<Storm> storms_;
};

} // namespace norvane_engine::world
