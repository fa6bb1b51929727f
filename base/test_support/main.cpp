/*
 * Starts a GoogleTest program in an environment of its own: the variables are set and cleared
 * first, then the test library is initialised and the tests run.
 */
#include "test_support/scratch.h"

#include <gmock/gmock.h>

#include <cstdlib>

/// Cuts the process off from the user's folders, desktop and settings before any test runs.
int main(int argument_count, char** arguments) {
    // Must live until the tests are done, because HOME and XDG_RUNTIME_DIR point into it; it is
    // removed when `main` returns.
    const test_support::ScratchFolder home;
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const char* name :
         {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CURRENT_DESKTOP", "DISPLAY", "WAYLAND_DISPLAY",
          "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORMTHEME", "NO_COLOR", "OVREL_LOG_LEVEL", "SPDLOG_LEVEL",
          "NORVANE_TUNING_FILE", "NORVANE_TUNING_SCHEMA", "NORVANE_RESTART_FILE", "NORVANE_CAPTURE_DIR",
          "NORVANE_CAPTURE_FRAMES", "http_proxy", "https_proxy", "all_proxy"})
        ::unsetenv(name);

    // Initialises GoogleTest as well.
    testing::InitGoogleMock(&argument_count, arguments);
    return RUN_ALL_TESTS();
}
