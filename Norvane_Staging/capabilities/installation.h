#pragma once

#include <filesystem>

// The two steps that put a new build in the place of the installed one. Neither touches anything when its source is
// missing, or when one of its two paths lies inside the other.
namespace shell {

/// Removes whatever is at `to`, and copies `from` there.
bool copyReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

/// Moves `replacement` into the place of `installed`, which must exist. Where the file system can exchange the two,
/// there is no moment without an application; elsewhere the old one waits beside it, as ".old", to be put back.
bool replaceInstalled(const std::filesystem::path& replacement, const std::filesystem::path& installed);

} // namespace shell
