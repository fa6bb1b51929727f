#include "fixtures.h"
#include "norvane_engine/world/broad_heights.h"
#include "norvane_engine/world/cloud_cell.h"
#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"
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
        EXPECT_THAT(listed(nearest_in_ring(ring, ramp(9, -10.4, 2.6))),
                    ElementsAre(10, 12, 10, 12, 10, 13, 10, 13, 10));
        for (const double wild : {double{NAN}, double{INFINITY}, -1e300})
            EXPECT_THAT(ring, testing::Contains(nearest_in_ring(ring, wild)[0]));
    });
}

TEST(Noise, APointHasOneValueWhateverItsNeighboursAndTheProcessor) {
    for (const double step : {0.003, 0.11, 1.7}) {
        for (const std::size_t size : {3, 41, 64}) {
            const Points points{ramp(size, -0.1, step), ramp(size, 2.5, -step / 3), 300'000.25};
            std::vector<double> alone;
            for (std::size_t index = 0; index < size; ++index)
                alone.push_back(noise(7, Points::single(points[index]))[0]);
            with_each_instruction_set([&] { EXPECT_EQ(listed(noise(7, points)), alone) << step; });
        }
    }
    EXPECT_THAT(listed(noise(7, {ramp(20, -10, 1), 3, -4})), Each(0));
}

TEST(Wind, KeepsItsBearingsAtThePolesAndCanBeStilled) {
    const auto planet = kit_with({{"wind/over land", 0}, {"wind/storm chance", 0}}).planet;
    EXPECT_TRUE(live_storms(planet.wind, reference_hour).empty());
    const WindField winds(planet.wind, -reference_hour);
    for (const double z : {1, -1}) {
        const Places pole = Places::of({0, 0, z});
        EXPECT_EQ(Compass(pole.points).east[0], Point(0, 1, 0));
        EXPECT_GT(winds.wind_at(pole, false).speed()[0], 0);
        EXPECT_EQ(winds.wind_at(pole, true).speed()[0], 0);
    }
}

TEST(Wind, AStormIsCalmInItsEyeFastestAtItsCoresEdgeAndGoneBeyondItsReach) {
    const Storm storm{.centre = {1, 0, 0}, .band = 0, .radius = 100'000, .speed = 10, .intensity = 1};
    const std::array radii{0.0, 0.5, 1.0, 2.0, 4.1};
    const auto longitude = [&](std::size_t index) { return radii[index] * storm.radius / planet_radius; };
    const StormWind wind = storm_wind({&storm, 1}, Places::on_parallel(0, Batch::generate(radii.size(), longitude)));
    EXPECT_THAT(listed(wind.velocity.z), testing::Pointwise(testing::DoubleNear(1e-6), {0.0, 5.0, 10.0, 2.5, 0.0}));
}

TEST(Rain, IsTheBeltsFullShareOnAPlanetOfSeaUpToThePoles) {
    Planet planet = kit_with({{"rain/weather paths", 1}, {"wind/boundary wander", 0}}).planet;
    planet.relief.sea_threshold = 2;
    planet.broad_heights = std::make_shared<BroadHeights>(planet.relief);
    for (const auto& [latitude, share] : {std::pair{0.0, 1.0}, {-30, 0.34}, {90, 0.08}, {-90, 0.08}})
        EXPECT_TRUE(agrees(annual_rain(planet, radians(latitude), 1)[0], 2200 * share)) << latitude;
}

TEST(CloudCell, InsideTheRimClearNeverBordersThick) {
    using clouds::State;
    const auto parameters = kit_with({{"clouds/thin share", 0}}).planet.clouds;
    clouds::PerTexel<double> density;
    density.fill(0.5);
    std::map<State, int> tally;
    for (int x = 0; x < cell_grid.width; ++x) {
        const auto states = clouds::cloud_cell(1, parameters, {x, 40}, density);
        for (int row = 1; row < 7; ++row) {
            for (int index = row * 8 + 1; index < row * 8 + 7; ++index) {
                ++tally[states[index]];
                for (const int other : {index - 8, index - 1, index + 1, index + 8})
                    ASSERT_TRUE(states[index] == states[other] || states[index] == State::Thin ||
                                states[other] == State::Thin);
            }
        }
    }
    EXPECT_GT(std::min(tally[State::Clear], tally[State::Thick]), 3000);
}

} // namespace
} // namespace norvane_engine::world
