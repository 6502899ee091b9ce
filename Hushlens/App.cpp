#include "Hushlens/App.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>
#include <QLocale>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <iostream>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <corvane/input/logs.h>
#include <corvane/logging/module_logs.h>
#include <corvane/network/logs.h>
#include <corvane/oculith/logs.h>
#include <corvane/streaming/logs.h>

#include "Common/GUI/LayerShellQtOverlayBackend.h"
#include "Common/GUI/Utils/ApplicationFont.h"
#include "Common/GUI/Utils/DrawingThreads.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/GUI/X11WindowState.h"
#include "Common/Updater/windows_update_notification_activation.h"
#include "Common/Utils/OS/DesktopUrlOpener.h"
#include "Common/Utils/OS/FontConfigPreload.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/LoggerConsole.h"
#include "Common/Utils/OS/ProcessSignals.h"
#include "Common/Utils/OS/QuitDeadline.h"
#include "Common/Utils/OS/TerminationRequest.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/app_instance_checker.h"
#include "Common/Utils/OS/dbus_bus_answers.h"
#include "Common/Utils/OS/input_method_bus.h"
#include "Common/Utils/OS/keyboard_display_keymap.h"
#include "Common/Utils/OS/os_show_messages_receiver.h"
#include "Common/Utils/OS/process_environment.h"
#include "Common/Utils/OS/program_search_path.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/PyTextFormat.h"
#include "Common/Utils/RegularFile.h"
#include "Hushlens/AppCommandLine.h"
#include "Hushlens/AppPrepare.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/AppIcon.h"
#include "Hushlens/GUI/MainWindow.h"
#include "Hushlens/ImportTrace.h"
#include "Hushlens/Info.h"
#include "Hushlens/Runtime/PackageTree.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Utils/BackwardsCompatibility.h"

namespace fs = std::filesystem;
using corvane::logging::LogSeverity;

namespace {

App::UserSettingsFactory& _settings_factory()
{
    static App::UserSettingsFactory factory;
    return factory;
}

QString& _style_sheet_path_for_testing()
{
    static QString path;
    return path;
}

std::string _system_name()
{
    utsname info {};
    ::uname(&info);
    return info.sysname;
}

std::string _join(const std::string& folder, const char* file)
{
    return (fs::path(folder) / file).string();
}

std::string _families_text(const std::vector<std::string>& families)
{
    std::string text = "[";
    for (std::size_t i = 0; i < families.size(); ++i)
        text += (i == 0 ? "" : ", ") + py_text::str_repr(families[i]);
    return text + "]";
}

bool _is_permission_error(const fs::filesystem_error& error)
{
    return error.code() == std::errc::permission_denied || error.code() == std::errc::operation_not_permitted;
}

// Written by the signal handler, so plain lock-free words only.
volatile std::sig_atomic_t g_termination_requested = 0;
std::atomic<int> g_termination_write_fd{-1};
std::atomic<int> g_terminal_fds[3] = {-1, -1, -1};
static_assert(std::atomic<int>::is_always_lock_free);

bool _same_file(int a, int b);

// Wakes the event loop, which quits; a no-op until the loop's notifier exists.
void _wake_event_loop_to_quit() noexcept
{
    const int fd = g_termination_write_fd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    }
}

// A signal during a quit that was asked for: as a second Ctrl-C, it ends the process at once, with one line on the
// standard error (the log once redirected) and on the terminal. Async-signal-safe.
[[noreturn]] void _end_at_once(int signal_number) noexcept
{
    const char* line = signal_number == SIGINT   ? "OrvelEyeTracker: SIGINT during the quit; ending at once\n"
                       : signal_number == SIGHUP ? "OrvelEyeTracker: SIGHUP during the quit; ending at once\n"
                                                 : "OrvelEyeTracker: SIGTERM during the quit; ending at once\n";
    const std::size_t size = std::strlen(line);
    [[maybe_unused]] auto written = ::write(STDERR_FILENO, line, size);
    const int terminal = g_terminal_fds[STDERR_FILENO].load();
    if (terminal >= 0 && !_same_file(terminal, STDERR_FILENO))
        written = ::write(terminal, line, size);
    ::_exit(128 + signal_number);
}

void _on_termination_signal(int signal_number)
{
    const int saved_errno = errno;
    if (TerminationRequest::asks_again_now())
        _end_at_once(signal_number);
    TerminationRequest::note_now();
    g_termination_requested = 1;
    // Bounded from now, whichever step of the start or of the run holds the GUI thread.
    QuitDeadline::arm_process_bound_from_signal();
    _wake_event_loop_to_quit();
    errno = saved_errno;
}

// While the event loop runs, SIGTERM, SIGINT and SIGHUP ask the application to quit, so the window's quit sequence
// runs and the status is 0. A signal that came during start-up is answered as soon as the loop runs. Qt's quit closes
// every window first, and a closed window's surface goes at once: on Wayland each is hidden first, once its last
// frame is done.
class TerminationSignals
{
public:
    explicit TerminationSignals(QObject* context)
    {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, _fds) != 0) {
            Logger::logw("App.run: termination signals are only seen between start-up steps:", std::strerror(errno));
            return;
        }
        _notifier = std::make_unique<QSocketNotifier>(_fds[1], QSocketNotifier::Read);
        QObject::connect(_notifier.get(), &QSocketNotifier::activated, context, [this] {
            char bytes[16];
            while (::read(_fds[1], bytes, sizeof bytes) > 0) {
            }
            WaylandHideGate::hideEveryWindowThen([] { QApplication::quit(); });
        });
        g_termination_write_fd.store(_fds[0]);
        if (g_termination_requested != 0)
            _wake_event_loop_to_quit();
    }
    ~TerminationSignals()
    {
        if (_fds[0] < 0)
            return;
        g_termination_write_fd.store(-1);
        _notifier.reset();
        ::close(_fds[0]);
        ::close(_fds[1]);
    }
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    int _fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> _notifier;
};

// Qt's X11 platform ends the process with exit() from the GUI thread's event reading when the X server goes (a
// logout that ends it before any signal comes): the quit order never runs, so that exit runs what of it needs no
// display. Wayland's platform ends with _exit() from its own event thread, where nothing of ours can run.
std::atomic<MainWindow*> g_window_in_the_loop{nullptr};

void _at_an_exit_in_the_loop() noexcept
{
    MainWindow* window = g_window_in_the_loop.exchange(nullptr);
    const QCoreApplication* app = QCoreApplication::instance();
    // Another thread's exit: the GUI thread still runs, and the window is its own.
    if (window == nullptr || app == nullptr || QThread::currentThread() != app->thread())
        return;
    try {
        window->_onDisplayGone();
    } catch (const std::exception& error) {
        Logger::loge("App: the steps of an exit from within the event loop stopped:", error.what());
    }
}

// While it lives, an exit() on the GUI thread runs the window's steps for a display that went.
class ExitInTheLoop
{
public:
    explicit ExitInTheLoop(MainWindow& window)
    {
        // An atexit handler cannot be taken back: one for the process, which finds no window outside the loop.
        static const bool registered = std::atexit(&_at_an_exit_in_the_loop) == 0;
        if (!registered)
            Logger::logw("App.run: an exit from within the event loop will skip the settings' save and the endpoints");
        g_window_in_the_loop.store(&window);
    }
    ~ExitInTheLoop() { g_window_in_the_loop.store(nullptr); }
    ExitInTheLoop(const ExitInTheLoop&) = delete;
    ExitInTheLoop& operator=(const ExitInTheLoop&) = delete;
};

bool _same_file(int a, int b)
{
    struct stat first {};
    struct stat second {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

UserSettingsManager& _open_user_settings(const std::string& user_folder, const std::string& analytics_id)
{
    if (_settings_factory())
        return _settings_factory()(user_folder, analytics_id);
    return UserSettingsManager::instance(user_folder,
                                         UserSettingsManager::ConfigureBackwardsCompatibilitySettings(
                                             &BackwardsCompatibilityManager::configure_backwards_compatibility_settings),
                                         analytics_id);
}

QString _translation_language(UserSettingsManager& store)
{
    const orvel_json::Value stored = std::get<orvel_json::Value>(store.getProperty(UserSettingsManager::Language));
    const QString default_language = UIStrings::LOCALIZATION_DEFAULT_LANGUAGE();
    const QString language = stored.is_string() ? QString::fromStdString(stored.get<std::string>()) : default_language;
    if (language != default_language)
        return language;
    return QLocale::system().name().section('_', 0, 0);
}

void _load_module(const char* module)
{
    ImportTrace trace(module);
    corvane::logging::load_module(module);
}

// The module's file is trimmed before the module is told the folder; the application names the file it expects.
template <typename Configure>
void _route_module_log(const std::string& folder, const char* file_name, const char* label, const char* done_label,
                       Configure configure)
{
    const std::string logfile = _join(folder, file_name);
    // The module opens its file as it finds it: a FIFO there would hold the start until something read it.
    if (const std::error_code refused = regular_file::refusal_at(logfile)) {
        Logger::logw("App.redirect_corvane_modules_log: " + std::string(label) + " logs stay with the module: "
                     + logfile + ": " + refused.message());
        return;
    }
    UserFolderManager::removeFileIfTooBig(logfile);
    Logger::log_startup(std::string(label) + " logs to: " + logfile);
    try {
        configure();
    } catch (const std::system_error& error) {
        // Its file refused (another account's, a full disk): the module keeps logging where it did.
        Logger::logw("App.redirect_corvane_modules_log: " + std::string(label) + " logs stay with the module:",
                     error.what());
        return;
    }
    Logger::log_startup(std::string("Done ") + done_label + " logs...");
}

QStringList _font_family_list(const std::vector<std::string>& families)
{
    QStringList family_list;
    for (const std::string& family : families)
        family_list << QString::fromStdString(family);
    return family_list;
}

// A thread of the start-up's own running one task beside the GUI thread; joined by finish() or at its end. Its
// name has at most 15 characters, the most a thread name takes.
// SIGTERM, SIGINT and SIGHUP stay with the GUI thread. One that cannot start is logged; the GUI thread then does the
// work itself when it first needs it. The task throws nothing.
class StartupWorker
{
public:
    StartupWorker() = default;
    StartupWorker(const StartupWorker&) = delete;
    StartupWorker& operator=(const StartupWorker&) = delete;
    ~StartupWorker() { finish(); }

    void start(const char* thread_name, const char* start_failure, std::function<void()> task)
    {
        const TerminationSignalsBlocked blocked;
        try {
            _thread = std::thread([thread_name, task = std::move(task)] {
                pthread_setname_np(pthread_self(), thread_name);
                task();
            });
        } catch (const std::system_error& error) {
            Logger::logw(std::string(start_failure) + error.what());
        }
    }

    void finish()
    {
        if (_thread.joinable())
            _thread.join();
    }

private:
    std::thread _thread;
};

// Qt's font database (fontconfig's font list and Qt's record of every installed font) loads on the thread
// "FontDatabase" while the GUI thread parses the style sheet; Qt guards it with a lock of its own and keeps it for
// every thread. Font engines are kept per thread: one made here would be made again for the GUI thread, whose first
// widgets use the application font, so the family the font line names is resolved there.
class FontDatabaseLoad
{
public:
    void start()
    {
        _worker.start("FontDatabase", "FontDatabaseLoad.start: the font database thread did not start: ",
                      [] { (void)QFontDatabase::families(); });
    }

    void finish() { _worker.finish(); }

private:
    StartupWorker _worker;
};

// The application's style sheet, or nothing when its file cannot be read.
std::optional<QString> _read_application_style_sheet(const QString& style_path)
{
    QFile style_file(style_path);
    if (!style_file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    return QString::fromUtf8(style_file.readAll());
}

// The run's end in named steps, each named before it begins: the quit bound holds through them and names the one
// that holds it. What is left (the application itself) goes with run's scope.
void _tear_down(std::unique_ptr<MainWindow>& window, StartupWorker& session_bus)
{
    QuitDeadline::process_waits_for("the windows' last frames");
    WaylandHideGate::hideEveryWindowBeforeTheEnd();
    // The derived windows' destructors first, then the window's members, then its Qt children (tray icon, managers).
    QuitDeadline::process_waits_for("the main window's teardown");
    window.reset();
    QuitDeadline::process_waits_for("the session bus thread's end");
    session_bus.finish();
    QuitDeadline::process_waits_for("the application's teardown");
}

// Which platform Qt took where it was given XWayland first.
void _log_xwayland_outcome()
{
    const char* display = std::getenv("DISPLAY");
    const std::string named = std::string(" (DISPLAY=") + (display != nullptr ? display : "") + ")";
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        Logger::logi("Wayland session: the program runs on XWayland" + named
            + ", where its overlays take neither the keyboard nor a place among the windows; QT_QPA_PLATFORM=wayland "
              "runs it on Wayland");
    else
        Logger::logw("Wayland session: XWayland cannot be reached" + named + "; the program runs on "
            + QGuiApplication::platformName().toStdString()
            + ", where its overlays may take the keyboard and a place among the windows");
}

// The login entry starts the program at login, in the tray; a session manager restoring it as well would start a
// second instance beside that one, or alone run Qt's restart command, whose "-session" the command line refuses.
void _never_restarted_by_a_session_manager(QGuiApplication& app)
{
    // Qt sends the hint with its answer to each save, after these signals (a global save emits only the first); the
    // answer asks the user nothing.
    const auto never = [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); };
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, never, Qt::DirectConnection);
    QObject::connect(&app, &QGuiApplication::saveStateRequest, &app, never, Qt::DirectConnection);
}

// The platform to give Qt in this process's environment, beside the executable at `executable`.
std::optional<std::string> _xwayland_platform_here(const fs::path& executable)
{
    if (_system_name() != "Linux")
        return std::nullopt;
    const QFileInfo file(QString::fromStdString(executable.string()));
    const QString resolved = file.canonicalFilePath();
    const QString folder = QFileInfo(resolved.isEmpty() ? file.absoluteFilePath() : resolved).absolutePath();
    const bool layer_shell_found = LayerShellQtOverlayBackend::_findLibrary(
        qEnvironmentVariable(LayerShellQtOverlayBackend::LIBRARY_PATH_VARIABLE), folder)
                                       .has_value();
    return App::xwayland_platform(std::getenv("QT_QPA_PLATFORM"), std::getenv("XDG_SESSION_TYPE"),
        std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"), layer_shell_found);
}

}   // namespace

std::vector<std::string> App::application_font_families(const std::string& system_name)
{
    if (system_name == "Windows")
        return {"Segoe UI"};
    if (system_name == "Darwin")
        return {"Noto Sans", ".AppleSystemUIFont", "Helvetica Neue"};
    if (system_name == "Linux")
        return {"Noto Sans", "Ubuntu", "DejaVu Sans"};
    return {"Arial"};
}

void App::redirect_corvane_modules_log(const ConfigIni& config, const AuthLogModule* corvane_auth_module_to_log)
{
    Logger::log_startup("redirecting modules logs...");
    _load_module("corvane.streaming");
    _load_module("corvane.logging");
    const std::string folder = fs::path(UserFolderManager::logFilePath()).parent_path().string();
    const LogSeverity execution_severity =
        config.debug_execution_mode == DebugMode::Default ? LogSeverity::INFO : LogSeverity::DEBUG;

    _route_module_log(folder, "streaming.log", "Streaming", "streaming",
                      [&] { corvane::streaming::configure_logs(folder, LogSeverity::DEBUG); });
    _load_module("corvane.network");
    _route_module_log(folder, "core_network.log", "Network", "network",
                      [&] { corvane::network::configure_logs(folder, execution_severity); });
    _load_module("corvane.input");
    _route_module_log(folder, "input.log", "Input", "input",
                      [&] { corvane::input::configure_logs(folder, execution_severity); });
    _load_module("corvane.oculith");
    _route_module_log(folder, "core.log", "Core", "core", [&] { corvane::oculith::configure_core_logs(folder); });

    // Trimmed whether or not the account module is told to write it.
    UserFolderManager::removeFileIfTooBig(_join(folder, "auth.log"));
    if (corvane_auth_module_to_log != nullptr && corvane_auth_module_to_log->configure_logs
        && config.debug_auth_mode != DebugMode::Default) {
        const LogSeverity auth_severity =
            config.debug_auth_mode == DebugMode::Verbose ? LogSeverity::DEBUG : LogSeverity::INFO;
        _route_module_log(folder, "auth.log", "Auth", "auth",
                          [&] { corvane_auth_module_to_log->configure_logs(folder, auth_severity); });
    }
}

void App::apply_platform_application_font(QApplication& app)
{
    const std::vector<std::string> families = set_platform_application_font(app);
    ApplicationFont::keepATextFamilyFirst();
    log_platform_application_font(families);
}

std::vector<std::string> App::set_platform_application_font(QApplication& app)
{
    const std::vector<std::string> families = application_font_families(_system_name());
    QFont font;
    font.setFamilies(ApplicationFont::withEmoji(_font_family_list(families)));
    app.setFont(font);
    return families;
}

void App::log_platform_application_font(const std::vector<std::string>& families)
{
    const QString resolved_font_family = QFontInfo(QApplication::font()).family();
    Logger::log_startup("Application font requested=" + _families_text(families) + "; resolved="
                        + resolved_font_family.toStdString());
}

void App::configure_linux_process_identity_before_qt_application()
{
    // The name ps and the window manager show, and the desktop entry that Qt hands to the X11 session.
    ::prctl(PR_SET_NAME, "OrvelEyeTracker", 0, 0, 0);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(PackageTree::LINUX_DESKTOP_FILE_NAME.data(),
                                                          static_cast<qsizetype>(PackageTree::LINUX_DESKTOP_FILE_NAME.size())));
}

bool App::session_bus_unreachable(const char* bus_address, const char* runtime_dir, const char* launcher_path)
{
    if (bus_address != nullptr)
        return false;
    std::error_code ignored;
    if (runtime_dir != nullptr && *runtime_dir != '\0' && fs::is_socket(fs::path(runtime_dir) / "bus", ignored))
        return false;
    if (launcher_path == nullptr || *launcher_path == '\0')
        return true;
    // A launcher found only through a relative entry would be one planted in the folder the program started in.
    for (const std::string& folder : program_search_path::folders(launcher_path)) {
        if (::access((fs::path(folder) / "dbus-launch").c_str(), X_OK) == 0)
            return false;
    }
    return true;
}

namespace {

// Why the session bus is not used, said once the log exists.
std::optional<std::string>& _silent_session_bus()
{
    static std::optional<std::string> problem;
    return problem;
}

// Why the accessibility bus is not used, said once the log exists.
std::optional<std::string>& _silent_accessibility_bus()
{
    static std::optional<std::string> problem;
    return problem;
}

constexpr std::chrono::seconds BUS_ANSWER_BOUND_SEC { 2 };
constexpr char ACCESSIBILITY_SERVICE[] = "org.a11y.Bus";
constexpr char ACCESSIBILITY_PATH[] = "/org/a11y/bus";

// Qt's accessibility bridge connects its bus on the GUI thread at the first window's show, with calls of 25 s each:
// a bus, or a service naming it, that never answers would hold the start and end it with libdbus's abort. An
// address that fails at once leaves the windows without it.
void _do_without_accessibility_bus(std::string reason)
{
    process_environment::set("AT_SPI_BUS_ADDRESS", "disabled:", true);
    _silent_accessibility_bus() = std::move(reason);
}

void _judge_accessibility_bus(const std::string& address)
{
    if (std::optional<std::string> problem = dbus_bus_answers::problem(address, BUS_ANSWER_BOUND_SEC))
        _do_without_accessibility_bus(std::move(*problem));
}

std::string _service_silent()
{
    return std::string("the accessibility service ") + ACCESSIBILITY_SERVICE
        + " on the session bus did not answer within "
        + std::to_string(std::chrono::milliseconds(BUS_ANSWER_BOUND_SEC).count()) + " ms";
}

// The service on the session bus that names the accessibility bus: Qt asks it whether a screen reader is on, then,
// where one is (or QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set), for the bus's address.
void _judge_accessibility_service(const std::string& session_address)
{
    using dbus_bus_answers::Call;
    if (std::getenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") == nullptr) {
        const auto status = [](const char* property) {
            return Call { ACCESSIBILITY_SERVICE, ACCESSIBILITY_PATH, "org.freedesktop.DBus.Properties", "Get",
                          { "org.a11y.Status", property } };
        };
        const dbus_bus_answers::Answers asked = dbus_bus_answers::ask(
            session_address, { status("ScreenReaderEnabled"), status("IsEnabled") }, BUS_ANSWER_BOUND_SEC);
        if (asked.unanswered || asked.problem) {
            _do_without_accessibility_bus(_service_silent());
            return;
        }
        if (!asked.replies
            || !(dbus_bus_answers::boolean_of((*asked.replies)[0]).value_or(false)
                 || dbus_bus_answers::boolean_of((*asked.replies)[1]).value_or(false)))
            return;
    }
    const dbus_bus_answers::Answers named = dbus_bus_answers::ask(session_address,
        { Call { ACCESSIBILITY_SERVICE, ACCESSIBILITY_PATH, ACCESSIBILITY_SERVICE, "GetAddress", {} } },
        BUS_ANSWER_BOUND_SEC);
    if (named.unanswered || named.problem) {
        _do_without_accessibility_bus(_service_silent());
        return;
    }
    // No address: Qt says it found none and goes on without.
    const std::optional<std::string> address
        = named.replies ? dbus_bus_answers::string_of(named.replies->front()) : std::nullopt;
    if (address && !address->empty())
        _judge_accessibility_bus(*address);
}

// With the session bus, Qt's bridge also connects the bus that the X root window's AT_SPI_BUS names (the launcher
// sets it on X desktops), screen reader or not, and without asking the service. It is read as Qt reads it, on Qt's
// own connection: once the application is built, before the first window is shown. True where it turned that bus off.
bool _root_window_accessibility_bus_silent()
{
    const char* given = std::getenv("AT_SPI_BUS_ADDRESS");
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if ((given != nullptr && *given != '\0') || (session != nullptr && std::string_view(session) == "disabled:"))
        return false;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("xcb")))
        return false;
    const std::unique_ptr<QByteArray> address(
        static_cast<QByteArray*>(native->nativeResourceForIntegration(QByteArrayLiteral("AtspiBus"))));
    if (!address || address->isEmpty())
        return false;
    _judge_accessibility_bus(address->toStdString());
    return _silent_accessibility_bus().has_value();
}

void _log_unused_accessibility_bus()
{
    if (const std::optional<std::string>& problem = _silent_accessibility_bus())
        Logger::logw("App: the accessibility bus is not used: " + *problem + "; screen readers go without it.");
}

// Why the input method's bus is not used, said once the log exists.
std::optional<std::string>& _silent_input_method_bus()
{
    static std::optional<std::string> problem;
    return problem;
}

// Qt's ibus input context connects the daemon's bus while the application is built, on the GUI thread and without a
// bound: the address it would connect, found as it finds it. Through the portal it asks the session bus instead,
// which is judged with that bus.
std::optional<std::string> _input_method_bus_address()
{
    if (!input_method_bus::requested(std::getenv("QT_IM_MODULE")))
        return std::nullopt;
    const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    if (std::getenv("IBUS_USE_PORTAL") != nullptr
        || (runtime_dir != nullptr && *runtime_dir != '\0'
            && fs::exists(fs::path(runtime_dir) / "flatpak-info", ignored)))
        return std::nullopt;
    // Without the daemon's program on the search path the plugin connects nothing.
    if (QStandardPaths::findExecutable(QStringLiteral("ibus-daemon")).isEmpty())
        return std::nullopt;
    const std::string file = input_method_bus::address_file(std::getenv("IBUS_ADDRESS_FILE"),
        std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"),
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)).toStdString(),
        QDBusConnection::localMachineId().toStdString());
    std::string text;
    try {
        text = regular_file::read(file, "App: the input method's bus file");
    } catch (const fs::filesystem_error&) {
        return std::nullopt;   // none there: the plugin waits for the daemon to write it
    }
    return input_method_bus::address_named(text, [](int pid) { return ::kill(pid, 0) == 0; });
}

void _judge_session_bus();

}   // namespace

void App::disable_unreachable_session_bus()
{
    if (_system_name() != "Linux")
        return;
    // The input method's bus is asked on a worker within the session bus's bound. Its address is read first: the
    // session bus's judgement changes the environment.
    const std::optional<std::string> input_method_address = _input_method_bus_address();
    bool input_method_asked = false;
    std::optional<std::string> input_method_problem;
    StartupWorker input_method;
    if (input_method_address)
        input_method.start("InputMethodBus", "App: the input method's bus thread did not start: ", [&]() noexcept {
            try {
                input_method_problem = dbus_bus_answers::problem(*input_method_address, BUS_ANSWER_BOUND_SEC);
                input_method_asked = true;
            } catch (const std::exception&) {
                // asked again below
            }
        });
    _judge_session_bus();
    input_method.finish();
    if (input_method_address && !input_method_asked)
        input_method_problem = dbus_bus_answers::problem(*input_method_address, BUS_ANSWER_BOUND_SEC);
    if (input_method_problem) {
        // Qt's plain input context: dead keys and compose sequences still work.
        process_environment::set("QT_IM_MODULE", "compose", true);
        _silent_input_method_bus() = std::move(input_method_problem);
    }
}

namespace {

void _judge_session_bus()
{
    // libdbus looks for the launcher in its own folder first, then on the search path.
    const char* search_path = std::getenv("PATH");
    const std::string launcher_path = "/usr/bin" + (search_path != nullptr ? ":" + std::string(search_path) : "");
    const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
    // Qt's accessibility bridge connects the bus it is given instead of asking the session bus for one.
    const char* accessibility_address = std::getenv("AT_SPI_BUS_ADDRESS");
    const bool accessibility_given = accessibility_address != nullptr && *accessibility_address != '\0';
    if (accessibility_given)
        _judge_accessibility_bus(accessibility_address);
    if (App::session_bus_unreachable(given, runtime_dir, launcher_path.c_str())) {
        process_environment::set("DBUS_SESSION_BUS_ADDRESS", "disabled:", false);
        return;
    }
    // Qt connects the bus without a bound, and every window waits for it (the accessibility bridge, the tray): a bus
    // that takes the connection and never answers would hold the start, and the quit, for good.
    std::string address = given != nullptr ? std::string(given) : std::string();
    std::error_code ignored;
    if (given == nullptr && runtime_dir != nullptr && *runtime_dir != '\0'
        && fs::is_socket(fs::path(runtime_dir) / "bus", ignored))
        address = dbus_bus_answers::unix_path_address((fs::path(runtime_dir) / "bus").string());
    if (address.empty())
        return;
    // Whether the accessibility service runs is asked with the bus's first call, at no extra wait.
    std::vector<dbus_bus_answers::Call> calls;
    if (!accessibility_given)
        calls.push_back({ "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                          { ACCESSIBILITY_SERVICE } });
    dbus_bus_answers::Answers answers = dbus_bus_answers::ask(address, calls, BUS_ANSWER_BOUND_SEC);
    if (answers.problem) {
        process_environment::set("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
        _silent_session_bus() = std::move(answers.problem);
        return;
    }
    if (answers.replies && dbus_bus_answers::boolean_of(answers.replies->front()).value_or(false))
        _judge_accessibility_service(address);
}

}   // namespace

std::optional<std::string> App::xwayland_platform(const char* qt_qpa_platform, const char* session_type,
    const char* wayland_display, const char* x_display, bool layer_shell_found)
{
    const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    if (set(qt_qpa_platform) || layer_shell_found || !set(x_display))
        return std::nullopt;
    if (!x11_window_state::is_wayland_session(session_type, wayland_display))
        return std::nullopt;
    return std::string("xcb;wayland");
}

std::optional<int> App::run(int argc, char** argv, const ConfigIni& config_ini,
                            const fs::path& application_executable_path,
                            const MainWindowFactory& create_variant_main_window_callback)
{
    Logger::log_startup("App.run start");
    if (const std::optional<std::string>& problem = _silent_session_bus())
        Logger::logw("App: the session bus is not used: " + *problem
                     + "; the tray, notifications and accessibility go without it.");
    _log_unused_accessibility_bus();
    if (const std::optional<std::string>& problem = _silent_input_method_bus())
        Logger::logw("App: the input method's bus is not used: " + *problem
                     + "; text is typed without the input method, with compose keys only.");
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::string program = argc > 0 ? fs::path(argv[0]).filename().string() : "OrvelEyeTracker";
    const AppCommandLine::Outcome parsed = AppCommandLine::parse(program, arguments);
    if (!parsed.arguments) {
        std::fputs(parsed.out.c_str(), stdout);
        std::fputs(parsed.err.c_str(), stderr);
        std::fflush(stdout);
        std::fflush(stderr);
        // The user typed the command: the answer belongs on the terminal too, not only in the log.
        write_to_terminal(STDOUT_FILENO, parsed.out);
        write_to_terminal(STDERR_FILENO, parsed.err);
        return parsed.status;
    }
    const AppCommandLine& command_line = *parsed.arguments;
    if (termination_requested())
        return std::nullopt;

    configure_linux_process_identity_before_qt_application();
    // fontconfig reads the environment while it loads, which building the application may change, and the
    // platform's plugins may ask fontconfig while they load: the preload's configuration is installed before both.
    FontConfigPreload::process().finish();
    // Every word the parser took is this program's (after "--", a link): Qt gets only the program's name, or a
    // link such as "-reverse" would also turn the whole window. The platform is given to Qt on its command line,
    // not in the environment, so the programs this one starts choose for themselves.
    std::vector<char*> qt_arguments(argv, argv + std::min(argc, 1));
    std::string platform_option = "-platform";
    std::string platform;
    if (const std::optional<std::string> xwayland = _xwayland_platform_here(application_executable_path)) {
        platform = *xwayland;
        qt_arguments.push_back(platform_option.data());
        qt_arguments.push_back(platform.data());
    }
    int qt_argument_count = static_cast<int>(qt_arguments.size());
    qt_arguments.push_back(nullptr);
    QApplication app(qt_argument_count, qt_arguments.data());
    _never_restarted_by_a_session_manager(app);
    // First, while the thread limit still has room: the program's own threads that it refuses later are said.
    if (!drawing_threads::keep_started()) {
        const std::string line = Info::app_product_name().toStdString() + ": Qt's drawing threads did not all start "
            "(the process or thread limit, ulimit -u); windows may stop drawing";
        logger_console::print_error(line);
        if (logger_console::log_is_redirected())
            Logger::logw(line);
    }
    if (!platform.empty())
        _log_xwayland_outcome();
    // Qt draws nothing on a display of fewer than 15 bits per pixel, and a shadowed widget ends the process there.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr && screen->depth() < 15) {
        const std::string line = Info::app_product_name().toStdString() + ": the display has "
            + std::to_string(screen->depth()) + " bits per pixel; the program needs a display of 15, 16 or 24 bits";
        logger_console::print_error(line);
        if (logger_console::log_is_redirected())
            Logger::loge(line);
        return 1;
    }
    if (_system_name() == "Linux" && _root_window_accessibility_bus_silent())
        _log_unused_accessibility_bus();
    // Qt's accessibility support connects the session bus when the first window is shown and waits for it (where no
    // bus runs but dbus-launch is installed, for libdbus's attempt to launch one, a fork of the whole process).
    // Connected on this worker first, the GUI thread gets Qt's cached answer at once.
    StartupWorker session_bus;
    // Qt's bus thread, started from here, launches that bus: it takes this thread's signal mask, and the bus its.
    session_bus.start("SessionBus", "SessionBusConnect.start: the session bus thread did not start: ", [] {
        unblock_termination_signals();
        (void)QDBusConnection::sessionBus().isConnected();
    });
    configure_qt_application_identity(app);
    // Links and folders reach the desktop with the environment the program was started in, not the session bus it
    // turned off for itself, and with none of its descriptors: Qt's own start hands the opener, and the browser it
    // leaves running, every one without close-on-exec (a request's socket among them). Elsewhere Qt opens them.
    std::optional<DesktopUrlOpener> url_opener;
    if (_system_name() == "Linux")
        url_opener.emplace();
    const std::vector<std::string> font_families = set_platform_application_font(app);
    // The font database loads on a worker while this thread parses the style sheet into Qt's cache (the first widget
    // polished under a sheet parses it); neither logs, so the lines below keep their order.
    const QString style_path = !_style_sheet_path_for_testing().isEmpty() ? _style_sheet_path_for_testing()
        : DEBUG_STYLESHEETS ? QString("Hushlens/Variant/Common/Assets/Stylesheets/stylesheet.qss")
                            : QString(":/Stylesheets/stylesheet");
    std::optional<QString> style_sheet;
    {
        style_sheet = _read_application_style_sheet(style_path);
        FontDatabaseLoad font_database;
        font_database.start();
        if (style_sheet) {
            app.setStyleSheet(*style_sheet);
            QWidget parses_the_sheet;
            parses_the_sheet.ensurePolished();
        }
        font_database.finish();
    }
    // Both ask the loaded database which families are installed; no widget has laid out text yet.
    ApplicationFont::keepATextFamilyFirst();
    if (style_sheet)
        ApplicationFont::coverStyleSheetFamilies(*style_sheet);
    log_platform_application_font(font_families);
    if (_system_name() == "Linux")
        prewarm_keyboard_display_keymap();

    Logger::log_startup("Preparing style");
    if (!style_sheet) {
        Logger::loge("Stylesheet not found! Quitting the app.");
        return std::nullopt;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    if (termination_requested())
        return std::nullopt;

    Logger::log_startup("Loading settings");
    const std::string user_folder = UserFolderManager::userFolderPath();
    UserSettingsManager* store = nullptr;
    try {
        store = &_open_user_settings(user_folder, config_ini.user_id_for_anonymous_analytics);
    } catch (const fs::filesystem_error& error) {
        if (!_is_permission_error(error))
            throw;
        Logger::loge("Permission denied while loading or saving settings: " + std::string(error.what()));
        std::error_code ignored;
        const fs::path resolved = fs::weakly_canonical(fs::absolute(user_folder), ignored);
        const std::string message =
            py_text::format(AppPrepare::TEXT_FOR_SETTINGS_FILE_PERMISSION_ERROR(), {},
                            {{"app_name", Info::app_product_name().toStdString()}, {"user_folder", resolved.string()}});
        AppPrepare::_show_windows_warning_message("Permission Error", message);
        return std::nullopt;
    }

    // Settings found that could not be used: the start runs on the defaults, which the user should hear of. Without
    // the log file, the store's own lines were already on the standard error.
    const std::optional<std::string>& load_problem = store->load_problem();
    if (load_problem && logger_console::log_is_redirected())
        AppPrepare::_report_unreadable_file(store->file_path(), *load_problem,
                                            "the program runs on with the default settings");

    // The store runs in memory and writes its file with a later change or at quit, when it can. Without the log
    // file, the store's own line was already on the standard error.
    if (const std::optional<std::string>& reason = store->save_failure_reason(); reason && logger_console::log_is_redirected()) {
        // A folder where the file belongs, a file of another account: the file's own refusal names it.
        const std::optional<std::string> file =
            store->save_failure_path() == store->file_path() ? std::optional(store->file_path()) : std::nullopt;
        AppPrepare::_report_unwritable_user_folder(*reason, "keeping settings changes until they can be written", file);
    }

    if (termination_requested())
        return std::nullopt;

    QString translation_language = _translation_language(*store);
    Logger::log_startup("Setting up language " + translation_language.toStdString());
    QTranslator translator;
    if (translator.load(":/Translations/" + translation_language))
        QApplication::installTranslator(&translator);

    if (termination_requested())
        return std::nullopt;
    Logger::log_startup("Creating the main window");
    // What building the window and the event loop's first turn change in the settings (migrations, first choices,
    // the camera a first start picks) reaches the file in one write once that turn is over, not one write each:
    // every write is a new file flushed to disk, and the first window is shown in that turn. A failed write is logged.
    std::optional<TemplateSettingsManager::DeferredSaves> first_saves(std::in_place, *store);
    std::unique_ptr<MainWindow> window = create_variant_main_window_callback(config_ini, *store, command_line.minimized,
                                                                             application_executable_path);
    // Queued behind what the build queued for the first turn (the window's start, the first camera list).
    QTimer::singleShot(0, &app, [&first_saves] { first_saves.reset(); });
    if (!command_line.activation_uri.empty())
        emit window->_os_show_messages_receiver->actionMessageReceived(QString::fromStdString(command_line.activation_uri));
    QObject::connect(&app, &QCoreApplication::aboutToQuit, window.get(), &MainWindow::_onApplicationAboutToQuit);

    if (const std::optional<QString> initialization_error =
            window->get_critical_initialization_error_preventing_app_startup()) {
        Logger::loge(*initialization_error);
        Logger::loge("Quitting the app.");
        window->_onQuit();
        _tear_down(window, session_bus);
        return std::nullopt;
    }

    const TerminationSignals termination(&app);
    Logger::log_startup("Running application...");
    QuitDeadline::process_waits_for("the quit order");
    const int status = [&window] {
        const ExitInTheLoop exit_in_the_loop(*window);
        return QApplication::exec();
    }();
    // What a full or read-only disk refused during the run gets its last chance; what is lost then is said where
    // the user sees it (without the log file, the store's own line was on the standard error).
    QuitDeadline::process_waits_for("the settings' last save");
    if (const std::optional<std::string> unsaved = store->save_at_quit(); unsaved && logger_console::log_is_redirected())
        logger_console::print_error(*unsaved);
    _tear_down(window, session_bus);
    return status;
}

std::optional<int> App::main(int argc, char** argv, bool redirect_corvane_modules_logs_to_files,
                             const std::string& packaged_executable_name,
                             const MainWindowFactory& create_variant_main_window_callback,
                             const AuthLogModule* corvane_auth_module_to_log)
{
    QuitDeadline::process_waits_for("the start's single-instance check");
    const std::vector<std::string> all_arguments(argv, argv + argc);
    const std::string activation_uri = windows_update_notification_activation_uri(all_arguments);
    const AppInstanceChecker app_instance_checker(Info::app_product_name().toStdString(), packaged_executable_name,
                                                  Info::os_show_messages_window_title_name().toStdString());
    // The early preparation already probed before it trimmed the log; asking again could race the other end.
    const std::optional<bool> probed = AppPrepare::instance_already_running_at_start();
    if (probed.has_value() ? *probed : app_instance_checker.instance_already_running()) {
        // A running one that takes nothing (stopped, hung) must not pass for a hand-over: nothing would show.
        if (!app_instance_checker.try_activate_main_window_in_already_running_instance(activation_uri)
            && app_instance_checker.activation_failure() && !termination_requested()) {
            const std::string line = Info::app_product_name().toStdString()
                + ": another instance runs for this user folder but the hand-over failed, nothing was shown: "
                + *app_instance_checker.activation_failure();
            logger_console::print_error(line);
            if (logger_console::log_is_redirected())
                Logger::loge(line);
            return 1;
        }
        return std::nullopt;
    }
    if (termination_requested())
        return std::nullopt;
    // A user folder that cannot be written keeps the modules' logs where the application's own log went.
    if (redirect_corvane_modules_logs_to_files && !AppPrepare::user_folder_unwritable())
        redirect_corvane_modules_log(AppPrepare::config(), corvane_auth_module_to_log);

    fs::path application_executable_path = PackageTree::process_context().executable;
    if (PackageTree::RUNTIME_PACKAGE_KIND() == PackageTree::RuntimePackageKind::WindowsFrozenDist)
        application_executable_path = PackageTree::get_executable_dir() / packaged_executable_name;
    QuitDeadline::process_waits_for("the start's application and main window");
    const std::optional<int> status =
        run(argc, argv, AppPrepare::config(), application_executable_path, create_variant_main_window_callback);
    QuitDeadline::process_waits_for("the single-instance check's end");
    return status;
}

void App::write_error_report(const char* what) noexcept
{
    const std::string head =
        std::string("Unhandled error: ") + (what != nullptr ? what : "unknown error") + "\nCall chain:\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, head.data(), head.size());
    void* frames[64];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), STDERR_FILENO);
}

namespace {

// A launcher may leave a standard descriptor closed, so the next file opened (the lock, the log) would take its
// number and get what is written to the stream; and may leave SIGCHLD ignored, so the kernel reaps every child and
// no child's exit status reaches its waiter.
void _restore_inherited_process_state() noexcept
{
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int null_fd = ::open("/dev/null", O_RDWR);   // the lowest free number: this one
        if (null_fd >= 0 && null_fd != fd) {
            ::dup2(null_fd, fd);
            ::close(null_fd);
        }
    }
    struct sigaction inherited {};
    if (::sigaction(SIGCHLD, nullptr, &inherited) == 0
        && (inherited.sa_handler == SIG_IGN || (inherited.sa_flags & SA_NOCLDWAIT) != 0)) {
        struct sigaction reset {};
        reset.sa_handler = SIG_DFL;
        sigemptyset(&reset.sa_mask);
        ::sigaction(SIGCHLD, &reset, nullptr);
    }
}

}   // namespace

void App::install_early_termination_handling()
{
    _restore_inherited_process_state();
    // Before the first write: the settings, the logs, a download and a crash report all meet the file size limit.
    ignore_sigxfsz_once();
    for (int fd = 0; fd < 3; ++fd) {
        if (g_terminal_fds[fd].load() < 0)
            g_terminal_fds[fd].store(::fcntl(fd, F_DUPFD_CLOEXEC, 3));
    }
    struct sigaction action {};
    action.sa_handler = &_on_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t handled;
    sigemptyset(&handled);
    for (const int signal_number : TERMINATION_SIGNALS) {
        // Started under nohup: the user asked for the program to outlive its terminal.
        struct sigaction inherited {};
        if (signal_number == SIGHUP && ::sigaction(SIGHUP, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal_number, &action, nullptr);
        sigaddset(&handled, signal_number);
    }
    // A parent may have started us with them blocked; now that they are handled they may come.
    ::pthread_sigmask(SIG_UNBLOCK, &handled, nullptr);
}

bool App::termination_requested()
{
    return g_termination_requested != 0;
}

void App::write_to_terminal(int descriptor, const std::string& text) noexcept
{
    if (descriptor < 0 || descriptor > 2 || text.empty())
        return;
    const int terminal = g_terminal_fds[descriptor].load();
    if (terminal < 0 || _same_file(terminal, descriptor))
        return;
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(terminal, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

void App::install_terminate_handler()
{
    std::set_terminate([] {
        const char* what = "terminate called without an active exception";
        std::string text;
        if (const std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& error) {
                text = error.what();
                what = text.c_str();
            } catch (...) {
                what = "unknown exception";
            }
        }
        write_error_report(what);
        std::abort();
    });
}

void App::set_user_settings_factory_for_testing(UserSettingsFactory factory)
{
    _settings_factory() = std::move(factory);
}

void App::set_style_sheet_path_for_testing(const QString& path)
{
    _style_sheet_path_for_testing() = path;
}
