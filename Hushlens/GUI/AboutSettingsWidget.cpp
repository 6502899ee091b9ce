#include "Hushlens/GUI/AboutSettingsWidget.h"

#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

AboutSettingsWidget::AboutSettingsWidget(QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::ABOUT_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::ABOUT_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::ABOUT_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
{
}

void AboutSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    _createPageLayoutWithTitleRow()->addStretch();
}
