// The product's tray menu and settings pages' signals, and the start at login.
#include <QCoreApplication>
#include <QFileInfo>

#include "Common/Utils/OS/app_run_at_os_startup.h"
#include "Common/GUI/UserFeedbackWidget.h"
#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/GazeOverlaySettingsWidget.h"
#include "Hushlens/GUI/HelpSettingsWidget.h"
#include "Hushlens/GUI/HotkeysSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"
#include "Hushlens/Info.h"
#include "Hushlens/Runtime/PackageTree.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"

void OrvelWebcamMainWindow::_initTrayMenu()
{
    MainWindow::_initTrayMenu();
    // Stored and applied first, then refreshed into the settings dialog and reported.
    connect(_tray_menu, &TrayMenu::MouseWarpingToggled, this, &OrvelWebcamMainWindow::_onMouseWarpingToggledOnTrayMenu);
    if (auto* tray_menu = qobject_cast<VimraTrayMenu*>(_tray_menu)) {
        connect(tray_menu, &VimraTrayMenu::joinDiscordClicked, this, &OrvelWebcamMainWindow::_onJoinDiscordRequested);
        connect(tray_menu, &VimraTrayMenu::feedbackRequested, this, &OrvelWebcamMainWindow::_onFeedbackRequested);
        connect(tray_menu, &VimraTrayMenu::referAndEarnRequested, this, &OrvelWebcamMainWindow::_onReferAndEarnRequested);
        connect(tray_menu, &VimraTrayMenu::quitRequested, this, &OrvelWebcamMainWindow::_onQuit);
    }
    connect(_tray_menu, &TrayMenu::ShareSocialsClicked, this, &OrvelWebcamMainWindow::_onShareSocialsClicked);
    connect(_tray_menu, &TrayMenu::MouseWarpingToggled, this, [this] { _onAnyChangeOnTrayMenu(); });
}

std::filesystem::path APP_EXECUTABLE_FULLPATH()
{
    if (PackageTree::is_frozen_build())
        return std::filesystem::path(QCoreApplication::applicationFilePath().toStdString());
    return std::filesystem::path("C:\\Program Files\\Corvane\\OrvelEyeTracker\\OrvelEyeTracker.exe");
}

std::filesystem::path LAUNCH_SHORTCUT_FULLPATH()
{
    const std::string executable = APP_EXECUTABLE_FULLPATH().string();
    // The Windows path keeps its backslashes on every system.
    const std::size_t slash = executable.find_last_of("\\/");
    const std::string folder = slash == std::string::npos ? std::string() : executable.substr(0, slash + 1);
    return std::filesystem::path(folder + "Orvel Eye Zevarez.lnk");
}

QStringList OrvelWebcamMainWindow::_runAtStartupArguments(const std::string& system_name)
{
    std::string system = system_name;
    if (system.empty()) {
#if defined(Q_OS_WIN)
        system = "Windows";
#elif defined(Q_OS_MACOS)
        system = "Darwin";
#else
        system = "Linux";
#endif
    }
    if (system == "Windows")
        return {QString::fromStdString(LAUNCH_SHORTCUT_FULLPATH().string())};
    if (system == "Darwin")
        return {QCoreApplication::applicationFilePath()};
    // A run from the build tree finds the engine's resources only through the root it was started with.
    QStringList environment;
    if (const PackageTree::OptionalPath sdk_root = PackageTree::get_sdk_root_if_running_from_source())
        environment << QStringLiteral("OCULITH_SDK_ROOT=")
                + QFileInfo(QString::fromStdString(sdk_root->string())).absoluteFilePath();
    QStringList command = run_at_startup_launch_arguments(environment);
    if (command.isEmpty())
        return command;   // refused (logged); the registration refuses it too and leaves an older entry
    // A start at login goes to the tray: nobody asked for a window then.
    return command << QStringLiteral("--minimized");
}

void OrvelWebcamMainWindow::_updateRunAtStartup()
{
    const bool run_at_startup = main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::RunAtStartup);
    // A failure is logged by the registration; the stored choice stays.
    set_app_to_run_at_startup(Info::app_product_name(), _runAtStartupArguments(), run_at_startup);
}

void OrvelWebcamMainWindow::_initSettingsDialog()
{
    MainWindow::_initSettingsDialog();
    if (!_settings_dialog)
        return;
    SettingsDialog& dialog = *_settings_dialog;
    if (dialog._help_settings_widget != nullptr && dialog._help_settings_widget->user_feedback_widget != nullptr)
        connect(dialog._help_settings_widget->user_feedback_widget, &UserFeedbackWidget::submitted, this,
                &OrvelWebcamMainWindow::_onUserFeedbackSubmitted);
    if (dialog._about_settings_widget != nullptr) {
        connect(dialog._about_settings_widget, &AboutSettingsWidget::privacyPolicyClicked, this,
                &OrvelWebcamMainWindow::_onPrivacyPolicyRequested);
        connect(dialog._about_settings_widget, &AboutSettingsWidget::termsOfServiceClicked, this,
                &OrvelWebcamMainWindow::_onTermsOfServiceRequested);
    }
    if (dialog._help_settings_widget != nullptr)
        connect(dialog._help_settings_widget, &HelpSettingsWidget::joinDiscordClicked, this,
                &OrvelWebcamMainWindow::_onJoinDiscordRequested);
    if (dialog._gaze_overlay_settings_widget != nullptr)
        connect(dialog._gaze_overlay_settings_widget, &GazeOverlaySettingsWidget::gazeOverlaySetupGuideButtonClicked,
                this, [this] { _createAndShowEyeTrackingOverlayFeatureGuidanceDialog(); });
    if (dialog._in_game_camera_settings_widget != nullptr)
        connect(dialog._in_game_camera_settings_widget, &InGameCameraSettingsWidget::setupOpentrackGuideButtonClicked,
                this, &OrvelWebcamMainWindow::_onStandardOpentrackSetupGuideButtonClicked);
    if (dialog._game_connections_settings_widget != nullptr)
        connect(dialog._game_connections_settings_widget,
                &GameConnectionsSettingsWidget::setupOpentrackGuideButtonClicked, this,
                &OrvelWebcamMainWindow::_onStandardOpentrackSetupGuideButtonClicked);
    if (dialog._in_game_camera_settings_widget != nullptr) {
        connect(dialog._in_game_camera_settings_widget, &InGameCameraSettingsWidget::requestWorkshopProfileDownload,
                this, &OrvelWebcamMainWindow::_onSteamWorkshopProfileDownloadRequested);
        connect(dialog._in_game_camera_settings_widget,
                &InGameCameraSettingsWidget::requestOpenCommunityProfilesDiscovery, this,
                &OrvelWebcamMainWindow::_onCommunityProfilesDiscoveryRequested);
    }
    if (dialog._hotkeys_settings_widget != nullptr) {
        connect(dialog._hotkeys_settings_widget, &HotkeysSettingsWidget::hotkeySetupGuideRequested, this,
                &OrvelWebcamMainWindow::_onHotkeySetupGuideRequested);
        connect(dialog._hotkeys_settings_widget, &HotkeysSettingsWidget::macOSInputMonitoringSettingsRequested, this,
                &OrvelWebcamMainWindow::_onMacOSInputMonitoringSettingsRequested);
    }
    if (dialog._system_settings_widget != nullptr)
        dialog._system_settings_widget->adjustSize();
}
