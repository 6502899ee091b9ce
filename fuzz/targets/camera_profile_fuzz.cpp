// An immersive camera profile file (a user's own, one from the Workshop folder or one a user copied in) as the
// profile manager reads it: any JSON gives a sanitised profile, and the profile as written reads back the same.
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "fuzz/FuzzApplication.h"
#include "fuzz/FuzzTarget.h"

using Manager = InGameCameraProfileManager;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvel_fuzz::start_application();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<orvel_json::Value> parsed = orvel_json::try_parse(orvel_fuzz::as_text(data, size));
    if (!parsed)
        return 0;   // the manager warns once and uses the defaults
    const orvel_json::Value& document = *parsed;
    std::optional<InGameCameraProfileSettingsConfig> read;
    try {
        read = Manager::_sanitize_profile_settings_config(Manager::_profile_settings_config_from_json_dict(document));
    } catch (const std::exception&) {
        return 0;   // read under the same catch: defaults and one warning
    }
    const InGameCameraProfileSettingsConfig& profile = *read;
    orvel_fuzz::check(Manager::_sanitize_profile_settings_config(profile) == profile,
                      "sanitising a sanitised profile changed it");
    const orvel_json::Value written = Manager::_profile_settings_config_to_json_dict(profile);
    const InGameCameraProfileSettingsConfig reread =
        Manager::_sanitize_profile_settings_config(Manager::_profile_settings_config_from_json_dict(written));
    orvel_fuzz::check(reread == profile, "a written profile reads back differently");
    return 0;
}
