#include "Common/Updater/updater.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "Common/Utils/AsciiCase.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/process_environment.h"
#include "Hushlens/UIStrings.h"

namespace {

std::string _os_error_text(const std::exception& error)
{
    return error.what();
}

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

// Puts the kept copy back over the AppImage; a failure leaves both files and is logged.
void _restore_previous(const std::filesystem::path& previous, const std::filesystem::path& appimage)
{
    std::error_code error;
    std::filesystem::rename(previous, appimage, error);
    if (error)
        Logger::logw("Unable to restore the previous AppImage:",
                     std::filesystem::filesystem_error(error.message(), previous, appimage, error).what());
}

// Copies the AppImage beside itself under a temporary name and renames the synced copy into place, so a kept copy
// is always whole: a stage killed at any moment leaves either no copy or one the next start can put back.
void _keep_previous(const std::filesystem::path& appimage, const std::filesystem::path& previous)
{
    std::filesystem::path partial = previous;
    partial += std::string(updater::APPIMAGE_PREVIOUS_PARTIAL_SUFFIX);
    // Made afresh: whatever stands at the name goes first, and the copy never writes through a link left there.
    std::error_code stale;
    std::filesystem::remove(partial, stale);
    try {
        std::filesystem::copy_file(appimage, partial);
        const int fd = ::open(partial.c_str(), O_RDONLY | O_CLOEXEC);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        const int saved_errno = errno;
        if (fd >= 0)
            ::close(fd);
        if (!synced)
            throw std::filesystem::filesystem_error("cannot sync the kept AppImage", partial,
                                                    std::error_code(saved_errno, std::generic_category()));
        std::filesystem::rename(partial, previous);
    } catch (...) {
        // A copy the disk could not hold would keep it full for the rest of the run.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw;
    }
}

}   // namespace

namespace updater {

void _recover_interrupted_appimage_stage(const std::filesystem::path& appimage)
{
    std::filesystem::path previous = appimage;
    previous += std::string(APPIMAGE_PREVIOUS_SUFFIX);
    std::filesystem::path partial = previous;
    partial += std::string(APPIMAGE_PREVIOUS_PARTIAL_SUFFIX);
    std::error_code error;
    // A copy cut short: the stage had not touched the AppImage yet.
    std::filesystem::remove(partial, error);
    if (!std::filesystem::is_regular_file(previous, error))
        return;
    try {
        if (std::filesystem::is_regular_file(appimage, error) && _file_sha256_hex(appimage) == _file_sha256_hex(previous)) {
            std::filesystem::remove(previous);
            return;
        }
        // The stage ended before its check: the AppImage may be cut or unchecked, the kept copy is whole.
        std::filesystem::rename(previous, appimage);
        Logger::logw("An interrupted update stage was rolled back: the previous AppImage is back at", appimage.string());
    } catch (const std::exception& failure) {
        Logger::logw("Unable to roll back an interrupted update stage:", failure.what());
    }
}

}   // namespace updater

std::string SoftwareUpdateController::_stage_linux_update(const std::string& channel_id, const UpdateJson& platform_entry)
{
    const std::string appimage_text = _appimage_from_environment();
    const std::filesystem::path appimage(appimage_text);
    const auto before_update = updater::_file_identity(appimage);

    // The tool is trusted with the file the next launch runs: it has to produce exactly the signed build.
    const auto expected_digest = _signed_digest(platform_entry);
    if (!expected_digest)
        throw std::runtime_error("Linux update metadata has no AppImage digest.");

    const auto tool = updater::_linux_appimageupdatetool_path();
    if (!tool)
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_MISSING_APPIMAGEUPDATE().toStdString());

    std::filesystem::path previous = appimage;
    previous += std::string(updater::APPIMAGE_PREVIOUS_SUFFIX);
    _keep_previous(appimage, previous);

    try {
        _run_native_updater(
            {tool->string(), "--overwrite", "--remove-old", appimage_text}, _tool_environment(),
            [this, channel_id](const UpdateJson& event) { _on_native_update_stage_event(channel_id, event); },
            [](std::string_view line) { return updater::_appimageupdatetool_progress_event(line); });
    } catch (...) {
        _restore_previous(previous, appimage);
        throw;
    }

    std::tuple<std::uint64_t, std::uint64_t, std::int64_t, std::int64_t> after_update;
    std::string digest;
    try {
        after_update = updater::_file_identity(appimage);
        if (after_update != before_update)
            digest = updater::_file_sha256_hex(appimage);
    } catch (...) {
        _restore_previous(previous, appimage);
        throw;
    }
    if (after_update == before_update) {
        std::error_code ignored;
        std::filesystem::remove(previous, ignored);
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_NOT_INSTALLED().toStdString());
    }
    if (digest != *expected_digest) {
        _restore_previous(previous, appimage);
        throw std::runtime_error("Updated AppImage does not match the signed update metadata.");
    }
    std::error_code removal;
    std::filesystem::remove(previous, removal);
    if (removal)
        Logger::logw("Unable to remove the previous AppImage:", _os_error_text(std::filesystem::filesystem_error(
                                                                    removal.message(), previous, removal)));
    return appimage_text;
}

UpdateApplyResult SoftwareUpdateController::_launch_linux_staged_update(bool relaunch_application)
{
    // The staging has already replaced the AppImage in place; only starting it is left.
    const std::string appimage = _appimage_from_environment();
    if (!relaunch_application)
        return UpdateApplyResult(true, UIStrings::SOFTWARE_UPDATES_STATUS_UPDATE_READY().toStdString(),
                                 "staged_install_scheduled", false);
    updater::_schedule_linux_appimage_relaunch(appimage);
    return UpdateApplyResult(true, UIStrings::SOFTWARE_UPDATES_STATUS_RESTARTING_UPDATED_APPIMAGE().toStdString(),
                             "restart_requested", true);
}

namespace updater {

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
