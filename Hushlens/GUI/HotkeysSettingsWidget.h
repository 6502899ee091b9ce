#pragma once
#include <optional>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class LocalizedUIStrings;

// The hotkeys page of the settings window: one editor row per hotkey action. For now it keeps the group it is
// filled with and gives it back unchanged. GUI thread only.
class HotkeysSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    HotkeysSettingsWidget(LocalizedUIStrings* localized_ui_strings, QWidget* parent = nullptr);

    void initialize() override;

    void updateWithUserSettings(const HotkeysSettingsConfig& hotkey_settings_config);
    std::optional<HotkeysSettingsConfig> getUserSettingsConfig() const { return _hotkeys_settings_config; }

private:
    LocalizedUIStrings* _localized_ui_strings = nullptr;
    std::optional<HotkeysSettingsConfig> _hotkeys_settings_config;
};
