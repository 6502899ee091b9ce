#include "Hushlens/GUI/QuickSetupDialog.h"

#include <QHideEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

QuickSetupCameraSetupPanel::QuickSetupCameraSetupPanel(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    _camera_setup_widgets = new CameraConfigurationWidgets(this);
    layout->addWidget(_camera_setup_widgets);
}

QuickSetupDialog::QuickSetupDialog(const LocalizedUIStrings&, bool show_privacy_info_once, QWidget* parent)
    : FramelessCustomWindow(parent)
    , _show_privacy_info_once(show_privacy_info_once)
    , _privacy_info_overlay_visible(show_privacy_info_once)
{
    setWindowTitle(Info::quick_setup_window_title_name());
    auto* central_widget = new QWidget(this);
    auto* layout = new QVBoxLayout(central_widget);
    auto* title_label = new QLabel(tr_global(UIStrings::QUICK_SETUP()), central_widget);
    title_label->setObjectName("QuickSetupTitleLabel");
    layout->addWidget(title_label);
    _panels._camera_setup_panel = new QuickSetupCameraSetupPanel(central_widget);
    layout->addWidget(_panels._camera_setup_panel);
    layout->addStretch();
    setCentralWidget(central_widget);
    setResizable(true);
    resetToStart();
    resize(FRAMELESS_CUSTOM_WINDOW_DEFAULT_WIDTH, FRAMELESS_CUSTOM_WINDOW_DEFAULT_HEIGHT);
}

void QuickSetupDialog::updateWithUserSettings(const TrackerSettingsConfig& tracker_settings_config,
                                              const HotkeysSettingsConfig& hotkeys_settings_config)
{
    _tracker_settings_config = tracker_settings_config;
    _hotkeys_settings_config = hotkeys_settings_config;
}

SettingsConfig QuickSetupDialog::getModifiedUserSettingsConfig() const
{
    return SettingsConfig(_tracker_settings_config, std::nullopt, _hotkeys_settings_config, std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt);
}

void QuickSetupDialog::updateScreensStatus(const QList<QPointer<QScreen>>&, const ScreenLayoutsMm&)
{
    ++_screens_status_update_count;
}

void QuickSetupDialog::updateCamerasList(const std::vector<CameraDescription>& cameras)
{
    _panels._camera_setup_panel->cameraSetupWidgets()->updateCamerasList(cameras);
}

void QuickSetupDialog::updateTracking(const corvane::oculith::HeadPose& head_pose_info,
                                      const corvane::oculith::PersonModel&)
{
    _last_head_pose = head_pose_info;
    ++_tracking_update_count;
}

const std::vector<CameraDescription>& QuickSetupDialog::camerasList() const
{
    return _panels._camera_setup_panel->cameraSetupWidgets()->camerasList();
}

void QuickSetupDialog::setMainScreenAvailable(bool available)
{
    _main_screen_available = available;
}

void QuickSetupDialog::resetToStart()
{
    _current_step_index = 0;
    _calibration_ongoing = false;
}

bool QuickSetupDialog::isCalibrationOngoing() const
{
    return _calibration_ongoing;
}

void QuickSetupDialog::showAfterCalibration()
{
    _calibration_ongoing = false;
    showNormal();
}

void QuickSetupDialog::setCalibrationSucceeded()
{
    _calibration_succeeded = true;
}

void QuickSetupDialog::closePrivacyInfoOverlay()
{
    _privacy_info_overlay_visible = false;
}

void QuickSetupDialog::hideEvent(QHideEvent* event)
{
    FramelessCustomWindow::hideEvent(event);
    if (!event->spontaneous()) {
        emit requestTracking(TrackingRequest{});
        emit afterHiding();
    }
}
