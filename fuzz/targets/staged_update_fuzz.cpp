// The staged-update state file as the update controller reads it before installing: a record only for a build
// above the running one, and a file that names no newer readable build is to be removed.
#include "Common/Updater/updater.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<UpdateJson> parsed = orvel_json::try_parse(orvel_fuzz::as_text(data, size));
    if (!parsed || !parsed->is_object())
        return 0;   // the state reader refuses it before
    const UpdateJson& state = *parsed;
    const std::string running = "53112";
    const updater::StagedUpdateReading reading = updater::_staged_update_from_state(state, running);
    orvel_fuzz::check(!(reading.record && reading.discard), "a record that is also to be discarded");
    if (reading.record) {
        orvel_fuzz::check(updater::_build_id_to_int(reading.record->build_id()) > updater::_build_id_to_int(running),
                          "a staged build no newer than the running one");
        orvel_fuzz::check(reading.record->platform_entry().is_object(), "a platform entry that is no object");
    }
    return 0;
}
