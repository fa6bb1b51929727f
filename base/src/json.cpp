#include "base/json.h"

#include "base/utf8.h"

#include <charconv>

namespace base {
namespace {

constexpr int deepest_nesting = 128;
constexpr std::size_t escape_length = 6; // of a backslash, a u and four digits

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

enum class Surrogate { None, High, Low };

/// The half of a pair that an escape at the start of `text` stands for.
Surrogate escaped_surrogate(std::string_view text) {
    unsigned unit = 0;
    if (text.size() >= escape_length && text.starts_with("\\u"))
        std::from_chars(text.data() + 2, text.data() + escape_length, unit, 16);
    if (unit < 0xd800 || unit > 0xdfff)
        return Surrogate::None;
    return unit < 0xdc00 ? Surrogate::High : Surrogate::Low;
}

std::string without_lone_surrogates(std::string_view original) {
    std::string text(original);
    for (std::size_t index = text.find('\\'); index != text.npos; index = text.find('\\', index + 2)) {
        const std::string_view rest = original.substr(index);
        const Surrogate half = escaped_surrogate(rest);
        if (half == Surrogate::High && escaped_surrogate(rest.substr(escape_length)) == Surrogate::Low)
            index += escape_length;
        else if (half != Surrogate::None)
            text.replace(index, escape_length, "\\ufffd");
    }
    return text;
}

Result<Json> parse(std::string_view text, const Json::parser_callback_t& observer) {
    // The reader would take a NUL for the end of the text and never look at the rest.
    if (text.find('\0') != std::string_view::npos)
        return fail("the text holds a NUL byte");
    if (is_nested_too_deeply(text))
        return fail("the text is nested too deeply");
    try {
        return Json::parse(without_lone_surrogates(text), observer);
    } catch (const Json::exception& error) {
        // "[json.exception.kind.number] what is wrong", quoting the bytes where the reader stopped, which can end in
        // the middle of a character.
        const std::string_view message = error.what();
        return fail(to_utf8(to_utf16(message.substr(message.find(' ') + 1))));
    }
}

} // namespace

Result<Json> parse_json(std::string_view text) {
    return parse(text, nullptr);
}

Result<KeyedJson> parse_keyed_json(std::string_view text) {
    std::vector<std::string> keys;
    const auto note_key = [&](int depth, Json::parse_event_t event, const Json& key) {
        if (depth == 1 && event == Json::parse_event_t::key)
            keys.push_back(key.get<std::string>());
        return true;
    };
    return parse(text, note_key).map([&](Json&& value) { return KeyedJson{std::move(value), std::move(keys)}; });
}

std::string json_text(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> exact_json_text(const Json& value) {
    try {
        return value.dump(-1, ' ', false, Json::error_handler_t::strict);
    } catch (const Json::type_error&) { // the only one that dumping throws: a text that is not UTF-8
        return std::nullopt;
    }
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
