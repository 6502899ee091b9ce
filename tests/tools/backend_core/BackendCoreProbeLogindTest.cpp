#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "tests/support/ChildProcess.h"
#include "tests/support/DBusAddress.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The heart's backend manager hears a fake logind on a private bus that stands in for the system bus.
class BackendCoreProbeLogindTest : public orvel_test::ScratchHomeTest
{
protected:
    void TearDown() override
    {
        for (QProcess* process : {&_fake, &_bus}) {
            process->terminate();
            process->waitForFinished(orvel_test::load_scaled_ms(5000));
        }
    }

    // The address of a fresh bus, or empty when it did not start.
    QString start_bus()
    {
        _bus.start("dbus-daemon", {"--session", "--nofork", "--print-address",
                                   "--address="
                                       + QString::fromStdString(
                                           orvel_test::dbus_unix_path_address((_scratch / "bus").string()))});
        if (!_bus.waitForStarted(orvel_test::load_scaled_ms(5000))
            || !_bus.waitForReadyRead(orvel_test::load_scaled_ms(5000)))
            return {};
        return QString::fromUtf8(_bus.readLine()).trimmed();
    }

    bool start_fake(const QString& address, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", address);
        _fake.setProcessEnvironment(environment);
        _fake.start(FAKE_LOGIND, arguments);
        return _fake.waitForStarted(orvel_test::load_scaled_ms(5000))
            && _fake.waitForReadyRead(orvel_test::load_scaled_ms(5000)) && _fake.readLine() == "ready\n";
    }

    orvel_test::ChildResult run_heart(const QString& address)
    {
        orvel_test::ChildOptions options;
        options.environment["QT_QPA_PLATFORM"] = "offscreen";
        options.environment["CORVANE_STREAMING_SCENARIO"] = ORVEL_SYNTHETIC_WEBCAM_SCENARIO;
        options.environment["DBUS_SYSTEM_BUS_ADDRESS"] = address.toStdString();
        return orvel_test::run_child(BACKEND_CORE_PROBE, {"backend-heart", "--seconds", "3", "--home", home().string()},
                                     options);
    }

    QProcess _bus;
    QProcess _fake;
};

struct CallerCase {
    const char* name;
    int hold_ms;   // how long the heart is held as it gets its session
};

class BackendCoreProbeLogindCallerTest : public BackendCoreProbeLogindTest,
                                         public ::testing::WithParamInterface<CallerCase>
{
};

// However late the heart subscribes to its session after the lookup, the signals sent after it reach it.
TEST_P(BackendCoreProbeLogindCallerTest, LockSleepResumeAndUnlockReachTheBackendManager)
{
    const QString address = start_bus();
    ASSERT_FALSE(address.isEmpty());
    ASSERT_TRUE(start_fake(address, {"--delay-ms", "300", "--hold-caller-ms", QString::number(GetParam().hold_ms),
                                     "lock", "sleep", "resume", "unlock"}));
    const orvel_test::ChildResult result = run_heart(address);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const std::string& err = result.err;
    const std::size_t lock = err.find("BackendManager._onSystemLock: completed");
    const std::size_t suspend = err.find("BackendManager._onSystemSuspended: start");
    const std::size_t resume = err.find("BackendManager._onSystemResumed: start with True");
    const std::size_t unlock = err.find("BackendManager._onSystemUnlock:");
    ASSERT_NE(lock, std::string::npos) << err;
    ASSERT_NE(suspend, std::string::npos) << err;
    ASSERT_NE(resume, std::string::npos) << err;
    ASSERT_NE(unlock, std::string::npos) << err;
    EXPECT_LT(lock, suspend);
    EXPECT_LT(suspend, resume);
    EXPECT_LT(resume, unlock);
}

INSTANTIATE_TEST_SUITE_P(Callers, BackendCoreProbeLogindCallerTest,
                         ::testing::Values(CallerCase{"RunningOn", 0}, CallerCase{"HeldASecond", 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendCoreProbeLogindTest, WithoutASessionOnlySleepAndResumeArrive)
{
    const QString address = start_bus();
    ASSERT_FALSE(address.isEmpty());
    ASSERT_TRUE(start_fake(address, {"--error", "--delay-ms", "300", "lock", "sleep", "resume"}));
    const orvel_test::ChildResult result = run_heart(address);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err.find("BackendManager._onSystemLock"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("BackendManager._onSystemSuspended: start"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("BackendManager._onSystemResumed: start with False"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("D-Bus setup failed"), std::string::npos);
}

}   // namespace
