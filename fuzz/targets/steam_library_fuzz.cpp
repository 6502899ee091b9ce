// Steam's "libraryfolders.vdf" and an app manifest ("appmanifest_<id>.acf") as Wine discovery reads them at every
// start: any bytes give a list of library folders and a name (maybe none), never a crash or a stall.
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "fuzz/FuzzQuietLog.h"
#include "fuzz/FuzzTarget.h"

namespace wpm = wine_and_proton_manager;

ORVEL_FUZZ_QUIET_LOG_INITIALIZE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = orvel_fuzz::as_text(data, size);
    const std::string text = wpm::_decode_utf8_replacing(bytes);
    const std::size_t lines = wpm::_split_text_file_lines(text).size();
    orvel_fuzz::check(wpm::_steam_library_paths_from_vdf_text(bytes).size() <= lines,
                      "more library folders than lines");
    const std::string name = wpm::_steam_app_name_from_acf_text(bytes);
    orvel_fuzz::check(text.find(name) != std::string::npos, "an app name that is not in the manifest");
    (void)wpm::_is_steam_tool_manifest_name(name);
    return 0;
}
