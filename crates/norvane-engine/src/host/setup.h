#pragma once

#include "norvane_engine/host/capture.h"
#include "norvane_engine/host/command.h"
#include "norvane_engine/scene/map_window.h"
#include "norvane_engine/world/settings.h"
#include "norvane_engine/world/tuning_files.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace norvane_engine::host {

/// Everything an engine starts from. The defaults are the view that the application opens with.
struct Setup {
    std::optional<double> start_time; ///< seconds since 1970 at which time stands still; none to run from now
    world::settings::World world;
    double latitude = 20;         ///< degrees
    double longitude = 40;        ///< degrees
    double distance = 20'000'000; ///< metres above the ground
    scene::MapWindow map_window;
    std::uint8_t projection = 0;                    ///< 0 for the globe, any other number for the flat map
    std::vector<Command> pending;                   ///< applied before the first update
    std::optional<world::TuningFiles> tuning_files; ///< read and watched
    std::optional<Capture> capture;                 ///< also makes each frame wait for its ground and clouds
    std::uint64_t layer = 0;  ///< a `gpu::Layer::address`; with 0 the engine draws offscreen and ends after its capture
    std::uint32_t width = 0;  ///< pixels
    std::uint32_t height = 0; ///< pixels
};

} // namespace norvane_engine::host
