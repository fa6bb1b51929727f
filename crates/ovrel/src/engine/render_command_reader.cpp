/*
 * Turns one JSON text into a render command in two steps: `build_command` pulls the fields it
 * needs through `Fields`, and `judge` then returns the command or the first fault found. Objects
 * are read by key and arrays by position, so for arrays the order of the reads is the format. A
 * wrong field yields an empty value and reading goes on.
 */
#include "ovrel/engine/render_command_reader.h"

#include "base/json.h"

#include <fmt/core.h>

#include <algorithm>

namespace ovrel::engine {
namespace {

using base::Json;

// 5 passes, but -5, 5.0 and integers above the 64-bit range do not.
bool is_id(const Json& value) {
    return value.is_number_unsigned();
}

bool is_id_list(const Json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), is_id);
}

/// Hands out the fields of a command, by key from an object or in turn from an array. The first fault is kept, and a
/// field that has one reads as empty, so a command can be built first and judged afterwards.
class Fields {
public:
    explicit Fields(const base::KeyedJson& source) : source_(source) {}

    ElementId id(std::string_view name) { return read<ElementId>(name, is_id, "an unsigned 64-bit integer"); }
    std::string text(std::string_view name) { return read<std::string>(name, &Json::is_string, "a string"); }
    bool flag(std::string_view name) { return read<bool>(name, &Json::is_boolean, "a boolean"); }

    std::vector<ElementId> ids(std::string_view name) {
        return read<std::vector<ElementId>>(name, is_id_list, "an array of unsigned 64-bit integers");
    }

    void reject(std::string fault) {
        if (!fault_)
            fault_ = std::move(fault);
    }

    // Must run after all reads, since an array's length is compared with the number taken:
    // ["remove",5,7] has 2 of its 3 elements taken and is rejected. An earlier fault, such as an
    // unknown op, keeps precedence.
    base::Result<RenderCommand> judge(RenderCommand command) {
        if (source_.value.is_array() && source_.value.size() > taken_)
            reject(fmt::format("the array has more than {} elements", taken_));
        if (fault_)
            return base::fail(*fault_);
        return command;
    }

private:
    const Json* find(std::string_view name) {
        const Json& whole = source_.value;
        // Each call consumes the next element whatever `name` is, so an array's fields must be
        // asked for in their order.
        if (whole.is_array())
            return taken_ < whole.size() ? &whole[taken_++] : nullptr;
        const auto found = whole.find(name);
        return found == whole.end() ? nullptr : &*found;
    }

    template <typename Field, typename Check>
    Field read(std::string_view name, Check has_type, std::string_view type) {
        const Json* const value = find(name);
        if (!value)
            reject(fmt::format("the field \"{}\" is missing", name));
        else if (std::ranges::count(source_.keys, name) > 1)
            reject(fmt::format("the field \"{}\" is repeated", name));
        else if (!std::invoke(has_type, *value))
            reject(fmt::format("the field \"{}\" is not {}", name, type));
        else
            return value->get<Field>();
        return {};
    }

    const base::KeyedJson& source_;
    std::size_t taken_ = 0;
    std::optional<std::string> fault_;
};

// Braced initialisers run from left to right, which gives ["attribute",5,"title","Hi"] its id,
// name and value in that order; plain function arguments would not promise this.
RenderCommand build_command(Fields& fields) {
    const std::string op = fields.text("op");
    if (op == "create")
        return Create{fields.id("id"), fields.text("kind")};
    if (op == "attribute")
        return Attribute{fields.id("id"), fields.text("name"), fields.text("value")};
    if (op == "setChildren")
        return SetChildren{fields.id("parent"), fields.ids("children")};
    if (op == "setupEventListener")
        return SetupEventListener{fields.id("id"), fields.text("event"), fields.flag("listening")};
    if (op == "remove")
        return Remove{fields.id("id")};
    // Also reached when `op` itself was missing or not text, in which case that earlier fault
    // stands.
    fields.reject(
        fmt::format("the op \"{}\" is none of create, attribute, setChildren, setupEventListener, remove", op));
    // An empty `Create`, which `judge` discards because a fault is set.
    return {};
}

} // namespace

base::Result<RenderCommand> read_render_command(std::string_view text) {
    const auto source = base::parse_keyed_json(text);
    if (!source)
        return base::fail(source.error());
    if (!source->value.is_structured())
        return base::fail(fmt::format("a command is an object or an array, not {}", source->value.type_name()));
    Fields fields(*source);
    return fields.judge(build_command(fields));
}

} // namespace ovrel::engine
