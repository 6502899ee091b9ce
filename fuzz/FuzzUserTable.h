#pragma once
#include "Hushlens/Backend/wine_and_proton_manager.h"

namespace orvel_fuzz {

// "~user" paths of the Wine layer find their home here instead of in the user database (a file read per
// lookup): "root" is known, every other user is not, so both ways of an expansion are reached.
inline void use_user_table()
{
    wine_and_proton_manager::_set_user_home_lookup_for_testing(
        [](const std::string& user) -> std::optional<std::string> {
            if (user == "root")
                return "/root";
            return std::nullopt;
        });
}

}   // namespace orvel_fuzz
