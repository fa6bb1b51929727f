#include "base/json.h"

namespace base {
namespace {

constexpr int deepest_nesting = 128;

/// Counts brackets outside strings. It need only be right for texts that go on to parse.
bool is_nested_too_deeply(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t index = 0; index < text.size() && depth >= 0; ++index) {
        const char character = text[index];
        if (character == '"')
            in_string = !in_string;
        else if (in_string)
            index += character == '\\';
        else if (character == ']' || character == '}')
            --depth;
        else if ((character == '[' || character == '{') && ++depth > deepest_nesting)
            return true;
    }
    return false;
}

} // namespace

Result<Json> parse_json(std::string_view text) {
    // The reader would take a NUL for the end of the text and never look at the rest.
    if (text.find('\0') != std::string_view::npos)
        return fail("the text holds a NUL byte");
    if (is_nested_too_deeply(text))
        return fail("the text is nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what(); // "[json.exception.kind.number] what is wrong"
        return fail(std::string(message.substr(message.find(' ') + 1)));
    }
}

std::string json_text(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

std::optional<std::string> as_text(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<double> as_number(const Json& value) {
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<bool> as_flag(const Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

} // namespace base
