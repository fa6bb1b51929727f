#pragma once

#include "ecs/system.h"
#include "norvane_engine/units.h"
#include "norvane_engine/world/tuning.h"

#include <chrono>
#include <optional>

namespace norvane_engine::scene::time {

struct WorldTime {
    std::optional<double> start; ///< while there is one, time stands still at it
    double seconds = 0;          ///< since 1970-01-01 00:00 UTC
    double day_offset = 0;
    bool steady = false; ///< time runs too fast to show weather, or day and night

    /// Without `start`, the world begins at the present moment.
    static WorldTime create(std::optional<double> start);

    void advance(double real_seconds, const world::tuning::Tuning& tuning);

    // The time that calendar, sun and weather follow, which includes the day offset.
    double shown_seconds() const { return seconds + day_offset * seconds_per_day; }
    double hour() const { return shown_seconds() / seconds_per_hour; }
};

using Instant = std::chrono::steady_clock::time_point;

/// 0 when there is no earlier instant.
double seconds_between(std::optional<Instant> earlier, Instant later);

void tick_time(WorldTime& time, const world::tuning::Tuning& tuning, ecs::Local<std::optional<Instant>> last_run);

} // namespace norvane_engine::scene::time
