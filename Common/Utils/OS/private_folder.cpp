#include "Common/Utils/OS/private_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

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
