// Whether a bus answers, asked before the D-Bus library would wait on it for good.
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QProcess>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QString>

#include "Common/Utils/OS/dbus_bus_answers.h"
#include "tests/support/DBusAddress.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SilentAfterAuthenticationBus.h"
#include "tests/support/SilentUnixListener.h"

namespace orvel_test {
namespace {

constexpr auto BOUND = std::chrono::milliseconds(300);

// A server at `path` that takes one connection and answers it with `reply`, or closes it at once where `reply` is
// empty.
class OneAnswer
{
public:
    OneAnswer(const std::string& path, std::string reply)
        : _listener(path)
        , _thread([this, reply = std::move(reply)] {
            const int taken = ::accept(_listener.fd(), nullptr, nullptr);
            if (taken < 0)
                return;
            char first[64];
            (void)::read(taken, first, sizeof first);
            if (!reply.empty())
                (void)::write(taken, reply.data(), reply.size());
            ::close(taken);
        })
    {
    }
    ~OneAnswer()
    {
        ::shutdown(_listener.fd(), SHUT_RDWR);
        _thread.join();
    }

private:
    SilentUnixListener _listener;
    std::thread _thread;
};

struct BusCase {
    const char* name;
    // Makes what listens in `folder` and answers the address to ask; the objects it makes live in `kept`.
    // None: what the case needs cannot run here.
    std::function<std::optional<std::string>(const ScratchFolder& folder, std::vector<std::shared_ptr<void>>& kept)>
        make;
    bool silent;   // the answer names a problem
};

class DBusBusAnswersTest : public ::testing::TestWithParam<BusCase>
{
};

TEST_P(DBusBusAnswersTest, NamesOnlyABusThatTookTheConnectionAndSaidNothing)
{
    const ScratchFolder folder;
    std::vector<std::shared_ptr<void>> kept;
    const std::optional<std::string> made = GetParam().make(folder, kept);
    if (!made)
        GTEST_SKIP() << "dbus-daemon does not start here";
    const std::string& address = *made;
    const auto asked = std::chrono::steady_clock::now();
    const std::optional<std::string> problem = dbus_bus_answers::problem(address, BOUND);
    if (GetParam().silent) {
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find("took the connection and did not answer within 300 ms"), std::string::npos) << *problem;
    } else {
        EXPECT_EQ(problem, std::nullopt);
    }
    // However the bus behaves, the question ends by its bound (a hung call would not return at all).
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(30));
}

std::string _silent_at(const ScratchFolder& folder, const std::string& name, std::vector<std::shared_ptr<void>>& kept)
{
    kept.push_back(std::make_shared<SilentUnixListener>((folder / name).string()));
    return dbus_unix_path_address((folder / name).string());
}

INSTANTIATE_TEST_SUITE_P(Cases, DBusBusAnswersTest,
    ::testing::Values(
        BusCase { "ASilentSocketFile", [](const auto& f, auto& kept) { return _silent_at(f, "bus", kept); }, true },
        BusCase { "ASilentSocketFileWithASpaceInItsPath",
            [](const auto& f, auto& kept) { return _silent_at(f, "system bus", kept); }, true },
        BusCase { "ASilentAbstractName",
            [](const auto& f, auto& kept) {
                const std::string name = "orvel-silent-bus-" + f.path().filename().string();
                kept.push_back(std::make_shared<SilentUnixListener>(name, true));
                return "unix:abstract=" + name;
            },
            true },
        BusCase { "NothingAtTheFirstEntryThenASilentOne",
            [](const auto& f, auto& kept) {
                return dbus_unix_path_address((f / "missing").string()) + ";" + _silent_at(f, "bus", kept);
            },
            true },
        BusCase { "ASocketFileWhoseBacklogIsFull",
            [](const auto& f, auto& kept) {
                const std::string address = _silent_at(f, "bus", kept);
                // Connections the listener never takes, until the kernel queues no more.
                sockaddr_un name {};
                name.sun_family = AF_UNIX;
                const std::string path = (f / "bus").string();
                std::memcpy(name.sun_path, path.data(), path.size());
                for (int i = 0; i < 1000; ++i) {
                    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                    kept.push_back(std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); }));
                    if (::connect(fd, reinterpret_cast<const sockaddr*>(&name), sizeof name) != 0)
                        break;
                }
                return address;
            },
            true },
        BusCase { "ABusThatAcceptsTheAuthenticationAndThenSaysNothing",
            [](const auto& f, auto& kept) {
                kept.push_back(std::make_shared<SilentAfterAuthenticationBus>((f / "bus").string()));
                return dbus_unix_path_address((f / "bus").string());
            },
            true },
        BusCase { "ABusThatAnswers",
            [](const auto& f, auto& kept) {
                kept.push_back(std::make_shared<OneAnswer>((f / "bus").string(), "REJECTED EXTERNAL\r\n"));
                return dbus_unix_path_address((f / "bus").string()) + ",guid=0123456789abcdef0123456789abcdef";
            },
            false },
        BusCase { "ABusThatClosesAtOnce",
            [](const auto& f, auto& kept) {
                kept.push_back(std::make_shared<OneAnswer>((f / "bus").string(), ""));
                return dbus_unix_path_address((f / "bus").string());
            },
            false },
        BusCase { "ARealBusDaemon",
            [](const auto& f, auto& kept) -> std::optional<std::string> {
                auto daemon = std::make_shared<QProcess>();
                daemon->start(QStringLiteral("dbus-daemon"),
                    { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                        QStringLiteral("--address=")
                            + QString::fromStdString(dbus_unix_path_address((f / "bus").string())) });
                kept.push_back(std::shared_ptr<void>(nullptr, [daemon](void*) {
                    daemon->terminate();
                    daemon->waitForFinished(load_scaled_ms(5000));
                }));
                if (!daemon->waitForStarted(load_scaled_ms(5000)) || !daemon->waitForReadyRead(load_scaled_ms(5000)))
                    return std::nullopt;
                return QString::fromUtf8(daemon->readLine()).trimmed().toStdString();
            },
            false },
        BusCase { "NothingListens",
            [](const auto& f, auto&) { return dbus_unix_path_address((f / "missing").string()); }, false },
        BusCase { "AnotherTransportFirstIsTheLibrarysToTry",
            [](const auto& f, auto& kept) { return "tcp:host=127.0.0.1,port=9;" + _silent_at(f, "bus", kept); },
            false }),
    [](const auto& info) { return std::string(info.param.name); });

// The calls asked after the Hello, on a real bus daemon.
class DBusBusCallsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _daemon.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                QStringLiteral("--address=")
                    + QString::fromStdString(dbus_unix_path_address((_folder / "bus").string())) });
        if (!_daemon.waitForStarted(load_scaled_ms(5000)) || !_daemon.waitForReadyRead(load_scaled_ms(5000)))
            GTEST_SKIP() << "dbus-daemon does not start here";
        address = QString::fromUtf8(_daemon.readLine()).trimmed().toStdString();
    }
    void TearDown() override
    {
        _daemon.terminate();
        _daemon.waitForFinished(load_scaled_ms(5000));
    }

    static dbus_bus_answers::Call on_the_bus(const std::string& member, std::vector<std::string> arguments)
    {
        return { "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", member,
            std::move(arguments) };
    }

    const ScratchFolder _folder;
    QProcess _daemon;
    std::string address;
};

TEST_F(DBusBusCallsTest, AnswersEachCallInItsOrderWithItsValueOrItsError)
{
    const dbus_bus_answers::Answers answers = dbus_bus_answers::ask(address,
        { on_the_bus("NameHasOwner", { "org.freedesktop.DBus" }), on_the_bus("GetId", {}),
            on_the_bus("NameHasOwner", { "org.example.Nobody" }),
            { "org.example.Nobody", "/", "org.freedesktop.DBus.Peer", "Ping", {} } },
        std::chrono::milliseconds(load_scaled_ms(5000)));
    EXPECT_EQ(answers.problem, std::nullopt);
    EXPECT_FALSE(answers.unanswered);
    ASSERT_TRUE(answers.replies.has_value());
    ASSERT_EQ(answers.replies->size(), 4u);
    const std::vector<dbus_bus_answers::Reply>& replies = *answers.replies;
    EXPECT_EQ(dbus_bus_answers::boolean_of(replies[0]), true);
    EXPECT_EQ(dbus_bus_answers::string_of(replies[1]).value_or("").size(), 32u);
    EXPECT_EQ(dbus_bus_answers::boolean_of(replies[1]), std::nullopt);
    EXPECT_EQ(dbus_bus_answers::boolean_of(replies[2]), false);
    EXPECT_TRUE(replies[3].error);
    EXPECT_EQ(dbus_bus_answers::boolean_of(replies[3]), std::nullopt);
    EXPECT_EQ(dbus_bus_answers::string_of(replies[3]), std::nullopt);
}

// A service that owns its name and then stops (SIGSTOP): the bus answers, the service's call is still unanswered at
// the bound, and the question ends there.
TEST_F(DBusBusCallsTest, AStoppedServiceLeavesItsCallUnansweredAtTheBound)
{
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    if (!QFileInfo(launcher).isExecutable())
        GTEST_SKIP() << "no at-spi-bus-launcher here";
    QProcess service;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(address));
    environment.remove(QStringLiteral("DISPLAY"));
    service.setProcessEnvironment(environment);
    service.start(launcher, {});
    ASSERT_TRUE(service.waitForStarted(load_scaled_ms(5000)));
    const auto stop_service = std::shared_ptr<void>(nullptr, [&service](void*) {
        ::kill(static_cast<pid_t>(service.processId()), SIGCONT);
        service.terminate();
        service.waitForFinished(load_scaled_ms(5000));
    });
    const auto owned = [this] {
        const dbus_bus_answers::Answers answers = dbus_bus_answers::ask(
            address, { on_the_bus("NameHasOwner", { "org.a11y.Bus" }) }, std::chrono::milliseconds(1000));
        return answers.replies && dbus_bus_answers::boolean_of(answers.replies->front()) == true;
    };
    const auto until = std::chrono::steady_clock::now() + load_scaled(std::chrono::milliseconds(10000));
    while (!owned() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(owned()) << "the service never took its name";
    const dbus_bus_answers::Call is_enabled { "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
        { "org.a11y.Status", "IsEnabled" } };

    const dbus_bus_answers::Answers running
        = dbus_bus_answers::ask(address, { is_enabled }, std::chrono::milliseconds(load_scaled_ms(5000)));
    ASSERT_TRUE(running.replies.has_value());
    EXPECT_TRUE(dbus_bus_answers::boolean_of(running.replies->front()).has_value());

    ASSERT_EQ(::kill(static_cast<pid_t>(service.processId()), SIGSTOP), 0);
    const auto asked = std::chrono::steady_clock::now();
    const dbus_bus_answers::Answers stopped = dbus_bus_answers::ask(address, { is_enabled }, BOUND);
    EXPECT_EQ(stopped.problem, std::nullopt);
    EXPECT_TRUE(stopped.unanswered);
    EXPECT_FALSE(stopped.replies.has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(30));
}

// Bytes a bus sends after its authentication that are no reply, or a broken one: the question ends, naming no reply
// and no problem (the library's own wait ends there too), and reads nothing outside what came.
struct BrokenReplyCase {
    const char* name;
    std::function<std::string()> bytes;
};

class DBusBusBrokenReplyTest : public ::testing::TestWithParam<BrokenReplyCase>
{
};

std::string _header(char endian, char type, std::uint32_t body_length, std::uint32_t fields_length)
{
    std::string out { endian, type, '\0', '\1' };
    for (const std::uint32_t value : { body_length, 2u, fields_length })
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>(endian == 'l' ? (value >> (8 * i)) & 0xff : (value >> (8 * (3 - i))) & 0xff);
    return out;
}

TEST_P(DBusBusBrokenReplyTest, EndsTheQuestionWithNoReply)
{
    const ScratchFolder folder;
    const std::string path = (folder / "bus").string();
    const OneAnswer bus(path, "OK 0123456789abcdef0123456789abcdef\r\n" + GetParam().bytes());
    const dbus_bus_answers::Answers answers = dbus_bus_answers::ask(dbus_unix_path_address(path),
        { { "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId", {} } },
        std::chrono::milliseconds(load_scaled_ms(5000)));
    EXPECT_EQ(answers.problem, std::nullopt);
    EXPECT_FALSE(answers.replies.has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, DBusBusBrokenReplyTest,
    ::testing::Values(
        BrokenReplyCase { "RandomBytes",
            [] {
                std::mt19937 random(98);
                std::string out(20000, '\0');
                for (char& c : out)
                    c = static_cast<char>(random() & 0xff);
                return out;
            } },
        BrokenReplyCase { "ABodyOfFourGigabytes", [] { return _header('l', 2, 0xffffffffu, 0); } },
        BrokenReplyCase { "FieldsLongerThanWhatCame", [] { return _header('B', 2, 0, 100) + std::string(20, '\5'); } },
        BrokenReplyCase { "AStringFieldRunningPastTheFields",
            [] { return _header('l', 2, 0, 8) + std::string { 5, 1, 's', 0, '\x7f', 0, 0, 0 }; } },
        BrokenReplyCase { "ASignatureFieldAtTheFieldsEnd",
            [] { return _header('l', 3, 0, 4) + std::string { 8, 1, 'g', 0 } + std::string(4, '\0'); } },
        BrokenReplyCase { "AFieldOfAnUnknownType",
            [] { return _header('l', 2, 0, 8) + std::string { 5, 1, 'x', 0, 2, 0, 0, 0 }; } }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace orvel_test
