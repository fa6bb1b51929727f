#pragma once

#include "norvane_engine/app/steered.h"
#include "norvane_engine/app/viewport.h"

#include <variant>

namespace norvane_engine::host {

struct Stop {};

/// All that reaches an engine once it has started.
using Command = std::variant<app::Resized, app::Steered, Stop>;

} // namespace norvane_engine::host
