#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The per-user data folder and the paths of the files the start-up needs first.
// State is written by the start-up on the main thread before other threads exist, then only read.
class UserFolderManager
{
public:
    UserFolderManager() = delete;

    static constexpr std::uintmax_t MAXIMUM_LOG_FILE_SIZE = 5242880;

    // The folder at the path, or a link there, is another account's: nothing in it may be read or written.
    struct ForeignFolderError : std::filesystem::filesystem_error {
        using std::filesystem::filesystem_error::filesystem_error;
    };

    // Forms the folder path for this system; false (and the old path kept) when that is not possible.
    static bool setName(const std::string& name);

    // The home the folder is formed in: HOME when it is absolute, else the account's home in the password file;
    // none when neither names one. Other per-user files (the login entry) are placed from it too, so that a
    // start with an odd HOME still finds them all where the folder is.
    static std::optional<std::string> homeFolder();

    // These throw std::logic_error until a setName call has succeeded.
    static std::string userFolderPath();
    static std::string logFilePath();
    static std::string globalConfigIniPath();
    static std::string calibrationBaseFilePath();   // a base name: files are derived from it

    // Creates the folder and the parents it lacks with mode 0700, carrying over the first older folder that
    // exists; an existing folder of the user's own that others may enter is set to 0700. Throws
    // std::filesystem::filesystem_error when something that is not a folder stands at the path, when the folder
    // or a link there is another account's but root's, or the folder is missing and the nearest folder above it that
    // exists is (ForeignFolderError, operation_not_permitted, naming that folder), or when copying or creating fails.
    static void createUserFolderIfNonExisting(const std::vector<std::string>& older_user_folder_paths_to_migrate_from = {});

    // Deletes the file when strictly larger than MAXIMUM_LOG_FILE_SIZE; a missing file is no error.
    static void removeFileIfTooBig(const std::string& filepath);
    static void removeLogFileIfTooBig();

    // Test seams: the kernel's system name ("Linux", "Darwin"); nullptr: the running system's.
    using SystemName = std::string (*)();
    static void set_system_name_for_testing(SystemName system_name);
    // The account's home in place of the password file's; nullptr: the password file's.
    using AccountHome = std::optional<std::string> (*)();
    static void set_account_home_for_testing(AccountHome account_home);
    static void reset_for_testing();
};
