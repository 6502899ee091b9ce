#pragma once
#include <chrono>
#include <filesystem>
#include <string_view>

#include "Common/Utils/AtomicFile.h"

// Renames a file that cannot be used to "<name>.<tag>-YYYYMMDD-HHMMSS" (local time) in its own folder, so
// that it is kept for the user instead of being overwritten; "-2", "-3", ... follow when that name is taken.
// Answers the new path. Throws std::filesystem::filesystem_error when the rename fails.
std::filesystem::path move_aside(const std::filesystem::path& file, std::string_view tag,
                                 std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// The same name for a copy that leaves the file in place: a hard link where the file system has them (the file's
// replacement by a rename then leaves the copy alone), else a copy of the bytes with the file's permission bits.
// The copy and its name are flushed to disk before it returns, so a replacement written next cannot outlive it.
// Answers the copy's path. Throws std::filesystem::filesystem_error when neither can be made, or when the file is no
// regular file (RegularFile.h; nothing is opened then); a copy that fails part-way, or cannot be flushed, is removed.
std::filesystem::path copy_aside(const std::filesystem::path& file, std::string_view tag,
                                 std::chrono::system_clock::time_point now = std::chrono::system_clock::now(),
                                 FileOperations& operations = FileOperations::system());
