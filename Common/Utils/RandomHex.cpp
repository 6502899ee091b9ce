#include "Common/Utils/RandomHex.h"

#include <cerrno>
#include <stdexcept>
#include <sys/random.h>
#include <vector>

std::string random_hex(std::size_t byte_count)
{
    std::vector<unsigned char> bytes(byte_count);
    std::size_t filled = 0;
    while (filled < byte_count) {
        const ssize_t got = ::getrandom(bytes.data() + filled, byte_count - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw std::runtime_error("random_hex: no random bytes");
        filled += static_cast<std::size_t>(got);
    }
    static const char* HEX = "0123456789abcdef";
    std::string text;
    text.reserve(byte_count * 2);
    for (unsigned char byte : bytes) {
        text += HEX[byte >> 4];
        text += HEX[byte & 15];
    }
    return text;
}
