#include "Common/Utils/OS/os_show_messages_receiver.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Common/Utils/OS/TerminationRequest.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/private_folder.h"
#include "Common/Utils/OS/single_instance_channel.h"
#include "Common/Utils/OS/single_instance_holder.h"
#include "Common/Utils/OS/app_instance_checker.h"
#include "tests/Common/Backend/LogCapture.h"
#include "tests/support/ConnectAndCloseFlood.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OpenFileLimit.h"
#include "tests/support/RefusedSocketFolders.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchMount.h"

namespace fs = std::filesystem;

namespace {

const QString WINDOW = QStringLiteral("Orvel Eye Zevarez");

// A private runtime folder of the test's own, so the channel is a socket file there.
fs::path _private_folder(const fs::path& folder)
{
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

class OsShowMessagesReceiverTest : public orvel_test::ScratchHomeTest
{
protected:
    OsShowMessagesReceiverTest()
        : _runtime("XDG_RUNTIME_DIR", _private_folder(home() / "run").string())
    {
        UserFolderManager::reset_for_testing();
        EXPECT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
        UserFolderManager::createUserFolderIfNonExisting();
    }
    ~OsShowMessagesReceiverTest() override { UserFolderManager::reset_for_testing(); }

    fs::path channel() const
    {
        return home() / "run"
            / (WINDOW.toStdString() + "." + fnv1a_hex(fs::canonical(UserFolderManager::userFolderPath()).string()));
    }

    // The receiver listens from the event loop's first turn on.
    static bool listens(const OsShowMessagesReceiver& receiver)
    {
        return QTest::qWaitFor([&] { return receiver.is_listening(); }, orvel_test::load_scaled_ms(2000));
    }

    // As a second start does, from outside this thread: the activation waits for the receiver, on this thread's
    // event loop, to take the request.
    static bool activate_from_another_start(const AppInstanceChecker& second)
    {
        std::future<bool> activated = std::async(std::launch::async, [&second] {
            return second.try_activate_main_window_in_already_running_instance("orvel://update");
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return activated.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            orvel_test::load_scaled_ms(2 * AppInstanceChecker::SHOW_TAKEN_TIMEOUT_MS)))
            << "the activation outlasted its own bound";
        return activated.get();
    }

    bool connect_and_write(const QByteArray& bytes) const
    {
        QLocalSocket socket;
        socket.connectToServer(QString::fromStdString(channel().string()));
        if (!socket.waitForConnected(orvel_test::load_scaled_ms(2000)))
            return false;
        socket.write(bytes);
        socket.waitForBytesWritten(orvel_test::load_scaled_ms(500));
        socket.disconnectFromServer();
        return true;
    }

    // Where the runtime folder takes no socket file at the channel (the system says `reason`): the holder listens at
    // the abstract name and records it, so a second start, whose own channel is still the file there, reaches it
    // through the record.
    void expect_a_second_start_reaches_the_holder_at_the_abstract_name(const std::string& reason)
    {
        const AppInstanceChecker first("Orvel Eye Zevarez", "OrvelEyeTracker", WINDOW.toStdString());
        ASSERT_FALSE(first.instance_already_running()) << "the running instance holds the claim";
        LogCapture log;
        OsShowMessagesReceiver receiver(WINDOW);
        ASSERT_TRUE(listens(receiver));
        const SingleInstanceChannel abstract{SingleInstanceChannel::Kind::Abstract,
                                             single_instance_abstract_name(WINDOW.toStdString())};
        EXPECT_EQ(receiver.channel_path().toStdString(), single_instance_channel_text(abstract));
        EXPECT_EQ(read_single_instance_holder(WINDOW.toStdString()), (SingleInstanceHolder{::getpid(), abstract}));
        EXPECT_EQ(log.count_containing("WARNING OsShowMessagesReceiver: cannot listen at " + channel().string()
                                       + ": " + reason + "; listening at " + single_instance_channel_text(abstract)
                                       + " instead"),
                  1u);

        QSignalSpy shows(&receiver, &OsShowMessagesReceiver::showMessageReceived);
        const AppInstanceChecker second("Orvel Eye Zevarez", "OrvelEyeTracker", WINDOW.toStdString());
        // It waits for the claim's holder, whose receiver takes the request on this thread's event loop.
        std::future<bool> running
            = std::async(std::launch::async, [&second] { return second.instance_already_running(); });
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                            orvel_test::load_scaled_ms(2 * AppInstanceChecker::SHOW_TAKEN_TIMEOUT_MS)))
            << "the second start waited out the claim";
        EXPECT_TRUE(running.get());
        EXPECT_TRUE(activate_from_another_start(second)) << second.activation_failure().value_or("");
        EXPECT_TRUE(QTest::qWaitFor([&] { return shows.count() >= 1; }, orvel_test::load_scaled_ms(3000)));
    }

    orvel_test::ScopedEnv _runtime;
};

TEST_F(OsShowMessagesReceiverTest, IsAHiddenOnePixelFramelessTitledWindow)
{
    OsShowMessagesReceiver receiver(WINDOW);
    EXPECT_FALSE(receiver.isVisible());
    EXPECT_EQ(receiver.size(), QSize(1, 1));
    EXPECT_EQ(receiver.minimumSize(), QSize(1, 1));
    EXPECT_EQ(receiver.maximumSize(), QSize(1, 1));
    EXPECT_EQ(receiver.windowTitle(), WINDOW);
    EXPECT_EQ(receiver.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(receiver.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(receiver.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(receiver.testAttribute(Qt::WA_TranslucentBackground));
    const Qt::WindowFlags flags = receiver.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_TRUE(receiver.isWindow());
}

// A start that reaches the channel sees its request taken at once; during the window's build it waits for the claim.
TEST_F(OsShowMessagesReceiverTest, ListensFromTheEventLoopsFirstTurnOn)
{
    OsShowMessagesReceiver receiver(WINDOW);
    EXPECT_FALSE(receiver.is_listening());
    EXPECT_FALSE(fs::exists(fs::symlink_status(channel())));
    EXPECT_TRUE(listens(receiver));
    EXPECT_TRUE(fs::is_socket(channel()));
}

TEST_F(OsShowMessagesReceiverTest, AWindowShownFromOutsideIsHiddenWithinOneTick)
{
    OsShowMessagesReceiver receiver(WINDOW);
    receiver.show();
    ASSERT_TRUE(receiver.isVisible());
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !receiver.isVisible(); }, orvel_test::load_scaled_ms(1000)));
    EXPECT_LE(clock.elapsed(), 300);   // one 100 ms tick, with room for a loaded machine
}

TEST_F(OsShowMessagesReceiverTest, NoTimerRunsWhileTheWindowStaysHidden)
{
    OsShowMessagesReceiver receiver(WINDOW);
    const auto running = [&] {
        const auto timers = receiver.findChildren<QTimer*>();
        return std::count_if(timers.begin(), timers.end(), [](const QTimer* timer) { return timer->isActive(); });
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return running() == 0; }, orvel_test::load_scaled_ms(1000)));   // the constructor's own show
    receiver.show();
    EXPECT_EQ(running(), 1);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !receiver.isVisible() && running() == 0; }, orvel_test::load_scaled_ms(1000)));
}

TEST_F(OsShowMessagesReceiverTest, EachConnectionRaisesOneShowRequestHalfASecondLater)
{
    OsShowMessagesReceiver receiver(WINDOW);
    ASSERT_TRUE(listens(receiver));
    QSignalSpy shows(&receiver, &OsShowMessagesReceiver::showMessageReceived);
    QSignalSpy actions(&receiver, &OsShowMessagesReceiver::actionMessageReceived);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(connect_and_write("anything but the word"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows.count() == 1; }, orvel_test::load_scaled_ms(3000)));
    EXPECT_GE(clock.elapsed(), SHOW_MESSAGE_RECEIVED_EVENT_SIGNAL_DELAY_MILLISECONDS - 20);
    EXPECT_EQ(actions.count(), 0);
}

TEST_F(OsShowMessagesReceiverTest, ASecondStartGivesTwoShowRequests)
{
    OsShowMessagesReceiver receiver(WINDOW);
    ASSERT_TRUE(listens(receiver));
    QSignalSpy shows(&receiver, &OsShowMessagesReceiver::showMessageReceived);
    const AppInstanceChecker second("Orvel Eye Zevarez", "OrvelEyeTracker", WINDOW.toStdString());
    EXPECT_TRUE(second.instance_already_running());
    EXPECT_TRUE(activate_from_another_start(second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows.count() == 2; }, orvel_test::load_scaled_ms(3000)));
    QTest::qWait(SHOW_MESSAGE_RECEIVED_EVENT_SIGNAL_DELAY_MILLISECONDS + 100);   // nothing more follows
    EXPECT_EQ(shows.count(), 2);
}

// A show request as a start makes it, at the receiver's channel ("@" and a name, or a path): the connection, its
// request written, or -1.
int _request_at(const std::string& channel_path)
{
    const SingleInstanceChannel channel = channel_path.rfind('@', 0) == 0
        ? SingleInstanceChannel{SingleInstanceChannel::Kind::Abstract, channel_path.substr(1)}
        : SingleInstanceChannel{SingleInstanceChannel::Kind::File, channel_path};
    sockaddr_un address{};
    socklen_t length = 0;
    if (!single_instance_channel_address(channel, address, length))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::send(fd, "show", 4, 0) != 4) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Neither taken nor let go: the receiver's end has not closed it.
bool _still_waits(int fd)
{
    pollfd waiting{fd, POLLIN | POLLRDHUP, 0};
    return ::poll(&waiting, 1, 0) == 0;
}

// A start that connects while this process has no descriptor free (a moment's peak: the camera, the engine, games
// connecting) cannot be taken at once; the starts after it must still bring the window forward.
TEST_F(OsShowMessagesReceiverTest, AConnectionMetWithNoDescriptorFreeLeavesLaterStartsServed)
{
    const AppInstanceChecker first("Orvel Eye Zevarez", "OrvelEyeTracker", WINDOW.toStdString());
    ASSERT_FALSE(first.instance_already_running()) << "the running instance holds the claim";
    OsShowMessagesReceiver receiver(WINDOW);
    ASSERT_TRUE(listens(receiver));
    QSignalSpy shows(&receiver, &OsShowMessagesReceiver::showMessageReceived);
    sockaddr_un address{};
    socklen_t length = 0;
    ASSERT_TRUE(single_instance_channel_address({SingleInstanceChannel::Kind::File, channel().string()}, address,
                                                length));
    const int early = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(early, 0);
    const auto close_early = qScopeGuard([early] { ::close(early); });
    LogCapture log;
    {
        const orvel_test::LoweredOpenFileLimit full(0);
        ASSERT_TRUE(full.ok());
        ASSERT_EQ(::connect(early, reinterpret_cast<const sockaddr*>(&address), length), 0) << std::strerror(errno);
        QTest::qWait(700);   // the receiver meets the connection, several times, and cannot take it
        ASSERT_TRUE(_still_waits(early));
    }
    ASSERT_TRUE(receiver.is_listening());
    EXPECT_EQ(log.count_containing("OsShowMessagesReceiver: cannot take a connection now"), 1u);
    // Taken once a descriptor is free again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !_still_waits(early); }, orvel_test::load_scaled_ms(2000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows.count() >= 1; }, orvel_test::load_scaled_ms(3000)));

    // A later start waits for the claim's holder, whose receiver takes the request on this thread's event loop.
    const AppInstanceChecker second("Orvel Eye Zevarez", "OrvelEyeTracker", WINDOW.toStdString());
    std::future<bool> running = std::async(std::launch::async, [&second] { return second.instance_already_running(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                orvel_test::load_scaled_ms(2 * AppInstanceChecker::SHOW_TAKEN_TIMEOUT_MS)))
        << "the later start waited out the claim";
    EXPECT_TRUE(running.get());
    EXPECT_TRUE(activate_from_another_start(second)) << second.activation_failure().value_or("");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows.count() >= 2; }, orvel_test::load_scaled_ms(3000)));
    EXPECT_TRUE(receiver.is_listening());
}

struct QuitAskedCase {
    const char* name;
    bool abstract_name;   // no runtime folder
    bool by_a_signal;     // else the quit order asked it
};

class OsShowMessagesReceiverQuitTest : public OsShowMessagesReceiverTest,
                                       public ::testing::WithParamInterface<QuitAskedCase>
{
};

TEST_P(OsShowMessagesReceiverQuitTest, ARequestMadeAsTheQuitIsAskedStaysUntakenUntilTheProcessEnds)
{
    const QuitAskedCase& row = GetParam();
    const auto forget_the_signal = qScopeGuard([] { TerminationRequest::forget_for_testing(); });
    std::optional<orvel_test::ScopedEnv> no_runtime;
    if (row.abstract_name)
        no_runtime.emplace("XDG_RUNTIME_DIR", std::nullopt);
    auto receiver = std::make_unique<OsShowMessagesReceiver>(WINDOW);
    ASSERT_TRUE(listens(*receiver));
    const std::string at = receiver->channel_path().toStdString();
    QSignalSpy shows(receiver.get(), &OsShowMessagesReceiver::showMessageReceived);
    // Made just before the quit is asked, and still queued.
    const int request = _request_at(at);
    ASSERT_GE(request, 0) << std::strerror(errno);
    const auto close_request = qScopeGuard([request] { ::close(request); });
    if (row.by_a_signal)
        TerminationRequest::note_now();
    else
        receiver->stopTakingRequests();
    QTest::qWait(SHOW_MESSAGE_RECEIVED_EVENT_SIGNAL_DELAY_MILLISECONDS + 100);

    EXPECT_EQ(shows.count(), 0);
    EXPECT_TRUE(_still_waits(request));
    EXPECT_FALSE(receiver->takes_requests());
    if (!row.abstract_name) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(channel()))) << "a later start finds no listener";
    }
    receiver.reset();
    EXPECT_TRUE(_still_waits(request)) << "its socket goes only with the process";
}

INSTANTIATE_TEST_SUITE_P(Cases, OsShowMessagesReceiverQuitTest,
    ::testing::Values(QuitAskedCase{"SocketFileByTheQuitOrder", false, false},
                      QuitAskedCase{"SocketFileByASignal", false, true},
                      QuitAskedCase{"AbstractNameByTheQuitOrder", true, false},
                      QuitAskedCase{"AbstractNameByASignal", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OsShowMessagesReceiverTest, AfterATerminationSignalItNeverListens)
{
    const auto forget_the_signal = qScopeGuard([] { TerminationRequest::forget_for_testing(); });
    TerminationRequest::note_now();
    OsShowMessagesReceiver receiver(WINDOW);
    EXPECT_FALSE(listens(receiver));
    EXPECT_FALSE(fs::exists(fs::symlink_status(channel())));
}

TEST_F(OsShowMessagesReceiverTest, ListensInThePrivateRuntimeFolderAndRemovesItsSocketAtTheEnd)
{
    {
        OsShowMessagesReceiver receiver(WINDOW);
        ASSERT_TRUE(listens(receiver));
        EXPECT_EQ(receiver.channel_path().toStdString(), channel().string());
        EXPECT_TRUE(fs::is_socket(channel()));
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(channel())));
}

// Without a runtime folder the channel is an abstract name: nothing in any folder, and a second start still
// reaches the first.
TEST_F(OsShowMessagesReceiverTest, WithoutARuntimeFolderASecondStartReachesTheAbstractName)
{
    const orvel_test::ScopedEnv no_runtime("XDG_RUNTIME_DIR", std::nullopt);
    OsShowMessagesReceiver receiver(WINDOW);
    ASSERT_TRUE(listens(receiver));
    EXPECT_EQ(receiver.channel_path().toStdString(), "@" + single_instance_abstract_name(WINDOW.toStdString()));
    EXPECT_FALSE(fs::exists(fs::symlink_status(channel())));
    EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(UserFolderManager::userFolderPath()) / WINDOW.toStdString())));
    QSignalSpy shows(&receiver, &OsShowMessagesReceiver::showMessageReceived);
    const AppInstanceChecker second("Orvel Eye Zevarez", "OrvelEyeTracker", WINDOW.toStdString());
    EXPECT_TRUE(second.instance_already_running());
    EXPECT_TRUE(activate_from_another_start(second));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows.count() == 2; }, orvel_test::load_scaled_ms(3000)));
}

// A runtime folder on a FUSE or read-only mount refuses the socket file.
TEST_F(OsShowMessagesReceiverTest, ARuntimeFolderThatRefusesSocketsStillLetsASecondStartReachTheHolder)
{
    const orvel_test::RefusedSocketFolders refused({home() / "run"}, EPERM);
    expect_a_second_start_reaches_the_holder_at_the_abstract_name("Operation not permitted");
    EXPECT_FALSE(fs::exists(fs::symlink_status(channel())));
}

// A killed holder's socket in a runtime folder mounted read-only since cannot be removed: the channel is refused as
// a folder that takes no socket file is (a real mount, which needs mount rights; elsewhere this skips).
TEST_F(OsShowMessagesReceiverTest, AStaleSocketInAReadOnlyRuntimeFolderStillLetsASecondStartReachTheHolder)
{
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, channel().c_str(), sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    const orvel_test::ScratchMount read_only = orvel_test::ScratchMount::read_only(home() / "run");
    if (read_only.failure())
        GTEST_SKIP() << *read_only.failure();
    expect_a_second_start_reaches_the_holder_at_the_abstract_name("Read-only file system");
    EXPECT_TRUE(fs::is_socket(fs::symlink_status(channel()))) << "the stale socket stays where it cannot go";
}

// Starts that see another runtime folder, or none, find the channel through the record beside the claim.
TEST_F(OsShowMessagesReceiverTest, RecordsWhereItListensForStartsThatSeeAnotherRuntimeFolder)
{
    {
        OsShowMessagesReceiver receiver(WINDOW);
        ASSERT_TRUE(listens(receiver));
        EXPECT_EQ(read_single_instance_holder(WINDOW.toStdString()),
                  (SingleInstanceHolder{::getpid(), SingleInstanceChannel{SingleInstanceChannel::Kind::File,
                                                                          channel().string()}}));
    }
    const orvel_test::ScopedEnv no_runtime("XDG_RUNTIME_DIR", std::nullopt);
    OsShowMessagesReceiver receiver(WINDOW);
    ASSERT_TRUE(listens(receiver));
    EXPECT_EQ(read_single_instance_holder(WINDOW.toStdString()),
              (SingleInstanceHolder{::getpid(), SingleInstanceChannel{SingleInstanceChannel::Kind::Abstract,
                                                                      single_instance_abstract_name(
                                                                          WINDOW.toStdString())}}));
}

// Closing the server must not take an abstract name for a file: files of that name in the working folder stay.
TEST_F(OsShowMessagesReceiverTest, AnAbstractNameRemovesNoFileAtTheEnd)
{
    const orvel_test::ScopedEnv no_runtime("XDG_RUNTIME_DIR", std::nullopt);
    const std::string name = single_instance_abstract_name(WINDOW.toStdString());
    const fs::path folder = home() / "work";
    fs::create_directories(folder);
    std::ofstream(folder / ("@" + name)) << "kept";
    std::ofstream(folder / name) << "kept";
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    {
        OsShowMessagesReceiver receiver(WINDOW);
        EXPECT_TRUE(listens(receiver));
    }
    fs::current_path(before);
    EXPECT_TRUE(fs::exists(folder / ("@" + name)));
    EXPECT_TRUE(fs::exists(folder / name));
}

TEST_F(OsShowMessagesReceiverTest, AStaleSocketOfOursIsReplaced)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, channel().c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    OsShowMessagesReceiver receiver(WINDOW);
    EXPECT_TRUE(listens(receiver));
    QSignalSpy shows(&receiver, &OsShowMessagesReceiver::showMessageReceived);
    ASSERT_TRUE(connect_and_write("show"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows.count() == 1; }, orvel_test::load_scaled_ms(3000)));
}

TEST_F(OsShowMessagesReceiverTest, ALiveServerKeepsThePathAndAWarningSaysSo)
{
    QLocalServer first;
    ASSERT_TRUE(first.listen(QString::fromStdString(channel().string())));
    LogCapture capture;
    OsShowMessagesReceiver receiver(WINDOW);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return capture.count_containing("WARNING OsShowMessagesReceiver: the channel path is taken") == 1u; },
        orvel_test::load_scaled_ms(2000)));
    EXPECT_FALSE(receiver.is_listening());
    ASSERT_TRUE(connect_and_write("show"));
    EXPECT_TRUE(first.waitForNewConnection(2000));
}

TEST_F(OsShowMessagesReceiverTest, TheNativeHandlerConsumesNothingHere)
{
    OsShowMessagesReceiver receiver(WINDOW);
    int event = 0;
    EXPECT_FALSE(receiver.handler("xcb_generic_event_t", &event));
    EXPECT_FALSE(receiver.handler("windows_generic_MSG", nullptr));
}

struct CopyDataCase
{
    const char* name;
    QByteArray bytes;
    std::size_t cb_data;
    QString text;
};

class CopyDataDecodeTest : public ::testing::TestWithParam<CopyDataCase>
{
};

TEST_P(CopyDataDecodeTest, ReadsUtf16UpToTheFirstNulWithinCbData)
{
    const CopyDataCase& c = GetParam();
    EXPECT_EQ(decode_copy_data_text(c.bytes.constData(), c.cb_data), c.text);
}

INSTANTIATE_TEST_SUITE_P(Payloads, CopyDataDecodeTest, ::testing::Values(
    CopyDataCase{"Abc", QByteArray("a\0b\0c\0\0\0", 8), 8, QStringLiteral("abc")},
    CopyDataCase{"CutAtNul", QByteArray("a\0\0\0z\0\0\0", 8), 8, QStringLiteral("a")},
    CopyDataCase{"NeverBeyondCbData", QByteArray("a\0b\0c\0\0\0", 8), 4, QStringLiteral("ab")},
    CopyDataCase{"OddByteLeftOut", QByteArray("a\0b\0c\0\0\0", 8), 5, QStringLiteral("ab")},
    CopyDataCase{"NonAscii", QByteArray("\xe9\0\x20\x26\0\0", 6), 6, QString::fromUtf8("é☠")},
    CopyDataCase{"Empty", QByteArray("\0\0", 2), 0, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

struct BusyChannelCase
{
    const char* name;
    int flood_processes;   // processes that connect and close from before the start comes
    int flood_pause_ms;    // between their bursts; 0: none
    int silent_peers;      // connections held open from before the start comes, never written
};

class OsShowMessagesReceiverBusyChannelTest : public OsShowMessagesReceiverTest,
                                              public ::testing::WithParamInterface<BusyChannelCase>
{
};

// Whatever comes before it, a second start's request is taken within a second and the GUI thread keeps turning;
// a burst of connections raises no more show requests than a start does.
TEST_P(OsShowMessagesReceiverBusyChannelTest, ASecondStartIsServedAndTheGuiThreadKeepsTurning)
{
    const BusyChannelCase& param = GetParam();
    const auto served_within = orvel_test::load_scaled(std::chrono::milliseconds(1000));
    OsShowMessagesReceiver receiver(WINDOW);
    ASSERT_TRUE(listens(receiver));
    QSignalSpy shows(&receiver, &OsShowMessagesReceiver::showMessageReceived);
    QElapsedTimer clock;
    clock.start();
    // The longest time between two turns of the event loop.
    QElapsedTimer since_turn;
    since_turn.start();
    qint64 longest_turn_ms = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout,
                     [&] { longest_turn_ms = std::max(longest_turn_ms, since_turn.restart()); });
    turns.start(10);

    sockaddr_un address{};
    socklen_t length = 0;
    ASSERT_TRUE(single_instance_channel_address(*single_instance_channel(WINDOW.toStdString()), address, length));
    std::vector<int> silent;
    for (int i = 0; i < param.silent_peers; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ASSERT_GE(fd, 0);
        silent.push_back(fd);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), length), 0) << i;
        QCoreApplication::processEvents();   // taken as they come, as by a receiver that runs
    }
    std::optional<orvel_test::ConnectAndCloseFlood> flood;
    if (param.flood_processes > 0) {
        flood.emplace(reinterpret_cast<const sockaddr*>(&address), length, param.flood_processes, param.flood_pause_ms);
        ASSERT_EQ(flood->processes(), std::size_t(param.flood_processes));
        ASSERT_TRUE(QTest::qWaitFor([&] { return flood->connects() >= 500; }, orvel_test::load_scaled_ms(10000)))
            << "the flood did not start";
    }

    const AppInstanceChecker second("Orvel Eye Zevarez", "OrvelEyeTracker", WINDOW.toStdString());
    const int shows_before = shows.count();
    QElapsedTimer activation;
    activation.start();
    EXPECT_TRUE(activate_from_another_start(second));
    // Its probe and its request, and the moment it then watches the window come up.
    EXPECT_LE(activation.elapsed(), AppInstanceChecker::SHOWN_AFTER_TAKEN_MS + 2 * served_within.count());
    flood.reset();
    const qint64 elapsed_ms = clock.elapsed();
    EXPECT_LE(longest_turn_ms, served_within.count());
    EXPECT_LE(shows.count(), 2 * (elapsed_ms / SHOW_MESSAGE_RECEIVED_EVENT_SIGNAL_DELAY_MILLISECONDS + 2));
    // Its request raised a show, or joined one still to come.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows.count() > shows_before; }, orvel_test::load_scaled_ms(3000)));
    for (const int fd : silent)
        ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(Cases, OsShowMessagesReceiverBusyChannelTest, ::testing::Values(
    BusyChannelCase{"ComesDuringAConnectAndCloseFloodFromFourProcesses", 4, orvel_test::ConnectAndCloseFlood::PAUSE_MS,
                    0},
    BusyChannelCase{"ComesDuringAFloodWithoutPausesFromFourProcesses", 4, 0, 0},
    BusyChannelCase{"ComesAfterTwoHundredSilentPeers", 0, 0, 200}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
