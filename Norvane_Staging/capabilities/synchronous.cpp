/*
 * Answers named requests directly, before the call returns. handleCapability looks the name up in
 * a table of functions that share one signature, runs the match and returns its JSON. The
 * functions read or change preferences, the clipboard, the engine's tuning and facts about the
 * process and its bundle. An optional value that is missing becomes null, while a tuning call
 * turns success into null and failure into false.
 */
#include "shell/capabilities/synchronous.h"

#include "os/bundle.h"
#include "os/main_queue.h"
#include "os/preferences.h"
#include "os/this_process.h"
#include "ovrel/norvane/tuning.h"
#include "shell/capabilities/reply.h"
#include "shell/lifecycle.h"
#include "shell/logging.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include <fmt/core.h>

namespace shell {
namespace {

using base::Json;
using namespace ovrel::norvane;

Json lastRunCrashed(const Arguments&) {
    return false; // no record of crashes is kept
}

Json appVersion(const Arguments&) {
    return os::Bundle::main().version();
}

Json keyValueGet(const Arguments& arguments) {
    return valueOrNull(os::preference(arguments.text("key")));
}

// A failed store shows up in the log alone: the answer is null either way.
Json keyValueSet(const Arguments& arguments) {
    const std::string key = arguments.text("key");
    if (const auto stored = os::setPreference(key, base::as_text(arguments["value"])); !stored)
        logError(fmt::format("the preference {} was not stored: {}", key, stored.error().message()));
    return nullptr;
}

Json quit(const Arguments&) {
    os::postToMainQueue(quitApplication); // quitting waits for the script, which is waiting for this answer
    return nullptr;
}

Json knobDictionary(const NorvaneKnob& knob) {
    return {{"stage", knob.stage}, {"name", knob.name},   {"kind", knob.kind}, {"unit", knob.unit},
            {"value", knob.value}, {"least", knob.least}, {"most", knob.most}, {"setting", knob.setting}};
}

Json norvaneTuner(const Arguments&) {
    const NorvaneTuner tuner = norvane_tuner();
    // Made an array from the start, so that a tuner without knobs answers an empty list and not
    // null.
    Json knobs = Json::array();
    for (const NorvaneKnob& knob : tuner.knobs)
        knobs.push_back(knobDictionary(knob));
    return {{"knobs", std::move(knobs)}, {"presets", tuner.presets}, {"preset", tuner.preset}};
}

/// Null for success; a failure is logged and answers false.
Json tuningAnswer(const EngineResult& outcome, std::string_view complaint) {
    if (outcome)
        return nullptr;
    logError(fmt::format("{}: {}", complaint, outcome.error().text()));
    return false;
}

Json norvaneTune(const Arguments& arguments) {
    return tuningAnswer(norvane_tuning_set(arguments.text("stage"), arguments.text("name"), arguments.number("value")),
                        "the knob was not set");
}

Json norvaneRestart(const Arguments&) {
    return tuningAnswer(norvane_engine_restart(), "the restart was not asked for");
}

Json norvanePreset(const Arguments& arguments) {
    return tuningAnswer(norvane_tuning_preset(arguments.text("name")), "the preset was not chosen");
}

// Leaves out the first argument, by convention the program's own name: {"app", "--x"} answers
// ["--x"]. The test for an empty list keeps begin() + 1 from stepping past its end.
Json bootArguments(const Arguments&) {
    const auto& all = os::processArguments();
    return std::vector(all.empty() ? all.end() : all.begin() + 1, all.end());
}

Json processId(const Arguments&) {
    return QCoreApplication::applicationPid();
}

Json unixTime(const Arguments&) {
    return QDateTime::currentSecsSinceEpoch();
}

// setText reports nothing, so the clipboard is read back: the answer is true when it now holds the
// very text that was given.
Json clipboardSet(const Arguments& arguments) {
    const QString text = QString::fromStdString(arguments.text("text"));
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText(text);
    return clipboard.text() == text;
}

// The fallback gives the two update paths below a last piece even when the main bundle names no
// executable.
std::string executableName() {
    return os::Bundle::main().executableName().value_or("app");
}

/// A bare program has no folder that an update could safely replace.
Json desktopUpdateInstalledPayload(const Arguments&) {
    return valueOrNull(os::Bundle::main().path());
}

// Joins text without looking at the disk. With the executable name "Demo", the bundle
// "/tmp/New.app" gives "/tmp/New.app/Contents/MacOS/Demo". The name is that of the running bundle,
// not one read from the given bundle.
Json desktopUpdateBinary(const Arguments& arguments) {
    return arguments.text("bundle") + "/Contents/MacOS/" + executableName();
}

// The unpacked bundle is expected under the running executable's name: "/tmp/u" and "Demo" give
// "/tmp/u/Demo.app". Whether it exists is not checked here.
Json desktopUpdatePayload(const Arguments& arguments) {
    return arguments.text("unpacked") + "/" + executableName() + ".app";
}

std::optional<std::string> bundleVersion(const std::filesystem::path& folder) {
    const auto bundle = os::Bundle::open(folder);
    return bundle ? std::optional(bundle->version()) : std::nullopt;
}

Json desktopUpdateBundleVersion(const Arguments& arguments) {
    return valueOrNull(bundleVersion(arguments.path("bundle")));
}

// A new capability needs its function and an entry here. Names are compared exactly, case
// included, and the first match runs.
constexpr std::pair<std::string_view, Json (*)(const Arguments&)> catalogue[] = {
    {"lastRunCrashed", lastRunCrashed},
    {"appVersion", appVersion},
    {"keyValueGet", keyValueGet},
    {"keyValueSet", keyValueSet},
    {"quit", quit},
    {"norvaneTuner", norvaneTuner},
    {"norvaneTune", norvaneTune},
    {"norvaneRestart", norvaneRestart},
    {"norvanePreset", norvanePreset},
    {"bootArguments", bootArguments},
    {"processId", processId},
    {"unixTime", unixTime},
    {"clipboardSet", clipboardSet},
    {"desktopUpdateInstalledPayload", desktopUpdateInstalledPayload},
    {"desktopUpdateBinary", desktopUpdateBinary},
    {"desktopUpdatePayload", desktopUpdatePayload},
    {"desktopUpdateBundleVersion", desktopUpdateBundleVersion},
};

} // namespace

std::optional<Json> handleCapability(std::string_view name, const Arguments& arguments) {
    // A capability that answers null still returns a filled optional, which the caller can tell
    // from the empty one for an unknown name.
    for (const auto& [offered, run] : catalogue)
        if (offered == name)
            return std::make_optional(run(arguments));
    return std::nullopt;
}

} // namespace shell
