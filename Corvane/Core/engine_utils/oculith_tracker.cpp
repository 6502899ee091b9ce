#include "Corvane/Core/engine_utils/oculith_tracker.h"

#include <utility>

OculithScreenDescription::OculithScreenDescription(std::string uid, std::string name)
    : _uid(std::move(uid))
    , _name(std::move(name))
{
}

OculithScreenConfig::OculithScreenConfig(OculithScreenDescription description,
                                         corvane::oculith::ScreenConfig screen_config)
    : _description(std::move(description))
    , _screen_config(std::move(screen_config))
{
}

ScreenCalibrationInput::ScreenCalibrationInput(int person_uid, int screen_id, int u, int v)
    : _person_uid(person_uid)
    , _screen_id(screen_id)
    , _u(u)
    , _v(v)
{
}
