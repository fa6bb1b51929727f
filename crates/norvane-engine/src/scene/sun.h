#pragma once

#include "norvane_engine/planet_frame.h"

#include <cstdint>

// The calendar, proleptic Gregorian, and the sun. Days and seconds count from 1970-01-01 00:00 UTC, in both directions.
namespace norvane_engine::scene::sun {

struct Date {
    std::int64_t year;
    int month; ///< from 1
    int day;   ///< from 1
};

/// The day in which an instant lies.
std::int64_t whole_days(double seconds);

/// From 0 at midnight.
double seconds_of_day(double seconds);

Date civil_date(std::int64_t days);

/// 1 for the first of January.
int day_of_year(std::int64_t days);

/// With its fraction, from 0 when the year begins.
double year_day(double seconds);

/// The point that has the sun overhead.
Point sun_direction(double seconds);

} // namespace norvane_engine::scene::sun
