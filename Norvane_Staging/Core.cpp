#include "shell/Core.h"

#include "os/main_queue.h"
#include "ovrel/engine/host.h"
#include "shell/logging.h"

namespace shell {

void Core::wake() {
    os::postToMainQueue(ovrel::engine::drain);
}

void Core::logs(const std::vector<ovrel::engine::CoreLogLine>& lines) {
    for (const auto& [level, message] : lines)
        logLine(LogSource::Core, level, message);
}

} // namespace shell
