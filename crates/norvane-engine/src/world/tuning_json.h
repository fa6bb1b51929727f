#pragma once

#include "base/json.h"
#include "norvane_engine/world/tuning.h"

namespace norvane_engine::world::tuning {

/// The members whose values are numbers; none when `object` is no object.
inline Values numbers_in(const base::Json& object) {
    Values values;
    if (object.is_object())
        for (const auto& [key, value] : object.items())
            if (const auto number = base::as_number(value))
                values.emplace(key, *number);
    return values;
}

} // namespace norvane_engine::world::tuning
