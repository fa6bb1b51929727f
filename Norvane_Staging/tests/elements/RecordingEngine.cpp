#include "RecordingEngine.h"

#include "ovrel/norvane/engine.h"

#include <fmt/core.h>

shell::RecordingEngine& shell::recordingEngine() {
    static RecordingEngine engine;
    return engine;
}

namespace ovrel::norvane {
namespace {

void record(std::string call) {
    shell::recordingEngine().calls.push_back(std::move(call));
}

} // namespace

EngineResult norvane_engine_attach(std::uint64_t layer, std::uint32_t width, std::uint32_t height) noexcept {
    record(fmt::format("attach {} {}", width, height));
    if (shell::recordingEngine().refusesToAttach)
        return base::fail(NorvaneEngineError{NorvaneEngineError::Kind::Attach, "no thread"});
    shell::recordingEngine().layer = gpu::Layer::retain(layer);
    return {};
}

void norvane_engine_detach() noexcept {
    record("detach");
}

void norvane_engine_resize(std::uint32_t width, std::uint32_t height) noexcept {
    record(fmt::format("resize {} {}", width, height));
}

void norvane_engine_pan(float right, float down) noexcept {
    record(fmt::format("pan {} {}", right, down));
}

void norvane_engine_zoom(float factor) noexcept {
    record(fmt::format("zoom {:.4f}", factor));
}

void norvane_engine_fingers(float first_x, float first_y, float second_x, float second_y) noexcept {
    record("fingers");
    shell::recordingEngine().fingers.push_back({{first_x, first_y}, {second_x, second_y}});
}

void norvane_engine_lifted() noexcept {
    record("lifted");
}

void norvane_engine_reset() noexcept {
    record("reset");
}

} // namespace ovrel::norvane
