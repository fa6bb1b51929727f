/*
 * Sets the world up in an ECS app: it resolves the tuning, builds an atlas kit from it, and
 * inserts both beside the starting values of the other world resources. With tuning files it also
 * watches them.
 */
#include "norvane_engine/world/plugin.h"

#include "norvane_engine/world/forecast.h"
#include "norvane_engine/world/watch.h"

namespace norvane_engine::world {

void WorldPlugin::build(ecs::App& app) const {
    auto tuning = tuning_files ? load_tuning(world, *tuning_files) : world.tuning(tuning::Schema::built(), {});
    // This reads the tuning before the insert below moves it away.
    const auto kit = std::make_shared<const atlas::Kit>(atlas::Kit::from(tuning));
    Reports reports;
    reports.report_aside(kit);

    app.insert(world);
    app.insert(std::move(tuning));
    app.insert(std::move(reports));
    app.insert(Sight{});
    app.insert(Surface{});
    app.insert(Atlas{.kit = kit, .capture = capture});
    app.insert(Clouds{});
    app.add_systems(ecs::Stage::PostUpdate, follow_view, survey, forecast);

    if (tuning_files) {
        app.insert(*tuning_files);
        app.add_systems(ecs::Stage::First, watch_tuning);
    }
}

} // namespace norvane_engine::world
