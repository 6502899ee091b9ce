// CrossOver's configuration files ("cxbottle.conf" of a bottle, "CrossOver.conf"): every quoted key's values,
// and the bottle folders a "BottlePath" value names after its templates are expanded.
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "fuzz/FuzzTarget.h"

namespace wpm = wine_and_proton_manager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = orvel_fuzz::as_text(data, size);
    const std::string text = wpm::_decode_utf8_replacing(bytes);
    for (const char* key : {"Version", "Description", "BottlePath", "CX_BOTTLE_PATH"}) {
        for (const std::string& value : wpm::_crossover_config_values_from_text(bytes, key)) {
            orvel_fuzz::check(text.find(value) != std::string::npos, "a value that is not in the file");
            if (key[0] == 'B' || key[0] == 'C')
                (void)wpm::_crossover_bottles_dir_paths_from_path_list(value);
            else
                (void)wpm::_version_tuple(value);
        }
    }
    return 0;
}
