#include "Hushlens/GUI/GazeOverlaySettingsWidget.h"

#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

GazeOverlaySettingsWidget::GazeOverlaySettingsWidget(QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::GAZE_OVERLAY_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::GAZE_OVERLAY_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::GAZE_OVERLAY_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
{
}

void GazeOverlaySettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    _createPageLayoutWithTitleRow()->addStretch();
}

void GazeOverlaySettingsWidget::updateWithUserSettings(const GazeOverlaySettingsConfig& gaze_overlay_settings_config)
{
    _settings_config = gaze_overlay_settings_config;
}
