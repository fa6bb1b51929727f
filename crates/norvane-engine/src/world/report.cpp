/*
 * Measures a planet by sampling climate and wind at points spread evenly over the sphere, and logs
 * the result. Because each point stands for about the same area, plain averages over the samples
 * serve as area averages. `report` calls `measure`, which gathers all samples first, then splits
 * them into land and sea and reduces those lists to the figures. A stop request is checked before
 * each sample, and one that is seen there ends both functions without output.
 */
#include "norvane_engine/world/report.h"

#include "base/number_text.h"
#include "norvane_engine/log.h"
#include "norvane_engine/world/climate.h"
#include "norvane_engine/world/sphere.h"
#include "norvane_engine/world/wind.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace norvane_engine::world {
namespace {

constexpr std::size_t sample_count = 16384;
constexpr double high_land = 1000; // m

// Inherits the climate, so that its fields and methods serve as quantities for `mean` next to the
// two added here.
struct Sample : Climate {
    double latitude; ///< degrees
    double wind_speed;
};
using Samples = std::vector<Sample>;

double wind_sample(const WindField& winds, const Point& point, const Climate& climate) {
    // The batch holds one point, so its speed is at index 0. Land has to be told from sea because
    // the ground slows the wind.
    return winds.wind_at(Places::of(Points::single(point)), climate.is_land()).speed()[0];
}

Sample sample_at(const Planet& planet, const WindField& winds, const Point& point) {
    const double latitude = Places::of(Points::single(point)).latitude[0];
    const Climate climate = sample_climate(planet, point, latitude);
    return {climate, glm::degrees(latitude), wind_sample(winds, point, climate)};
}

// Takes the list by value and thins out that copy, so the caller's samples stay whole for further
// selections.
template <typename Test>
Samples those(Samples samples, Test wanted) {
    std::erase_if(samples, std::not_fn(wanted));
    return samples;
}

Samples in_band(const Samples& samples, double south, double north) {
    // The south edge counts and the north edge does not, so adjoining bands share no sample.
    return those(samples, [&](const Sample& sample) { return south <= sample.latitude && sample.latitude < north; });
}

// The quantity may be a field, a method or a callable, and a bool adds 0 or 1: 3 land samples in 4
// give 0.75. The divisor of at least 1 turns an empty list into 0 instead of NaN.
template <typename Quantity>
double mean(const Samples& samples, Quantity quantity) {
    double sum = 0;
    for (const Sample& sample : samples)
        sum += std::invoke(quantity, sample);
    return sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1));
}

double median_height(Samples land) {
    if (land.empty())
        return 0;
    // For an even count this is the upper of the two middle samples, such as index 2 of 4.
    const auto middle = land.begin() + std::ssize(land) / 2;
    std::ranges::nth_element(land, middle, {}, &Sample::height);
    return middle->height;
}

/// Biomes that are equally common keep the order in which they were met.
auto biome_percents(const Samples& land) {
    decltype(Figures::biome_percents) tally;
    using Entry = decltype(tally)::value_type;
    for (const Sample& sample : land) {
        const auto is_alike = [&](const Sample& other) { return other.biome == sample.biome; };
        // The share is worked out only when a biome is first met; later samples of it skip the
        // pass over all land.
        if (std::ranges::find(tally, sample.biome, &Entry::first) == tally.end())
            tally.emplace_back(sample.biome, mean(land, is_alike) * 100);
    }
    std::ranges::stable_sort(tally, std::greater{}, &Entry::second);
    return tally;
}

std::string duration_text(std::chrono::duration<double> duration) {
    // The first unit that the duration fills is used, so 0.25 s reads 250.00ms. Anything under a
    // microsecond falls through to nanoseconds.
    for (const auto& [seconds, unit] : {std::pair{1.0, "s"}, {1e-3, "ms"}, {1e-6, "µs"}})
        if (duration.count() >= seconds)
            return fmt::format("{:.2f}{}", duration.count() / seconds, unit);
    return fmt::format("{:.2f}ns", duration.count() * 1e9);
}

std::string biomes_text(const Figures& figures) {
    std::string text;
    for (const auto& [biome, percent] : figures.biome_percents)
        text += fmt::format("{}{} {}%", text.empty() ? "" : ", ", name_of(biome), base::decimal_text(percent));
    return text;
}

} // namespace

std::optional<Figures> measure(const Planet& planet, const std::stop_token& stop) {
    const WindField winds(planet.wind, 0);
    Samples all;
    for (std::size_t index = 0; index < sample_count; ++index) {
        if (stop.stop_requested())
            return std::nullopt;
        all.push_back(sample_at(planet, winds, fibonacci_point(index, sample_count)));
    }
    const Samples land = those(all, &Sample::is_land);
    const Samples sea = those(all, std::not_fn(&Sample::is_land));
    return Figures{.ocean_wind = mean(sea, &Sample::wind_speed),
                   .land_wind = mean(land, &Sample::wind_speed),
                   .westerly_wind = mean(in_band(sea, -50, -40), &Sample::wind_speed),
                   .trade_wind = mean(in_band(sea, 10, 20), &Sample::wind_speed),
                   .land_percent = mean(all, &Sample::is_land) * 100,
                   .land_mean_height = mean(land, &Sample::height),
                   .land_median_height = median_height(land),
                   .high_land_percent =
                       mean(land, [](const Sample& sample) { return sample.height >= high_land; }) * 100,
                   .ocean_depth = mean(sea, [](const Sample& sample) { return -sample.height; }),
                   .land_temperature = mean(land, &Sample::mean),
                   .land_rain = mean(land, &Sample::rain),
                   .cloud_percent = mean(all, &Sample::cloudiness) * 100,
                   .land_cloud_percent = mean(land, &Sample::cloudiness) * 100,
                   .ocean_cloud_percent = mean(sea, &Sample::cloudiness) * 100,
                   .biome_percents = biome_percents(land)};
}

void report(const Planet& planet, std::stop_token stop) {
    if (!log::enabled(log::Level::Info))
        return;
    // The duration logged below runs until the second line's arguments are evaluated, so it takes
    // in the first log call as well.
    const auto start = std::chrono::steady_clock::now();
    const auto figures = measure(planet, stop);
    if (!figures)
        return;

    const auto exact = base::decimal_text;
    log::info("wind: ocean {:.1f} m/s, land {:.1f} m/s, ocean 40 to 50 S {:.1f} m/s, ocean 10 to 20 N {:.1f} m/s",
              figures->ocean_wind, figures->land_wind, figures->westerly_wind, figures->trade_wind);
    log::info("worked out {} sample points in {}: land {}% of the surface, land mean {} m and median {} m, "
              "{}% of land above {} m, ocean mean {} m deep; land mean {:.1f} C and {} mm of rain; "
              "cloud cover {}%, {}% over land, {}% over ocean; land by biome: {} seed={}",
              sample_count, duration_text(std::chrono::steady_clock::now() - start), exact(figures->land_percent),
              exact(figures->land_mean_height), exact(figures->land_median_height), exact(figures->high_land_percent),
              exact(high_land), exact(figures->ocean_depth), figures->land_temperature, exact(figures->land_rain),
              exact(figures->cloud_percent), exact(figures->land_cloud_percent), exact(figures->ocean_cloud_percent),
              biomes_text(*figures), planet.world.seed);
}

} // namespace norvane_engine::world
