#pragma once

#include "norvane_engine/world/batch.h"
#include "norvane_engine/world/planet.h"

namespace norvane_engine::world {

/// Millimetres a year on land along a parallel, from the moisture that the prevailing winds bring. Angles in radians.
Batch annual_rain(const Planet& planet, double latitude, const Batch& longitude);

} // namespace norvane_engine::world
