#include "shell/attributes.h"

#include "base/json.h"
#include "base/number_text.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

template <typename Entry>
std::optional<std::vector<Entry>> readList(std::string_view value, std::optional<Entry> (*read)(const base::Json&)) {
    const auto list = base::parse_json(value);
    if (!list || !list->is_array())
        return std::nullopt;
    std::vector<Entry> entries;
    for (const base::Json& json : *list) {
        auto entry = read(json);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace

QString readText(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

bool readFlag(std::string_view value) {
    return value == "true";
}

bool readEnabled(std::string_view value) {
    return value != "false";
}

std::optional<double> readNumber(std::string_view value) {
    const auto number = base::parse_number<double>(value);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> readLength(std::string_view value) {
    const auto number = readNumber(value);
    return number ? std::optional(toLength(*number)) : std::nullopt;
}

int toLength(double points) {
    return static_cast<int>(std::lround(std::clamp<double>(points, 0, longestLength)));
}

std::optional<QStringList> readTexts(std::string_view value) {
    const auto entries = readList(value, base::as_text);
    if (!entries)
        return std::nullopt;
    QStringList texts;
    for (const std::string& entry : *entries)
        texts.append(readText(entry));
    return texts;
}

std::optional<std::vector<double>> readNumbers(std::string_view value) {
    return readList(value, base::as_number);
}

} // namespace shell
