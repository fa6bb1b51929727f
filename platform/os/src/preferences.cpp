#include "os/preferences.h"

#include "base/json.h"
#include "os/user_folders.h"

namespace os {
namespace {

namespace fs = std::filesystem;

base::FileResult<fs::path> preferencesFile() {
    const auto folder = applicationFolder(UserFolder::Preferences);
    if (!folder)
        return base::fail(std::make_error_code(std::errc::no_such_file_or_directory));
    return *folder / "preferences.json";
}

/// A file spoilt by hand is about to be written over: keep a copy, so that its owner can still repair it.
base::Json readOrSetAside(const fs::path& file, std::string_view content) {
    if (auto stored = base::parse_json(content); stored && stored->is_object())
        return *std::move(stored);
    std::error_code ignored;
    if (!content.empty())
        fs::copy_file(file, file.string() + ".damaged", fs::copy_options::overwrite_existing, ignored);
    return base::Json::object();
}

} // namespace

std::optional<std::string> preference(std::string_view key) {
    const auto stored = base::parse_json(preferencesFile().and_then(base::read_file).value_or(""));
    return stored ? base::as_text(base::member(*stored, key)) : std::nullopt;
}

base::FileResult<> setPreference(std::string_view key, std::optional<std::string_view> value) {
    return preferencesFile().and_then([&](const fs::path& file) {
        return base::update_file(file, [&](std::string_view content) {
            base::Json stored = readOrSetAside(file, content);
            if (value)
                stored[key] = *value;
            else
                stored.erase(key);
            return base::json_text(stored) + "\n";
        });
    });
}

} // namespace os
