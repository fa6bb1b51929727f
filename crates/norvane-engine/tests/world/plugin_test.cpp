/*
 * Runs the scene and the world as plugins of an app and checks what they compute in the background
 * as knobs, camera and files change. Each update may start an errand on a thread or collect a
 * finished one: the survey fills `Atlas` and `Surface` with tiles, and the forecast draws `Sky`
 * from them. Tests change something, often while an errand is under way, call `settle` and compare
 * the outcome with one computed directly. The last tests check the reach of a sight and the
 * `Errand` on its own.
 */
#include "norvane_engine/app/steered.h"
#include "norvane_engine/log.h"
#include "norvane_engine/scene/plugin.h"
#include "norvane_engine/world/atlas.h"
#include "norvane_engine/world/clouds.h"
#include "norvane_engine/world/forecast.h"
#include "norvane_engine/world/plugin.h"
#include "norvane_engine/world/watch.h"
#include "test_support/eventually.h"
#include "test_support/scratch.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace norvane_engine::world {
namespace {

using scene::camera::Camera;
using test_support::eventually;

constexpr double low_distance = 100'000;

/// The scene and the world with their threads, updated by the test. Little is in sight, which keeps it quick.
class LivingWorld : public testing::Test {
protected:
    LivingWorld() {
        app.insert(app::Viewport{340, 300});
        app.add_message<app::Steered>();
        // The start time is 495'009 hours in seconds. A world given a start doesn't run on, so the
        // hour stays put while a test waits.
        app.add_plugin(scene::ScenePlugin{.start_time = 1'782'032'400, .latitude = 20, .distance = low_distance});
        app.add_plugin(WorldPlugin{.tuning_files = files});
    }

    template <typename Resource>
    const Resource& get() {
        return app.resources().get<Resource>();
    }

    [[nodiscard]] bool update_until(const std::function<bool()>& condition) {
        return eventually([&] {
            app.update();
            return condition();
        });
    }

    /// The cells that forecasts drew on the way.
    std::size_t settle() {
        std::size_t drawn = 0;
        EXPECT_TRUE(eventually([&] {
            // The tick is taken before the update, so that only a sky changed by this very update
            // is counted.
            const ecs::Tick before = app.resources().advance();
            app.update();
            if (app.resources().find<Sky>() && app.resources().changed_after<Sky>(before))
                drawn += get<Sky>().cells.size();
            // Both conditions are needed: a complete atlas may still have a forecast under way,
            // and a forecast may end while tiles are outstanding.
            return get<Atlas>().is_complete() && !get<Clouds>().errand.busy();
        }));
        return drawn;
    }

    /// Writes a knob and lets the watch alone take it up, with the survey and the forecast left where they are.
    void tune(const char* key, double value) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(tuning::write_tuning(files.tuning, key, value));
        ecs::make_system(watch_tuning)(app.resources());
        ASSERT_EQ(get<tuning::Tuning>().of(key), value);
    }

    std::vector<Cell> cells_in_sight() { return clouds::cloud_cells_in_sight(get<Sight>()); }

    /// Whether the cells in sight are as a forecast from scratch would draw them now.
    bool sky_is_true() {
        // Draws the cells in sight again over a copy of the sky. If they were right, that changes
        // nothing and the copies are equal; one stale cell makes them differ. Texels out of sight
        // aren't judged.
        const auto cells = cells_in_sight();
        auto redrawn = get<Sky>().texels;
        return clouds::draw_cells(redrawn, get<Atlas>().kit->planet, *get<Surface>().cloudiness, cells,
                                  get<scene::time::WorldTime>().hour()) &&
               redrawn == get<Sky>().texels;
    }

    // The order matters: `files` needs the folder's path, and members go in reverse, so the app is
    // gone before the folder is.
    const test_support::ScratchFolder folder;
    const TuningFiles files{.tuning = folder / "tuning.json"};
    ecs::App app;
};

TEST_F(LivingWorld, SurveysTheNearestTilesFirstWithoutHoldingUpTheUpdates) {
    // From this height more tiles are in sight than the 24 of one batch, so the first batch leaves
    // some undone.
    app.resources().edit<Camera>().distance = 5'000'000;
    app.update();
    // The first update only hands the work to a thread, so nothing can be done yet.
    EXPECT_TRUE(get<Atlas>().done.none());
    ASSERT_TRUE(update_until([&] { return get<Atlas>().done.any(); }));

    const auto nearest_first = atlas::in_sight(get<Sight>(), get<Camera>().position);
    ASSERT_GT(nearest_first.size(), 24u);
    // The loop above stopped at the first update that brought tiles, so exactly one batch is in:
    // the 24 nearest and no other.
    for (std::size_t rank = 0; rank < nearest_first.size(); ++rank)
        EXPECT_EQ(get<Atlas>().done[nearest_first[rank].index()], rank < 24) << rank;
    EXPECT_FALSE(get<Clouds>().errand.busy()) << "its sky would be wasted";
}

TEST_F(LivingWorld, DropsABatchOfAnOlderGeneration) {
    app.update();
    // The batch under way was started with the old seed, and its tiles arrive after the change.
    ASSERT_TRUE(get<Atlas>().errand.busy());
    tune("world/seed", 2);
    // Each cell is drawn once: no forecast was spent on the old planet.
    EXPECT_EQ(settle(), cells_in_sight().size());

    // Starts from an empty surface and puts in only the tiles of the new planet, so a single tile
    // left from the old one would show as a difference.
    Surface expected;
    for (const auto& worked : atlas::work_out(atlas::Kit::from(get<tuning::Tuning>()), get<Atlas>().in_sight))
        expected.put(*worked);
    EXPECT_TRUE(get<Surface>().surface == expected.surface);
    EXPECT_TRUE(sky_is_true());
}

TEST_F(LivingWorld, ForgetsNoChangeThatComesDuringAForecast) {
    ASSERT_TRUE(update_until([&] { return get<Clouds>().errand.busy(); }));
    // Tile {16, 6} lies between 0° and 11.25° east and between 11.25° and 22.5° north, which takes
    // in the camera's latitude of 20°. The forecast under way began before this tile was overcast,
    // so the cells above it have to be drawn again.
    atlas::Worked overcast{.x = 16, .y = 6};
    overcast.cloudiness.fill(1);
    app.resources().edit<Surface>().put(overcast);
    settle();
    EXPECT_TRUE(sky_is_true());

    tune("time/day offset", 1);
    ASSERT_TRUE(update_until([&] { return get<Clouds>().errand.busy(); }));
    // A second change arrives while the forecast for the first is being drawn. The sky must end up
    // with both.
    tune("clouds/thick opacity", 0.5);
    settle();
    EXPECT_TRUE(sky_is_true());
}

TEST_F(LivingWorld, DoesOnlyTheWorkThatAChangeCallsFor) {
    settle();
    const auto kit = get<Atlas>().kit;
    tune("show/scale", 0);
    tune("time/speed", 20);
    // Neither knob has a part in the tiles or the clouds, so not even the kit is replaced.
    EXPECT_EQ(settle(), 0u);
    EXPECT_EQ(get<Atlas>().kit, kit);

    tune("clouds/thick opacity", 0.5);
    EXPECT_EQ(settle(), cells_in_sight().size());
    // The opacity concerns the clouds alone: the whole sky is redrawn, but the tiles stay and the
    // generation doesn't move.
    EXPECT_EQ(get<Atlas>().generation, 0u);

    tune("paint/relief exaggeration", 10);
    // The reverse case: the tiles are worked out anew, yet the cloudiness below the sky is the
    // same and no cell is redrawn.
    EXPECT_EQ(settle(), 0u);
    EXPECT_EQ(get<Atlas>().generation, 1u);

    app.insert(Camera::create(20, 3, low_distance));
    const std::size_t added = settle();
    EXPECT_GT(added, 0u);
    // The new view overlaps the old one, and only cells that came into sight are drawn.
    EXPECT_LT(added, cells_in_sight().size() / 2);
    EXPECT_TRUE(sky_is_true());
}

TEST_F(LivingWorld, HidesTheCloudsAndBringsThemBack) {
    // The flag alone isn't enough; the texels too must be those of a sky that was never drawn.
    const auto is_blank = [&] { return get<Sky>().blank && get<Sky>().texels == Sky{}.texels; };
    const std::function<void(bool)> ways_to_hide[] = {
        [&](bool hidden) { tune("show/clouds", !hidden); },
        [&](bool hidden) { tune("paint/show wind", hidden); },
        [&](bool hidden) { app.resources().edit<scene::time::WorldTime>().steady = hidden; },
    };
    // The first way to hide sets in during a forecast, whose result must not bring the clouds
    // back.
    ASSERT_TRUE(update_until([&] { return get<Clouds>().errand.busy(); }));
    for (const auto& set_hidden : ways_to_hide) {
        set_hidden(true);
        settle();
        EXPECT_TRUE(is_blank());
        set_hidden(false);
        settle();
        EXPECT_TRUE(sky_is_true());
    }
}

TEST_F(LivingWorld, NoticesAChangeThatLeavesTheFilesTimeAsItWas) {
    const auto has_speed = [&](double speed) { return get<tuning::Tuning>().of("time/speed") == speed; };
    ASSERT_TRUE(tuning::write_tuning(files.tuning, "time/speed", 2));
    ASSERT_TRUE(update_until([&] { return has_speed(2); }));

    const auto modified = last_write_time(files.tuning);
    ASSERT_TRUE(tuning::write_tuning(files.tuning, "time/speed", 3));
    // Puts the old time back before another update runs, so the file's time gives no hint of the
    // new content.
    last_write_time(files.tuning, modified);
    EXPECT_TRUE(update_until([&] { return has_speed(3); }));
}

TEST_F(LivingWorld, FollowsTheSchemaFileAndFallsBackWithoutIt) {
    const auto schema = test_support::write_file(folder / "schema.json", R"({"stages": []})");
    app.insert(TuningFiles{files.tuning, schema});
    // A schema without stages has no knobs, so no values remain.
    EXPECT_TRUE(update_until([&] { return get<tuning::Tuning>().values.empty(); }));
    std::filesystem::remove(schema);
    // With the file gone the built-in schema counts again, and its knobs have their values back.
    EXPECT_TRUE(update_until([&] { return get<tuning::Tuning>().is_on("show/clouds"); }));
}

TEST(Sight, ReachesPastTheCornersOfTheViewAtEveryDistance) {
    // The distances go from the nearest to the farthest that zooming allows, in steps of a tenth.
    for (double distance = 10; distance <= 40'000'000; distance *= 1.1) {
        const auto camera = Camera::create(0, 0, distance);
        const glm::dvec3 eye = camera.position * (planet_radius + distance);
        // The ray from the eye through a corner of the view: up by the spread, sideways by the
        // same times the view's 680 to 600, and forwards to the planet's centre.
        const auto corner =
            glm::normalize((camera.north + camera.east() * (680.0 / 600)) * scene::camera::spread - camera.position);
        const double along = -glm::dot(eye, corner);
        // Meets the ray with the globe. `along` leads to the ray's closest point to the centre,
        // and the squared height of the eye less that of the ground is distance * (distance + 2 *
        // radius). A ray that misses makes the root of a negative number, NAN.
        const double half_chord = std::sqrt(along * along - distance * (distance + 2 * planet_radius));
        // Where the corner shows only space, the horizon is the farthest ground in sight.
        // Otherwise it is the nearer of the two crossings, whose x is the cosine of its angle from
        // the point below the eye.
        const double seen = std::acos(std::isnan(half_chord) ? planet_radius / eye.x
                                                             : glm::normalize(eye + corner * (along - half_chord)).x);
        EXPECT_NEAR(std::acos(sight_of(camera, {}, {680, 600}, {}).reach), seen + 0.15, 1e-6) << distance;
    }
}

TEST(Errand, SurvivesAFailureAndPausesBeforeTheNextTry) {
    ::setenv("OVREL_LOG_LEVEL", "error", 1);
    // An earlier test may have set up the log already, so that is forgotten first and the level
    // just set gets read.
    log::forget_set_up();
    log::set_up();
    testing::internal::CaptureStderr();

    Errand errand("survey");
    errand.start([](std::stop_token) { throw std::runtime_error("no room"); });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(eventually([&] { return errand.collect() == Errand::News::Lost; }));
    EXPECT_FALSE(errand.busy());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("the survey thread failed: no room"));

    // After a failure the errand isn't busy, yet it isn't ready either until more than a second
    // has gone by. This keeps work that fails each time from being started at every update.
    EXPECT_TRUE(eventually([&] { return errand.ready(); }));
    EXPECT_GT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

TEST(Errand, StopsAndJoinsItsWorkWhenItGoes) {
    bool stopped = false;
    // The errand is a temporary, so it is destroyed at the end of this line, while its work still
    // waits for the stop. The destructor asks for the stop and joins the thread, so `stopped` is
    // written before the next line reads it.
    Errand("report").start([&](std::stop_token stop) { stopped = eventually([&] { return stop.stop_requested(); }); });
    EXPECT_TRUE(stopped);
}

} // namespace
} // namespace norvane_engine::world
