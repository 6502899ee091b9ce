#include "Common/Updater/update_notifications.h"

#include <cctype>
#include <chrono>
#include <system_error>

#include <QCoreApplication>
#include <QSystemTrayIcon>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/os_system_name.h"
#include "Common/Utils/PyTextFormat.h"
#include "Hushlens/Runtime/PackageTree.h"
#include "Hushlens/UIStrings.h"

namespace {

// Python's int(): blanks around, one sign, digits (leading zeros allowed). Big values keep their digits.
struct ParsedInteger {
    bool negative = false;
    std::string digits;   // no leading zeros; "0" for zero
};

std::optional<ParsedInteger> _parse_integer(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    ParsedInteger parsed;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        parsed.negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end)
        return std::nullopt;
    for (std::size_t i = begin; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
    }
    while (begin + 1 < end && text[begin] == '0')
        ++begin;
    parsed.digits = text.substr(begin, end - begin);
    if (parsed.digits == "0")
        parsed.negative = false;
    return parsed;
}

bool _less_or_equal(const ParsedInteger& a, const ParsedInteger& b)
{
    if (a.negative != b.negative)
        return a.negative;
    const int magnitude = a.digits.size() != b.digits.size() ? (a.digits.size() < b.digits.size() ? -1 : 1)
                                                             : a.digits.compare(b.digits);
    return a.negative ? magnitude >= 0 : magnitude <= 0;
}

QString _translated(const QString& text)
{
    return tr_global(text);
}

QString _fill(const QString& translated_template, const QString& value)
{
    return py_text::qformat(translated_template, {py_text::text_value(value)});
}

double _steady_seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}   // namespace

// ---- policy

bool software_update_notification_was_dismissed(const std::string& build_id, const std::string& dismissed_build_id)
{
    const auto build = _parse_integer(build_id);
    const auto dismissed = _parse_integer(dismissed_build_id);
    if (build && dismissed)
        return _less_or_equal(*build, *dismissed);
    return !build_id.empty() && build_id == dismissed_build_id;
}

bool software_update_ready_notification_is_needed(bool background_preparation)
{
    return background_preparation;
}

std::pair<QString, QString> automatic_software_update_ready_notification_content(const std::string& system_name,
                                                                                 const QString& version)
{
    if (system_name == "Linux")
        return {_fill(_translated(UIStrings::SOFTWARE_UPDATES_NOTIFICATION_AUTOMATIC_READY_LINUX()), version),
                UIStrings::SOFTWARE_UPDATES_RELAUNCH_NOW()};
    if (system_name == "Darwin")
        return {_fill(_translated(UIStrings::SOFTWARE_UPDATES_NOTIFICATION_AUTOMATIC_READY_MACOS()), version),
                UIStrings::SOFTWARE_UPDATES_INSTALL_AND_RELAUNCH()};
    return {_fill(_translated(UIStrings::SOFTWARE_UPDATES_NOTIFICATION_AUTOMATIC_READY_WINDOWS()), version),
            UIStrings::SOFTWARE_UPDATES_INSTALL_AND_RELAUNCH()};
}

bool software_update_notification_build_is_current(const std::string& build_id,
                                                   const std::optional<UpdateCheckResult>& last_check_result,
                                                   const std::optional<StagedUpdate>& staged_update)
{
    if (build_id.empty())
        return false;
    const std::string available = last_check_result ? last_check_result->available_build_id() : std::string();
    const std::string staged = staged_update ? staged_update->build_id() : std::string();
    return (!available.empty() && build_id == available) || (!staged.empty() && build_id == staged);
}

std::string _linux_notification_icon(const std::string& appdir, const std::filesystem::path& package_root)
{
    std::vector<std::filesystem::path> candidates;
    if (!appdir.empty())
        candidates.push_back(std::filesystem::path(appdir)
                             / (std::string(PackageTree::LINUX_DESKTOP_FILE_NAME) + "-notification.png"));
    if (!package_root.empty())
        candidates.push_back(package_root / "Hushlens" / "Variant" / "Tandel" / "Assets" / "Installer"
                             / "app_icon_64x64.png");
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error))
            continue;
        const auto resolved = std::filesystem::canonical(candidate, error);
        return error ? std::string() : resolved.string();
    }
    return {};
}

std::string _linux_notification_icon()
{
    const char* appdir = std::getenv("APPDIR");
    std::filesystem::path root;
    try {
        const auto context = PackageTree::classified_process_context();
        if (context.kind == PackageTree::RuntimePackageKind::Source)
            root = context.application_source_dir.parent_path();
        else if (const auto payload = PackageTree::get_linux_packaged_payload_dir(context))
            root = *payload;
    } catch (const std::exception& error) {
        Logger::logw("_linux_notification_icon: package root unknown:", error.what());
    }
    return _linux_notification_icon(appdir == nullptr ? std::string() : std::string(appdir), root);
}

// ---- gate

TrackerInactiveNotificationGate::TrackerInactiveNotificationGate(TrackerIsActive tracker_is_active,
                                                                 SubmitNotification submit_notification,
                                                                 int inactive_debounce_ms, QObject* parent,
                                                                 MonotonicClock clock)
    : QObject(parent)
    , _tracker_is_active(std::move(tracker_is_active))
    , _submit_notification(std::move(submit_notification))
    , _inactive_debounce_ms(inactive_debounce_ms)
    , _clock(clock ? std::move(clock) : MonotonicClock(&_steady_seconds))
    , _timer(new QTimer(this))
{
    if (!_tracker_is_active())
        _tracker_inactive_since = _clock();
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, &TrackerInactiveNotificationGate::_submitPendingNotificationIfSafe);
}

std::optional<QString> TrackerInactiveNotificationGate::pending_kind() const
{
    if (!_pending_notification)
        return std::nullopt;
    return _pending_notification->first;
}

bool TrackerInactiveNotificationGate::_debounce_running(double now) const
{
    return now - *_tracker_inactive_since < static_cast<double>(_inactive_debounce_ms) / 1000.0;
}

int TrackerInactiveNotificationGate::_remaining_ms(double now) const
{
    const auto elapsed_ms = static_cast<long long>((now - *_tracker_inactive_since) * 1000.0);
    return static_cast<int>(std::max<long long>(1, _inactive_debounce_ms - elapsed_ms));
}

void TrackerInactiveNotificationGate::request(const QString& kind, const std::any& update)
{
    const double now = _clock();
    if (_tracker_is_active()) {
        _tracker_inactive_since.reset();
        _timer->stop();
        _pending_notification = std::pair{kind, update};
        Logger::logd("Software update notification deferred while tracker is active: kind=", kind);
        return;
    }
    if (!_tracker_inactive_since)
        _tracker_inactive_since = now;
    if (_debounce_running(now)) {
        _pending_notification = std::pair{kind, update};
        const int remaining = _remaining_ms(now);
        _timer->start(remaining);
        Logger::logd("Software update notification deferred during tracker inactive debounce: kind=", kind,
                     " remaining_ms=", remaining);
        return;
    }
    _pending_notification.reset();
    _timer->stop();
    _submit_notification(kind, update);
}

void TrackerInactiveNotificationGate::trackerStateChanged()
{
    if (_tracker_is_active()) {
        _tracker_inactive_since.reset();
        _timer->stop();
        return;
    }
    if (!_tracker_inactive_since)
        _tracker_inactive_since = _clock();
    if (_pending_notification)
        _timer->start(_inactive_debounce_ms);
}

void TrackerInactiveNotificationGate::_submitPendingNotificationIfSafe()
{
    if (!_pending_notification)
        return;
    if (_tracker_is_active()) {
        _tracker_inactive_since.reset();
        Logger::logd("Pending software update notification remains deferred because tracker is active.");
        return;
    }
    const double now = _clock();
    if (!_tracker_inactive_since)
        _tracker_inactive_since = now;
    if (_debounce_running(now)) {
        _timer->start(_remaining_ms(now));
        return;
    }
    const auto pending = std::move(*_pending_notification);
    _pending_notification.reset();
    _submit_notification(pending.first, pending.second);
}

namespace {

std::optional<std::string>& _system_name_override()
{
    static std::optional<std::string> name;
    return name;
}

}   // namespace

std::string _update_notifications_system_name()
{
    return _system_name_override().value_or(os_system_name());
}

void SoftwareUpdateNotificationManager::set_system_name_for_testing(std::optional<std::string> system_name)
{
    _system_name_override() = std::move(system_name);
}
