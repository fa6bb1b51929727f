#pragma once

#include <string_view>

namespace base {

/// What ties a program to the publisher of its updates. Each setting may be empty.
struct BuildSettings {
    std::string_view update_public_key;   ///< Ed25519, as Base64; without it no update verifies
    std::string_view artifact_host;       ///< host or host:port; without it no update is looked for
    std::string_view trusted_certificate; ///< PEM, trusted for HTTPS beside the system's authorities
};

/// Defined when a program is linked, by `norvane_build_settings` in CMake.
BuildSettings build_settings();

} // namespace base
