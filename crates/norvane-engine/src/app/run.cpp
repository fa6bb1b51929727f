/*
 * Assembles the application from the setup and hands it to `runner`, which blocks until the engine
 * is to end. The application is a local, so it is torn down on this same thread.
 */
#include "norvane_engine/app/run.h"

#include "norvane_engine/app/runner.h"
#include "norvane_engine/log.h"
#include "norvane_engine/render/plugin.h"
#include "norvane_engine/scene/plugin.h"
#include "norvane_engine/world/plugin.h"

namespace norvane_engine::app {

void run(host::Setup setup, base::Receiver<host::Command> commands) {
    log::set_up();

    ecs::App app;
    app.insert(Viewport{setup.width, setup.height});
    // `runner` writes these two message types.
    app.add_message<Resized>();
    app.add_message<Steered>();
    app.add_plugin(scene::ScenePlugin{setup.start_time, setup.latitude, setup.longitude, setup.distance,
                                      setup.map_window, setup.projection});
    // Asks for the capture here, before the next line moves it away.
    app.add_plugin(world::WorldPlugin{setup.world, setup.tuning_files, setup.capture.has_value()});
    app.add_plugin(render::RenderPlugin{std::move(setup.capture), setup.layer});
    runner(app, std::move(commands));
}

} // namespace norvane_engine::app
