#include "Hushlens/GUI/SettingsDialogTabs.h"

#include "Hushlens/UIStrings.h"

namespace {

struct TabEntry {
    SettingsContentTabEnum id;
    SettingsTabTexts texts;
    bool (*group_present)(const SettingsConfig&);
};

const TabEntry TAB_ENTRIES[] = {
    {SettingsContentTabEnum::Zevarez,
     {&UIStrings::TRACKER_SETTINGS_TAB_NAME, &UIStrings::TRACKER_SETTINGS_TAB_TOOLTIP_TITLE,
      &UIStrings::TRACKER_SETTINGS_TAB_TOOLTIP_DESCRIPTION},
     [](const SettingsConfig& c) { return c.tracker_settings().has_value(); }},
    {SettingsContentTabEnum::InGameCamera,
     {&UIStrings::IN_GAME_CAMERA_SETTINGS_TAB_NAME, &UIStrings::IN_GAME_CAMERA_SETTINGS_TAB_TOOLTIP_TITLE,
      &UIStrings::IN_GAME_CAMERA_SETTINGS_TAB_TOOLTIP_DESCRIPTION},
     [](const SettingsConfig& c) { return c.in_game_camera_settings().has_value(); }},
    {SettingsContentTabEnum::GazeOverlay,
     {&UIStrings::GAZE_OVERLAY_SETTINGS_TAB_NAME, &UIStrings::GAZE_OVERLAY_SETTINGS_TAB_TOOLTIP_TITLE,
      &UIStrings::GAZE_OVERLAY_SETTINGS_TAB_TOOLTIP_DESCRIPTION},
     [](const SettingsConfig& c) { return c.gaze_overlay_settings().has_value(); }},
    {SettingsContentTabEnum::ProductivityAndPrivacy,
     {&UIStrings::PRODUCTIVITY_AND_PRIVACY_SETTINGS_TAB_NAME,
      &UIStrings::PRODUCTIVITY_AND_PRIVACY_SETTINGS_TAB_TOOLTIP_TITLE,
      &UIStrings::PRODUCTIVITY_AND_PRIVACY_SETTINGS_TAB_TOOLTIP_DESCRIPTION},
     [](const SettingsConfig& c) { return c.productivity_and_privacy_settings().has_value(); }},
    {SettingsContentTabEnum::GameConnections,
     {&UIStrings::GAME_CONNECTIONS_SETTINGS_TAB_NAME, &UIStrings::GAME_CONNECTIONS_SETTINGS_TAB_TOOLTIP_TITLE,
      &UIStrings::GAME_CONNECTIONS_SETTINGS_TAB_TOOLTIP_DESCRIPTION},
     [](const SettingsConfig& c) { return c.game_connections_settings().has_value(); }},
    {SettingsContentTabEnum::Hotkeys,
     {&UIStrings::HOTKEYS_SETTINGS_TAB_NAME, &UIStrings::HOTKEYS_SETTINGS_TAB_TOOLTIP_TITLE,
      &UIStrings::HOTKEYS_SETTINGS_TAB_TOOLTIP_DESCRIPTION},
     [](const SettingsConfig& c) { return c.hotkeys_settings().has_value(); }},
    {SettingsContentTabEnum::System,
     {&UIStrings::SYSTEM_SETTINGS_TAB_NAME, &UIStrings::SYSTEM_SETTINGS_TAB_TOOLTIP_TITLE,
      &UIStrings::SYSTEM_SETTINGS_TAB_TOOLTIP_DESCRIPTION},
     [](const SettingsConfig& c) { return c.system_settings().has_value(); }},
    {SettingsContentTabEnum::Help,
     {&UIStrings::HELP_SETTINGS_TAB_NAME, &UIStrings::HELP_SETTINGS_TAB_TOOLTIP_TITLE,
      &UIStrings::HELP_SETTINGS_TAB_TOOLTIP_DESCRIPTION},
     [](const SettingsConfig&) { return false; }},
    {SettingsContentTabEnum::About,
     {&UIStrings::ABOUT_SETTINGS_TAB_NAME, &UIStrings::ABOUT_SETTINGS_TAB_TOOLTIP_TITLE,
      &UIStrings::ABOUT_SETTINGS_TAB_TOOLTIP_DESCRIPTION},
     [](const SettingsConfig&) { return false; }},
};

const TabEntry& _entry(SettingsContentTabEnum tab)
{
    for (const TabEntry& entry : TAB_ENTRIES) {
        if (entry.id == tab)
            return entry;
    }
    // Every member has its entry; an unnamed value is a caller's fault.
    throw std::invalid_argument("SettingsContentTabEnum: no tab of value " + std::to_string(toInt(tab)));
}

}   // namespace

const std::map<SettingsContentTabEnum, SettingsTabDescription>& SETTINGS_TAB_DESCRIPTIONS_BY_ID()
{
    static const std::map<SettingsContentTabEnum, SettingsTabDescription> by_id = [] {
        std::map<SettingsContentTabEnum, SettingsTabDescription> map;
        for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS)
            map.emplace(description.id(), description);
        return map;
    }();
    return by_id;
}

std::optional<SettingsTabDescription> settingsTabDescription(int tab_id)
{
    const std::optional<SettingsContentTabEnum> tab = fromInt<SettingsContentTabEnum>(tab_id);
    if (!tab)
        return std::nullopt;
    return SETTINGS_TAB_DESCRIPTIONS_BY_ID().at(*tab);
}

const SettingsTabDescription& settingsTabDescription(SettingsContentTabEnum tab)
{
    return SETTINGS_TAB_DESCRIPTIONS_BY_ID().at(tab);
}

const SettingsTabTexts& settingsTabTexts(SettingsContentTabEnum tab)
{
    return _entry(tab).texts;
}

bool settingsTabGroupPresent(const SettingsConfig& config, SettingsContentTabEnum tab)
{
    return settingsTabDescription(tab).has_settings() && _entry(tab).group_present(config);
}
