#include "norvane_engine/world/cloud_cell.h"

#include "norvane_engine/world/random.h"

#include <algorithm>
#include <bit>

namespace norvane_engine::world::clouds {
namespace {

/// A set of a cell's texels, a bit for each.
using Texels = std::uint64_t;
static_assert(cell_side == 8);

constexpr Texels everywhere = ~Texels{0};
constexpr Texels west_edge = 0x0101010101010101;
constexpr Texels east_edge = west_edge << 7;
constexpr Texels rim = west_edge | east_edge | 0xff000000000000ff;

constexpr double least_thin_weight = 0.001;

Texels only(int index) {
    return Texels{1} << index;
}

Texels neighbours(Texels texels) {
    return texels << cell_side | texels >> cell_side | (texels & ~east_edge) << 1 | (texels & ~west_edge) >> 1;
}

/// What the texels may still become. Thin cloud borders anything, so it is always possible.
struct Options {
    Texels clear = everywhere;
    Texels thick = everywhere;

    /// Since neighbours keep the option of thin, which rules nothing out, the effect goes no further than them.
    void propagate(int index, State state) {
        clear &= ~neighbours(state == State::Thick ? only(index) : 0);
        thick &= ~neighbours(state == State::Clear ? only(index) : 0);
    }
};

State collapse(const CloudParameters& clouds, const Options& options, int index, double density, double random) {
    const auto sharpen = [&](double odds) { return __builtin_powi(odds, clouds.edge_sharpness); };
    const bool may_be_thick = options.thick & only(index);
    const double clear = options.clear & only(index) ? sharpen(1 - density) : 0;
    const double thin = clouds.thin_share * sharpen(2 * std::min(density, 1 - density)) + least_thin_weight;
    const double thick = may_be_thick ? sharpen(density) : 0;

    const double drawn = random * (clear + thin + thick);
    if (drawn < clear)
        return State::Clear;
    return drawn - clear < thin || !may_be_thick ? State::Thin : State::Thick;
}

int first_by_key(Texels texels, const PerTexel<Seed>& keys) {
    int first = std::countr_zero(texels);
    for (Texels rest = texels; rest != 0; rest &= rest - 1)
        if (const int index = std::countr_zero(rest); keys[index] < keys[first])
            first = index;
    return first;
}

/// Each texel's own source of chance. It does not change with the hour, so clouds move without flickering.
PerTexel<Seed> keys_of(Seed world_seed, Cell cell) {
    PerTexel<Seed> keys;
    for (int column = 0; column < cell_side; ++column) {
        const Seed of_column =
            mix(mix(world_seed ^ salt::cloud_texel) ^ static_cast<Seed>(cell.x * cell_side + column));
        for (int row = 0; row < cell_side; ++row)
            keys[row * cell_side + column] = mix(of_column ^ static_cast<Seed>(cell.y * cell_side + row));
    }
    return keys;
}

} // namespace

PerTexel<State> cloud_cell(Seed world_seed, const CloudParameters& clouds, Cell cell, const PerTexel<double>& density) {
    const PerTexel<Seed> keys = keys_of(world_seed, cell);
    PerTexel<State> states;
    states.fill(State::Thin);
    Options options;

    for (Texels rest = rim; rest != 0; rest &= rest - 1) {
        const int index = std::countr_zero(rest);
        states[index] = collapse(clouds, Options{}, index, density[index], fraction_of(keys[index]));
        options.propagate(index, states[index]);
    }

    // Those with the fewest options go first; one that has only thin left is decided already.
    for (Texels open = ~rim; (open &= options.clear | options.thick) != 0;) {
        const Texels narrowed = open & (options.clear ^ options.thick);
        const int index = first_by_key(narrowed != 0 ? narrowed : open, keys);
        states[index] = collapse(clouds, options, index, density[index], uniform(keys[index]));
        options.propagate(index, states[index]);
        open &= ~only(index);
    }
    return states;
}

} // namespace norvane_engine::world::clouds
