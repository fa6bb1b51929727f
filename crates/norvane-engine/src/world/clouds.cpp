/*
 * Draws clouds cell by cell into a layer of sky texels. The list of cells is cut into strips,
 * which are handed to workers; for each strip the smooth fields are sampled a row at a time, and
 * each cell is then turned into texels and a share of cover. Workers write to the same layer and
 * the same list of cover without a lock, because each strip has places of its own in both. For the
 * layer, this needs a list of cells without duplicates.
 */
#include "norvane_engine/world/clouds.h"

#include "base/number_text.h"
#include "norvane_engine/log.h"
#include "norvane_engine/world/cloud_cell.h"
#include "norvane_engine/world/cloud_field.h"
#include "norvane_engine/world/mathematics.h"
#include "norvane_engine/world/workers.h"

namespace norvane_engine::world::clouds {
namespace {

/// Cells on one parallel, few enough for a row of their texels to fit in a batch.
using Strip = std::span<const Cell>;
constexpr std::size_t longest_strip = Batch::capacity / cell_side;

// Cuts the list wherever the row changes or a strip is full. A strip may have gaps: with room for
// three, (3,5), (4,5), (9,5), (0,6) give a strip of three cells and one of a single cell. An empty
// list gives no strips.
std::vector<Strip> strips_of(std::span<const Cell> cells) {
    std::vector<Strip> strips;
    while (!cells.empty()) {
        std::size_t length = 1;
        while (length < std::min(longest_strip, cells.size()) && cells[length].y == cells.front().y)
            ++length;
        strips.push_back(cells.first(length));
        cells = cells.subspan(length);
    }
    return strips;
}

/// The smooth fields at a cell's texels.
struct CellFields {
    PerTexel<double> density;
    PerTexel<double> veil;
};

/// Where the surface texel under a sky texel's centre is stored.
std::size_t surface_under(int x, int y) {
    // Sky column 100 has its centre at 100.5 / 2880 * 2048 = 71.47, hence surface column 71. The
    // last, 2879, gives 2047.64, so the index stays within the row.
    return surface_grid.index(static_cast<int>((x + 0.5) / sky_grid.width * surface_grid.width),
                              static_cast<int>((y + 0.5) / sky_grid.height * surface_grid.height));
}

std::vector<CellFields> sample(const CloudField& field, std::span<const float> cloudiness, Strip strip) {
    // For cells with x 3 and 9, the batch holds columns 24 to 31, then 72 to 79. The loop below
    // takes results apart by the same division and remainder.
    const Batch x = Batch::generate(
        strip.size() * cell_side, [&](std::size_t at) { return strip[at / cell_side].x * cell_side + at % cell_side; });
    const Batch longitude = radians(x.map([](int column) { return sky_grid.longitude(column); }));
    std::vector<CellFields> cells(strip.size());
    for (int row = 0; row < cell_side; ++row) {
        const int y = strip.front().y * cell_side + row;
        const Places places = Places::on_parallel(radians(sky_grid.latitude(y)), longitude);
        const Batch average = x.map([&](int column) { return cloudiness[surface_under(column, y)]; });
        const Batch density = field.cloud_density(places, average);
        const Batch veil = field.veil(places);
        for (std::size_t at = 0; at < places.size(); ++at) {
            const std::size_t index = row * cell_side + at % cell_side;
            cells[at / cell_side].density[index] = density[at];
            cells[at / cell_side].veil[index] = veil[at];
        }
    }
    return cells;
}

/// Returns the share of the cell under low cloud, of which thin cloud counts half.
double draw_cell(std::span<Texel> layer, const Planet& planet, Cell cell, const CellFields& fields) {
    const std::array opacities{channel(0), channel(planet.clouds.thin_opacity), channel(planet.clouds.thick_opacity)};
    const PerTexel<State> states = cloud_cell(planet.world.seed, planet.clouds, cell, fields.density);
    std::size_t halves = 0;
    for (int index = 0; index < std::ssize(states); ++index) {
        // The state's number is both the index of its opacity and its count of halves, so the
        // order in State matters.
        const auto thickness = static_cast<std::size_t>(states[index]);
        layer[sky_grid.index(cell.x * cell_side + index % cell_side, cell.y * cell_side + index / cell_side)] =
            rgba(opacities[thickness], channel(fields.veil[index]), 0);
        halves += thickness;
    }
    // With 64 texels, 16 thin and 8 thick make 32 halves, a share of 0.25.
    return halves / 2.0 / states.size();
}

void log_cover(std::span<const Strip> strips, std::span<const double> covered_cells) {
    double covered = 0;
    double area = 0;
    for (std::size_t index = 0; index < strips.size(); ++index) {
        // Cells narrow towards the poles, so each weighs as the cosine of its latitude: half as
        // much at 60 degrees as at the equator.
        const double cell_area = std::cos(radians(cell_grid.latitude(strips[index].front().y)));
        covered += cell_area * covered_cells[index];
        area += cell_area * strips[index].size();
    }
    log::info("low cloud drawn over {}% of the planet", base::decimal_text(100 * covered / area));
}

} // namespace

std::vector<Cell> cloud_cells_in_sight(const Sight& sight) {
    const auto longitude_of = [](int x) { return sky_grid.longitude(x * cell_side + cell_side / 2); };
    std::array<Point, cell_grid.width> equator;
    for (int x = 0; x < cell_grid.width; ++x)
        equator[x] = point_at(0, radians(longitude_of(x)));

    std::vector<Cell> cells;
    for (int y = 0; y < cell_grid.height; ++y) {
        const double latitude = cell_grid.latitude(y);
        // Its x is the cosine of the latitude, by which the equator's points are scaled below. So
        // 360 + 180 calls of point_at serve all 64,800 cells.
        const Point meridian = point_at(radians(latitude), 0);
        for (int x = 0; x < cell_grid.width; ++x)
            if (sight.holds(latitude, longitude_of(x),
                            {meridian.x * equator[x].x, meridian.x * equator[x].y, meridian.z}))
                cells.push_back({x, y});
    }
    return cells;
}

bool draw_cells(std::span<Texel> layer, const Planet& planet, std::span<const float> cloudiness,
                std::span<const Cell> cells, double hour, std::stop_token stop) {
    assert(layer.size() == sky_grid.size() && cloudiness.size() == surface_grid.size());
    const CloudField field(planet, hour);
    const std::vector<Strip> strips = strips_of(cells);
    std::vector<double> covered_cells(strips.size());
    share_out(strips.size(), stop, [&](std::size_t index) {
        const std::vector<CellFields> fields = sample(field, cloudiness, strips[index]);
        for (std::size_t at = 0; at < fields.size(); ++at)
            covered_cells[index] += draw_cell(layer, planet, strips[index][at], fields[at]);
    });
    // A stop requested after the last strip counts too, so false can also follow a finished
    // drawing.
    if (stop.stop_requested())
        return false;
    // From fewer cells, the share would not be that of the planet.
    if (cells.size() == cell_grid.size())
        log_cover(strips, covered_cells);
    return true;
}

std::optional<std::vector<Texel>> sky(const Planet& planet, std::span<const float> cloudiness,
                                      std::span<const Cell> cells, double hour, std::stop_token stop) {
    // Cells that are not listed keep this value.
    std::vector<Texel> layer(sky_grid.size(), clear_sky);
    if (!draw_cells(layer, planet, cloudiness, cells, hour, std::move(stop)))
        return std::nullopt;
    return layer;
}

} // namespace norvane_engine::world::clouds
