#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include <pthread.h>

#include <gtest/gtest.h>

#include "client_runtime/api/interrupted_zmq_calls.h"
#include "tests/client_runtime/support/SignalStorm.h"
#include "tests/support/ScratchFolder.h"

namespace calls = corvane::interrupted_zmq_calls;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* CALLER_NAME = "orv-zmq-caller";

// Runs `body` on a thread of its own name, the one the storm aims at; a failure there fails the test.
void run_as_caller(const std::function<void()>& body)
{
    std::thread caller([&] {
        pthread_setname_np(pthread_self(), CALLER_NAME);
        try {
            body();
        } catch (const zmq::error_t& error) {
            ADD_FAILURE() << "the call failed: " << error.what();
        }
    });
    caller.join();
}

class InterruptedZmqCallsTest : public ::testing::Test
{
protected:
    std::string endpoint(const char* name) const { return "ipc://" + (scratch.path() / name).string(); }

    orvel_test::ScratchFolder scratch;
    zmq::context_t context;
};

}   // namespace

TEST_F(InterruptedZmqCallsTest, AnInterruptedReceiveWaitsOutItsTimeOutNeitherShorterNorLonger)
{
    for (const int timeout_ms : { 150, 500 }) {
        SCOPED_TRACE(timeout_ms);
        zmq::socket_t pull(context, zmq::socket_type::pull);
        pull.set(zmq::sockopt::rcvtimeo, timeout_ms);
        pull.bind(endpoint("silent"));
        const long delivered_before = orvel_test::SignalStorm::delivered().load();
        orvel_test::SignalStorm storm(CALLER_NAME, 1ms);
        bool received = true;
        Clock::duration waited {};
        run_as_caller([&] {
            zmq::message_t message;
            const auto began = Clock::now();
            received = calls::receive(pull, message).has_value();
            waited = Clock::now() - began;
        });
        EXPECT_FALSE(received);
        EXPECT_GE(waited, std::chrono::milliseconds(timeout_ms));
        EXPECT_LT(waited, std::chrono::milliseconds(timeout_ms) + 150ms);
        EXPECT_GT(orvel_test::SignalStorm::delivered().load() - delivered_before, 10);
    }
}

TEST_F(InterruptedZmqCallsTest, AFrameThatComesDuringInterruptionsIsTakenWhenItComes)
{
    zmq::socket_t pull(context, zmq::socket_type::pull);
    pull.set(zmq::sockopt::rcvtimeo, 2000);
    pull.bind(endpoint("late"));
    zmq::socket_t push(context, zmq::socket_type::push);
    push.connect(endpoint("late"));
    orvel_test::SignalStorm storm(CALLER_NAME, 1ms);
    std::thread sender([&] {
        std::this_thread::sleep_for(300ms);
        push.send(zmq::str_buffer("late"), zmq::send_flags::none);
    });
    std::string text;
    Clock::duration waited {};
    run_as_caller([&] {
        zmq::message_t message;
        const auto began = Clock::now();
        if (calls::receive(pull, message))
            text = message.to_string();
        waited = Clock::now() - began;
    });
    sender.join();
    EXPECT_EQ(text, "late");
    EXPECT_LT(waited, 1500ms);
}

// An interrupted send was not taken: offered again, every message arrives once and in order.
TEST_F(InterruptedZmqCallsTest, InterruptedSendsDeliverEveryMessageOnce)
{
    constexpr uint32_t COUNT = 50000;
    zmq::socket_t pull(context, zmq::socket_type::pull);
    pull.set(zmq::sockopt::rcvtimeo, 2000);
    pull.bind(endpoint("busy"));
    zmq::socket_t push(context, zmq::socket_type::push);
    push.set(zmq::sockopt::sndhwm, 100);   // the sender blocks now and then, inside the storm
    push.connect(endpoint("busy"));
    std::vector<uint32_t> received;
    std::thread reader([&] {
        zmq::message_t message;
        while (received.size() < COUNT && pull.recv(message)) {
            uint32_t number = 0;
            std::memcpy(&number, message.data(), sizeof number);
            received.push_back(number);
        }
    });
    const std::atomic<bool> running { true };
    const long delivered_before = orvel_test::SignalStorm::delivered().load();
    {
        orvel_test::SignalStorm storm(CALLER_NAME, 20us);
        run_as_caller([&] {
            for (uint32_t number = 0; number < COUNT; ++number) {
                zmq::message_t message(&number, sizeof number);
                ASSERT_TRUE(calls::send(push, message, zmq::send_flags::none, running));
            }
        });
    }
    reader.join();
    EXPECT_GT(orvel_test::SignalStorm::delivered().load() - delivered_before, 10);
    ASSERT_EQ(received.size(), COUNT);
    for (uint32_t number = 0; number < COUNT; ++number)
        ASSERT_EQ(received[number], number);
}

// libzmq looks at its commands before it begins a connection, and a signal can cut that look short.
TEST_F(InterruptedZmqCallsTest, InterruptedConnectsConnect)
{
    constexpr int SOCKETS = 3000;
    zmq::socket_t pull(context, zmq::socket_type::pull);
    pull.bind(endpoint("many"));
    orvel_test::SignalStorm storm(CALLER_NAME, 20us);
    int connected = 0;
    run_as_caller([&] {
        for (int i = 0; i < SOCKETS; ++i) {
            zmq::socket_t push(context, zmq::socket_type::push);
            push.set(zmq::sockopt::linger, 0);
            calls::connect(push, endpoint("many"));
            ++connected;
            push.close();
            std::this_thread::sleep_for(300us);   // the closed sockets' descriptors go before the next ones come
        }
    });
    EXPECT_EQ(connected, SOCKETS);
}

TEST_F(InterruptedZmqCallsTest, OtherFailuresStillThrow)
{
    zmq::socket_t pull(context, zmq::socket_type::pull);
    pull.set(zmq::sockopt::rcvtimeo, 500);
    const std::atomic<bool> running { true };
    struct Case {
        const char* name;
        std::function<void()> call;
        int error;
    };
    const Case cases[] = {
        { "connect to an unknown transport", [&] { calls::connect(pull, "nowhere://x"); }, EPROTONOSUPPORT },
        { "send on a socket that cannot send",
            [&] {
                zmq::message_t message(1);
                (void)calls::send(pull, message, zmq::send_flags::none, running);
            },
            ENOTSUP },
        { "receive after the context was shut down",
            [&] {
                context.shutdown();
                zmq::message_t message;
                (void)calls::receive(pull, message);
            },
            ETERM },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const zmq::error_t& error) {
            EXPECT_EQ(error.num(), c.error);
        }
    }
}
