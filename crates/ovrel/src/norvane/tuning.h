#pragma once

#include "ovrel/norvane/error.h"

#include <string>
#include <vector>

// Tuning travels through files, so none of this needs an attached engine: one in another process follows just as well.
namespace ovrel::norvane {

struct NorvaneKnob {
    std::string stage;
    std::string name;
    std::string kind; ///< "number", "whole" or "switch"
    std::string unit;
    double value = 0;
    double least = 0;
    double most = 0;
    bool setting = false; ///< shown in the settings panel as well as in the tuner
};

struct NorvaneTuner {
    std::vector<NorvaneKnob> knobs;   ///< in the schema's order
    std::vector<std::string> presets; ///< in byte order
    std::string preset;               ///< "Custom" once a knob differs from the chosen preset
};

NorvaneTuner norvane_tuner() noexcept;

EngineResult norvane_tuning_set(const std::string& stage, const std::string& name, double value) noexcept;

/// Forgets every saved value.
EngineResult norvane_tuning_preset(const std::string& name) noexcept;

/// Only writes the restart marker; an attached engine goes on.
EngineResult norvane_engine_restart() noexcept;

} // namespace ovrel::norvane
