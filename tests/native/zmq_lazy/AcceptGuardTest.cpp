#include <zmq_lazy/accept_guard.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <zmq.h>

#include "descriptor_reserve/descriptor_reserve.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/NetworkLogLines.h"
#include "tests/support/OpenFileLimit.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace std::chrono_literals;

// A REP socket of libzmq on an ipc endpoint in a scratch folder, as the client service binds its requests.
class IpcServer
{
public:
    IpcServer() : _context(zmq_ctx_new())
    {
        _socket = _context != nullptr ? zmq_socket(_context, ZMQ_REP) : nullptr;
        int linger = 0;
        _bound = _socket != nullptr && zmq_setsockopt(_socket, ZMQ_LINGER, &linger, sizeof linger) == 0
                 && zmq_bind(_socket, ("ipc://" + path).c_str()) == 0;
    }
    ~IpcServer()
    {
        if (_socket != nullptr)
            zmq_close(_socket);
        if (_context != nullptr)
            zmq_ctx_term(_context);
    }
    IpcServer(const IpcServer&) = delete;
    IpcServer& operator=(const IpcServer&) = delete;

    bool bound() const { return _bound; }

    orvel_test::ScratchFolder scratch;
    const std::string path = (scratch / "comms1").string();

private:
    void* _context;
    void* _socket = nullptr;
    bool _bound = false;
};

// What became of a connection libzmq's I/O thread accepted or turned away.
enum class Outcome { Taken, TurnedAway, Nothing };

// Taken: libzmq's greeting arrives. Turned away: the end of the stream.
Outcome outcome_of(int client, int wait_ms)
{
    pollfd ready{client, POLLIN | POLLRDHUP, 0};
    if (::poll(&ready, 1, wait_ms) != 1)
        return Outcome::Nothing;
    char byte = 0;
    const ssize_t got = ::recv(client, &byte, 1, MSG_DONTWAIT);
    return got > 0 ? Outcome::Taken : Outcome::TurnedAway;
}

sockaddr_un address_of(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

int connected_client(const sockaddr_un& address)
{
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client >= 0 && ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(client);
        return -1;
    }
    return client;
}

// What becomes of a new client's connection; Nothing when it cannot connect.
Outcome outcome_of_new_client(const sockaddr_un& address, int wait_ms)
{
    const int client = connected_client(address);
    if (client < 0)
        return Outcome::Nothing;
    const Outcome outcome = outcome_of(client, wait_ms);
    ::close(client);
    return outcome;
}

struct GuardCase
{
    const char* name;
    long free_before_accept;
    Outcome outcome;
};

class AcceptGuardTest : public ::testing::TestWithParam<GuardCase>
{
};

// libzmq asserts when its ipc accept finds no descriptor (ending the program); the guard turns such a connection,
// and one that would leave less than the reserve, away, and takes it once there is room.
TEST_P(AcceptGuardTest, LibzmqAcceptsOnlyWhileTheReserveStaysFree)
{
    orvel_test::NetworkLogLines lines;
    IpcServer server;
    ASSERT_TRUE(server.bound()) << zmq_strerror(zmq_errno());
    const int wait_ms = static_cast<int>(orvel_test::load_scaled(5s).count());   // reads a file: before the limit
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, server.path.c_str(), sizeof address.sun_path - 1);
    Outcome outcome = Outcome::Nothing;
    bool limited = false;
    int connect_error = 0;
    {
        orvel_test::LoweredOpenFileLimit limit(GetParam().free_before_accept);
        limited = limit.ok();
        if (limited) {
            if (::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                outcome = outcome_of(client, wait_ms);
            else
                connect_error = errno;
        }
    }
    ::close(client);
    ASSERT_TRUE(limited);
    ASSERT_EQ(connect_error, 0) << std::strerror(connect_error);
    EXPECT_EQ(outcome, GetParam().outcome);
    EXPECT_EQ(lines.count("fewer than " + std::to_string(descriptor_reserve::RESERVE)
                          + " descriptors free; closing new connections to the client service"),
              GetParam().outcome == Outcome::TurnedAway ? 1u : 0u)
        << lines.take();

    // With room again the next connection is taken.
    EXPECT_EQ(outcome_of_new_client(address, wait_ms), Outcome::Taken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptGuardTest,
    ::testing::Values(GuardCase{"NoDescriptorLeft", 0, Outcome::TurnedAway},
                      GuardCase{"OneBelowTheReserve", descriptor_reserve::RESERVE, Outcome::TurnedAway},
                      GuardCase{"TheWholeReserve", descriptor_reserve::RESERVE + 1, Outcome::Taken}),
    [](const auto& info) { return std::string(info.param.name); });

// Many connections while short make one line; the others are turned away without a word.
TEST(AcceptGuardTest, ARunOfRefusalsHasOneLine)
{
    orvel_test::NetworkLogLines lines;
    IpcServer server;
    ASSERT_TRUE(server.bound());
    const int wait_ms = static_cast<int>(orvel_test::load_scaled(5s).count());
    constexpr int CLIENTS = 5;
    int clients[CLIENTS];
    for (int& client : clients)
        client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, server.path.c_str(), sizeof address.sun_path - 1);
    int turned_away = 0;
    {
        orvel_test::LoweredOpenFileLimit limit(3);
        ASSERT_TRUE(limit.ok());
        for (int client : clients) {
            if (::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                turned_away += outcome_of(client, wait_ms) == Outcome::TurnedAway ? 1 : 0;
        }
    }
    for (int client : clients)
        ::close(client);
    EXPECT_EQ(turned_away, CLIENTS);
    EXPECT_EQ(lines.count("closing new connections to the client service"), 1u) << lines.take();

    // The run ends with the first connection taken.
    EXPECT_EQ(outcome_of_new_client(address, wait_ms), Outcome::Taken);
}

// Under a small soft limit the reserve is a quarter of it, so that a connection is still taken where one fits.
TEST(AcceptGuardTest, ASmallLimitKeepsAQuarterOfItInReserve)
{
    constexpr long SMALL_LIMIT = 80;
    constexpr long SMALL_RESERVE = descriptor_reserve::reserve_for_limit(SMALL_LIMIT);
    static_assert(SMALL_RESERVE == 20);
    IpcServer server;
    ASSERT_TRUE(server.bound());
    const int wait_ms = static_cast<int>(orvel_test::load_scaled(5s).count());
    const sockaddr_un address = address_of(server.path);
    const int taken = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int refused = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    Outcome first = Outcome::Nothing;
    Outcome second = Outcome::Nothing;
    {
        // libzmq's accept takes one place and its session none: the reserve is left whole.
        orvel_test::LoweredOpenFileLimit limit(SMALL_RESERVE + 1, SMALL_LIMIT);
        ASSERT_TRUE(limit.ok());
        ASSERT_EQ(descriptor_reserve::reserve(), SMALL_RESERVE);
        if (::connect(taken, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            first = outcome_of(taken, wait_ms);
        if (::connect(refused, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            second = outcome_of(refused, wait_ms);
    }
    ::close(taken);
    ::close(refused);
    EXPECT_EQ(first, Outcome::Taken);
    EXPECT_EQ(second, Outcome::TurnedAway);
    // The run of refusals ends with the first connection taken.
    EXPECT_EQ(outcome_of_new_client(address, wait_ms), Outcome::Taken);
}

// Takes every free descriptor when asked and holds them until told to let go: another thread of the program that
// opens files while libzmq turns a connection away.
class DescriptorTaker
{
public:
    DescriptorTaker() : _bound(orvel_test::load_scaled(5s)), _thread([this] { _run(); }) {}
    ~DescriptorTaker()
    {
        release();
        _thread.join();
    }
    DescriptorTaker(const DescriptorTaker&) = delete;
    DescriptorTaker& operator=(const DescriptorTaker&) = delete;

    // Asks the thread to take them and waits until it has; false at the wait's bound.
    bool take_all_free()
    {
        std::unique_lock held(_lock);
        _wanted = Wanted::Take;
        _changed.notify_all();
        return _changed.wait_for(held, _bound, [this] { return _taken; });
    }
    void release()
    {
        std::lock_guard held(_lock);
        _wanted = Wanted::Release;
        _changed.notify_all();
    }

private:
    enum class Wanted { Nothing, Take, Release };

    void _run()
    {
        std::vector<int> held_fds;
        std::unique_lock held(_lock);
        _changed.wait(held, [this] { return _wanted != Wanted::Nothing; });
        if (_wanted == Wanted::Take) {
            for (int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0; fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
                held_fds.push_back(fd);
            _taken = true;
            _changed.notify_all();
            _changed.wait(held, [this] { return _wanted == Wanted::Release; });
        }
        held.unlock();
        for (int fd : held_fds)
            ::close(fd);
    }

    const std::chrono::milliseconds _bound;   // measured before the limit: the load is read from a file
    std::mutex _lock;   // guards the two below
    std::condition_variable _changed;
    Wanted _wanted = Wanted::Nothing;
    bool _taken = false;
    std::thread _thread;
};

// What the seam saw: each turn-away's time, and the taker it asks once.
struct TurnAways
{
    // Whether `count` turn-aways came within `bound`.
    bool wait_for(int count, std::chrono::milliseconds bound)
    {
        std::unique_lock held(lock);
        return seen.wait_for(held, bound, [&] { return at.size() >= std::size_t(count); });
    }

    std::mutex lock;   // guards `at`
    std::condition_variable seen;
    std::vector<std::chrono::steady_clock::time_point> at;
    std::atomic<DescriptorTaker*> taker{nullptr};
    std::atomic<bool> taker_took{false};
};
TurnAways g_turn_aways;

void _record_turn_away()
{
    {
        std::lock_guard held(g_turn_aways.lock);
        g_turn_aways.at.push_back(std::chrono::steady_clock::now());
    }
    g_turn_aways.seen.notify_all();
    if (DescriptorTaker* taker = g_turn_aways.taker.exchange(nullptr))
        g_turn_aways.taker_took.store(taker->take_all_free());
}

// The seam for as long as it lives.
class TurnAwaySeam
{
public:
    explicit TurnAwaySeam(DescriptorTaker* taker)
    {
        {
            std::lock_guard held(g_turn_aways.lock);
            g_turn_aways.at.clear();
            g_turn_aways.at.reserve(1024);   // no allocation while no descriptor is free
        }
        g_turn_aways.taker_took.store(false);
        g_turn_aways.taker.store(taker);
        zmq_lazy::set_turn_away_seam_for_testing(&_record_turn_away);
    }
    ~TurnAwaySeam() { zmq_lazy::set_turn_away_seam_for_testing(nullptr); }
    TurnAwaySeam(const TurnAwaySeam&) = delete;
    TurnAwaySeam& operator=(const TurnAwaySeam&) = delete;
};

// Another thread takes the places the spares let go: the connection stays queued and libzmq asks again at once. It
// is answered at most once a pause, and once a place is free the connection is turned away and the spares are back.
TEST(AcceptGuardTest, SparesTakenDuringATurnAwayMakeNoSpinAndComeBack)
{
    orvel_test::NetworkLogLines lines;
    IpcServer server;
    ASSERT_TRUE(server.bound());
    const int wait_ms = static_cast<int>(orvel_test::load_scaled(5s).count());
    const auto answers_bound = orvel_test::load_scaled(10s);
    const sockaddr_un address = address_of(server.path);
    const int again = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const std::optional<long> free_with_spares = descriptor_reserve::free_descriptors();   // `client` closed
    ASSERT_TRUE(free_with_spares);
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    constexpr int ANSWERS = 6;
    bool limited = false;
    bool answered = false;
    Outcome outcome = Outcome::Nothing;
    {
        DescriptorTaker taker;
        TurnAwaySeam seam(&taker);
        orvel_test::LoweredOpenFileLimit limit(0);
        limited = limit.ok();
        if (limited && ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            answered = g_turn_aways.wait_for(ANSWERS, answers_bound);
            taker.release();
            outcome = outcome_of(client, wait_ms);
        }
    }
    ::close(client);
    ASSERT_TRUE(limited);
    ASSERT_TRUE(g_turn_aways.taker_took.load());
    ASSERT_TRUE(answered);
    std::vector<std::chrono::steady_clock::time_point> at;
    {
        std::lock_guard held(g_turn_aways.lock);
        at = g_turn_aways.at;
    }
    // Every answer after the first came a pause after the one before.
    const auto paused = at[ANSWERS - 1] - at[0];
    EXPECT_GE(paused, std::chrono::milliseconds(zmq_lazy::NO_SPARE_PAUSE_MS * (ANSWERS - 1)));
    EXPECT_EQ(outcome, Outcome::TurnedAway);
    EXPECT_EQ(lines.count("no descriptor free to turn a waiting connection away"), 1u) << lines.take();

    // The spares are back (the I/O thread takes them after it has closed the connection)...
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(5s);
    while (descriptor_reserve::free_descriptors() != free_with_spares && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);   // polling the descriptor count
    ASSERT_EQ(descriptor_reserve::free_descriptors(), free_with_spares);
    // ...so with no descriptor free the next connection is turned away at once.
    Outcome later = Outcome::Nothing;
    {
        orvel_test::LoweredOpenFileLimit limit(0);
        ASSERT_TRUE(limit.ok());
        if (::connect(again, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            later = outcome_of(again, wait_ms);
    }
    ::close(again);
    EXPECT_EQ(later, Outcome::TurnedAway);
    EXPECT_EQ(lines.count("no descriptor free to turn a waiting connection away"), 1u) << lines.take();
    EXPECT_EQ(outcome_of_new_client(address, wait_ms), Outcome::Taken);
}

struct OtherCallerCase
{
    const char* name;
    long free_before_accept;
    int error;   // 0: the connection is the caller's
};

class AcceptGuardOtherCallerTest : public ::testing::TestWithParam<OtherCallerCase>
{
};

// The guard stands in front of accept4 for libzmq alone: the program's own listeners get what the system answers,
// inside the reserve and out of descriptors alike.
TEST_P(AcceptGuardOtherCallerTest, OtherCallersKeepTheirOwnResult)
{
    IpcServer armed;
    ASSERT_TRUE(armed.bound());
    orvel_test::ScratchFolder scratch;
    const std::string path = (scratch / "own").string();
    const sockaddr_un address = address_of(path);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    const int client = connected_client(address);
    ASSERT_GE(client, 0);
    int accepted = -1;
    int error = 0;
    bool limited = false;
    {
        orvel_test::LoweredOpenFileLimit limit(GetParam().free_before_accept);
        limited = limit.ok();
        if (limited) {
            accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            error = accepted < 0 ? errno : 0;
        }
    }
    ASSERT_TRUE(limited);
    if (accepted >= 0)
        ::close(accepted);
    ::close(client);
    ::close(listener);
    EXPECT_EQ(error, GetParam().error) << std::strerror(error);
    EXPECT_EQ(accepted >= 0, GetParam().error == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptGuardOtherCallerTest,
    ::testing::Values(OtherCallerCase{"InsideTheReserve", 1, 0},
                      OtherCallerCase{"NoDescriptorLeft", 0, EMFILE}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShortageCase
{
    const char* name;
    int error;   // what the system answers libzmq's accepts for a while
};

std::atomic<int> g_failing_with{0};
std::atomic<int> g_failed_accepts{0};

int _failing_accept(int socket, sockaddr* address, socklen_t* length, int flags)
{
    if (const int error = g_failing_with.load()) {
        ++g_failed_accepts;
        errno = error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_accept4, socket, address, length, flags));
}

// The system's accept fails with `error` until end(), and is itself again once this is gone.
class FailingAccept
{
public:
    explicit FailingAccept(int error)
    {
        g_failed_accepts.store(0);
        g_failing_with.store(error);
        zmq_lazy::set_next_accept_for_testing(&_failing_accept);
    }
    ~FailingAccept() { zmq_lazy::set_next_accept_for_testing(nullptr); }
    FailingAccept(const FailingAccept&) = delete;
    FailingAccept& operator=(const FailingAccept&) = delete;

    void end() { g_failing_with.store(0); }
};

class AcceptGuardShortageTest : public ::testing::TestWithParam<ShortageCase>
{
};

// A moment without descriptors in the whole system, or without kernel memory, neither ends the program (libzmq's ipc
// listener asserts on most such answers) nor keeps its I/O thread asking at full speed; the waiting client is served
// once the system has room again.
TEST_P(AcceptGuardShortageTest, AShortMomentOfShortageNeitherEndsNorSpinsTheListener)
{
    orvel_test::NetworkLogLines lines;
    IpcServer server;
    ASSERT_TRUE(server.bound()) << zmq_strerror(zmq_errno());
    const int wait_ms = static_cast<int>(orvel_test::load_scaled(5s).count());
    const sockaddr_un address = address_of(server.path);
    constexpr auto SHORT = 300ms;
    int failed = 0;
    Outcome outcome = Outcome::Nothing;
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    {
        FailingAccept failing(GetParam().error);
        ASSERT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        std::this_thread::sleep_for(SHORT);
        failed = g_failed_accepts.load();
        failing.end();
        outcome = outcome_of(client, wait_ms);
    }
    ::close(client);
    EXPECT_GE(failed, 1);
    // Each answer asks the system twice (libzmq's accept, then the turn-away's), and comes a pause after the last.
    EXPECT_LE(failed, 2 * (SHORT / std::chrono::milliseconds(zmq_lazy::NO_SPARE_PAUSE_MS) + 2));
    EXPECT_EQ(outcome, Outcome::Taken);
    EXPECT_EQ(lines.count(std::string("cannot accept (") + std::strerror(GetParam().error)
                          + "); closing new connections to the client service"),
              1u)
        << lines.take();
    EXPECT_EQ(outcome_of_new_client(address, wait_ms), Outcome::Taken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptGuardShortageTest,
    ::testing::Values(ShortageCase{"NoDescriptorInTheSystem", ENFILE}, ShortageCase{"NoBufferSpace", ENOBUFS},
                      ShortageCase{"NoMemory", ENOMEM}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
