#pragma once
#include <string>

// Case for the protocols' and the system's own ASCII words (header names, parameter names, session types). The C
// library's tolower follows the user's locale, and a Turkish one leaves 'I' as it is.
inline char ascii_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string ascii_lowered(std::string text)
{
    for (char& c : text)
        c = ascii_lower(c);
    return text;
}
