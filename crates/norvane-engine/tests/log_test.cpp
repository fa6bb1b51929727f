/*
 * Checks which levels the environment turns on, and the exact text that the planet report and the
 * cloud drawing write to the log. As the log is set up once in a process, the level cases each run
 * in a child process that answers with its exit code. The others call `forget_set_up` and set the
 * log up again at the info level before they capture stderr.
 */
#include "norvane_engine/log.h"
#include "norvane_engine/world/clouds.h"
#include "norvane_engine/world/report.h"
#include "world/fixtures.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace norvane_engine {
namespace {

/// Sets the log up, which a process can do once, and ends with the number of levels that are on.
[[noreturn]] void count_levels(const char* own_variable, const char* filter_variable) {
    ::unsetenv("OVREL_LOG_LEVEL");
    ::unsetenv("SPDLOG_LEVEL");
    log::forget_set_up(); // a child process inherits its parent's log
    for (const auto& [name, value] : {std::pair{"OVREL_LOG_LEVEL", own_variable}, {"SPDLOG_LEVEL", filter_variable}})
        if (value)
            ::setenv(name, value, 1);
    log::set_up();
    ::setenv("OVREL_LOG_LEVEL", "trace", 1);
    // The second set-up must change nothing. If it took the new level, the count would be 5 in
    // each case.
    log::set_up();

    using enum log::Level;
    // The exit code carries the count to the parent. `_Exit` leaves at once, without running
    // destructors or exit handlers.
    std::_Exit(static_cast<int>(std::ranges::count_if(std::array{Error, Warn, Info, Debug, Trace}, log::enabled)));
}

TEST(Log, TheFirstSetUpTakesItsLevelFromTheEnvironment) {
    // A null pointer leaves the variable unset. The number is how many of the five levels are on:
    // "info" gives error, warn and info, so 3. "Debug" with a capital turns on none, and with
    // "trace" and "warn" together only error and warn remain.
    const struct {
        const char* own_variable;
        const char* filter_variable;
        int levels;
    } cases[] = {{nullptr, nullptr, 0}, {"Debug", nullptr, 0}, {"error", nullptr, 1}, {"info", nullptr, 3},
                 {"trace", nullptr, 5}, {"trace", "warn", 2},  {nullptr, "debug", 4}};
    for (const auto& [own_variable, filter_variable, levels] : cases)
        EXPECT_EXIT(count_levels(own_variable, filter_variable), testing::ExitedWithCode(levels), "");
}

TEST(Log, TheReportOfAPlanetWithoutLandHasZeroesForIt) {
    world::Planet planet = world::kit_with({{"world/seed", 42}}).planet;
    // Puts the threshold so high that no land is left. The averages over land then have nothing to
    // divide by, and the report must print zeroes.
    planet.relief.sea_threshold = 100;
    planet.seasons.continental_reach = 0;
    ::setenv("OVREL_LOG_LEVEL", "info", 1);
    log::forget_set_up();
    log::set_up();

    testing::internal::CaptureStderr();
    world::report(planet);
    // The pattern has to match the whole output, so an extra line would fail the test as well. The
    // biome list is empty, which leaves two spaces before the seed.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex(
                    ".*info. wind: ocean [0-9]+\\.[0-9] m/s, land 0\\.0 m/s, ocean 40 to 50 S [0-9.]+ m/s, "
                    "ocean 10 to 20 N [0-9.]+ m/s\n"
                    ".*info. worked out 16384 sample points in [0-9]+\\.[0-9]{2}m?s: land 0% of the surface, "
                    "land mean 0 m and median 0 m, 0% of land above 1000 m, ocean mean 4300 m deep; "
                    "land mean 0\\.0 C and 0 mm of rain; cloud cover [0-9.]+%, 0% over land, [0-9.]+% over ocean; "
                    "land by biome:  seed=42\n"));
}

TEST(Log, OnlyAWholeSkyTellsItsShareOfLowCloudByArea) {
    using namespace world;
    const auto kit = kit_with({{"clouds/weather strength", 0},
                               {"clouds/storm cloud", 0},
                               {"clouds/weather octaves", 1},
                               {"clouds/streak samples", 1}});
    std::vector<float> cloudiness(surface_grid.size());
    // The first third of the rows spans 60 of the 180 degrees of latitude. The share of a sphere
    // north of 30° is (1 - sin 30°) / 2, or a quarter.
    std::fill_n(cloudiness.begin(), surface_grid.index(0, surface_grid.height / 3), 1); // north of 30°
    const auto cells = clouds::cloud_cells_in_sight({.flat = true});
    ::setenv("OVREL_LOG_LEVEL", "info", 1);
    log::forget_set_up();
    log::set_up();

    testing::internal::CaptureStderr();
    // A single row of cells is not the whole sky and must log nothing. The pattern below allows
    // just one line, which belongs to the second call.
    clouds::sky(kit.planet, cloudiness, std::span(cells).first(cell_grid.width), 0);
    clouds::sky(kit.planet, cloudiness, cells, 0);
    // A third of the cells, but a quarter of the sphere, give or take the thin cloud along its edge.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*info. low cloud drawn over (24\\.9|25\\.0)[0-9]*% of the planet\n"));
}

} // namespace
} // namespace norvane_engine
