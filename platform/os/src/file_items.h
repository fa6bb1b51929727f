#pragma once

#include "base/files.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <string>

// An item is whatever a path names: a file, a link (never what it points to), or a folder with everything in it.
namespace os {

bool itemExists(const std::filesystem::path& item);

/// The item's one true path: absolute, with no link on the way to it and no slash at the end. Empty if there is none.
std::filesystem::path locationOf(const std::filesystem::path& item);

/// Whether the two are the same item, or one lies inside the other.
bool itemsOverlap(const std::filesystem::path& first, const std::filesystem::path& second);

/// The path itself if it is a folder, else the closest folder above it that exists: the place for a draft that is to
/// be renamed to the path.
std::filesystem::path nearestFolder(const std::filesystem::path& path);

/// Removes as much as it can.
void removeItem(const std::filesystem::path& item);

/// Keeps modes and links. `to` must not exist; afterwards it is whole and on the disk, or again not there.
base::FileResult<> copyItem(const std::filesystem::path& from, const std::filesystem::path& to);

/// A rename or, between file systems, a copy and a removal. `to` must not exist.
base::FileResult<> moveItem(const std::filesystem::path& from, const std::filesystem::path& to);

/// Swaps two items in one step, which not every file system can do.
base::FileResult<> exchangeItems(const std::filesystem::path& first, const std::filesystem::path& second);

/// The path as Qt names files: converted from the file system's encoding. None when Qt cannot name it, as for a name
/// that is not UTF-8, which Qt would read as another file's.
std::optional<QString> qtFileName(const std::filesystem::path& path);

} // namespace os
