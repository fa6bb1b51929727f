#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ecs {

/// The application's own clock: it advances with every system that runs.
using Tick = std::uint64_t;

/// At most one value of each type, with the tick of its last change. Values go in the reverse of the order they came.
class Resources {
public:
    Resources() = default;
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    /// Replaces the value of that type, if there is one. Counts as a change.
    template <typename Value>
    void insert(Value value) {
        put(typeid(Value), std::make_shared<Value>(std::move(value)));
    }

    /// Null when there is no such value.
    template <typename Value>
    const Value* find() const {
        const Slot* const slot = find_slot(typeid(Value));
        return slot ? static_cast<const Value*>(slot->value.get()) : nullptr;
    }

    /// The value must exist, as for the two below.
    template <typename Value>
    const Value& get() const {
        return *static_cast<const Value*>(slot(typeid(Value)).value.get());
    }

    /// Counts as a change.
    template <typename Value>
    Value& edit() {
        return *static_cast<Value*>(touch(typeid(Value)));
    }

    template <typename Value>
    bool changed_after(Tick tick) const {
        return slot(typeid(Value)).changed > tick;
    }

    /// Ends the current tick and returns it.
    Tick advance() { return now_++; }

private:
    struct Slot {
        std::shared_ptr<void> value;
        Tick changed = 0;
    };

    const Slot* find_slot(std::type_index type) const;
    const Slot& slot(std::type_index type) const;
    void put(std::type_index type, std::shared_ptr<void> value);
    void* touch(std::type_index type);

    std::unordered_map<std::type_index, Slot> slots_;
    std::vector<std::type_index> arrivals_;
    Tick now_ = 1;
};

} // namespace ecs
