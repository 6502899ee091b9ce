#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace orvel_test {

// A D-Bus address for a socket at `path`. The address format carries only letters, digits and -_/.\* as they are;
// every other byte (a space, the bytes of "ë" in a temporary folder named so) is %-escaped, else dbus-daemon refuses
// the address.
inline std::string dbus_unix_path_address(const std::string& path)
{
    std::string address = "unix:path=";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')
            || std::string_view("-_/.\\*").find(c) != std::string_view::npos) {
            address += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02x", byte);
            address += escaped;
        }
    }
    return address;
}

}   // namespace orvel_test
