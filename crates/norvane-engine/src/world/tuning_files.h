#pragma once

#include "base/files.h"
#include "norvane_engine/world/tuning.h"

#include <filesystem>
#include <optional>
#include <string_view>

// Tuning travels through files, so that a tuner in one process can steer the planet in another.
namespace norvane_engine::world {

struct TuningFiles {
    std::filesystem::path tuning;
    std::optional<std::filesystem::path> schema; ///< none for the built schema

    static TuningFiles from_env();
};

namespace tuning {

/// NORVANE_TUNING_FILE, or a default below the working folder.
std::filesystem::path tuning_file();

/// NORVANE_TUNING_SCHEMA, or a default below the working folder.
std::filesystem::path schema_file();

/// A file that cannot be read, is no regular file or holds no JSON object counts as empty.
SavedTuning read_tuning(const std::filesystem::path& path);

/// Sets one member and keeps the others, whoever else is writing. A file that cannot be read is an error; one that
/// holds no JSON object counts as empty, and so does a pipe or a device, which is written to in place.
base::FileResult<> write_tuning(const std::filesystem::path& path, std::string_view key, double value);

/// Drops every saved value, so that the preset applies in full.
base::FileResult<> choose_preset(const std::filesystem::path& path, std::string_view name);

/// Leaves an empty file at NORVANE_RESTART_FILE, whose folder must exist.
base::FileResult<> ask_restart();

} // namespace tuning
} // namespace norvane_engine::world
