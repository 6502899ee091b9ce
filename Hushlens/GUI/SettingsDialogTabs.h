#pragma once
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include <QString>

#include "Hushlens/GUI/APIDefinitions.h"

// The settings window's pages; the values are also the tab buttons' identifiers in their button group.
enum class SettingsContentTabEnum : int
{
    Zevarez = 0,
    System = 1,
    Help = 2,
    About = 3,
    Hotkeys = 4,
    InGameCamera = 5,
    GazeOverlay = 6,
    ProductivityAndPrivacy = 7,
    GameConnections = 8,
};

template <>
struct EnumMembers<SettingsContentTabEnum> {
    static constexpr const char* type_name = "SettingsContentTabEnum";
    static constexpr std::array<std::pair<SettingsContentTabEnum, const char*>, 9> members{{
        {SettingsContentTabEnum::Zevarez, "Zevarez"},
        {SettingsContentTabEnum::System, "System"},
        {SettingsContentTabEnum::Help, "Help"},
        {SettingsContentTabEnum::About, "About"},
        {SettingsContentTabEnum::Hotkeys, "Hotkeys"},
        {SettingsContentTabEnum::InGameCamera, "InGameCamera"},
        {SettingsContentTabEnum::GazeOverlay, "GazeOverlay"},
        {SettingsContentTabEnum::ProductivityAndPrivacy, "ProductivityAndPrivacy"},
        {SettingsContentTabEnum::GameConnections, "GameConnections"},
    }};
};

// One tab of the settings window. `name` is the stem of the tab's texts ("<NAME>_SETTINGS_TAB_NAME"), of its group
// in SettingsConfig ("<name>_settings") and of its widgets' names.
class SettingsTabDescription
{
public:
    constexpr SettingsTabDescription(std::string_view name, SettingsContentTabEnum id, bool has_settings,
                                     bool has_save_button)
        : _name(name), _id(id), _has_settings(has_settings), _has_save_button(has_save_button)
    {
    }

    bool operator==(const SettingsTabDescription&) const = default;

    constexpr std::string_view name() const { return _name; }
    constexpr SettingsContentTabEnum id() const { return _id; }
    constexpr bool has_settings() const { return _has_settings; }        // its page edits one group
    constexpr bool has_save_button() const { return _has_save_button; }  // changes wait for Save

private:
    std::string_view _name;
    SettingsContentTabEnum _id;
    bool _has_settings;
    bool _has_save_button;
};

// The order of the tab buttons, of the pages in their stack and of the side scroll bars; not the enumeration's.
inline constexpr std::array<SettingsTabDescription, 9> ALL_SETTINGS_TABS_DESCRIPTIONS{{
    {"tracker", SettingsContentTabEnum::Zevarez, true, true},
    {"in_game_camera", SettingsContentTabEnum::InGameCamera, true, false},
    {"gaze_overlay", SettingsContentTabEnum::GazeOverlay, true, true},
    {"productivity_and_privacy", SettingsContentTabEnum::ProductivityAndPrivacy, true, true},
    {"game_connections", SettingsContentTabEnum::GameConnections, true, false},
    {"hotkeys", SettingsContentTabEnum::Hotkeys, true, true},
    {"system", SettingsContentTabEnum::System, true, false},
    {"help", SettingsContentTabEnum::Help, false, false},
    {"about", SettingsContentTabEnum::About, false, false},
}};

// Quiet time after the last change on an automatically saving tab before it is saved.
inline constexpr int AUTO_SAVE_SETTINGS_CHANGE_DEBOUNCE_MS = 400;

// Every tab's record by its id, built from the list in its order on first use.
const std::map<SettingsContentTabEnum, SettingsTabDescription>& SETTINGS_TAB_DESCRIPTIONS_BY_ID();

// The record of a tab id as the tab buttons carry it; none for an integer that names no tab.
std::optional<SettingsTabDescription> settingsTabDescription(int tab_id);
const SettingsTabDescription& settingsTabDescription(SettingsContentTabEnum tab);

// The names derived from a tab's `name`, resolved through one fixed table rather than composed at run time.
struct SettingsTabTexts {
    QString (*name)();                  // <NAME>_SETTINGS_TAB_NAME
    QString (*tooltip_title)();         // <NAME>_SETTINGS_TAB_TOOLTIP_TITLE
    QString (*tooltip_description)();   // <NAME>_SETTINGS_TAB_TOOLTIP_DESCRIPTION
};
// Untranslated table texts; show them through tr_global().
const SettingsTabTexts& settingsTabTexts(SettingsContentTabEnum tab);

// Whether `config` carries the tab's group (<name>_settings); false for a tab without settings.
bool settingsTabGroupPresent(const SettingsConfig& config, SettingsContentTabEnum tab);
