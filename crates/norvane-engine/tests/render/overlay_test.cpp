/*
 * Checks the overlay's time label, the rounding of its scale bar, and the size and place of its
 * marks. The calendar cases also go through the sun's day of the year, so that label and sunlight
 * agree on the date.
 */
#include "norvane_engine/render/overlay.h"
#include "norvane_engine/scene/sun.h"

#include <gtest/gtest.h>

namespace norvane_engine::render::overlay {
namespace {

TEST(Overlay, FollowsTheCalendarThroughLeapYearsAndFarFrom1970) {
    // Half a second before 1970 belongs to the minute before, so times round down, not towards
    // zero. Day 60 is 29 February in 2000 but 1 March in 2100, which is no leap year.
    const struct {
        double seconds;
        const char* label;
        int day_of_year;
    } cases[] = {
        {0, "1970-01-01 00:00 UTC", 1},
        {-0.5, "1969-12-31 23:59 UTC", 365},
        {951'827'696, "2000-02-29 12:34 UTC", 60},
        {1'735'689'599, "2024-12-31 23:59 UTC", 366},
        {4'107'542'400, "2100-03-01 00:00 UTC", 60},
        {-62'135'596'800, "0001-01-01 00:00 UTC", 1},
        {3'093'527'980'800, "100000-01-01 00:00 UTC", 1},
    };
    for (const auto& [seconds, label, day_of_year] : cases) {
        EXPECT_EQ(time_label(seconds), label);
        // `year_day` counts from zero, so 1 January is day 1 only after the addition.
        EXPECT_EQ(std::floor(scene::sun::year_day(seconds)) + 1, day_of_year) << label;
    }
    // Even a time far beyond any calendar must give a direction of unit length.
    EXPECT_NEAR(glm::length(scene::sun::sun_direction(-1e300)), 1, 1e-12);
}

TEST(Overlay, RoundsTheScaleDown) {
    // The labels step through 1, 2 and 5 times a power of ten: 870 m falls to 500 m, and 0.03 m to
    // 0.02 m.
    for (const auto& [most, label] : std::initializer_list<std::pair<double, const char*>>{
             {3200, "2 km"}, {1000, "1 km"}, {870, "500 m"}, {1.9, "1 m"}, {0.7, "0.5 m"}, {0.03, "0.02 m"}})
        EXPECT_EQ(round_scale(most).label, label);
}

TEST(Overlay, GrowsWithTheSurfaceAndObeysItsSwitches) {
    const auto marks = [](const char* knob, app::Viewport viewport) {
        // Starts with a leftover mark, so an empty result also shows that old marks are cleared.
        Overlay overlay{{Mark{}}};
        mark_overlay(overlay, {{{knob, 1}}}, viewport, {}, scene::camera::Camera::create(0, 0, 10), {1}, {});
        return overlay.marks;
    };
    EXPECT_TRUE(marks("show/clouds", {800, 600}).empty());
    // The size of an overlay pixel goes from 1 to 2 between heights of 449 and 450, and stays at 1
    // even for no height at all.
    for (const auto& [height, pixel] : {std::pair{0U, 1.F}, {449, 1}, {450, 2}, {1200, 4}})
        EXPECT_EQ(marks("show/world time", {800, height}).front().area, glm::vec4(8, 8, 126, 13) * pixel);

    // The whole map is 1200 pixels wide here, and the bar stands for 2000 km.
    const auto scale = marks("show/scale", {2000, 600});
    // At a height of 600 an overlay pixel is 2 wide, so the margin of 8 becomes 16 at the right
    // and bottom edges.
    EXPECT_EQ(scale.front().area, glm::vec4(2000 - 16 - 96, 600 - 16 - 34, 96, 34));
    EXPECT_NEAR(scale.rbegin()[2].area.z, 1200 * 2e6 / equator_length, 1e-3);
}

} // namespace
} // namespace norvane_engine::render::overlay
