#pragma once

#include "gpu/layer.h"

#include <QPointF>

#include <string>
#include <vector>

namespace shell {

/// The element tests are linked with engine functions of their own, which write down their calls here.
struct RecordingEngine {
    using Calls = std::vector<std::string>;

    Calls takeCalls() { return std::exchange(calls, {}); }

    Calls calls;
    std::shared_ptr<gpu::Layer> layer;
    std::vector<std::pair<QPointF, QPointF>> fingers;
    bool refusesToAttach = false;
};

RecordingEngine& recordingEngine();

} // namespace shell
