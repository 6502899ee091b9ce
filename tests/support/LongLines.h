#pragma once
#include <cstddef>
#include <string>

// Lines a matcher that recurses per character cannot take: one of several megabytes, one of 100,000 quotes and
// one of 100,000 braces. A reader must pass over them (or read them whole) and go on with the next line.
namespace orvel_test {

inline constexpr std::size_t MEGABYTES_LINE_LENGTH = std::size_t{4} << 20;
inline constexpr std::size_t PUNCTUATION_LINE_LENGTH = 100000;

inline std::string megabytes_of(char c)
{
    return std::string(MEGABYTES_LINE_LENGTH, c);
}

inline std::string quotes_line()
{
    return std::string(PUNCTUATION_LINE_LENGTH, '"');
}

inline std::string braces_line()
{
    return std::string(PUNCTUATION_LINE_LENGTH, '{');
}

// The quotes line and the braces line, each ended by a line break.
inline std::string punctuation_lines()
{
    return quotes_line() + "\n" + braces_line() + "\n";
}

}   // namespace orvel_test
