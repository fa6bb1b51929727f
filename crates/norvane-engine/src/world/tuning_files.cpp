/*
 * Finds the tuning files through the environment, and reads and writes the saved tuning as one
 * JSON object. Knob values are members under their keys, beside a `preset` member that holds a
 * name. Reading falls back to an empty object, whereas the writers return a result that can carry
 * an error.
 */
#include "norvane_engine/world/tuning_files.h"

#include "base/environment.h"
#include "base/number_text.h"
#include "norvane_engine/world/tuning_json.h"

#include <fcntl.h>

#include <cmath>

namespace norvane_engine::world {

TuningFiles TuningFiles::from_env() {
    // The schema path is set even when its variable is absent, so the built schema is not chosen
    // here.
    return {.tuning = tuning::tuning_file(), .schema = tuning::schema_file()};
}

namespace tuning {
namespace {

using base::Json;

std::filesystem::path path_from(const char* variable, const char* fallback) {
    return base::environment_variable(variable).value_or(fallback);
}

// Text that does not parse and valid JSON such as `[1]` both become an empty object, so callers
// can look up or set members without checking.
Json object_in(std::string_view text) {
    auto parsed = base::parse_json(text);
    return parsed && parsed->is_object() ? *std::move(parsed) : Json::object();
}

/// One member to a line. The library's own writer does not always find the shortest form of a number.
std::string indented_text(const Json& value, const std::string& margin = "") {
    // Finite fractions are written here; whole numbers, strings, empty containers and non-finite
    // numbers go to the library's writer below.
    if (value.is_number_float() && std::isfinite(value.get<double>()))
        return base::real_text(value.get<double>());
    if (!value.is_structured() || value.empty())
        return base::json_text(value);

    const std::string inner_margin = margin + "  ";
    std::string lines;
    for (const auto& [key, member] : value.items()) {
        // The separator goes before each member, so none trails after the last.
        lines += (lines.empty() ? "\n" : ",\n") + inner_margin;
        if (value.is_object())
            lines += base::json_text(key) + ": ";
        lines += indented_text(member, inner_margin);
    }
    lines += "\n" + margin;
    return value.is_object() ? "{" + lines + "}" : "[" + lines + "]";
}

} // namespace

std::filesystem::path tuning_file() {
    return path_from("NORVANE_TUNING_FILE", "ignored/norvane/tuning.json");
}

std::filesystem::path schema_file() {
    return path_from("NORVANE_TUNING_SCHEMA", "crates/norvane-engine/tuning.json");
}

SavedTuning read_tuning(const std::filesystem::path& path) {
    const Json object = object_in(base::read_regular_file(path).value_or(""));
    // `numbers_in` passes over the preset's name because it is text, so the two fields do not mix.
    return {.values = numbers_in(object), .preset = base::as_text(base::member(object, "preset"))};
}

base::FileResult<> write_tuning(const std::filesystem::path& path, std::string_view key, double value) {
    // The edit is made on the text that `update_file` hands over, not on an earlier read, so
    // members added in the meantime survive.
    return base::update_file(path, [&](std::string_view old) {
        Json object = object_in(old);
        object[std::string(key)] = value;
        return indented_text(object);
    });
}

base::FileResult<> choose_preset(const std::filesystem::path& path, std::string_view name) {
    // The new text has a single member, so `resolve` finds no saved value to put before the
    // preset's.
    return base::replace_file(path, indented_text({{"preset", name}}));
}

base::FileResult<> ask_restart() {
    const auto marker = path_from("NORVANE_RESTART_FILE", "ignored/norvane/restart");
    // O_TRUNC empties a marker left from before. The opened file is not needed, so `map` discards
    // it and passes on just success or the error.
    return base::File::open(marker, O_WRONLY | O_CREAT | O_TRUNC).map([](const base::File&) {});
}

} // namespace tuning
} // namespace norvane_engine::world
