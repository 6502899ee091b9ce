#pragma once
#include <any>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QTimer>

#include "Common/Updater/updater_records.h"

class QSystemTrayIcon;

// Update notifications: the policy the owner asks before notifying, the gate that holds notifications back while
// the tracker runs, and the manager that shows them and turns clicks into two signals. Kinds are "available"
// (an offered build) and "ready" (a prepared build); actions "primary" and "later".

// A later action on build N silences N and every lower build; non-numeric ids compare as texts.
bool software_update_notification_was_dismissed(const std::string& build_id, const std::string& dismissed_build_id);

// A ready notification follows only a preparation that ran in the background.
bool software_update_ready_notification_is_needed(bool background_preparation);

// (body, primary-action label) of the ready notification under automatic updates; the body is translated,
// the label is not.
std::pair<QString, QString> automatic_software_update_ready_notification_content(const std::string& system_name,
                                                                                 const QString& version);

// True when `build_id` is the offered or the prepared build.
bool software_update_notification_build_is_current(const std::string& build_id,
                                                   const std::optional<UpdateCheckResult>& last_check_result,
                                                   const std::optional<StagedUpdate>& staged_update);

// The Linux notification's icon: the AppImage's own beside APPDIR, else the installer icon below the package
// root; absolute with links resolved, "" when neither exists.
std::string _linux_notification_icon();
std::string _linux_notification_icon(const std::string& appdir, const std::filesystem::path& package_root);

// The system name the platform branches follow ("Linux", "Darwin", "Windows"); tests replace it.
std::string _update_notifications_system_name();

// Defers the latest notification until tracking has remained inactive. GUI thread only.
class TrackerInactiveNotificationGate : public QObject
{
    Q_OBJECT

public:
    using TrackerIsActive = std::function<bool()>;
    using SubmitNotification = std::function<void(const QString& kind, const std::any& update)>;
    using MonotonicClock = std::function<double()>;   // seconds

    TrackerInactiveNotificationGate(TrackerIsActive tracker_is_active, SubmitNotification submit_notification,
                                    int inactive_debounce_ms, QObject* parent = nullptr,
                                    MonotonicClock clock = {});

    void request(const QString& kind, const std::any& update);
    void trackerStateChanged();

    // For tests: the pending kind and the timer.
    std::optional<QString> pending_kind() const;
    const QTimer& timer() const { return *_timer; }
    void _submitPendingNotificationIfSafe();

private:
    bool _debounce_running(double now) const;
    int _remaining_ms(double now) const;

    TrackerIsActive _tracker_is_active;
    SubmitNotification _submit_notification;
    int _inactive_debounce_ms;
    MonotonicClock _clock;
    std::optional<std::pair<QString, std::any>> _pending_notification;
    std::optional<double> _tracker_inactive_since;
    QTimer* _timer;
};

// Shows "update available" and "update ready" through the system's notification service, each (kind, build)
// at most once per run, and normalises the clicks of every platform into two signals. GUI thread; on Linux one
// waiting thread per open notification, joined once it is done and all ended and joined when the manager goes.
class SoftwareUpdateNotificationManager : public QObject
{
    Q_OBJECT

public:
    SoftwareUpdateNotificationManager(QSystemTrayIcon* tray_icon,
                                      std::optional<std::filesystem::path> application_executable_path = {},
                                      QObject* parent = nullptr);
    ~SoftwareUpdateNotificationManager() override;

    void showUpdateAvailable(const QString& version, const QString& build_id, const QString& primary_action);
    void showUpdateReady(const QString& version, const QString& build_id, const QString& primary_action,
                         const std::optional<QString>& body = std::nullopt);

    // Platform branches follow this name; tests set "Darwin" or "Windows" before constructing a manager.
    static void set_system_name_for_testing(std::optional<std::string> system_name);
    // Time a notification tool gets to end after SIGTERM when the manager goes, before SIGKILL.
    static constexpr int LINUX_NOTIFICATION_TERMINATE_GRACE_MS = 2000;

    const QTimer& macos_notification_action_timer() const { return *_macos_notification_action_timer; }
    // Linux notifications still waited for (for tests).
    std::size_t linux_notifications_waiting() const;
    // Ends the open Linux notifications' tools and joins their threads now, as the manager's end does.
    void endLinuxNotifications() { _end_linux_waiters(); }

public slots:
    void handleWindowsActivationUri(const QString& uri);

signals:
    void primaryActionRequested(const QString& kind, const QString& build_id);
    void laterActionRequested(const QString& build_id);
    void _linuxNotificationActionInvoked(const QString& action_key, const QString& kind, const QString& build_id);
    void _linuxNotificationEnded();   // from a waiter's thread, once it is done

private slots:
    void _pollMacOSNotificationActions();
    void _onLinuxActionInvoked(const QString& action_key, const QString& kind, const QString& build_id);
    void _dropEndedLinuxWaiters();

private:
    struct LinuxWaiter;

    void _show(const QString& kind, const QString& build_id, const QString& title, const QString& body,
               const QString& primary_action);
    bool _show_windows_notification(const QString& kind, const QString& build_id, const QString& title,
                                    const QString& body, const QString& primary_action);
    bool _show_linux_notification(const QString& kind, const QString& build_id, const QString& title,
                                  const QString& body, const QString& primary_action);
    bool _show_macos_notification(const QString& kind, const QString& build_id, const QString& title,
                                  const QString& body, const QString& primary_action);
    void _end_linux_waiters();
    // On the waiter's own thread: reads the tool's answer and hands a chosen action to the GUI thread.
    static void _waitForLinuxNotificationAction(const std::shared_ptr<LinuxWaiter>& waiter, const QString& kind,
                                                const QString& build_id);

    QSystemTrayIcon* _tray_icon;
    std::string _system_name;
    std::set<std::pair<QString, QString>> _shown_notifications;
    QTimer* _macos_notification_action_timer;
    std::vector<std::shared_ptr<LinuxWaiter>> _linux_waiters;
};
