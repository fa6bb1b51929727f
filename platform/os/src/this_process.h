#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace os {

/// The command line, program path first, byte for byte as it was given.
const std::vector<std::string>& processArguments();

/// The program's file, with links resolved, as it was when this was first asked. An update may have moved it since.
const std::filesystem::path& executablePath();

std::string processName();

/// From now on SIGTERM, with which a desktop ends its session, no longer kills the process at once. A second one does.
void deferTermination();

/// Runs `handler` on the main queue once a deferred SIGTERM has come, however early. Needs the application object.
void onTermination(std::function<void()> handler);

} // namespace os
