#pragma once
#include <filesystem>
#include <string>

// The whole content of a file as bytes. Throws std::filesystem::filesystem_error with the errno and the
// path when it cannot be opened or read (a folder at the path included).
std::string read_file_bytes(const std::filesystem::path& path);
