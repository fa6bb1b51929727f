/*
 * Runs the real scene, world and render plugins offscreen with read-backs refused, and checks that
 * the failure is reported as the capture's outcome and ends the engine. A counting system ends the
 * run after 20 updates in case nothing else does.
 */
#include "gpu_test_support/refused_read_backs.h"
#include "norvane_engine/app/runner.h"
#include "norvane_engine/app/steered.h"
#include "norvane_engine/render/plugin.h"
#include "norvane_engine/scene/plugin.h"
#include "norvane_engine/world/plugin.h"
#include "test_support/scratch.h"

#include <gtest/gtest.h>

namespace norvane_engine::render {
namespace {

/// Ends the application after so many updates, should nothing else end it.
struct Updates {
    int count = 0;
};
constexpr int most_updates = 20;

void count_and_give_up(Updates& updates, ecs::Messages<ecs::AppExit>& exits) {
    // Equality, not a lower bound, so the exit is written once.
    if (++updates.count == most_updates)
        exits.write({});
}

TEST(Drawing, AnOffscreenFrameThatCannotBeReadBackEndsTheEngineAsItsCaptureWould) {
    const test_support::ScratchFolder folder;
    auto [outcomes, told] = base::make_channel<host::Capture::Outcome>();
    ecs::App app;
    app.insert(app::Viewport{8, 8});
    app.insert(Updates{});
    app.add_message<app::Resized>();
    app.add_message<app::Steered>();
    app.add_plugin(scene::ScenePlugin{.start_time = 1'782'032'400, .distance = 100'000});
    app.add_plugin(world::WorldPlugin{});
    app.add_plugin(RenderPlugin{host::Capture{.dir = folder / "unwritten", .outcomes = std::move(outcomes)}});
    app.add_systems(ecs::Stage::Last, count_and_give_up);

    // `commands` stays alive through the run, so the runner does not end for want of a sender.
    auto [commands, receiver] = base::make_channel<host::Command>();
    {
        const gpu_test_support::RefusedReadBacks refused; // the plugin has made its device current on this thread
        app::runner(app, std::move(receiver));
    }

    // A count of 1 shows that the failed frame ended the engine, as giving up would have taken 20
    // updates.
    EXPECT_EQ(app.resources().get<Updates>().count, 1);
    const auto outcome = told.try_receive();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, base::fail(std::string("the frame could not be read back")));
    // The folder is not even created when there is no frame to write.
    EXPECT_FALSE(exists(folder / "unwritten"));
}

} // namespace
} // namespace norvane_engine::render
