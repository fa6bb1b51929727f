#pragma once

#include "base/result.h"

#include <string>
#include <string_view>

namespace ovrel {

struct UpdateVerifyError {
    enum class Kind { Invalid };

    Kind kind = Kind::Invalid;
    std::string detail;

    const std::string& text() const { return detail; }
};

/// Whether the contents (padded Base64) were signed with the program's update key; the Ed25519 signature is base64url
/// without padding. An error means that the question could not be put.
base::Result<bool, UpdateVerifyError> verify_update_signature(std::string_view contents_base64,
                                                              std::string_view signature_base64) noexcept;

} // namespace ovrel
