#pragma once
#include <filesystem>
#include <string>

// The whole content of a file as bytes. Throws std::filesystem::filesystem_error with the errno and the
// path when it cannot be opened or read (a folder at the path included).
std::string read_file_bytes(const std::filesystem::path& path);

// The same for a file of a folder other programs can fill (the user folder): only a regular file is read, and a
// FIFO, a socket or a device there is refused at once (RegularFile.h), never waited for.
std::string read_regular_file_bytes(const std::filesystem::path& path);
