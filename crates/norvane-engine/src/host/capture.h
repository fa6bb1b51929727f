#pragma once

#include "base/channel.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace norvane_engine::host {

/// A request to write the first drawn frames as PNG files.
struct Capture {
    /// The file that was written, or what stands in the way of a good one.
    using Outcome = base::Result<std::filesystem::path>;

    std::filesystem::path dir;
    std::uint32_t frames = 1;

    /// For a host that must know how it went. The engine lets go of it when it ends.
    std::optional<base::Sender<Outcome>> outcomes;

    /// NORVANE_CAPTURE_DIR asks for it, and NORVANE_CAPTURE_FRAMES may give the count.
    static std::optional<Capture> from_env();
};

} // namespace norvane_engine::host
