#include "Common/Updater/updater.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Common/Utils/AsciiCase.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/process_environment.h"
#include "Common/Utils/ShownText.h"
#include "Hushlens/UIStrings.h"

namespace {

// The signed entry's digest of the new AppImage: 64 hex digits, compared in lower case.
std::optional<std::string> _signed_digest(const UpdateJson& platform_entry)
{
    if (!platform_entry.is_object())
        return std::nullopt;
    const auto it = platform_entry.find(std::string(updater::LINUX_APPIMAGE_SHA256_KEY));
    if (it == platform_entry.end() || !it->is_string())
        return std::nullopt;
    std::string digest = it->get<std::string>();
    if (digest.size() != 64)
        return std::nullopt;
    for (char& c : digest) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        c = ascii_lower(c);
    }
    return digest;
}

SoftwareUpdateController::Environment _tool_environment()
{
    auto env = updater::_current_environment();
    bool extract_and_run_set = false;
    for (const auto& [name, value] : env)
        extract_and_run_set = extract_and_run_set || name == "APPIMAGE_EXTRACT_AND_RUN";
    if (!extract_and_run_set)
        env.emplace_back("APPIMAGE_EXTRACT_AND_RUN", "1");
    return env;
}

std::string _appimage_from_environment()
{
    const char* value = std::getenv("APPIMAGE");
    if (value == nullptr || value[0] == '\0')
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_LINUX_REQUIRES_APPIMAGE().toStdString());
    return value;
}

// Whatever stands at the name goes first, so the copy never writes through a link left there; a folder stays and
// fails the copy. Made with the AppImage's mode by the copy.
void _make_staging_copy(const std::filesystem::path& appimage, const std::filesystem::path& staging)
{
    std::error_code stale;
    std::filesystem::remove(staging, stale);
    try {
        std::filesystem::copy_file(appimage, staging);
    } catch (...) {
        // A copy the disk could not hold would keep it full for the rest of the run.
        std::error_code ignored;
        std::filesystem::remove(staging, ignored);
        throw;
    }
}

// The tool may hand back a file it made afresh, with its own mode: the AppImage it becomes has to start as the old
// one did.
void _sync_file(const std::filesystem::path& path, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const char* failed = nullptr;
    if (fd < 0)
        failed = "cannot open the updated AppImage";
    else if (::fchmod(fd, mode) != 0)
        failed = "cannot set the updated AppImage's mode";
    else if (::fsync(fd) != 0)
        failed = "cannot sync the updated AppImage";
    const int saved_errno = errno;
    if (fd >= 0)
        ::close(fd);
    if (failed != nullptr)
        throw std::filesystem::filesystem_error(failed, path, std::error_code(saved_errno, std::generic_category()));
}

// Only the read, write and run bits: a set-id bit is not handed on to a downloaded build.
mode_t _permission_bits(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        throw std::filesystem::filesystem_error("cannot examine the AppImage", path,
                                                std::error_code(errno, std::generic_category()));
    return info.st_mode & 0777;
}

// Removes the copy on every way out but the rename that installs it.
class StagingCopy
{
public:
    explicit StagingCopy(std::filesystem::path path) : _path(std::move(path)) {}
    ~StagingCopy()
    {
        if (_path.empty())
            return;
        std::error_code error;
        std::filesystem::remove(_path, error);
        if (error)
            Logger::logw("Unable to remove the AppImage's staging copy:",
                         shown_text(std::filesystem::filesystem_error(error.message(), _path, error).what()));
    }
    StagingCopy(const StagingCopy&) = delete;
    StagingCopy& operator=(const StagingCopy&) = delete;

    const std::filesystem::path& path() const { return _path; }
    void installed() { _path.clear(); }

private:
    std::filesystem::path _path;
};

}   // namespace

namespace updater {

void _recover_interrupted_appimage_stage(const std::filesystem::path& appimage)
{
    std::filesystem::path staging = appimage;
    staging += std::string(APPIMAGE_STAGING_SUFFIX);
    std::filesystem::path previous = appimage;
    previous += std::string(APPIMAGE_PREVIOUS_SUFFIX);
    std::filesystem::path partial = previous;
    partial += std::string(APPIMAGE_PREVIOUS_PARTIAL_SUFFIX);
    std::error_code error;
    // The stage never put its copy in place: the AppImage is as it was.
    if (std::filesystem::remove(staging, error))
        Logger::logd("An interrupted update stage left its copy; removed", shown_text(staging.string()));
    // Earlier builds kept a copy beside an AppImage the tool rewrote in place; a copy cut short came first.
    std::filesystem::remove(partial, error);
    if (!std::filesystem::is_regular_file(previous, error))
        return;
    try {
        // This start runs from the file at the AppImage's place, so that file is whole and no older than the kept
        // copy: it may be one the user put there since. Only a missing AppImage is put back.
        if (!std::filesystem::exists(std::filesystem::symlink_status(appimage))) {
            std::filesystem::rename(previous, appimage);
            Logger::logw("An interrupted update stage was rolled back: the previous AppImage is back at",
                         shown_text(appimage.string()));
            return;
        }
        const bool same = std::filesystem::is_regular_file(appimage)
                          && _file_sha256_hex(appimage) == _file_sha256_hex(previous);
        std::filesystem::remove(previous);
        if (!same)
            Logger::logd("A copy kept by an earlier update stage was removed; the AppImage stays as it is at",
                         shown_text(appimage.string()));
    } catch (const std::exception& failure) {
        Logger::logw("Unable to clear up after an interrupted update stage:", shown_text(failure.what()));
    }
}

}   // namespace updater

std::string SoftwareUpdateController::_stage_linux_update(const std::string& channel_id, const UpdateJson& platform_entry)
{
    const std::string appimage_text = _appimage_from_environment();
    const std::filesystem::path appimage(appimage_text);
    // A missing AppImage fails before anything is copied.
    const auto appimage_identity = updater::_file_identity(appimage);
    // Taken after the identity: a file put there in between fails the identity check before the rename.
    const mode_t appimage_mode = _permission_bits(appimage);

    // The tool is trusted with the file the next launch runs: it has to produce exactly the signed build.
    const auto expected_digest = _signed_digest(platform_entry);
    if (!expected_digest)
        throw std::runtime_error("Linux update metadata has no AppImage digest.");
    // An earlier stage whose record has gone since (a feed that dropped the build for one check) left the signed
    // build in place: the tool would find nothing to change and the stage would fail.
    if (std::filesystem::is_regular_file(appimage) && updater::_file_sha256_hex(appimage) == *expected_digest) {
        Logger::logi("The AppImage already holds the signed update; nothing to download:", shown_text(appimage_text));
        return appimage_text;
    }

    const auto tool = updater::_linux_appimageupdatetool_path();
    if (!tool)
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_MISSING_APPIMAGEUPDATE().toStdString());

    // The tool rewrites a copy beside the AppImage (one folder, so the rename is atomic): the AppImage's place only
    // ever holds the old build or a checked one, whenever the program or the tool is killed.
    std::filesystem::path staging_path = appimage;
    staging_path += std::string(updater::APPIMAGE_STAGING_SUFFIX);
    _make_staging_copy(appimage, staging_path);
    StagingCopy staging(staging_path);
    const auto before_update = updater::_file_identity(staging.path());

    _run_native_updater(
        {tool->string(), "--overwrite", "--remove-old", staging.path().string()}, _tool_environment(),
        [this, channel_id](const UpdateJson& event) { _on_native_update_stage_event(channel_id, event); },
        [](std::string_view line) { return updater::_appimageupdatetool_progress_event(line); }, SIGKILL);

    if (updater::_file_identity(staging.path()) == before_update)
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_NOT_INSTALLED().toStdString());
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(staging.path()))
        || updater::_file_sha256_hex(staging.path()) != *expected_digest)
        throw std::runtime_error("Updated AppImage does not match the signed update metadata.");
    _sync_file(staging.path(), appimage_mode);
    // The user may have put another build there, or moved it, during the download: theirs is kept.
    std::error_code gone;
    if (!std::filesystem::exists(std::filesystem::symlink_status(appimage, gone))
        || updater::_file_identity(appimage) != appimage_identity)
        throw std::runtime_error("The AppImage was changed during the update; it is left as it is.");
    std::filesystem::rename(staging.path(), appimage);
    staging.installed();
    return appimage_text;
}

UpdateApplyResult SoftwareUpdateController::_launch_linux_staged_update(const StagedUpdate& staged_update,
                                                                       bool relaunch_application)
{
    // The staging has already replaced the AppImage in place; only starting it is left, and only where it is the
    // file staged: another copy sharing the state folder would restart still old.
    const std::string appimage = _appimage_from_environment();
    if (!updater::_staged_appimage_is_running(staged_update))
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_STAGED_UPDATE_MISSING().toStdString());
    if (!relaunch_application)
        return UpdateApplyResult(true, UIStrings::SOFTWARE_UPDATES_STATUS_UPDATE_READY().toStdString(),
                                 "staged_install_scheduled", false);
    updater::_schedule_linux_appimage_relaunch(appimage);
    return UpdateApplyResult(true, UIStrings::SOFTWARE_UPDATES_STATUS_RESTARTING_UPDATED_APPIMAGE().toStdString(),
                             "restart_requested", true);
}

namespace updater {

UpdateJson _file_identity_json(const std::filesystem::path& path)
{
    const auto [device, inode, size, modified_ns] = _file_identity(path);
    return UpdateJson::array({device, inode, size, modified_ns});
}

bool _staged_appimage_is_running(const StagedUpdate& staged_update)
{
    const char* appimage = std::getenv("APPIMAGE");
    if (appimage == nullptr || appimage[0] == '\0' || staged_update.artifact_path().empty()
        || !staged_update.artifact_identity().is_array())
        return false;
    if (std::filesystem::path(appimage).lexically_normal()
        != std::filesystem::path(staged_update.artifact_path()).lexically_normal())
        return false;
    try {
        return _file_identity_json(appimage) == staged_update.artifact_identity();
    } catch (const std::exception&) {
        return false;   // gone since the stage: nothing of it is left to start
    }
}

Environment _linux_appimage_relaunch_environment(Environment env)
{
    std::string current_appdir;
    for (const auto& [name, value] : env)
        if (name == "APPDIR")
            current_appdir = value;
    std::erase_if(env, [](const auto& entry) { return entry.first == "APPDIR" || entry.first == "APPIMAGE"; });
    if (current_appdir.empty())
        return env;

    // A plain text prefix, as the runtime itself puts the mount's folders in front.
    auto outside_mount = [&current_appdir](std::string_view entry) { return !entry.starts_with(current_appdir); };
    for (auto& [name, value] : env) {
        const bool search_path = std::find(std::begin(LINUX_APPIMAGE_MOUNT_SEARCH_PATHS),
                                           std::end(LINUX_APPIMAGE_MOUNT_SEARCH_PATHS), name)
                                 != std::end(LINUX_APPIMAGE_MOUNT_SEARCH_PATHS);
        if (!search_path || value.empty())
            continue;
        std::string kept;
        bool first = true;
        std::size_t start = 0;
        while (true) {
            const auto colon = value.find(':', start);
            const std::string_view entry = std::string_view(value).substr(
                start, colon == std::string::npos ? std::string::npos : colon - start);
            if (outside_mount(entry)) {
                if (!first)
                    kept += ':';
                kept += entry;
                first = false;
            }
            if (colon == std::string::npos)
                break;
            start = colon + 1;
        }
        value = kept;
    }
    std::erase_if(env, [&current_appdir](const auto& entry) {
        return entry.first == "SSL_CERT_FILE" && !entry.second.empty() && _path_is_within(entry.second, current_appdir);
    });
    return env;
}

std::vector<std::string> _linux_appimage_relaunch_command(pid_t application_pid, const std::string& appimage)
{
    return {"/bin/sh",
            "-c",
            std::string(LINUX_APPIMAGE_RELAUNCH_SCRIPT),
            std::string(LINUX_APPIMAGE_RELAUNCH_SHELL_NAME),
            std::to_string(application_pid),
            appimage};
}

void _schedule_linux_appimage_relaunch(const std::string& appimage)
{
    // Not registered with the helper processes: stop() at quit must leave it running. The new program judges the
    // session bus afresh, so it gets what this one was given, not what this one made of it.
    const Environment as_given = process_environment::as_found(_current_environment());
    _start_detached_process(_linux_appimage_relaunch_command(getpid(), appimage),
                            _linux_appimage_relaunch_environment(as_given));
}

}   // namespace updater
