#pragma once

#include "norvane_engine/world/kit.h"
#include "norvane_engine/world/worked.h"

#include <memory>
#include <stop_token>

namespace norvane_engine::world::atlas {

/// What the shaders need to tell any day's temperature: the mean (-70 to 50 °C) in red, the amplitude (to 60 °C) in
/// green and the warmest day in blue. Alpha is 0 on land and 255 at sea.
Texel climate_texel(double height, double mean, double amplitude, double warmest);

/// Null when it was asked to stop.
std::shared_ptr<const Worked> work_tile(const Kit& kit, Tile tile, const std::stop_token& stop = {});

} // namespace norvane_engine::world::atlas
