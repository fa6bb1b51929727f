/*
 * Seeds the app with the world's clock, projection, map window and camera, then registers
 * tick_time to advance the clock and steer_camera to move the camera.
 */
#include "norvane_engine/scene/plugin.h"

#include "norvane_engine/scene/steering.h"

namespace norvane_engine::scene {

void ScenePlugin::build(ecs::App& app) const {
    app.insert(time::WorldTime::create(start_time));
    app.add_systems(ecs::Stage::First, time::tick_time);
    app.insert(Projection{projection});
    app.insert(map_window);
    app.insert(camera::Camera::create(latitude, longitude, distance));
    app.add_systems(ecs::Stage::Update, camera::steer_camera);
}

} // namespace norvane_engine::scene
