#include "Common/Utils/OS/private_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool _is_own_private_directory(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
}

}   // namespace

bool is_private_folder(const std::string& folder)
{
    if (folder.empty() || folder[0] != '/')
        return false;
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && _is_own_private_directory(info);
}

bool make_private_folder(const std::string& folder, std::string& why_not)
{
    if (folder.empty() || folder[0] != '/') {
        why_not = "not an absolute path: " + folder;
        return false;
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why_not = "cannot create " + folder + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        why_not = "cannot read " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        why_not = folder + " is not a folder";
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        why_not = folder + " belongs to another user";
        return false;
    }
    if (!_is_own_private_directory(info)) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        why_not = folder + " has mode " + mode + ", not 0700";
        return false;
    }
    return true;
}

bool is_another_accounts(uid_t owner)
{
    return owner != ::geteuid() && owner != 0;
}

void make_missing_folders_private(const std::filesystem::path& folder)
{
    std::filesystem::path made;
    uid_t parent_owner = 0;   // the root folder's
    for (const std::filesystem::path& part : folder) {
        const std::filesystem::path parent = made;
        made /= part;
        if (part.empty() || part == made.root_path())
            continue;
        struct stat info {};
        // Root making folders in another account's home (sudo keeping HOME) would leave them closed to it for good.
        if (is_another_accounts(parent_owner)) {
            if (::stat(made.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                parent_owner = info.st_uid;
                continue;
            }
            throw std::filesystem::filesystem_error("cannot create a folder in another account's folder", parent,
                                                    std::make_error_code(std::errc::operation_not_permitted));
        }
        if (::mkdir(made.c_str(), 0700) == 0) {
            // A umask that takes the owner's own bits would leave a folder we cannot fill.
            if (::chmod(made.c_str(), 0700) != 0)
                throw std::filesystem::filesystem_error("cannot set the mode of the folder", made,
                                                        std::error_code(errno, std::generic_category()));
            parent_owner = ::geteuid();
            continue;
        }
        const int error = errno;
        if (error != EEXIST)
            throw std::filesystem::filesystem_error("cannot create the folder", made,
                                                    std::error_code(error, std::generic_category()));
        if (::stat(made.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            throw std::filesystem::filesystem_error("cannot create the folder", made,
                                                    std::make_error_code(std::errc::not_a_directory));
        parent_owner = info.st_uid;
    }
}

std::string fnv1a_hex(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char hex[17] = {};
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}
