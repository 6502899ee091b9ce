#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include <corvane/logging/logging.h>

#include "Hushlens/ConfigIni.h"

class MainWindow;
class QApplication;
class UserSettingsManager;

// The application module: takes the first instance from the single-instance check to the running event loop.
// Main thread only.
class App
{
public:
    App() = delete;

    using MainWindowFactory = std::function<std::unique_ptr<MainWindow>(
        const ConfigIni& config_ini, UserSettingsManager& user_settings_manager, bool start_minimized,
        const std::filesystem::path& application_executable_path)>;

    // The account module handed over for log routing.
    struct AuthLogModule {
        std::function<void(const std::string& folder, corvane::logging::LogSeverity severity)> configure_logs;
    };

    static constexpr bool DEBUG_STYLESHEETS = false;

    // "Windows", "Darwin", "Linux"; any other system takes {"Arial"}.
    static std::vector<std::string> application_font_families(const std::string& system_name);

    // Routes the native modules' logs into the user folder; catches nothing.
    static void redirect_corvane_modules_log(const ConfigIni& config, const AuthLogModule* corvane_auth_module_to_log);

    static void apply_platform_application_font(QApplication& app);
    // The two halves of apply_platform_application_font: sets the application font and answers its families;
    // logs what it resolves to.
    static std::vector<std::string> set_platform_application_font(QApplication& app);
    static void log_platform_application_font(const std::vector<std::string>& families);

    // The process name and the desktop file name, which Qt's X11 layer reads while the application is created.
    static void configure_linux_process_identity_before_qt_application();

    // Whether libdbus can find no session bus: no address in the environment, no socket at the runtime folder's
    // "bus" and no executable dbus-launch in the folders of `launcher_path` (colon-separated) to start one. Null
    // arguments are unset variables.
    static bool session_bus_unreachable(const char* bus_address, const char* runtime_dir, const char* launcher_path);
    // Where no session bus can be found, tells libdbus so ("disabled:"): its search would otherwise fork the whole
    // process to look for dbus-launch when accessibility first asks for the bus, and every page the fork shares
    // costs the start a fault when it is next written. A bus that takes the connection and never answers is turned
    // off too, and so, on the same bound, is the accessibility bus where the accessibility bridge would connect it
    // (AT_SPI_BUS_ADDRESS, or the session's accessibility service with a screen reader on) and it, or the service
    // naming it, never answers. Where Qt would load its ibus input context and the daemon's bus it would connect
    // never answers, asked on a worker within the session bus's bound, Qt takes the compose input context instead
    // (QT_IM_MODULE). Before any other thread exists: it changes the environment, and its worker reads none of it.
    static void disable_unreachable_session_bus();

    // Qt's platform for a Wayland session where no layer shell can be loaded and XWayland's X server is named: X11
    // first ("xcb;wayland", so that Wayland still serves where that server cannot be reached). There, a window is an
    // xdg-shell toplevel that the compositor focuses, stacks and, when it tiles, lays out: every overlay would take
    // the keyboard as it shows. None where the user chose a platform (QT_QPA_PLATFORM) or the session is not Wayland.
    // Null arguments are unset variables.
    static std::optional<std::string> xwayland_platform(const char* qt_qpa_platform, const char* session_type,
        const char* wayland_display, const char* x_display, bool layer_shell_found);

    // The event loop's status; none for an early end (style sheet, settings permission, critical error).
    // Command-line help or errors give 0 or 2 before any Qt object exists.
    static std::optional<int> run(int argc, char** argv, const ConfigIni& config_ini,
                                  const std::filesystem::path& application_executable_path,
                                  const MainWindowFactory& create_variant_main_window_callback);

    // The single-instance check, log routing and run. None for a second instance or an early end.
    static std::optional<int> main(int argc, char** argv, bool redirect_corvane_modules_logs_to_files,
                                   const std::string& packaged_executable_name,
                                   const MainWindowFactory& create_variant_main_window_callback,
                                   const AuthLogModule* corvane_auth_module_to_log);

    // An error that escaped the start: its text and the call chain on descriptor 2 (the log once redirected).
    static void write_error_report(const char* what) noexcept;

    // First thing in main: SIGTERM, SIGINT and SIGHUP (a closed terminal; left ignored when the program was started
    // with it ignored, as under nohup) only set a flag until the event loop can take them, and the descriptors the
    // program was started with are kept, since the log file takes over 1 and 2 later. A closed standard descriptor
    // is given /dev/null and an ignored SIGCHLD its default first.
    static void install_early_termination_handling();
    // Whether one of them arrived; start-up asks between its steps and ends with status 0.
    static bool termination_requested();
    // Writes to the standard output (1) or error (2) the program was started with, unless that is
    // where the descriptor already leads.
    static void write_to_terminal(int descriptor, const std::string& text) noexcept;
    // std::terminate writes the same report before aborting.
    static void install_terminate_handler();

    // Test seams: the settings store run opens (default: the user folder's "settings.bin"), and the style sheet.
    using UserSettingsFactory =
        std::function<UserSettingsManager&(const std::string& user_folder, const std::string& analytics_id)>;
    static void set_user_settings_factory_for_testing(UserSettingsFactory factory);
    static void set_style_sheet_path_for_testing(const QString& path);
};
