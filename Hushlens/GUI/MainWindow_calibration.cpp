// Calibration: the five-point dialog and the window that called it, the backend's state reports, the quick
// recalibration held on a hotkey (with the sim-game camera recentre), and the privacy information overlay.
#include "Hushlens/GUI/MainWindow.h"

#include <QColor>

#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/Utils/ClampedInt.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

namespace {

std::string _status_text(CalibrationStatus status)
{
    switch (status) {
    case CalibrationStatus::ShowPoint: return "CalibrationStatus.ShowPoint";
    case CalibrationStatus::CalibrationPointAddFailed: return "CalibrationStatus.CalibrationPointAddFailed";
    case CalibrationStatus::CalibrationFailed: return "CalibrationStatus.CalibrationFailed";
    case CalibrationStatus::CalibrationSucceeded: return "CalibrationStatus.CalibrationSucceeded";
    }
    return "CalibrationStatus." + std::to_string(static_cast<int>(status));
}

std::string _reason_text(const std::optional<CalibrationFailureReason>& reason)
{
    if (!reason.has_value())
        return "None";
    switch (*reason) {
    case CalibrationFailureReason::Unknown: return "CalibrationFailureReason.Unknown";
    case CalibrationFailureReason::PersonLost: return "CalibrationFailureReason.PersonLost";
    case CalibrationFailureReason::MainScreenChanged: return "CalibrationFailureReason.MainScreenChanged";
    case CalibrationFailureReason::CameraDisconnected: return "CalibrationFailureReason.CameraDisconnected";
    case CalibrationFailureReason::MirroredWebcam: return "CalibrationFailureReason.MirroredWebcam";
    }
    return "CalibrationFailureReason." + std::to_string(static_cast<int>(*reason));
}

}   // namespace

void MainWindow::_onCalibrationButtonClicked()
{
    Logger::logd("MainWindow._onCalibrationButtonClicked: start");
    // A wizard that asked for a calibration it did not get stays on screen: it waits for none, so that its close
    // still ends it (hotkeys back, settings dialog next).
    const auto give_the_quick_setup_its_step_back = [this] {
        if (_quick_setup && !_quitAsked() && _quick_setup->isCalibrationOngoing() && _quickSetupShown()
            && _multiple_point_calibration_dialog_calling_widget.data() != _quick_setup.data())
            _quick_setup->showAfterCalibration();
    };
    if (_multiple_point_calibration_dialog || !_backend_manager) {
        give_the_quick_setup_its_step_back();
        Logger::logd("MainWindow._onCalibrationButtonClicked: done");
        return;
    }
    if (_single_point_calibration_dialog && _single_point_calibration_dialog->isCalibrationOverlayActive())
        _onSinglePointCalibrationDialogFinished();

    // The first visible window calls: the tray menu, then the settings dialog, then the quick setup.
    _multiple_point_calibration_dialog_calling_widget = nullptr;
    bool calibration_from_quick_setup = false;
    if (WaylandHideGate::shows(_tray_menu)) {
        _multiple_point_calibration_dialog_calling_widget = _tray_menu;
    } else if (WaylandHideGate::shows(_settings_dialog.get())) {
        _multiple_point_calibration_dialog_calling_widget = _settings_dialog.get();
    } else if (_quickSetupShown()) {
        _multiple_point_calibration_dialog_calling_widget = _quick_setup.data();
        calibration_from_quick_setup = true;
    }

    bool started = false;
    const ScreenInfosPtr screen_infos = _backend_manager->get_current_screens_configuration();
    if (!screen_infos || !screen_infos->has_valid_main_tracking_screen()) {
        Logger::logd("MainWindow._onCalibrationButtonClicked: failed because of has_valid_main_tracking_screen");
    } else {
        auto* dialog = new MultiplePointCalibrationDialog(
            this, screen_infos->get_main_qt_screen(), calibration_from_quick_setup);
        _multiple_point_calibration_dialog = dialog;
        connect(dialog, &MultiplePointCalibrationDialog::CalibrationPointClicked, this,
            &MainWindow::_onCalibrationPointClicked);
        connect(dialog, &MultiplePointCalibrationDialog::UserPressedEscKey, this,
            &MainWindow::_onUserClickedEscKeyOnCalibration);
        connect(dialog, &QDialog::finished, this, [this] { _onCalibrationDialogClosed(); });
        if (!_backend_manager->request_data_for_consumer(BackendDataConsumer::GazeCalibrationMultiPoint, true)) {
            Logger::logd("MainWindow._onCalibrationButtonClicked: failed because of request_data_for_consumer");
        } else {
            dialog->show();
            dialog->activateWindow();
            _backend_manager->attempt_advance_calibration();
            _stashThenDisableTrackingForFeaturesUsage();
            if (_multiple_point_calibration_dialog_calling_widget)
                _multiple_point_calibration_dialog_calling_widget->hide();
            started = true;
        }
    }

    if (!started) {
        if (MultiplePointCalibrationDialog* dialog = _multiple_point_calibration_dialog.data()) {
            // Never shown, so its close reports no finished; nothing else holds it.
            dialog->disconnect(this);
            dialog->close();
            dialog->deleteLater();
            _multiple_point_calibration_dialog = nullptr;
        }
        _multiple_point_calibration_dialog_calling_widget = nullptr;
        give_the_quick_setup_its_step_back();
        emit _reconfigurationMenuRequired(tr_global(UIStrings::SYSTEM_CONFIGURATION_RECONFIGURATION_NEEDED_TEXT()));
    }
    Logger::logd("MainWindow._onCalibrationButtonClicked: done");
}

void MainWindow::_onCalibrationPointClicked()
{
    Logger::logd("MainWindow._onCalibrationPointClicked: start");
    if (_backend_manager)
        (void)_backend_manager->attempt_advance_calibration();
}

void MainWindow::_onUserClickedEscKeyOnCalibration()
{
    _abortMultiplePointCalibration();
}

void MainWindow::_abortMultiplePointCalibration()
{
    if (!_multiple_point_calibration_dialog)
        return;
    Logger::logd("MainWindow._onUserClickedEscKeyOnCalibration: start");
    // Its finished runs _onCalibrationDialogClosed.
    _multiple_point_calibration_dialog->close();
}

void MainWindow::_onCalibrationDialogClosed()
{
    Logger::logd("MainWindow._onCalibrationDialogClosed: start");
    _restoreStashedTrackerActiveState();
    if (_backend_manager)
        _backend_manager->request_data_for_consumer(BackendDataConsumer::GazeCalibrationMultiPoint, false);
    _updateConfigurationRequiredInfo();
    if (_multiple_point_calibration_dialog)
        _multiple_point_calibration_dialog->deleteLater();
    _multiple_point_calibration_dialog = nullptr;
    // Ended by the quit, the calibration gives back no window.
    QWidget* calling_widget = _multiple_point_calibration_dialog_calling_widget.data();
    if (calling_widget != nullptr && !_quitAsked()) {
        if (_quick_setup && calling_widget == _quick_setup.data())
            _quick_setup->showAfterCalibration();
        else
            calling_widget->show();
    }
    _multiple_point_calibration_dialog_calling_widget = nullptr;
}

void MainWindow::_onCalibrationStateChanged(const CalibrationInfo& calibration_info)
{
    const CalibrationStatus status = calibration_info.status();
    const std::optional<CalibrationFailureReason>& reason = calibration_info.failure_reason();
    Logger::logd("MainWindow._onCalibrationStateChanged:", _status_text(status), _reason_text(reason));
    if (!_backend_manager) {
        Logger::logd("MainWindow._onCalibrationStateChanged: handled");
        return;
    }
    const auto request_popup_if_set_up_is_broken = [this] {
        if (_selectedDeviceOrScreenIsMissing())
            emit _reconfigurationMenuRequired(
                tr_global(UIStrings::SYSTEM_CONFIGURATION_RECONFIGURATION_NEEDED_TEXT()));
    };
    MultiplePointCalibrationDialog* dialog = _multiple_point_calibration_dialog.data();

    // Reports arrive queued: the consumer state now, not at emission, decides whose report it is.
    if (_backend_manager->has_already_requested_data_for_consumer(BackendDataConsumer::GazeCalibrationSinglePoint)) {
        SinglePointCalibrationDialog* overlay = _single_point_calibration_dialog.data();
        if (status == CalibrationStatus::CalibrationPointAddFailed) {
            if (overlay != nullptr)
                overlay->setSuccessStatus(false);
        } else if (status == CalibrationStatus::CalibrationFailed) {
            if (overlay != nullptr)
                overlay->setSuccessStatus(false);
            request_popup_if_set_up_is_broken();
        } else if (status == CalibrationStatus::CalibrationSucceeded) {
            if (overlay != nullptr)
                overlay->setSuccessStatus(true);
        }
    } else if (status == CalibrationStatus::ShowPoint) {
        if (dialog != nullptr) {
            const auto& target = calibration_info.calibration_data().screen_calibration_input();
            dialog->setCalibrationTarget(target.u(), target.v());
        }
    } else if (status == CalibrationStatus::CalibrationFailed) {
        const CalibrationFailureReason failure = reason.value_or(CalibrationFailureReason::Unknown);
        if (failure == CalibrationFailureReason::PersonLost) {
            if (dialog != nullptr)
                dialog->showFailureScreen(tr_global(UIStrings::CALIBRATION_DIALOG_FAILED_PERSON_LOST_MESSAGE()));
            Logger::logd("_onCalibrationStateChanged, Calibrationfailed due to PersonLost");
        } else if (failure == CalibrationFailureReason::MirroredWebcam) {
            if (dialog != nullptr)
                dialog->showFailureScreen(tr_global(UIStrings::CALIBRATION_DIALOG_FAILED_MIRRORED_WEB_CAM_MESSAGE()));
            _mirrorWebcam();
            Logger::logd("_onCalibrationStateChanged, Calibrationfailed due to MirroredWebcam");
        } else if (dialog != nullptr) {
            dialog->close();
        }
        request_popup_if_set_up_is_broken();
    } else if (status == CalibrationStatus::CalibrationSucceeded) {
        if (dialog != nullptr)
            dialog->showSuccessScreen();
        _backend_manager->save_calibration_file_if_needed();
        if (_quick_setup && _multiple_point_calibration_dialog_calling_widget.data() == _quick_setup.data())
            _quick_setup->setCalibrationSucceeded();
    }
    Logger::logd("MainWindow._onCalibrationStateChanged: handled");
}

SinglePointCalibrationDialog* MainWindow::_singlePointCalibrationDialog()
{
    // Its build shows the passive overlay.
    if (!_single_point_calibration_dialog && _single_point_calibration_dialog_due && !_quitAsked())
        _buildSinglePointCalibrationDialog();
    return _single_point_calibration_dialog;
}

void MainWindow::_buildSinglePointCalibrationDialog()
{
    _single_point_calibration_dialog_due = false;
    QScreen* main_qt_screen = nullptr;
    if (const ScreenInfosPtr screen_infos = _backend_manager->get_current_screens_configuration();
        screen_infos && screen_infos->has_valid_main_tracking_screen())
        main_qt_screen = screen_infos->get_main_qt_screen();
    _single_point_calibration_dialog = new SinglePointCalibrationDialog(main_qt_screen, true,
        QColor(Info::Colors().CalibrationInternalCircleColor()),
        QColor(Info::Colors().CalibrationInternalCircleConfirmedColor()),
        QColor(Info::Colors().CalibrationExternalCircleColor()), this);
    _single_point_calibration_dialog->setMaximumOverlayOpacityPercentage(clamped_int(main_window_store::stored_int(
        _user_settings_manager, UserSettingsManager::SinglePointCalibrationOverlayOpacityPercentage)));
    connect(_single_point_calibration_dialog, &SinglePointCalibrationDialog::Finished, this,
        &MainWindow::_onSinglePointCalibrationDialogFinished);
    _single_point_calibration_dialog->preparePassiveOverlay();
}

void MainWindow::_onQuickRecalibrationHotkeyPressed()
{
    const bool multi_point_visible
        = _multiple_point_calibration_dialog && _multiple_point_calibration_dialog->isVisible();
    SinglePointCalibrationDialog* overlay = _singlePointCalibrationDialog();
    const bool overlay_active = overlay != nullptr && overlay->isCalibrationOverlayActive();
    if (_backend_manager && overlay != nullptr && !multi_point_visible && !overlay_active) {
        const bool tracking_is_active_for_quick_setup_overlay
            = _backend_manager->has_already_requested_data_for_consumer(BackendDataConsumer::QuickStartMenu)
              && _show_gaze_overlay_activated_by_quick_setup;
        const bool tracking = _backend_manager->is_tracker_active_for_features_usage()
                              || tracking_is_active_for_quick_setup_overlay;
        if (tracking
            && !_backend_manager->has_already_requested_data_for_consumer(
                BackendDataConsumer::GazeCalibrationSinglePoint)) {
            _wait_for_user_to_release_single_calibration_key = true;
            if (!_backend_manager->request_data_for_consumer(BackendDataConsumer::GazeCalibrationSinglePoint, true)) {
                Logger::logw("Cannot advance calibration. Camera or main monitor is not connected.");
            } else {
                Logger::logd("MainWindow.Single: Point Calibration started.");
                (void)_backend_manager->attempt_advance_calibration();
                overlay->activateCalibration(true);
                overlay->beginCalibrationOverlay();
            }
        }
    }
    // The recentre is held for as long as the key is down, calibration or not.
    _setCapturingSimGameCameraCenterPose(true);
}

void MainWindow::_onQuickRecalibrationHotkeyReleased()
{
    if (_single_point_calibration_dialog && _single_point_calibration_dialog->isCalibrationOverlayActive()) {
        Logger::logd("MainWindow._onQuickRecalibrationHotkeyReleased start.");
        if (_wait_for_user_to_release_single_calibration_key) {
            if (_backend_manager)
                (void)_backend_manager->attempt_advance_calibration();
            _wait_for_user_to_release_single_calibration_key = false;
        }
        _single_point_calibration_dialog->activateCalibration(false);
        Logger::logd("MainWindow._onQuickRecalibrationHotkeyReleased end.");
    }
    _setCapturingSimGameCameraCenterPose(false);
}

void MainWindow::_setCapturingSimGameCameraCenterPose(bool start)
{
    if (!_backend_manager)
        return;
    if (const std::shared_ptr<TrackingResultServerPort> server = _backend_manager->tracking_result_server())
        server->set_capturing_sim_game_camera_center_pose(start);
}

void MainWindow::_onSinglePointCalibrationDialogFinished()
{
    Logger::logd("MainWindow.Single: _onSinglePointCalibrationDialogFinished.");
    if (_single_point_calibration_dialog)
        _single_point_calibration_dialog->returnToIdleTransparent();
    if (_backend_manager)
        _backend_manager->request_data_for_consumer(BackendDataConsumer::GazeCalibrationSinglePoint, false);
}

void MainWindow::_onClosePrivacyInfoOverlayRequested(bool dont_show_again)
{
    // Both windows close theirs, whichever asked; one built later opens without it.
    _privacy_info_overlay_closed = true;
    if (_settings_dialog)
        _settings_dialog->closePrivacyInfoOverlay();
    if (_quick_setup)
        _quick_setup->closePrivacyInfoOverlay();
    if (dont_show_again)
        _user_settings_manager.setProperty(UserSettingsManager::DontShowAgainPrivacyInfo, orvel_json::Value(true));
}
