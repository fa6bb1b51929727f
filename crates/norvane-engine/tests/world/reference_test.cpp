#include "fixtures.h"
#include "norvane_engine/world/climate.h"
#include "norvane_engine/world/clouds.h"
#include "norvane_engine/world/report.h"
#include "norvane_engine/world/tile.h"
#include "norvane_engine/world/wind.h"

namespace norvane_engine::world {
namespace {

TEST(Reference, ClimateWindAndTexelsOfPoints) {
    const auto kit = kit_with();
    for (const auto& row : reference_rows("points")) {
        SCOPED_TRACE(row.dump());
        const int x = row["x"], y = row["y"];
        const double latitude = glm::radians(surface_grid.latitude(y));
        const Point point = point_at(latitude, glm::radians(surface_grid.longitude(x)));

        const Climate climate = sample_climate(kit.planet, point);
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

        const auto wind =
            WindField(kit.planet.wind, reference_hour).wind_at(Places::of(Points::single(point)), climate.is_land());
        EXPECT_TRUE(agrees(wind.east[0], row["wind"][0]));
        EXPECT_TRUE(agrees(wind.north[0], row["wind"][1]));

        const auto tile = atlas::work_tile(kit, {x / tile_side, y / tile_side});
        const int index = y % tile_side * tile_side + x % tile_side;
        for (const auto& [name, texel] : {std::pair{"surface", tile->surface[index]},
                                          {"climate", tile->climate[index]},
                                          {"slopes", tile->slopes[index]}})
            for (int channel = 0; channel < 4; ++channel)
                EXPECT_NEAR(texel >> 8 * channel & 255, row[name][channel], 1) << name;
        EXPECT_FLOAT_EQ(tile->cloudiness[index], row["cloudiness"]);
    }
}

TEST(Reference, CloudCells) {
    const auto kit = kit_with();
    const std::vector<float> cloudiness(surface_grid.size(), 0.5F);
    const std::map<Texel, char> state_of_opacity{{0, '1'}, {140, '2'}, {235, '4'}};
    for (const auto& row : reference_rows("cloud-cells")) {
        SCOPED_TRACE(row.dump());
        const Cell cell{row["cx"], row["cy"]};
        const auto sky = clouds::sky(kit.planet, cloudiness, {&cell, 1}, reference_hour).value();
        const auto texel = [&](int index) {
            return sky[sky_grid.index(cell.x * 8 + index % 8, cell.y * 8 + index / 8)];
        };
        std::string states;
        for (int index = 0; index < 64; ++index)
            states += state_of_opacity.at(texel(index) & 255);
        EXPECT_EQ(states, row["states"].get<std::string>());
        EXPECT_NEAR(texel(0) >> 8 & 255, row["veil_0"], 1);
    }
}

TEST(Reference, SeaThresholdAndFiguresOfPlanets) {
    for (const auto& row : reference_rows("reports")) {
        SCOPED_TRACE(row["tuning"].dump());
        const Planet planet = kit_with(row["tuning"]).planet;
        const Figures figures = measure(planet).value();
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

        EXPECT_EQ(figures.biome_percents.size(), row["biome_percent"].size());
        for (const auto& [biome, percent] : figures.biome_percents)
            EXPECT_TRUE(agrees(percent, row["biome_percent"].at(std::string(name_of(biome))))) << name_of(biome);
    }
}

} // namespace
} // namespace norvane_engine::world
