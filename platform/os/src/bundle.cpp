/*
 * Finds the application bundle that an executable belongs to, and looks up the texts of its
 * Info.plist and its resource files. `main` does this once for the running program and keeps the
 * answer. A program outside a bundle still gets an object, with a Resources folder next to the
 * executable.
 */
#include "os/bundle.h"

#include "os/file_items.h"
#include "os/this_process.h"

#include <fmt/core.h>

namespace os {

namespace fs = std::filesystem;

const Bundle& Bundle::main() {
    static const Bundle bundle = around(executablePath());
    return bundle;
}

Bundle Bundle::around(const fs::path& executable) {
    const fs::path programs = executable.parent_path();
    const fs::path contents = programs.parent_path();
    if (programs.filename() == "MacOS" && contents.filename() == "Contents")
        if (auto bundle = open(contents.parent_path()))
            return *std::move(bundle);

    // Has no path and no texts, so `text` finds nothing in it.
    Bundle bare;
    bare.resources_ = programs / "Resources";
    return bare;
}

std::optional<Bundle> Bundle::open(const fs::path& folder) {
    const auto bytes = base::read_regular_file(folder.string() + "/Contents/Info.plist");
    auto texts = bytes ? topLevelTexts(*bytes) : std::nullopt;
    if (!texts)
        return std::nullopt;

    Bundle bundle;
    bundle.path_ = folder;
    bundle.resources_ = folder / "Contents/Resources";
    bundle.texts_ = *std::move(texts);
    return bundle;
}

std::optional<std::string> Bundle::text(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<fs::path> Bundle::resource(std::string_view name, std::string_view extension) const {
    const std::string fileName = fmt::format("{}.{}", name, extension);
    // A slash would point into another folder, and a NUL would end the name early for the system.
    if (fileName.find('/') != std::string::npos || fileName.find('\0') != std::string::npos)
        return std::nullopt;
    // A file that cannot be examined counts as absent, and nothing is thrown.
    std::error_code ignored;
    fs::path file = resources_ / fileName;
    return fs::is_regular_file(file, ignored) ? std::optional(std::move(file)) : std::nullopt;
}

} // namespace os
