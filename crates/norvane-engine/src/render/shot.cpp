/*
 * Boils the scene and the tuning knobs down to one Shot, and packs a Shot into the shaders'
 * uniform blocks. compose_shot settles the switches first, so a feature that is off reaches the
 * shaders as a harmless value and not as a flag. view, frame and screen only convert what it left,
 * and looks_like compares two finished shots.
 */
#include "norvane_engine/render/shot.h"

#include "norvane_engine/scene/sun.h"

namespace norvane_engine::render {
namespace {

// Far below absolute zero, so no temperature counts as frozen when snow and ice are switched off.
constexpr double never_frozen = -1000; ///< °C
constexpr double relief_strength = 4;

constexpr double unseen_sun_drift = 2e-4;    ///< radians: under three seconds of the planet's turning
// 0.001 days is 86.4 seconds of shown time.
constexpr double unseen_season_drift = 1e-3; ///< days

glm::vec4 season_of(const Shot& shot) {
    return {shot.day, shot.snow_limit, shot.sea_ice_limit, 0};
}

} // namespace

// The clearance is the squared distance from the camera to its horizon: d(d + 2R) equals (d + R)²
// - R². With R = 6 and d = 4 both give 64, but the product avoids subtracting two large, nearly
// equal squares near the ground.
View Shot::view() const {
    return {.up_reach{camera.position, camera.distance + planet_radius},
            .east_spread{camera.east(), scene::camera::spread},
            .north_aspect{camera.north, size.aspect()},
            .sun_clearance{sun, camera.distance * (camera.distance + 2 * planet_radius)},
            .season = season_of(*this),
            .layers{low_height, high_height, cloud_shadow, relief}};
}

Frame Shot::frame() const {
    return {.size = screen().size,
            .season = season_of(*this),
            .sun{sun, relief},
            .window{window.u_min, window.v_min, window.u_max, window.v_max}};
}

Screen Shot::screen() const {
    return {.size{size.width, size.height, 0, 0}};
}

// Copies the other sun and day first, so the defaulted equality tests all the remaining fields
// exactly. At new year the day drops from about 365 to 0, and shots on either side count as
// different.
bool Shot::looks_like(const Shot& other) const {
    Shot undrifted = *this;
    undrifted.sun = other.sun;
    undrifted.day = other.day;
    return undrifted == other && glm::distance(sun, other.sun) < unseen_sun_drift &&
           std::abs(day - other.day) < unseen_season_drift;
}

void compose_shot(Shot& shot, const world::tuning::Tuning& tuning, const app::Viewport& viewport,
                  const scene::time::WorldTime& time, const scene::camera::Camera& camera,
                  const scene::Projection& projection, const scene::MapWindow& window) {
    // Without day and night the sun stands over the camera's own ground point, so the side in view
    // stays lit wherever the camera goes.
    const bool day_and_night = !time.steady && tuning.is_on("show/day and night");
    const bool snow_and_ice = tuning.is_on("show/snow and ice");
    shot = {.size = viewport.drawable(),
            .flat = projection.is_flat(),
            .camera = camera,
            .window = window,
            .sun = day_and_night ? scene::sun::sun_direction(time.shown_seconds()) : camera.position,
            .day = scene::sun::year_day(time.shown_seconds()),
            .snow_limit = snow_and_ice ? tuning.of("seasons/snow below") : never_frozen,
            .sea_ice_limit = snow_and_ice ? tuning.of("seasons/seasonal sea ice below") : never_frozen,
            .low_height = tuning.of("clouds/low height") * metres_per_km,
            .high_height = tuning.of("clouds/high height") * metres_per_km,
            .cloud_shadow = tuning.is_on("show/cloud shadows") ? tuning.of("clouds/shadow") : 0,
            .relief = tuning.is_on("show/relief shading") ? relief_strength : 0};
}

} // namespace norvane_engine::render
