/*
 * Reads the tuning schema from JSON, either from a file or from the text embedded in the build.
 * Parsing goes from the root through the stages to their inputs, and the knobs of all stages end
 * up in one flat list, each carrying its stage's name. The first faulty stage or input ends the
 * parse with an error, so no half-read schema gets out.
 */
#include "base/files.h"
#include "base/utf8.h"
#include "norvane_engine/world/tuning.h"
#include "norvane_engine/world/tuning_json.h"

#include <array>

namespace norvane_engine::world::tuning {

/// tuning.json, embedded by the build.
std::string_view built_schema_text();

namespace {

using base::as_number;
using base::as_text;
using base::fail;
using base::Json;
using base::member;
using base::Result;

Result<Kind> parse_kind(const Json& value) {
    const auto name = as_text(value);
    // A missing name is an empty optional, which equals no kind's name and so ends in the error
    // below.
    for (const Kind kind : {Kind::Number, Kind::Whole, Kind::Switch})
        if (name == name_of(kind))
            return kind;
    return fail("an input has an unknown kind " + (name ? "Some(" + base::json_text(value) + ")" : "None"));
}

Result<Knob> parse_knob(const std::string& stage, const Json& input) {
    const auto name = as_text(member(input, "name"));
    if (!name)
        return fail("an input has no name");
    const auto kind = parse_kind(member(input, "kind"));
    if (!kind)
        return fail(kind.error());

    Knob knob{.stage = stage,
              .name = *name,
              .unit = as_text(member(input, "unit")).value_or(""),
              .kind = *kind,
              .setting = base::as_flag(member(input, "setting")).value_or(false)};
    // Pairs each JSON key with the field that it fills. Unlike the unit and the setting flag,
    // which have fallbacks, these three numbers are required.
    for (const auto& [key, field] :
         {std::pair{"default", &knob.default_value}, {"least", &knob.least}, {"most", &knob.most}}) {
        const auto number = as_number(member(input, key));
        if (!number)
            return fail(std::string("an input has no ") + key);
        *field = *number;
    }
    if (knob.least > knob.most)
        return fail("an input has a least above its most");
    return knob;
}

Result<Schema> parse_schema(const Json& root) {
    const Json& stages = member(root, "stages");
    if (!stages.is_array())
        return fail("the schema has no stages");

    Schema schema;
    for (const Json& stage : stages) {
        const auto name = as_text(member(stage, "name"));
        if (!name)
            return fail("a stage has no name");
        const Json& inputs = member(stage, "inputs");
        if (!inputs.is_array())
            return fail("a stage has no inputs");
        for (const Json& input : inputs) {
            auto knob = parse_knob(*name, input);
            if (!knob)
                return fail(knob.error());
            schema.knobs.push_back(*std::move(knob));
        }
    }
    // Presets are optional: without an object here the schema simply has none.
    if (const Json& presets = member(root, "presets"); presets.is_object())
        for (const auto& [name, entries] : presets.items())
            schema.presets.emplace(name, numbers_in(entries));
    return schema;
}

} // namespace

std::string_view name_of(Kind kind) {
    // The order must match the enumerators of `Kind`, whose value is the index. `parse_kind`
    // compares against these names, so they are also the spelling that the JSON uses.
    constexpr std::array names{"number", "whole", "switch"};
    return names[static_cast<std::size_t>(kind)];
}

Result<Schema> Schema::parse(std::string_view text) {
    return base::parse_json(text).and_then(parse_schema);
}

Result<Schema> Schema::read(const std::filesystem::path& path) {
    const auto text = base::read_regular_file(path);
    if (!text)
        return fail(text.error().message());
    if (!base::is_utf8(*text))
        return fail("the file is not UTF-8 text");
    return parse(*text);
}

Schema Schema::built() {
    // Text that fails to parse gives an empty schema, without knobs or presets, and no error.
    return parse(built_schema_text()).value_or(Schema{});
}

std::optional<Values> Schema::preset(std::string_view name) const {
    const auto found = presets.find(name);
    return found == presets.end() ? std::nullopt : std::optional(found->second);
}

} // namespace norvane_engine::world::tuning
