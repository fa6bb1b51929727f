#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

namespace base {

/// A value that can be reached only under its lock.
///
/// An exception that leaves a locked section may leave the value half changed, so it breaks the lock for good: every
/// later `lock` gives an empty access, and callers go on without the value.
///
///     if (auto queue = outgoing.lock())
///         queue->push_back(item);
template <typename Value>
class Guarded {
public:
    class [[nodiscard]] Access {
    public:
        Access(const Access&) = delete;
        Access& operator=(const Access&) = delete;

        ~Access() {
            if (std::uncaught_exceptions() > exceptions_at_entry_)
                owner_.broken_ = true;
        }

        explicit operator bool() const { return !owner_.broken_; }
        Value& operator*() const { return owner_.value_; }
        Value* operator->() const { return &owner_.value_; }

        /// Lets go of the lock until `condition` is signalled or `limit` has passed.
        template <typename Duration>
        void wait_for(std::condition_variable& condition, Duration limit) {
            condition.wait_for(lock_, limit);
        }

    private:
        friend Guarded;
        explicit Access(Guarded& owner) : owner_(owner), lock_(owner.mutex_) {}

        Guarded& owner_;
        std::unique_lock<std::mutex> lock_;
        int exceptions_at_entry_ = std::uncaught_exceptions();
    };

    Guarded() = default;
    explicit Guarded(Value value) : value_(std::move(value)) {}

    Access lock() { return Access(*this); }

    /// An empty value when the lock is broken.
    Value copy() {
        const Access access = lock();
        return access ? *access : Value{};
    }

    /// Returns the value that was there, so that it is destroyed outside the lock. When the lock is broken, `value` is
    /// dropped and the result is empty.
    Value exchange(Value value) {
        const Access access = lock();
        return access ? std::exchange(*access, std::move(value)) : Value{};
    }

private:
    std::mutex mutex_;
    bool broken_ = false;
    Value value_{};
};

} // namespace base
