#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace os {

/// The command line, program path first, byte for byte as it was given.
const std::vector<std::string>& processArguments();

/// The program's file, with links resolved, as it was when this was first asked. An update may have moved it since.
const std::filesystem::path& executablePath();

std::string processName();

} // namespace os
