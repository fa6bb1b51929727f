/*
 * These tests check update signatures made by the openssl command line against
 * verify_update_signature. Each test gets a fresh key pair in a scratch folder, whose public half
 * goes into a global that the build settings return, so a test can swap the key between two
 * checks. verdict() turns the outcome into text: valid, invalid, or the reason why no check was
 * possible.
 */
#include "base/build_settings.h"
#include "shell_services/update_signature.h"
#include "test_support/scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

std::string public_key;

} // namespace

// Stands in for the program's own settings and reads public_key at each call, so an assignment
// takes effect at the next check.
base::BuildSettings base::build_settings() {
    return {.update_public_key = public_key};
}

namespace shell_services {
namespace {

using namespace std::string_literals;

/// Keys, signatures and their encodings all come from tools that share no code with ours.
class UpdateSignature : public testing::Test {
protected:
    struct Signed {
        std::string contents;
        std::string signature;
    };

    UpdateSignature() { public_key = make_key(); }

    // The last 32 bytes of the DER form are the bare key. The call overwrites key.pem, so later
    // signatures come from the new key.
    std::string make_key() {
        return output_of("openssl genpkey -algorithm ed25519 -out key.pem && "
                         "openssl pkey -in key.pem -pubout -outform DER | tail -c 32 | base64 -w0");
    }

    Signed sign(std::string_view contents) {
        test_support::write_file(folder_ / "contents", contents);
        // Contents stay in padded standard Base64, while the signature is turned into base64url by
        // swapping two letters and deleting the padding.
        return {
            output_of("base64 -w0 contents"),
            output_of("openssl pkeyutl -sign -rawin -inkey key.pem -in contents | base64 -w0 | tr +/ -_ | tr -d =")};
    }

    static std::string verdict(std::string_view contents, std::string_view signature) {
        const auto valid = verify_update_signature(contents, signature);
        return valid ? (*valid ? "valid" : "invalid") : error_text(valid.error());
    }

private:
    // The parentheses send the output of the whole command into the file, even where it joins
    // several with &&.
    std::string output_of(const std::string& command) {
        EXPECT_EQ(std::system(("cd '" + folder_.path().string() + "' && (" + command + ") >output").c_str()), 0);
        return test_support::content_of(folder_ / "output");
    }

    test_support::ScratchFolder folder_;
};

TEST_F(UpdateSignature, HoldsOnlyForTheSignedContentsAndTheSigningKey) {
    std::string archive;
    for (int index = 0; index < 100'000; ++index)
        archive += static_cast<char>(index * 7);
    // Dropping 0, 1 or 2 of the 100,000 bytes leaves a remainder of 1, 0 or 2 when divided by 3,
    // which covers each length of padding.
    for (const int padding_case : {0, 1, 2}) {
        const Signed update = sign(archive.substr(padding_case));
        EXPECT_EQ(verdict(update.contents, update.signature), "valid");
    }

    const Signed update = sign(archive);
    // One changed byte in the middle is enough to make the old signature invalid.
    ++archive[50'000];
    EXPECT_EQ(verdict(sign(archive).contents, update.signature), "invalid");
    public_key = make_key();
    EXPECT_EQ(verdict(update.contents, update.signature), "invalid");
}

TEST_F(UpdateSignature, ChecksEmptyContentsLikeAnyOther) {
    // The first example of RFC 8032, since openssl will not sign an empty file.
    public_key = "11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=";
    const auto signature = "5VZDAMNgrHKQhuLMgG6CioSHfx645dl02HPgZSJJAVVfuIIVkKM7rMYeOXAc-bRr0lv18FlbviRlUUFDjnoQCw";
    EXPECT_EQ(verdict("", signature), "valid");
    // AA== is a single zero byte, which must not pass for empty contents.
    EXPECT_EQ(verdict("AA==", signature), "invalid");
}

TEST_F(UpdateSignature, RefusesEveryEncodingButTheCanonicalOne) {
    const auto [contents, signature] = sign("x");
    ASSERT_EQ(contents, "eA==");
    // eB== would decode to the same byte as eA== but has spare bits set. The signature given here
    // is malformed too, yet the contents are judged first.
    for (const std::string& text : {"eA"s, "eA="s, "eB=="s, "eA==\n"s, "eA==\0"s, "eA==eA=="s, "-_-_"s, "AAA\xff"s})
        EXPECT_EQ(verdict(text, "found later"), "the update contents are not valid base64") << text;

    const std::string tail = signature.substr(1);
    // 64 bytes make 86 letters. The first 84 decode cleanly to 63 bytes and an added A gives 65,
    // so length is checked as well as spelling. The last letter carries only two bits, so B sets
    // spare ones.
    for (const std::string& text : {""s, signature + "==", signature.substr(0, 84), signature + "A", "+" + tail,
                                    "\xff" + tail, signature.substr(0, 85) + "B"})
        EXPECT_EQ(verdict(contents, text), "the update signature is not valid base64 or ed25519") << text;

    // The list is built before the loop assigns public_key, so each text derives from the real
    // key. The last two are sound Base64 of 29 and 35 bytes.
    for (const std::string& text : {""s, public_key.substr(0, 43), public_key.substr(4), "AAAA" + public_key}) {
        public_key = text;
        EXPECT_EQ(verdict("found later", signature), "the embedded update public key is not valid base64") << text;
    }
}

TEST_F(UpdateSignature, NothingVerifiesUnderAKeyThatNobodyOwns) {
    // With the neutral point for a key, the base point and the scalar 1 satisfy the equation for any contents.
    const std::string forgery = "WGZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmYB" + std::string(42, 'A');
    public_key = "AQ" + std::string(41, 'A') + "=";
    // The neutral point lies on the curve, so the key passes the curve test and the refusal comes
    // from the verification itself.
    EXPECT_EQ(verdict("eA==", forgery), "invalid");

    public_key = "Ag" + std::string(41, 'A') + "="; // no point of the curve has y = 2
    EXPECT_EQ(verdict("eA==", forgery), "the embedded update public key is not valid ed25519");
}

} // namespace
} // namespace shell_services
