/*
 * Holds the world generator to stored reference rows, repeating the comparison under one
 * instruction set after another. Each JSON row names a texel, a cloud cell or a planet's tuning
 * together with the values expected there. Climate, wind and cloud density are computed for a
 * whole row of a tile at a time, so the tests compute all of it and then pick out the lane of the
 * texel they check. Packed colours may differ by one step per channel, and most other figures go
 * through a tolerance, while biome names and cloud states must match exactly.
 */
#include "fixtures.h"
#include "norvane_engine/world/climate.h"
#include "norvane_engine/world/cloud_field.h"
#include "norvane_engine/world/clouds.h"
#include "norvane_engine/world/report.h"
#include "norvane_engine/world/tile.h"
#include "norvane_engine/world/workers.h"

namespace norvane_engine::world {
namespace {

/// The 64 texels of a row that share a tile with texel (x, y).
Places row_around(const Grid& grid, int x, int y) {
    // The subtraction finds the first column of the tile: x = 130 gives 128, so the lanes cover
    // 128 to 191 and the texel asked for sits in lane 130 % 64 = 2. Callers must index the result
    // with x % tile_side.
    const auto longitude = [&](int at) { return glm::radians(grid.longitude(x - x % tile_side + at)); };
    return Places::on_parallel(glm::radians(grid.latitude(y)), Batch::generate(tile_side, longitude));
}

/// Another planet comes first, or the sea threshold and broad heights of the last instruction set would be remembered.
atlas::Kit fresh_kit_with(const tuning::Values& changes) {
    // The result is dropped, because the call matters only for what it replaces in memory.
    atlas::Kit::from({});
    return kit_with(changes);
}

TEST(Reference, ClimateAndWind) {
    // Planet and winds are built once, outside the loop, so only the sampling is repeated for each
    // instruction set. Texels, in contrast, builds a new kit inside its loop.
    const Planet planet = kit_with().planet;
    const WindField winds(planet.wind, reference_hour);
    const auto rows = reference_rows("points");
    with_each_instruction_set([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.dump());
            const int at = row["x"].get<int>() % tile_side;
            const Places places = row_around(surface_grid, row["x"], row["y"]);
            const Climate climate = sample_climates(planet, places)[at];
            // The land flag of the one checked texel is passed along with all the places, so only
            // the wind in lane `at` is compared.
            const Wind wind = winds.wind_at(places, climate.is_land());
            // Pairing each value with its JSON key lets one check serve them all and name the
            // figure that is off.
            for (const auto& [name, value] : tuning::Values{{"height", climate.height},
                                                            {"mean", climate.mean},
                                                            {"amplitude", climate.amplitude},
                                                            {"warmest", climate.warmest},
                                                            {"rain", climate.rain},
                                                            {"cloudiness", climate.cloudiness},
                                                            {"aridity", climate.aridity},
                                                            {"hottest", climate.hottest}})
                EXPECT_TRUE(agrees(value, row[name])) << name;
            EXPECT_EQ(name_of(climate.biome), row["biome"].get<std::string>());
            EXPECT_TRUE(agrees(wind.east[at], row["wind"][0]));
            EXPECT_TRUE(agrees(wind.north[at], row["wind"][1]));
        }
    });
}

TEST(Reference, Texels) {
    const auto rows = reference_rows("points");
    with_each_instruction_set([&] {
        const auto kit = fresh_kit_with({});
        // There is a slot per row, so each call below writes only its own element and the order in
        // which the calls finish does not matter.
        std::vector<std::shared_ptr<const atlas::Worked>> tiles(rows.size());
        // The checks wait for the loop below, since a SCOPED_TRACE covers only the thread that
        // made it.
        share_out(rows.size(), {}, [&](std::size_t at) {
            tiles[at] = work_tile(kit, {rows[at]["x"].get<int>() / tile_side, rows[at]["y"].get<int>() / tile_side});
        });

        // The iterator moves in step with the rows. It must advance exactly once per row, or tiles
        // would be compared with another row's values.
        for (auto tile = tiles.begin(); const auto& row : rows) {
            SCOPED_TRACE(row.dump());
            const atlas::Worked& worked = **tile++;
            // This is the row within the tile times the tile's width, plus the column: x = 130, y
            // = 70 gives 6 * 64 + 2 = 386.
            const int index = row["y"].get<int>() % tile_side * tile_side + row["x"].get<int>() % tile_side;
            // Channel 0 is the lowest byte of a texel. The shift binds tighter than the mask, so
            // channel 2 of 0x04030201 is (texel >> 16) & 255 = 3.
            for (const auto& [name, texel] : {std::pair{"surface", worked.surface[index]},
                                              {"climate", worked.climate[index]},
                                              {"slopes", worked.slopes[index]}})
                for (int channel = 0; channel < 4; ++channel)
                    EXPECT_NEAR(texel >> 8 * channel & 255, row[name][channel], 1) << name;
            EXPECT_FLOAT_EQ(worked.cloudiness[index], row["cloudiness"]);
        }
    });
}

TEST(Reference, CloudCells) {
    const Planet planet = kit_with().planet;
    // An even cloudiness everywhere leaves the cloud field as the only source of differences
    // between cells.
    const std::vector<float> cloudiness(surface_grid.size(), 0.5F);
    const clouds::CloudField field(planet, reference_hour);
    // Maps the opacity byte to the digit used in the reference. Any other opacity makes `at`
    // throw, which fails the test.
    const std::map<Texel, char> state_of_opacity{{0, '1'}, {140, '2'}, {235, '4'}};
    std::vector<Texel> sky(sky_grid.size());
    with_each_instruction_set([&] {
        for (const auto& row : reference_rows("cloud-cells")) {
            SCOPED_TRACE(row.dump());
            const Cell cell{row["cx"], row["cy"]};
            const int x = cell.x * cell_side, y = cell.y * cell_side;
            EXPECT_NEAR(field.cloud_density(row_around(sky_grid, x, y), 0.5)[x % tile_side], row["density_0"], 1e-6);

            // The span holds this one cell, so the sky buffer can be reused for every row: only
            // texels of the cell just drawn are read. A failed assertion returns from the lambda
            // only.
            ASSERT_TRUE(clouds::draw_cells(sky, planet, cloudiness, {&cell, 1}, reference_hour));
            std::string states;
            // Walks the 8 by 8 block row by row, as the reference string is spelled: index 13 is
            // column 5 of row 1.
            for (int index = 0; index < 64; ++index)
                states += state_of_opacity.at(sky[sky_grid.index(x + index % 8, y + index / 8)] & 255);
            EXPECT_EQ(states, row["states"].get<std::string>());
            // The veil is in the second byte, above the opacity.
            EXPECT_NEAR(sky[sky_grid.index(x, y)] >> 8 & 255, row["veil_0"], 1);
        }
    });
}

/// A row and an instruction set each: all of them together would be one very long test under a sanitizer.
class ReferencePlanet : public testing::TestWithParam<std::tuple<int, InstructionSet>> {};
// The range excludes its end, so the rows are 0 and 1, each combined with every target that was
// both compiled in and is supported by this processor.
INSTANTIATE_TEST_SUITE_P(Two, ReferencePlanet,
                         testing::Combine(testing::Range(0, 2),
                                          testing::ValuesIn(hwy::SupportedAndGeneratedTargets())));

TEST_P(ReferencePlanet, SeaThresholdAndFigures) {
    const auto [index, instruction_set] = GetParam();
    // Must come before the kit is built and stay in scope until the figures are measured, so that
    // both use this instruction set.
    const UsingInstructionSet in_use(instruction_set);
    const auto row = reference_rows("reports").at(index);
    const Planet planet = fresh_kit_with(row["tuning"]).planet;
    const Figures figures = measure(planet).value();
    // Figures whose key starts with "wind" get the wider tolerance of 1e-5; the others are held to
    // 1e-8.
    for (const auto& [name, value] : tuning::Values{{"sea_threshold", planet.relief.sea_threshold},
                                                    {"wind_ocean", figures.ocean_wind},
                                                    {"wind_land", figures.land_wind},
                                                    {"wind_40_50_s", figures.westerly_wind},
                                                    {"wind_10_20_n", figures.trade_wind},
                                                    {"land_percent", figures.land_percent},
                                                    {"land_mean_m", figures.land_mean_height},
                                                    {"land_median_m", figures.land_median_height},
                                                    {"above_1000_percent", figures.high_land_percent},
                                                    {"ocean_depth_m", figures.ocean_depth},
                                                    {"land_mean_c", figures.land_temperature},
                                                    {"land_rain_mm", figures.land_rain},
                                                    {"cloud_percent", figures.cloud_percent},
                                                    {"cloud_land_percent", figures.land_cloud_percent},
                                                    {"cloud_ocean_percent", figures.ocean_cloud_percent}})
        EXPECT_TRUE(agrees(value, row[name], name.starts_with("wind") ? 1e-5 : 1e-8)) << name;

    // The loop below looks up only the biomes that were measured. Equal sizes rule out a further
    // biome in the reference that was never measured.
    EXPECT_EQ(figures.biome_percents.size(), row["biome_percent"].size());
    for (const auto& [biome, percent] : figures.biome_percents)
        EXPECT_TRUE(agrees(percent, row["biome_percent"].at(std::string(name_of(biome))))) << name_of(biome);
    // Largest share first. Equal neighbours pass, so 40, 40, 20 counts as sorted.
    EXPECT_TRUE(
        std::ranges::is_sorted(figures.biome_percents, std::greater{}, [](auto entry) { return entry.second; }));
}

} // namespace
} // namespace norvane_engine::world
