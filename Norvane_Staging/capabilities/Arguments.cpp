#include "shell/capabilities/Arguments.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shell {
namespace {

bool holdsOnlyTexts(const base::Json& collection) {
    return std::all_of(collection.begin(), collection.end(), [](const base::Json& item) { return item.is_string(); });
}

} // namespace

std::string Arguments::text(std::string_view key) const {
    return base::as_text((*this)[key]).value_or("");
}

double Arguments::number(std::string_view key) const {
    return base::as_number((*this)[key]).value_or(0);
}

bool Arguments::flag(std::string_view key) const {
    return base::as_flag((*this)[key]).value_or(false);
}

std::vector<std::string> Arguments::texts(std::string_view key) const {
    const base::Json& list = (*this)[key];
    if (!list.is_array() || !holdsOnlyTexts(list))
        return {};
    return list.get<std::vector<std::string>>();
}

std::map<std::string, std::string> Arguments::textMap(std::string_view key) const {
    const base::Json& object = (*this)[key];
    if (!object.is_object() || !holdsOnlyTexts(object))
        return {};
    return object.get<std::map<std::string, std::string>>();
}

std::filesystem::path Arguments::path(std::string_view key) const {
    const std::string name = text(key);
    return name.find('\0') == std::string::npos ? name : "";
}

std::uint64_t Arguments::count(std::string_view key) const {
    if (const base::Json& value = (*this)[key]; value.is_number_unsigned())
        return value.get<std::uint64_t>(); // exact even where a double is not
    const double value = std::max(0.0, number(key));
    return value < 0x1p64 ? static_cast<std::uint64_t>(value) : std::numeric_limits<std::uint64_t>::max();
}

std::int32_t Arguments::exactInteger(std::string_view key) const {
    using Limits = std::numeric_limits<std::int32_t>;
    const double value = number(key);
    const bool fits = value == std::trunc(value) && value >= Limits::min() && value <= Limits::max();
    return fits ? static_cast<std::int32_t>(value) : 0;
}

Arguments parseArguments(std::string_view payload) {
    return Arguments(base::parse_json(payload).value_or(nullptr));
}

} // namespace shell
