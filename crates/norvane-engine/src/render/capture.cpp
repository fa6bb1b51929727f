/*
 * Turns a finished frame into a numbered PNG file and reports how the capture went. The pixels are
 * encoded in memory first, so a failure there leaves the disk untouched. Errors come back as
 * values, and it is the caller that hands them to `complain`, for the log and the host.
 */
#include "norvane_engine/render/capture.h"

#include "base/files.h"
#include "norvane_engine/log.h"

#include <png.h>

namespace norvane_engine::render::capture {
namespace {

base::Result<std::string> encode_png(const gpu::Image& frame) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = frame.size.width,
                    .height = frame.size.height,
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for a frame of this size. The encoder then sets `length` to what it wrote,
    // and the string is cut to that.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &length, 0, frame.pixels.data(), 0, nullptr))
        return base::fail(std::string(image.message));
    bytes.resize(length);
    return bytes;
}

} // namespace

std::string CaptureError::text() const {
    if (kind == Kind::Encode)
        return "the frame could not be encoded: " + cause;
    if (kind == Kind::Write)
        return "the frame file could not be written: " + cause;
    return "no capture was asked for";
}

void Captures::tell(host::Capture::Outcome outcome) const {
    if (capture && capture->outcomes)
        capture->outcomes->send(std::move(outcome));
}

void Captures::complain(const std::string& trouble) const {
    log::error("{}", trouble);
    tell(base::fail(trouble));
}

base::Result<std::filesystem::path, CaptureError> write_frame(Captures& captures, const gpu::Image& frame,
                                                              std::uint64_t number) {
    using enum CaptureError::Kind;
    // Counted before anything can fail, so that failed attempts also bring `wants_more` to its
    // end.
    ++captures.count;
    if (!captures.capture)
        return base::fail(CaptureError{NotAsked});

    const auto bytes = encode_png(frame);
    if (!bytes)
        return base::fail(CaptureError{Encode, bytes.error()});
    // Frame 42 becomes frame-00042.png, so names sort in frame order up to 99999.
    const auto path = captures.capture->dir / fmt::format("frame-{:05}.png", number);
    if (const auto written = base::replace_file(path, *bytes); !written)
        return base::fail(CaptureError{Write, written.error().message()});
    return path;
}

} // namespace norvane_engine::render::capture
