// What a new planet costs. With NORVANE_BENCH_AVX2 set, it runs as on a processor that has nothing wider.

#include "base/environment.h"
#include "norvane_engine/world/atlas.h"
#include "norvane_engine/world/clouds.h"
#include "norvane_engine/world/report.h"

#include <benchmark/benchmark.h>
#include <hwy/targets.h>

namespace norvane_engine::world {
namespace {

constexpr double hour = 495'009;

/// The globe as the application first shows it.
const Sight first_view{.eye = point_at(glm::radians(20.0), glm::radians(40.0)),
                       .reach = std::cos(std::acos(planet_radius / (planet_radius + 20'000'000)) + 0.15)};
const Sight whole_planet{.flat = true};

/// The default planet, changed by a hair each time so that nothing is remembered of it.
tuning::Tuning new_tuning() {
    static const auto defaults = tuning::Tuning::resolve(tuning::Schema::built(), "", {});
    static double continent_size = defaults.of("world/continent size");
    return defaults.with("world/continent size", continent_size += 1e-6);
}

void kit(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(atlas::Kit::from(new_tuning()));
}

/// Times `work` on one new planet after another.
template <typename Work>
void on_new_planets(benchmark::State& state, Work work) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto kit = atlas::Kit::from(new_tuning());
        state.ResumeTiming();
        benchmark::DoNotOptimize(work(kit));
    }
}

void tiles(benchmark::State& state, const Sight& sight) {
    const auto wanted = atlas::in_sight(sight, sight.eye);
    on_new_planets(state, [&](const atlas::Kit& kit) { return atlas::work_out(kit, wanted); });
    state.SetLabel(std::to_string(wanted.size()) + " tiles");
}

void cells(benchmark::State& state, const Sight& sight) {
    const auto wanted = clouds::cloud_cells_in_sight(sight);
    const std::vector<float> cloudiness(surface_grid.size(), 0.5F);
    on_new_planets(state, [&](const atlas::Kit& kit) { return clouds::sky(kit.planet, cloudiness, wanted, hour); });
    state.SetLabel(std::to_string(wanted.size()) + " cells");
}

void figures(benchmark::State& state) {
    on_new_planets(state, [](const atlas::Kit& kit) { return measure(kit.planet); });
}

/// The work is done on other threads, so both the wait for it and the whole process's processor time count.
void across_threads(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(tiles, first_view, first_view)->Apply(across_threads);
BENCHMARK_CAPTURE(cells, first_view, first_view)->Apply(across_threads);
BENCHMARK_CAPTURE(tiles, whole_planet, whole_planet)->Apply(across_threads);
BENCHMARK_CAPTURE(cells, whole_planet, whole_planet)->Apply(across_threads);
BENCHMARK(kit)->Apply(across_threads);
BENCHMARK(figures)->Apply(across_threads);

} // namespace
} // namespace norvane_engine::world

int main(int argument_count, char** arguments) {
    if (base::environment_variable("NORVANE_BENCH_AVX2"))
        hwy::DisableTargets(HWY_AVX2 - 1); // better targets have lower bits
    benchmark::Initialize(&argument_count, arguments);
    if (benchmark::ReportUnrecognizedArguments(argument_count, arguments))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
}
