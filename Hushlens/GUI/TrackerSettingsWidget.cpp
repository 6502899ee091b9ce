#include "Hushlens/GUI/TrackerSettingsWidget.h"

#include <QVBoxLayout>

#include "Common/GUI/FramedBoxWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/TrackerActivationToggle.h"
#include "Hushlens/UIStrings.h"

TrackerSettingsWidget::TrackerSettingsWidget(LocalizedUIStrings* localized_ui_strings, bool show_detailed_filter_ui,
                                             QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::TRACKER_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::TRACKER_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::TRACKER_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
    , _localized_ui_strings(localized_ui_strings)
    , _show_detailed_filter_ui(show_detailed_filter_ui)
{
}

QWidget* TrackerSettingsWidget::_createTabTitleSideWidget()
{
    _tracker_activation_toggle = new TrackerActivationToggle(this);
    return _tracker_activation_toggle;
}

void TrackerSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    _camera_setup_widgets = new CameraConfigurationWidgets(this);
    connect(_camera_setup_widgets, &CameraConfigurationWidgets::settingsModified, this,
            &SettingsTabInnerWidget::settingsModified);
    _video_selection_and_preview = new ToolTipCapableFramedBoxWidget(tr_global(UIStrings::VIDEO_INPUT_TITTLE()),
                                                                     _camera_setup_widgets, nullptr, {}, {}, this);
    _video_selection_and_preview->setObjectName("VideoSelectionFramedBox");
    _screen_camera_placement_frame_widget = new ToolTipCapableFramedBoxWidget(
        tr_global(UIStrings::CAMERA_PLACEMENT_TITTLE()), new QWidget(this), nullptr, {}, {}, this);
    for (ToolTipCapableFramedBoxWidget* box : {_video_selection_and_preview, _screen_camera_placement_frame_widget}) {
        // Nothing is reported missing until the main window says so.
        box->setConfigurationNeededFeedback(false);
        connect(box, &ToolTipCapableFramedBoxWidget::toolTipNeedsUpdate, this,
                &SettingsTabInnerWidget::toolTipNeedsUpdate);
    }

    QVBoxLayout* layout = _createPageLayoutWithTitleRow();
    layout->addWidget(_video_selection_and_preview);
    layout->addWidget(_screen_camera_placement_frame_widget);
    layout->addStretch();
}

std::vector<CustomTooltipWidget*> TrackerSettingsWidget::createCustomTooltips()
{
    return {};
}

void TrackerSettingsWidget::scrollToInputSection()
{
    _scrollToWidget(_video_selection_and_preview);
}

void TrackerSettingsWidget::scrollToCameraPlacementSection()
{
    _scrollToWidget(_screen_camera_placement_frame_widget);
}

void TrackerSettingsWidget::updateWithUserSettings(const TrackerSettingsConfig& user_settings_config,
                                                   const HotkeysSettingsConfig& hotkey_settings_config)
{
    _tracker_settings_config = user_settings_config;
    _hotkeys_settings_config = hotkey_settings_config;
}

void TrackerSettingsWidget::updateCurrentGameConnectionStatus(bool, const QString&, GameCameraOutputMode)
{
}

void TrackerSettingsWidget::updateTracking(const corvane::oculith::HeadPose& head_pose_info,
                                           const corvane::oculith::PersonModel&)
{
    _last_head_pose = head_pose_info;
    ++_tracking_update_count;
}

void TrackerSettingsWidget::updateScreensStatus(const QList<QPointer<QScreen>>&, const ScreenLayoutsMm&)
{
}
