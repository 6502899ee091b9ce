// The program with analytics switched on and its analytics host replaced for the run by a local HTTP server:
// the profile and "App Start" arrive, and SIGTERM still sends "App End".
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;

// Answers every request on 127.0.0.1 (a port the system chooses) with "1", as the analytics service does, and keeps
// "METHOD PATH" and the body of each, in order. One request per connection.
class LocalAnalyticsServer
{
public:
    LocalAnalyticsServer()
    {
        _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(_socket, 16) != 0 || ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { _serve(); });
    }
    ~LocalAnalyticsServer()
    {
        _stop = true;
        if (_thread.joinable())
            _thread.join();
        if (_socket >= 0)
            ::close(_socket);
    }

    int port() const { return _port; }
    std::string received()
    {
        std::lock_guard held(_lock);
        return _received;
    }

private:
    void _serve()
    {
        while (!_stop) {
            pollfd waiting { _socket, POLLIN, 0 };
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int connection = ::accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            _answer(connection);
            ::close(connection);
        }
    }

    void _answer(int connection)
    {
        std::string data;
        std::size_t body_start = std::string::npos;
        std::size_t body_length = 0;
        char buffer[8192];
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(10));
        while (std::chrono::steady_clock::now() < deadline) {
            if (body_start != std::string::npos && data.size() >= body_start + body_length)
                break;
            pollfd readable { connection, POLLIN, 0 };
            if (::poll(&readable, 1, 100) <= 0)
                continue;
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            data.append(buffer, static_cast<std::size_t>(n));
            if (body_start == std::string::npos) {
                const auto end = data.find("\r\n\r\n");
                if (end == std::string::npos)
                    continue;
                body_start = end + 4;
                std::string head = data.substr(0, end);
                for (char& c : head)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                const auto field = head.find("content-length:");
                if (field != std::string::npos)
                    body_length = std::stoul(head.substr(field + 15));
            }
        }
        if (body_start == std::string::npos)
            return;
        {
            std::lock_guard held(_lock);
            _received += data.substr(0, data.find("\r\n")) + "\n" + data.substr(body_start, body_length) + "\n";
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1\r\nConnection: close\r\n\r\n1";
        (void)::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stop { false };
    std::thread _thread;
    std::mutex _lock;
    std::string _received;   // guarded by _lock
};

class OrvelWebcamMainWindowAnalyticsRunTest : public ScratchHomeTest
{
protected:
    fs::path user_folder() const { return home() / ".local/share/Orvel Eye Zevarez"; }
    std::string log() const { return ScratchFolder::read_file(user_folder() / "log.txt"); }

    pid_t start(const std::map<std::string, std::string>& environment)
    {
        std::map<std::string, std::string> values = { { "HOME", home().string() }, { "QT_QPA_PLATFORM", "offscreen" },
            { "OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT } };
        for (const auto& [name, value] : environment)
            values[name] = value;
        EnvironmentChanges changes;
        for (const auto& [name, value] : values)
            changes[name] = value;
        return spawn_program(ORVEL_PROGRAM, {}, changes);
    }

    // The exit status, or -1 when it had to be killed after 60 s.
    static int wait_for_end(pid_t pid) { return wait_for_exit(pid); }

    bool log_shows(const std::string& part) const
    {
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(60));
        while (log().find(part) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));   // polling the log file
        }
        return true;
    }
};

TEST_F(OrvelWebcamMainWindowAnalyticsRunTest, TheLocalHostReceivesTheStartAndTheEnd)
{
    LocalAnalyticsServer server;
    ASSERT_GT(server.port(), 0);
    fs::create_directories(user_folder());
    _scratch.write_file(".local/share/Orvel Eye Zevarez/config.ini",
        "[Debug]\nExecution = Standard\n[General]\nAnonymousAppUsageForAnalytics = true\n");

    const pid_t pid = start({ { "ORVEL_ANALYTICS_API_HOST", "http://127.0.0.1:" + std::to_string(server.port()) } });
    ASSERT_GT(pid, 0);
    const bool started = log_shows("UI watchdog started");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(wait_for_end(pid), 0) << log();
    ASSERT_TRUE(started) << log();

    // Events and the profile travel in batches of their own, so only the order within each is fixed.
    const std::string received = server.received();
    const auto set_once = received.find("\"$set_once\"");
    const auto set = received.find("\"$set\"");
    const auto app_start = received.find("\"App Start\"");
    const auto app_end = received.find("\"App End\"");
    ASSERT_NE(set_once, std::string::npos) << received;
    ASSERT_NE(set, std::string::npos) << received;
    ASSERT_NE(app_start, std::string::npos) << received;
    ASSERT_NE(app_end, std::string::npos) << received;
    EXPECT_LT(set_once, set) << received;
    EXPECT_LT(app_start, app_end) << received;
    EXPECT_NE(received.find("POST /engage"), std::string::npos) << received;
    EXPECT_NE(received.find("POST /track"), std::string::npos) << received;
    EXPECT_NE(received.find("\"Duration\""), std::string::npos) << received;
    EXPECT_EQ(log().find("Anonymous app usage for analytics is disabled."), std::string::npos) << log();
}

}   // namespace
}   // namespace orvel_test
