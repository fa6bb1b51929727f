#pragma once

#include "gpu/handle.h"

namespace gpu_test_support {

/// While it lives, the driver refuses every read-back on the thread whose device is current, as a driver short of
/// memory would: a pixel buffer too small for any frame is made the target of reads. It must go before the device.
class RefusedReadBacks {
public:
    RefusedReadBacks();

private:
    gpu::Handle buffer_;
};

} // namespace gpu_test_support
