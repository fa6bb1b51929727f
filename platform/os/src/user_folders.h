#pragma once

#include <filesystem>
#include <optional>

namespace os {

enum class UserFolder {
    ApplicationSupport, ///< $XDG_DATA_HOME, or ~/.local/share
    Caches,             ///< $XDG_CACHE_HOME, or ~/.cache
    Preferences,        ///< $XDG_CONFIG_HOME, or ~/.config
};

/// None for a user without a home. Nothing is made on disk.
std::optional<std::filesystem::path> userFolder(UserFolder kind);

/// This application's folder in there, named by its bundle's identifier, else by the process.
std::optional<std::filesystem::path> applicationFolder(UserFolder kind);

} // namespace os
