#pragma once

#include "norvane_engine/world/batch.h"
#include "norvane_engine/world/planet.h"

namespace norvane_engine::world {

enum class From { West = 1, East = -1 };

/// The degrees of latitude by which places on a parallel count for the belts of wind and rain, which wander.
Batch rain_belt(const Planet& planet, double latitude, const Batch& longitude);

/// The rain, mm a year, on an open coast of the belt latitude, in degrees: the wettest rain times the belt's share.
Batch coast_rain(const Planet& planet, const Batch& belt);

/// The share of the open coast's rain that one wind brings to places on a parallel, from the moisture that the sea gave
/// it and that climbs wrung out of it on its way, more for its last climb and less in the shadow of mountains.
Batch upwind_share(const Planet& planet, double latitude, const Batch& longitude, From from);

/// The rain, mm a year, that the air that comes from the west or the east brings to places on a parallel of a weather
/// path. The planet holds the rain's parameters, the wind's wobble, the relief's broad heights and the wettest rain.
Batch upwind_rain(const Planet& planet, double latitude, const Batch& longitude, From from);

/// Millimetres a year on land along a parallel, from the moisture that the prevailing winds bring. Angles in radians.
Batch annual_rain(const Planet& planet, double latitude, const Batch& longitude);

} // namespace norvane_engine::world
