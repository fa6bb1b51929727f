#include "norvane_engine/world/clouds.h"

#include "base/number_text.h"
#include "norvane_engine/log.h"
#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/noise.h"
#include "norvane_engine/world/random.h"
#include "norvane_engine/world/sphere.h"
#include "norvane_engine/world/wind.h"
#include "norvane_engine/world/workers.h"

#include <bit>
#include <numeric>

namespace norvane_engine::world::clouds {
namespace {

constexpr std::uint8_t clear = 1, thin = 2, thick = 4;
using States = std::array<std::uint8_t, cell_side * cell_side>;

/// Cross-fades a field between two phases that drift with the zonal wind.
template <typename Field>
double drifting(const Planet& planet, double latitude, double longitude, double hour, Field field) {
    const double east = zonal_wind(std::abs(glm::degrees(latitude) - season_shift(planet.wind, hour))).east;
    const double radius = std::max(std::cos(latitude), 0.05) * planet_radius;
    double sum = 0;
    for (const int phase : {0, 1}) {
        const double cycles = hour / planet.clouds.flow_period + 0.5 * phase;
        const double age = cycles - std::trunc(cycles);
        const Point moved = point_at(latitude, longitude - planet.clouds.flow_period * age * (east * 3600) / radius);
        sum += (1 - std::abs(2 * age - 1)) * field(moved, hour / planet.clouds.change_period + 8.65 * phase);
    }
    return sum;
}

double veil(const Planet& planet, double latitude, double longitude, double hour) {
    const CloudParameters& clouds = planet.clouds;
    const double stretch = std::cos(latitude) * std::cos(latitude) * (clouds.veil_stretch - 1) + 1;
    const double value = drifting(planet, latitude, longitude, hour, [&](const Point& moved, double time) {
        const auto scaled = moved * clouds.veil_scale;
        return fbm(mix(planet.world.seed ^ salt::cloud_veil), {scaled.x, scaled.y, time + scaled.z * stretch}, 3);
    });
    const double edge = 1 - clouds.veil_cover;
    return clouds.veil_opacity * smoothstep(edge - 0.08, edge + 0.08, value + 0.5);
}

double cloud_density(const Planet& planet, std::span<const float> cloudiness, int x, int y, double hour) {
    const CloudParameters& clouds = planet.clouds;
    const double latitude = glm::radians(sky_grid.latitude(y)), longitude = glm::radians(sky_grid.longitude(x));
    const Point point = point_at(latitude, longitude);
    const double base =
        cloudiness[surface_grid.index(static_cast<int>((x + 0.5) / sky_grid.width * surface_grid.width),
                                      static_cast<int>((y + 0.5) / sky_grid.height * surface_grid.height))];
    const auto downwind = heading(wind_at(planet.wind, point, Over::Sea, hour), point);
    const double value = drifting(planet, latitude, longitude, hour, [&](const Point& moved, double time) {
        const double weather = fbm(mix(planet.world.seed ^ salt::cloud_weather),
                                   moved * clouds.weather_scale + glm::dvec3(0, 0, time), clouds.weather_octaves);
        double streaks = 0;
        for (std::uint32_t sample = 0; sample < clouds.streak_samples; ++sample) {
            const double behind = clouds.streak_length * sample / clouds.streak_samples / planet_radius;
            streaks +=
                fbm(mix(planet.world.seed ^ salt::cloud_streak),
                    direction_of(moved - downwind * behind) * clouds.detail_scale + glm::dvec3(0, 0, 3 * time), 3);
        }
        return blend(weather, streaks / std::sqrt(clouds.streak_samples), clouds.detail_share);
    });
    const double excess =
        clouds.storm_cloud * storminess(planet.wind, point, hour) + base - 0.5 - 2 * clouds.weather_strength * value;
    return std::clamp(clouds.edge_softness * excess + 0.5, 0.0, 1.0);
}

std::uint8_t collapse(std::uint8_t allowed, const CloudParameters& clouds, double density, double random) {
    const auto sharpen = [&](double value) { return __builtin_powi(value, clouds.edge_sharpness); };
    const double weights[] = {sharpen(1 - density),
                              clouds.thin_share * sharpen(2 * std::min(density, 1 - density)) + 0.001,
                              sharpen(density)};
    double total = 0;
    for (int state = 0; state < 3; ++state)
        total += allowed >> state & 1 ? weights[state] : 0;
    double rest = random * total;
    std::uint8_t chosen = thin;
    for (int state = 0; state < 3 && !(rest < 0); ++state) {
        if (allowed >> state & 1) {
            chosen = 1 << state;
            rest -= weights[state];
        }
    }
    return chosen;
}

void propagate(States& states, int start) {
    std::vector<int> stack{start};
    while (!stack.empty()) {
        const int index = stack.back();
        stack.pop_back();
        const int mask = states[index];
        const int allowed = mask & thin ? 7 : (mask & clear ? clear | thin : 0) | (mask & thick ? thin | thick : 0);
        for (const auto& [inside, other] : {std::pair{index >= 8, index - 8},
                                            {index < 56, index + 8},
                                            {index % 8 > 0, index - 1},
                                            {index % 8 < 7, index + 1}}) {
            if (inside && states[other] & allowed && states[other] & ~allowed) {
                states[other] &= allowed;
                stack.push_back(other);
            }
        }
    }
}

States cloud_cell(const Planet& planet, std::span<const float> cloudiness, Cell cell, double hour) {
    States states;
    states.fill(clear | thin | thick);
    std::array<Seed, 64> keys;
    const auto settle = [&](int index, double random) {
        const double density = cloud_density(planet, cloudiness, cell.x * 8 + index % 8, cell.y * 8 + index / 8, hour);
        states[index] = collapse(states[index], planet.clouds, density, random);
    };
    for (int index = 0; index < 64; ++index) {
        const int column = index % 8, row = index / 8;
        keys[index] = mix(mix(mix(planet.world.seed ^ salt::cloud_texel) ^ (cell.x * 8 + column)) ^ (cell.y * 8 + row));
        if (column % 7 == 0 || row % 7 == 0)
            settle(index, fraction_of(keys[index]));
    }
    for (int index = 0; index < 64; ++index)
        if (std::has_single_bit(states[index]))
            propagate(states, index);
    while (true) {
        const auto rank = [&](int index) { return std::pair(std::popcount(states[index]), keys[index]); };
        int next = -1;
        for (int index = 0; index < 64; ++index)
            if (std::popcount(states[index]) > 1 && (next < 0 || rank(index) < rank(next)))
                next = index;
        if (next < 0)
            return states;
        settle(next, uniform(keys[next]));
        propagate(states, next);
    }
}

} // namespace

std::vector<Cell> cloud_cells_in_sight(const Sight& sight) {
    std::vector<Cell> cells;
    for (int y = 0; y < cell_grid.height; ++y) {
        for (int x = 0; x < cell_grid.width; ++x) {
            const double latitude = cell_grid.latitude(y),
                         longitude = sky_grid.longitude(x * cell_side + cell_side / 2);
            if (sight.holds(latitude, longitude, point_at(glm::radians(latitude), glm::radians(longitude))))
                cells.push_back({x, y});
        }
    }
    return cells;
}

bool draw_cells(std::span<Texel> layer, const Planet& planet, std::span<const float> cloudiness,
                std::span<const Cell> cells, double hour, std::stop_token stop) {
    std::vector<double> shares(cells.size());
    share_out(cells.size(), stop, [&](std::size_t number) {
        const Cell cell = cells[number];
        const States states = cloud_cell(planet, cloudiness, cell, hour);
        for (int index = 0; index < 64; ++index) {
            const int x = cell.x * 8 + index % 8, y = cell.y * 8 + index / 8;
            const auto state = states[index];
            const double low = state == thick  ? planet.clouds.thick_opacity
                               : state == thin ? planet.clouds.thin_opacity
                                               : 0;
            const double high =
                veil(planet, glm::radians(sky_grid.latitude(y)), glm::radians(sky_grid.longitude(x)), hour);
            layer[sky_grid.index(x, y)] = rgba(channel(low), channel(high), 0);
            shares[number] += state / 2 / 128.0;
        }
    });
    if (stop.stop_requested())
        return false;
    if (cells.size() == cell_grid.size()) {
        double covered = 0, area = 0;
        for (std::size_t number = 0; number < cells.size(); ++number) {
            const double weight = std::cos(glm::radians(cell_grid.latitude(cells[number].y)));
            covered += weight * shares[number];
            area += weight;
        }
        log::info("low cloud drawn over {}% of the planet", base::decimal_text(100 * covered / area));
    }
    return true;
}

std::optional<std::vector<Texel>> sky(const Planet& planet, std::span<const float> cloudiness,
                                      std::span<const Cell> cells, double hour, std::stop_token stop) {
    std::vector<Texel> layer(sky_grid.size(), clear_sky);
    if (!draw_cells(layer, planet, cloudiness, cells, hour, std::move(stop)))
        return std::nullopt;
    return layer;
}

} // namespace norvane_engine::world::clouds
