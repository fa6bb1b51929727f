/*
 * Runs whole engines against a layer in the same process and checks what they show, capture and
 * log, and how they end. The fixture gives each test a scratch folder for tuning and frames, and a
 * layer whose newest frame the tests poll, since the engine works on its own threads. Frames drawn
 * in capture mode serve as the reference for what a live engine should settle on. Captures report
 * through a channel, whose end also shows that the engine has let go of its sender.
 */
#include "gpu/layer.h"
#include "norvane_engine/host/engine.h"
#include "norvane_engine/log.h"
#include "test_support/eventually.h"
#include "test_support/scratch.h"

#include <gmock/gmock.h>

#include <atomic>

namespace norvane_engine::host {
namespace {

using test_support::eventually;
using testing::HasSubstr;

class RunningEngine : public testing::Test {
protected:
    /// A small view from low down, which keeps the work short.
    host::Setup setup_on(const gpu::Layer& target) const {
        // The tuning file need not exist: most tests never write it.
        return {.start_time = 1'782'032'400,
                .distance = 1'000'000,
                .tuning_files = world::TuningFiles{folder / "tuning.json"},
                .layer = target.address(),
                .width = 160,
                .height = 120};
    }

    /// Adds a capture request to `setup`.
    base::Receiver<Capture::Outcome> capture(host::Setup& setup, std::uint32_t frames) const {
        auto [sender, outcomes] = base::make_channel<Capture::Outcome>();
        setup.capture = {.dir = folder / "frames", .frames = frames, .outcomes = std::move(sender)};
        return std::move(outcomes);
    }

    /// The frame that capture mode draws after these commands.
    std::vector<std::uint32_t> captured(std::vector<Command> pending) const {
        // A layer of its own keeps the reference frame apart from those of the engine under test,
        // which may be running at the same time.
        const auto own_layer = gpu::Layer::create();
        auto setup = setup_on(*own_layer);
        setup.pending = std::move(pending);
        auto outcomes = capture(setup, 1);
        auto engine = Engine::start(std::move(setup)).value();
        // Waits for the capture to be reported, so that the frame exists before the engine is
        // stopped.
        EXPECT_TRUE(outcomes.receive().value());
        std::move(engine).stop();
        return own_layer->newest_frame()->pixels;
    }

    [[nodiscard]] bool comes_to_show(const std::vector<std::uint32_t>& pixels) const {
        // There is no newest frame until the first is presented, hence the check for null ahead of
        // the comparison.
        return eventually([&] { return layer->newest_frame() && layer->newest_frame()->pixels == pixels; });
    }

    const test_support::ScratchFolder folder;
    const std::shared_ptr<gpu::Layer> layer = gpu::Layer::create();
};

TEST_F(RunningEngine, SettlesOnWhatCaptureModeDrawsThroughSteeringAndTuning) {
    const app::Steered pan = app::steered::Pan{300, 100};
    auto engine = Engine::start(setup_on(*layer)).value();
    EXPECT_TRUE(comes_to_show(captured({})));

    engine.steering().send(pan);
    EXPECT_TRUE(comes_to_show(captured({pan})));

    for (const auto* knobs : {R"({"show/clouds": 0})", R"({"preset": "Ice age"})"}) {
        // The running engine has to notice the new file by itself, while `captured` starts another
        // engine that reads the same file from the outset. Both must arrive at the same pixels.
        ASSERT_TRUE(base::replace_file(folder / "tuning.json", knobs));
        EXPECT_TRUE(comes_to_show(captured({pan}))) << knobs;
    }
    std::move(engine).stop();
}

TEST_F(RunningEngine, CountsFramesAtRestButPresentsOnlyWhatIsNew) {
    ::setenv("OVREL_LOG_LEVEL", "debug", 1);
    log::forget_set_up(); // the engine sets the log up as it starts
    const auto log = test_support::write_file(folder / "log", "");
    // Sends this process's stderr to the file, where the test can look for log lines. It has to
    // happen before the engine starts to log.
    ASSERT_TRUE(std::freopen(log.c_str(), "w", stderr));
    std::atomic<int> presented = 0;
    layer->on_new_frame([&] { ++presented; });

    auto setup = setup_on(*layer);
    auto outcomes = capture(setup, 2);
    auto engine = Engine::start(std::move(setup)).value();
    // Frame 9 lies well past the two captured ones, so the engine has gone on drawing with nothing
    // new to show by the time the presented frames are counted.
    EXPECT_TRUE(
        eventually([&] { return test_support::content_of(log).find("drew a frame frame=9") != std::string::npos; }));
    std::move(engine).stop();

    EXPECT_EQ(presented, 2);
    EXPECT_EQ(outcomes.receive(), folder / "frames/frame-00001.png");
    EXPECT_EQ(outcomes.receive(), folder / "frames/frame-00002.png");
    // After two outcomes for two requested frames the channel is at its end. A third capture would
    // turn up here.
    EXPECT_EQ(outcomes.receive(), std::nullopt);
}

TEST_F(RunningEngine, FollowsResizesAndCatchesUpAfterBeingHidden) {
    const auto comes_to_size = [&](gpu::Size size) {
        return eventually([&] { return layer->newest_frame() && layer->newest_frame()->size == size; });
    };
    auto engine = Engine::start(setup_on(*layer)).value();
    engine.resize(0, 0);
    // An empty size is raised to one pixel each way, not refused.
    EXPECT_TRUE(comes_to_size({1, 1}));

    layer->set_visibility(gpu::Visibility::Hidden);
    engine.resize(500, 500);
    // Only the last size sent while hidden is waited for. Whether a frame of 500 by 500 comes in
    // between is left open.
    engine.resize(64, 48);
    layer->set_visibility(gpu::Visibility::Visible);
    EXPECT_TRUE(comes_to_size({64, 48}));
    std::move(engine).stop();
}

TEST_F(RunningEngine, StopsInTheMidstOfItsWorkWhileNobodyTakesFrames) {
    auto setup = setup_on(*layer);
    setup.projection = 1;
    auto engine = Engine::start(std::move(setup)).value();

    std::vector<std::shared_ptr<const gpu::Image>> never_returned;
    EXPECT_TRUE(eventually([&] {
        // The width grows with the number of frames held, from 32 to 33 and 34, so that there is a
        // reason to draw another. Holding on to each frame keeps its image from being used again.
        engine.resize(32 + never_returned.size(), 32);
        if (auto frame = layer->newest_frame(); frame && (never_returned.empty() || frame != never_returned.back()))
            never_returned.push_back(std::move(frame));
        return never_returned.size() == 3;
    }));
    std::move(engine).stop();

    // Linux lists the threads of the process here, and `comm` holds a thread's name and a newline.
    // Once `stop` has returned, no background work may still be running.
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task"))
        EXPECT_THAT(test_support::content_of(thread.path() / "comm"),
                    testing::Not(testing::AnyOf("survey\n", "forecast\n", "report\n")));
}

TEST_F(RunningEngine, EndsByItselfOffscreenAndDropsWhatIsSentAfterwards) {
    auto setup = setup_on(*layer);
    setup.layer = 0;
    auto engine = Engine::start(std::move(setup)).value();
    // Taken before `wait`, which uses up the engine. The steering outlives it, and sending through
    // it must do no harm.
    const Steering steering = engine.steering();
    std::move(engine).wait();
    steering.send(app::steered::Reset{});
    EXPECT_EQ(layer->newest_frame(), nullptr);
}

TEST_F(RunningEngine, SaysWhyItCannotDrawAndRunsDownWhenItsHandleIsDropped) {
    auto setup = setup_on(*layer);
    // One past the layer's address is not zero, so it does not ask for offscreen drawing, but it
    // names no layer either.
    ++setup.layer;
    auto outcomes = capture(setup, 1);
    std::optional engine = Engine::start(std::move(setup)).value();
    EXPECT_EQ(outcomes.receive().value().error(),
              "the engine has no gpu to draw with: the host handed no layer to draw on");
    // Destroys the handle without `stop` or `wait`. The end of the channel below shows that the
    // engine's sender is gone too.
    engine.reset();
    EXPECT_EQ(outcomes.receive(), std::nullopt);
}

TEST_F(RunningEngine, CountsAFailedCaptureAsAnAttempt) {
    auto setup = setup_on(*layer);
    setup.layer = 0;
    auto outcomes = capture(setup, 2);
    // A plain file where the capture folder should be makes each write of a frame fail.
    test_support::write_file(setup.capture->dir, "a file in the folder's place");
    Engine::start(std::move(setup)).value().wait();

    for (const std::string frame : {"frame 1", "frame 2"})
        EXPECT_THAT(outcomes.receive().value().error(),
                    HasSubstr(frame + " was not captured: the frame file could not be written: "));
    // Two failures use up the two frames asked for. Were failures not counted, the engine would
    // try again and `wait` would not return.
    EXPECT_EQ(outcomes.receive(), std::nullopt);
}

TEST(Capture, ReadsTheEnvironmentStrictly) {
    ::setenv("NORVANE_CAPTURE_FRAMES", "3", 1);
    // A number of frames alone does not ask for a capture: the folder's variable has to be set,
    // though it may be empty, as below.
    EXPECT_FALSE(Capture::from_env());

    ::setenv("NORVANE_CAPTURE_DIR", "", 1);
    // A leading plus is accepted, and so is the largest 32-bit number. One more than that, a
    // minus, a fraction or a leading space gives the default of one frame.
    for (const auto& [text, frames] : std::initializer_list<std::pair<const char*, std::uint32_t>>{
             {"+7", 7}, {"0", 0}, {"4294967295", 4294967295}, {"4294967296", 1}, {"-2", 1}, {"2.0", 1}, {" 2", 1}}) {
        ::setenv("NORVANE_CAPTURE_FRAMES", text, 1);
        EXPECT_EQ(Capture::from_env().value().frames, frames) << text;
    }
}

} // namespace
} // namespace norvane_engine::host
