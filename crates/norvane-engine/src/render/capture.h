#pragma once

#include "gpu/image.h"
#include "norvane_engine/host/capture.h"

#include <optional>
#include <string>

namespace norvane_engine::render::capture {

struct CaptureError {
    enum class Kind { Encode, NotAsked, Write };

    Kind kind;
    std::string cause;

    std::string text() const;
};

struct Captures {
    std::optional<host::Capture> capture;
    std::uint32_t count = 0; ///< attempts, failed ones too

    bool wants_more() const { return capture && count < capture->frames; }

    /// Passes an outcome on to the host, if it listens.
    void tell(host::Capture::Outcome outcome) const;

    /// Logs trouble in the drawing as an error, and tells the host: it spoils whatever was to be captured.
    void complain(const std::string& trouble) const;
};

/// Writes frame `number` as a PNG file in the capture's folder, which is made when it is missing.
base::Result<std::filesystem::path, CaptureError> write_frame(Captures& captures, const gpu::Image& frame,
                                                              std::uint64_t number);

} // namespace norvane_engine::render::capture
