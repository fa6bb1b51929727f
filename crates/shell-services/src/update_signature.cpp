#include "shell_services/update_signature.h"

#include "base/build_settings.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace shell_services {
namespace {

using Bytes = std::vector<unsigned char>;

enum class Alphabet {
    StandardPadded = sodium_base64_VARIANT_ORIGINAL,
    UrlUnpadded = sodium_base64_VARIANT_URLSAFE_NO_PADDING,
};

std::optional<Bytes> decode_base64(std::string_view text, Alphabet alphabet) {
    // The decoder is strict in everything else, but takes bytes beyond ASCII for letters of its alphabet.
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80; }))
        return std::nullopt;

    Bytes bytes(text.size() / 4 * 3 + 2);
    std::size_t length = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          static_cast<int>(alphabet)) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

/// Addition asks no more of a point than that, whereas the library's own test of points also judges their order.
bool is_on_curve(const Bytes& point) {
    std::array<unsigned char, crypto_core_ed25519_BYTES> sum;
    return crypto_core_ed25519_add(sum.data(), point.data(), point.data()) == 0;
}

} // namespace

std::string error_text(VerifyError error) {
    constexpr std::array texts{
        "the embedded update public key is not valid base64",
        "the update contents are not valid base64",
        "the update signature is not valid base64 or ed25519",
        "the embedded update public key is not valid ed25519",
    };
    return texts[static_cast<std::size_t>(error)];
}

base::Result<bool, VerifyError> verify_update_signature(std::string_view contents_base64,
                                                        std::string_view signature_base64) {
    if (sodium_init() < 0)
        throw std::runtime_error("the cryptography library did not start");

    const auto key = decode_base64(base::build_settings().update_public_key, Alphabet::StandardPadded);
    if (!key || key->size() != crypto_sign_PUBLICKEYBYTES)
        return base::fail(VerifyError::KeyBase64);
    const auto contents = decode_base64(contents_base64, Alphabet::StandardPadded);
    if (!contents)
        return base::fail(VerifyError::Contents);
    const auto signature = decode_base64(signature_base64, Alphabet::UrlUnpadded);
    if (!signature || signature->size() != crypto_sign_BYTES)
        return base::fail(VerifyError::Signature);
    if (!is_on_curve(*key))
        return base::fail(VerifyError::KeyEd25519);

    // This also says no under a key of small order, for which anyone could make up a signature.
    return crypto_sign_verify_detached(signature->data(), contents->data(), contents->size(), key->data()) == 0;
}

} // namespace shell_services
