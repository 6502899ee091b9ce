#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <streambuf>
#include <system_error>

#include "fuzz/FuzzTarget.h"

namespace orvel_fuzz {

std::vector<std::string> split_parts(std::string_view input, std::size_t max_parts)
{
    std::vector<std::string> parts;
    while (input.size() >= 2 && parts.size() + 1 < max_parts) {
        const std::size_t length = static_cast<std::uint8_t>(input[0]) | (static_cast<std::uint8_t>(input[1]) << 8);
        input.remove_prefix(2);
        const std::size_t taken = std::min(length, input.size());
        parts.emplace_back(input.substr(0, taken));
        input.remove_prefix(taken);
    }
    if (!input.empty())
        parts.emplace_back(input);
    return parts;
}

std::string join_parts(const std::vector<std::string>& parts)
{
    std::string out;
    for (const auto& part : parts) {
        out += static_cast<char>(part.size() & 0xff);
        out += static_cast<char>((part.size() >> 8) & 0xff);
        out += part;
    }
    return out;
}

namespace {

struct Scratch {
    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvel-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            fail("cannot create a scratch folder");
        path = pattern;
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

class NullBuffer : public std::streambuf
{
protected:
    int overflow(int c) override { return c == traits_type::eof() ? 0 : c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}   // namespace

const std::filesystem::path& scratch_folder()
{
    static const Scratch scratch;
    return scratch.path;
}

void silence_stdout()
{
    static NullBuffer nowhere;
    std::cout.rdbuf(&nowhere);
}

}   // namespace orvel_fuzz
