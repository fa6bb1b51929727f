#include "ovrel_test_support/headless_shell.h"
#include "test_support/scratch.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace ovrel::engine;
using ovrel_test_support::HeadlessShell;

std::shared_ptr<HeadlessShell> boot_tuner(benchmark::State& state) {
    auto shell = std::make_shared<HeadlessShell>(std::vector<std::string>{"--tuner"});
    if (boot(shell, shell, shell).failed)
        state.SkipWithError("the script did not boot");
    return shell;
}

/// From a new JavaScript context to the commit of all the knobs. It should take less than 150 ms.
void tuner_boot(benchmark::State& state) {
    for (auto _ : state) {
        boot_tuner(state);
        state.PauseTiming();
        shutdown();
        state.ResumeTiming();
    }
}

/// From a slider's event, through the tuning file, to the commit of the new value. It should take less than 10 ms.
void knob_change(benchmark::State& state) {
    const auto shell = boot_tuner(state);
    const auto* const slider = shell->find("identifier", "norvane.tuner.world.land share.slider");
    if (!slider)
        state.SkipWithError("the tuner has no slider for the land share");
    for (auto _ : state) {
        const int commits = shell->commits;
        send_event_value(slider->id, "change", commits % 2 ? "0.4" : "0.5");
        if (!shell->pump_until([&] { return shell->commits > commits; })) {
            state.SkipWithError("the change was not rendered");
            break;
        }
    }
    shutdown();
}

BENCHMARK(tuner_boot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(knob_change)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argument_count, char** arguments) {
    const test_support::ScratchFolder folder;
    ::setenv("NORVANE_TUNING_FILE", (folder / "settings.json").c_str(), 1);
    benchmark::Initialize(&argument_count, arguments);
    benchmark::RunSpecifiedBenchmarks();
}
