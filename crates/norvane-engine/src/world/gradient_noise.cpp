#include "norvane_engine/world/gradients.h"
#include "norvane_engine/world/noise.h"

#include <bit>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "norvane_engine/world/gradient_noise.cpp"
#include <hwy/foreach_target.h>
// Only after that, once for each instruction set:
#include "norvane_engine/world/vectors-inl.h"

HWY_BEFORE_NAMESPACE();
namespace norvane_engine::world::HWY_NAMESPACE {

constexpr RebindToUnsigned<decltype(reals)> words;
using Words = Vec<decltype(words)>;

/// With room for a vector that begins at the last place.
template <typename Value>
using Scratch = Value[Batch::capacity + Batch::widest_vector];

/// One coordinate of each point, split into that of its lattice cell and the way into the cell.
struct Axis {
    HWY_ALIGN Scratch<double> cell;
    HWY_ALIGN Scratch<double> fraction;

    HWY_INLINE Axis(const Batch& coordinate, std::size_t end, double frequency, double offset) {
        const Reader reader(coordinate);
        for (std::size_t index = 0; index < end; index += Lanes(reals)) {
            const Vector position = reader.at(index) * all(frequency) + all(offset);
            Store(Floor(position), reals, cell + index);
            Store(position - Floor(position), reals, fraction + index);
        }
        cell[end] = 0;
    }

    HWY_INLINE auto stays(std::size_t index) const {
        return Load(reals, cell + index) == LoadU(reals, cell + index + 1);
    }
};

/// Hashing is what costs, and neighbours mostly share a cell: so it is done once for each run of points in one cell.
HWY_INLINE void find_gradients(Seed seed, const Axis& x, const Axis& y, const Axis& z, std::size_t end,
                               Scratch<std::uint64_t>& found) {
    std::uint64_t run_ends = std::uint64_t{1} << (end - 1);
    for (std::size_t index = 0; index < end; index += Lanes(reals)) {
        std::uint8_t leaves[8];
        StoreMaskBits(reals, Not(And(And(x.stays(index), y.stays(index)), z.stays(index))), leaves);
        run_ends |= std::uint64_t{leaves[0]} << index;
    }
    for (std::size_t start = 0; run_ends != 0; run_ends &= run_ends - 1) {
        const auto last = static_cast<std::size_t>(std::countr_zero(run_ends));
        const Words packed = Set(words, gradients::of_cell(seed, x.cell[last], y.cell[last], z.cell[last]));
        for (; start <= last; start += Lanes(words))
            StoreU(packed, words, found + start); // the next run overwrites what is too much
        start = last + 1;
    }
}

template <int corner, int axis>
HWY_INLINE Vector doubled_component(Words packed) {
    return BitCast(reals, And(ShiftLeft<gradients::depth(corner, axis)>(packed), Set(words, gradients::top_bits)));
}

/// Twice the product of a corner's gradient and the way from that corner to the point.
template <int corner>
HWY_INLINE Vector influence(Words packed, Vector x, Vector y, Vector z) {
    const auto from_corner = [](Vector fraction, int bit)
                                 HWY_ATTR { return corner & bit ? fraction - all(1) : fraction; };
    // The products are exact, so it makes no difference whether the processor fuses them.
    return MulAdd(doubled_component<corner, 0>(packed), from_corner(x, 1),
                  MulAdd(doubled_component<corner, 1>(packed), from_corner(y, 2),
                         doubled_component<corner, 2>(packed) * from_corner(z, 4)));
}

HWY_INLINE Vector fade(Vector f) {
    return f * f * f * (f * (all(6) * f - all(15)) + all(10));
}

HWY_INLINE Vector between(Vector from, Vector to, Vector share) {
    return from + (to - from) * share;
}

HWY_INLINE Vector noise_in_cell(Words packed, Vector x, Vector y, Vector z) {
    const Vector u = fade(x), v = fade(y), w = fade(z);
    const Vector below = between(between(influence<0>(packed, x, y, z), influence<1>(packed, x, y, z), u),
                                 between(influence<2>(packed, x, y, z), influence<3>(packed, x, y, z), u), v);
    const Vector above = between(between(influence<4>(packed, x, y, z), influence<5>(packed, x, y, z), u),
                                 between(influence<6>(packed, x, y, z), influence<7>(packed, x, y, z), u), v);
    return between(below, above, w) * all(0.5);
}

Batch gradient_noise(Seed seed, const Points& points, double frequency, double offset) {
    Batch result(Batch::Unfilled{points.size()});
    const std::size_t end = result.padded_size();
    const Axis x(points.x, end, frequency, offset);
    const Axis y(points.y, end, frequency, offset);
    const Axis z(points.z, end, frequency, offset);

    HWY_ALIGN Scratch<std::uint64_t> packed;
    find_gradients(seed, x, y, z, end, packed);
    for (std::size_t index = 0; index < end; index += Lanes(reals)) {
        const Vector value = noise_in_cell(Load(words, packed + index), Load(reals, x.fraction + index),
                                           Load(reals, y.fraction + index), Load(reals, z.fraction + index));
        Store(value, reals, result.data() + index);
    }
    return result;
}

} // namespace norvane_engine::world::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace norvane_engine::world {

HWY_EXPORT(gradient_noise);
Batch noise(Seed seed, const Points& points, double frequency, double offset) {
    return HWY_DYNAMIC_DISPATCH(gradient_noise)(seed, points, frequency, offset);
}

} // namespace norvane_engine::world
#endif
