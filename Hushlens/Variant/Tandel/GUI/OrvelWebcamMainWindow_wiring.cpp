// The product's tray menu signals and the start at login.
#include "Common/Utils/OS/app_run_at_os_startup.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/Info.h"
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
    }
    connect(_tray_menu, &TrayMenu::ShareSocialsClicked, this, &OrvelWebcamMainWindow::_onShareSocialsClicked);
    connect(_tray_menu, &TrayMenu::MouseWarpingToggled, this, [this] { _onAnyChangeOnTrayMenu(); });
}

void OrvelWebcamMainWindow::_updateRunAtStartup()
{
    const bool run_at_startup = main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::RunAtStartup);
    // A failure is logged by the registration; the stored choice stays.
    set_app_to_run_at_startup(Info::app_product_name(), run_at_startup_launch_arguments(), run_at_startup);
}
