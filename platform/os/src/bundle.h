#pragma once

#include "os/property_list.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace os {

/// An application as one movable folder: Name.app/Contents/{Info.plist, MacOS/Name, Resources}.
class Bundle {
public:
    /// The bundle of the running program.
    static const Bundle& main();

    /// The bundle that holds `executable`. A bare program gets one with no path and no information, whose resources
    /// are the folder Resources beside the program.
    static Bundle around(const std::filesystem::path& executable);

    /// None unless the folder has a property list, XML or binary, with a dictionary at the top.
    static std::optional<Bundle> open(const std::filesystem::path& folder);

    /// None for a bare program.
    const std::optional<std::filesystem::path>& path() const { return path_; }

    std::optional<std::string> identifier() const { return text("CFBundleIdentifier"); }
    std::optional<std::string> displayName() const { return text("CFBundleDisplayName"); }
    std::optional<std::string> executableName() const { return text("CFBundleExecutable"); }
    std::string shortVersion() const { return text("CFBundleShortVersionString").value_or("0.0.0"); }
    std::string buildNumber() const { return text("CFBundleVersion").value_or("0"); }
    std::string version() const { return shortVersion() + "." + buildNumber(); }

    /// A top-level entry of the property list, when it is a text.
    std::optional<std::string> text(std::string_view key) const;

    /// The resource file "name.extension", if there is one. A name cannot lead out of the resources.
    std::optional<std::filesystem::path> resource(std::string_view name, std::string_view extension) const;

private:
    Bundle() = default;

    std::optional<std::filesystem::path> path_;
    std::filesystem::path resources_;
    PropertyTexts texts_;
};

} // namespace os
