#include "norvane_engine/world/tile.h"

#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/paint.h"
#include "norvane_engine/world/relief.h"
#include "norvane_engine/world/sphere.h"

namespace norvane_engine::world::atlas {
namespace {

Texel texel_slopes(const Kit& kit, const Point& point, double latitude, double own_height) {
    const auto towards = [&](double bearing, double distance) {
        const double there = std::max(height(kit.planet.relief, destination(point, bearing, distance)), 0.0);
        return channel(0.5 + (there - own_height) / distance * kit.paint.relief_exaggeration * 0.125);
    };
    constexpr double step = equator_length / surface_grid.width;
    return rgba(towards(pi / 2, std::max(std::cos(latitude) * step, 1.0)), towards(0, step), 0);
}

} // namespace

Texel climate_texel(double height, double mean, double amplitude, double warmest) {
    return rgba(channel((mean + 70) / 120), channel(amplitude / 60), channel(warmest / days_in_year),
                height >= 0 ? 0 : 255);
}

std::shared_ptr<const Worked> work_tile(const Kit& kit, Tile tile, const std::stop_token& stop) {
    const auto worked = std::make_shared<Worked>();
    worked->x = tile.x;
    worked->y = tile.y;
    worked->slopes.fill(level_slopes);
    for (int index = 0; index < tile_side * tile_side; ++index) {
        if (stop.stop_requested())
            return nullptr;
        const double latitude = glm::radians(surface_grid.latitude(tile.y * tile_side + index / tile_side));
        const Point point =
            point_at(latitude, glm::radians(surface_grid.longitude(tile.x * tile_side + index % tile_side)));
        if (kit.paint.show_wind) {
            worked->surface[index] = wind_colour(kit.planet, point, 0);
            worked->climate[index] = rgba(191, 0, 0, 0);
            continue;
        }
        const Climate climate = sample_climate(kit.planet, point, latitude);
        worked->surface[index] = texel_colour(kit.paint, climate, point);
        worked->climate[index] = climate_texel(climate.height, climate.mean, climate.amplitude, climate.warmest);
        worked->cloudiness[index] = static_cast<float>(climate.cloudiness);
        if (climate.is_land())
            worked->slopes[index] = texel_slopes(kit, point, latitude, climate.height);
    }
    return worked;
}

} // namespace norvane_engine::world::atlas
