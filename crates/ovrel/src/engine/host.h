#pragma once

#include "ovrel/engine/boot_report.h"
#include "ovrel/engine/callbacks.h"

#include <cstdint>
#include <memory>
#include <string>

// The script host: the interface script runs on a thread of its own, one turn for each event or answer, and what it
// produces waits in a queue until the shell drains it. Any thread may call these functions.
namespace ovrel::engine {

/// Starts the script and drains until its first turn is over, so the first commit arrives before this returns. The
/// callbacks are kept until the next boot, which leaves an earlier script to end by itself.
BootReport boot(std::shared_ptr<RenderCallback> callback, std::shared_ptr<CapabilityCallback> capabilities,
                std::shared_ptr<CoreCallback> core) noexcept;

/// Hands everything that is queued to the callbacks, in order.
void drain() noexcept;

/// Lets the script finish the turns that are queued, draining meanwhile, and joins its thread. The world engine goes
/// on.
void shutdown() noexcept;

// Each of these queues one turn and returns at once. With no script running, an error line is queued instead.
void send_event(ElementId id, std::string event) noexcept;
void send_event_value(ElementId id, std::string event, std::string value) noexcept;
void capability_event(std::uint64_t id, std::string payload) noexcept;

/// A level word that stands in for OVREL_LOG_LEVEL from the next boot on.
void set_log_level(std::string level) noexcept;

/// For tests, which share one process: shuts the script down, then drops what is still queued, the shell, the waker
/// and the level word, as if nothing had booted yet.
void forget_for_tests() noexcept;

} // namespace ovrel::engine

/// For hosts that bring their own way to wake: `function` is called in place of `CoreCallback::wake`. Null undoes it.
extern "C" void ovrel_set_waker(void (*function)()) noexcept;
