// A Lutris game file ("~/.config/lutris/games/<stem>.yml") as Wine discovery reads it: its "prefix:" and
// "name:" lines, whatever else the file holds; a file without a name keeps the stem. "~user" prefixes find their
// home in the target's own user table, not in the user database per input.
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzUserTable.h"

namespace wpm = wine_and_proton_manager;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvel_fuzz::use_user_table();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = orvel_fuzz::as_text(data, size);
    const std::string stem = "game-stem";
    const wpm::LutrisGameFields fields = wpm::_lutris_game_fields_from_text(bytes, stem);
    std::string decoded;
    const std::string_view text = wpm::_utf8_text_of(bytes, decoded);
    orvel_fuzz::check(fields.name == stem || text.find(fields.name) != std::string::npos,
                      "a game name that is not in the file");
    if (fields.prefix)
        orvel_fuzz::check(!fields.prefix->empty(), "an empty prefix path");
    return 0;
}
