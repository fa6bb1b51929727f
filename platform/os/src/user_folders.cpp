/*
 * Finds a user's folders by the XDG variables, falling back to fixed places below the home. The
 * home comes from HOME or else from the password database, and if neither gives an absolute path,
 * the lack of it passes through every step as none.
 */
#include "os/user_folders.h"

#include "base/environment.h"
#include "os/bundle.h"
#include "os/this_process.h"

#include <pwd.h>
#include <unistd.h>

#include <array>

namespace os {
namespace {

namespace fs = std::filesystem;

/// A relative folder would move with the working directory, so it counts as none.
std::optional<fs::path> ifAbsolute(fs::path folder) {
    return folder.is_absolute() ? std::optional(std::move(folder)) : std::nullopt;
}

std::optional<fs::path> folderNamedBy(const char* variable) {
    // Unset, empty and relative all end as none, since an empty path is not absolute.
    return ifAbsolute(base::environment_variable(variable).value_or(""));
}

std::optional<fs::path> homeFolder() {
    if (auto home = folderNamedBy("HOME"))
        return home;
    passwd account{};
    passwd* found = nullptr;
    // Holds the strings that `account` points into, so it must live until `pw_dir` has been
    // copied. If they do not fit, `found` stays null.
    std::array<char, 16384> texts;
    ::getpwuid_r(::getuid(), &account, texts.data(), texts.size(), &found);
    return found ? ifAbsolute(found->pw_dir) : std::nullopt;
}

std::optional<fs::path> baseFolder(const char* variable, const char* belowHome) {
    if (auto folder = folderNamedBy(variable))
        return folder;
    const auto home = homeFolder();
    return home ? std::optional(*home / belowHome) : std::nullopt;
}

} // namespace

std::optional<fs::path> userFolder(UserFolder kind) {
    switch (kind) {
    case UserFolder::ApplicationSupport:
        return baseFolder("XDG_DATA_HOME", ".local/share");
    case UserFolder::Caches:
        return baseFolder("XDG_CACHE_HOME", ".cache");
    case UserFolder::Preferences:
        return baseFolder("XDG_CONFIG_HOME", ".config");
    }
    return std::nullopt;
}

std::optional<fs::path> applicationFolder(UserFolder kind) {
    const auto folder = userFolder(kind);
    // With XDG_CACHE_HOME=/x and the identifier app.one, the caches are in /x/app.one.
    return folder ? std::optional(*folder / Bundle::main().identifier().value_or(processName())) : std::nullopt;
}

} // namespace os
