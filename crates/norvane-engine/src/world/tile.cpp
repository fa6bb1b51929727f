/*
 * Works out one tile, row by row, as batches of places that share a parallel. Normally a row's
 * climates are sampled once and feed its colours, climate texels and cloudiness, while the slopes
 * also sample the relief nearby. When the wind is shown, just the surface colours are painted and
 * the other layers keep their initial values.
 */
#include "norvane_engine/world/tile.h"

#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/paint.h"
#include "norvane_engine/world/relief.h"

namespace norvane_engine::world::atlas {
namespace {

// A whole row has to fit in one batch.
static_assert(tile_side <= Batch::capacity);

constexpr double texel_length = equator_length / surface_grid.width; // m
// A channel holds slopes from -4 to 4, with level ground at 0.5. A rise of 0.1 per metre,
// exaggerated 20 times, is 2 and is stored as 0.5 + 2 / 8 = 0.75.
constexpr double full_slope = 8; // the exaggerated slopes that a channel spans, half of them downhill

/// Warm land all year, so that no snow or ice is drawn over the wind.
constexpr Texel snowless = rgba(191, 0, 0, 0);

/// One row of each of a tile's layers.
struct Row {
    std::span<Texel> surface;
    std::span<Texel> climate;
    std::span<Texel> slopes;
    std::span<float> cloudiness;
};

// The spans point into `worked`, which must outlive them.
Row row_of(Worked& worked, int row) {
    const auto part = [&](auto& layer) { return std::span(layer).subspan(row * tile_side, tile_side); };
    return {part(worked.surface), part(worked.climate), part(worked.slopes), part(worked.cloudiness)};
}

/// The rise of the land over one texel's length to the east and to the north.
void texel_slopes(std::span<Texel> texels, const Kit& kit, std::span<const Climate> climates, const Places& row) {
    const Batch heights = Batch::generate(climates.size(), [&](std::size_t at) { return climates[at].height; });
    const Subset land(heights >= 0);
    // A row without land keeps the level slopes that `work_tile` filled in.
    if (land.empty())
        return;
    const auto slope = [&, points = row.points.only(land)](double bearing, double distance) {
        // Neighbours below sea level count as 0, so a coast slopes down to the water and not to
        // the sea bed.
        const Batch there = max(height(kit.planet.relief, destination(points, bearing, distance)), 0);
        return 0.5 + (there - land.of(heights)) / distance * (kit.paint.relief_exaggeration / full_slope);
    };
    // A texel narrows towards the poles: at 60 degrees it is half as wide as at the equator. The
    // floor of 1 m keeps the division in `slope` away from zero.
    const Batch east = slope(pi / 2, std::max(std::cos(row.parallel()) * texel_length, 1.0));
    const Batch north = slope(0, texel_length);
    // `index` counts the land places, as the slopes hold no entry for the sea, while `at` is the
    // position in the full row.
    for (std::size_t index = 0; const std::size_t at : land.places()) {
        texels[at] = rgba(channel(east[index]), channel(north[index]), 0);
        ++index;
    }
}

void work_row(const Row& layers, const Kit& kit, const Places& row) {
    const std::vector<Climate> climates = sample_climates(kit.planet, row);
    texel_colour(layers.surface, kit.paint, climates, row.points);
    texel_slopes(layers.slopes, kit, climates, row);
    for (std::size_t at = 0; at < climates.size(); ++at) {
        const Climate& climate = climates[at];
        layers.climate[at] = climate_texel(climate.height, climate.mean, climate.amplitude, climate.warmest);
        layers.cloudiness[at] = static_cast<float>(climate.cloudiness);
    }
}

} // namespace

Texel climate_texel(double height, double mean, double amplitude, double warmest) {
    // A mean of 20 gives 90 / 120 = 0.75 and an amplitude of 15 gives 0.25. A height of exactly 0
    // is land, as in `texel_slopes`.
    return rgba(channel((mean + 70) / 120), channel(amplitude / 60), channel(warmest / days_in_year),
                height >= 0 ? 0 : 255);
}

std::shared_ptr<const Worked> work_tile(const Kit& kit, Tile tile, const std::stop_token& stop) {
    const auto worked = std::make_shared<Worked>();
    worked->x = tile.x;
    worked->y = tile.y;
    // These fills matter when the wind is shown, because `wind_colour` is handed the surface layer
    // alone.
    worked->climate.fill(snowless);
    worked->slopes.fill(level_slopes);

    const WindField winds(kit.planet.wind, 0);
    // The columns have the same longitudes in every row, so they are worked out once.
    const Batch longitude = Batch::generate(
        tile_side, [&](int column) { return radians(surface_grid.longitude(tile.x * tile_side + column)); });
    for (int row = 0; row < tile_side; ++row) {
        // Checked before each row, so a stop costs at most the row in hand; the unfinished tile is
        // discarded.
        if (stop.stop_requested())
            return nullptr;
        const Places places = Places::on_parallel(radians(surface_grid.latitude(tile.y * tile_side + row)), longitude);
        if (kit.paint.show_wind)
            wind_colour(row_of(*worked, row).surface, kit.planet, winds, places);
        else
            work_row(row_of(*worked, row), kit, places);
    }
    return worked;
}

} // namespace norvane_engine::world::atlas
