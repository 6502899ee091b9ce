#pragma once

#include <optional>
#include <string>
#include <vector>

// Where a program named without a slash is looked for: the absolute folders of PATH, in their order. An empty or
// relative entry is passed over: it would find the program in whatever folder the program was started from (a
// download folder, a game's folder), so a file planted there would run in its place.
namespace program_search_path {

// As the C library's exec without PATH.
inline constexpr const char* DEFAULT_FOLDERS = "/bin:/usr/bin";

// The folders of `path_value` that are searched; nullptr or an empty value stands for DEFAULT_FOLDERS.
std::vector<std::string> folders(const char* path_value);

// Whether `path_value` holds a relative entry; an empty one does not count (Qt's own lookups skip those).
bool has_relative_entries(const char* path_value);

// The first executable regular file `name` in folders(path_value), as folder + "/" + name (links not resolved).
// A name with a slash is no name to look for: nothing is found.
std::optional<std::string> find_program(const std::string& name, const char* path_value);

// Same, on this process's PATH.
std::optional<std::string> find_program(const std::string& name);

}   // namespace program_search_path
