#include "Common/Updater/updater.h"

#include <system_error>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/FileRead.h"
#include "Common/Utils/OS/Logger.h"

namespace updater {

// The state files' form: two-blank indentation, ASCII with \u escapes, insertion order, one final line feed.
std::string _state_json_text(const UpdateJson& state)
{
    orvel_json::WriteOptions options;
    options.indent = 2;
    options.ensure_ascii = true;
    options.trailing_newline = true;
    return orvel_json::dump(state, options);
}

}   // namespace updater

std::optional<std::filesystem::path> SoftwareUpdateController::_state_file(std::string_view file_name) const
{
    if (!_state_dir)
        return std::nullopt;
    return *_state_dir / std::string(file_name);
}

std::optional<UpdateJson> SoftwareUpdateController::_read_state_json(std::string_view file_name, bool* unreadable) const
{
    if (unreadable != nullptr)
        *unreadable = false;
    const auto path = _state_file(file_name);
    if (!path)
        return std::nullopt;
    try {
        UpdateJson value = orvel_json::parse(read_regular_file_bytes(*path));
        if (!value.is_object())
            return std::nullopt;
        return value;
    } catch (const std::filesystem::filesystem_error& error) {
        // A file where one of its folders belongs leaves no room for it either; the write says why, once a check.
        if (error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory)
            return std::nullopt;
        if (unreadable != nullptr)
            *unreadable = true;
        Logger::logw("Unable to load software update state '" + std::string(file_name) + "':", error.what());
    } catch (const std::exception& error) {
        Logger::logw("Unable to load software update state '" + std::string(file_name) + "':", error.what());
    }
    return std::nullopt;
}

bool SoftwareUpdateController::_write_state_json(std::string_view file_name, const UpdateJson& state)
{
    const auto path = _state_file(file_name);
    if (!path)
        return false;
    try {
        std::filesystem::create_directories(*_state_dir);
        atomic_write_file(*path, updater::_state_json_text(state));
        return true;
    } catch (const std::exception& error) {
        Logger::logw("Unable to persist software update state '" + std::string(file_name) + "':", error.what());
    }
    return false;
}

void SoftwareUpdateController::_write_changed_state_json(std::string_view file_name, const UpdateJson& state,
                                                         bool read_unreadable)
{
    // A read that failed (a disk or a share that hiccups) gave none of the file's other entries: they stay on disk,
    // and the next read that works has them all.
    if (read_unreadable) {
        Logger::logw("Unable to persist software update state '" + std::string(file_name) + "':",
                     "its content could not be read, so it is left as it was");
        return;
    }
    _write_state_json(file_name, state);
}

void SoftwareUpdateController::_remove_state_file(std::string_view file_name)
{
    const auto path = _state_file(file_name);
    if (!path)
        return;
    std::error_code error;
    std::filesystem::remove(*path, error);
    if (error)
        Logger::logw("Unable to remove software update state '" + std::string(file_name) + "':",
                     std::filesystem::filesystem_error(error.message(), *path, error).what());
}
