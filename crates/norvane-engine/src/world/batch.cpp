/*
 * Carries out the arithmetic of batches in vector code that is compiled once for each instruction
 * set and picked at run time. Two lists of formulas are expanded twice: first into vector
 * functions in a namespace of each instruction set, then, in the part compiled once, into the
 * public operators that dispatch to them. The functions at the end, among them those of Subset,
 * are plain code on top.
 */
#include "norvane_engine/world/batch.h"

#include <cstring>

#undef HWY_TARGET_INCLUDE
// Highway's foreach_target.h includes this very file again under this name, once for each further
// instruction set, so the path must follow the file if it moves.
#define HWY_TARGET_INCLUDE "norvane_engine/world/batch.cpp"
#include <hwy/foreach_target.h>
// Only after that, once for each instruction set:
#include "norvane_engine/world/vectors-inl.h"

// Highway cannot dispatch to a template, so these lists spell out the functions: each with the name of its vector code
// and its formula.
#define NORVANE_OF_ONE_BATCH(DEFINE)                                                                                   \
    DEFINE(operator-, negatives, Neg(a))                                                                               \
    DEFINE(abs, magnitudes, Abs(a))                                                                                    \
    DEFINE(sqrt, roots, Sqrt(a))                                                                                       \
    DEFINE(exp, exponentials, IfThenElse(IsNaN(a), a, Exp(reals, a)))                                                  \
    DEFINE(sin, sines, Sin(reals, a))                                                                                  \
    DEFINE(cos, cosines, Cos(reals, a))                                                                                \
    DEFINE(acos, arc_cosines, Acos(reals, a))

// Comparisons with a value that is not a number are false and so give 0. A power is exp(log(a) *
// b), masked to 0 unless the base is positive, so even 0 to the power 0 gives 0.
#define NORVANE_OF_TWO_BATCHES(DEFINE)                                                                                 \
    DEFINE(operator+, sums, a + b)                                                                                     \
    DEFINE(operator-, differences, a - b)                                                                              \
    DEFINE(operator*, products, Mul(a, b))                                                                             \
    DEFINE(operator/, quotients, a / b)                                                                                \
    DEFINE(operator<, below, IfThenElseZero(a < b, all(1)))                                                            \
    DEFINE(operator<=, not_above, IfThenElseZero(a <= b, all(1)))                                                      \
    DEFINE(operator>, above, IfThenElseZero(a > b, all(1)))                                                            \
    DEFINE(operator>=, not_below, IfThenElseZero(a >= b, all(1)))                                                      \
    DEFINE(min, minima, smaller(a, b))                                                                                 \
    DEFINE(max, maxima, larger(a, b))                                                                                  \
    DEFINE(pow, powers, IfThenElseZero(a > all(0), Exp(reals, Log(reals, a) * b)))

// Switches on the instruction set for the functions that follow. Lambdas do not inherit it, so
// each carries HWY_ATTR itself.
HWY_BEFORE_NAMESPACE();
namespace norvane_engine::world::HWY_NAMESPACE {

#define NORVANE_DEFINE(function, name, formula)                                                                        \
    Batch name(const Batch& x) {                                                                                       \
        return each([](Vector a) HWY_ATTR { return formula; }, x);                                                     \
    }
NORVANE_OF_ONE_BATCH(NORVANE_DEFINE)
#undef NORVANE_DEFINE

#define NORVANE_DEFINE(function, name, formula)                                                                        \
    Batch name(const Batch& x, const Batch& y) {                                                                       \
        return each([](Vector a, Vector b) HWY_ATTR { return formula; }, x, y);                                        \
    }
NORVANE_OF_TWO_BATCHES(NORVANE_DEFINE)
#undef NORVANE_DEFINE

Batch choices(const Batch& condition, const Batch& then, const Batch& otherwise) {
    // Whatever differs from 0 counts as holding. Both alternatives are already computed by then,
    // so this selects between values and spares no work.
    const auto choose = [](Vector holds, Vector a, Vector b) HWY_ATTR { return IfThenElse(holds == all(0), b, a); };
    return each(choose, condition, then, otherwise);
}

Batch entries(std::span<const double> ring, const Batch& position) {
    return each([ring](Vector at) HWY_ATTR { return nearest_in_ring(ring, at); }, position);
}

} // namespace norvane_engine::world::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace norvane_engine::world {

// HWY_EXPORT builds a table whose identifier is made from the name, which an operator could not
// supply; hence the separate names in the lists.
#define NORVANE_DEFINE(function, name, formula)                                                                        \
    HWY_EXPORT(name);                                                                                                  \
    Batch function(const Batch& x) {                                                                                   \
        return HWY_DYNAMIC_DISPATCH(name)(x);                                                                          \
    }
NORVANE_OF_ONE_BATCH(NORVANE_DEFINE)
#undef NORVANE_DEFINE

#define NORVANE_DEFINE(function, name, formula)                                                                        \
    HWY_EXPORT(name);                                                                                                  \
    Batch function(const Batch& a, const Batch& b) {                                                                   \
        return HWY_DYNAMIC_DISPATCH(name)(a, b);                                                                       \
    }
NORVANE_OF_TWO_BATCHES(NORVANE_DEFINE)
#undef NORVANE_DEFINE

HWY_EXPORT(choices);
Batch where(const Batch& condition, const Batch& then, const Batch& otherwise) {
    return HWY_DYNAMIC_DISPATCH(choices)(condition, then, otherwise);
}

HWY_EXPORT(entries);
Batch nearest_in_ring(std::span<const double> ring, const Batch& position) {
    return HWY_DYNAMIC_DISPATCH(entries)(ring, position);
}

// Copies only the filled vectors: 9 values take 16 doubles, not all 64. The size must be set
// first, since padded_size() reads it. The copy constructor comes through here too, and memmove
// allows assignment to itself.
Batch& Batch::operator=(const Batch& other) {
    size_ = other.size_;
    std::memmove(data(), other.values_.data(), padded_size() * sizeof(double));
    return *this;
}

// The sum takes the size of the result, so one that starts as the single value 0 grows to a whole
// row.
Batch& operator+=(Batch& sum, const Batch& term) {
    return sum = sum + term;
}

// The order of the arguments matters: min and max give their second one where either is not a
// number, so such an x stays visible instead of turning into a limit.
Batch clamp(const Batch& x, double least, double most) {
    return min(most, max(least, x));
}

Batch Subset::of(const Batch& whole) const {
    // A single value holds at any place, so it needs no picking.
    if (size_ == whole_size_ || whole.size() == 1)
        return whole;
    return Batch::generate(size_, [&](std::size_t index) { return whole[places_[index]]; });
}

Batch Subset::merge(const Batch& inside, const Batch& outside) const {
    // Relies on generate() asking for the indices in ascending order, as the places are stored.
    // With places 2 and 5, inside[0] lands at 2 and inside[1] at 5. The test of `next` comes first
    // because entries past size_ are no places of the subset.
    std::size_t next = 0;
    return Batch::generate(whole_size_, [&](std::size_t index) {
        return next < size_ && places_[next] == index ? inside[next++] : outside[index];
    });
}

} // namespace norvane_engine::world
#endif
