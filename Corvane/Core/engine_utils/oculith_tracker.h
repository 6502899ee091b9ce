#pragma once
#include <string>

#include <corvane/oculith/tracking_types.h>

// Identity of one display as the screen manager fills it.
class OculithScreenDescription
{
public:
    OculithScreenDescription(std::string uid, std::string name);

    const std::string& uid() const { return _uid; }   // from the display's identification data; empty when it has none
    const std::string& name() const { return _name; }

    bool operator==(const OculithScreenDescription&) const = default;

private:
    std::string _uid;
    std::string _name;
};

// One display as the tracking engine knows it.
class OculithScreenConfig
{
public:
    OculithScreenConfig(OculithScreenDescription description, corvane::oculith::ScreenConfig screen_config);

    const OculithScreenDescription& description() const { return _description; }
    const corvane::oculith::ScreenConfig& screen_config() const { return _screen_config; }

    bool operator==(const OculithScreenConfig&) const = default;

private:
    OculithScreenDescription _description;
    corvane::oculith::ScreenConfig _screen_config;
};

// One calibration target: the person, the screen's tracking index and the target's pixel position on it.
class ScreenCalibrationInput
{
public:
    ScreenCalibrationInput(int person_uid, int screen_id, int u, int v);

    int person_uid() const { return _person_uid; }
    int screen_id() const { return _screen_id; }
    int u() const { return _u; }
    int v() const { return _v; }

    bool operator==(const ScreenCalibrationInput&) const = default;

private:
    int _person_uid;
    int _screen_id;
    int _u;
    int _v;
};
