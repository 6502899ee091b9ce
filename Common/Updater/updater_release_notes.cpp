#include "Common/Updater/updater.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/FileRead.h"
#include "Common/Utils/RegularFile.h"
#include "Common/Utils/Network/HttpClient.h"
#include "Common/Utils/OS/Logger.h"

namespace {

constexpr std::size_t MAX_VIEWED_RELEASE_NOTES = 100;

std::string _member_text(const UpdateJson& object, const char* key)
{
    const auto it = object.find(key);
    return it == object.end() ? std::string() : updater::_json_text(*it);
}

UpdateJson _acknowledgement(const std::string& channel_id, const std::string& build_id)
{
    UpdateJson entry = UpdateJson::object();
    entry["channel_id"] = channel_id;
    entry["build_id"] = build_id;
    return entry;
}

bool _is_acknowledgement(const UpdateJson& element, const std::string& channel_id, const std::string& build_id)
{
    return element.is_object() && element.size() == 2 && element.contains("channel_id") && element.contains("build_id")
           && element["channel_id"] == channel_id && element["build_id"] == build_id;
}

bool _is_old_release_notes_name(const std::string& name)
{
    return name.size() >= std::string("release-notes-.html").size() && name.rfind("release-notes-", 0) == 0
           && name.compare(name.size() - 5, 5, ".html") == 0;
}

// The file directly inside the folder that `name` names, or nothing for a name that leads elsewhere.
std::optional<std::filesystem::path> _direct_child(const std::filesystem::path& folder, const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    const std::filesystem::path candidate = folder / name;
    if (candidate.parent_path().lexically_normal() != folder.lexically_normal())
        return std::nullopt;
    const auto file_name = candidate.filename().string();
    if (file_name.empty() || file_name == "." || file_name == "..")
        return std::nullopt;
    return candidate;
}

void _delete_old_release_notes(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> old;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (_is_old_release_notes_name(entry.path().filename().string()))
            old.push_back(entry.path());
    for (const auto& path : old)
        std::filesystem::remove(path);
}

// Writes the bytes to the named temporary file beside the target, syncs them, then renames it over the target.
void _write_through_temporary(const std::filesystem::path& target, const std::string& temporary_name,
                              const std::string& bytes)
{
    const std::filesystem::path temporary = target.parent_path() / temporary_name;
    // The state folder lies in the user folder: whatever stands at the name must not hold the write.
    // Truncated once known to be a regular file's: O_TRUNC at the open would reach a device put there meanwhile. A
    // link, a FIFO, a socket or a device at the name is taken away first, never followed or waited on; one put
    // back meanwhile is refused.
    clear_stray_temporary(temporary);
    const int fd = regular_file::open(temporary, O_WRONLY | O_CREAT | O_NOFOLLOW, 0644, "Unable to write");
    // A write the disk could not finish leaves no part of it behind: nothing else clears a regular file there.
    const auto fail = [&](int error) {
        ::close(fd);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::filesystem::filesystem_error("Unable to write", temporary, std::error_code(error, std::generic_category()));
    };
    if (::ftruncate(fd, 0) != 0)
        fail(errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail(errno ? errno : EIO);
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        fail(errno);
    ::close(fd);
    std::error_code renamed;
    std::filesystem::rename(temporary, target, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::filesystem::filesystem_error("Unable to write", temporary, target, renamed);
    }
}

}   // namespace

std::string SoftwareUpdateController::_fetch_release_notes(const std::string& release_notes_url)
{
    HttpClient::Request request;
    request.url = _feed_config.build_url(release_notes_url);
    Logger::logd("Fetching update release notes:", _feed_config.build_url_for_logging(release_notes_url));
    request.follow_redirects = true;
    request.timeout = std::chrono::milliseconds(0);
    request.connect_timeout = updater::FEED_REQUEST_TIMEOUT_SEC;
    request.idle_timeout = updater::FEED_REQUEST_TIMEOUT_SEC;
    request.max_response_bytes = updater::MAX_RELEASE_NOTES_BYTES;
    request.should_abort = [this] { return _shutdown_requested.load(); };   // a quit does not wait for the feed
    const auto response = HttpClient().send(request);
    if (response.error == HttpClient::ErrorKind::TooLarge)
        throw std::runtime_error("Release notes exceed the maximum supported size");
    if (!response.completed())
        throw std::runtime_error(response.error_text);
    if (!response.success())
        throw std::runtime_error("HTTP Error " + std::to_string(response.status) + " for "
                                 + _feed_config.build_url_for_logging(release_notes_url));
    const QString text = QString::fromUtf8(response.body);
    if (text.toUtf8().toStdString() != response.body)
        throw std::runtime_error("The release notes are not valid UTF-8 text");
    return response.body;
}

bool SoftwareUpdateController::_release_notes_were_viewed(const std::string& channel_id,
                                                          const std::string& build_id) const
{
    const UpdateJson viewed = _read_state_json(updater::VIEWED_RELEASE_NOTES_FILE_NAME).value_or(UpdateJson::object());
    const auto documents = viewed.find("documents");
    if (documents == viewed.end() || !documents->is_array())
        return false;
    for (const auto& element : *documents)
        if (_is_acknowledgement(element, channel_id, build_id))
            return true;
    return false;
}

bool SoftwareUpdateController::release_notes_were_viewed(const std::string& channel_id, const std::string& build_id) const
{
    return _release_notes_were_viewed(channel_id, build_id);
}

void SoftwareUpdateController::_mark_release_notes_pending(const UpdateCheckResult& check_result)
{
    if (!_state_dir || check_result.release_notes_html().empty())
        return;
    if (_release_notes_were_viewed(check_result.channel_id(), check_result.available_build_id()))
        return;
    UpdateJson metadata = UpdateJson::object();
    metadata["build_id"] = check_result.available_build_id();
    metadata["version"] = check_result.available_version();
    metadata["channel_id"] = check_result.channel_id();
    metadata["file_name"] = std::string(updater::PENDING_RELEASE_NOTES_DOCUMENT_FILE_NAME);
    try {
        std::filesystem::create_directories(*_state_dir);
        _write_through_temporary(*_state_dir / std::string(updater::PENDING_RELEASE_NOTES_DOCUMENT_FILE_NAME),
                                 "pending-release-notes.html.tmp", check_result.release_notes_html());
        _write_through_temporary(*_state_dir / std::string(updater::PENDING_RELEASE_NOTES_FILE_NAME),
                                 "pending-release-notes.tmp", updater::_state_json_text(metadata));
        _delete_old_release_notes(*_state_dir);
    } catch (const std::exception& error) {
        Logger::logw("Unable to persist update release notes:", error.what());
    }
}

std::optional<ReleaseNotesDocument> SoftwareUpdateController::installed_release_notes()
{
    if (!_state_dir)
        return std::nullopt;
    const auto metadata_path = *_state_dir / std::string(updater::PENDING_RELEASE_NOTES_FILE_NAME);
    try {
        std::error_code missing;
        if (!std::filesystem::exists(metadata_path, missing))
            return std::nullopt;
        const UpdateJson metadata = orvel_json::parse(read_regular_file_bytes(metadata_path));
        if (!metadata.is_object())
            throw std::runtime_error("The pending release notes are not a JSON object");
        const std::string build_id = _member_text(metadata, "build_id");
        if (build_id != _running_build_id)
            return std::nullopt;
        const std::string channel_id = _member_text(metadata, "channel_id");
        if (_release_notes_were_viewed(channel_id, build_id)) {
            _remove_pending_release_notes(metadata);
            return std::nullopt;
        }
        if (!metadata.contains("file_name"))
            throw std::runtime_error("The pending release notes name no document");
        const auto document = *_state_dir / _member_text(metadata, "file_name");
        if (!std::filesystem::exists(document, missing))
            return std::nullopt;
        const std::string html = read_regular_file_bytes(document);
        if (QString::fromUtf8(html).toUtf8().toStdString() != html)
            throw std::runtime_error("The pending release notes document is not valid UTF-8 text");
        return ReleaseNotesDocument(build_id, _member_text(metadata, "version"), channel_id, html);
    } catch (const std::exception& error) {
        Logger::logw("Unable to load pending update release notes:", error.what());
    }
    return std::nullopt;
}

void SoftwareUpdateController::mark_installed_release_notes_shown()
{
    if (!_state_dir)
        return;
    try {
        const UpdateJson metadata =
            orvel_json::parse(read_regular_file_bytes(*_state_dir / std::string(updater::PENDING_RELEASE_NOTES_FILE_NAME)));
        if (!metadata.is_object())
            throw std::runtime_error("The pending release notes are not a JSON object");
        mark_release_notes_viewed(_member_text(metadata, "channel_id"), _member_text(metadata, "build_id"));
    } catch (const std::exception& error) {
        Logger::logw("Unable to clear displayed update release notes:", error.what());
    }
}

void SoftwareUpdateController::mark_release_notes_viewed(const std::string& channel_id, const std::string& build_id)
{
    if (!_state_dir || channel_id.empty() || build_id.empty())
        return;
    bool unreadable = false;
    const UpdateJson viewed =
        _read_state_json(updater::VIEWED_RELEASE_NOTES_FILE_NAME, &unreadable).value_or(UpdateJson::object());
    UpdateJson documents = UpdateJson::array();
    if (const auto it = viewed.find("documents"); it != viewed.end() && it->is_array())
        for (const auto& element : *it)
            if (!_is_acknowledgement(element, channel_id, build_id))
                documents.push_back(element);
    documents.push_back(_acknowledgement(channel_id, build_id));
    while (documents.size() > MAX_VIEWED_RELEASE_NOTES)
        documents.erase(documents.begin());
    UpdateJson state = UpdateJson::object();
    state["documents"] = std::move(documents);
    _write_changed_state_json(updater::VIEWED_RELEASE_NOTES_FILE_NAME, state, unreadable);

    const auto pending = _read_state_json(updater::PENDING_RELEASE_NOTES_FILE_NAME);
    if (pending && _member_text(*pending, "channel_id") == channel_id && _member_text(*pending, "build_id") == build_id)
        _remove_pending_release_notes(*pending);
}

void SoftwareUpdateController::_remove_pending_release_notes(const UpdateJson& metadata)
{
    if (!_state_dir)
        return;
    try {
        std::filesystem::remove(*_state_dir / std::string(updater::PENDING_RELEASE_NOTES_FILE_NAME));
        if (const auto document = _direct_child(*_state_dir, _member_text(metadata, "file_name")))
            std::filesystem::remove(*document);
    } catch (const std::exception& error) {
        Logger::logw("Unable to clear displayed update release notes:", error.what());
    }
}

void SoftwareUpdateController::_migrate_pending_release_notes_document()
{
    if (!_state_dir)
        return;
    try {
        const std::string document_name(updater::PENDING_RELEASE_NOTES_DOCUMENT_FILE_NAME);
        if (auto metadata = _read_state_json(updater::PENDING_RELEASE_NOTES_FILE_NAME)) {
            const std::string file_name = _member_text(*metadata, "file_name");
            std::error_code error;
            const auto old_document = _direct_child(*_state_dir, file_name);
            if (file_name == document_name) {
                if (!std::filesystem::is_regular_file(*_state_dir / document_name, error))
                    _remove_state_file(updater::PENDING_RELEASE_NOTES_FILE_NAME);
            } else if (old_document && std::filesystem::is_regular_file(*old_document, error)) {
                _write_through_temporary(*_state_dir / document_name, document_name + ".tmp",
                                         read_regular_file_bytes(*old_document));
                (*metadata)["file_name"] = document_name;
                _write_through_temporary(*_state_dir / std::string(updater::PENDING_RELEASE_NOTES_FILE_NAME),
                                         std::string(updater::PENDING_RELEASE_NOTES_FILE_NAME) + ".tmp",
                                         updater::_state_json_text(*metadata));
            } else {
                _remove_state_file(updater::PENDING_RELEASE_NOTES_FILE_NAME);
            }
        }
        std::error_code missing;
        if (std::filesystem::is_directory(*_state_dir, missing))
            _delete_old_release_notes(*_state_dir);
    } catch (const std::exception& error) {
        Logger::logw("Unable to migrate persisted update release notes:", error.what());
    }
}
