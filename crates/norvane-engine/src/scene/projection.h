#pragma once

#include <cstdint>

namespace norvane_engine::scene {

struct Projection {
    std::uint8_t number = 0;

    /// The flat map, and not the globe.
    bool is_flat() const { return number != 0; }
};

} // namespace norvane_engine::scene
