/*
 * Lets the interface read and change the tuning. Reading flattens the façade's view into plain
 * values, and the writes share one helper that turns an error code or an exception into an
 * `EngineResult`. Nothing is cached here, so a read asks the façade anew.
 */
#include "ovrel/norvane/tuning.h"

#include "ovrel/fault.h"
#include "shell_services/tuning.h"

namespace ovrel::norvane {
namespace {

using Kind = NorvaneEngineError::Kind;

NorvaneTuner describe(const shell_services::engine::TunerView& view) {
    NorvaneTuner tuner{.preset = view.preset};
    for (const auto& knob : view.schema.knobs)
        tuner.knobs.push_back({
            .stage = knob.stage,
            .name = knob.name,
            .kind = std::string(name_of(knob.kind)),
            .unit = knob.unit,
            .value = view.tuning.of(knob.key()),
            .least = knob.least,
            .most = knob.most,
            .setting = knob.setting,
        });
    // Callers choose a preset by its name, so the values stay behind.
    for (const auto& [name, values] : view.schema.presets)
        tuner.presets.push_back(name);
    return tuner;
}

template <typename Write>
EngineResult write_file(Kind kind, std::string_view where, Write write) {
    // The error code becomes its message first, because `contain_as` builds its error from a
    // string.
    return contain_as<NorvaneEngineError>(kind, where, [&] { return write().map_error(&std::error_code::message); });
}

} // namespace

NorvaneTuner norvane_tuner() noexcept {
    // A fault is reported and then yields a tuner with no knobs, no presets and an empty preset
    // name.
    return contain(__func__, [] { return describe(shell_services::engine::tuner()); }).value_or(NorvaneTuner{});
}

EngineResult norvane_tuning_set(const std::string& stage, const std::string& name, double value) noexcept {
    return write_file(Kind::Tune, __func__, [&] { return shell_services::engine::tune(stage, name, value); });
}

EngineResult norvane_tuning_preset(const std::string& name) noexcept {
    return write_file(Kind::Tune, __func__, [&] { return shell_services::engine::apply_preset(name); });
}

EngineResult norvane_engine_restart() noexcept {
    return write_file(Kind::Restart, __func__, shell_services::engine::restart);
}

} // namespace ovrel::norvane
