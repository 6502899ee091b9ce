#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The libFuzzer entry points every target defines; the replay driver calls them the same way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace orvel_fuzz {

// A broken promise of the code under test: reported and turned into a crash, so both drivers keep the input.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

inline void check(bool condition, const char* what)
{
    if (!condition)
        fail(what);
}

inline std::string_view as_text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Splits an input into parts, each led by a two-byte little-endian length; a length beyond the rest takes the
// rest. A frame cut short stays a frame cut short.
std::vector<std::string> split_parts(std::string_view input, std::size_t max_parts = 16);
// The inverse, for building seeds.
std::string join_parts(const std::vector<std::string>& parts);

// A folder of its own under the system's temporary folder, removed when the process ends normally.
const std::filesystem::path& scratch_folder();

// Sends std::cout to nowhere: the client library logs every refused message there.
void silence_stdout();

}   // namespace orvel_fuzz
