#include "Hushlens/GUI/HotkeysSettingsWidget.h"

#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

HotkeysSettingsWidget::HotkeysSettingsWidget(LocalizedUIStrings* localized_ui_strings, QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::HOTKEYS_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::HOTKEYS_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::HOTKEYS_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
    , _localized_ui_strings(localized_ui_strings)
{
}

void HotkeysSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    _createPageLayoutWithTitleRow()->addStretch();
}

void HotkeysSettingsWidget::updateWithUserSettings(const HotkeysSettingsConfig& hotkey_settings_config)
{
    _hotkeys_settings_config = hotkey_settings_config;
}
