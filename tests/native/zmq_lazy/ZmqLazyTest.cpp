#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <ostream>
#include <string>
#include <zmq.h>

#include <gtest/gtest.h>
#include <zmq_lazy/zmq_lazy.h>

#include "tests/support/RefusedThreads.h"

namespace {

// Closes what a test opened, whether or not its checks passed.
struct Context {
    void* handle = zmq_ctx_new();
    ~Context()
    {
        if (handle != nullptr)
            zmq_ctx_term(handle);
    }
};

struct Socket {
    void* handle;
    ~Socket()
    {
        if (handle != nullptr)
            zmq_close(handle);
    }
};

}   // namespace

TEST(ZmqLazyTest, PairOverInprocCarriesOneMessage)
{
    Context context;
    ASSERT_NE(context.handle, nullptr) << zmq_strerror(zmq_errno());
    Socket receiver{zmq_socket(context.handle, ZMQ_PAIR)};
    Socket sender{zmq_socket(context.handle, ZMQ_PAIR)};
    ASSERT_NE(receiver.handle, nullptr);
    ASSERT_NE(sender.handle, nullptr);
    int linger = 0;
    ASSERT_EQ(zmq_setsockopt(sender.handle, ZMQ_LINGER, &linger, sizeof linger), 0);
    ASSERT_EQ(zmq_bind(receiver.handle, "inproc://zmq-lazy-pair"), 0) << zmq_strerror(zmq_errno());
    ASSERT_EQ(zmq_connect(sender.handle, "inproc://zmq-lazy-pair"), 0) << zmq_strerror(zmq_errno());

    ASSERT_EQ(zmq_send(sender.handle, "hello", 5, 0), 5);
    zmq_pollitem_t item{receiver.handle, 0, ZMQ_POLLIN, 0};
    ASSERT_EQ(zmq_poll(&item, 1, -1), 1);
    zmq_msg_t message;
    ASSERT_EQ(zmq_msg_init(&message), 0);
    EXPECT_EQ(zmq_msg_recv(&message, receiver.handle, 0), 5);
    EXPECT_EQ(std::string(static_cast<const char*>(zmq_msg_data(&message)), zmq_msg_size(&message)), "hello");
    EXPECT_EQ(zmq_msg_close(&message), 0);

    int type = 0;
    size_t type_size = sizeof type;
    ASSERT_EQ(zmq_getsockopt(receiver.handle, ZMQ_TYPE, &type, &type_size), 0);
    EXPECT_EQ(type, ZMQ_PAIR);
    // The program does not link libzmq: the messages went through the library the forwarders loaded.
    EXPECT_NE(::dlopen(zmq_lazy::LIBRARY_NAME, RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(ZmqLazyTest, CurveKeypairGivesTwoDistinctZ85Keys)
{
    char public_key[41] = {};
    char secret_key[41] = {};
    ASSERT_EQ(zmq_curve_keypair(public_key, secret_key), 0) << zmq_strerror(zmq_errno());
    EXPECT_EQ(std::strlen(public_key), 40u);
    EXPECT_EQ(std::strlen(secret_key), 40u);
    EXPECT_STRNE(public_key, secret_key);
}

TEST(ZmqLazyTest, LibraryErrorsComeThroughUnchanged)
{
    Context context;
    ASSERT_NE(context.handle, nullptr);
    Socket socket{zmq_socket(context.handle, ZMQ_PAIR)};
    ASSERT_NE(socket.handle, nullptr);
    EXPECT_EQ(zmq_connect(socket.handle, "no-such-transport://x"), -1);
    const int error = zmq_errno();
    EXPECT_EQ(error, EPROTONOSUPPORT);
    EXPECT_STREQ(zmq_strerror(error), std::strerror(EPROTONOSUPPORT));
    EXPECT_EQ(zmq_socket(context.handle, 12345), nullptr);
    EXPECT_EQ(zmq_errno(), EINVAL);
}

struct RefusedStartCase {
    const char* name;
    int let_through;   // thread starts that succeed before the refused one
};

void PrintTo(const RefusedStartCase& row, std::ostream* out)
{
    *out << row.name;
}

class ZmqLazyRefusedThreadTest : public ::testing::TestWithParam<RefusedStartCase>
{
protected:
    // libzmq ends the process when it cannot start a thread: a child of its own for the first socket.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// A context starts its reaper and I/O thread with its first socket. Where the system refuses either (a game or the
// program at its thread limit), that socket fails with EAGAIN; the next one, once threads can start, serves.
TEST_P(ZmqLazyRefusedThreadTest, TheFirstSocketFailsAndTheNextServes)
{
    EXPECT_EXIT(
        {
            Context context;
            {
                orvel_test::RefusedThreads refused(1, GetParam().let_through);
                void* first = zmq_socket(context.handle, ZMQ_PAIR);
                if (first != nullptr || zmq_errno() != EAGAIN)
                    std::_Exit(3);
            }
            Socket next{zmq_socket(context.handle, ZMQ_PAIR)};
            if (next.handle == nullptr)
                std::_Exit(4);
            std::_Exit(zmq_bind(next.handle, "inproc://zmq-lazy-after-refusal") == 0 ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ZmqLazyRefusedThreadTest, ::testing::Values(
    RefusedStartCase{"TheReaper", 0},
    RefusedStartCase{"TheIoThread", 1}),
    [](const auto& info) { return std::string(info.param.name); });
