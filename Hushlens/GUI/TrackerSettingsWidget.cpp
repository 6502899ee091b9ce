#include "Hushlens/GUI/TrackerSettingsWidget.h"

#include <QVBoxLayout>

#include "Hushlens/GUI/CameraConfigurationWidgets.h"

TrackerSettingsWidget::TrackerSettingsWidget(bool show_detailed_filter_ui, QWidget* parent)
    : QWidget(parent)
    , _show_detailed_filter_ui(show_detailed_filter_ui)
{
    auto* layout = new QVBoxLayout(this);
    _camera_setup_widgets = new CameraConfigurationWidgets(this);
    layout->addWidget(_camera_setup_widgets);
    layout->addStretch();
}

void TrackerSettingsWidget::scrollToInputSection()
{
}

void TrackerSettingsWidget::scrollToCameraPlacementSection()
{
}

void TrackerSettingsWidget::updateWithUserSettings(const TrackerSettingsConfig& tracker_settings_config)
{
    _tracker_settings_config = tracker_settings_config;
}

void TrackerSettingsWidget::updateTracking(const corvane::oculith::HeadPose& head_pose_info,
                                           const corvane::oculith::PersonModel&)
{
    _last_head_pose = head_pose_info;
    ++_tracking_update_count;
}
