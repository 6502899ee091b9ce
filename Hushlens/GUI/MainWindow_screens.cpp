// A new screen configuration applied to every screen-bound part, in one fixed order; outdated ones are rejected.
#include "Hushlens/GUI/MainWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include "Common/Backend/mouse_jump_manager.h"
#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/MultiScreenPointerWidget.h"
#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/UIStrings.h"

namespace {

std::string _geometries_text(const QList<QScreen*>& screens)
{
    std::string text = "[";
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect geometry = screens[i]->geometry();
        if (i > 0)
            text += ", ";
        text += "QRect(" + std::to_string(geometry.x()) + ", " + std::to_string(geometry.y()) + ", "
                + std::to_string(geometry.width()) + ", " + std::to_string(geometry.height()) + ")";
    }
    return text + "]";
}

// The same Qt screen objects in the same order.
bool _same_screens(const QList<QPointer<QScreen>>& configured, const QList<QScreen*>& current)
{
    if (configured.size() != current.size())
        return false;
    for (qsizetype i = 0; i < configured.size(); ++i) {
        if (configured[i].data() != current[i] || configured[i].isNull())
            return false;
    }
    return true;
}

}   // namespace

void MainWindow::_updateToCurrentScreenConfiguration(const ScreenInfos& screen_infos)
{
    const QList<QScreen*> current_screens = QGuiApplication::screens();
    Logger::logd("MainWindow._updateToCurrentScreenConfiguration: Rejecting as current config is",
        _geometries_text(current_screens));
    if (!_same_screens(screen_infos.all_qt_screens(), current_screens)) {
        Logger::logd("MainWindow._updateToCurrentScreenConfiguration: Rejecting as screens are outdated");
        return;
    }

    Logger::logd("MainWindow._updateToCurrentScreenConfiguration: GazeOverlay");
    _updateGazeOverlay(screen_infos);
    _updateExtensionsAPI();
    Logger::logd("MainWindow._updateToCurrentScreenConfiguration: PrivacyGuard");
    _updatePrivacyGuardToCurrentScreenInfos(screen_infos);
    Logger::logd("MainWindow._updateToCurrentScreenConfiguration: WindowSwitcher");
    _updateWindowSwitcherToCurrentScreenInfos(screen_infos);
    Logger::logd("MainWindow._updateToCurrentScreenConfiguration: MouseJumpManager");
    if (_mouse_jump_manager)
        _mouse_jump_manager->reinitialize(screen_infos);
    Logger::logd("MainWindow._updateToCurrentScreenConfiguration: MultiScreenPointerWidget");
    if (_multiscreen_pointer_widget != nullptr)
        _multiscreen_pointer_widget->reinitialize(screen_infos);

    QScreen* main_screen = screen_infos.get_main_qt_screen();
    if (main_screen != nullptr) {
        Logger::logd("MainWindow._updateToCurrentScreenConfiguration: SinglePointCalibration");
        if (_single_point_calibration_dialog)
            _single_point_calibration_dialog->changeScreen(main_screen);
        if (_multiple_point_calibration_dialog && _multiple_point_calibration_dialog->isVisible()) {
            Logger::logd("MainWindow._updateToCurrentScreenConfiguration: MultiplePointCalibration");
            _multiple_point_calibration_dialog->changeScreen(main_screen);
        }
    } else {
        _abortMultiplePointCalibration();
        Logger::logd("MainWindow._updateToCurrentScreenConfiguration: no main screen for single or multiple point");
    }

    Logger::logd("MainWindow._updateToCurrentScreenConfiguration: SettingsDialog");
    if (_settings_dialog) {
        _settings_dialog->updateScreensStatus(
            screen_infos.all_qt_screens(), screen_infos.all_qt_screens_physical_2d_layouts_mm());
        _settings_dialog->update();
    }
    if (_quick_setup) {
        _quick_setup->updateScreensStatus(
            screen_infos.all_qt_screens(), screen_infos.all_qt_screens_physical_2d_layouts_mm());
        _quick_setup->setMainScreenAvailable(main_screen != nullptr);
        if (main_screen != nullptr && _requestQuickSetupTrackingAgainIfRefused())
            _updateGazeOverlay(screen_infos);
    }

    // Hidden and shown again, so the overlay window follows the new screens. One whose hide waits stays hidden.
    if (_gaze_overlay != nullptr && _gaze_overlay->isVisible() && !_gaze_overlay->hideWaits()) {
        _gaze_overlay->hide();
        _gaze_overlay->show();
    }

    const std::string stored_main_screen_uid
        = main_window_store::stored_text(_user_settings_manager, UserSettingsManager::MainScreenUid);
    const bool main_screen_missing = screen_infos.get_main_screen_uid() != std::optional(stored_main_screen_uid);
    if (main_screen_missing && _backend_manager && _backend_manager->is_tracker_active_for_features_usage()) {
        Logger::logi("Main tracking screen has disconnected");
        emit _reconfigurationMenuRequired(tr_global(UIStrings::SYSTEM_CONFIGURATION_RECONFIGURATION_NEEDED_TEXT()));
    }

    Logger::logd("MainWindow._updateToCurrentScreenConfiguration: _updateConfigurationRequiredInfo");
    _updateConfigurationRequiredInfo();
    Logger::logd("MainWindow._updateToCurrentScreenConfiguration: done");
}
