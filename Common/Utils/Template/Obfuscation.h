#pragma once
#include <string>
#include <string_view>

// The masked form of settings files: every byte XOR one byte of a fixed 18-byte key, repeating; same
// length, no header or checksum. It only keeps the file from being read at a glance: nothing secret
// belongs in a settings file.
class Obfuscation
{
public:
    Obfuscation() = delete;

    static constexpr std::string_view mask = "Kx7#pL2m!Qv9@tR4z&";
    static constexpr std::size_t mask_len = 18;
    static_assert(mask.size() == mask_len);

    // Applying it twice gives the input back.
    static std::string _mask_xor_bytes(std::string_view raw_bytes);
    // UTF-8 text in, masked bytes out.
    static std::string obfuscate_str_to_bytes(std::string_view str);
    // Throws std::runtime_error when the unmasked bytes are not valid UTF-8; nothing is replaced.
    static std::string deobfuscate_bytes_to_str(std::string_view raw_bytes);
};
