#pragma once

#include "ovrel/engine/log_line.h"
#include "ovrel/engine/render_command.h"

#include <string>
#include <vector>

// How the core calls the shell back. No lock is held meanwhile, so a callback may call any function of the core. All
// but `wake` run inside `boot`, `drain` or `shutdown`, on the thread that called them.
namespace ovrel::engine {

class RenderCallback {
public:
    virtual ~RenderCallback() = default;

    /// The commands of one script turn, in order. The core always passes true for `settled`.
    virtual void commit(const std::vector<RenderCommand>& commands, bool settled) = 0;
};

class CoreCallback {
public:
    virtual ~CoreCallback() = default;

    /// Asks for a `drain` soon. Called from any thread, and must return at once.
    virtual void wake() = 0;
    virtual void logs(const std::vector<CoreLogLine>& lines) = 0;
};

class CapabilityCallback {
public:
    virtual ~CapabilityCallback() = default;

    /// Payload and answer are JSON texts. The script may be blocked on the answer, so this must never wait for it,
    /// as `shutdown` would.
    virtual std::string capability(const std::string& name, const std::string& payload) = 0;
};

} // namespace ovrel::engine
