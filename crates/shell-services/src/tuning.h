#pragma once

#include "base/files.h"
#include "norvane_engine/world/tuning.h"

#include <string>
#include <string_view>

// The half of the façade that works on files alone. An engine notices the changes by itself.
namespace shell_services::engine {

struct TunerView {
    norvane_engine::world::tuning::Schema schema;
    norvane_engine::world::tuning::Tuning tuning;
    std::string preset; ///< "Custom" when the tuning is not that of the chosen preset
};

/// A schema file that is missing or unsound gives way to the built schema, and such a tuning file counts as empty.
TunerView tuner();

// Neither a knob nor a preset is checked against the schema.
base::FileResult<> tune(std::string_view stage, std::string_view name, double value);
base::FileResult<> apply_preset(std::string_view name);

base::FileResult<> restart();

} // namespace shell_services::engine
