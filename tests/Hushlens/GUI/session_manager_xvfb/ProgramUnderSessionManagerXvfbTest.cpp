// The program under a desktop's session manager (SESSION_MANAGER set, as KDE, Xfce, LXQt and MATE set it): its
// login entry is its way back at login, so it asks never to be restarted by the manager, answers every save at
// once and ends cleanly at a logout's end.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/overlays_xvfb/ProgramHome.h"
#include "tests/support/LoadScaledWait.h"

namespace {

// XSMP's restart style hint that asks a manager never to restart the client.
const char* const RESTART_NEVER = "property RestartStyleHint [3]";
const char* const RESTART_HINT = "property RestartStyleHint ";

// The recording session manager: its lines as they come, and the requests the test sends it.
class RecordingSessionManager
{
public:
    RecordingSessionManager()
    {
        QObject::connect(&_process, &QProcess::readyReadStandardOutput, [this] { _read(); });
    }
    ~RecordingSessionManager()
    {
        _process.closeWriteChannel();
        if (!_process.waitForFinished(orvel_test::load_scaled_ms(5000)))
            _process.kill();
        _process.waitForFinished(orvel_test::load_scaled_ms(5000));
    }
    RecordingSessionManager(const RecordingSessionManager&) = delete;
    RecordingSessionManager& operator=(const RecordingSessionManager&) = delete;

    // Empty once it listens; otherwise what failed.
    std::string start()
    {
        _process.start(ORVEL_RECORDING_SESSION_MANAGER, QStringList());
        if (!_process.waitForStarted(orvel_test::load_scaled_ms(10000)))
            return "the session manager did not start";
        if (!waitFor("listening ", 0))
            return "the session manager does not listen: " + _process.readAllStandardError().toStdString();
        _address = QString::fromStdString(_lines.front().substr(std::string("listening ").size()));
        return {};
    }

    const QString& address() const { return _address; }
    void ask(const char* request)
    {
        _process.write(QByteArray(request) + "\n");
        _process.waitForBytesWritten(orvel_test::load_scaled_ms(5000));
    }

    // Whether a line starting with `prefix` comes at or after line `from`.
    bool waitFor(const std::string& prefix, std::size_t from, int limit_ms = 60000)
    {
        return QTest::qWaitFor([&] { return count(prefix, from) > 0; }, orvel_test::load_scaled_ms(limit_ms));
    }

    std::size_t count(const std::string& prefix, std::size_t from = 0) const
    {
        return std::count_if(_lines.begin() + std::min(from, _lines.size()), _lines.end(),
            [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    const std::vector<std::string>& lines() const { return _lines; }

    std::string transcript() const
    {
        std::string text;
        for (const std::string& line : _lines)
            text += "  " + line + "\n";
        return text;
    }

private:
    void _read()
    {
        _partial += _process.readAllStandardOutput();
        for (qsizetype end = _partial.indexOf('\n'); end >= 0; end = _partial.indexOf('\n')) {
            _lines.push_back(_partial.left(end).toStdString());
            _partial.remove(0, end + 1);
        }
    }

    QProcess _process;
    QByteArray _partial;
    std::vector<std::string> _lines;
    QString _address;
};

struct SaveCase {
    const char* name;
    std::vector<const char*> requests;   // each answered before the next is sent
};

void PrintTo(const SaveCase& save, std::ostream* out)
{
    *out << save.name;
}

class ProgramUnderSessionManagerXvfbTest : public ::testing::TestWithParam<SaveCase>
{
protected:
    void TearDown() override { stop_program(_program); }

    ProgramHome _home;
    QProcess _program;
};

// A returning user's login: the login entry starts the program in the tray, and the session manager it registers
// with saves the session (a checkpoint, a logout) and then ends it.
TEST_P(ProgramUnderSessionManagerXvfbTest, ItAsksNeverToBeRestartedAnswersEachSaveAtOnceAndEndsCleanly)
{
    ASSERT_EQ(_home.failure(), "");
    ASSERT_EQ(_home.configureSignedIn(), "");
    RecordingSessionManager manager;
    ASSERT_EQ(manager.start(), "");

    _program.setProcessEnvironment(_home.environmentWith({ { "SESSION_MANAGER", manager.address().toStdString() } }));
    _program.setProcessChannelMode(QProcess::MergedChannels);
    _program.start(ORVEL_PROGRAM, { "--minimized" });
    ASSERT_TRUE(_program.waitForStarted(orvel_test::load_scaled_ms(10000)));
    ASSERT_TRUE(manager.waitFor("register ", 0)) << manager.transcript() << _program.readAll().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return _home.log().find("UI watchdog started") != std::string::npos; },
        orvel_test::load_scaled_ms(60000)))
        << _home.log();

    for (const char* request : GetParam().requests) {
        SCOPED_TRACE(request);
        const std::size_t from = manager.lines().size();
        manager.ask(request);
        // A logout waits for every client's answer: it comes without asking the user anything.
        ASSERT_TRUE(manager.waitFor("save-yourself-done ", from, 20000)) << manager.transcript() << _home.log();
        EXPECT_EQ(manager.count("save-yourself-done 1", from), 1u) << manager.transcript();
        EXPECT_EQ(manager.count("interact-request", from), 0u) << manager.transcript();
        // The hint comes with the answer; a manager keeps the last it was told.
        EXPECT_EQ(manager.count(RESTART_NEVER, from), 1u) << manager.transcript();
    }
    EXPECT_EQ(manager.count(RESTART_HINT), manager.count(RESTART_NEVER)) << manager.transcript();

    const std::size_t from = manager.lines().size();
    manager.ask("die");
    ASSERT_TRUE(_program.waitForFinished(orvel_test::load_scaled_ms(60000))) << manager.transcript() << _home.log();
    EXPECT_EQ(_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(_program.exitCode(), 0) << _program.readAll().toStdString();
    EXPECT_TRUE(manager.waitFor("closed", from, 5000)) << manager.transcript();
}

INSTANTIATE_TEST_SUITE_P(Saves, ProgramUnderSessionManagerXvfbTest,
    ::testing::Values(SaveCase { "Logout", { "save" } }, SaveCase { "CheckpointThenLogout", { "checkpoint", "save" } },
        SaveCase { "GlobalSaveAtLogout", { "saveglobal" } }),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

}   // namespace
