#pragma once

#include "ovrel/engine/host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace ovrel::engine {

using Texts = std::vector<std::string>;

/// Each as "level: message".
Texts texts_of(const std::vector<CoreLogLine>& lines);

/// Writes down each call as one text: "commit 2", "ask name payload", or the lines of a batch joined by " | ".
struct RecordingShell : RenderCallback, CapabilityCallback, CoreCallback {
    void commit(const std::vector<RenderCommand>& batch, bool settled) override;
    std::string capability(const std::string& name, const std::string& payload) override;
    void wake() override;
    void logs(const std::vector<CoreLogLine>& lines) override;

    Texts calls;
    std::vector<RenderCommand> commands;
    std::atomic<int> wakes = 0;

    std::function<std::string(const std::string& name)> answer = [](const std::string& name) { return name + "!"; };
    std::atomic<bool> throws_on_next_wake = false;
};

/// Boots scripts of the tests' own, after the real prelude.
class ScriptedHost : public testing::Test {
protected:
    ScriptedHost();
    ~ScriptedHost() override { shutdown(); }

    /// The script finds `remove(id)`, a short way to render something.
    BootReport boot_bundle(const std::string& bundle);

    /// With a bundle that defines `ovrel` as an object with these members, and a `boot` that does nothing by default.
    BootReport boot_with(const std::string& members);

    /// Waits for the queued turns, and returns the calls that were made since the last time.
    Texts finish();

    std::shared_ptr<RecordingShell> shell_ = std::make_shared<RecordingShell>();
};

} // namespace ovrel::engine
