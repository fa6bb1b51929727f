/*
 * Keeps the world's clock, which runs at a tunable multiple of real time or stands still at a
 * given start. tick_time measures the real seconds since its last run, and advance scales and adds
 * them.
 */
#include "norvane_engine/scene/time.h"

#include <algorithm>

namespace norvane_engine::scene::time {

using Seconds = std::chrono::duration<double>;

WorldTime WorldTime::create(std::optional<double> start) {
    const double now = Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
    return {.start = start, .seconds = start.value_or(std::max(now, 0.0))};
}

void WorldTime::advance(double real_seconds, const world::tuning::Tuning& tuning) {
    // Read before the early return, so the offset shifts a clock that stands still as well.
    day_offset = tuning.of("time/day offset");
    if (start)
        return;
    const double speed = tuning.of("time/speed");
    steady = speed >= tuning.of("time/steady above");
    seconds += real_seconds * speed;
}

double seconds_between(std::optional<Instant> earlier, Instant later) {
    return Seconds(later - earlier.value_or(later)).count();
}

void tick_time(WorldTime& time, const world::tuning::Tuning& tuning, ecs::Local<std::optional<Instant>> last_run) {
    const Instant now = Instant::clock::now();
    // The first run has no earlier instant and advances the world by 0 seconds.
    time.advance(seconds_between(std::exchange(*last_run, now), now), tuning);
}

} // namespace norvane_engine::scene::time
