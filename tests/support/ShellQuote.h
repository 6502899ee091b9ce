#pragma once
#include <string>

namespace orvel_test {

// One word of a command given to sh (popen, system): single-quoted, so a path with spaces, quotes or other letters
// (a checkout in "/home/dev/My Projects") stays one argument.
inline std::string shell_quoted(const std::string& word)
{
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

}   // namespace orvel_test
