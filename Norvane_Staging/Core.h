#pragma once

#include "ovrel/engine/callbacks.h"

namespace shell {

/// Brings the core's output onto the main thread, and its lines into the shell's log.
class Core final : public ovrel::engine::CoreCallback {
public:
    void wake() override;
    void logs(const std::vector<ovrel::engine::CoreLogLine>& lines) override;
};

} // namespace shell
