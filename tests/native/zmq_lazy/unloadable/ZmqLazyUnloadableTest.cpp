#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <zmq.h>
#include <zmq.hpp>

#include <gtest/gtest.h>
#include <zmq_lazy/zmq_lazy.h>

#include "client_runtime/framework/logger.h"

namespace {

constexpr const char* MISSING_LIBRARY = "liborvel-no-such-zmq.so.0";
constexpr const char* UNAVAILABLE_TEXT = "the ZeroMQ library cannot be loaded";

// Points the loader at a missing library and captures the network logger, before this process's first ZeroMQ
// call whichever test runs first.
std::shared_ptr<std::ostringstream> network_log()
{
    static const std::shared_ptr<std::ostringstream> log = [] {
        auto stream = std::make_shared<std::ostringstream>();
        corvane::framework::log::SimpleLogger::init_singleton("CORVANE_NETWORK", stream,
                                                              corvane::framework::log::DEBUG);
        zmq_lazy::testing::set_library_name(MISSING_LIBRARY);
        return stream;
    }();
    return log;
}

class ZmqLazyUnloadableTest : public ::testing::Test
{
protected:
    void SetUp() override { network_log(); }
};

}   // namespace

TEST_F(ZmqLazyUnloadableTest, ContextCreationFailsWithReadableError)
{
    errno = 0;
    EXPECT_EQ(zmq_ctx_new(), nullptr);
    EXPECT_EQ(errno, ENOSYS);
    EXPECT_EQ(zmq_errno(), ENOSYS);
    EXPECT_STREQ(zmq_strerror(ENOSYS), UNAVAILABLE_TEXT);
    EXPECT_STREQ(zmq_strerror(EINVAL), std::strerror(EINVAL));   // other codes keep the system's text
}

TEST_F(ZmqLazyUnloadableTest, CppzmqThrowsItsErrorWithTheReadableText)
{
    try {
        zmq::context_t context;
        FAIL() << "a context was created without the library";
    } catch (const zmq::error_t& error) {
        EXPECT_EQ(error.num(), ENOSYS);
        EXPECT_STREQ(error.what(), UNAVAILABLE_TEXT);
    }
}

TEST_F(ZmqLazyUnloadableTest, LogsTheFailedLoadOnce)
{
    zmq_ctx_new();
    zmq_ctx_new();
    const std::string log = network_log()->str();
    const std::string line = std::string("cannot load ") + MISSING_LIBRARY;
    const size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
}

struct FailingCall {
    const char* name;
    bool (*fails)();   // true when the call answered libzmq's failure value
};

void PrintTo(const FailingCall& call, std::ostream* out)
{
    *out << call.name;
}

class ZmqLazyUnloadableCallTest : public ZmqLazyUnloadableTest, public ::testing::WithParamInterface<FailingCall>
{
};

TEST_P(ZmqLazyUnloadableCallTest, FailsWithUnavailableErrno)
{
    errno = 0;
    EXPECT_TRUE(GetParam().fails());
    EXPECT_EQ(errno, ENOSYS);
}

namespace {
// Any non-null pointer: the call must fail before looking at it.
void* const SOME_HANDLE = reinterpret_cast<void*>(0x1);
char z85_public[41];
char z85_secret[41];
zmq_msg_t message;
int option_value;
size_t option_size = sizeof option_value;
zmq_pollitem_t poll_item{SOME_HANDLE, 0, ZMQ_POLLIN, 0};
}   // namespace

INSTANTIATE_TEST_SUITE_P(Calls, ZmqLazyUnloadableCallTest, ::testing::Values(
    FailingCall{"CtxTerm", [] { return zmq_ctx_term(SOME_HANDLE) == -1; }},
    FailingCall{"Socket", [] { return zmq_socket(SOME_HANDLE, ZMQ_PAIR) == nullptr; }},
    FailingCall{"Close", [] { return zmq_close(SOME_HANDLE) == -1; }},
    FailingCall{"Bind", [] { return zmq_bind(SOME_HANDLE, "inproc://x") == -1; }},
    FailingCall{"Connect", [] { return zmq_connect(SOME_HANDLE, "inproc://x") == -1; }},
    FailingCall{"Send", [] { return zmq_send(SOME_HANDLE, "x", 1, 0) == -1; }},
    FailingCall{"Setsockopt", [] { return zmq_setsockopt(SOME_HANDLE, ZMQ_LINGER, &option_value, option_size) == -1; }},
    FailingCall{"Getsockopt", [] { return zmq_getsockopt(SOME_HANDLE, ZMQ_TYPE, &option_value, &option_size) == -1; }},
    FailingCall{"Poll", [] { return zmq_poll(&poll_item, 1, 0) == -1; }},
    FailingCall{"MsgInit", [] { return zmq_msg_init(&message) == -1; }},
    FailingCall{"MsgRecv", [] { return zmq_msg_recv(&message, SOME_HANDLE, 0) == -1; }},
    FailingCall{"MsgData", [] { return zmq_msg_data(&message) == nullptr; }},
    FailingCall{"MsgSize", [] { return zmq_msg_size(&message) == 0; }},
    FailingCall{"MsgClose", [] { return zmq_msg_close(&message) == -1; }},
    FailingCall{"CurveKeypair", [] { return zmq_curve_keypair(z85_public, z85_secret) == -1; }}),
    [](const auto& info) { return std::string(info.param.name); });
