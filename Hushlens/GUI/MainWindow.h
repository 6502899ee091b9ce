#pragma once
#include <chrono>
#include <optional>

#include <QMainWindow>
#include <QString>

#include "Hushlens/ConfigIni.h"

class OsShowMessagesReceiver;
class UserSettingsManager;

// Base of the application's main windows. Built in two phases: the constructor keeps its arguments, and
// initialize() (called once by whoever creates the window) builds what a derived window may override, so
// virtual calls reach the derived class. GUI thread only.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(const ConfigIni& config_ini, UserSettingsManager& user_settings_manager, bool start_minimized);
    ~MainWindow() override;

    void initialize();

    // The error recorded while the window was initialised that must stop the start; none when it succeeded.
    std::optional<QString> get_critical_initialization_error_preventing_app_startup() const;

    bool start_minimized() const { return _start_minimized; }
    bool is_quitting() const { return _is_quitting; }

    // Listens for show requests of a second instance; created by initialize().
    OsShowMessagesReceiver* _os_show_messages_receiver = nullptr;

public slots:
    void _onApplicationAboutToQuit();
    // The quit sequence, at most once: stops what the window runs and asks the application to exit with 0.
    virtual void _onQuit();

protected:
    // The backend's start: an error text stops the application start. Nothing to start here.
    virtual std::optional<QString> _initialize_backend() { return std::nullopt; }
    // A second instance asked this one to show itself.
    virtual void _onShowRequested();

    const ConfigIni _config_ini;
    UserSettingsManager& _user_settings_manager;

private:
    bool _start_minimized;
    bool _is_quitting = false;
    std::optional<QString> _critical_initialization_error;
    std::chrono::steady_clock::time_point _created_at;
};
