#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <corvane/oculith_utils/user_notifications.h>

#include "Common/Updater/update_notifications.h"
#include "Common/Utils/OS/process_environment.h"
#include "tests/Common/Updater/notifications/UpdateNotificationLog.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/PlantedSearchPath.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace stand_in = corvane::oculith_utils::stand_in;

class SoftwareUpdateNotificationManagerTest : public UpdateNotificationLogTest
{
protected:
    void SetUp() override
    {
        UpdateNotificationLogTest::SetUp();
        stand_in::reset_user_notifications();
    }
    void TearDown() override
    {
        SoftwareUpdateNotificationManager::set_system_name_for_testing(std::nullopt);
        stand_in::reset_user_notifications();
        UpdateNotificationLogTest::TearDown();
    }

    std::unique_ptr<SoftwareUpdateNotificationManager> make(const char* system)
    {
        SoftwareUpdateNotificationManager::set_system_name_for_testing(system);
        return std::make_unique<SoftwareUpdateNotificationManager>(nullptr);
    }

    static bool wait_until(const std::function<bool()>& done, int ms = 10000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < orvel_test::load_scaled_ms(ms))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
};

TEST_F(SoftwareUpdateNotificationManagerTest, EachKindAndBuildIsShownOnceEvenAfterAFailure)
{
    auto manager = make("Darwin");
    EXPECT_TRUE(manager->macos_notification_action_timer().isActive());
    EXPECT_EQ(manager->macos_notification_action_timer().interval(), 250);
    EXPECT_TRUE(logged("macOS software update notification authorization: status= authorized"));

    manager->showUpdateAvailable("2.7.1", "53200", "Update Now");   // the stand-in refuses it
    manager->showUpdateAvailable("2.7.1", "53200", "Update Now");
    stand_in::set_show_outcome(stand_in::ShowOutcome::SUBMITTED);
    manager->showUpdateReady("2.7.1", "53200", "Relaunch Now");
    manager->showUpdateReady("2.7.2", "53300", "Relaunch Now", QString("Custom body"));

    const auto shown = stand_in::shown_notifications();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0], (stand_in::ShownNotification{"available", "53200", "Orvel Eye Zevarez - Update Available",
                                                     "Version 2.7.1", "Later", "Update Now"}));
    EXPECT_EQ(shown[1].body, "Version 2.7.1");
    EXPECT_EQ(shown[2].body, "Custom body");
    EXPECT_TRUE(logged("Unable to submit native macOS software update notification: kind= available  build= 53200"));
    EXPECT_TRUE(logged("Software update notification suppressed as duplicate: kind= available  build= 53200"));
    EXPECT_TRUE(logged("Software update notification shown: backend=user-notifications kind= ready  build= 53200"));
}

TEST_F(SoftwareUpdateNotificationManagerTest, ShowingThatThrowsIsLoggedAndNotRetried)
{
    auto manager = make("Darwin");
    stand_in::set_show_outcome(stand_in::ShowOutcome::THROWS);
    manager->showUpdateAvailable("2.7.1", "1", "Update Now");
    manager->showUpdateAvailable("2.7.1", "1", "Update Now");
    EXPECT_EQ(stand_in::shown_notifications().size(), 1U);
    EXPECT_TRUE(logged("Unable to show native macOS update notification: user notification service unavailable"));
}

TEST_F(SoftwareUpdateNotificationManagerTest, MacosActionsOfOneTickArriveInQueueOrder)
{
    auto manager = make("Darwin");
    QSignalSpy primary(manager.get(), &SoftwareUpdateNotificationManager::primaryActionRequested);
    QSignalSpy later(manager.get(), &SoftwareUpdateNotificationManager::laterActionRequested);
    stand_in::queue_macos_update_notification_action({"later", "available", "53200"});
    stand_in::queue_macos_update_notification_action({"primary", "ready", "53300"});
    stand_in::queue_macos_update_notification_action({"open", "ready", "53300"});
    ASSERT_TRUE(wait_until([&] { return primary.count() == 1; }));
    ASSERT_EQ(later.count(), 1);
    EXPECT_EQ(later.at(0).at(0).toString(), "53200");
    EXPECT_EQ(primary.at(0).at(0).toString(), "ready");
    EXPECT_EQ(primary.at(0).at(1).toString(), "53300");
    EXPECT_TRUE(logged("macOS update notification action received: action= open  kind= ready  build= 53300"));
}

TEST_F(SoftwareUpdateNotificationManagerTest, AFailedPollStopsPollingForTheRun)
{
    auto manager = make("Darwin");
    QSignalSpy later(manager.get(), &SoftwareUpdateNotificationManager::laterActionRequested);
    stand_in::fail_taking_actions(true);
    ASSERT_TRUE(wait_until([&] { return !manager->macos_notification_action_timer().isActive(); }));
    EXPECT_TRUE(logged("Unable to receive native macOS update notification actions: user notification actions unavailable"));
    stand_in::fail_taking_actions(false);
    stand_in::queue_macos_update_notification_action({"later", "available", "1"});
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 600)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(later.count(), 0);
}

TEST_F(SoftwareUpdateNotificationManagerTest, ActivationUrisBecomeTheTwoSignals)
{
    auto manager = make("Linux");
    QSignalSpy primary(manager.get(), &SoftwareUpdateNotificationManager::primaryActionRequested);
    QSignalSpy later(manager.get(), &SoftwareUpdateNotificationManager::laterActionRequested);
    manager->handleWindowsActivationUri("orvel-eye-tracker-update://action?action=prepare&build=7");
    manager->handleWindowsActivationUri("orvel-eye-tracker-update://action?action=install&build=8");
    manager->handleWindowsActivationUri("orvel-eye-tracker-update://action?action=later&build=9");
    manager->handleWindowsActivationUri("orvel-eye-tracker-update://action?action=open&build=9");
    ASSERT_EQ(primary.count(), 2);
    EXPECT_EQ(primary.at(0), (QList<QVariant>{"available", "7"}));
    EXPECT_EQ(primary.at(1), (QList<QVariant>{"ready", "8"}));
    ASSERT_EQ(later.count(), 1);
    EXPECT_EQ(later.at(0).at(0).toString(), "9");
    EXPECT_TRUE(logged("Ignored invalid Windows update notification action URI."));
}

// A notify-send on PATH that answers what the test says (or never answers).
class LinuxNotificationTest : public SoftwareUpdateNotificationManagerTest
{
protected:
    void SetUp() override
    {
        SoftwareUpdateNotificationManagerTest::SetUp();
        _path.emplace("PATH", (_bin).string() + ":/usr/bin:/bin");
    }

    void fake_tool(const std::string& body)
    {
        const auto tool = _tools.write_file("bin/notify-send", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n" + body);
        ::chmod(tool.c_str(), 0755);
    }
    std::string tool_arguments() const { return orvel_test::ScratchFolder::read_file(_bin / "notify-send.args"); }

    orvel_test::ScratchFolder _tools;
    std::filesystem::path _bin = _tools / "bin";
    std::optional<orvel_test::ScopedEnv> _path;
};

TEST_F(LinuxNotificationTest, PrimaryAnswerReachesTheGuiThreadWithItsKindAndBuild)
{
    fake_tool("printf 'primary\\n'\n");
    auto manager = make("Linux");
    QSignalSpy primary(manager.get(), &SoftwareUpdateNotificationManager::primaryActionRequested);
    manager->showUpdateReady("2.7.1", "53200", "Relaunch Now");
    ASSERT_TRUE(wait_until([&] { return primary.count() == 1; }));
    EXPECT_EQ(primary.at(0), (QList<QVariant>{"ready", "53200"}));
    const std::string arguments = tool_arguments();
    EXPECT_NE(arguments.find("--action=primary=Relaunch Now\n--action=later=Later\n--\n"
                             "Orvel Eye Zevarez - Update Ready\nVersion 2.7.1\n"),
              std::string::npos)
        << arguments;
    EXPECT_TRUE(logged("Software update notification shown: backend=notify-send kind= ready  build= 53200"));
}

// A variable the program changed for itself (the session bus turned off as silent at the start) reaches
// notify-send as the program found it.
TEST_F(LinuxNotificationTest, TheToolGetsTheEnvironmentAsTheProgramFoundIt)
{
    const orvel_test::ScopedEnv found("ORVEL_TEST_NOTIFICATION_BUS", std::string("unix:path=/run/found"));
    process_environment::set("ORVEL_TEST_NOTIFICATION_BUS", "disabled:", true);
    fake_tool("printf '%s\\n' \"$ORVEL_TEST_NOTIFICATION_BUS\" > \"$0.bus\"\n");
    auto manager = make("Linux");
    manager->showUpdateAvailable("2.7.1", "1", "Update Now");
    ASSERT_TRUE(wait_until([&] { return manager->linux_notifications_waiting() == 0; }));
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(_bin / "notify-send.bus"), "unix:path=/run/found\n");
}

// An empty or relative PATH entry names the working folder: a notify-send planted there is never started.
class LinuxNotificationPlantedSearchPathTest : public SoftwareUpdateNotificationManagerTest,
                                               public ::testing::WithParamInterface<orvel_test::PlantedSearchPathRow>
{
protected:
    orvel_test::ScratchFolder _scratch;
    orvel_test::PlantedSearchPath _planted{_scratch, "notify-send", "#!/bin/sh\n: > \"$0.ran\"\n"};
};

TEST_P(LinuxNotificationPlantedSearchPathTest, OnlyAbsoluteFoldersAreSearched)
{
    const orvel_test::ScopedEnv path("PATH", _planted.path_value(GetParam()));
    auto manager = make("Linux");
    manager->showUpdateAvailable("2.7.1", "1", "Update Now");
    ASSERT_TRUE(wait_until([&] { return manager->linux_notifications_waiting() == 0; }));
    EXPECT_EQ(std::filesystem::exists(_planted.has() / "notify-send.ran"), GetParam().real_found);
    EXPECT_FALSE(_planted.planted_ran());
}

INSTANTIATE_TEST_SUITE_P(Rows, LinuxNotificationPlantedSearchPathTest,
                         ::testing::ValuesIn(orvel_test::planted_search_path_rows()),
                         [](const auto& info) { return info.param.name; });

TEST_F(LinuxNotificationTest, ClosedWithoutChoiceIsSilentAndAFailureIsLogged)
{
    fake_tool("exit 0\n");
    auto manager = make("Linux");
    QSignalSpy later(manager.get(), &SoftwareUpdateNotificationManager::laterActionRequested);
    manager->showUpdateAvailable("2.7.1", "1", "Update Now");
    ASSERT_TRUE(wait_until([&] { return manager->linux_notifications_waiting() == 0; }));

    fake_tool("echo 'no server' >&2\nexit 1\n");
    manager->showUpdateAvailable("2.7.1", "2", "Update Now");
    ASSERT_TRUE(wait_until([&] { return logged("Linux update notification process failed"); }));
    EXPECT_TRUE(logged("Linux update notification process failed: exit_code= 1  error= no server"));
    EXPECT_EQ(later.count(), 0);
}

TEST_F(LinuxNotificationTest, AnOpenNotificationEndsWithTheManager)
{
    fake_tool("trap '' TERM\nsleep 30\n");   // ignores SIGTERM: only the kill ends it
    auto manager = make("Linux");
    QSignalSpy primary(manager.get(), &SoftwareUpdateNotificationManager::primaryActionRequested);
    manager->showUpdateAvailable("2.7.1", "1", "Update Now");
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(_bin / "notify-send.args"); }));
    EXPECT_EQ(manager->linux_notifications_waiting(), 1U);
    QElapsedTimer ending;
    ending.start();
    manager.reset();
    EXPECT_LT(ending.elapsed(), 10000);
    QCoreApplication::processEvents();
    EXPECT_EQ(primary.count(), 0);
}

// At the process's thread limit the answer's waiter is refused: the tool is ended, nothing waits for it, one warning
// says so, and the next notification is answered.
TEST_F(LinuxNotificationTest, ARefusedWaiterEndsTheToolAndTheNextNotificationIsAnswered)
{
    fake_tool("printf 'primary\\n'\n");
    auto manager = make("Linux");
    QSignalSpy primary(manager.get(), &SoftwareUpdateNotificationManager::primaryActionRequested);
    {
        const orvel_test::RefusedThreads refused;
        EXPECT_NO_THROW(manager->showUpdateAvailable("2.7.1", "1", "Update Now"));
        EXPECT_EQ(refused.refused(), 1);
    }
    EXPECT_EQ(manager->linux_notifications_waiting(), 0U);
    EXPECT_TRUE(logged("Linux update notification: the waiter thread did not start; its answer is not taken: "
                       "Resource temporarily unavailable"));
    manager->showUpdateReady("2.7.1", "2", "Relaunch Now");
    ASSERT_TRUE(wait_until([&] { return primary.count() == 1; }));
    EXPECT_EQ(primary.at(0), (QList<QVariant>{"ready", "2"}));
}

// Each ended notification gives back its process's descriptors and its thread, however it ended.
struct EndedNotificationCase {
    const char* name;
    const char* tool;
    int primary_answers_per_show;
};

class LinuxEndedNotificationTest : public LinuxNotificationTest,
                                   public ::testing::WithParamInterface<EndedNotificationCase>
{
protected:
    static std::size_t open_descriptors()
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                                      std::filesystem::directory_iterator{}));
    }
};

TEST_P(LinuxEndedNotificationTest, GivesBackItsDescriptors)
{
    constexpr int SHOWS = 20;
    constexpr std::size_t SLACK = 3;   // fewer than one waiter holds
    fake_tool(GetParam().tool);
    auto manager = make("Linux");
    QSignalSpy primary(manager.get(), &SoftwareUpdateNotificationManager::primaryActionRequested);
    const std::size_t baseline = open_descriptors();
    for (int i = 0; i < SHOWS; ++i) {
        manager->showUpdateAvailable("2.7.1", QString::number(i), "Update Now");
        ASSERT_TRUE(wait_until([&] { return manager->linux_notifications_waiting() == 0; })) << "show " << i;
    }
    EXPECT_TRUE(wait_until([&] { return open_descriptors() <= baseline + SLACK; }))
        << "baseline " << baseline << ", now " << open_descriptors();
    EXPECT_TRUE(wait_until([&] { return primary.count() == SHOWS * GetParam().primary_answers_per_show; }));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinuxEndedNotificationTest, ::testing::Values(
    EndedNotificationCase{"ClosedWithoutChoice", "exit 0\n", 0},
    EndedNotificationCase{"PrimaryAnswered", "printf 'primary\\n'\n", 1},
    EndedNotificationCase{"ToolFails", "echo 'no server' >&2\nexit 1\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinuxNotificationTest, WithoutTheToolNothingIsShownAndOneWarningIsLogged)
{
    _path.reset();
    _path.emplace("PATH", (_tools / "empty").string());
    auto manager = make("Linux");
    manager->showUpdateAvailable("2.7.1", "1", "Update Now");
    EXPECT_TRUE(logged("Unable to submit software update notification: kind= available  build= 1"));
}

}   // namespace
