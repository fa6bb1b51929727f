#pragma once

#include "base/result.h"
#include "gpu/handle.h"

#include <memory>

namespace gpu {

enum class DeviceError {
    NoDriver,
    NoContext, ///< there is a driver, but it does not offer OpenGL 3.3
};

/// An OpenGL context that needs no window or display. It belongs to the thread that created it, which may have only
/// one, and so does everything made with it.
class Device {
public:
    static base::Result<Device, DeviceError> create();

private:
    struct ReleaseContext {
        void* display;
        void operator()(void* context) const;
    };
    using Context = std::unique_ptr<void, ReleaseContext>;

    explicit Device(Context context);

    Context context_;
    Handle framebuffer_;
    Handle vertex_array_;
    Handle uniforms_;
    Handle instances_;
};

} // namespace gpu
