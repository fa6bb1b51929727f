/*
 * Tells which kind of engine operation failed and why, as the error half of `EngineResult`.
 */
#pragma once

#include "base/result.h"

#include <string>

namespace ovrel::norvane {

struct NorvaneEngineError {
    enum class Kind { Attach, Tune, Restart };

    Kind kind;
    std::string detail;

    const std::string& text() const { return detail; }
};

using EngineResult = base::Result<void, NorvaneEngineError>;

} // namespace ovrel::norvane
