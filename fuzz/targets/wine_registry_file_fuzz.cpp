// A prefix's "user.reg" and "system.reg" as the fast checks read them without starting wine: the NPClient path,
// the wiring markers and the bridge service's registration.
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "fuzz/FuzzTarget.h"

namespace wpm = wine_and_proton_manager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The folders the checks compare with are the same for every input: made once, not per input.
    static const std::filesystem::path modules = "/opt/orvel/npclient";
    static const std::filesystem::path compatibility_modules = "/opt/orvel/compat";
    static const std::filesystem::path sdk_contract = "/home/u/orv_comms.json";
    static const std::filesystem::path opentrack = "/opt/orvel/opentrack";
    const std::string text = wpm::_decode_utf8_replacing(orvel_fuzz::as_text(data, size));
    const auto path = wpm::_npclient_path_from_user_reg_text(text);
    if (path)
        orvel_fuzz::check(path->size() <= text.size(), "an NPClient path longer than the file");
    (void)wpm::_classify_npclient_path_from_user_reg(path, modules, compatibility_modules);
    (void)wpm::_user_reg_text_likely_contains_orvel_configuration(text, modules, sdk_contract);
    (void)wpm::_system_reg_text_likely_contains_bridge_service_registration(text, opentrack,
                                                                            NPClientInterfaceMode::OPTIMIZED);
    return 0;
}
