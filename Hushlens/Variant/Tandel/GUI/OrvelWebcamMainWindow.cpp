#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"

#include <atomic>

#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"

namespace {

std::atomic<int> g_constructions{0};

}   // namespace

OrvelWebcamMainWindow::OrvelWebcamMainWindow(const ConfigIni& config_ini,
                                             UserSettingsManager& user_settings_manager, bool start_minimized)
    : MainWindow(config_ini, user_settings_manager, start_minimized)
{
    setWindowTitle(Info::app_product_name());
    ++g_constructions;
}

OrvelWebcamMainWindow::~OrvelWebcamMainWindow() = default;

void OrvelWebcamMainWindow::initialize()
{
    MainWindow::initialize();
    if (auto* tray_menu = qobject_cast<VimraTrayMenu*>(_tray_menu))
        connect(tray_menu, &VimraTrayMenu::quitRequested, this, &OrvelWebcamMainWindow::_onQuit);
}

TrayMenu* OrvelWebcamMainWindow::_createTrayMenuWindow()
{
    TrayMenu* tray_menu = makeTrayMenu<VimraTrayMenu>(_tray_icon, _trayMenuIncludesAccountManagementOptions()).release();
    // Without a tray icon nothing could bring the window back once focus-out had hidden it.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        tray_menu->setSignalFocusOut(false);
    return tray_menu;
}

int OrvelWebcamMainWindow::constructions()
{
    return g_constructions.load();
}
