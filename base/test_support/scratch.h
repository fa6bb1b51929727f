#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

/// A new, empty folder that is removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Makes missing folders too. Returns `path`.
std::filesystem::path write_file(const std::filesystem::path& path, std::string_view content);

/// Empty when the file cannot be read.
std::string content_of(const std::filesystem::path& path);

} // namespace test_support
