#pragma once

#include "norvane_engine/scene/time.h"
#include "norvane_engine/world/sky.h"
#include "norvane_engine/world/survey.h"

#include <memory>
#include <optional>
#include <vector>

namespace norvane_engine::world {

/// The bookkeeping of the forecast.
struct Clouds {
    /// The sky of one kit at one hour. While it is fresh, it is added to as cells come into sight.
    struct Outlook {
        std::shared_ptr<const atlas::Kit> kit;
        double hour = 0;
        std::vector<bool> drawn = std::vector(cell_grid.size(), false); ///< or being drawn, over the present cloudiness
        bool covers_sight = false;
    };

    struct Job {
        std::shared_ptr<const atlas::Kit> kit;
        std::shared_ptr<const std::vector<float>> cloudiness;
        std::vector<Cell> cells;
        double hour = 0;
    };

    std::optional<Outlook> outlook;
    Revisions cloudiness_seen;

    // The errand uses these two while it is busy.
    std::unique_ptr<const Job> job;
    std::vector<Texel> slot = std::vector<Texel>(sky_grid.size());
    Errand errand{"forecast"};
};

/// Keeps `Sky` true to the hour, the kit and the surface, for the cells in sight.
void forecast(Clouds& clouds, ecs::Res<Sky> sky, const Atlas& atlas, ecs::Res<Surface> surface, ecs::Res<Sight> sight,
              const tuning::Tuning& tuning, const scene::time::WorldTime& time);

} // namespace norvane_engine::world
