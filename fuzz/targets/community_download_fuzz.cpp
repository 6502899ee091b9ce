// A community download answer (the account service's JSON text for a Workshop item) as the profile manager takes
// it before writing the mirror file: a plain ".json" file name, an item number and the profile, or nothing.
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
    const std::string_view bytes = orvel_fuzz::as_text(data, size);
    // As the window hands it on: the service's text made a QString.
    const QString answer = QString::fromStdString(std::string(bytes));
    const auto download = Manager::_workshop_download_from_json_str(answer);
    if (!download)
        return 0;
    const QString& name = download->file_name;
    orvel_fuzz::check(name.toLower().endsWith(".json"), "a mirror file name without .json");
    orvel_fuzz::check(!name.contains('/') && !name.contains('\\'), "a mirror file name with a separator");
    const std::filesystem::path path = std::filesystem::path("/mirror") / std::to_string(download->item_id)
                                       / name.toStdString();
    orvel_fuzz::check(path.parent_path() == std::filesystem::path("/mirror") / std::to_string(download->item_id),
                      "a mirror file outside its item's folder");
    orvel_fuzz::check(download->data.is_object() || download->data.is_array(), "profile content of another kind");
    try {
        (void)Manager::_sanitize_profile_settings_config(Manager::_profile_settings_config_from_json_dict(download->data));
    } catch (const std::exception&) {
    }
    return 0;
}
