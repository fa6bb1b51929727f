/*
 * Resolves the tuning from the schema, the preset and the saved values, then lays the host's seed
 * and cloud switch on top, so they win.
 */
#include "norvane_engine/world/settings.h"

namespace norvane_engine::world::settings {

tuning::Tuning World::tuning(const tuning::Schema& schema, const tuning::SavedTuning& saved) const {
    auto resolved = tuning::Tuning::resolve(schema, preset, saved);
    if (seed)
        resolved = resolved.with("world/seed", static_cast<double>(*seed));
    if (no_clouds)
        resolved = resolved.with("show/clouds", 0).with("show/cloud shadows", 0);
    return resolved;
}

} // namespace norvane_engine::world::settings
