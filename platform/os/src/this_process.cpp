#include "os/this_process.h"

#include "base/files.h"

#include <sstream>

namespace os {

const std::vector<std::string>& processArguments() {
    static const std::vector<std::string> arguments = [] {
        std::vector<std::string> pieces;
        std::istringstream commandLine(base::read_file("/proc/self/cmdline").value_or(""));
        for (std::string piece; std::getline(commandLine, piece, '\0');)
            pieces.push_back(piece);
        return pieces;
    }();
    return arguments;
}

const std::filesystem::path& executablePath() {
    static const std::filesystem::path path = [] {
        std::error_code ignored;
        return std::filesystem::read_symlink("/proc/self/exe", ignored);
    }();
    return path;
}

std::string processName() {
    return executablePath().filename();
}

} // namespace os
