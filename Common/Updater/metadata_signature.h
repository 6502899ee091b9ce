#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// Detached Ed25519 signatures (plain Ed25519 over the exact bytes) of update metadata files. Keys and signatures
// travel as standard base64 texts: a 32-byte seed or public key, a 64-byte signature. The application only
// verifies; signing is for the publishing side and the probe. Stateless; any thread.
namespace metadata_signature {

inline constexpr std::string_view SIGNATURE_FILE_SUFFIX = ".sig";

// Every failure: undecodable text, wrong decoded length, a signature that does not verify.
class SignatureError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The 88-character base64 signature of `data`, without a line break. Signing is deterministic.
std::string sign_bytes(std::string_view data, std::string_view private_key_base64);

// Returns when the signature is valid for `data` under the key; throws SignatureError otherwise.
void verify_bytes(std::string_view data, std::string_view signature_base64, std::string_view public_key_base64);

// Signs the file at `path` and writes "<name>.sig" beside it (the signature text and one line feed);
// returns that path. The file is read and signed before the signature file is touched. Throws
// SignatureError or std::filesystem::filesystem_error.
std::filesystem::path write_detached_signature(const std::filesystem::path& path, std::string_view private_key_base64);

// The public key text of a seed text; for the probe and tests.
std::string public_key_for_private_key(std::string_view private_key_base64);

// Lenient base64 as the feed's texts are read: surrounding white space trimmed, characters outside the alphabet
// skipped, decoding ends at the "=" fill that completes a group; a text ending inside a group throws.
std::string decode_base64_lenient(std::string_view text);
std::string encode_base64(std::string_view bytes);

}   // namespace metadata_signature
