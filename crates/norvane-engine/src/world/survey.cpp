/*
 * Works out the tiles in sight and lands them in `Surface`. `follow_view` records a changed view;
 * `survey` then lands a finished batch, refreshes the tiles in sight and starts the next batch if
 * some are missing. The generation ties each batch to the kit it was made with, so results that a
 * new kit has overtaken are dropped.
 */
#include "norvane_engine/world/survey.h"

#include "norvane_engine/world/atlas.h"

#include <algorithm>

namespace norvane_engine::world {
namespace {

constexpr double sight_margin = 0.15; ///< radians
constexpr std::size_t batch_tiles = 24;

/// At the planet's centre, between the camera and the ground in a corner of the view, or else the horizon.
double angle_to_corner(double distance, double aspect) {
    // By the law of sines in the triangle of centre, camera and corner. With a height ratio of 2,
    // a sine of 0.25 at the camera gives 0.5 at the ground: 30 degrees less 14.5 leaves 15.5 at
    // the centre. From a sine of 1 the ray misses the ground, and the horizon lies at acos(1/2),
    // 60 degrees.
    const double height_ratio = (planet_radius + distance) / planet_radius;
    const double at_camera = std::atan(scene::camera::spread * std::hypot(aspect, 1));
    const double sine_at_ground = height_ratio * std::sin(at_camera);
    return sine_at_ground >= 1 ? std::acos(1 / height_ratio) : std::asin(sine_at_ground) - at_camera;
}

std::vector<Tile> missing_tiles(const Atlas& atlas, std::size_t most) {
    std::vector<Tile> missing;
    // The order of `in_sight` is kept, so a limited batch takes the nearest missing tiles.
    for (const Tile tile : atlas.in_sight)
        if (!atlas.done[tile.index()] && missing.size() < most)
            missing.push_back(tile);
    return missing;
}

void land(const Atlas::Batch& batch, Atlas& atlas, ecs::Res<Surface> surface) {
    // `take_up` has cleared `done` since, so these tiles are still listed as missing and get
    // worked out again.
    if (batch.generation != atlas.generation)
        return;
    for (const auto& worked : batch.tiles) {
        atlas.done.set(worked->tile().index());
        surface.edit().put(*worked);
    }
}

void start_batch(Atlas& atlas) {
    atlas.results = std::make_shared<Atlas::Batch>(Atlas::Batch{atlas.generation});
    // The errand holds its own shares of the kit and the results, so `take_up` may replace the kit
    // while it runs.
    atlas.errand.start([kit = atlas.kit, tiles = missing_tiles(atlas, batch_tiles), results = atlas.results](
                           std::stop_token stop) { results->tiles = atlas::work_out(*kit, tiles, stop); });
}

} // namespace

void Atlas::take_up(std::shared_ptr<const atlas::Kit> new_kit) {
    // When the tiles would come out the same, finished ones and a batch under way stay valid.
    if (!atlas::same_tiles(*kit, *new_kit)) {
        ++generation;
        done.reset();
    }
    kit = std::move(new_kit);
}

bool Atlas::is_complete() const {
    return std::ranges::all_of(in_sight, [this](Tile tile) { return done[tile.index()]; });
}

Sight sight_of(const scene::camera::Camera& camera, scene::Projection projection, app::Viewport viewport,
               scene::MapWindow window) {
    // `reach` is a cosine, so a wider view gives a smaller number.
    return {.window = window,
            .eye = camera.position,
            .reach = std::cos(angle_to_corner(camera.distance, viewport.aspect()) + sight_margin),
            .flat = projection.is_flat()};
}

void follow_view(ecs::Res<Sight> sight, const scene::camera::Camera& camera, const scene::Projection& projection,
                 const app::Viewport& viewport, const scene::MapWindow& window) {
    if (const Sight now = sight_of(camera, projection, viewport, window); now != *sight)
        sight.edit() = now;
}

void survey(Atlas& atlas, ecs::Res<Surface> surface, ecs::Res<Sight> sight) {
    if (atlas.errand.collect() == Errand::News::Done)
        land(*std::exchange(atlas.results, nullptr), atlas, surface);
    if (sight.changed())
        atlas.in_sight = atlas::in_sight(*sight, sight->eye);
    if (atlas.is_complete())
        return;

    // The limit is the whole grid, so one call covers every missing tile in sight.
    if (atlas.capture)
        land({atlas.generation, atlas::work_out(*atlas.kit, missing_tiles(atlas, tile_grid.size()))}, atlas, surface);
    else if (atlas.errand.ready())
        start_batch(atlas);
}

} // namespace norvane_engine::world
