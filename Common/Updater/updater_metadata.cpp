#include "Common/Updater/updater.h"

#include "Common/Updater/metadata_signature.h"
#include "Common/Utils/Network/HttpClient.h"
#include "Common/Utils/OS/Logger.h"

namespace {

using updater::_json_text;
using updater::_json_truthy;

// Reading a member of something that is not an object is a type error, as for the document's own readers.
const UpdateJson* _member(const UpdateJson& object, const char* key, const char* where)
{
    if (!object.is_object())
        throw std::runtime_error(std::string(where) + " is not a JSON object but " +
                                 orvel_json::kind_name(orvel_json::kind_of(object)));
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The elements of "channels": absent, an empty text or an empty object read as none.
std::vector<const UpdateJson*> _channel_elements(const UpdateJson& document)
{
    std::vector<const UpdateJson*> elements;
    const UpdateJson* channels = _member(document, "channels", "The update metadata");
    if (channels == nullptr)
        return elements;
    if (channels->is_array()) {
        for (const auto& element : *channels)
            elements.push_back(&element);
        return elements;
    }
    if ((channels->is_string() || channels->is_object()) && channels->empty())
        return elements;
    if (channels->is_string() && channels->get_ref<const std::string&>().empty())
        return elements;
    throw std::runtime_error(std::string("The update metadata's \"channels\" is not a list but ") +
                             orvel_json::kind_name(orvel_json::kind_of(*channels)));
}

}   // namespace

namespace updater {

void _verify_signed_document(std::string_view bytes, std::string_view signature, std::string_view public_key,
                             const std::string& label)
{
    for (const unsigned char c : signature)
        if (c > 127)
            throw std::runtime_error("The detached signature of " + label + " is not ASCII text");
    metadata_signature::verify_bytes(bytes, signature, public_key);
}

UpdateMetadata _update_metadata_from_document(UpdateJson document, const UpdateFeedConfig& feed_config)
{
    std::vector<UpdateChannel> channels;
    for (const UpdateJson* element : _channel_elements(document)) {
        const UpdateJson* id = _member(*element, "id", "A channel of the update metadata");
        if (id == nullptr || !_json_truthy(*id))
            continue;
        const UpdateJson* display = _member(*element, "display", "A channel of the update metadata");
        const UpdateJson* description = _member(*element, "description", "A channel of the update metadata");
        channels.emplace_back(_json_text(*id), display != nullptr && _json_truthy(*display) ? _json_text(*display) : _json_text(*id),
                              description != nullptr ? _json_text(*description) : std::string());
    }
    std::string default_channel_id;
    const UpdateJson* default_value = _member(document, "default", "The update metadata");
    if (default_value != nullptr && _json_truthy(*default_value))
        default_channel_id = _json_text(*default_value);
    else if (!channels.empty())
        default_channel_id = channels.front().id();
    else
        default_channel_id = "stable";
    return UpdateMetadata(std::move(channels), std::move(default_channel_id), std::move(document), feed_config);
}

UpdateJson _find_channel_in(const UpdateJson& document, const std::string& channel_id)
{
    for (const UpdateJson* element : _channel_elements(document)) {
        const UpdateJson* id = _member(*element, "id", "A channel of the update metadata");
        if (id != nullptr && id->is_string() && id->get_ref<const std::string&>() == channel_id)
            return *element;
    }
    throw std::runtime_error("Update channel was not found in metadata: " + channel_id);
}

UpdateJson _platform_entry_of(const UpdateJson& channel, std::string_view system_name)
{
    const std::string key = _platform_metadata_key(system_name);
    const UpdateJson* platforms = _member(channel, "platforms", "A channel of the update metadata");
    const UpdateJson* entry = nullptr;
    if (platforms != nullptr)
        entry = _member(*platforms, key.c_str(), "The \"platforms\" of a channel");
    if (entry == nullptr || !_json_truthy(*entry)) {
        const UpdateJson* id = _member(channel, "id", "A channel of the update metadata");
        throw std::runtime_error("Channel '" + (id != nullptr ? _json_text(*id) : std::string("None"))
                                 + "' does not contain " + key + " update metadata");
    }
    return *entry;
}

bool _channel_is_published_in(const UpdateJson& document, const std::string& channel_id, std::string_view system_name)
{
    try {
        const std::string key = _platform_metadata_key(system_name);
        for (const UpdateJson* element : _channel_elements(document)) {
            const UpdateJson* id = _member(*element, "id", "A channel of the update metadata");
            if (id == nullptr || !id->is_string() || id->get_ref<const std::string&>() != channel_id)
                continue;
            const UpdateJson* platforms = _member(*element, "platforms", "A channel of the update metadata");
            const UpdateJson* entry = platforms != nullptr ? _member(*platforms, key.c_str(), "platforms") : nullptr;
            if (entry == nullptr)
                return false;
            const UpdateJson* build = _member(*entry, "build_id", "A platform entry");
            const std::string build_id = build != nullptr ? _json_text(*build) : "0";
            const UpdateJson* pointer = _member(*entry, key == "linux" ? "zsync_url" : "appcast", "A platform entry");
            return _build_id_to_int(build_id) > 0 && pointer != nullptr && _json_truthy(*pointer);
        }
    } catch (const std::exception& error) {
        Logger::logw("Unable to read the update metadata of channel '" + channel_id + "':", error.what());
    }
    return false;
}

}   // namespace updater

std::string SoftwareUpdateController::_fetch_url_bytes(const std::string& relative_path)
{
    HttpClient::Request request;
    request.url = _feed_config.build_url(relative_path);
    request.follow_redirects = true;
    request.timeout = std::chrono::milliseconds(0);   // long transfers are fine while data flows
    request.connect_timeout = updater::FEED_REQUEST_TIMEOUT_SEC;
    request.idle_timeout = updater::FEED_REQUEST_TIMEOUT_SEC;
    request.max_response_bytes = updater::MAX_SIGNED_DOCUMENT_BYTES;
    request.should_abort = [this] { return _shutdown_requested.load(); };   // a quit does not wait for the feed
    const auto response = HttpClient().send(request);
    if (!response.completed())
        throw std::runtime_error(response.error_text);
    if (!response.success())
        throw std::runtime_error("HTTP Error " + std::to_string(response.status) + " for "
                                 + _feed_config.build_url_for_logging(relative_path));
    return response.body;
}

std::string SoftwareUpdateController::_fetch_signed_bytes(const std::string& relative_path)
{
    const std::string public_key = _update_metadata_public_key;
    if (public_key.empty())
        throw std::runtime_error(
            "Update metadata public key is missing from Hushlens.Info.UPDATE_METADATA_PUBLIC_KEY_BASE64.");
    const std::string bytes = _fetch_url_bytes(relative_path);
    const std::string signature = _fetch_url_bytes(relative_path + std::string(updater::DETACHED_SIGNATURE_SUFFIX));
    updater::_verify_signed_document(bytes, signature, public_key, _feed_config.build_url_for_logging(relative_path));
    return bytes;
}

UpdateJson SoftwareUpdateController::_fetch_signed_json(const std::string& relative_path)
{
    return orvel_json::parse(_fetch_signed_bytes(relative_path));
}

UpdateMetadata SoftwareUpdateController::_fetch_metadata()
{
    const std::string name(updater::CHANNELS_JSON_NAME);
    Logger::logd("Fetching update metadata:", _feed_config.build_url_for_logging(name));
    return updater::_update_metadata_from_document(_fetch_signed_json(name), _feed_config);
}

void SoftwareUpdateController::refresh_metadata()
{
    if (_shutdown_requested.load())
        return;
    emit metadataRefreshStatusChanged(MetadataRefreshStatus(SoftwareUpdateOperationPhase::STARTED));
    _start_worker([this] { return _fetch_metadata(); },
                  [this](const UpdateMetadata& metadata) { _on_metadata_refresh_finished(metadata); },
                  [this](const std::string& message, SoftwareUpdateFailureKind) { _on_metadata_refresh_failed(message); });
}

void SoftwareUpdateController::_on_metadata_refresh_finished(const UpdateMetadata& metadata)
{
    _set_metadata(metadata);
    emit metadataRefreshStatusChanged(MetadataRefreshStatus(SoftwareUpdateOperationPhase::FINISHED, metadata));
}

void SoftwareUpdateController::_on_metadata_refresh_failed(const std::string& message)
{
    emit metadataRefreshStatusChanged(MetadataRefreshStatus(SoftwareUpdateOperationPhase::FAILED, std::nullopt, message));
}

UpdateJson SoftwareUpdateController::_find_channel(const std::string& channel_id) const
{
    const auto held = _current_metadata();
    if (!held)
        throw std::runtime_error("Update metadata has not been loaded");
    return updater::_find_channel_in(held->raw_channels_json(), channel_id);
}

UpdateJson SoftwareUpdateController::_platform_entry(const UpdateJson& channel) const
{
    return updater::_platform_entry_of(channel, _system_name());
}

bool SoftwareUpdateController::channel_is_published_for_current_platform(const std::string& channel_id) const
{
    const auto held = _current_metadata();
    return held && updater::_channel_is_published_in(held->raw_channels_json(), channel_id, _system_name());
}
