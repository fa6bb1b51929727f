/*
 * Keeps three outcomes apart: true, false for a signature that does not match, and an `Invalid`
 * error when the verifier gives a reason for not answering or throws.
 */
#include "ovrel/update_signature.h"

#include "ovrel/fault.h"
#include "shell_services/update_signature.h"

namespace ovrel {

base::Result<bool, UpdateVerifyError> verify_update_signature(std::string_view contents_base64,
                                                              std::string_view signature_base64) noexcept {
    return contain_as<UpdateVerifyError>(UpdateVerifyError::Kind::Invalid, __func__, [&] {
        return shell_services::verify_update_signature(contents_base64, signature_base64)
            .map_error(shell_services::error_text);
    });
}

} // namespace ovrel
