#include "Hushlens/Backend/GameConnectionPresenceProcessManager.h"

#include <chrono>
#include <fstream>

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

class PresenceProcessTest : public ::testing::Test
{
protected:
    fs::path script(const std::string& name, const std::string& body)
    {
        const fs::path path = _scratch.path() / name;
        std::ofstream(path) << "#!/bin/sh\n" << body;
        fs::permissions(path, fs::perms(0755));
        return path;
    }
    ~PresenceProcessTest() override { manager.stop(); }

    orvel_test::ScratchFolder _scratch;
    GameConnectionPresenceProcessManager manager{nullptr};
};

TEST(GameConnectionPresenceProcessManagerTest, HasASingleShotRetryTimerOfFifteenSeconds)
{
    QObject parent;
    auto* manager = new GameConnectionPresenceProcessManager(nullptr, &parent);
    EXPECT_EQ(manager->parent(), &parent);
    ASSERT_NE(manager->retry_timer(), nullptr);
    EXPECT_TRUE(manager->retry_timer()->isSingleShot());
    EXPECT_EQ(manager->retry_timer()->interval(), 15000);
    EXPECT_FALSE(manager->retry_timer()->isActive());
}

TEST_F(PresenceProcessTest, StartIsInertOnThisHost)
{
    manager.start();
    EXPECT_TRUE(manager.presence_processes().empty());
    EXPECT_FALSE(manager.retry_timer()->isActive());
}

TEST_F(PresenceProcessTest, StopOnAFreshManagerLeavesAnEmptyList)
{
    manager.stop();
    EXPECT_TRUE(manager.presence_processes().empty());
}

TEST_F(PresenceProcessTest, ARunningHelperIsNotStartedTwice)
{
    const fs::path helper = script("helper", "exec sleep 30\n");
    manager._start_presence_process(helper, {"--presence-service"});
    manager._start_presence_process(helper, {"--presence-service"});
    ASSERT_EQ(manager.presence_processes().size(), 1u);
    EXPECT_EQ(manager.presence_processes()[0]->state(), QProcess::Running);
    EXPECT_EQ(manager.presence_processes()[0]->arguments(), QStringList{"--presence-service"});
    manager.stop();
    EXPECT_TRUE(manager.presence_processes().empty());
}

TEST_F(PresenceProcessTest, AMissingFileStartsNothing)
{
    manager._start_presence_process(_scratch.path() / "missing", {});
    manager._start_presence_process(_scratch.path(), {});   // a folder is no program either
    EXPECT_TRUE(manager.presence_processes().empty());
}

TEST_F(PresenceProcessTest, AHelperIgnoringTerminateIsKilled)
{
    // An ignored signal stays ignored across exec.
    const fs::path helper = script("stubborn", "trap '' TERM\necho ready\nexec sleep 30\n");
    manager._start_presence_process(helper, {});
    ASSERT_EQ(manager.presence_processes().size(), 1u);
    QProcess* process = manager.presence_processes()[0];
    ASSERT_TRUE(process->waitForReadyRead(orvel_test::load_scaled_ms(5000)));   // the trap is set
    QProcess::ExitStatus status = QProcess::NormalExit;
    QObject::connect(process, &QProcess::finished, [&](int, QProcess::ExitStatus exit_status) { status = exit_status; });
    const auto began = std::chrono::steady_clock::now();
    manager.stop();
    const auto waited = std::chrono::steady_clock::now() - began;
    EXPECT_GE(waited, std::chrono::milliseconds(1900));
    EXPECT_EQ(status, QProcess::CrashExit);
    EXPECT_TRUE(manager.presence_processes().empty());
}

}   // namespace
