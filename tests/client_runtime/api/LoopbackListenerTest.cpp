#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "client_runtime/api/loopback_listener.h"
#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "client_runtime/api/tracking_zmq_subscriber.h"
#include "client_runtime/keys/client_curve_keys.h"
#include "tests/client_runtime/support/CapturedStdout.h"
#include "tests/client_runtime/support/FakeApplication.h"
#include "tests/client_runtime/support/WireBuilders.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OtherAccountSocket.h"
#include "tests/support/ScratchFolder.h"

using namespace corvane::orvel_eye_tracker;
using namespace std::chrono_literals;
namespace ser = corvane::serialization;
using orvel_test::FakeApplication;

namespace {

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(timeout);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

// A TCP listener on 127.0.0.1 in a child process, as another account where asked (only root can make one), that
// tells what a client did within its wait: sent bytes ('b'), connected and sent nothing ('c'), or never came ('n').
class TcpListenerInItsOwnProcess
{
public:
    TcpListenerInItsOwnProcess(int port, bool other_account, int wait_ms)
    {
        int pipes[2][2];
        if (::pipe2(pipes[0], O_CLOEXEC) != 0 || ::pipe2(pipes[1], O_CLOEXEC) != 0)
            return;
        _pid = ::fork();
        if (_pid == 0) {
            // Only system calls: the parent has threads.
            const uid_t account = orvel_test::OtherAccountSocket::ACCOUNT;
            if (other_account && (::setgid(account) != 0 || ::setuid(account) != 0))
                ::_exit(1);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof address;
            const int reuse = 1;
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0
                || ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 8) != 0
                || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
                ::_exit(1);
            const std::uint16_t bound = ntohs(address.sin_port);
            if (::write(pipes[0][1], &bound, sizeof bound) != sizeof bound)
                ::_exit(1);
            char found = 'n';
            pollfd incoming { fd, POLLIN, 0 };
            if (::poll(&incoming, 1, wait_ms) == 1) {
                found = 'c';
                const int client = ::accept(fd, nullptr, nullptr);
                pollfd readable { client, POLLIN, 0 };
                char byte = 0;
                if (client >= 0 && ::poll(&readable, 1, 1000) == 1 && ::recv(client, &byte, 1, MSG_DONTWAIT) > 0)
                    found = 'b';
            }
            (void)!::write(pipes[1][1], &found, 1);
            ::_exit(0);
        }
        ::close(pipes[0][1]);
        ::close(pipes[1][1]);
        std::uint16_t bound = 0;
        if (_pid > 0 && ::read(pipes[0][0], &bound, sizeof bound) == sizeof bound)
            _port = bound;
        ::close(pipes[0][0]);
        _answer = pipes[1][0];
    }
    ~TcpListenerInItsOwnProcess()
    {
        if (_answer >= 0)
            ::close(_answer);
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    TcpListenerInItsOwnProcess(const TcpListenerInItsOwnProcess&) = delete;
    TcpListenerInItsOwnProcess& operator=(const TcpListenerInItsOwnProcess&) = delete;

    int port() const { return _port; }
    std::string endpoint() const { return "tcp://127.0.0.1:" + std::to_string(_port); }
    char finds()
    {
        char found = '?';
        return ::read(_answer, &found, 1) == 1 ? found : '?';
    }

private:
    pid_t _pid = -1;
    int _port = 0;
    int _answer = -1;
};

// A listener's line of /proc/net/tcp or tcp6, with the address as the kernel writes it.
std::string table_line(const std::string& local, int port, const char* state, uid_t uid)
{
    char line[256];
    std::snprintf(line, sizeof line,
        "   0: %s:%04X 00000000:0000 %s 00000000:00000000 00:00000000 00000000 %5u 0 4242 1\n", local.c_str(), port,
        state, static_cast<unsigned>(uid));
    return line;
}

constexpr const char* HEADER
    = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";
const std::string LOOPBACK_V4 = "0100007F";
const std::string ANY_V4 = "00000000";
const std::string ANY_V6 = "00000000000000000000000000000000";
const std::string MAPPED_LOOPBACK_V6 = "0000000000000000FFFF00000100007F";
const std::string OTHER_HOST_V4 = "0200A8C0";   // 192.168.0.2

class ScratchTest : public orvel_test::ScratchHomeTest
{
protected:
    ~ScratchTest() override { testing_api::set_kernel_tables_folder({}); }
};

}   // namespace

using LoopbackListenerAccountTest = ScratchTest;

TEST_F(LoopbackListenerAccountTest, TellsWhoseListenerAnEndpointReaches)
{
    const uid_t self = ::geteuid();
    const uid_t other = self + 1;
    struct Case {
        const char* name;
        std::string endpoint;
        std::optional<std::string> tcp;
        std::optional<std::string> tcp6;
        ListenerAccount expected;
    };
    const std::string own_at_5561 = table_line(LOOPBACK_V4, 5561, "0A", self);
    const Case cases[] = {
        { "this account's on 127.0.0.1", "tcp://127.0.0.1:5561", own_at_5561, "", ListenerAccount::OWN },
        { "another account's on 127.0.0.1", "tcp://127.0.0.1:5561", table_line(LOOPBACK_V4, 5561, "0A", other), "",
            ListenerAccount::OTHER },
        { "another account's on every address", "tcp://127.0.0.1:5561", table_line(ANY_V4, 5561, "0A", other), "",
            ListenerAccount::OTHER },
        { "another account's on IPv6's every address", "tcp://127.0.0.1:5561", own_at_5561,
            table_line(ANY_V6, 5561, "0A", other), ListenerAccount::OTHER },
        { "another account's on the mapped loopback", "tcp://127.0.0.1:5561", "",
            table_line(MAPPED_LOOPBACK_V6, 5561, "0A", other), ListenerAccount::OTHER },
        { "another account's on another address", "tcp://127.0.0.1:5561",
            own_at_5561 + table_line(OTHER_HOST_V4, 5561, "0A", other), "", ListenerAccount::OWN },
        { "a connection, not a listener", "tcp://127.0.0.1:5561", table_line(LOOPBACK_V4, 5561, "01", other), "",
            ListenerAccount::NONE },
        { "another port's", "tcp://127.0.0.1:5561", table_line(LOOPBACK_V4, 5562, "0A", other), "",
            ListenerAccount::NONE },
        { "only the IPv4 table", "tcp://127.0.0.1:5561", own_at_5561, std::nullopt, ListenerAccount::OWN },
        { "tables unreadable", "tcp://127.0.0.1:5561", std::nullopt, std::nullopt, ListenerAccount::UNKNOWN },
        { "a socket file", "ipc:///tmp/comms1", own_at_5561, "", ListenerAccount::NOT_CHECKED },
        { "a port that is no number", "tcp://127.0.0.1:x", own_at_5561, "", ListenerAccount::NOT_CHECKED },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = "proc" + std::to_string(n++);
        std::filesystem::create_directories(_scratch.path() / folder / "net");
        if (c.tcp)
            _scratch.write_file(folder + "/net/tcp", HEADER + *c.tcp);
        if (c.tcp6)
            _scratch.write_file(folder + "/net/tcp6", HEADER + *c.tcp6);
        const ListenerCheck check = loopback_listener_account(c.endpoint, (_scratch.path() / folder).string());
        EXPECT_EQ(check.account, c.expected);
        if (c.expected == ListenerAccount::OTHER)
            EXPECT_EQ(check.other_uid, other);
    }
}

TEST(LoopbackListenerAccountLiveTest, ReadsThisMachinesTables)
{
    zmq::context_t context;
    zmq::socket_t listener(context, zmq::socket_type::rep);
    listener.bind("tcp://127.0.0.1:*");
    const std::string endpoint = listener.get(zmq::sockopt::last_endpoint);
    EXPECT_EQ(loopback_listener_account(endpoint).account, ListenerAccount::OWN);
    listener.close();   // the transport lets the port go a moment later
    EXPECT_TRUE(wait_until([&] { return loopback_listener_account(endpoint).account == ListenerAccount::NONE; }, 5s));
}

// A game whose contract names TCP endpoints only, as after the application's socket files went.
class PeerAccountTest : public ScratchTest
{
protected:
    PeerAccountTest()
        : _folder(_scratch.path() / "app")
        , _comms("ORV_COMMS_FILE", (_folder / "orv_comms.json").string())
    {
        std::filesystem::create_directories(_folder);
    }
    ~PeerAccountTest() override { api.reset(); }

    void write_contract(int comms1_port, int comms2_port)
    {
        auto contract = FakeApplication::contract_for(_folder);
        contract.comms1_alt_endpoint = "tcp://127.0.0.1:" + std::to_string(comms1_port);
        contract.comms2_alt_endpoint = "tcp://127.0.0.1:" + std::to_string(comms2_port);
        _scratch.write_file("app/orv_comms.json", serialize_sdk_contract(contract));
    }
    void start_application(FakeApplication::LoopbackPorts ports = {})
    {
        app = std::make_unique<FakeApplication>(_folder, ports);
        _scratch.write_file("app/orv_comms.json", app->contract_text());
    }
    void start_client() { api = std::make_unique<API>("Peer test", KZ_ORV_ViewportGeometry { 0, 0, 799, 599 }); }
    bool wait_for_session(std::chrono::milliseconds timeout = 10s)
    {
        return wait_until([this] { return api->impl().session_established(); }, timeout);
    }
    bool stream_reaches_client()
    {
        ser::Update frame = orvel_test::wire::tracking(1.0);
        orvel_test::wire::add_valid_user(frame, 600, 400);
        return wait_until(
            [&] {
                app->publish({ frame });
                return api->impl().subscriber().is_receiving_data();
            },
            10s);
    }

    std::filesystem::path _folder;
    orvel_test::ScopedEnv _comms;
    std::unique_ptr<FakeApplication> app;
    std::unique_ptr<API> api;
};

TEST_F(PeerAccountTest, FirstConnectSkipsAnotherAccountsListeners)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "only root can make another account's listener";
    orvel_test::CapturedStdout log;
    TcpListenerInItsOwnProcess comms1(0, true, 2500);
    TcpListenerInItsOwnProcess comms2(0, true, 2500);
    ASSERT_NE(comms1.port(), 0);
    ASSERT_NE(comms2.port(), 0);
    write_contract(comms1.port(), comms2.port());
    start_client();
    EXPECT_EQ(comms1.finds(), 'n');
    EXPECT_EQ(comms2.finds(), 'n');
    EXPECT_NE(log.text().find("Not connecting to " + comms1.endpoint() + ": it is listened on by account 65534"),
        std::string::npos)
        << log.text();
}

TEST_F(PeerAccountTest, StreamSkipsAnotherAccountsListener)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "only root can make another account's listener";
    TcpListenerInItsOwnProcess stream(0, true, 2500);
    ASSERT_NE(stream.port(), 0);
    auto context = std::make_shared<zmq::context_t>();
    char public_key[41];
    char secret_key[41];
    zmq_curve_keypair(public_key, secret_key);
    corvane::TrackingZMQSubscriber subscriber(
        context, [](corvane::TrackingZMQSubscriber::Multipart&) { return true; },
        [](corvane::TrackingZMQSubscriber::Status) {}, 1000);
    ASSERT_TRUE(subscriber.connect_zmq_subscriber(public_key, public_key, secret_key, stream.endpoint()));
    EXPECT_EQ(stream.finds(), 'n');
    subscriber.disconnect_zmq_subscriber();
}

TEST_F(PeerAccountTest, RestartedApplicationIsReachedAgainButNotAnotherAccountInItsPlace)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "only root can make another account's listener";
    start_application();
    const FakeApplication::LoopbackPorts ports = app->loopback_ports();
    start_client();
    ASSERT_TRUE(wait_for_session());
    ASSERT_TRUE(stream_reaches_client());

    app.reset();   // the contract stays, naming the ports
    {
        TcpListenerInItsOwnProcess comms1(ports.comms1, true, 3000);
        TcpListenerInItsOwnProcess comms2(ports.comms2, true, 3000);
        ASSERT_EQ(comms1.port(), ports.comms1);
        ASSERT_EQ(comms2.port(), ports.comms2);
        EXPECT_EQ(comms1.finds(), 'n');
        EXPECT_EQ(comms2.finds(), 'n');
    }

    start_application(ports);
    EXPECT_TRUE(wait_until([this] { return app->count(ser::RequestType_HANDSHAKING) > 0; }, 15s));
    EXPECT_TRUE(wait_for_session());
    EXPECT_TRUE(stream_reaches_client());
}

TEST_F(PeerAccountTest, GameStartedBeforeTheApplicationIsServedWhenItListens)
{
    start_application();
    const FakeApplication::LoopbackPorts ports = app->loopback_ports();
    app.reset();
    start_client();
    std::this_thread::sleep_for(1500ms);
    ASSERT_FALSE(api->impl().session_established());
    start_application(ports);
    // Well within one handshake's whole wait (30 s).
    EXPECT_TRUE(wait_for_session(5s));
    EXPECT_TRUE(stream_reaches_client());
}

TEST_F(PeerAccountTest, UnreadableTablesAreToldAndTheEndpointIsUsedAsBefore)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "only root can make another account's listener";
    orvel_test::CapturedStdout log;
    std::filesystem::create_directories(_scratch.path() / "no_tables");
    testing_api::set_kernel_tables_folder((_scratch.path() / "no_tables").string());
    TcpListenerInItsOwnProcess comms1(0, true, 2500);
    ASSERT_NE(comms1.port(), 0);
    write_contract(comms1.port(), comms1.port() == 65535 ? 1 : comms1.port() + 1);
    start_client();
    EXPECT_EQ(comms1.finds(), 'b');
    EXPECT_NE(log.text().find("Connecting to " + comms1.endpoint()
                  + " unchecked: the kernel's socket tables cannot be read to see whose listener it is"),
        std::string::npos)
        << log.text();
}
