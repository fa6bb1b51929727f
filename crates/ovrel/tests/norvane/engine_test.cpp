/*
 * These tests attach the world engine to an offscreen layer and judge it by the frames that arrive
 * there. Frames are drawn on the engine's own time, so the tests poll for a size or a corner
 * colour and never expect it at once.
 */
#include "gpu/layer.h"
#include "ovrel/norvane/engine.h"
#include "ovrel/norvane/tuning.h"
#include "test_support/eventually.h"
#include "test_support/scratch.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace ovrel::norvane {
namespace {

using test_support::eventually;

class AttachedEngine : public testing::Test {
protected:
    AttachedEngine() {
        ::setenv("NORVANE_TUNING_FILE", (folder_ / "settings.json").c_str(), 1);
        // With these switched off, the corner pixel changes through steering and not through time
        // or overlays.
        for (const char* name : {"clouds", "day and night", "scale", "world time"})
            EXPECT_TRUE(norvane_tuning_set("show", name, 0));
    }

    ~AttachedEngine() override { norvane_engine_detach(); }

    static bool comes_to_size(const gpu::Layer& layer, gpu::Size size) {
        return eventually([&] {
            const auto frame = layer.newest_frame();
            return frame && frame->size == size;
        });
    }

    /// Whether the top left corner comes to show space, or the planet.
    bool corner_comes_to(auto matcher) const {
        // Needs a frame to exist already, so wait with comes_to_size first.
        return eventually([&] { return testing::Value(layer_->newest_frame()->pixels.front(), matcher); });
    }

    test_support::ScratchFolder folder_;
    std::shared_ptr<gpu::Layer> layer_ = gpu::Layer::create();
};

TEST_F(AttachedEngine, OnlyANewEngineOrADetachEndsTheAttachedOne) {
    // Without an engine, steering and detaching do nothing.
    norvane_engine_pan(1, 1);
    norvane_engine_detach();
    ASSERT_TRUE(norvane_engine_attach(layer_->address(), 24, 16));
    ASSERT_TRUE(comes_to_size(*layer_, {24, 16}));

    for (const std::uint64_t no_layer : {std::uint64_t{0}, layer_->address() + 1})
        EXPECT_THAT(norvane_engine_attach(no_layer, 8, 8).error(),
                    testing::FieldsAre(NorvaneEngineError::Kind::Attach, "the engine was handed no layer to draw on"));
    // The failed attaches left the first engine running, since it still follows a resize.
    norvane_engine_resize(16, 24);
    ASSERT_TRUE(comes_to_size(*layer_, {16, 24}));

    // An engine holds a share of its layer for as long as it runs.
    const auto second = gpu::Layer::create();
    ASSERT_TRUE(norvane_engine_attach(second->address(), 8, 8));
    // The attach returns only after the replaced engine has stopped and given up its share, so the
    // test's own is the last.
    EXPECT_EQ(layer_.use_count(), 1);
    norvane_engine_resize(12, 10);
    ASSERT_TRUE(comes_to_size(*second, {12, 10}));
    norvane_engine_detach();
    EXPECT_EQ(second.use_count(), 1);
}

TEST_F(AttachedEngine, IsSteered) {
    ASSERT_TRUE(norvane_engine_attach(layer_->address(), 24, 16));
    ASSERT_TRUE(comes_to_size(*layer_, {24, 16}));
    const std::uint32_t space = layer_->newest_frame()->pixels.front();

    norvane_engine_zoom(20);
    ASSERT_TRUE(corner_comes_to(testing::Ne(space)));
    norvane_engine_reset();
    ASSERT_TRUE(corner_comes_to(space));
    // The fingers go from 0.02 to 0.8 apart, a spread of 40 times, which brings the planet into
    // the corner as the zoom did.
    norvane_engine_fingers(0.49F, 0.5F, 0.51F, 0.5F);
    norvane_engine_fingers(0.1F, 0.5F, 0.9F, 0.5F);
    norvane_engine_lifted();
    EXPECT_TRUE(corner_comes_to(testing::Ne(space)));
}

} // namespace
} // namespace ovrel::norvane
