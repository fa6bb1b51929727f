/*
 * Reads typed members from a JSON list of objects and stops at the first entry with a fault.
 */
#include "shell/records.h"

#include "base/json.h"

#include <fmt/core.h>

namespace shell {

template <typename Value>
Value Members::required(std::string_view key, std::string_view type, std::optional<Value> (*read)(const base::Json&)) {
    auto value = read(base::member(object_, key));
    // A missing member and one of the wrong type both end here. Only the first fault is kept, and
    // the default value lets the visitor read on without checks.
    if (!value && !fault_)
        fault_ = fmt::format("has no {} \"{}\"", type, key);
    return std::move(value).value_or(Value{});
}

QString Members::text(std::string_view key) {
    return QString::fromStdString(required(key, "text", base::as_text));
}

double Members::number(std::string_view key) {
    return required(key, "number", base::as_number);
}

bool Members::flag(std::string_view key) {
    return required(key, "flag", base::as_flag);
}

base::Result<void> forEachRecord(std::string_view value, const std::function<void(Members&)>& visit) {
    const auto list = base::parse_json(value);
    if (!list)
        return base::fail(list.error());
    if (!list->is_array())
        return base::fail("the value is not a list");
    for (std::size_t index = 0; index < list->size(); ++index) {
        Members members((*list)[index]);
        visit(members);
        // The visitor has already seen this entry's defaults, so what it gathered is void. Indices
        // start at 0: the second entry may give `entry 1 has no number "x"`.
        if (members.fault())
            return base::fail(fmt::format("entry {} {}", index, *members.fault()));
    }
    return {};
}

} // namespace shell
