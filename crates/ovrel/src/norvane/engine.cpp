/*
 * Forwards interface calls to the engine façade inside a wrapper that stops exceptions, which
 * would otherwise end the process at these `noexcept` functions. Attaching hands its failure to
 * the caller; the other functions return nothing, so a fault there shows in the crash logs and on
 * standard error.
 */
#include "ovrel/norvane/engine.h"

#include "ovrel/fault.h"
#include "shell_services/engine.h"

namespace ovrel::norvane {

namespace facade = shell_services::engine;

EngineResult norvane_engine_attach(std::uint64_t layer, std::uint32_t width, std::uint32_t height) noexcept {
    // A refusal by the façade and an exception both become an `Attach` error. `__func__` stands
    // outside the lambda, so a report names this function.
    return contain_as<NorvaneEngineError>(NorvaneEngineError::Kind::Attach, __func__, [&] {
        return facade::attach(layer, width, height).map_error(&facade::AttachError::text);
    });
}

void norvane_engine_detach() noexcept {
    contain(__func__, facade::detach);
}

void norvane_engine_resize(std::uint32_t width, std::uint32_t height) noexcept {
    contain(__func__, [&] { facade::resize(width, height); });
}

void norvane_engine_pan(float right, float down) noexcept {
    contain(__func__, [&] { facade::pan(right, down); });
}

void norvane_engine_zoom(float factor) noexcept {
    contain(__func__, [&] { facade::zoom(factor); });
}

void norvane_engine_fingers(float first_x, float first_y, float second_x, float second_y) noexcept {
    contain(__func__, [&] { facade::fingers(first_x, first_y, second_x, second_y); });
}

void norvane_engine_lifted() noexcept {
    contain(__func__, facade::lifted);
}

void norvane_engine_reset() noexcept {
    contain(__func__, facade::reset);
}

} // namespace ovrel::norvane
