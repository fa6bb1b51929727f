/*
 * Checks the fields that make up the world, from noise and wind to climate, rain, colours and
 * clouds, mostly at their edges. Values go through the calculations in `Batch`es, many at a time,
 * and `ramp` and `listed` turn plain numbers into batches and back. Tests of the vector code
 * repeat it for each instruction set the processor supports and expect the same results. Planets
 * come from `kit_with`, often with knobs set to 0 to leave a single influence standing.
 */
#include "fixtures.h"
#include "norvane_engine/world/broad_heights.h"
#include "norvane_engine/world/climate.h"
#include "norvane_engine/world/cloud_cell.h"
#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"
#include "norvane_engine/world/paint.h"
#include "norvane_engine/world/rain.h"
#include "norvane_engine/world/wind.h"

#include <gmock/gmock.h>

namespace norvane_engine::world {
namespace {

using testing::Each;
using testing::ElementsAre;

Batch ramp(std::size_t size, double first, double step) {
    return Batch::generate(size, [&](std::size_t index) { return first + step * index; });
}

std::vector<double> listed(const Batch& batch) {
    return {batch.values().begin(), batch.values().end()};
}

TEST(Batch, ARingIsReadWithinItsBoundsFromAnyPosition) {
    const std::vector<double> ring{10, 11, 12, 13, 14};
    with_each_instruction_set([&] {
        // The positions are -10.4, -7.8, -5.2, -2.6, 0, 2.6, 5.2, 7.8 and 10.4. Each is rounded
        // and wrapped around the five entries: -7.8 becomes -8, which is entry 2 and holds 12.
        EXPECT_THAT(listed(nearest_in_ring(ring, ramp(9, -10.4, 2.6))),
                    ElementsAre(10, 12, 10, 12, 10, 13, 10, 13, 10));
        // No entry is the right one for these. What counts is that the index stays inside the ring
        // and nothing beyond it is read.
        for (const double wild : {double{NAN}, double{INFINITY}, -1e300})
            EXPECT_THAT(ring, testing::Contains(nearest_in_ring(ring, wild)[0]));
    });
}

TEST(Noise, APointHasOneValueWhateverItsNeighboursAndTheProcessor) {
    for (const double step : {0.003, 0.11, 1.7}) {
        // Sizes 3 and 41 don't fill whole vectors, so the leftover points at the end are tested
        // too.
        for (const std::size_t size : {3, 41, 64}) {
            const Points points{ramp(size, -0.1, step), ramp(size, 2.5, -step / 3), 300'000.25};
            std::vector<double> alone;
            // Each point is computed in a batch of its own first, as the value that no neighbour
            // can have influenced.
            for (std::size_t index = 0; index < size; ++index)
                alone.push_back(noise(7, Points::single(points[index]))[0]);
            // The comparison is exact: a single step rounded differently by one instruction set
            // would fail it, and tiles would then depend on the processor.
            with_each_instruction_set([&] { EXPECT_EQ(listed(noise(7, points)), alone) << step; });
        }
    }
    // All coordinates are whole numbers here, where this noise is 0.
    EXPECT_THAT(listed(noise(7, {ramp(20, -10, 1), 3, -4})), Each(0));
}

TEST(Wind, KeepsItsBearingsAtThePolesAndCanBeStilled) {
    const auto planet = kit_with({{"wind/over land", 0}, {"wind/storm chance", 0}}).planet;
    EXPECT_TRUE(live_storms(planet.wind, reference_hour).empty());
    const WindField winds(planet.wind, -reference_hour);
    for (const double z : {1, -1}) {
        const Places pole = Places::of({0, 0, z});
        // Every direction from a pole is north or south, so east has to be chosen. It is the one
        // that holds at longitude 0, and without such a choice the wind there would come out as no
        // number.
        EXPECT_EQ(Compass(pole.points).east[0], Point(0, 1, 0));
        EXPECT_GT(winds.wind_at(pole, false).speed()[0], 0);
        // The flag picks the wind over land, which its knob has set to 0, while the same place
        // keeps its wind without it.
        EXPECT_EQ(winds.wind_at(pole, true).speed()[0], 0);
    }
}

TEST(Wind, AStormIsCalmInItsEyeFastestAtItsCoresEdgeAndGoneBeyondItsReach) {
    const Storm storm{.centre = {1, 0, 0}, .band = 0, .radius = 100'000, .speed = 10, .intensity = 1};
    const std::array radii{0.0, 0.5, 1.0, 2.0, 4.1};
    // Moves along the equator eastwards from the storm's centre; a distance over the planet's
    // radius is the longitude in radians.
    const auto longitude = [&](std::size_t index) { return radii[index] * storm.radius / planet_radius; };
    const StormWind wind =
        wind_of_storms({&storm, 1}, Places::on_parallel(0, Batch::generate(radii.size(), longitude)));
    // On the equator z points north, so positive values east of the centre mean that the storm
    // turns anticlockwise. Half the radius gives half the speed of 10, twice the radius a quarter
    // of it, and 4.1 radii nothing.
    EXPECT_THAT(listed(wind.velocity.z), testing::Pointwise(testing::DoubleNear(1e-6), {0.0, 5.0, 10.0, 2.5, 0.0}));
}

TEST(Wind, HasNoBeltsBeyondThePolesAndNoDirectionAtALatitudeThatIsNoNumber) {
    for (const double latitude : {95.0, -90.5, 1e300}) {
        EXPECT_EQ(zonal_wind::east(latitude), 0) << latitude;
        EXPECT_EQ(zonal_wind::north(latitude), 0) << latitude;
    }
    // The two differ for NAN: `east` answers 0, while `north` passes it on.
    EXPECT_EQ(zonal_wind::east(NAN), 0);
    EXPECT_TRUE(std::isnan(zonal_wind::north(NAN)));
}

TEST(Wind, StormsLiveByTheirChance) {
    const Points near_storms = Points::at(radians(42.0), radians(12.0));
    const auto strongest = [&](double chance) {
        const auto wind = kit_with({{"wind/storm chance", chance}}).planet.wind;
        double fastest = 0;
        // The maximum is taken over 4 bands and 20 hours. With chance 1 one storm near the place
        // is enough, but with chance 0 all 80 samples must be still.
        for (int band = -2; band <= 1; ++band)
            for (double hour = 0; hour < 2000; hour += 100) {
                const Points velocity = storm_wind(wind, near_storms, 0, band, 1, hour);
                fastest = std::max(fastest, std::sqrt(dot(velocity, velocity)[0]));
            }
        return fastest;
    };
    EXPECT_EQ(strongest(0), 0);
    EXPECT_GT(strongest(1), 1);
}

TEST(Climate, EdgesOfTheYearAndTheLand) {
    const auto planet = kit_with().planet;
    const BiomeThresholds& thresholds = planet.biome;
    // A mean of -20 with an amplitude of 15 peaks at -5, below freezing; -2 with 9 peaks at 7,
    // which makes it tundra and not ice sheet.
    const auto months_at = [](double mean, double amplitude) { return monthly_temperatures(mean, amplitude, 172); };
    // `classify` takes plain numbers, so this picks the first value of each month's batch.
    const auto values = [](const std::vector<Batch>& months) {
        std::array<double, 12> each{};
        std::ranges::transform(months, each.begin(), [](const Batch& month) { return month[0]; });
        return each;
    };

    // No month thaws: nothing evaporates, the land is as arid as can be, and its warmest month decides.
    const auto frozen = months_at(-20, 15);
    EXPECT_EQ(evapotranspiration(frozen)[0], 0);
    EXPECT_EQ(aridity(frozen, 500)[0], 4);
    EXPECT_EQ(biome::classify(thresholds, values(frozen), 10, -20, 500), biome::Biome::IceSheet);
    EXPECT_EQ(biome::classify(thresholds, values(months_at(-2, 9)), 10, -2, 500), biome::Biome::Tundra);
    EXPECT_EQ(biome::classify(thresholds, values(frozen), NAN, -20, 500), biome::Biome::SeaIce) << "not land";

    const auto mild = months_at(15, 8);
    EXPECT_GT(evapotranspiration(mild)[0], 0);
    // The figure rises with the rain: none gives 0, and a huge amount is held at 4. Frozen land
    // gets the same 4, as there is no evaporation to divide by.
    EXPECT_EQ(aridity(mild, 0)[0], 0);
    EXPECT_EQ(aridity(mild, 1e9)[0], 4);
    EXPECT_EQ(biome::classify(thresholds, values(mild), 10, 15, 0), biome::Biome::Desert);

    const CloudCover& cover = planet.clouds.cover;
    EXPECT_EQ(cloudiness(cover, true, 0, 1e9)[0], cloudiness(cover, true, 0, 0)[0]) << "the sea has no rain";
    EXPECT_EQ(cloudiness(cover, false, 0, 1e9)[0], cloudiness(cover, true, 0, 0)[0]) << "wet land clouds as the sea";
}

TEST(Paint, PacksClampedChannelsAndLeavesBareLandBare) {
    EXPECT_EQ(pack_colour({300, -5, 127.9}), rgba(255, 0, 127));
    EXPECT_EQ(pack_colour({100, 50, 10.4}, 2), rgba(200, 100, 20));

    const auto paint = kit_with().paint;
    const Point point = point_at(radians(10.0), radians(20.0));
    // Only the biome and the aridity vary, so a difference in colour can come from nothing else.
    const auto colour = [&](biome::Biome biome, double aridity) {
        const Climate climate{.height = 500, .mean = 20, .aridity = aridity, .hottest = 25, .biome = biome};
        return ground_colour(paint, climate, point);
    };
    using enum biome::Biome;
    EXPECT_EQ(colour(SeaIce, 1), Colour(214, 224, 232));
    EXPECT_EQ(colour(IceSheet, 1), Colour(242, 245, 248));
    EXPECT_EQ(colour(Desert, 0), colour(Desert, 0.029)) << "too dry for plants";
    EXPECT_NE(colour(Desert, 0), colour(Savanna, 0.5));
}

TEST(Rain, IsTheBeltsFullShareOnAPlanetOfSeaUpToThePoles) {
    Planet planet = kit_with({{"rain/weather paths", 1}, {"wind/boundary wander", 0}}).planet;
    planet.relief.sea_threshold = 2;
    // The broad heights are made from the relief, so they have to be built anew once its threshold
    // has changed.
    planet.broad_heights = std::make_shared<BroadHeights>(planet.relief);
    // The belts' share is taken of 2200: 748 at 30° south and 176 at both poles.
    for (const auto& [latitude, share] : {std::pair{0.0, 1.0}, {-30, 0.34}, {90, 0.08}, {-90, 0.08}})
        EXPECT_TRUE(agrees(annual_rain(planet, radians(latitude), 1)[0], 2200 * share)) << latitude;
}

TEST(CloudCell, InsideTheRimClearNeverBordersThick) {
    using clouds::State;
    const auto parameters = kit_with({{"clouds/thin share", 0}}).planet.clouds;
    clouds::PerTexel<double> density;
    density.fill(0.5);
    std::map<State, int> tally;
    // One cell is too small to show much, so a whole row of the grid is drawn.
    for (int x = 0; x < cell_grid.width; ++x) {
        const auto states = clouds::cloud_cell(1, parameters, {x, 40}, density);
        // Only the inner 6 by 6 texels are visited, so all four neighbours lie within the 64 of
        // the cell: the outermost indices, 9 and 54, reach to 1 and 62. Rim texels are looked at
        // only as neighbours.
        for (int row = 1; row < 7; ++row) {
            for (int index = row * 8 + 1; index < row * 8 + 7; ++index) {
                ++tally[states[index]];
                for (const int other : {index - 8, index - 1, index + 1, index + 8})
                    ASSERT_TRUE(states[index] == states[other] || states[index] == State::Thin ||
                                states[other] == State::Thin);
            }
        }
    }
    // Were nearly everything thin, the rule above would hold without being tested, so both clear
    // and thick texels must be plentiful.
    EXPECT_GT(std::min(tally[State::Clear], tally[State::Thick]), 3000);
}

} // namespace
} // namespace norvane_engine::world
