#include "norvane_engine/world/forecast.h"

#include "norvane_engine/world/clouds.h"

#include <algorithm>
#include <numbers>

namespace norvane_engine::world {
namespace {

constexpr double sky_texel_width = 2 * std::numbers::pi * planet_radius / sky_grid.width; ///< metres, at the equator
constexpr double fresh_drift = 0.25 * sky_texel_width;                                    ///< metres

bool is_fresh(const Clouds::Outlook& outlook, double hour) {
    const double cloud_wind = outlook.kit->planet.clouds.cloud_wind;
    return std::abs(hour - outlook.hour) < fresh_drift / cloud_wind / seconds_per_hour;
}

/// Cells and tiles do not line up: a cell on the edge of a tile lies over its neighbour too.
void forget_cells_over(Tile tile, Clouds::Outlook& outlook) {
    const auto first_cell = [](int tiles) { return tiles * cell_grid.width / tile_grid.width; };
    const auto last_cell = [](int tiles) { return ((tiles + 1) * cell_grid.width - 1) / tile_grid.width; };
    for (int y = first_cell(tile.y); y <= last_cell(tile.y); ++y)
        for (int x = first_cell(tile.x); x <= last_cell(tile.x); ++x)
            outlook.drawn[cell_grid.index(x, y)] = false;
    outlook.covers_sight = false;
}

/// Strikes from the outlook whatever no longer holds, even while a forecast is on its way, so no change is missed.
void revise(Clouds& clouds, const atlas::Kit& kit, ecs::Res<Surface> surface, ecs::Res<Sight> sight) {
    if (clouds.outlook && !atlas::same_sky(*clouds.outlook->kit, kit)) {
        clouds.outlook.reset();
        clouds.errand.cancel();
    }
    if (surface.changed())
        for (const Tile tile : clouds.cloudiness_seen.catch_up(surface->cloudiness_revisions))
            if (clouds.outlook)
                forget_cells_over(tile, *clouds.outlook);
    if (clouds.outlook && sight.changed())
        clouds.outlook->covers_sight = false;
}

/// The cells in sight that the outlook lacks. From here on they count as drawn.
std::vector<Cell> claim_cells(Clouds::Outlook& outlook, const Sight& sight) {
    if (std::exchange(outlook.covers_sight, true))
        return {};
    auto cells = clouds::cloud_cells_in_sight(sight);
    std::erase_if(cells, [&](Cell cell) { return outlook.drawn[cell.index()]; });
    for (const Cell cell : cells)
        outlook.drawn[cell.index()] = true;
    return cells;
}

void draw(const Clouds::Job& job, std::span<Texel> slot, std::stop_token stop) {
    // The errand reports work that was stopped as lost.
    std::ignore = clouds::draw_cells(slot, job.kit->planet, *job.cloudiness, job.cells, job.hour, std::move(stop));
}

void land(Clouds& clouds, ecs::Res<Sky> shown) {
    const auto job = std::move(clouds.job);
    if (!shown)
        shown.replace({});

    Sky& sky = shown.edit();
    for (const Cell cell : job->cells) {
        for (int row = 0; row < cell_side; ++row) {
            const std::size_t start = sky_grid.index(cell.x * cell_side, cell.y * cell_side + row);
            std::copy_n(&clouds.slot[start], cell_side, &sky.texels[start]);
        }
    }
    sky.cells = job->cells;
    sky.hour = job->hour;
    sky.blank = false;
}

void collect(Clouds& clouds, ecs::Res<Sky> sky) {
    const Errand::News news = clouds.errand.collect();
    if (news == Errand::News::Done) {
        land(clouds, sky);
    } else if (news == Errand::News::Lost) {
        clouds.job.reset();
        clouds.outlook.reset();
    }
}

void hide(Clouds& clouds, ecs::Res<Sky> sky, double hour) {
    clouds.errand.cancel();
    clouds.outlook.reset();
    if (!sky || !sky->blank)
        sky.replace({.hour = hour});
}

} // namespace

void forecast(Clouds& clouds, ecs::Res<Sky> sky, const Atlas& atlas, ecs::Res<Surface> surface, ecs::Res<Sight> sight,
              const tuning::Tuning& tuning, const scene::time::WorldTime& time) {
    revise(clouds, *atlas.kit, surface, sight);
    collect(clouds, sky);
    if (time.steady || !tuning.is_on("show/clouds") || tuning.is_on("paint/show wind"))
        return hide(clouds, sky, time.hour());
    if (!clouds.errand.ready())
        return;

    if (!clouds.outlook || !is_fresh(*clouds.outlook, time.hour())) {
        if (!atlas.is_complete())
            return; // a whole sky over ground that is still arriving would have to be drawn again
        clouds.outlook = {atlas.kit, time.hour()};
    }
    auto cells = claim_cells(*clouds.outlook, *sight);
    if (cells.empty())
        return;

    clouds.job = std::make_unique<Clouds::Job>(
        Clouds::Job{atlas.kit, surface->cloudiness, std::move(cells), clouds.outlook->hour});
    if (atlas.capture) {
        draw(*clouds.job, clouds.slot, {});
        land(clouds, sky);
    } else {
        clouds.errand.start(std::bind_front(draw, std::cref(*clouds.job), std::span(clouds.slot)));
    }
}

} // namespace norvane_engine::world
