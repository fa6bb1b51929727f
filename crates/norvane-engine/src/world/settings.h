#pragma once

#include "norvane_engine/world/tuning.h"

#include <cstdint>
#include <optional>
#include <string>

namespace norvane_engine::world::settings {

/// What the host decides about the world when it starts an engine.
struct World {
    std::optional<std::uint64_t> seed; ///< beats the knob, and is not held to its range
    std::string preset = "Earth now";  ///< for when the tuning file names none
    bool no_clouds = false;

    tuning::Tuning tuning(const tuning::Schema& schema, const tuning::SavedTuning& saved) const;
};

} // namespace norvane_engine::world::settings
