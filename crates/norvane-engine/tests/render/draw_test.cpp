#include "norvane_engine/app/runner.h"
#include "norvane_engine/app/steered.h"
#include "norvane_engine/render/plugin.h"
#include "norvane_engine/scene/plugin.h"
#include "norvane_engine/world/plugin.h"
#include "test_support/scratch.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace norvane_engine::render {
namespace {

/// Ends the application after so many updates, should nothing else end it.
struct Updates {
    int count = 0;
};
constexpr int most_updates = 20;

void count_and_give_up(Updates& updates, ecs::Messages<ecs::AppExit>& exits) {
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

    // The plugin has made its device current on this thread. A pixel buffer too small for the frame takes up what is
    // read back, and the driver refuses the read.
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    glBufferData(GL_PIXEL_PACK_BUFFER, 4, nullptr, GL_STREAM_READ);

    auto [commands, receiver] = base::make_channel<host::Command>();
    app::runner(app, std::move(receiver));
    glDeleteBuffers(1, &buffer);

    EXPECT_EQ(app.resources().get<Updates>().count, 1);
    const auto outcome = told.try_receive();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, base::fail(std::string("the frame could not be read back")));
    EXPECT_FALSE(exists(folder / "unwritten"));
}

} // namespace
} // namespace norvane_engine::render
