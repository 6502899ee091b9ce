#pragma once
#include <string>
#include <string_view>

// A text from outside (a device's own name, a command-line word, a name from a file) as a log line or the
// terminal shows it: C0 controls and DEL as \xhh, so it can neither end the line nor drive a terminal. Everything
// else, UTF-8 included, stays as it is.
inline std::string shown_text(std::string_view text)
{
    static constexpr char HEX[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            shown += HEX[byte >> 4];
            shown += HEX[byte & 0x0F];
        } else {
            shown += c;
        }
    }
    return shown;
}
