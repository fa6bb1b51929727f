/*
 * Answers the tuner from files alone. tuner() reads the schema and the saved tuning anew at each
 * call and resolves them into knob values, while the other functions only write what the next read
 * will find.
 */
#include "shell_services/tuning.h"

#include "norvane_engine/world/settings.h"
#include "norvane_engine/world/tuning_files.h"

namespace shell_services::engine {

using namespace norvane_engine::world::tuning;

TunerView tuner() {
    auto from_file = Schema::read(schema_file());
    Schema schema = from_file ? std::move(*from_file) : Schema::built();
    const SavedTuning saved = read_tuning(tuning_file());

    const norvane_engine::world::settings::World world;
    Tuning tuning = world.tuning(schema, saved);
    const std::string preset = saved.preset.value_or(world.preset);
    // Resolved values are compared, not saved ones: a knob saved as -100 but held to the preset's
    // -5 still counts as untouched.
    const bool is_untouched = tuning == world.tuning(schema, {.preset = preset});
    return {std::move(schema), std::move(tuning), is_untouched ? preset : "Custom"};
}

base::FileResult<> tune(std::string_view stage, std::string_view name, double value) {
    return write_tuning(tuning_file(), key_of(stage, name), value);
}

base::FileResult<> apply_preset(std::string_view name) {
    return choose_preset(tuning_file(), name);
}

base::FileResult<> restart() {
    return ask_restart();
}

} // namespace shell_services::engine
