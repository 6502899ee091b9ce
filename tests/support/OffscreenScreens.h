#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

namespace orvel_test {

inline bool is_ascii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Qt reads QT_QPA_PLATFORM as Latin-1, so the offscreen platform does not find a screen layout file whose path has
// other characters (a checkout in /home/jürgen/src, a temporary folder of such a name). Such a file is read through
// a copy at a path of ASCII only: in the temporary folder when its path is ASCII, else in /tmp, in a folder of this
// user's own. Answers the path to give the platform, or the given one where no copy can be made.
inline std::string ascii_screen_layout_path(const std::filesystem::path& layout)
{
    namespace fs = std::filesystem;
    const std::string text = layout.string();
    if (is_ascii(text))
        return text;
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error || !is_ascii(base.string()))
        base = "/tmp";
    const fs::path folder = base / ("orvel-screens-" + std::to_string(::getuid()));
    ::mkdir(folder.c_str(), 0700);
    struct stat seen {};
    if (::lstat(folder.c_str(), &seen) != 0 || !S_ISDIR(seen.st_mode) || seen.st_uid != ::getuid())
        return text;
    std::ifstream in(layout, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        return text;
    // Named by the content (FNV-1a): the layouts of every test's scratch folder share one copy.
    std::uint64_t hash = 1469598103934665603ULL;
    for (const unsigned char c : content)
        hash = (hash ^ c) * 1099511628211ULL;
    std::ostringstream name;
    name << std::hex << hash << ".json";
    const fs::path copy = folder / name.str();
    // Written beside and renamed: tests that run at once may copy the same file.
    const fs::path partial = folder / (name.str() + "." + std::to_string(::getpid()) + ".partial");
    bool written = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << content;
        written = out.good();
    }
    if (written)
        fs::rename(partial, copy, error);
    if (!written || error) {
        fs::remove(partial, error);
        return text;
    }
    return copy.string();
}

// "offscreen:configfile=<layout>", with a path the platform can open.
inline std::string offscreen_with_screens(const std::filesystem::path& layout)
{
    return "offscreen:configfile=" + ascii_screen_layout_path(layout);
}

// The same for the layout a test's environment names in QT_QPA_PLATFORM, for the test program and the programs it
// starts.
inline void give_the_platform_a_readable_screen_layout()
{
    const char* value = std::getenv("QT_QPA_PLATFORM");
    if (value == nullptr)
        return;
    const std::string platform = value;
    const std::string key = "configfile=";
    const auto start = platform.find(key);
    if (platform.rfind("offscreen", 0) != 0 || start == std::string::npos)
        return;
    const auto path_start = start + key.size();
    const auto path_end = platform.find(':', path_start);
    const std::string path = platform.substr(path_start, path_end - path_start);
    const std::string readable = ascii_screen_layout_path(path);
    if (readable != path)
        ::setenv("QT_QPA_PLATFORM",
            (platform.substr(0, path_start) + readable
                + (path_end == std::string::npos ? std::string() : platform.substr(path_end)))
                .c_str(),
            1);
}

}   // namespace orvel_test
