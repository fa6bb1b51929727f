#pragma once

#include "base/result.h"

#include <cstdint>
#include <string>

// The half of the façade that holds the process's one world engine.
namespace shell_services::engine {

struct AttachError {
    std::string text;
};

/// The new engine is running before the one attached before is stopped, which stays if the new one cannot start.
base::Result<void, AttachError> attach(std::uint64_t layer, std::uint32_t width, std::uint32_t height);

/// Waits for the engine's threads to end.
void detach();

// These pass their values on unchecked, or drop them when no engine is attached.
void resize(std::uint32_t width, std::uint32_t height);
void pan(float right, float down);
void zoom(float factor);
void fingers(float first_x, float first_y, float second_x, float second_y);
void lifted();
void reset();

} // namespace shell_services::engine
