/*
 * Gives tests a temporary folder of their own and short ways to write and read files in it.
 */
#include "test_support/scratch.h"

#include "base/files.h"

#include <cstdlib>
#include <fstream>

namespace test_support {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    // `mkdtemp` writes the final name over the X's, so it needs a buffer that can be changed.
    std::string pattern = fs::temp_directory_path() / "norvane-test-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw fs::filesystem_error("no scratch folder", pattern, base::last_system_error());
    path_ = fs::canonical(pattern);
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path write_file(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Throws at once if opening has already failed.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << content << std::flush;
    return path;
}

std::string content_of(const fs::path& path) {
    return base::read_file(path).value_or("");
}

} // namespace test_support
