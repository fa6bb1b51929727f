#include "shell/AppDelegate.h"

#include "os/user_folders.h"
#include "ovrel/engine/host.h"
#include "ovrel/norvane/engine.h"
#include "shell/Core.h"
#include "shell/Renderer.h"
#include "shell/capabilities/Capabilities.h"

#include <cassert>
#include <cstdlib>

namespace shell {

void AppDelegate::applicationDidFinishLaunching() {
    bootCore();
}

void AppDelegate::applicationWillTerminate() {
    ovrel::engine::shutdown();
    ovrel::norvane::norvane_engine_detach(); // afterwards: the script's last turns could still attach an engine
}

bool AppDelegate::bootCore() {
    assert(!renderer_);
    renderer_ = std::make_shared<Renderer>();
    capabilities_ = std::make_shared<Capabilities>(ovrel::engine::capability_event);
    const auto core = std::make_shared<Core>();
    const ovrel::engine::BootReport report = ovrel::engine::boot(renderer_, capabilities_, core);
    core->logs(report.logs);
    return !report.failed;
}

void setDefaultTuningFile() {
    if (const auto folder = os::applicationFolder(os::UserFolder::ApplicationSupport))
        ::setenv("NORVANE_TUNING_FILE", (*folder / "settings.json").c_str(), /* replace: */ 0);
}

} // namespace shell
