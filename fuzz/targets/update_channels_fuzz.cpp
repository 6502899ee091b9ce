// The feed's verified "channels.json" as the update controller reads it: the channels and the default, each
// channel's platform entries and the figures a check takes from them. A document that does not fit may only fail
// with an error the worker reports; nothing crashes.
#include "Common/Updater/updater.h"
#include "fuzz/FuzzQuietLog.h"
#include "fuzz/FuzzTarget.h"

ORVEL_FUZZ_QUIET_LOG_INITIALIZE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<UpdateJson> parsed = orvel_json::try_parse(orvel_fuzz::as_text(data, size));
    if (!parsed)
        return 0;
    UpdateJson document = std::move(*parsed);
    std::optional<UpdateMetadata> metadata;
    try {
        metadata = updater::_update_metadata_from_document(std::move(document), UpdateFeedConfig());
    } catch (const std::exception&) {
        return 0;
    }
    // The metadata keeps the document as it was given (as the controller's later look-ups read it).
    const UpdateJson& kept = metadata->raw_channels_json();
    orvel_fuzz::check(!metadata->default_channel_id().empty(), "metadata without a default channel");
    std::vector<std::string> ids = {metadata->default_channel_id()};
    for (const UpdateChannel& channel : metadata->channels())
        ids.push_back(channel.id());
    for (const std::string& id : ids) {
        for (const char* system : {"Linux", "Darwin", "Windows"}) {
            (void)updater::_channel_is_published_in(kept, id, system);
            try {
                const UpdateJson entry = updater::_platform_entry_of(updater::_find_channel_in(kept, id), system);
                if (!entry.is_object())
                    continue;
                if (const auto build = entry.find("build_id"); build != entry.end())
                    (void)updater::_build_id_to_int(updater::_json_text(*build));
                if (const auto notes = entry.find("release_notes"); notes != entry.end())
                    (void)updater::_release_notes_url_for_locale(*notes, "de_DE");
            } catch (const std::exception&) {
            }
        }
    }
    return 0;
}
