#pragma once

#include <memory>

namespace shell {

class Capabilities;
class Renderer;

/// Starts the core with the three objects that it calls back, and stops it again.
class AppDelegate {
public:
    /// A boot that fails leaves its lines in the log, and the application runs on with whatever the script has shown.
    void applicationDidFinishLaunching();

    void applicationWillTerminate();

    /// Whether the script booted. At most once for each process.
    bool bootCore();

private:
    std::shared_ptr<Renderer> renderer_;
    std::shared_ptr<Capabilities> capabilities_;
};

/// Points NORVANE_TUNING_FILE at the user's settings, unless it is set. Call it before any other thread exists.
void setDefaultTuningFile();

} // namespace shell
