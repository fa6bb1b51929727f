/*
 * Settles one number for each knob of a schema and answers lookups by key. `resolve` builds the
 * complete set; the accessors then read it, converting as they go, and `with` derives a changed
 * copy.
 */
#include "norvane_engine/world/tuning.h"

#include "base/number_text.h"
#include "norvane_engine/world/saturate.h"

#include <algorithm>
#include <cmath>

namespace norvane_engine::world::tuning {
namespace {

double value_or(const Values& values, std::string_view key, double fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

} // namespace

std::string key_of(std::string_view stage, std::string_view name) {
    return std::string(stage).append("/").append(name);
}

Tuning Tuning::resolve(const Schema& schema, std::string_view preset, const SavedTuning& saved) {
    // A preset that the schema does not know counts as empty, which leaves the defaults.
    const Values chosen = schema.preset(saved.preset ? *saved.preset : preset).value_or(Values{});
    Tuning tuning;
    // Walking the knobs, not the saved values, drops saved keys that belong to no knob.
    for (const Knob& knob : schema.knobs) {
        const std::string key = knob.key();
        const double wanted = value_or(saved.values, key, value_or(chosen, key, knob.default_value));
        // A switch from 0 to 1 with a saved 0.6 becomes 1; a saved 7 is first held to 1.
        const double allowed = std::clamp(wanted, knob.least, knob.most);
        tuning.values[key] = knob.kind == Kind::Number ? allowed : std::round(allowed);
    }
    return tuning;
}

double Tuning::of(std::string_view key) const {
    return value_or(values, key, 0);
}

bool Tuning::is_on(std::string_view key) const {
    // The threshold also settles fractions, which `with` can store unrounded.
    return of(key) >= 0.5;
}

std::uint32_t Tuning::whole(std::string_view key) const {
    return saturate<std::uint32_t>(of(key));
}

Tuning Tuning::with(std::string_view key, double value) const {
    Tuning changed = *this;
    changed.values[std::string(key)] = value;
    return changed;
}

std::string Tuning::fingerprint() const {
    std::string text;
    // The map is sorted by key, so equal values give equal text whatever order they were set in.
    for (const auto& [key, value] : values)
        if (!key.starts_with("show/"))
            text += key + "=" + base::decimal_text(value) + ";";
    return text;
}

} // namespace norvane_engine::world::tuning
