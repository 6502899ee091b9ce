#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/types.h>

// Folders that only this user can enter, for local sockets: a folder others can enter would let them take, block
// or listen in on what lies there.

// Whether the folder (links followed) is a directory of this user with mode 0700; false for a relative path.
bool is_private_folder(const std::string& folder);

// Makes the folder with mode 0700 when it is missing and answers true when it is then this user's own, not a link,
// and open to nobody else. A folder that exists and is foreign or open to others is refused, never changed; `why_not`
// then says what is wrong.
bool make_private_folder(const std::string& folder, std::string& why_not);

// Whether a file of this owner is another account's: neither this user's nor root's (a start once made with sudo
// leaves root's folders, which are no stranger's).
bool is_another_accounts(uid_t owner);

// Makes every missing folder of `folder`, parents first, with mode 0700 whatever the umask; folders that exist are
// left as they are, and nothing is made inside another account's folder (operation_not_permitted, naming it).
// Throws std::filesystem::filesystem_error naming the folder that could not be made.
void make_missing_folders_private(const std::filesystem::path& folder);

// FNV-1a of the bytes as 16 lower-case hex digits: the same for every build, so names derived from a path agree.
std::string fnv1a_hex(std::string_view bytes);
