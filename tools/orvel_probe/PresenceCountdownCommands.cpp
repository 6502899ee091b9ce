// presence-countdown VALUE...: feeds countdowns to the main window's countdown handling, with presence detection on
// and the tracker active, from a state without toast, and prints one line per value: VALUE STATE TEXT.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/MainWindow.h"
#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"
#include "tools/orvel_probe/ProbeCommands.h"

namespace {

int _presence_countdown_usage(const std::string& problem)
{
    std::fprintf(stderr,
        "presence-countdown: %s\n"
        "usage: orvel_probe presence-countdown VALUE...\n"
        "  VALUE: seconds left with status Unknown, or R:SECONDS for status Rediscovered\n"
        "  prints VALUE STATE TEXT; STATE none|shown|updated|closed, TEXT the toast's second line or -\n",
        problem.c_str());
    return 2;
}

struct Countdown {
    std::string word;
    double time_left = 0.0;
    PersonPresenceStatus status = PersonPresenceStatus::Unknown;
};

std::optional<Countdown> _countdown(const std::string& word)
{
    Countdown countdown{word};
    std::string number = word;
    if (word.rfind("R:", 0) == 0) {
        countdown.status = PersonPresenceStatus::Rediscovered;
        number = word.substr(2);
    }
    const std::optional<double> time_left = py_text::parse_float(number);
    if (!time_left)
        return std::nullopt;
    countdown.time_left = *time_left;
    return countdown;
}

// The real countdown handling; only the two conditions the probe fixes are answered here, and whether a
// countdown reached the toast is noted.
class ProbeMainWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;

    bool _isPresenceDetectionOn() override { return true; }
    void _toastNotifyPresenceDetection(double time_left) override
    {
        reached_toast = true;
        MainWindow::_toastNotifyPresenceDetection(time_left);
    }
    bool reached_toast = false;
};

const char* _state(const PresenseDetectionNotificationWidget* before, const PresenseDetectionNotificationWidget* after,
    bool reached_toast)
{
    if (before == nullptr)
        return after != nullptr ? "shown" : "none";
    if (after == nullptr)
        return "closed";
    return after == before && reached_toast ? "updated" : "none";
}

}   // namespace

int probe_presence_countdown(const ProbeArguments& arguments)
{
    if (arguments.empty())
        return _presence_countdown_usage("no VALUE given");
    // Every value is checked before anything runs, so a refused list prints nothing on standard output.
    std::vector<Countdown> countdowns;
    for (const std::string& word : arguments) {
        std::optional<Countdown> countdown = _countdown(word);
        if (!countdown)
            return _presence_countdown_usage("not a number of seconds: \"" + word + "\"");
        countdowns.push_back(*countdown);
    }

    Logger::set_output_fd_for_testing(2);   // standard output carries the table only
    QTemporaryDir user_folder;   // the user's own settings stay untouched
    if (!user_folder.isValid())
        return _presence_countdown_usage("no scratch folder for the settings");
    Info::initialize(AppInfo());
    UIStrings::ensure_built();
    UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
    UserSettingsManager& store = UserSettingsManager::instance(user_folder.path().toStdString(),
        UserSettingsManager::ConfigureBackwardsCompatibilitySettings(), std::string("probe"));
    store.setProperty(UserSettingsManager::PresenceDetectionEnabled, orvel_json::Value(true));

    ProbeMainWindow window(ConfigIni{}, store);
    for (const Countdown& countdown : countdowns) {
        PresenseDetectionNotificationWidget* before = window._presence_detection_notification.data();
        window.reached_toast = false;
        window._onPresenceDetectionCountdown(countdown.time_left, countdown.status);
        PresenseDetectionNotificationWidget* after = window._presence_detection_notification.data();
        const QString line = after != nullptr ? after->timeLeftText() : QString();
        std::printf("%s %s %s\n", countdown.word.c_str(), _state(before, after, window.reached_toast),
            line.isEmpty() ? "-" : line.toUtf8().constData());
        // Closed toasts go here, as they would when control returns to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::fflush(stdout);
    delete window._presence_detection_notification.data();
    return 0;
}
