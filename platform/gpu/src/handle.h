#pragma once

#include <cstdint>
#include <utility>

namespace gpu {

/// Owns one of the driver's objects. It must go before its `Device`, and on the same thread.
class Handle {
public:
    using Release = void (*)(std::uint32_t name);

    Handle(std::uint32_t name, Release release) : name_(name), release_(release) {}
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)), release_(other.release_) {}

    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        std::swap(release_, other.release_);
        return *this;
    }

    ~Handle() {
        if (name_ != 0)
            release_(name_);
    }

    std::uint32_t name() const { return name_; }

private:
    std::uint32_t name_;
    Release release_;
};

} // namespace gpu
