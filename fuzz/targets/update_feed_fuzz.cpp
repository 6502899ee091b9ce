// The update feed's appcast as the macOS staging checks it against the signed metadata: the first item of a
// channel, its build and display version, and its enclosure. Anything else is refused with an error.
#include "Common/Updater/updater.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string appcast(orvel_fuzz::as_text(data, size));
    UpdateJson entry = UpdateJson::object();
    entry["appcast"] = "macos/appcast.xml";
    entry["build_id"] = "1234";
    for (const char* version : {"2.1.0", ""}) {
        const UpdateCheckResult check("stable", "53112", "1234", version, {}, {}, {}, true, {}, entry);
        try {
            (void)updater::_validated_appcast_enclosure(appcast, check);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
