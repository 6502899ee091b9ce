#include "Common/Utils/Template/Obfuscation.h"

#include <stdexcept>

#include "Common/Utils/PyText.h"

namespace {

constexpr bool _mask_is_sound()
{
    for (char c : Obfuscation::mask) {
        if (c == '\0' || static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    // "{" XOR these gives JSON white space, which would let a plain file under a ".bin" name load.
    const char first = Obfuscation::mask.front();
    return first != '[' && first != 'q' && first != 'r' && first != 'v';
}
static_assert(_mask_is_sound());

}   // namespace

std::string Obfuscation::_mask_xor_bytes(std::string_view raw_bytes)
{
    std::string out(raw_bytes);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(out[i] ^ mask[i % mask_len]);
    return out;
}

std::string Obfuscation::obfuscate_str_to_bytes(std::string_view str)
{
    return _mask_xor_bytes(str);
}

std::string Obfuscation::deobfuscate_bytes_to_str(std::string_view raw_bytes)
{
    std::string text = _mask_xor_bytes(raw_bytes);
    if (!py_text::is_valid_utf8(text))
        throw std::runtime_error("settings bytes are not valid UTF-8");
    return text;
}
