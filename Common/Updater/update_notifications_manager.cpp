// The software-update notification manager: macOS, Windows and Linux channels.
#include "Common/Updater/update_notifications.h"

#include <mutex>
#include <optional>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QSystemTrayIcon>

#include "Common/GUI/TrayHostWatch.h"
#include "Common/Updater/macos_update_notifications.h"
#include "Common/Updater/notification_permissions.h"
#include "Common/Updater/updater.h"
#include "Common/Updater/windows_update_notification_activation.h"
#include "Common/Utils/OS/ChildProcess.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/os_system_name.h"
#include "Common/Utils/OS/process_environment.h"
#include "Common/Utils/OS/program_search_path.h"
#include "Common/Utils/PyTextFormat.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

namespace {

QString _version_body(const QString& version)
{
    return py_text::qformat(tr_global(UIStrings::SOFTWARE_UPDATES_NOTIFICATION_VERSION()), {py_text::text_value(version)});
}

std::string _std(const QString& text)
{
    return text.toStdString();
}

std::string _platform_short_name(const std::string& system_name)
{
    if (system_name == "Darwin")
        return "darwin";
    if (system_name == "Windows")
        return "win32";
    if (system_name == "Linux")
        return "linux";
    return QString::fromStdString(system_name).toLower().toStdString();
}

std::string _lower(const std::string& text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

}   // namespace

// One open Linux notification: the tool's process and the thread that waits for its answer.
struct SoftwareUpdateNotificationManager::LinuxWaiter {
    std::unique_ptr<ChildProcess> process;
    int stop_fd = -1;                     // eventfd: wakes the reader when the manager goes
    std::atomic<bool> manager_alive{true};
    std::atomic<bool> ended{false};       // the thread is done with everything but its own return
    SoftwareUpdateNotificationManager* manager = nullptr;
    std::thread thread;

    ~LinuxWaiter()
    {
        if (stop_fd >= 0)
            ::close(stop_fd);
    }
};

SoftwareUpdateNotificationManager::SoftwareUpdateNotificationManager(
    QSystemTrayIcon* tray_icon, std::optional<std::filesystem::path> application_executable_path, QObject* parent)
    : QObject(parent)
    , _tray_icon(tray_icon)
    , _macos_notification_action_timer(new QTimer(this))
{
    _system_name = _update_notifications_system_name();

    connect(this, &SoftwareUpdateNotificationManager::_linuxNotificationActionInvoked, this,
            &SoftwareUpdateNotificationManager::_onLinuxActionInvoked, Qt::AutoConnection);
    connect(this, &SoftwareUpdateNotificationManager::_linuxNotificationEnded, this,
            &SoftwareUpdateNotificationManager::_dropEndedLinuxWaiters, Qt::QueuedConnection);
    _macos_notification_action_timer->setInterval(250);
    connect(_macos_notification_action_timer, &QTimer::timeout, this,
            &SoftwareUpdateNotificationManager::_pollMacOSNotificationActions);
    if (_system_name == "Darwin")
        _macos_notification_action_timer->start();
    if (_system_name == "Windows" && application_executable_path)
        register_windows_update_notification_protocol(*application_executable_path);

    Logger::logd("Software update notification manager initialized: platform=", _platform_short_name(_system_name),
                 " tray_available=", TrayHostWatch::available(_tray_icon),
                 " messages_supported=", QSystemTrayIcon::supportsMessages(),
                 " tray_visible=", _tray_icon != nullptr && _tray_icon->isVisible());
    if (_system_name == "Darwin") {
        Logger::logd("macOS software update notification authorization: status=",
                     _lower(corvane::oculith_utils::notification_authorization_status_name(
                         notification_authorization_status())));
    }
}

SoftwareUpdateNotificationManager::~SoftwareUpdateNotificationManager()
{
    _end_linux_waiters();
}

std::size_t SoftwareUpdateNotificationManager::linux_notifications_waiting() const
{
    std::size_t count = 0;
    for (const auto& waiter : _linux_waiters) {
        if (waiter->process && waiter->process->running())
            ++count;
    }
    return count;
}

// An open notification must not outlive the manager: the tool is ended and its thread joined, both bounded.
void SoftwareUpdateNotificationManager::_end_linux_waiters()
{
    for (const auto& waiter : _linux_waiters) {
        waiter->manager_alive = false;
        if (waiter->process && waiter->process->running())
            waiter->process->terminate();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(LINUX_NOTIFICATION_TERMINATE_GRACE_MS);
    for (const auto& waiter : _linux_waiters) {
        while (waiter->process && waiter->process->running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (waiter->process && waiter->process->running())
            waiter->process->kill();
        const std::uint64_t one = 1;
        if (waiter->stop_fd >= 0)
            [[maybe_unused]] const auto written = ::write(waiter->stop_fd, &one, sizeof(one));
        if (waiter->thread.joinable())
            waiter->thread.join();
    }
    _linux_waiters.clear();
}

// An answered or closed notification gives back its descriptors and thread at once, not when the manager goes.
void SoftwareUpdateNotificationManager::_dropEndedLinuxWaiters()
{
    std::erase_if(_linux_waiters, [](const std::shared_ptr<LinuxWaiter>& waiter) {
        if (!waiter->ended)
            return false;
        if (waiter->thread.joinable())
            waiter->thread.join();   // only its return is left
        return true;
    });
}

void SoftwareUpdateNotificationManager::showUpdateAvailable(const QString& version, const QString& build_id,
                                                            const QString& primary_action)
{
    _show("available", build_id, UIStrings::SOFTWARE_UPDATES_NOTIFICATION_AVAILABLE_TITLE(), _version_body(version),
          primary_action);
}

void SoftwareUpdateNotificationManager::showUpdateReady(const QString& version, const QString& build_id,
                                                        const QString& primary_action, const std::optional<QString>& body)
{
    const QString shown_body = body && !body->isEmpty() ? *body : _version_body(version);
    _show("ready", build_id, UIStrings::SOFTWARE_UPDATES_NOTIFICATION_READY_TITLE(), shown_body, primary_action);
}

void SoftwareUpdateNotificationManager::_show(const QString& kind, const QString& build_id, const QString& title,
                                              const QString& body, const QString& primary_action)
{
    const auto key = std::pair{kind, build_id};
    if (_shown_notifications.contains(key)) {
        Logger::logd("Software update notification suppressed as duplicate: kind=", kind, " build=", build_id);
        return;
    }
    _shown_notifications.insert(key);
    const QString translated_title = tr_global(title);
    const QString translated_primary = tr_global(primary_action);
    if (_show_windows_notification(kind, build_id, translated_title, body, translated_primary)) {
        Logger::logd("Software update notification shown: backend=windows-toast kind=", kind, " build=", build_id);
        return;
    }
    if (_show_linux_notification(kind, build_id, translated_title, body, translated_primary)) {
        Logger::logd("Software update notification shown: backend=notify-send kind=", kind, " build=", build_id);
        return;
    }
    if (_show_macos_notification(kind, build_id, translated_title, body, translated_primary)) {
        Logger::logd("Software update notification shown: backend=user-notifications kind=", kind, " build=",
                     build_id);
        return;
    }
    if (_system_name == "Darwin")
        Logger::logw("Unable to submit native macOS software update notification: kind=", kind, " build=", build_id);
    else
        Logger::logw("Unable to submit software update notification: kind=", kind, " build=", build_id);
}

bool SoftwareUpdateNotificationManager::_show_windows_notification(const QString& kind, const QString& build_id,
                                                                   const QString& title, const QString& body,
                                                                   const QString& primary_action)
{
    if (_system_name != "Windows")
        return false;
    return show_windows_update_notification(_std(kind), _std(build_id), _std(title), _std(body),
                                            _std(tr_global(UIStrings::SOFTWARE_UPDATES_NOTIFICATION_LATER())),
                                            _std(primary_action));
}

bool SoftwareUpdateNotificationManager::_show_macos_notification(const QString& kind, const QString& build_id,
                                                                 const QString& title, const QString& body,
                                                                 const QString& primary_action)
{
    if (_system_name != "Darwin")
        return false;
    try {
        return show_macos_update_notification(_std(kind), _std(build_id), _std(title), _std(body),
                                              _std(tr_global(UIStrings::SOFTWARE_UPDATES_NOTIFICATION_LATER())),
                                              _std(primary_action));
    } catch (const std::exception& error) {
        Logger::logw("Unable to show native macOS update notification:", error.what());
        return false;
    }
}

void SoftwareUpdateNotificationManager::_pollMacOSNotificationActions()
{
    while (true) {
        std::optional<corvane::oculith_utils::MacosUpdateNotificationAction> action;
        try {
            action = take_macos_update_notification_action();
        } catch (const std::exception& error) {
            _macos_notification_action_timer->stop();
            Logger::logw("Unable to receive native macOS update notification actions:", error.what());
            return;
        }
        if (!action)
            return;
        const auto& [action_key, kind, build_id] = *action;
        Logger::logd("macOS update notification action received: action=", action_key, " kind=", kind, " build=",
                     build_id);
        if (action_key == "later")
            emit laterActionRequested(QString::fromStdString(build_id));
        else if (action_key == "primary")
            emit primaryActionRequested(QString::fromStdString(kind), QString::fromStdString(build_id));
    }
}

void SoftwareUpdateNotificationManager::handleWindowsActivationUri(const QString& uri)
{
    const auto parsed = parse_windows_update_notification_activation_uri(uri.toStdString());
    if (!parsed) {
        Logger::logw("Ignored invalid Windows update notification action URI.");
        return;
    }
    const auto& [action, build_id] = *parsed;
    Logger::logd("Windows update notification action received: action=", action, " build=", build_id);
    const QString build = QString::fromStdString(build_id);
    if (action == "later")
        emit laterActionRequested(build);
    else if (action == "prepare")
        emit primaryActionRequested("available", build);
    else if (action == "install")
        emit primaryActionRequested("ready", build);
}

bool SoftwareUpdateNotificationManager::_show_linux_notification(const QString& kind, const QString& build_id,
                                                                 const QString& title, const QString& body,
                                                                 const QString& primary_action)
{
    if (_system_name != "Linux")
        return false;
    const std::optional<std::string> tool = program_search_path::find_program("notify-send");
    if (!tool)
        return false;
    std::vector<std::string> argv{*tool, "--app-name=" + Info::app_product_name().toStdString()};
    if (const std::string icon = _linux_notification_icon(); !icon.empty())
        argv.push_back("--icon=" + icon);
    argv.push_back("--action=primary=" + primary_action.toStdString());
    argv.push_back("--action=later=" + tr_global(UIStrings::SOFTWARE_UPDATES_NOTIFICATION_LATER()).toStdString());
    argv.push_back("--");
    argv.push_back(title.toStdString());
    argv.push_back(body.toStdString());

    auto waiter = std::make_shared<LinuxWaiter>();
    waiter->manager = this;
    try {
        ChildProcessOptions options;
        options.argv = argv;
        // The notification server is asked afresh: a session bus this program turned off as silent at its start
        // may answer by now, and notify-send cannot reach one at "disabled:".
        options.environment = process_environment::as_found(updater::_current_environment());
        waiter->process = ChildProcess::start(options);
    } catch (const std::system_error& error) {
        Logger::logw("Linux update notification could not be started:", error.what());
        return false;
    }
    waiter->stop_fd = ::eventfd(0, EFD_CLOEXEC);
    try {
        waiter->thread = std::thread([waiter, kind, build_id] {
            _waitForLinuxNotificationAction(waiter, kind, build_id);
            waiter->ended = true;
            try {
                // Queued after any answer; the manager joins this thread before it goes, so it still exists here.
                if (waiter->manager_alive)
                    emit waiter->manager->_linuxNotificationEnded();
            } catch (const std::exception& error) {
                Logger::logw("Linux update notification end could not be reported:", error.what());
            }
        });
    } catch (const std::system_error& error) {
        // The tool is ended with the waiter here: nothing would read its answer.
        Logger::logw("Linux update notification: the waiter thread did not start; its answer is not taken:",
                     error.what());
        return false;
    }
    _linux_waiters.push_back(std::move(waiter));
    return true;
}

void SoftwareUpdateNotificationManager::_waitForLinuxNotificationAction(const std::shared_ptr<LinuxWaiter>& waiter,
                                                                        const QString& kind, const QString& build_id)
try {
    std::string out;
    std::string err;
    pollfd fds[3] = {{waiter->process->stdout_fd(), POLLIN, 0},
                     {waiter->process->stderr_fd(), POLLIN, 0},
                     {waiter->stop_fd, POLLIN, 0}};
    int open_streams = 2;
    while (open_streams > 0) {
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[2].revents != 0)
            break;   // the manager is going
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t count = ::read(fds[i].fd, buffer, sizeof(buffer));
            if (count > 0) {
                (i == 0 ? out : err).append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open_streams;
            }
        }
    }
    if (!waiter->manager_alive)
        return;
    const int exit_code = waiter->process->wait();
    const QString action_key = QString::fromStdString(out).trimmed();
    if (action_key == "later" || action_key == "primary") {
        Logger::logd("Linux update notification action received: action=", action_key, " kind=", kind, " build=",
                     build_id);
        // The manager joins this thread before it is destroyed, so it still exists here.
        if (waiter->manager_alive)
            emit waiter->manager->_linuxNotificationActionInvoked(action_key, kind, build_id);
        return;
    }
    if (exit_code != 0)
        Logger::logw("Linux update notification process failed: exit_code=", exit_code, " error=",
                     QString::fromStdString(err).trimmed());
} catch (const std::exception& error) {
    Logger::logw("Linux update notification wait failed:", error.what());
}

void SoftwareUpdateNotificationManager::_onLinuxActionInvoked(const QString& action_key, const QString& kind,
                                                              const QString& build_id)
{
    if (action_key == "later")
        emit laterActionRequested(build_id);
    else if (action_key == "primary")
        emit primaryActionRequested(kind, build_id);
}
