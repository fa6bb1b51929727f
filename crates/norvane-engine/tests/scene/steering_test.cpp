/*
 * Feeds batches of steering input to a `Helm` and checks where the camera ends up, then checks how
 * the world's time runs. The helm, the clock, the camera and the projection live in the fixture
 * and carry over from one update to the next, so a drag in one update can coast in later ones.
 * Movements are measured in pixels of ground at the start distance and compared as degrees.
 */
#include "norvane_engine/scene/steering.h"

#include <gtest/gtest.h>

#include <numbers>

namespace norvane_engine::scene::camera {
namespace {

using namespace std::chrono_literals;
using app::steered::Fingers;
using app::steered::Lifted;
using app::steered::Pan;
using app::steered::Reset;
using app::steered::Zoom;

constexpr double start_distance = 1'000'000;
// The view's 500 pixels of height span 2 * distance * spread of ground. Divided by the planet's
// radius that is an angle in radians, then in degrees. It holds only in the middle of the view and
// at the start distance.
constexpr double degrees_per_pixel = 2 * start_distance * spread / 500 / planet_radius * 180 / std::numbers::pi;

/// Over 0° 0°, in a view of 1000 by 500 pixels.
class Steering : public testing::Test {
protected:
    void update(std::vector<app::Steered> batch = {}, std::chrono::milliseconds after = 10ms) {
        helm.steer(batch, {1000, 500}, now += after, camera, projection);
    }

    double latitude() const { return glm::degrees(std::asin(camera.position.z)); }
    double longitude() const { return glm::degrees(std::atan2(camera.position.y, camera.position.x)); }

    /// How far the ground goes to the right in an update without input.
    double coasted_pixels(std::chrono::milliseconds after = 10ms) {
        const double before = longitude();
        update({}, after);
        // The longitude under the camera falls as the ground goes right, hence the order of the
        // difference.
        return (before - longitude()) / degrees_per_pixel;
    }

    Helm helm;
    time::Instant now;
    Camera camera = Camera::create(0, 0, start_distance);
    Projection projection;
};

TEST_F(Steering, GroundFollowsThePointerEvenOverThePole) {
    update({Pan{30, 0}, Pan{70, 0}});
    EXPECT_NEAR(longitude(), -100 * degrees_per_pixel, 1e-9);
    update({Pan{0, 50}});
    EXPECT_NEAR(latitude(), 50 * degrees_per_pixel, 1e-9);

    // Rounding errors would add up over a thousand turns, so the lengths show whether the camera's
    // directions are kept at unit length.
    for (int count = 0; count < 1000; ++count)
        update({Pan{3, 40}});
    EXPECT_NEAR(glm::length(camera.position), 1, 1e-12);
    EXPECT_NEAR(glm::length(camera.east()), 1, 1e-12);
}

TEST_F(Steering, ZoomsWithinItsRangeAndIgnoresNonsense) {
    const float infinity = std::numeric_limits<float>::infinity();
    // One bad value let through would spoil the camera for good, since each update starts from the
    // last. The camera must stay exactly equal, not just close.
    update({Zoom{0}, Zoom{-1}, Zoom{NAN}, Zoom{infinity}, Pan{NAN, 0}, Fingers{}, Fingers{infinity}, Lifted{}});
    EXPECT_EQ(camera, Camera::create(0, 0, start_distance));

    update({Zoom{2}});
    EXPECT_DOUBLE_EQ(camera.distance, start_distance / 2);
    update({Zoom{1e9}});
    EXPECT_EQ(camera.distance, 10);
    update({Zoom{1e-9}});
    EXPECT_EQ(camera.distance, 40'000'000);
}

TEST_F(Steering, TwoFingersSlidePinchAndTurnWhicheverComesFirst) {
    // The fingers' gap grows from 0.25 to 0.5 of the width, which halves the distance. The second
    // pair is given in reverse order, and taking that for a half turn would flip the north.
    update({Fingers{0.375, 0.5, 0.625, 0.5}, Fingers{0.75, 0.5, 0.25, 0.5}});
    EXPECT_DOUBLE_EQ(camera.distance, start_distance / 2);
    EXPECT_NEAR(camera.north.z, 1, 1e-12);

    // The ground turns anticlockwise with the fingers, which brings the east towards the top.
    update({Fingers{0.25, 0.25, 0.75, 0.75}});
    // In pixels the line between the fingers is now 500 across and 250 up, where it was level
    // before.
    EXPECT_NEAR(std::atan2(camera.north.y, camera.north.z), std::atan2(250, 500), 1e-9);

    // The turn also widened the gap and so zoomed. A fresh camera makes `degrees_per_pixel` valid
    // again, while the helm still remembers the fingers, whose middle now rises by a quarter of
    // 500 pixels.
    camera = Camera::create(0, 0, start_distance);
    update({Fingers{0.25, 0.5, 0.75, 1}});
    EXPECT_NEAR(latitude(), -125 * degrees_per_pixel, 1e-9);
}

TEST_F(Steering, CoastsAfterADragAndSlowsToAHalt) {
    update({Pan{10, 0}});
    update({Pan{10, 0}});
    EXPECT_NEAR(coasted_pixels(), 5, 1e-6);
    // The count starts at 1 because the check above was already an update: a hundred of 10 ms make
    // one second. The speed of 500 pixels a second has then dropped to 0.135 of itself, and a
    // tenth of a second at that gives 6.75 pixels.
    for (int count = 1; count < 100; ++count)
        update();
    EXPECT_NEAR(coasted_pixels(1h), 50 * 0.135, 0.01); // a stall counts as a tenth of a second

    for (int count = 0; count < 1000; ++count)
        update();
    // Exactly nought: the motion has to end, not just dwindle.
    EXPECT_EQ(coasted_pixels(), 0);
}

TEST_F(Steering, FingersCoastOnlyWhenLiftedInMotion) {
    // The fingers move 0.0625 of 1000 pixels and then rest. Lifted after 70 ms they still count as
    // moving, after 90 ms they don't. The second round starts while the first still coasts, so
    // touching the ground must halt that too.
    for (const auto rest : {70ms, 90ms}) {
        update({Fingers{0.25, 0.5, 0.5, 0.5}});
        update({Fingers{0.3125, 0.5, 0.5625, 0.5}});
        EXPECT_EQ(coasted_pixels(rest), 0);
        update({Lifted{}}, 0ms);
        EXPECT_NEAR(coasted_pixels(), rest == 70ms ? 62.5 / 2 : 0, 1e-6);
    }
}

TEST_F(Steering, ResetKeepsTheLongitudeReachedAndEndsAllMotion) {
    update({Pan{100, 0}});
    update({Pan{100, 0}});
    update({Pan{100, 0}, app::steered::Projection{1}, Reset{}});
    update();
    EXPECT_NEAR(longitude(), -300 * degrees_per_pixel, 1e-9);
    EXPECT_EQ(camera.distance, 20'000'000);
    EXPECT_TRUE(projection.is_flat());

    // Over the pole the position has no longitude of its own, and the reset must still come to a
    // definite one, 0.
    camera = {.position = {0, 0, 1}, .north = {0, 1, 0}, .distance = 10};
    update({Reset{}});
    EXPECT_EQ(camera, Camera::create(0, 0, 20'000'000));
}

TEST(WorldTime, RunsAtTheTunedSpeedUnlessItWasGivenAStart) {
    const world::tuning::Tuning tuning{{{"time/speed", 3599}, {"time/steady above", 3600}, {"time/day offset", 1}}};
    time::WorldTime running;
    running.advance(2, tuning);
    EXPECT_EQ(running.shown_seconds(), 7198 + 86'400);
    EXPECT_FALSE(running.steady);
    // No time passes here; only the speed changes, and reaching the limit of 3600 is already
    // enough to be steady.
    running.advance(0, tuning.with("time/speed", 3600));
    EXPECT_TRUE(running.steady);

    auto standing = time::WorldTime::create(7200);
    standing.advance(2, tuning.with("time/speed", 3600));
    // 7200 seconds are 2 hours, and the day offset adds 24. Had the clock run for its 2 seconds,
    // it would show 28.
    EXPECT_EQ(standing.hour(), 26);
    EXPECT_FALSE(standing.steady);
}

} // namespace
} // namespace norvane_engine::scene::camera
