/*
 * Checks which tiles and cloud cells a sight takes in, how tiles are worked out and cached, and
 * how the sky is drawn on top of them. Lists from `in_sight` and `cloud_cells_in_sight` are of the
 * kind that `work_out` and `clouds::sky` take as their orders. Worked tiles stay in a cache that
 * outlasts a single test, so tests that depend on it use a fixture that empties it first. The last
 * test covers the sharing out of jobs among workers, including how it ends early.
 */
#include "fixtures.h"
#include "norvane_engine/world/atlas.h"
#include "norvane_engine/world/clouds.h"
#include "norvane_engine/world/report.h"
#include "norvane_engine/world/tile.h"
#include "norvane_engine/world/workers.h"

#include <sched.h>

#include <atomic>

namespace norvane_engine::world {
namespace {

using atlas::work_out;
using Tiles = std::vector<Tile>;

/// Varies from texel to texel, so that reading the wrong one shows.
std::vector<float> patchy_cloudiness() {
    std::vector<float> layer(surface_grid.size(), 0.3F);
    // Seven doesn't divide the 2048 texels of a row, so the pattern shifts from row to row and a
    // mix-up of rows shows as well as one of columns.
    for (std::size_t index = 0; index < layer.size(); index += 7)
        layer[index] = 0.9F;
    return layer;
}

/// The tiles of earlier tests are forgotten, so that the cache holds only what a test worked out.
class WithoutCachedTiles : public testing::Test {
protected:
    WithoutCachedTiles() { atlas::forget_tiles(); }
};
using Atlas = WithoutCachedTiles;
using World = WithoutCachedTiles;

TEST(Sight, OnTheGlobeTilesComeNearestFirst) {
    const Sight sight{.eye = {1, 0, 0}, .reach = std::cos(0.5)};
    const Tiles tiles = atlas::in_sight(sight, sight.eye);
    ASSERT_EQ(tiles.size(), 32);
    EXPECT_EQ(tiles[0], (Tile{15, 7}));
    // Four tiles meet at 0° 0° and are equally near, so the order of the other three is left open.
    EXPECT_TRUE(std::ranges::is_permutation(std::span(tiles).subspan(1, 3), Tiles{{16, 7}, {15, 8}, {16, 8}}));

    // The reach is the cosine of an angle from the point below the eye: here the horizon as seen
    // from 20'000'000 up, widened by 0.15 radians.
    const double reach = std::cos(std::acos(planet_radius / (planet_radius + 20'000'000)) + 0.15);
    const Sight first_view{.eye = point_at(glm::radians(20.0), glm::radians(40.0)), .reach = reach};
    EXPECT_EQ(atlas::in_sight(first_view, first_view.eye).size(), 259);
    EXPECT_EQ(clouds::cloud_cells_in_sight(first_view).size(), 29'305);
}

TEST(Sight, OnTheFlatMapTheWindowHasAMargin) {
    const Sight sight{.window = {0.25F, 0.25F, 0.5F, 0.5F}, .reach = 1, .flat = true};
    EXPECT_EQ(atlas::in_sight(sight, sight.eye).size(), 10 * 6); // columns 7 to 16 of rows 3 to 8
    // The window's edges at a quarter and a half of the map would give cells {90, 45} to {179,
    // 89}. The margin adds 7 columns and 4 rows on each side.
    const auto cells = clouds::cloud_cells_in_sight(sight);
    EXPECT_EQ(cells.front(), (Cell{83, 41}));
    EXPECT_EQ(cells.back(), (Cell{186, 93}));
}

TEST_F(Atlas, ComputesATileOnceForAllKitsThatGiveIt) {
    const auto first = work_out(kit_with(), Tiles{{3, 8}});
    const auto second = work_out(kit_with({{"show/clouds", 0}, {"time/speed", 50}}), Tiles{{4, 8}, {3, 8}});
    ASSERT_EQ(second.size(), 2);
    // The pointers are equal, so the tile wasn't worked out again, though two knobs differ. It
    // also comes ahead of {4, 8}, which was asked for first but had yet to be computed.
    EXPECT_EQ(second[0], first.at(0));
    EXPECT_EQ(second[1]->tile(), (Tile{4, 8}));
    EXPECT_NE(work_out(kit_with({{"world/equator temperature", 10}}), Tiles{{3, 8}}).at(0)->climate, first[0]->climate);
}

TEST_F(Atlas, TheNinthPlanetEmptiesTheCache) {
    const auto tile_of = [](double planet) {
        return work_out(kit_with({{"seasons/ocean lag", planet}}), Tiles{{11, 13}}).at(0);
    };
    const auto first = tile_of(1);
    for (int planet = 2; planet <= 8; ++planet)
        tile_of(planet);
    // With planets 1 to 8 the cache is full but has lost nothing.
    EXPECT_EQ(tile_of(1), first);
    // Planet 1 was the last one used, so its loss shows that everything goes at once and not just
    // the oldest. `first` keeps the old tile alive, so the new one can't have the same address by
    // chance.
    tile_of(9);
    const auto again = tile_of(1);
    EXPECT_NE(again, first);
    EXPECT_TRUE(*again == *first);
}

TEST_F(Atlas, TheWindPaintingIsLevelSnowlessAndCloudless) {
    const auto tile = atlas::work_tile(kit_with({{"paint/show wind", 1}}), {6, 7});
    // A tile has 64 by 64 texels, so 4096 means all of them.
    EXPECT_EQ(std::ranges::count(tile->climate, rgba(191, 0, 0, 0)), 4096);
    EXPECT_EQ(std::ranges::count(tile->slopes, level_slopes), 4096);
    EXPECT_EQ(std::ranges::count(tile->cloudiness, 0), 4096);
}

TEST_F(World, ASchemaWithoutKnobsGivesSeaAndNoFault) {
    const auto kit = atlas::Kit::from({});
    EXPECT_EQ(atlas::work_tile(kit, {0, 0})->climate[0] >> 24, 255);
    // The first and the last cell of the grid and an absurd hour: a sky must come out even when no
    // knob has a value.
    EXPECT_TRUE(clouds::sky(kit.planet, patchy_cloudiness(), std::vector<Cell>{{0, 0}, {359, 179}}, 1e300));
}

TEST_F(World, StoppedWorkGivesNothingHalfDone) {
    const auto kit = kit_with();
    EXPECT_EQ(atlas::work_tile(kit, {3, 8}, stopped()), nullptr);
    // The cache is empty here, so there is no finished tile that could be handed out despite the
    // stop.
    EXPECT_TRUE(work_out(kit, Tiles{{3, 8}}, stopped()).empty());
    EXPECT_FALSE(clouds::sky(kit.planet, patchy_cloudiness(), std::vector<Cell>{{1, 1}}, 0, stopped()));
    EXPECT_FALSE(measure(kit.planet, stopped()));
}

TEST(Sky, IsTheSameFromOneWorkerAndPieceByPiece) {
    const Planet planet = kit_with().planet;
    const auto cloudiness = patchy_cloudiness();
    // Longitude 3.1 is just short of π, so the sight runs over the edge of the map and takes cells
    // from both ends of the rows.
    const Sight across_date_line{.eye = point_at(0.9, 3.1), .reach = std::cos(0.12)};
    const auto cells = clouds::cloud_cells_in_sight(across_date_line);
    const auto whole = clouds::sky(planet, cloudiness, cells, reference_hour).value();

    // Threads inherit the set of processors of the thread that starts them, so this leaves a
    // single worker. The whole sky was drawn before, with as many workers as there were.
    cpu_set_t one_processor{};
    CPU_SET(::sched_getcpu(), &one_processor);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one_processor, &one_processor), 0);
    ASSERT_EQ(worker_count(), 1);

    std::vector<Cell> some, others;
    // Every third column goes into the first piece, so cells next to each other are often drawn in
    // separate calls. A cell that depended on its neighbour being drawn would differ.
    for (const Cell cell : cells)
        (cell.x % 3 == 0 ? some : others).push_back(cell);
    auto pieced = clouds::sky(planet, cloudiness, some, reference_hour).value();
    // Shows that the remaining cells do change the picture; otherwise the final comparison would
    // prove little.
    EXPECT_FALSE(pieced == whole);
    ASSERT_TRUE(clouds::draw_cells(pieced, planet, cloudiness, others, reference_hour));
    EXPECT_TRUE(pieced == whole);
}

TEST(Sky, FollowsTheCloudinessBelowIt) {
    const Planet planet = kit_with({{"clouds/weather strength", 0}, {"clouds/storm cloud", 0}}).planet;
    std::vector<float> cloudiness(surface_grid.size());
    for (int y = 0; y < 256; ++y) // north of 45°, east of 90°
        std::fill_n(&cloudiness[surface_grid.index(1536, y)], 512, 1);
    // The first cell lies in the cloudy corner, the second just west of it, the third just south.
    const std::vector<Cell> cells{{270, 44}, {269, 44}, {270, 45}};
    const auto sky = clouds::sky(planet, cloudiness, cells, 0).value();
    const auto low_cloud = [&](int x, int y) { return sky[sky_grid.index(x, y)] & 255; };
    // A cell is 8 texels wide, so column 2160 starts cell 270 and row 359 ends cell row 44. The
    // three texels touch across the cells' borders, which shows that cloudiness doesn't leak over
    // them.
    EXPECT_EQ(low_cloud(2160, 359), 235);
    EXPECT_EQ(low_cloud(2159, 359), 0);
    EXPECT_EQ(low_cloud(2160, 360), 0);
}

TEST(Workers, BeginNoFurtherJobAfterAStopOrAnException) {
    constexpr std::size_t endless = SIZE_MAX / 2;
    std::stop_source source;
    std::atomic<std::size_t> begun = 0;
    share_out(endless, source.get_token(), [&](std::size_t) {
        ++begun;
        source.request_stop();
    });
    // Each job asks for the stop before it returns, so a worker can have begun one at most. Were
    // the stop overlooked, the loop would practically never end.
    EXPECT_LE(begun, worker_count());

    const auto fail_once = [](std::size_t index) {
        if (index == 100)
            throw std::runtime_error("failed");
    };
    // Only job 100 fails. The exception has to reach the caller and also keep the other workers
    // from going through the rest.
    EXPECT_THROW(share_out(endless, {}, fail_once), std::runtime_error);
}

} // namespace
} // namespace norvane_engine::world
