#pragma once

#include "ovrel/norvane/error.h"

#include <cstdint>

// The one world engine of the process. Sizes are in pixels.
namespace ovrel::norvane {

/// Starts an engine that draws on the `gpu::Layer` with this address, and then stops the one attached before.
EngineResult norvane_engine_attach(std::uint64_t layer, std::uint32_t width, std::uint32_t height) noexcept;

/// Returns once the attached engine, if there is one, has stopped drawing.
void norvane_engine_detach() noexcept;

// These never block, and do nothing when no engine is attached.
void norvane_engine_resize(std::uint32_t width, std::uint32_t height) noexcept;
void norvane_engine_pan(float right, float down) noexcept;
void norvane_engine_zoom(float factor) noexcept;
void norvane_engine_fingers(float first_x, float first_y, float second_x, float second_y) noexcept;
void norvane_engine_lifted() noexcept;
void norvane_engine_reset() noexcept;

} // namespace ovrel::norvane
