#pragma once
#include <optional>
#include <vector>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class CustomTooltipWidget;
class LocalizedUIStrings;

// The productivity and privacy page of the settings window: window selecting, pointer jumps, privacy view and
// presence detection. For now it keeps the groups it is filled with and gives its own back unchanged. GUI thread.
class ProductivityAndPrivacySettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    ProductivityAndPrivacySettingsWidget(LocalizedUIStrings* localized_ui_strings, QWidget* parent = nullptr);

    void initialize() override;

    // The caller takes the tooltips over.
    std::vector<CustomTooltipWidget*> createCustomTooltips();
    void updateWithUserSettings(const ProductivityAndPrivacySettingsConfig& user_settings_config,
                                const HotkeysSettingsConfig& hotkey_settings_config);
    std::optional<ProductivityAndPrivacySettingsConfig> getUserSettingsConfig() const { return _settings_config; }
    const std::optional<HotkeysSettingsConfig>& hotkeysSettingsConfig() const { return _hotkeys_settings_config; }

private:
    LocalizedUIStrings* _localized_ui_strings = nullptr;
    std::optional<ProductivityAndPrivacySettingsConfig> _settings_config;
    std::optional<HotkeysSettingsConfig> _hotkeys_settings_config;
};
