#pragma once

#include "ovrel/engine/callbacks.h"

#include <memory>

namespace ovrel::engine {

/// The callbacks of one boot. Whoever calls them holds a reference, so a new boot may replace them at any moment.
struct Shell {
    std::shared_ptr<RenderCallback> render;
    std::shared_ptr<CapabilityCallback> capabilities;
    std::shared_ptr<CoreCallback> core;
};

void replace_shell(Shell shell);

/// For tests: back to no shell, as before the first boot.
void forget_shell();

/// Null before the first boot.
std::shared_ptr<const Shell> current_shell();

using Waker = void (*)();
void replace_waker(Waker waker);

/// Calls the waker if there is one, and the shell otherwise.
void wake_host();

} // namespace ovrel::engine
