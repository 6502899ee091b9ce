#include "Hushlens/GUI/MainWindow.h"

#include <QApplication>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/os_show_messages_receiver.h"
#include "Common/Utils/PyText.h"
#include "Hushlens/Info.h"

MainWindow::MainWindow(const ConfigIni& config_ini, UserSettingsManager& user_settings_manager, bool start_minimized)
    : QMainWindow(nullptr)
    , _config_ini(config_ini)
    , _user_settings_manager(user_settings_manager)
    , _start_minimized(start_minimized)
    , _created_at(std::chrono::steady_clock::now())
{
}

MainWindow::~MainWindow() = default;

void MainWindow::initialize()
{
    if (_os_show_messages_receiver != nullptr)
        return;
    _os_show_messages_receiver = new OsShowMessagesReceiver(Info::os_show_messages_window_title_name(), this);
    connect(_os_show_messages_receiver, &OsShowMessagesReceiver::showMessageReceived, this,
            &MainWindow::_onShowRequested);
    _critical_initialization_error = _initialize_backend();
}

std::optional<QString> MainWindow::get_critical_initialization_error_preventing_app_startup() const
{
    return _critical_initialization_error;
}

void MainWindow::_onApplicationAboutToQuit()
{
    if (!_is_quitting)
        _onQuit();
}

void MainWindow::_onQuit()
{
    Logger::logi("MainWindow._onQuit: start");
    if (_is_quitting) {
        Logger::logi("MainWindow._onQuit: already quitting");
        return;
    }
    _is_quitting = true;
    QApplication::exit(0);
    const double ran_sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - _created_at).count();
    Logger::logi("MainWindow._onQuit: application ran for", py_text::fixed_text(ran_sec, 1), "seconds");
}

void MainWindow::_onShowRequested()
{
    Logger::logi("MainWindow: show requested");
    show();
    raise();
    activateWindow();
}
