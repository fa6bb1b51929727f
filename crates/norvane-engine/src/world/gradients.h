#pragma once

#include "norvane_engine/world/random.h"
#include "norvane_engine/world/saturate.h"

#include <array>
#include <cstdint>

// The gradients at the eight corners of a cell of the noise lattice, packed into one word.
//
// A component is -1, 0 or 1 and takes two bits, chosen so that as the top bits of a double they spell twice its value.
// Vector code thus unpacks one with a shift and a mask.
namespace norvane_engine::world::gradients {

inline constexpr std::uint64_t top_bits = std::uint64_t{3} << 62;

/// How far below the top a component lies. The corner's offsets along x, y and z are its bits 0, 1 and 2.
constexpr int depth(int corner, int axis) {
    return 6 * corner + 2 * axis;
}

constexpr std::uint64_t pack(int x, int y, int z) {
    const auto bits = [](int component) { return static_cast<std::uint64_t>(component) << 62; };
    return bits(x) | bits(y) >> depth(0, 1) | bits(z) >> depth(0, 2);
}

/// Towards the middles of a cube's twelve edges.
inline constexpr std::array directions{pack(1, 1, 0), pack(-1, 1, 0), pack(1, -1, 0), pack(-1, -1, 0),
                                       pack(1, 0, 1), pack(-1, 0, 1), pack(1, 0, -1), pack(-1, 0, -1),
                                       pack(0, 1, 1), pack(0, -1, 1), pack(0, 1, -1), pack(0, -1, -1)};

/// Of the cell whose lowest corner has these whole coordinates.
inline std::uint64_t of_cell(std::uint64_t seed, double x, double y, double z) {
    const auto spread = [](double coordinate, std::uint64_t factor) {
        const auto whole = static_cast<std::uint64_t>(saturate<std::int64_t>(coordinate));
        return std::array{whole * factor, whole * factor + factor};
    };
    const auto xs = spread(x, 0x9e3779b97f4a7c15);
    const auto ys = spread(y, 0xc2b2ae3d27d4eb4f);
    const auto zs = spread(z, 0x165667b19e3779f9);

    std::uint64_t word = 0;
#pragma GCC unroll 8
    for (int corner = 0; corner < 8; ++corner) {
        const auto hash = mix(xs[corner & 1] ^ ys[corner >> 1 & 1] ^ zs[corner >> 2] ^ seed);
        word |= directions[hash % directions.size()] >> depth(corner, 0);
    }
    return word;
}

} // namespace norvane_engine::world::gradients
