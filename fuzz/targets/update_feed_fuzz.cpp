// The update feed's appcast as the macOS staging checks it against the signed metadata: the first item of a
// channel, its build and display version, and its enclosure. Anything else is refused with an error. The first
// input byte chooses the metadata it is checked against (odd: one that names no display version), the rest is
// the appcast, so each input is read once and both checks are reached.
#include "Common/Updater/updater.h"
#include "fuzz/FuzzTarget.h"

namespace {

UpdateCheckResult _check_result(const char* version)
{
    UpdateJson entry = UpdateJson::object();
    entry["appcast"] = "macos/appcast.xml";
    entry["build_id"] = "1234";
    return UpdateCheckResult("stable", "53112", "1234", version, {}, {}, {}, true, {}, entry);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const UpdateCheckResult with_version = _check_result("2.1.0");
    static const UpdateCheckResult without_version = _check_result("");
    if (size == 0)
        return 0;
    const std::string appcast(orvel_fuzz::as_text(data + 1, size - 1));
    try {
        (void)updater::_validated_appcast_enclosure(appcast, (data[0] & 1) != 0 ? without_version : with_version);
    } catch (const std::exception&) {
    }
    return 0;
}
