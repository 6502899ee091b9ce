#include "Common/Updater/metadata_signature.h"

#include <array>
#include <system_error>

#include <sodium.h>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/RegularFile.h"

namespace metadata_signature {

namespace {

void _ensure_sodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw SignatureError("The signature library could not be initialised");
}

std::string_view _trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

// The value of each byte in the alphabet, -1 outside it: one look-up per character.
constexpr std::array<signed char, 256> SEXTETS = [] {
    std::array<signed char, 256> table{};
    table.fill(-1);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return table;
}();

int _sextet(char c)
{
    return SEXTETS[static_cast<unsigned char>(c)];
}

std::string _decoded(std::string_view text, std::size_t expected_size, const char* what)
{
    std::string bytes = decode_base64_lenient(text);
    if (bytes.size() != expected_size)
        throw SignatureError(std::string(what) + " must decode to " + std::to_string(expected_size) + " bytes, not "
                             + std::to_string(bytes.size()));
    return bytes;
}

const unsigned char* _u(const std::string& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

}   // namespace

std::string decode_base64_lenient(std::string_view text)
{
    text = _trim(text);
    std::string out;
    out.reserve(text.size() / 4 * 3 + 3);
    unsigned int buffer = 0;
    int quad_position = 0;
    int fill = 0;
    std::size_t data_characters = 0;
    for (const char c : text) {
        if (c == '=') {
            // A fill counts only where it can complete the group; elsewhere it is skipped like any stray.
            if (quad_position >= 2 && quad_position + ++fill >= 4) {
                if (quad_position == 2) {
                    out += static_cast<char>((buffer >> 4) & 0xFF);
                } else {
                    out += static_cast<char>((buffer >> 10) & 0xFF);
                    out += static_cast<char>((buffer >> 2) & 0xFF);
                }
                return out;
            }
            continue;
        }
        const int value = _sextet(c);
        if (value < 0)
            continue;
        fill = 0;
        ++data_characters;
        buffer = (buffer << 6) | static_cast<unsigned int>(value);
        if (++quad_position == 4) {
            out += static_cast<char>((buffer >> 16) & 0xFF);
            out += static_cast<char>((buffer >> 8) & 0xFF);
            out += static_cast<char>(buffer & 0xFF);
            buffer = 0;
            quad_position = 0;
        }
    }
    if (quad_position == 1)
        throw SignatureError("Invalid base64 text: the number of data characters (" + std::to_string(data_characters)
                             + ") cannot be 1 more than a multiple of 4");
    if (quad_position != 0)
        throw SignatureError("Invalid base64 text: incorrect padding");
    return out;
}

std::string encode_base64(std::string_view bytes)
{
    std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    _ensure_sodium();
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.find('\0'));
    return out;
}

std::string sign_bytes(std::string_view data, std::string_view private_key_base64)
{
    _ensure_sodium();
    const std::string seed = _decoded(private_key_base64, crypto_sign_SEEDBYTES, "The private key");
    unsigned char public_key[crypto_sign_PUBLICKEYBYTES];
    unsigned char secret_key[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(public_key, secret_key, _u(seed));
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                         secret_key);
    sodium_memzero(secret_key, sizeof secret_key);
    return encode_base64(std::string_view(reinterpret_cast<const char*>(signature), sizeof signature));
}

void verify_bytes(std::string_view data, std::string_view signature_base64, std::string_view public_key_base64)
{
    _ensure_sodium();
    const std::string key = decode_base64_lenient(public_key_base64);
    const std::string signature = decode_base64_lenient(signature_base64);
    if (key.size() != crypto_sign_PUBLICKEYBYTES)
        throw SignatureError("The public key must decode to 32 bytes, not " + std::to_string(key.size()));
    if (signature.size() != crypto_sign_BYTES)
        throw SignatureError("The signature must decode to 64 bytes, not " + std::to_string(signature.size()));
    if (crypto_sign_verify_detached(_u(signature), reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                                    _u(key))
        != 0)
        throw SignatureError("Signature verification failed");
}

std::filesystem::path write_detached_signature(const std::filesystem::path& path, std::string_view private_key_base64)
{
    std::filesystem::path signature_path = path;
    signature_path += SIGNATURE_FILE_SUFFIX;
    const std::string bytes = regular_file::read(path, "Cannot read the file to sign");
    const std::string text = sign_bytes(bytes, private_key_base64) + "\n";
    atomic_write_file(signature_path, text);
    return signature_path;
}

std::string public_key_for_private_key(std::string_view private_key_base64)
{
    _ensure_sodium();
    const std::string seed = _decoded(private_key_base64, crypto_sign_SEEDBYTES, "The private key");
    unsigned char public_key[crypto_sign_PUBLICKEYBYTES];
    unsigned char secret_key[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(public_key, secret_key, _u(seed));
    sodium_memzero(secret_key, sizeof secret_key);
    return encode_base64(std::string_view(reinterpret_cast<const char*>(public_key), sizeof public_key));
}

}   // namespace metadata_signature
