#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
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

// The same when the context's threads would find no descriptor for their pollers: at a small open file limit.
TEST(ZmqLazyNoDescriptorTest, TheFirstSocketFailsAndTheNextServes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Context context;
            rlimit kept{};
            if (context.handle == nullptr || ::getrlimit(RLIMIT_NOFILE, &kept) != 0)
                std::_Exit(2);
            const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);   // the lowest free number
            if (probe < 0)
                std::_Exit(2);
            ::close(probe);
            rlimit lowered = kept;
            lowered.rlim_cur = static_cast<rlim_t>(probe) + 2;   // room for two more only
            if (::setrlimit(RLIMIT_NOFILE, &lowered) != 0)
                std::_Exit(2);
            void* first = zmq_socket(context.handle, ZMQ_PAIR);
            if (first != nullptr || zmq_errno() != EMFILE)
                std::_Exit(3);
            if (::setrlimit(RLIMIT_NOFILE, &kept) != 0)
                std::_Exit(2);
            Socket next{zmq_socket(context.handle, ZMQ_PAIR)};
            if (next.handle == nullptr)
                std::_Exit(4);
            std::_Exit(zmq_bind(next.handle, "inproc://zmq-lazy-after-no-descriptor") == 0 ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

// A TCP endpoint's address is resolved with a descriptor of its own: with none left the bind fails with EMFILE, and
// succeeds once there is one.
TEST(ZmqLazyNoDescriptorTest, ATcpBindFailsWithNoDescriptorLeftAndServesAfter)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Context context;
            Socket socket{zmq_socket(context.handle, ZMQ_PULL)};
            rlimit kept{};
            const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);   // the lowest free number
            if (socket.handle == nullptr || ::getrlimit(RLIMIT_NOFILE, &kept) != 0 || probe < 0)
                std::_Exit(2);
            ::close(probe);
            rlimit lowered = kept;
            lowered.rlim_cur = static_cast<rlim_t>(probe);   // none left
            if (::setrlimit(RLIMIT_NOFILE, &lowered) != 0)
                std::_Exit(2);
            if (zmq_bind(socket.handle, "tcp://127.0.0.1:*") != -1 || zmq_errno() != EMFILE)
                std::_Exit(3);
            if (::setrlimit(RLIMIT_NOFILE, &kept) != 0)
                std::_Exit(2);
            std::_Exit(zmq_bind(socket.handle, "tcp://127.0.0.1:*") == 0 ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}
