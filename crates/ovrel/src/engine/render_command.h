#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ovrel::engine {

/// Chosen by the script, counting up and never reused. Element 1 is the root, which is never created.
using ElementId = std::uint64_t;

struct Create {
    ElementId id = 0;
    std::string kind;

    bool operator==(const Create&) const = default;
};

struct Attribute {
    ElementId id = 0;
    std::string name;
    std::string value; ///< empty for an attribute that was removed

    bool operator==(const Attribute&) const = default;
};

struct SetChildren {
    ElementId parent = 0;
    std::vector<ElementId> children; ///< always the whole list

    bool operator==(const SetChildren&) const = default;
};

struct SetupEventListener {
    ElementId id = 0;
    std::string event;
    bool listening = false;

    bool operator==(const SetupEventListener&) const = default;
};

struct Remove {
    ElementId id = 0;

    bool operator==(const Remove&) const = default;
};

/// One change to the tree of native elements.
using RenderCommand = std::variant<Create, Attribute, SetChildren, SetupEventListener, Remove>;

} // namespace ovrel::engine
