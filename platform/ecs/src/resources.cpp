/*
 * Keeps each value in a slot stamped with the tick of its last change, and notes the order in
 * which types first arrived.
 */
#include "ecs/resources.h"

#include <cassert>

namespace ecs {

// The map alone would destroy its values in no particular order.
Resources::~Resources() {
    for (auto type = arrivals_.rbegin(); type != arrivals_.rend(); ++type)
        slots_.erase(*type);
}

const Resources::Slot* Resources::find_slot(std::type_index type) const {
    const auto found = slots_.find(type);
    return found == slots_.end() ? nullptr : &found->second;
}

const Resources::Slot& Resources::slot(std::type_index type) const {
    assert(slots_.contains(type));
    return slots_.at(type);
}

// Replacing a value keeps its type's first place in `arrivals_`, so no type is listed twice.
void Resources::put(std::type_index type, std::shared_ptr<void> value) {
    if (slots_.insert_or_assign(type, Slot{std::move(value), now_}).second)
        arrivals_.push_back(type);
}

void* Resources::touch(std::type_index type) {
    void* const value = slot(type).value.get();
    slots_.at(type).changed = now_;
    return value;
}

} // namespace ecs
