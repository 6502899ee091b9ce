// The tray icon, the tray menu's filling and wiring, the tracker switch, tray clicks and which window comes forward.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>

#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/AppInTrayPopupWidget.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "Hushlens/GUI/TrayWidgetTitleBar.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/TimerRunDown.h"

namespace orvel_test {
namespace {

std::vector<std::string> _menu_texts(TrayIcon* tray_icon)
{
    std::vector<std::string> texts;
    for (const QAction* action : tray_icon->contextMenu()->actions())
        texts.push_back(action->isSeparator() ? "--" : action->text().toStdString());
    return texts;
}

const std::vector<std::string> APPLIERS = { "_updateGazeOverlay", "_updateExtensionsAPI", "_updateMouseJump",
    "_updateMouseWarping", "_updateCurrentGameConnectionStatusCard", "_updatePrivacyGuardEnabled",
    "_updatePresenceDetectionConfig", "_updateWindowSwitcherFromUserSettings" };

std::vector<std::string> _after(const std::vector<std::string>& calls, const std::string& first)
{
    const auto at = std::find(calls.begin(), calls.end(), first);
    return at == calls.end() ? std::vector<std::string> {} : std::vector<std::string>(at + 1, calls.end());
}

TEST_F(MainWindowTest, TheTrayIconOffersItsEntriesInOrder)
{
    make_window();
    EXPECT_EQ(_menu_texts(window->_tray_icon),
        (std::vector<std::string> {
            "Open Orvel Eye Zevarez", "Open Quick Access", "--", "Start Zevarez", "--", "Quit" }));
}

TEST_F(MainWindowTest, SwitchingOnWithAnAcceptingBackendStartsTracking)
{
    configure_camera_and_screen();
    make_window();
    ASSERT_TRUE(finish_configured_start());
    int reconfiguration_requests = 0;
    QObject::connect(window.get(), &MainWindow::_reconfigurationMenuRequired, window.get(),
        [&](const QString&) { ++reconfiguration_requests; });
    window->calls.clear();
    window->_trayMenu()->setTrackerChecked(true);
    process_posted();
    EXPECT_TRUE(window->_backend_manager->is_tracker_active_for_features_usage());
    EXPECT_EQ(_menu_texts(window->_tray_icon)[3], "Stop Zevarez");
    std::vector<std::string> expected = APPLIERS;
    expected.insert(expected.begin(), "_onTrackerActivationStateChanged(true)");
    expected.push_back("_checkForDeregistrationOfFreetrackInSystemOnTrackingStart");
    EXPECT_EQ(window->calls, expected);
    EXPECT_EQ(reconfiguration_requests, 0);

    window->calls.clear();
    window->_trayMenu()->setTrackerChecked(false);
    EXPECT_FALSE(window->_backend_manager->is_tracker_active_for_features_usage());
    EXPECT_EQ(_menu_texts(window->_tray_icon)[3], "Start Zevarez");
    expected = APPLIERS;
    expected.insert(expected.begin(), "_onTrackerActivationStateChanged(false)");
    EXPECT_EQ(window->calls, expected);
}

TEST_F(MainWindowTest, ARefusedStartAsksForTheReconfigurationPopupOnce)
{
    make_window();   // nothing configured: the backend cannot track
    process_posted();
    std::vector<QString> requests;
    QObject::connect(window.get(), &MainWindow::_reconfigurationMenuRequired, window.get(),
        [&](const QString& text) { requests.push_back(text); });
    window->calls.clear();
    window->_trayMenu()->setTrackerChecked(true);
    EXPECT_EQ(_menu_texts(window->_tray_icon)[3], "Start Zevarez");
    EXPECT_EQ(requests,
        (std::vector<QString> { "Your system configuration has changed. Manage the tracker settings to reconfigure" }));
    EXPECT_EQ(window->count("_checkForDeregistrationOfFreetrackInSystemOnTrackingStart"), 0u);
    EXPECT_EQ(_after(window->calls, "_onTrackerActivationStateChanged(true)"), APPLIERS);
    // The popup's slot runs later, from the event loop, and switches the tracker off again.
    EXPECT_EQ(window->count("_disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu("
                            "Your system configuration has changed. Manage the tracker settings to reconfigure)"),
        0u);
    answer_popups([](QuestionPopupDialog* popup) { popup->_left_button->click(); });
    process_until([&] { return !popups_shown.empty() && !window->_reconfiguration_menu; });
    EXPECT_EQ(window->count("_disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu("
                            "Your system configuration has changed. Manage the tracker settings to reconfigure)"),
        1u);
    EXPECT_FALSE(window->_trayMenu()->isTrackerChecked());
}

TEST_F(MainWindowTest, ARefusedStartShowsThePopupInTheStoredLanguage)
{
    // The catalogue start-up installs for a stored German.
    store().setProperty(UserSettingsManager::Language, orvel_json::Value("de_DE"));
    QTranslator german;
    ASSERT_TRUE(german.load(":/Translations/de_DE"));
    QCoreApplication::installTranslator(&german);
    make_window();   // nothing configured: the backend cannot track
    process_posted();
    answer_popups([](QuestionPopupDialog* popup) { popup->_left_button->click(); });
    window->_trayMenu()->setTrackerChecked(true);
    const bool answered = process_until([&] { return !popups_shown.empty() && !window->_reconfiguration_menu; });
    QCoreApplication::removeTranslator(&german);
    ASSERT_TRUE(answered);
    EXPECT_EQ(popups_shown, (std::vector<QString> { QString::fromUtf8(
        "Ihre Systemkonfiguration hat sich geändert. Passen Sie die Tracker-Einstellungen an, um neu zu konfigurieren") }));
    EXPECT_FALSE(window->_trayMenu()->isTrackerChecked());
}

TEST_F(MainWindowTest, FillingTheTrayMenuRunsNoHandlerAndWarpingStaysUnconnected)
{
    store().setProperty(UserSettingsManager::PrivacyViewEnabled, orvel_json::Value(true));
    store().setProperty(UserSettingsManager::GazeOverlayEnabled, orvel_json::Value(true));
    store().setProperty(UserSettingsManager::MouseWarpingEnabled, orvel_json::Value(true));
    make_window();
    EXPECT_TRUE(window->_trayMenu()->_toggle_privacy_view->isChecked());
    EXPECT_TRUE(window->_trayMenu()->isGazeOverlayChecked());
    EXPECT_EQ(window->count("_onPrivacyGuardToggledOnTrayMenu"), 0u);
    EXPECT_EQ(window->count("_onGazeOverlayToggledOnTrayMenu"), 0u);
    window->_trayMenu()->_toggle_privacy_view->setChecked(false);
    EXPECT_EQ(window->count("_onPrivacyGuardToggledOnTrayMenu"), 1u);
    window->_trayMenu()->_toggle_mouse_warping->setChecked(false);
    EXPECT_EQ(window->count("_onMouseWarpingToggledOnTrayMenu"), 0u);
}

TEST_F(MainWindowTest, TheTrayIconsTrackerEntryFlipsTheSwitch)
{
    make_window();
    process_posted();
    window->calls.clear();
    emit window->_tray_icon->ToggleTrackerRequested();
    EXPECT_EQ(window->calls.front(), "_onTrackerActivationStateChanged(true)");
}

TEST_F(MainWindowTest, WithoutASystemTrayTheQuickAccessWindowStaysOpen)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());   // offscreen has no tray host
    configure_camera_and_screen();
    make_window();
    ASSERT_TRUE(finish_configured_start());
    EXPECT_EQ(log.count("TrayIcon: no system tray available; the quick-access window stays open instead"), 1);
    ASSERT_TRUE(window->_trayMenu()->isVisible());
    QFocusEvent focus_out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(window->_trayMenu(), &focus_out);
    EXPECT_TRUE(window->_trayMenu()->isVisible());
}

// A tray that comes up after a start without one, as a panel's often does at a login, or a working panel after a
// frozen one: a start hidden in the tray waits for it before it shows the quick-access window, and a quick-access
// window shown for want of a tray or of its dock goes back to being the tray's popup once a tray holds the icon.
struct LateTrayCase
{
    const char* name;
    bool start_minimized;
    bool shown_before;   // the quick-access window is on screen when the tray comes
    enum class Active { QuickAccessWindow, AnotherOfItsWindows, AnotherProgram } active;   // which window is then
    bool shown_after;
    // The tray as the window is built: none, one that never docks the icon (a frozen panel), or one whose icon window
    // Qt makes only after the start's decision (a frozen panel that came during the start).
    enum class AtStart { Absent, NotDocking, NotDockingOnceDecided } at_start = AtStart::Absent;
    bool came_and_went = false;   // a tray came and went while the start waited
};

void PrintTo(const LateTrayCase& row, std::ostream* out)
{
    *out << row.name;
}

class MainWindowLateTrayTest : public MainWindowTest, public ::testing::WithParamInterface<LateTrayCase> {};

TEST_P(MainWindowLateTrayTest, TheQuickAccessWindowGoesBackIntoTheTray)
{
    const LateTrayCase& row = GetParam();
    using AtStart = LateTrayCase::AtStart;
    configure_camera_and_screen();
    window = std::make_unique<RecordingMainWindow>(ConfigIni {}, store(), row.start_minimized);
    window->system_tray_available = row.at_start != AtStart::Absent;
    if (row.at_start == AtStart::NotDocking)
        window->icon_embedded = false;
    else if (row.at_start == AtStart::NotDockingOnceDecided)
        window->icon_embedded_once_the_start_decided = false;
    // A minimised start's wait ends at once where the window is to be on screen first, and not within the test
    // otherwise: the test ends it itself below.
    window->_tray_host_wait
        = row.shown_before && !row.came_and_went ? std::chrono::milliseconds(0) : std::chrono::hours(1);
    window->initialize();
    ASSERT_TRUE(finish_configured_start());
    TrayMenu* tray_menu = window->_trayMenu();
    if (row.came_and_went) {
        window->system_tray_available = true;
        window->_onTrayHostChanged();
        window->system_tray_available = false;
        window->_onTrayHostChanged();
        window->_showTrayMenuUnlessATrayCame();   // the wait's end
    }
    ASSERT_EQ(process_until([&] { return tray_menu->isVisible(); }), row.shown_before);
    EXPECT_FALSE(tray_menu->signalsFocusOut());
    EXPECT_FALSE(tray_menu->_tray_menu_title_bar->_minimize_button->isVisibleTo(tray_menu));
    using Active = LateTrayCase::Active;
    QWidget sign_in;   // stands for the sign-in window
    if (row.shown_before && row.active == Active::QuickAccessWindow) {
        // The offscreen platform activates no window that bypasses the window manager, as the tray's popup does.
        QApplication::setActiveWindow(tray_menu);
        ASSERT_TRUE(process_until([&] { return tray_menu->isActiveWindow(); }));
    } else if (row.shown_before && row.active == Active::AnotherOfItsWindows) {
        sign_in.setGeometry(40, 40, 200, 100);
        sign_in.show();
        sign_in.activateWindow();
        ASSERT_TRUE(process_until([&] { return sign_in.isActiveWindow(); }));
    } else if (row.shown_before) {
        QApplication::setActiveWindow(nullptr);
        ASSERT_TRUE(process_until([&] { return QApplication::activeWindow() == nullptr; }));
    }
    if (row.shown_before) {
        EXPECT_TRUE(tray_menu->isVisible()) << "without a tray the quick-access window stays open";
    }

    const char* came_up = "MainWindow: a system tray came up; the quick-access window goes back into it";
    const int came_up_before = log.count(came_up);
    window->system_tray_available = true;
    if (row.at_start == AtStart::Absent) {
        window->_onTrayHostChanged();
    } else {
        // A panel docks the icon; the tray's owner, which a frozen panel holds, is not told to change.
        window->icon_embedded = true;
    }
    ASSERT_TRUE(process_until([&] { return log.count(came_up) == came_up_before + 1; }));
    EXPECT_TRUE(tray_menu->signalsFocusOut());
    EXPECT_TRUE(tray_menu->_tray_menu_title_bar->_minimize_button->isVisibleTo(tray_menu));
    // The end of a minimised start's wait, had it been running still.
    window->_showTrayMenuUnlessATrayCame();
    EXPECT_EQ(tray_menu->isVisible(), row.shown_after);
    EXPECT_EQ(log.count("MainWindow: no system tray came up"),
        row.start_minimized && row.shown_before && row.at_start == AtStart::Absent ? 1 : 0);
    EXPECT_EQ(log.count("MainWindow: a system tray is there but has not taken the icon in"),
        row.at_start == AtStart::Absent ? 0 : 1);

    // Later changes of the tray change nothing: the window stays the tray's popup.
    window->system_tray_available = false;
    window->_onTrayHostChanged();
    EXPECT_TRUE(tray_menu->signalsFocusOut());
    EXPECT_EQ(log.count(came_up), came_up_before + 1);
}

using LateTrayAtStart = LateTrayCase::AtStart;
using LateTrayActive = LateTrayCase::Active;
INSTANTIATE_TEST_SUITE_P(Moments, MainWindowLateTrayTest, ::testing::Values(
    LateTrayCase{"MinimisedStartWithinTheWait", true, false, LateTrayActive::AnotherProgram, false},
    LateTrayCase{"MinimisedStartAfterTheWait", true, true, LateTrayActive::QuickAccessWindow, true},
    LateTrayCase{"LaterStartWhileTheWindowIsActive", false, true, LateTrayActive::QuickAccessWindow, true},
    LateTrayCase{"LaterStartWhileTheSignInWindowIsActive", false, true, LateTrayActive::AnotherOfItsWindows, true},
    LateTrayCase{"LaterStartOnceTheUserMovedToAnotherProgram", false, true, LateTrayActive::AnotherProgram, false},
    LateTrayCase{"FrozenTrayThenAWorkingPanel", true, true, LateTrayActive::AnotherProgram, false,
        LateTrayAtStart::NotDocking},
    LateTrayCase{"TrayCameAndWentAcrossTheWait", true, true, LateTrayActive::AnotherProgram, false,
        LateTrayAtStart::Absent, true},
    LateTrayCase{"FrozenTrayCameDuringTheStart", true, true, LateTrayActive::AnotherProgram, false,
        LateTrayAtStart::NotDockingOnceDecided}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AMinimisedStartWithoutATrayShowsTheQuickAccessWindowOnceTheWaitEnds)
{
    configure_camera_and_screen();
    window = std::make_unique<RecordingMainWindow>(ConfigIni {}, store(), true);
    window->system_tray_available = false;
    window->_tray_host_wait = std::chrono::milliseconds(50);
    window->initialize();
    ASSERT_TRUE(finish_configured_start());
    ASSERT_TRUE(process_until([&] { return window->_trayMenu()->isVisible(); }));
    EXPECT_EQ(log.count("MainWindow: no system tray came up in 0.05 s; showing the quick-access window"), 1);
    EXPECT_FALSE(window->_trayMenu()->signalsFocusOut());
}

// A tray that is there at a minimised start, where Qt docks the icon through the X tray, yet may never take it in (a
// frozen panel that holds the tray's X selection): the start's wait ends on the quick-access window, which stays open
// as without a tray, unless a panel holds the icon by then. A StatusNotifier host, which draws the icon itself and
// takes no icon window in, keeps the start in the tray.
struct IconDockCase
{
    const char* name;
    std::optional<bool> icon_embedded;   // a panel holds the icon; nothing: no icon window (a host draws the icon)
    const char* line;                    // the wait's end says so
    bool shown;
};

void PrintTo(const IconDockCase& row, std::ostream* out)
{
    *out << row.name;
}

class MainWindowIconDockTest : public MainWindowTest, public ::testing::WithParamInterface<IconDockCase> {};

TEST_P(MainWindowIconDockTest, AMinimisedStartShowsTheQuickAccessWindowUnlessThePanelTookTheIcon)
{
    const IconDockCase& row = GetParam();
    configure_camera_and_screen();
    window = std::make_unique<RecordingMainWindow>(ConfigIni {}, store(), true);
    window->system_tray_available = true;
    window->icon_embedded = row.icon_embedded;
    window->_tray_host_wait = std::chrono::milliseconds(50);
    window->initialize();
    ASSERT_TRUE(finish_configured_start());
    TrayMenu* tray_menu = window->_trayMenu();
    ASSERT_TRUE(process_until([&] { return log.count(row.line) == 1; }));
    process_posted();
    EXPECT_EQ(tray_menu->isVisible(), row.shown);
    EXPECT_EQ(tray_menu->signalsFocusOut(), !row.shown) << "shown for want of the icon, it stays open";
    EXPECT_EQ(tray_menu->_tray_menu_title_bar->_minimize_button->isVisibleTo(tray_menu), !row.shown);
}

INSTANTIATE_TEST_SUITE_P(Panels, MainWindowIconDockTest, ::testing::Values(
    IconDockCase{"NeverTakesTheIcon", false,
        "MainWindow: a system tray is there but has not taken the icon in 0.05 s; showing the quick-access window", true},
    IconDockCase{"TakesTheIconWithinTheWait", true,
        "MainWindow: the wait for a system tray ended with one; the start stays in it", false},
    IconDockCase{"DrawnByAStatusNotifierHost", std::nullopt,
        "MainWindow: the wait for a system tray ended with one; the start stays in it", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A tray there at the start that goes later (a panel that crashed): where the program would go back into it, the
// quick-access window that shows instead stays open until a tray holds the icon again.
TEST_F(MainWindowTest, TheQuickAccessWindowShownForATrayThatWentStaysOpenTillATrayComes)
{
    configure_camera_and_screen();
    window = std::make_unique<RecordingMainWindow>(ConfigIni {}, store(), false);
    window->system_tray_available = true;
    window->initialize();
    ASSERT_TRUE(finish_configured_start());
    TrayMenu* tray_menu = window->_trayMenu();
    ASSERT_TRUE(tray_menu->signalsFocusOut()) << "built as the tray's popup";
    window->system_tray_available = false;
    window->_openAndShowSettingsDialog(false);
    window->_settingsDialog()->close();
    ASSERT_TRUE(process_until([&] { return tray_menu->isVisible(); }));
    EXPECT_FALSE(tray_menu->signalsFocusOut());
    EXPECT_FALSE(tray_menu->_tray_menu_title_bar->_minimize_button->isVisibleTo(tray_menu));

    window->system_tray_available = true;
    window->_onTrayHostChanged();
    EXPECT_TRUE(tray_menu->signalsFocusOut());
    EXPECT_TRUE(tray_menu->_tray_menu_title_bar->_minimize_button->isVisibleTo(tray_menu));
}

// Where a tray host brings it back, the quick-access window stays open for the program's own windows' focus; a
// window that comes forward in its place still puts it away.
struct HandOverCase
{
    const char* name;
    std::function<void(RecordingMainWindow&)> come_forward;
};

class MainWindowTrayHandOverTest : public MainWindowTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(MainWindowTrayHandOverTest, AWindowComingForwardInItsPlaceHidesTheQuickAccessWindow)
{
    configure_camera_and_screen();
    window = std::make_unique<RecordingMainWindow>(ConfigIni {}, store(), false);
    window->system_tray_available = true;
    window->initialize();
    ASSERT_TRUE(finish_configured_start());
    TrayMenu* tray_menu = window->_trayMenu();
    ASSERT_TRUE(tray_menu->signalsFocusOut());
    tray_menu->show();
    GetParam().come_forward(*window);
    EXPECT_FALSE(tray_menu->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, MainWindowTrayHandOverTest, ::testing::Values(
    HandOverCase{"SettingsButton", [](RecordingMainWindow& w) { emit w._trayMenu()->SettingsDialogCalled(); }},
    HandOverCase{"DoubleClick", [](RecordingMainWindow& w) { w._onTrayIconClicked(QSystemTrayIcon::DoubleClick); }},
    HandOverCase{"GuidedSetup", [](RecordingMainWindow& w) { w._showQuickSetupDialog(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Tray clicks over a window whose quick-access window starts hidden.
class MainWindowTrayClickTest : public MainWindowTest
{
protected:
    void make_clickable_window()
    {
        configure_camera_and_screen();   // no first-run chain opening windows on its own timers
        make_window();
        ASSERT_TRUE(finish_configured_start());
        window->_trayMenu()->hide();
        window->_settingsDialog()->hide();
        window->_quickSetup()->hide();
        ASSERT_TRUE(process_until([this] { return !window->_trayMenu()->windowHandle()->isExposed(); }));
    }
    int acted() const { return log.count("MainWindow._handleTrayIconTriggerReason: start"); }
    QTimer* debounce() const { return window->_tray_icon_trigger_debounce_timer; }
};

TEST_F(MainWindowTrayClickTest, ASingleClickActsWhenTheDebounceRunsOut)
{
    make_clickable_window();
    QSignalSpy ran_out(debounce(), &QTimer::timeout);
    window->_onTrayIconClicked(QSystemTrayIcon::Trigger);
    EXPECT_EQ(log.count("MainWindow._onTrayIconClicked: reason= Trigger"), 1);
    EXPECT_TRUE(debounce()->isActive());
    EXPECT_EQ(debounce()->interval(), 250);
    EXPECT_FALSE(window->_trayMenu()->isVisible()) << "not at once";
    EXPECT_EQ(acted(), 0);
    ASSERT_TRUE(ran_out.wait(orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(acted(), 1);
    EXPECT_TRUE(window->_trayMenu()->isVisible());
    EXPECT_EQ(log.count("MainWindow._handleTrayIconTriggerReason: showing active window"), 1);
    EXPECT_EQ(log.count("MainWindow._handleTrayIconTriggerReason: done"), 1);
}

TEST_F(MainWindowTrayClickTest, TwoClicksOfABurstActOnceAfterTheSecond)
{
    make_clickable_window();
    QSignalSpy ran_out(debounce(), &QTimer::timeout);
    window->_onTrayIconClicked(QSystemTrayIcon::Trigger);
    orvel_test::let_timer_run_down(*debounce(), 150);
    EXPECT_EQ(ran_out.count(), 0);
    window->_onTrayIconClicked(QSystemTrayIcon::Trigger);
    EXPECT_GT(debounce()->remainingTime(), 200) << "the wait starts again in full";
    ASSERT_TRUE(ran_out.wait(orvel_test::load_scaled_ms(2000)));
    ASSERT_TRUE(orvel_test::let_earlier_timers_run_out(TRAY_ICON_TRIGGER_DEBOUNCE_MS));
    EXPECT_EQ(ran_out.count(), 1);
    EXPECT_EQ(acted(), 1);
}

TEST_F(MainWindowTrayClickTest, ADoubleClickCancelsThePendingClickAndOpensOnlyTheSettingsDialog)
{
    make_clickable_window();
    QSignalSpy ran_out(debounce(), &QTimer::timeout);
    window->_onTrayIconClicked(QSystemTrayIcon::Trigger);
    window->_onTrayIconClicked(QSystemTrayIcon::DoubleClick);
    EXPECT_FALSE(debounce()->isActive());
    EXPECT_TRUE(window->_settingsDialog()->isVisible());
    EXPECT_EQ(window->count("_openAndShowSettingsDialog"), 1u);
    ASSERT_TRUE(orvel_test::let_earlier_timers_run_out(TRAY_ICON_TRIGGER_DEBOUNCE_MS));
    EXPECT_EQ(ran_out.count(), 0);
    EXPECT_EQ(acted(), 0);
    EXPECT_FALSE(window->_trayMenu()->isVisible());

    window->_onTrayIconClicked(QSystemTrayIcon::Trigger);   // a new single click waits again
    EXPECT_TRUE(debounce()->isActive());
    ASSERT_TRUE(ran_out.wait(orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(acted(), 1);
}

struct LogOnlyCase {
    const char* name;
    QSystemTrayIcon::ActivationReason reason;
    const char* line;
};

class MainWindowTrayLogOnlyTest : public MainWindowTrayClickTest, public ::testing::WithParamInterface<LogOnlyCase> {};

TEST_P(MainWindowTrayLogOnlyTest, OnlyWritesTheLogLine)
{
    make_clickable_window();
    window->_onTrayIconClicked(GetParam().reason);
    EXPECT_EQ(log.count(GetParam().line), 1);
    EXPECT_FALSE(debounce()->isActive());
    ASSERT_TRUE(orvel_test::let_earlier_timers_run_out(TRAY_ICON_TRIGGER_DEBOUNCE_MS));
    EXPECT_EQ(acted(), 0);
    EXPECT_FALSE(window->_trayMenu()->isVisible());
    EXPECT_FALSE(window->_settingsDialog()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Reasons, MainWindowTrayLogOnlyTest, ::testing::Values(
    LogOnlyCase{"Context", QSystemTrayIcon::Context, "MainWindow._onTrayIconClicked: reason= Context"},
    LogOnlyCase{"MiddleClick", QSystemTrayIcon::MiddleClick, "MainWindow._onTrayIconClicked: reason= MiddleClick"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTrayClickTest, ClicksAfterQuitBeganDoNothing)
{
    make_clickable_window();
    window->_is_quitting = true;
    for (auto reason : { QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick, QSystemTrayIcon::Unknown })
        window->_onTrayIconClicked(reason);
    EXPECT_EQ(log.count("MainWindow._onTrayIconClicked"), 0);
    EXPECT_FALSE(debounce()->isActive());
    EXPECT_TRUE(orvel_test::let_earlier_timers_run_out(TRAY_ICON_TRIGGER_DEBOUNCE_MS));
    EXPECT_EQ(acted(), 0) << "nor later";
    EXPECT_FALSE(window->_settingsDialog()->isVisible());
    EXPECT_FALSE(window->_trayMenu()->isVisible());
    window->_is_quitting = false;
}

// Which window a click or a show request brings forward, and which it hides.
struct PrecedenceCase {
    const char* name;
    std::vector<std::string> open;   // "reconfiguration", "freetrack", "calibration", "settings", "quick-setup"
    QSystemTrayIcon::ActivationReason reason;
    std::string forward;             // one of the above or "tray"
    std::vector<std::string> hidden;
};

class MainWindowTrayPrecedenceTest : public MainWindowTrayClickTest,
                                     public ::testing::WithParamInterface<PrecedenceCase>
{
protected:
    void TearDown() override
    {
        popups.clear();
        MainWindowTrayClickTest::TearDown();
    }
    QWidget* named(const std::string& name)
    {
        if (name == "reconfiguration")
            return window->_reconfiguration_menu;
        if (name == "freetrack")
            return window->_custom_opentrack_deregistered_window;
        if (name == "calibration")
            return window->_multiple_point_calibration_dialog;
        if (name == "settings")
            return window->_settingsDialog();
        if (name == "quick-setup")
            return window->_quickSetup();
        return window->_trayMenu();
    }
    void open(const std::string& name)
    {
        if (name == "reconfiguration" || name == "freetrack") {
            auto popup = std::make_unique<QuestionPopupDialog>(window->_tray_icon, "Question", "Title", "OK", "Manage");
            (name == "reconfiguration" ? window->_reconfiguration_menu : window->_custom_opentrack_deregistered_window)
                = popup.get();
            popup->show();
            popups.push_back(std::move(popup));
        } else if (name == "calibration") {
            auto dialog = std::make_unique<MultiplePointCalibrationDialog>();
            window->_multiple_point_calibration_dialog = dialog.get();
            popups.push_back(std::move(dialog));
        } else {
            named(name)->show();
        }
    }
    std::vector<std::unique_ptr<QWidget>> popups;
};

TEST_P(MainWindowTrayPrecedenceTest, BringsTheRightWindowForward)
{
    const PrecedenceCase& c = GetParam();
    make_clickable_window();
    for (const std::string& name : c.open)
        open(name);
    window->_handleTrayIconTriggerReason(c.reason);
    QWidget* forward = named(c.forward);
    EXPECT_TRUE(forward->isVisible());
    EXPECT_FALSE(forward->isMinimized() || forward->isMaximized() || forward->isFullScreen());
    for (const std::string& name : c.hidden)
        EXPECT_FALSE(named(name)->isVisible()) << name;
    if (c.forward != "tray") {
        EXPECT_FALSE(window->_trayMenu()->isVisible()) << "the quick-access window stays as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, MainWindowTrayPrecedenceTest, ::testing::Values(
    PrecedenceCase{"NothingOpenShowsTheTray", {}, QSystemTrayIcon::Trigger, "tray", {}},
    PrecedenceCase{"ReconfigurationPopupFirst", {"settings", "quick-setup", "freetrack", "reconfiguration"},
        QSystemTrayIcon::Trigger, "reconfiguration", {"settings", "quick-setup", "freetrack"}},
    PrecedenceCase{"FreeTrackPopupNext", {"settings", "quick-setup", "freetrack"}, QSystemTrayIcon::Trigger,
        "freetrack", {"settings", "quick-setup"}},
    PrecedenceCase{"CalibrationDialogNext", {"settings", "calibration"}, QSystemTrayIcon::Trigger, "calibration",
        {"settings"}},
    PrecedenceCase{"VisibleSettingsOnAClickShowsTheTray", {"settings"}, QSystemTrayIcon::Trigger, "tray",
        {"settings"}},
    PrecedenceCase{"VisibleSettingsAndQuickSetupOnAClickShowTheTray", {"settings", "quick-setup"},
        QSystemTrayIcon::Trigger, "tray", {"settings", "quick-setup"}},
    PrecedenceCase{"VisibleSettingsOnAShowRequestComesForward", {"settings", "quick-setup"},
        QSystemTrayIcon::Unknown, "settings", {"quick-setup"}},
    PrecedenceCase{"VisibleQuickSetupComesForward", {"quick-setup"}, QSystemTrayIcon::Trigger, "quick-setup", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTrayClickTest, AShowRequestRaisesTheSettingsDialogAtOnce)
{
    make_clickable_window();
    window->_settingsDialog()->show();
    window->_onTrayIconClicked(QSystemTrayIcon::Unknown);
    EXPECT_EQ(log.count("MainWindow._onTrayIconClicked: reason= Unknown"), 1);
    EXPECT_EQ(acted(), 1) << "no debounce";
    EXPECT_TRUE(window->_settingsDialog()->isVisible());
    EXPECT_FALSE(window->_trayMenu()->isVisible());
}

TEST_F(MainWindowTrayClickTest, TheAppInTrayNoticeClosesFirstWithoutStoringItsBox)
{
    make_clickable_window();
    const orvel_json::Value stored_before = main_window_store::stored(store(), UserSettingsManager::ShowOrvelInTrayPopup);
    for (auto reason : { QSystemTrayIcon::Trigger, QSystemTrayIcon::Unknown }) {
        auto* notice = new AppInTrayPopupWidget(window->_tray_icon);
        notice->show();
        QPointer<AppInTrayPopupWidget> held = notice;
        window->_app_in_tray_popup = notice;
        window->_handleTrayIconTriggerReason(reason);
        EXPECT_FALSE(window->_app_in_tray_popup);
        EXPECT_TRUE(!held || !held->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(main_window_store::stored(store(), UserSettingsManager::ShowOrvelInTrayPopup), stored_before);
}

TEST_F(MainWindowTrayClickTest, TheTrayShowingItselfHidesTheDialogsAndEndsACalibrationForGood)
{
    make_clickable_window();
    window->_settingsDialog()->show();
    window->_quickSetup()->show();
    auto* dialog = new MultiplePointCalibrationDialog(window.get());
    QObject::connect(dialog, &QDialog::finished, window.get(), [this] { window->_onCalibrationDialogClosed(); });
    window->_multiple_point_calibration_dialog = dialog;
    window->_multiple_point_calibration_dialog_calling_widget = window->_settingsDialog();
    dialog->show();
    const int shown_before = log.count("MainWindow._onTrayShown: done");
    window->_trayMenu()->show();
    process_posted();
    EXPECT_EQ(log.count("MainWindow._onTrayShown: done"), shown_before + 1);
    EXPECT_FALSE(window->_multiple_point_calibration_dialog);
    EXPECT_FALSE(window->_settingsDialog()->isVisible()) << "no window comes back after the calibration";
    EXPECT_FALSE(quick_setup_shown());
    EXPECT_TRUE(window->_trayMenu()->isVisible());
}

TEST_F(MainWindowTrayClickTest, OpeningTheSettingsDialogHidesTheQuickSetupAndCentresOnThePrimaryScreen)
{
    make_clickable_window();
    window->_quickSetup()->show();
    window->_onOpenSettingsTrayButtonClicked();
    EXPECT_EQ(log.count("MainWindow._onOpenSettingsTrayButtonClicked: start"), 1);
    EXPECT_EQ(log.count("MainWindow._openAndShowSettingsDialog: start"), 1);
    EXPECT_FALSE(quick_setup_shown());
    ASSERT_TRUE(window->_settingsDialog()->isVisible());
    const QRect area = QGuiApplication::screenAt(QPoint(0, 0))->availableGeometry();
    EXPECT_EQ(window->_settingsDialog()->size(), QSize(1280, 720).boundedTo(area.size()))
        << "its default size, fitted into the screen";
    const QPoint off_centre = window->_settingsDialog()->frameGeometry().center() - area.center();
    EXPECT_LE(off_centre.manhattanLength(), 2) << "centred, up to the halves of odd sizes";
}

TEST_F(MainWindowTrayClickTest, TheGameCameraFlagOpensThatTabAfterTheShow)
{
    make_clickable_window();
    window->_settingsDialog()->setCurrentTab(SettingsContentTabEnum::System);
    QElapsedTimer since_the_call;
    since_the_call.start();
    window->_openAndShowSettingsDialog(true);
    EXPECT_TRUE(window->_settingsDialog()->isVisible());
    EXPECT_NE(window->_settingsDialog()->currentTab(), SettingsContentTabEnum::InGameCamera) << "not at once";
    ASSERT_TRUE(process_until(
        [&] { return window->_settingsDialog()->currentTab() == SettingsContentTabEnum::InGameCamera; }));
    // No shorter than the dialog's own delay, which the tab has just waited for.
    const int switch_delay_ms = static_cast<int>(since_the_call.elapsed());
    window->_settingsDialog()->setCurrentTab(SettingsContentTabEnum::System);
    static_cast<MainWindow&>(*window)._openAndShowSettingsDialog();   // without the flag
    ASSERT_TRUE(orvel_test::let_earlier_timers_run_out(switch_delay_ms));
    EXPECT_EQ(window->_settingsDialog()->currentTab(), SettingsContentTabEnum::System) << "left as it was";
}

TEST_F(MainWindowTrayClickTest, ATrayMenuChangeRefreshesTheSettingsDialogFromTheStore)
{
    make_clickable_window();
    window->_trayMenu()->_toggle_privacy_view->setChecked(true);
    EXPECT_EQ(log.count("MainWindow._onAnyChangeOnTrayMenu start"), 1);
    ASSERT_TRUE(window->_settingsDialog()->referenceSettingsConfig().has_value());
    EXPECT_EQ(window->_settingsDialog()->referenceSettingsConfig(), window->_getSettingsConfig());
    const auto slot = std::find(window->calls.begin(), window->calls.end(), "_onPrivacyGuardToggledOnTrayMenu");
    const auto refresh = std::find(window->calls.begin(), window->calls.end(), "_onAnyChangeOnTrayMenu");
    EXPECT_LT(slot, refresh) << "stored first, then shown";
}

TEST_F(MainWindowTrayClickTest, BothLargeDialogsGoWithoutTheirShadow)
{
    make_clickable_window();
    EXPECT_FALSE(window->_settingsDialog()->shadowEffectEnabled());
    EXPECT_FALSE(window->_quickSetup()->shadowEffectEnabled());
    window->_disableAllShadowEffects(false);
    EXPECT_TRUE(window->_settingsDialog()->shadowEffectEnabled());
    EXPECT_TRUE(window->_quickSetup()->shadowEffectEnabled());
}

}   // namespace
}   // namespace orvel_test
