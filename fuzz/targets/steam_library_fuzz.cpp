// Steam's "libraryfolders.vdf" and an app manifest ("appmanifest_<id>.acf") as Wine discovery reads them at every
// start: any bytes give a list of library folders and a name (maybe none), never a crash or a stall. "~user"
// paths find their home in a table of the target's own ("root" only), not in the user database per input.
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "fuzz/FuzzQuietLog.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzUserTable.h"

namespace wpm = wine_and_proton_manager;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvel_fuzz::quiet_log();
    orvel_fuzz::use_user_table();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = orvel_fuzz::as_text(data, size);
    std::string decoded;
    const std::string_view text = wpm::_utf8_text_of(bytes, decoded);
    std::size_t lines = 0;
    wpm::_for_each_text_file_line(text, [&lines](std::string_view) { return ++lines != 0; });
    orvel_fuzz::check(wpm::_steam_library_paths_from_vdf_text(bytes).size() <= lines,
                      "more library folders than lines");
    const std::string name = wpm::_steam_app_name_from_acf_text(bytes);
    orvel_fuzz::check(text.find(name) != std::string::npos, "an app name that is not in the manifest");
    (void)wpm::_is_steam_tool_manifest_name(name);
    return 0;
}
