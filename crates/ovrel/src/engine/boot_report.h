#pragma once

#include "ovrel/engine/log_line.h"

#include <vector>

namespace ovrel::engine {

struct BootReport {
    std::vector<CoreLogLine> logs; ///< the lines of the boot turn, which reach no callback
    bool failed = false;
};

} // namespace ovrel::engine
