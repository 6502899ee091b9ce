#include "Hushlens/GUI/ProductivityAndPrivacySettingsWidget.h"

#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

ProductivityAndPrivacySettingsWidget::ProductivityAndPrivacySettingsWidget(LocalizedUIStrings* localized_ui_strings,
                                                                           QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::PRODUCTIVITY_AND_PRIVACY_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::PRODUCTIVITY_AND_PRIVACY_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::PRODUCTIVITY_AND_PRIVACY_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
    , _localized_ui_strings(localized_ui_strings)
{
}

void ProductivityAndPrivacySettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    _createPageLayoutWithTitleRow()->addStretch();
}

std::vector<CustomTooltipWidget*> ProductivityAndPrivacySettingsWidget::createCustomTooltips()
{
    return {};
}

void ProductivityAndPrivacySettingsWidget::updateWithUserSettings(
    const ProductivityAndPrivacySettingsConfig& user_settings_config, const HotkeysSettingsConfig& hotkey_settings_config)
{
    _settings_config = user_settings_config;
    _hotkeys_settings_config = hotkey_settings_config;
}
