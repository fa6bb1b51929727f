/*
 * This is the bench on which the engine tests run their scripts. boot_bundle stores a script, the
 * engine fetches it through bundle_script, and one RecordingShell takes all three callback roles,
 * so their calls land in a single ordered list that finish() hands out.
 */
#include "scripted_host.h"

#include "ovrel/crash_records.h"
#include "ovrel/engine/scripts.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace ovrel::engine {
namespace {

std::string current_bundle;

} // namespace

// The view points into current_bundle, so it holds only until the next boot_bundle.
std::string_view bundle_script() {
    return current_bundle;
}

Texts texts_of(const std::vector<CoreLogLine>& lines) {
    Texts texts;
    for (const auto& [level, message] : lines)
        texts.push_back(std::string(level_word(level)) + ": " + message);
    return texts;
}

void RecordingShell::commit(const std::vector<RenderCommand>& batch, bool settled) {
    EXPECT_TRUE(settled);
    calls.push_back("commit " + std::to_string(batch.size()));
    commands.insert(commands.end(), batch.begin(), batch.end());
}

std::string RecordingShell::capability(const std::string& name, const std::string& payload) {
    calls.push_back("ask " + name + " " + payload);
    return answer(name);
}

void RecordingShell::wake() {
    ++wakes;
    // The exchange clears the flag, so one request makes one wake throw.
    if (throws_on_next_wake.exchange(false))
        throw std::runtime_error("no waking");
}

void RecordingShell::logs(const std::vector<CoreLogLine>& lines) {
    std::string joined;
    for (const std::string& text : texts_of(lines))
        joined += joined.empty() ? text : " | " + text;
    calls.push_back(joined);
}

/// Each test starts as the first one in a process would.
ScriptedHost::ScriptedHost() {
    ::unsetenv("OVREL_LOG_LEVEL");
    forget_for_tests();
    forget_crash_logs();
}

BootReport ScriptedHost::boot_bundle(const std::string& bundle) {
    // The directive must stay first in the text, or the script would not be strict.
    current_bundle = "'use strict'; const remove = id => __commit(JSON.stringify(['remove', id]));" + bundle;
    return boot(shell_, shell_, shell_);
}

BootReport ScriptedHost::boot_with(const std::string& members) {
    return boot_bundle("globalThis.ovrel = {boot() {}, " + members + "}");
}

Texts ScriptedHost::finish() {
    shutdown();
    drain();
    // Leaves the list empty for the test's next boot.
    return std::exchange(shell_->calls, {});
}

} // namespace ovrel::engine
