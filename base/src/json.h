#pragma once

#include "base/result.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Objects keep their members in byte order of the keys; of a repeated key, the last one counts.
using Json = nlohmann::json;

/// Exactly one value, or what is wrong with the text. Nesting is limited, so whatever parses can also be copied,
/// compared and written without running out of stack. An escaped lone surrogate, which a script writes for a text that
/// was cut inside a character, becomes U+FFFD.
Result<Json> parse_json(std::string_view text);

struct KeyedJson {
    Json value;
    std::vector<std::string> keys; ///< of the outermost object, as often as each was written
};

/// As `parse_json`, for formats that refuse a repeated key.
Result<KeyedJson> parse_keyed_json(std::string_view text);

/// Compact text. Bytes that are not UTF-8 become U+FFFD.
std::string json_text(const Json& value);

/// Compact text; none when a text in the value is not UTF-8, for a reader that must not get a changed text.
std::optional<std::string> exact_json_text(const Json& value);

/// The member under `key`; null when there is none or `object` is no object.
const Json& member(const Json& object, std::string_view key);

// The value, when it has that type.
std::optional<std::string> as_text(const Json& value);
std::optional<double> as_number(const Json& value);
std::optional<bool> as_flag(const Json& value);

} // namespace base
