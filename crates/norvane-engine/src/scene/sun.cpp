/*
 * Turns seconds since 1970 into calendar dates and into the point below the sun. An instant is
 * split into a whole day and the seconds within it. The day gives the date, the sun's declination
 * and the sundial's correction, and the seconds give the hour angle. Days are first reduced to one
 * 400-year cycle, which keeps the standard calendar types in range.
 */
#include "norvane_engine/scene/sun.h"

#include "norvane_engine/world/mathematics.h"

#include <chrono>
#include <numbers>

namespace norvane_engine::scene::sun {
namespace {

using std::numbers::pi;

// The calendar repeats after 400 years. That takes it past the standard library's year 32767.
constexpr int years_per_cycle = 400;
// 400 years of 365 days and 97 leap days.
constexpr int days_per_cycle = 146'097;

constexpr double axial_tilt = 23.44; ///< degrees
constexpr double degrees_per_hour = 15;

// The remainder keeps the sign of `days`, so the result lies between the years 1570 and 2369.
std::chrono::sys_days within_cycle(std::int64_t days) {
    return std::chrono::sys_days(std::chrono::days(days % days_per_cycle));
}

/// In degrees (Cooper).
double declination(int day) {
    // Zero on day 81, near the March equinox, and close to the full tilt on day 172.
    return axial_tilt * std::sin(2 * pi * (day + 284) / 365);
}

/// The minutes by which a sundial is ahead of the clock.
double equation_of_time(int day) {
    // On day 81 the angle is 0, which leaves -7.53 minutes.
    const double angle = 2 * pi * (day - 81) / 364;
    return 9.87 * std::sin(2 * angle) - 7.53 * std::cos(angle) - 1.5 * std::sin(angle);
}

} // namespace

std::int64_t whole_days(double seconds) {
    // Rounding down puts the last second before 1970 in day -1; truncation would put it in day 0.
    return world::saturate<std::int64_t>(std::floor(seconds / seconds_per_day));
}

double seconds_of_day(double seconds) {
    return world::wrap(seconds, seconds_per_day);
}

Date civil_date(std::int64_t days) {
    const std::chrono::year_month_day date(within_cycle(days));
    // Division and remainder both round towards zero, so they fit together: day 146,097 gives 400
    // + 1970 = 2370, and day -1 gives 0 + 1969.
    return {.year = days / days_per_cycle * years_per_cycle + static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day()))};
}

int day_of_year(std::int64_t days) {
    const auto day = within_cycle(days);
    const std::chrono::sys_days new_year = std::chrono::year_month_day(day).year() / std::chrono::January / 1;
    return static_cast<int>((day - new_year).count()) + 1;
}

double year_day(double seconds) {
    // Noon on the first of January is 0.5.
    return seconds_of_day(seconds) / seconds_per_day + (day_of_year(whole_days(seconds)) - 1);
}

Point sun_direction(double seconds) {
    const int day = day_of_year(whole_days(seconds));
    const double hours_after_noon = seconds_of_day(seconds) / seconds_per_hour - 12 + equation_of_time(day) / 60;
    // The sun moves west, hence the minus: six hours after solar noon at Greenwich it stands over
    // 90° west.
    return point_at(glm::radians(declination(day)), glm::radians(-degrees_per_hour * hours_after_noon));
}

} // namespace norvane_engine::scene::sun
