// The start-up harness: the application's entry with a scripted window. Only this program reads the
// ORVEL_HARNESS_* switches:
//   QUIT_AFTER_MS=N         the application is asked to quit N ms after the event loop starts
//   CRITICAL_ERROR=text     the window reports it as its critical initialisation error
//   THROW_IN=step           the entry step of that name throws
//   PACKAGED_DARWIN=1       the package layout sees a packaged macOS program outside its bundle
//   SETTINGS_PERMISSION=1   opening the settings store fails with a permission error
//   LANGUAGE=pt_BR          the store's stored language
//   NO_STYLESHEET=1         the style sheet cannot be opened
//   MODULE_UNAVAILABLE=m    the native module m cannot be loaded
//   CONFIGURE_THROWS=m      the native module m fails to configure its log
//   CLOSE_WINDOWS=1         the window is shown and closed once the loop runs
//   FONT_PRELOAD=fail|skip  the font preload's load fails, or the preload never starts
//   SETTINGS_AT_FIRST_TURN=1  logs whether the settings file holds the store's content after the first turn
//   CLOSE_PRIVACY_NOTICE=1  once the loop runs, the privacy notice is closed with "Don't show this again"
//   HOLD_IN_TEARDOWN=child|exit  a Qt child of the window, deleted after the window's members, or an exit handler
//                           never returns
//   OPEN_LINK_HOLDING=path  once the loop runs, a link is opened as the windows open theirs while the program holds
//                           path open without close-on-exec, as a network library holds its sockets
// Records go to the log as "harness: ..." lines: the window's start_minimized, a translated text, the
// distribution variant, what a child process sees of SSLKEYLOGFILE and DBUS_SESSION_BUS_ADDRESS, action messages and
// show requests.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QTimer>
#include <QUrl>

#include <corvane/logging/module_logs.h>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/OS/FontConfigPreload.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/LoggerConsole.h"
#include "Common/Utils/OS/os_show_messages_receiver.h"
#include "Hushlens/App.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/MainWindow.h"
#include "Hushlens/Runtime/PackageTree.h"
#include "OrvelEyeTrackerStandalone.h"

namespace {

std::string _switch(const char* name)
{
    const char* value = std::getenv((std::string("ORVEL_HARNESS_") + name).c_str());
    return value != nullptr ? value : "";
}

// The quit waits for the first turn's settings check, which the quit timer can overtake on a busy machine.
bool _settings_check_pending = false;
bool _quit_after_settings_check = false;

// What a child process started by this one prints.
std::string _child_output(const char* command)
{
    std::string out;
    if (FILE* pipe = ::popen(command, "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            out += buffer;
        ::pclose(pipe);
    }
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

[[noreturn]] void _held_for_good()
{
    for (;;)
        ::pause();
}

// Deleted with the window's other Qt children, once its members are gone.
class HeldChild : public QObject
{
public:
    using QObject::QObject;
    ~HeldChild() override { _held_for_good(); }
};

}   // namespace

class ScriptedMainWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;

public:
    std::optional<QString> _createBackendManager() override
    {
        const std::optional<QString> backend_error = MainWindow::_createBackendManager();
        Logger::logi("harness: window created start_minimized=" + std::string(start_minimized() ? "true" : "false"));
        Logger::logi("harness: layout direction "
                     + std::string(QGuiApplication::isRightToLeft() ? "right-to-left" : "left-to-right"));
        Logger::logi("harness: translated Quit=" + QCoreApplication::translate("global", "Quit").toStdString());
        Logger::logi("harness: application font resolves to "
                     + QFontInfo(QApplication::font()).family().toStdString());
        const char* variant = std::getenv("ORVEL_DISTRIBUTION_VARIANT");
        Logger::logi("harness: variant=" + (variant != nullptr ? "'" + std::string(variant) + "'" : std::string("absent")));
        Logger::logi("harness: child " + _child_output("echo SSLKEYLOGFILE=${SSLKEYLOGFILE-absent}"));
        Logger::logi("harness: child "
                     + _child_output("echo DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS-absent}"));
        connect(_os_show_messages_receiver, &OsShowMessagesReceiver::actionMessageReceived, this,
                [](const QString& text) { Logger::logi("harness: action message " + text.toStdString()); });
        const int quit_after_ms = std::atoi(_switch("QUIT_AFTER_MS").c_str());
        if (quit_after_ms > 0) {
            // Counted from the loop's first turn: on a busy machine the rest of the start can take longer than N.
            QTimer::singleShot(0, qApp, [quit_after_ms] {
                QTimer::singleShot(quit_after_ms, qApp, [] {
                    Logger::logi("harness: quit timer");
                    if (_settings_check_pending)
                        _quit_after_settings_check = true;   // the timer overtook the check: the check quits
                    else
                        QApplication::quit();
                });
            });
        }
        if (_switch("SETTINGS_AT_FIRST_TURN") == "1") {
            _settings_check_pending = true;
            // Queued from the first turn: runs once everything queued for that turn has run.
            QTimer::singleShot(0, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    const bool current = read_file_bytes(_user_settings_manager.file_path())
                                         == _user_settings_manager._file_bytes();
                    Logger::logi(std::string("harness: settings file after the first turn is ")
                                 + (current ? "current" : "behind"));
                    _settings_check_pending = false;
                    if (_quit_after_settings_check)
                        QApplication::quit();
                });
            });
        }
        if (_switch("CLOSE_PRIVACY_NOTICE") == "1") {
            QTimer::singleShot(0, this, [this] {
                _onClosePrivacyInfoOverlayRequested(true);
                Logger::logi("harness: privacy notice closed");
                logger_console::print_error("harness: privacy notice closed");
            });
        }
        if (_switch("CLOSE_WINDOWS") == "1") {
            QTimer::singleShot(0, this, [this] {
                show();
                close();
                Logger::logi("harness: windows closed");
            });
        }
        if (const std::string held = _switch("OPEN_LINK_HOLDING"); !held.empty()) {
            QTimer::singleShot(0, this, [held] {
                // Kept open for the rest of the run.
                const int fd = ::open(held.c_str(), O_RDWR | O_CREAT, 0600);
                const bool opened = QDesktopServices::openUrl(QUrl("https://orvel.example/watch"));
                Logger::logi("harness: held descriptor " + std::to_string(fd) + ", link opened="
                             + (opened ? "true" : "false"));
            });
        }
        if (_switch("HOLD_IN_TEARDOWN") == "child")
            new HeldChild(this);
        if (_switch("HOLD_IN_TEARDOWN") == "exit")
            std::atexit(&_held_for_good);
        const std::string error = _switch("CRITICAL_ERROR");
        if (!error.empty())
            return QString::fromStdString(error);
        return backend_error;
    }

    void _onOSShowMessageReceived() override
    {
        Logger::logi("harness: show request");
        MainWindow::_onOSShowMessageReceived();
    }
};

App::MainWindowFactory standalone_main_window_factory()
{
    return [](const ConfigIni& config_ini, UserSettingsManager& store, bool start_minimized,
              const std::filesystem::path&) -> std::unique_ptr<MainWindow> {
        auto window = std::make_unique<ScriptedMainWindow>(config_ini, store, start_minimized);
        window->initialize();
        return window;
    };
}

void on_entry_step(std::string_view step)
{
    if (step == "package layout") {
        if (_switch("PACKAGED_DARWIN") == "1") {
            PackageTree::set_process_context_override_for_testing([](PackageTree::PackageContext& context) {
                context.system_name = "Darwin";
                context.frozen = true;
                context.executable = "/opt/orvel/OrvelEyeTracker";
                context.resolved_executable = "/opt/orvel/OrvelEyeTracker";
            });
        }
        if (_switch("FONT_PRELOAD") == "fail")
            FontConfigPreload::set_process_load_for_testing([] { return false; });
        if (_switch("FONT_PRELOAD") == "skip")
            FontConfigPreload::set_process_load_for_testing({});
        if (_switch("NO_STYLESHEET") == "1")
            App::set_style_sheet_path_for_testing(":/Stylesheets/no-such-sheet");
        const std::string language = _switch("LANGUAGE");
        const bool permission_error = _switch("SETTINGS_PERMISSION") == "1";
        if (permission_error || !language.empty()) {
            App::set_user_settings_factory_for_testing(
                [permission_error, language](const std::string& user_folder, const std::string&) -> UserSettingsManager& {
                    const std::string path = user_folder + "/settings.bin";
                    if (permission_error) {
                        throw std::filesystem::filesystem_error(
                            "cannot write", path, std::make_error_code(std::errc::permission_denied));
                    }
                    UserSettingsManager& store = UserSettingsManager::instance(
                        user_folder, UserSettingsManager::ConfigureBackwardsCompatibilitySettings(), "harness-id");
                    store._add("Language", language);
                    return store;
                });
        }
        if (const std::string module = _switch("MODULE_UNAVAILABLE"); !module.empty())
            corvane::logging::testing::set_module_unavailable(module, true);
        if (const std::string module = _switch("CONFIGURE_THROWS"); !module.empty())
            corvane::logging::testing::set_configure_throws(module, true);
    }
    if (_switch("THROW_IN") == step)
        throw std::runtime_error("harness: thrown in " + std::string(step));
}
