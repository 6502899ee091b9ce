// A signed feed document and its detached signature as the update controller fetches them: input parts are the
// document and the signature. Only the signature of the exact bytes under the metadata key is accepted (an
// empty signature part stands for that one, so the signed path is explored too); the signed bytes then read as
// the channels document.
#include <array>

#include <sodium.h>

#include "Common/Updater/metadata_signature.h"
#include "Common/Updater/updater.h"
#include "fuzz/FuzzQuietLog.h"
#include "fuzz/FuzzTarget.h"

namespace {

// A seed only this target signs with.
const std::string SEED_BASE64 = "T3J2ZWwgZnV6eiBzaWduaW5nIHNlZWQgLSAzMiBiISE=";

const std::string& _public_key()
{
    static const std::string key = metadata_signature::public_key_for_private_key(SEED_BASE64);
    return key;
}

// The seed's key pair, derived once: signing through the seed text derives it again for every document, which
// costs as much as the signature itself.
const unsigned char* _secret_key()
{
    static const auto key = [] {
        std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret{};
        std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> ignored{};
        const std::string seed = metadata_signature::decode_base64_lenient(SEED_BASE64);
        crypto_sign_seed_keypair(ignored.data(), secret.data(), reinterpret_cast<const unsigned char*>(seed.data()));
        return secret;
    }();
    return key.data();
}

// The seed's signature text of `document`, the same as metadata_signature::sign_bytes gives.
std::string _genuine_signature(const std::string& document)
{
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(document.data()),
                         document.size(), _secret_key());
    return metadata_signature::encode_base64(
        std::string_view(reinterpret_cast<const char*>(signature.data()), signature.size()));
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvel_fuzz::quiet_log();
    (void)_public_key();
    orvel_fuzz::check(_genuine_signature("channels") == metadata_signature::sign_bytes("channels", SEED_BASE64),
                      "the target signs otherwise than the signing tool");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> parts = orvel_fuzz::split_parts(orvel_fuzz::as_text(data, size), 2);
    const std::string document = parts.empty() ? std::string() : parts[0];
    const bool given = parts.size() > 1 && !parts[1].empty();
    // Signing costs about as much as checking: the genuine signature is made only where it is used.
    const std::string signature = given ? parts[1] : _genuine_signature(document);
    bool accepted = false;
    try {
        updater::_verify_signed_document(document, signature, _public_key(), "channels.json");
        accepted = true;
    } catch (const std::exception&) {
    }
    if (!given)
        orvel_fuzz::check(accepted, "the genuine signature was refused");
    if (!accepted)
        return 0;
    if (given)
        orvel_fuzz::check(metadata_signature::decode_base64_lenient(signature)
                              == metadata_signature::decode_base64_lenient(_genuine_signature(document)),
                          "a signature other than the key's was accepted");
    std::optional<UpdateJson> parsed = orvel_json::try_parse(document);
    if (!parsed)
        return 0;
    try {
        (void)updater::_update_metadata_from_document(std::move(*parsed), UpdateFeedConfig());
    } catch (const std::exception&) {
    }
    return 0;
}
