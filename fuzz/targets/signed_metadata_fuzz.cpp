// A signed feed document and its detached signature as the update controller fetches them: input parts are the
// document and the signature. Only the signature of the exact bytes under the metadata key is accepted (an
// empty signature part stands for that one, so the signed path is explored too); the signed bytes then read as
// the channels document.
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

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvel_fuzz::quiet_log();
    (void)_public_key();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> parts = orvel_fuzz::split_parts(orvel_fuzz::as_text(data, size), 2);
    const std::string document = parts.empty() ? std::string() : parts[0];
    const bool given = parts.size() > 1 && !parts[1].empty();
    // Signing costs about as much as checking: the genuine signature is made only where it is used.
    const std::string signature = given ? parts[1] : metadata_signature::sign_bytes(document, SEED_BASE64);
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
                              == metadata_signature::decode_base64_lenient(
                                  metadata_signature::sign_bytes(document, SEED_BASE64)),
                          "a signature other than the key's was accepted");
    try {
        (void)updater::_update_metadata_from_document(orvel_json::parse(document), UpdateFeedConfig());
    } catch (const std::exception&) {
    }
    return 0;
}
