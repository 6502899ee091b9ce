#include "Hushlens/GUI/HelpSettingsWidget.h"

#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

HelpSettingsWidget::HelpSettingsWidget(QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::HELP_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::HELP_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::HELP_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
{
}

void HelpSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    _createPageLayoutWithTitleRow()->addStretch();
}
