#include "Common/Utils/OS/UserFolderManager.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/ShownText.h"
#include "Common/Utils/OS/private_folder.h"

namespace fs = std::filesystem;

namespace {

// Replaced, never freed: readers on other threads may still hold the old text.
std::atomic<std::string*> g_name{nullptr};
std::atomic<std::string*> g_folder_path{nullptr};
std::atomic<UserFolderManager::SystemName> g_system_name{nullptr};
std::atomic<UserFolderManager::AccountHome> g_account_home{nullptr};

// Every text ever published stays owned here (and so reachable) for the life of the process.
std::string* _keep(std::string text)
{
    static std::mutex lock;
    static auto* kept = new std::vector<std::unique_ptr<std::string>>();
    const std::lock_guard<std::mutex> guard(lock);
    kept->push_back(std::make_unique<std::string>(std::move(text)));
    return kept->back().get();
}

std::string _running_system_name()
{
    struct utsname info = {};
    if (::uname(&info) != 0)
        return {};
    return info.sysname;
}

std::string _join(const std::string& first, const std::string& second)
{
    if (!first.empty() && first.back() == '/')
        return first + second;
    return first + "/" + second;
}

std::optional<std::string> _password_file_home()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry = {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    if (found->pw_dir == nullptr)
        return std::nullopt;
    return std::string(found->pw_dir);
}

// HOME unless it is empty or relative, which would make the folder move with the working folder.
std::optional<std::string> _home_folder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home);
    const UserFolderManager::AccountHome seam = g_account_home.load();
    const std::optional<std::string> account = seam != nullptr ? seam() : _password_file_home();
    if (!account || account->empty() || account->front() != '/')
        return std::nullopt;
    return account;
}

using VisitedFolders = std::set<std::pair<dev_t, ino_t>>;

void _copy_stat(const fs::path& from, const fs::path& to)
{
    fs::permissions(to, fs::status(from).permissions(), fs::perm_options::replace);
    fs::last_write_time(to, fs::last_write_time(from));
}

// Links are followed; a folder that leads back to one of its own parents would copy forever.
void _copy_tree(const fs::path& from, const fs::path& to, VisitedFolders& parents)
{
    struct stat info = {};
    if (::stat(from.c_str(), &info) != 0)
        throw fs::filesystem_error("UserFolderManager: cannot read folder", from,
                                   std::error_code(errno, std::generic_category()));
    if (!S_ISDIR(info.st_mode))
        throw fs::filesystem_error("UserFolderManager: not a folder", from,
                                   std::make_error_code(std::errc::not_a_directory));
    const auto key = std::make_pair(info.st_dev, info.st_ino);
    if (!parents.insert(key).second)
        throw fs::filesystem_error("UserFolderManager: folder link loop", from,
                                   std::make_error_code(std::errc::too_many_symbolic_link_levels));
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        const fs::file_status status = fs::status(entry.path());
        if (fs::is_directory(status)) {
            _copy_tree(entry.path(), target, parents);
        } else if (fs::is_regular_file(status)) {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
            _copy_stat(entry.path(), target);
        } else if (!fs::exists(status)) {
            throw fs::filesystem_error("UserFolderManager: broken link", entry.path(),
                                       std::make_error_code(std::errc::no_such_file_or_directory));
        }
        // Sockets and pipes (the client endpoints) are made afresh by their owners and not carried over.
    }
    _copy_stat(from, to);
    parents.erase(key);
}

// Goes on past every error: whatever cannot be removed stays.
void _remove_tree_ignoring_errors(const fs::path& path)
{
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(path, ignored))) {
        for (fs::directory_iterator it(path, ignored), end; it != end; it.increment(ignored))
            _remove_tree_ignoring_errors(it->path());
    }
    fs::remove(path, ignored);
}

// The folder holds the settings, the configuration the start obeys and the single-instance channel: one another
// account owns, or may write, is not the user's to run in.
void _check_existing_folder(const fs::path& folder)
{
    struct stat link {};
    struct stat info {};
    if (::lstat(folder.c_str(), &link) != 0)
        throw fs::filesystem_error("UserFolderManager: cannot read folder", folder,
                                   std::error_code(errno, std::generic_category()));
    // A plain file here would make every later write into the folder fail, the log first.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw fs::filesystem_error("UserFolderManager: not a folder", folder,
                                   std::make_error_code(std::errc::not_a_directory));
    if (is_another_accounts(link.st_uid) || is_another_accounts(info.st_uid))
        throw UserFolderManager::ForeignFolderError("UserFolderManager: the folder belongs to another account", folder,
                                                    std::make_error_code(std::errc::operation_not_permitted));
    if (info.st_uid != ::geteuid())
        return;
    // Readable is as bad as writable: the log and the settings are made under the umask, often readable by all.
    if ((info.st_mode & 077) == 0)
        return;
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    // A file system that keeps no modes (a FAT or NTFS drive the folder links to) refuses: the folder is used as
    // it is, as before.
    if (::chmod(folder.c_str(), 0700) != 0) {
        const int error = errno;
        Logger::logw("UserFolderManager.createUserFolderIfNonExisting: " + shown_text(folder.string())
                     + " is open to other accounts (mode " + mode + ") and cannot be made private: "
                     + std::error_code(error, std::generic_category()).message());
    }
}

// A start as root with another account's HOME (sudo keeping the caller's environment) finds no folder yet: the
// parents it would make (~/.local, ~/.config's neighbours) would be root's, mode 0700, closed to that account.
void _check_nearest_existing_parent(const fs::path& folder)
{
    for (fs::path parent = folder.parent_path(); !parent.empty(); parent = parent.parent_path()) {
        struct stat link {};
        if (::lstat(parent.c_str(), &link) != 0) {
            if (errno == ENOENT && parent != parent.parent_path())
                continue;
            return;   // the making says why
        }
        struct stat info {};
        const bool followed = ::stat(parent.c_str(), &info) == 0;
        if (is_another_accounts(link.st_uid) || (followed && is_another_accounts(info.st_uid)))
            throw UserFolderManager::ForeignFolderError("UserFolderManager: the folder would be made in another "
                                                        "account's folder", parent,
                                                        std::make_error_code(std::errc::operation_not_permitted));
        return;
    }
}

}   // namespace

bool UserFolderManager::setName(const std::string& name)
{
    g_name.store(_keep(name));
    try {
        const SystemName seam = g_system_name.load();
        const std::string system = seam != nullptr ? seam() : _running_system_name();
        const std::optional<std::string> home = _home_folder();
        if (!home)
            return false;
        std::string base;
        if (system == "Darwin")
            base = _join(_join(*home, "Library"), "Application Support");
        else if (system == "Linux")
            base = _join(_join(*home, ".local"), "share");
        else
            return false;
        g_folder_path.store(_keep(_join(base, name)));
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<std::string> UserFolderManager::homeFolder()
{
    try {
        return _home_folder();
    } catch (...) {   // the buffer or the text could not be had
        return std::nullopt;
    }
}

std::string UserFolderManager::userFolderPath()
{
    const std::string* path = g_folder_path.load();
    if (path == nullptr)
        throw std::logic_error("UserFolderManager: no user folder set");
    return *path;
}

std::string UserFolderManager::logFilePath()
{
    return _join(userFolderPath(), "log.txt");
}

std::string UserFolderManager::globalConfigIniPath()
{
    return _join(userFolderPath(), "config.ini");
}

std::string UserFolderManager::calibrationBaseFilePath()
{
    return _join(userFolderPath(), "calibration.bin");
}

void UserFolderManager::createUserFolderIfNonExisting(const std::vector<std::string>& older_user_folder_paths_to_migrate_from)
{
    const fs::path folder = userFolderPath();
    if (fs::exists(fs::symlink_status(folder))) {
        _check_existing_folder(folder);
        return;
    }
    _check_nearest_existing_parent(folder);
    make_missing_folders_private(folder.parent_path());
    for (const std::string& older : older_user_folder_paths_to_migrate_from) {
        if (!fs::exists(fs::symlink_status(older)))
            continue;
        VisitedFolders parents;
        _copy_tree(older, folder, parents);
        _remove_tree_ignoring_errors(older);
        break;
    }
    make_missing_folders_private(folder);
    // The single-instance channel lives here: no other account may reach into the folder.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

void UserFolderManager::removeFileIfTooBig(const std::string& filepath)
{
    std::error_code unknown;
    if (!fs::exists(filepath, unknown) || unknown)
        return;
    if (fs::file_size(filepath, unknown) <= MAXIMUM_LOG_FILE_SIZE || unknown)
        return;
    // A folder that refuses the removal keeps the file: the start goes on, and its writes meet the same refusal.
    std::error_code refused;
    if (!fs::remove(filepath, refused) && refused)
        Logger::logw("UserFolderManager.removeFileIfTooBig: cannot remove " + shown_text(filepath) + ":", refused.message());
}

void UserFolderManager::removeLogFileIfTooBig()
{
    removeFileIfTooBig(logFilePath());
}

void UserFolderManager::set_system_name_for_testing(SystemName system_name)
{
    g_system_name.store(system_name);
}

void UserFolderManager::set_account_home_for_testing(AccountHome account_home)
{
    g_account_home.store(account_home);
}

void UserFolderManager::reset_for_testing()
{
    g_system_name.store(nullptr);
    g_account_home.store(nullptr);
    g_name.store(nullptr);
    g_folder_path.store(nullptr);
}
