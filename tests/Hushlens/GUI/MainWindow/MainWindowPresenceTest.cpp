// The presence countdown toast as the main window shows, updates and closes it, and the switches that end it.
#include <vector>

#include <QEvent>
#include <QPointer>
#include <QPropertyAnimation>

#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

constexpr PersonPresenceStatus UNKNOWN = PersonPresenceStatus::Unknown;
constexpr PersonPresenceStatus REDISCOVERED = PersonPresenceStatus::Rediscovered;

// Presence detection on, the tracker active for features, no toast yet.
class MainWindowPresenceTest : public MainWindowTest
{
protected:
    void TearDown() override
    {
        // Top-level and owned by no widget: deleted here, so no toast outlives its test.
        if (window)
            delete window->_presence_detection_notification.data();
        MainWindowTest::TearDown();
    }
    void make_detecting_window()
    {
        configure_camera_and_screen();
        store().setProperty(UserSettingsManager::PresenceDetectionEnabled, orvel_json::Value(true));
        make_window();
        process_posted();
        window->_trayMenu()->setTrackerChecked(true);
        process_posted();
        ASSERT_TRUE(window->_backend_manager->is_tracker_active_for_features_usage());
        ASSERT_FALSE(window->_presence_detection_notification);
    }
    PresenseDetectionNotificationWidget* toast() const { return window->_presence_detection_notification.data(); }
    QString line() const { return toast() != nullptr ? toast()->timeLeftText() : QString("-"); }
};

struct CountdownCase {
    const char* name;
    std::vector<double> time_left;
    const char* line;   // "-": no toast
};

class MainWindowCountdownTest : public MainWindowPresenceTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(MainWindowCountdownTest, ShowsTheSecondsLeftBelowTheThreshold)
{
    make_detecting_window();
    for (double time_left : GetParam().time_left)
        window->_onPresenceDetectionCountdown(time_left, UNKNOWN);
    EXPECT_EQ(line(), QString::fromUtf8(GetParam().line));
    if (toast() != nullptr) {
        EXPECT_TRUE(toast()->isVisible());
        EXPECT_EQ(toast()->titleText(), "Your Presence Is Not Detected");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowCountdownTest, ::testing::Values(
    CountdownCase{"AtTheThresholdNothing", {5.5}, "-"},
    CountdownCase{"AboveTheThresholdNothing", {9.0}, "-"},
    CountdownCase{"JustBelowFive", {5.49}, "Session will lock in 5 seconds"},
    CountdownCase{"FourAndAHalfIsFour", {4.5}, "Session will lock in 4 seconds"},
    CountdownCase{"ThreeAndAHalfIsFour", {3.5}, "Session will lock in 4 seconds"},
    CountdownCase{"TwoAndAHalfIsTwo", {2.5}, "Session will lock in 2 seconds"},
    CountdownCase{"OneAndAHalfIsTwo", {1.5}, "Session will lock in 2 seconds"},
    CountdownCase{"HalfIsNow", {0.5}, "Session will now lock..."},
    CountdownCase{"TenthIsNow", {0.1}, "Session will now lock..."},
    CountdownCase{"BelowATenthCloses", {3.0, 0.09}, "-"},
    CountdownCase{"BelowZeroCloses", {3.0, -1.0}, "-"},
    CountdownCase{"BelowATenthWithoutAToastNothing", {0.09}, "-"},
    CountdownCase{"AboveTheThresholdKeepsTheLine", {3.0, 6.0}, "Session will lock in 3 seconds"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowPresenceTest, LaterCountdownsUpdateTheOneWindowWithoutPlacingOrFadingItAgain)
{
    make_detecting_window();
    window->_onPresenceDetectionCountdown(4.3, UNKNOWN);
    QPointer<PresenseDetectionNotificationWidget> first = toast();
    ASSERT_TRUE(first);
    EXPECT_EQ(line(), "Session will lock in 4 seconds");
    first->move(5, 7);   // a second placement would move it back
    window->_onPresenceDetectionCountdown(4.2, UNKNOWN);
    EXPECT_EQ(line(), "Session will lock in 4 seconds");
    window->_onPresenceDetectionCountdown(3.4, UNKNOWN);
    EXPECT_EQ(toast(), first.data());
    EXPECT_EQ(line(), "Session will lock in 3 seconds");
    EXPECT_EQ(first->pos(), QPoint(5, 7));
    EXPECT_EQ(first->findChildren<QPropertyAnimation*>().size(), 1);
}

TEST_F(MainWindowPresenceTest, RediscoveredClosesWithoutChangingTheLineFirst)
{
    make_detecting_window();
    window->_onPresenceDetectionCountdown(3.0, UNKNOWN);
    QPointer<PresenseDetectionNotificationWidget> shown = toast();
    ASSERT_TRUE(shown);
    window->_onPresenceDetectionCountdown(2.0, REDISCOVERED);
    EXPECT_FALSE(window->_presence_detection_notification);
    ASSERT_TRUE(shown) << "deleted later, from the event loop";
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(shown->timeLeftText(), "Session will lock in 3 seconds");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown);

    window->_onPresenceDetectionCountdown(2.0, REDISCOVERED);   // nothing to close
    EXPECT_FALSE(window->_presence_detection_notification);
}

TEST_F(MainWindowPresenceTest, ACountdownAfterACloseOpensANewWindowThatFadesIn)
{
    make_detecting_window();
    window->_onPresenceDetectionCountdown(3.0, UNKNOWN);
    QPointer<PresenseDetectionNotificationWidget> first = toast();
    window->_onPresenceDetectionCountdown(0.05, UNKNOWN);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->_onPresenceDetectionCountdown(3.0, UNKNOWN);
    ASSERT_NE(toast(), nullptr);
    EXPECT_FALSE(first);
    const auto animations = toast()->findChildren<QPropertyAnimation*>();
    ASSERT_EQ(animations.size(), 1);
    EXPECT_EQ(animations[0]->duration(), 300);
    EXPECT_EQ(animations[0]->state(), QAbstractAnimation::Running);
    EXPECT_EQ(line(), "Session will lock in 3 seconds");
}

TEST_F(MainWindowPresenceTest, WithoutAValidMainScreenTheToastGoesToTheScreenAtTheOrigin)
{
    make_window();   // nothing stored: no valid main tracking screen
    process_posted();
    window->_toastNotifyPresenceDetection(3.0);
    ASSERT_NE(toast(), nullptr);
    const QRect area = QGuiApplication::screenAt(QPoint(0, 0))->availableGeometry();
    EXPECT_EQ(toast()->pos(), QPoint(area.right() - toast()->width() - 12, area.top() + 111));
    EXPECT_EQ(line(), "Session will lock in 3 seconds");
}

// The line of each presence toast as it hides: the tracking of the synthetic face can report the person found
// again and close the toast within the same turn of events that opened it.
class HiddenToastLines : public QObject
{
public:
    HiddenToastLines() { qApp->installEventFilter(this); }
    ~HiddenToastLines() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            if (auto* toast = qobject_cast<PresenseDetectionNotificationWidget*>(object))
                lines.push_back(toast->timeLeftText());
        return false;
    }
    std::vector<QString> lines;
};

TEST_F(MainWindowPresenceTest, TheBackendsQueuedCountdownReachesTheGuiThread)
{
    make_detecting_window();
    BackendManager* backend = window->_backend_manager.get();
    HiddenToastLines hidden;
    on_worker([backend] { emit backend->remainingTimeBeforeLockBelowThresholdReached(2.4, UNKNOWN); });
    EXPECT_FALSE(window->_presence_detection_notification) << "queued, not run on the emitting thread";
    ASSERT_TRUE(process_until([&] { return toast() != nullptr || !hidden.lines.empty(); })) << log.text();
    EXPECT_EQ(toast() != nullptr ? line() : hidden.lines.front(), "Session will lock in 2 seconds");
}

// A stale toast: detection switched off elsewhere than in the tray, or countdowns that arrive afterwards.
struct SwitchOffCase {
    const char* name;
    std::function<void(MainWindow&)> switch_off;
};

class MainWindowPresenceSwitchOffTest : public MainWindowPresenceTest,
                                        public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(MainWindowPresenceSwitchOffTest, ClosesTheToastAndDropsLaterCountdowns)
{
    make_detecting_window();
    window->_onPresenceDetectionCountdown(3.0, UNKNOWN);
    ASSERT_NE(toast(), nullptr);
    GetParam().switch_off(*window);
    EXPECT_FALSE(window->_presence_detection_notification);
    window->_onPresenceDetectionCountdown(2.0, UNKNOWN);
    EXPECT_FALSE(window->_presence_detection_notification) << "a countdown queued before the switch-off";
}

INSTANTIATE_TEST_SUITE_P(Paths, MainWindowPresenceSwitchOffTest, ::testing::Values(
    SwitchOffCase{"SettingsDialogSave", [](MainWindow& w) {
        w._user_settings_manager.setProperty(UserSettingsManager::PresenceDetectionEnabled, orvel_json::Value(false));
        w._updatePresenceDetectionConfig();
    }},
    SwitchOffCase{"TrackerOff", [](MainWindow& w) { w._trayMenu()->setTrackerChecked(false); }},
    SwitchOffCase{"TrayOff", [](MainWindow& w) { w._onPresenceDetectionToggledOnTrayMenu(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowPresenceTest, SwitchingDetectionOnAgainLeavesAShownToastAlone)
{
    make_detecting_window();
    window->_onPresenceDetectionCountdown(3.0, UNKNOWN);
    PresenseDetectionNotificationWidget* shown = toast();
    window->_onPresenceDetectionToggledOnTrayMenu(true);
    window->_updatePresenceDetectionConfig();
    EXPECT_EQ(toast(), shown);
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(MainWindowPresenceTest, WithTheTrackerInactiveNoCountdownOpensAToast)
{
    configure_camera_and_screen();
    store().setProperty(UserSettingsManager::PresenceDetectionEnabled, orvel_json::Value(true));
    make_window();
    process_posted();
    window->_onPresenceDetectionCountdown(3.0, UNKNOWN);
    EXPECT_FALSE(window->_presence_detection_notification);
}

}   // namespace
}   // namespace orvel_test
