// What the files of vector code share. Highway compiles each of them, and so this, once for every instruction set.
#if defined(NORVANE_VECTORS_INL_H) == defined(HWY_TARGET_TOGGLE)
#ifdef NORVANE_VECTORS_INL_H
#undef NORVANE_VECTORS_INL_H
#else
#define NORVANE_VECTORS_INL_H
#endif

#include "norvane_engine/world/batch.h"

#include <hwy/contrib/math/math-inl.h>
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace norvane_engine::world::HWY_NAMESPACE {

using namespace hwy::HWY_NAMESPACE;

inline constexpr CappedTag<double, Batch::widest_vector> reals;
using Vector = Vec<decltype(reals)>;

HWY_INLINE Vector all(double value) {
    return Set(reals, value);
}

/// Reads a batch vector by vector; that of a single value is the same each time.
class Reader {
public:
    explicit Reader(const Batch& batch) : values_(batch.values().data()), mask_(batch.size() == 1 ? 0 : SIZE_MAX) {}
    HWY_INLINE Vector at(std::size_t index) const { return Load(reals, values_ + (index & mask_)); }

private:
    const double* values_;
    std::size_t mask_;
};

template <typename Formula, typename... Readers>
HWY_INLINE void write(Batch& result, Formula formula, Readers... readers) {
    double* const values = result.data();
    const std::size_t end = result.padded_size();
    for (std::size_t index = 0; index < end; index += Lanes(reals))
        Store(formula(readers.at(index)...), reals, values + index);
}

/// Applies a formula of vectors along batches.
template <typename Formula, typename... Batches>
HWY_INLINE Batch each(Formula formula, const Batches&... batches) {
    Batch result(Batch::Unfilled{common_size(batches...)});
    write(result, formula, Reader(batches)...);
    return result;
}

/// `b` where either is not a number, on every processor.
HWY_INLINE Vector larger(Vector a, Vector b) {
    return IfThenElse(a > b, a, b);
}

HWY_INLINE Vector smaller(Vector a, Vector b) {
    return IfThenElse(a < b, a, b);
}

HWY_INLINE Vector nearest_in_ring(std::span<const double> ring, Vector position) {
    const auto size = static_cast<double>(ring.size());
    const Vector whole = Round(position);
    const Vector wrapped = NegMulAdd(Floor((whole + all(0.5)) * all(1 / size)), all(size), whole);
    const Vector inside = smaller(larger(wrapped, all(0)), all(size - 1)); // even for a position that is no number

    // Added to 2^52, a small whole number fills the low bits as it is. Few processors can convert it directly.
    const RebindToSigned<decltype(reals)> wholes;
    return GatherIndex(reals, ring.data(), BitCast(wholes, Xor(inside + all(0x1p52), all(0x1p52))));
}

} // namespace norvane_engine::world::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
