#include "Hushlens/GUI/TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/Common/Utils/Template/LogCapture.h"

namespace {

class TrayIconTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    QAction* action(int index) const { return icon.contextMenu()->actions().at(index); }

    TrayIcon icon{QIcon(), nullptr};
};

TEST_F(TrayIconTest, MenuHoldsTheFiveEntriesInOrder)
{
    ASSERT_NE(icon.contextMenu(), nullptr);
    const QList<QAction*> actions = icon.contextMenu()->actions();
    ASSERT_EQ(actions.size(), 6);   // four commands and two separators
    EXPECT_EQ(actions.at(0)->text(), "Open Orvel Eye Zevarez");
    EXPECT_TRUE(actions.at(0)->font().bold());
    EXPECT_EQ(actions.at(1)->text(), "Open Quick Access");
    EXPECT_FALSE(actions.at(1)->font().bold());
    EXPECT_TRUE(actions.at(2)->isSeparator());
    EXPECT_EQ(actions.at(3)->text(), "Start Zevarez");
    EXPECT_TRUE(actions.at(4)->isSeparator());
    EXPECT_EQ(actions.at(5)->text(), "Quit");
    for (QAction* entry : actions) {
        EXPECT_FALSE(entry->isCheckable());
        EXPECT_TRUE(entry->icon().isNull());
    }
}

TEST_F(TrayIconTest, ToolTipIsTheProductNameAndTheIconShowsItself)
{
    EXPECT_EQ(icon.toolTip(), "Orvel Eye Zevarez");
    EXPECT_TRUE(icon.isVisible());
}

struct TrackerTextCase {
    const char* name;
    std::vector<bool> calls;
    const char* text;
};

class TrayIconTrackerTextTest : public TrayIconTest, public ::testing::WithParamInterface<TrackerTextCase> {};

TEST_P(TrayIconTrackerTextTest, FollowsTheLastTrackerState)
{
    for (bool active : GetParam().calls)
        icon.setTrackerActive(active);
    EXPECT_EQ(action(3)->text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayIconTrackerTextTest, ::testing::Values(
    TrackerTextCase{"Initially", {}, "Start Zevarez"},
    TrackerTextCase{"Active", {true}, "Stop Zevarez"},
    TrackerTextCase{"ActiveTwice", {true, true}, "Stop Zevarez"},
    TrackerTextCase{"ActiveThenInactive", {true, false}, "Start Zevarez"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CommandCase {
    const char* name;
    int action_index;
    int activated_reason;   // -1: none
    int toggles;
    int quits;
};

class TrayIconCommandTest : public TrayIconTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(TrayIconCommandTest, EachCommandOnlyEmitsItsSignal)
{
    const CommandCase& c = GetParam();
    QSignalSpy activated(&icon, &QSystemTrayIcon::activated);
    QSignalSpy toggles(&icon, &TrayIcon::ToggleTrackerRequested);
    QSignalSpy quits(&icon, &TrayIcon::QuitActionCalled);
    action(c.action_index)->trigger();
    ASSERT_EQ(activated.count(), c.activated_reason < 0 ? 0 : 1);
    if (c.activated_reason >= 0) {
        EXPECT_EQ(activated.at(0).at(0).value<QSystemTrayIcon::ActivationReason>(), c.activated_reason);
    }
    EXPECT_EQ(toggles.count(), c.toggles);
    EXPECT_EQ(quits.count(), c.quits);
    // Choosing a command changes no text and leaves the icon visible.
    EXPECT_EQ(action(3)->text(), "Start Zevarez");
    EXPECT_TRUE(icon.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayIconCommandTest, ::testing::Values(
    CommandCase{"OpenApplication", 0, QSystemTrayIcon::DoubleClick, 0, 0},
    CommandCase{"OpenQuickAccess", 1, QSystemTrayIcon::Trigger, 0, 0},
    CommandCase{"StartStopTracker", 3, -1, 1, 0},
    CommandCase{"Quit", 5, -1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Translates the two tracker texts only.
class TrackerTextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("global"))
            return {};
        if (QLatin1String(source) == QLatin1String("Start Zevarez"))
            return "Zevarez starten";
        if (QLatin1String(source) == QLatin1String("Stop Zevarez"))
            return "Zevarez stoppen";
        return {};
    }
};

TEST_F(TrayIconTest, ALaterTranslatorReachesOnlyTheTrackerTextAtTheNextChange)
{
    TrackerTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(action(3)->text(), "Start Zevarez");
    icon.setTrackerActive(true);
    EXPECT_EQ(action(3)->text(), "Zevarez stoppen");
    icon.setTrackerActive(false);
    EXPECT_EQ(action(3)->text(), "Zevarez starten");
    EXPECT_EQ(action(1)->text(), "Open Quick Access");
    EXPECT_EQ(icon.toolTip(), "Orvel Eye Zevarez");
    QCoreApplication::removeTranslator(&translator);
}

TEST(TrayIconNoTrayTest, WarnsOnceWhenThereIsNoSystemTray)
{
    orvel_test::ensure_thin_windows_info();
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this platform has a system tray";
    orvel_test::LogCapture log;
    TrayIcon icon;
    EXPECT_EQ(log.count("TrayIcon: no system tray available; the quick-access window stays open instead"), 1)
        << log.text();
}

}   // namespace
