// CrossOver's configuration files ("cxbottle.conf" of a bottle, "CrossOver.conf"): every quoted key's values, read
// once per file as the discovery does, and the bottle folders a "BottlePath" or "CX_BOTTLE_PATH" value names after
// its templates are expanded ("~user" from the target's own user table, not the user database per input).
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
    const wpm::CrossoverConfigEntries entries = wpm::_crossover_config_entries_from_text(bytes);
    for (const char* key : {"Version", "Description", "BottlePath", "CX_BOTTLE_PATH"}) {
        for (const std::string& value : wpm::_crossover_config_values_of(entries, key)) {
            orvel_fuzz::check(text.find(value) != std::string::npos, "a value that is not in the file");
            if (key[0] == 'B' || key[0] == 'C')
                (void)wpm::_crossover_bottles_dir_paths_from_path_list(value);
            else
                (void)wpm::_version_tuple(value);
        }
    }
    return 0;
}
