// A Lutris game file ("~/.config/lutris/games/<stem>.yml") as Wine discovery reads it: its "prefix:" and
// "name:" lines, whatever else the file holds; a file without a name keeps the stem.
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "fuzz/FuzzTarget.h"

namespace wpm = wine_and_proton_manager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = orvel_fuzz::as_text(data, size);
    const std::string stem = "game-stem";
    const wpm::LutrisGameFields fields = wpm::_lutris_game_fields_from_text(bytes, stem);
    const std::string text = wpm::_decode_utf8_replacing(bytes);
    orvel_fuzz::check(fields.name == stem || text.find(fields.name) != std::string::npos,
                      "a game name that is not in the file");
    if (fields.prefix)
        orvel_fuzz::check(!fields.prefix->empty(), "an empty prefix path");
    return 0;
}
