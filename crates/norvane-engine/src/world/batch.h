#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

namespace norvane_engine::world {

/// One quantity at 1 to 64 places. Arithmetic applies to all of them at once, with the widest vector instructions
/// that the processor has, so a formula reads as it would for one number.
///
/// A batch of one value stands for that value at every place. So numbers mix freely with batches, what is constant
/// along a row is computed once, and whatever takes batches also takes a single point.
class Batch {
public:
    static constexpr std::size_t capacity = 64;

    /// The last value is repeated up to a multiple of this, so that no vector is ever partly filled.
    static constexpr std::size_t widest_vector = 8;

    Batch(double value) : size_(1) { std::fill_n(values_.begin(), widest_vector, value); }
    Batch(const Batch& other) { *this = other; }
    Batch& operator=(const Batch& other);

    template <typename Function>
    static Batch generate(std::size_t size, Function value_at) {
        Batch batch(Unfilled{size});
        for (std::size_t index = 0; index < size; ++index)
            batch.values_[index] = value_at(index);
        for (std::size_t index = size; index % widest_vector != 0; ++index)
            batch.values_[index] = batch.values_[size - 1];
        return batch;
    }

    /// For a step that has no vector form.
    template <typename Function>
    Batch map(Function function) const {
        return generate(size_, [&](std::size_t index) { return function(values_[index]); });
    }

    std::size_t size() const { return size_; }
    std::span<const double> values() const { return {values_.data(), size_}; }
    const double& operator[](std::size_t index) const { return values_[size_ == 1 ? 0 : index]; }

    // For vector code, which fills the padding too.
    struct Unfilled {
        std::size_t size;
    };
    explicit Batch(Unfilled room) : size_(room.size) { assert(size_ >= 1 && size_ <= capacity); }
    double* data() { return values_.data(); }
    std::size_t padded_size() const { return (size_ + widest_vector - 1) / widest_vector * widest_vector; }

private:
    alignas(widest_vector * sizeof(double)) std::array<double, capacity> values_;
    std::size_t size_;
};

/// The size of what is computed from these batches, which must agree on it unless they hold one value.
std::size_t common_size(const std::same_as<Batch> auto&... batches) {
    std::size_t size = 1;
    ((size = size == 1 ? batches.size() : size), ...);
    assert(((batches.size() == 1 || batches.size() == size) && ...));
    return size;
}

Batch operator+(const Batch& a, const Batch& b);
Batch operator-(const Batch& a, const Batch& b);
Batch operator*(const Batch& a, const Batch& b);
Batch operator/(const Batch& a, const Batch& b);
Batch operator-(const Batch& a);
Batch& operator+=(Batch& sum, const Batch& term);

// A condition is 1 where it holds and 0 elsewhere: its sum counts, and a product means "and".
Batch operator<(const Batch& a, const Batch& b);
Batch operator<=(const Batch& a, const Batch& b);
Batch operator>(const Batch& a, const Batch& b);
Batch operator>=(const Batch& a, const Batch& b);
Batch where(const Batch& condition, const Batch& then, const Batch& otherwise);

// These two give `b` where either is not a number.
Batch min(const Batch& a, const Batch& b);
Batch max(const Batch& a, const Batch& b);

Batch clamp(const Batch& x, double least, double most);
Batch abs(const Batch& x);
Batch sqrt(const Batch& x);
Batch exp(const Batch& x);
Batch sin(const Batch& x);
Batch cos(const Batch& x);
Batch acos(const Batch& x);

/// 0 where the base is not positive.
Batch pow(const Batch& base, const Batch& exponent);

/// The entries of a table that closes on itself, nearest to positions that are counted in entries.
Batch nearest_in_ring(std::span<const double> ring, const Batch& position);

/// The places of a batch where a condition holds, for work that only they need.
class Subset {
public:
    explicit Subset(const Batch& condition) : whole_size_(condition.size()) {
        for (std::size_t index = 0; index < whole_size_; ++index) {
            places_[size_] = static_cast<std::uint8_t>(index);
            size_ += condition[index] != 0;
        }
    }

    bool empty() const { return size_ == 0; }
    std::span<const std::uint8_t> places() const { return {places_.data(), size_}; }

    /// The subset must not be empty.
    Batch of(const Batch& whole) const;

    /// `inside`, which has a value for each of the subset's places, spread out among the values of `outside`.
    Batch merge(const Batch& inside, const Batch& outside) const;

private:
    std::array<std::uint8_t, Batch::capacity> places_{};
    std::size_t size_ = 0;
    std::size_t whole_size_;
};

} // namespace norvane_engine::world
