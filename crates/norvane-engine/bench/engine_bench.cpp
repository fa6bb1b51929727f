// The whole engine on a layer of the default window's size, with no window to paint it.

#include "base/files.h"
#include "gpu/layer.h"
#include "norvane_engine/host/engine.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <fstream>

namespace norvane_engine::host {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// What the process uses while `work` runs, in cores.
template <typename Work>
double cores_during(Work work) {
    const auto start = Clock::now();
    // `std::clock` counts the processor time of all the process's threads, so the result can
    // exceed 1: 1.2 s used within 0.4 s gives 3 cores.
    const std::clock_t used = std::clock();
    work();
    return static_cast<double>(std::clock() - used) / CLOCKS_PER_SEC / Seconds(Clock::now() - start).count();
}

double resident_megabytes() {
    double all_pages = 0;
    double resident_pages = 0;
    // The first two fields count pages, the second those in memory. If the file cannot be read,
    // the result is 0.
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
    return resident_pages * ::sysconf(_SC_PAGESIZE) / 1e6;
}

/// An engine that has settled on its first view.
class Stage {
public:
    explicit Stage(std::optional<double> start_time = std::nullopt)
        : engine_(Engine::start({.start_time = start_time,
                                 .tuning_files = world::TuningFiles{tuning_file_},
                                 .layer = layer_->address(),
                                 .width = 680,
                                 .height = 600})
                      .value()) {
        // The callback writes to this object, so the engine has to be stopped before the object
        // goes.
        layer_->on_new_frame([this] {
            ++frames_;
            last_frame_ = Clock::now();
        });
        settle();
    }

    ~Stage() {
        // The destructor of `engine_` would only detach the thread, which could then outlive this
        // object. Stopping joins it.
        if (engine_)
            stop();
        std::filesystem::remove(tuning_file_);
    }

    gpu::Layer& layer() { return *layer_; }
    const Engine& engine() const { return *engine_; }
    int frames() const { return frames_; }

    // Leaves `engine_` empty, so the destructor does not stop it again. A second call throws.
    void stop() { std::exchange(engine_, std::nullopt).value().stop(); }

    /// Waits until the engine has been idle for longer than it takes to notice a file. Gives its last frame's time.
    Clock::time_point settle() const {
        // Idle means at most 0.2 cores over 400 ms, which is 80 ms of processor time in the whole
        // process.
        while (cores_during([] { std::this_thread::sleep_for(400ms); }) > 0.2) {
        }
        // This lies before the idle stretch, so callers that subtract their start from it do not
        // count the wait.
        return last_frame_;
    }

    void tune(std::string_view content) const {
        if (const auto written = base::replace_file(tuning_file_, content); !written)
            throw std::system_error(written.error());
    }

    /// A planet that the process has not seen yet.
    void tune_anew() const {
        // Shared by all stages in the process, so no two calls give the same seed; the first
        // writes 2.
        static int seed = 1;
        tune(fmt::format(R"({{"world/seed": {}}})", ++seed));
    }

private:
    // The file name and the layer are declared before `engine_` because starting the engine uses
    // both.
    const std::filesystem::path tuning_file_ =
        std::filesystem::temp_directory_path() / ("norvane-bench-" + std::to_string(::getpid()) + ".json");
    const std::shared_ptr<gpu::Layer> layer_ = gpu::Layer::create();
    // Atomic because frames are counted while the benchmark's thread polls, as `drawing` does.
    std::atomic<int> frames_ = 0;
    std::atomic<Clock::time_point> last_frame_;
    std::optional<Engine> engine_;
};

constexpr double standing_time = 1'782'032'400;

void at_rest(benchmark::State& state, gpu::Visibility visibility) {
    Stage stage;
    stage.layer().set_visibility(visibility);
    for (auto _ : state)
        state.counters["percent_of_a_core"] = 100 * cores_during([] { std::this_thread::sleep_for(6s); });
    state.counters["resident_MB"] = resident_megabytes();
}

void preset_to_settled(benchmark::State& state) {
    const Stage stage(standing_time);
    const std::array presets{"Ice age", "Hothouse", "Pangaea", "Archipelago"};
    for (std::size_t turn = 0; auto _ : state) {
        // Taken before the file is written, so the time includes noticing the change.
        const auto start = Clock::now();
        stage.tune(fmt::format(R"({{"preset": "{}"}})", presets.at(turn++)));
        state.SetIterationTime(Seconds(stage.settle() - start).count());
    }
}

/// Round the planet in about twelve seconds, over ground and under clouds that are yet to be worked out.
void steering(benchmark::State& state) {
    const Stage stage;
    const int frames_before = stage.frames();
    for (auto _ : state) {
        stage.engine().send(app::steered::Pan{.right = 1.5});
        // Sets the rhythm of the input: 600 turns take at least 4.8 s.
        std::this_thread::sleep_for(8ms);
    }
    // `kIsRate` divides by the elapsed time, so this reports frames per second.
    state.counters["frames"] = benchmark::Counter(stage.frames() - frames_before, benchmark::Counter::kIsRate);
}

/// One picture of a settled planet, unpaced.
void drawing(benchmark::State& state) {
    Stage stage;
    stage.engine().resize(state.range(0), state.range(1));
    // The new size is worked out before timing begins, and the refresh rate is raised only
    // afterwards.
    stage.settle();
    stage.layer().set_refresh_rate(1000);
    stage.engine().send(app::steered::Zoom{1.001});
    for (auto _ : state) {
        // Read before the command is sent; if read afterwards, a quick frame could be missed and
        // the loop might never end.
        const int frames_before = stage.frames();
        stage.engine().send(app::steered::Zoom{1.00001});
        while (stage.frames() == frames_before)
            std::this_thread::sleep_for(1ms);
    }
}

void stop_while_working(benchmark::State& state) {
    for (auto delay = 300ms; auto _ : state) {
        // Starting and settling a stage is not timed; only the call to `stop` below is.
        Stage stage;
        stage.tune_anew();
        // The four runs wait 300, 550, 800 and 1050 ms, so that the stop meets the work at
        // different points.
        std::this_thread::sleep_for(std::exchange(delay, delay + 250ms));
        const auto start = Clock::now();
        stage.stop();
        state.SetIterationTime(Seconds(Clock::now() - start).count());
    }
}

void thirty_tunings(benchmark::State& state) {
    const Stage stage(standing_time);
    std::array<double, 3> peaks{};
    for (std::size_t turn = 0; auto _ : state) {
        stage.tune_anew();
        stage.settle();
        // Turns 0 to 9 share the first peak, 10 to 19 the second and 20 to 29 the third. A growing
        // figure from one to the next shows memory that is not given back.
        double& peak = peaks.at(turn++ / 10);
        peak = std::max(peak, resident_megabytes());
    }
    state.counters["resident_MB_by_10"] = peaks[0];
    state.counters["resident_MB_by_20"] = peaks[1];
    state.counters["resident_MB_by_30"] = peaks[2];
}

void in_milliseconds(benchmark::internal::Benchmark* benchmark) {
    // Counts the processor time of all threads, since the engine works on a thread other than the
    // benchmark's.
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

// Resting comes first, while the process holds one planet only.
BENCHMARK_CAPTURE(at_rest, visible, gpu::Visibility::Visible)->Apply(in_milliseconds)->Iterations(1);
BENCHMARK_CAPTURE(at_rest, hidden, gpu::Visibility::Hidden)->Apply(in_milliseconds)->Iterations(1);
BENCHMARK(steering)->Apply(in_milliseconds)->UseRealTime()->Iterations(600);
// Each pair is a width and a height, read through `state.range`.
BENCHMARK(drawing)->Apply(in_milliseconds)->UseRealTime()->Iterations(100)->Args({680, 600})->Args({1920, 1080});
// One iteration for each preset; a fifth would make `presets.at` throw.
BENCHMARK(preset_to_settled)->Apply(in_milliseconds)->UseManualTime()->Iterations(4);
BENCHMARK(stop_while_working)->Apply(in_milliseconds)->UseManualTime()->Iterations(4);
// Tied to the three peaks of ten turns each; a thirty-first would make `peaks.at` throw.
BENCHMARK(thirty_tunings)->Apply(in_milliseconds)->UseRealTime()->Iterations(30);

} // namespace
} // namespace norvane_engine::host

BENCHMARK_MAIN();
