#pragma once

#include "ecs/app.h"
#include "norvane_engine/world/settings.h"
#include "norvane_engine/world/tuning_files.h"

#include <optional>

namespace norvane_engine::world {

/// Keeps the ground and the clouds in sight worked out for the tuning in force. It builds on the scene.
struct WorldPlugin {
    settings::World world;
    std::optional<TuningFiles> tuning_files; ///< none for the built schema alone, with nothing to watch
    bool capture = false;                    ///< see `Atlas::capture`

    void build(ecs::App& app) const;
};

} // namespace norvane_engine::world
