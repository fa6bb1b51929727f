#include "shell_services/engine.h"

#include "base/guarded.h"
#include "gpu/layer.h"
#include "norvane_engine/host/engine.h"

namespace shell_services::engine {
namespace {

using namespace norvane_engine;
using host::Engine;

// Never destroyed, so that it is still there for a detach however late in the process's end.
auto& engine_slot = *new base::Guarded<std::optional<Engine>>;

/// Stopping waits for a thread, so it happens outside the lock, where it holds up no steering.
void swap_engine(std::optional<Engine> engine) {
    if (auto replaced = engine_slot.exchange(std::move(engine)))
        std::move(*replaced).stop();
}

void send_steering(const app::Steered& steered) {
    if (const auto slot = engine_slot.lock(); slot && *slot)
        (*slot)->send(steered);
}

} // namespace

base::Result<void, AttachError> attach(std::uint64_t layer, std::uint32_t width, std::uint32_t height) {
    if (!gpu::Layer::retain(layer))
        return base::fail(AttachError{"the engine was handed no layer to draw on"});

    auto engine = Engine::start({
        .tuning_files = world::TuningFiles{.tuning = world::tuning::tuning_file()},
        .capture = host::Capture::from_env(),
        .layer = layer,
        .width = width,
        .height = height,
    });
    if (!engine)
        return base::fail(AttachError{engine.error().text()});
    swap_engine(std::move(*engine));
    return {};
}

void detach() {
    swap_engine(std::nullopt);
}

void resize(std::uint32_t width, std::uint32_t height) {
    if (const auto slot = engine_slot.lock(); slot && *slot)
        (*slot)->resize(width, height);
}

void pan(float right, float down) {
    send_steering(app::steered::Pan{right, down});
}

void zoom(float factor) {
    send_steering(app::steered::Zoom{factor});
}

void fingers(float first_x, float first_y, float second_x, float second_y) {
    send_steering(app::steered::Fingers{first_x, first_y, second_x, second_y});
}

void lifted() {
    send_steering(app::steered::Lifted{});
}

void reset() {
    send_steering(app::steered::Reset{});
}

} // namespace shell_services::engine
