#pragma once

#include "base/result.h"

#include <string>
#include <string_view>

namespace shell_services {

/// Why a signature could not be checked, in the order in which these are found.
enum class VerifyError { KeyBase64, Contents, Signature, KeyEd25519 };

std::string error_text(VerifyError error);

/// Ed25519 (RFC 8032) over the contents themselves, under the key of the build settings. Key and contents are Base64
/// with padding, the signature is base64url without; each must be in its one canonical form.
base::Result<bool, VerifyError> verify_update_signature(std::string_view contents_base64,
                                                        std::string_view signature_base64);

} // namespace shell_services
