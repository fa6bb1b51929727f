#pragma once

#include "js/context.h"
#include "ovrel/engine/inbound.h"
#include "ovrel/engine/turn.h"

namespace ovrel::engine {

/// The script and the calls that the host makes into it. Each call is followed by the promise jobs and timers that it
/// set off, and whatever goes wrong becomes an error line of the turn.
class Runtime {
public:
    explicit Runtime(Turn& turn) : turn_(turn) {}

    /// Evaluates the scripts and calls `ovrel.boot`. After a failure, messages still reach whatever was defined.
    [[nodiscard]] bool boot();

    void handle(const Inbound& message);

private:
    js::Result<js::Value> deliver(const Event& event);
    js::Result<js::Value> deliver(const Answer& answer);
    js::Result<js::Value> call_ovrel(std::string_view name, std::initializer_list<js::Value> arguments);
    js::Result<> read_boot_result(const js::Value& result);
    js::Result<> settle();
    js::Result<bool> flush_tasks();

    /// Whether the step succeeded; if not, the turn gets the error.
    template <typename Success>
    bool note(const js::Result<Success>& step);

    Turn& turn_;
    js::Context context_;
};

} // namespace ovrel::engine
