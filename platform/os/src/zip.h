#pragma once

#include "base/result.h"

#include <filesystem>

namespace os {

/// Unpacks a zip archive into a folder, which is made if need be, with run bits and links but no setuid or setgid bit.
/// An archive that is damaged, or has an entry or a link that could lead out of the folder, changes nothing.
base::Result<void> unpackZip(const std::filesystem::path& archive, const std::filesystem::path& destination);

} // namespace os
