/*
 * Reads a capture request from the environment; without a folder there is none.
 */
#include "norvane_engine/host/capture.h"

#include "base/environment.h"
#include "base/number_text.h"

namespace norvane_engine::host {

std::optional<Capture> Capture::from_env() {
    const auto dir = base::environment_variable("NORVANE_CAPTURE_DIR");
    if (!dir)
        return std::nullopt;
    // A count that is missing or malformed becomes 1, while "0" stays 0.
    const auto frames = base::environment_variable("NORVANE_CAPTURE_FRAMES").value_or("");
    return Capture{.dir = *dir, .frames = base::parse_number<std::uint32_t>(frames).value_or(1)};
}

} // namespace norvane_engine::host
