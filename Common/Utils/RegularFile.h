#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Opening a file in a folder other programs can fill (the user folder): only a regular file is opened, and nothing
// is waited for on the way there (a FIFO without a writer, a device that answers slowly). Any thread; no state.
namespace regular_file {

// What stands at a path in place of a regular file. A folder is the system's own EISDIR ("Is a directory"); these
// are of category(), whose messages name the kind: "it is a FIFO, not a regular file".
enum class Refused { Fifo = 1, Socket, CharacterDevice, BlockDevice, Other };
const std::error_category& category() noexcept;

// The refusal of a file of this st_mode; none for a regular file.
std::error_code refusal(mode_t mode) noexcept;
// The refusal of what stands at the path, a link followed; none for a regular file, for nothing and for a path that
// cannot be looked at (the open then says why).
std::error_code refusal_at(const std::filesystem::path& path) noexcept;

// open(2) of a regular file, a link followed: O_CLOEXEC and O_NOCTTY added, O_NONBLOCK until the descriptor is known
// to be a regular file and then taken off. Answers the descriptor, the caller's to close. Throws
// std::filesystem::filesystem_error with `what`, the path and the open's errno or the refusal above.
int open(const std::filesystem::path& path, int flags, mode_t mode, const char* what);

// The whole of a regular file, opened as above. Throws std::filesystem::filesystem_error with `what` when it cannot
// be opened, and with `read_what` (`what` when none is given) when a read fails once it is open.
std::string read(const std::filesystem::path& path, const char* what, const char* read_what = nullptr);

// Writes all of `bytes` to a descriptor, again after EINTR or a short write; the write's errno when it fails.
std::error_code write_all(int fd, std::string_view bytes) noexcept;

// Replaces the content of a regular file (made with `mode` when missing) by `bytes`: for a file only the module that
// writes it reads, where the atomic writer's library is out of reach. Throws as open() does, also when the write
// fails (the file may then hold part of the bytes).
void write(const std::filesystem::path& path, std::string_view bytes, mode_t mode, const char* what);

}   // namespace regular_file
