#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <crash_client/crash_client.h>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/QuitDeadline.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextOrder.h"

namespace {

using namespace std::chrono_literals;
using orvel_test::ScratchFolder;

// The GUI thread as it stands in a hung quit; counts its captures.
class StandingCapturer : public StackCapturer
{
public:
    std::optional<std::vector<StackFrame>> capture() override
    {
        ++captures;
        return std::vector<StackFrame>{{"main.cpp", 10, "main"}, {"camera.cpp", 77, "Camera::remove_listener"}};
    }
    std::atomic<int> captures{0};
};

class QuitDeadlineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Logger::reset_for_testing();
        crash_client::testing::reset();
        _fd = ::open((_scratch / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Logger::set_output_fd_for_testing(_fd);
        crash_client::init(crash_client::Options{});
        Logger::SENTRY_ENABLED = true;
    }
    void TearDown() override
    {
        Logger::reset_for_testing();
        crash_client::testing::reset();
        ::close(_fd);
    }

    std::string log() const { return ScratchFolder::read_file(_scratch / "log.txt"); }

    // A deadline whose ending hands its status over instead of ending the test program.
    std::unique_ptr<QuitDeadline> make(double timeout_sec)
    {
        return std::make_unique<QuitDeadline>(timeout_sec, capturer, [this](int status) { _ended.set_value(status); });
    }
    std::optional<int> ended_status(std::chrono::milliseconds limit)
    {
        if (_ended_future.wait_for(orvel_test::load_scaled(limit)) != std::future_status::ready)
            return std::nullopt;
        return _ended_future.get();
    }

    std::shared_ptr<StandingCapturer> capturer = std::make_shared<StandingCapturer>();

private:
    ScratchFolder _scratch;
    int _fd = -1;
    std::promise<int> _ended;
    std::future<int> _ended_future = _ended.get_future();
};

TEST_F(QuitDeadlineTest, PastItsBoundItNamesWhatTheQuitWaitsForReportsTheFreezeAndEndsTheProcess)
{
    const auto deadline = make(0.2);
    // Named before the arming: a busy machine may hold this thread past the short bound between two calls.
    deadline->waiting_for("the settings dialog's pending saves");
    deadline->waiting_for("BackendManager.terminate: the cameras' stop");
    deadline->arm();

    EXPECT_EQ(ended_status(10s), quit_deadline::EXIT_STATUS);
    ASSERT_TRUE(deadline->wait_for_thread_end_for_testing(orvel_test::load_scaled(5s)));
    const std::string text = log();
    EXPECT_TRUE(orvel_test::in_order(
        text, {"(ERROR ", ") QuitDeadline: the quit has not finished within 0.2 s; it waits for BackendManager.terminate: "
                          "the cameras' stop; ending the process with status 3\n",
               ") UI frozen (ANR) in the quit at camera.cpp:77 in Camera::remove_listener\n",
               ") QuitDeadline: the GUI thread's stack:\n  File \"main.cpp\", line 10, in main\n"
               "  File \"camera.cpp\", line 77, in Camera::remove_listener\n"}))
        << text;
    EXPECT_EQ(orvel_test::occurrences(text, "pending saves"), 0u) << text;
    EXPECT_EQ(capturer->captures.load(), 1);
    const auto events = crash_client::testing::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["message"]["formatted"], "UI frozen (ANR) in the quit at camera.cpp:77 in Camera::remove_listener");
}

// A test program that builds windows is not the program: its quits that hang are only logged.
TEST_F(QuitDeadlineTest, UnlessTheProgramsMainLetsItTheBoundOnlyLogs)
{
    QuitDeadline deadline(0.1, capturer);
    deadline.arm();
    ASSERT_TRUE(deadline.wait_for_thread_end_for_testing(orvel_test::load_scaled(10s)));
    EXPECT_TRUE(orvel_test::in_order(
        log(), {"QuitDeadline: the quit has not finished within 0.1 s; it waits for the quit order",
                "UI frozen (ANR) in the quit at ",
                "QuitDeadline: the process goes on: only the program's main lets the bound end it"}))
        << log();
}

// A quit that ends in time, by its last step or by the window's teardown, ends nothing and reports nothing.
struct FinishCase {
    const char* name;
    bool destroyed;
};

class QuitDeadlineFinishTest : public QuitDeadlineTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(QuitDeadlineFinishTest, AQuitThatFinishesInTimeEndsNothing)
{
    auto deadline = make(quit_deadline::TIMEOUT_SEC);
    deadline->arm();
    deadline->waiting_for("the event loop's end");
    if (GetParam().destroyed) {
        deadline.reset();
        // The thread held the capturer with the rest of its state until it ended.
        const auto limit = std::chrono::steady_clock::now() + orvel_test::load_scaled(5s);
        while (capturer.use_count() > 1 && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(10ms);   // polling the thread's end
        EXPECT_EQ(capturer.use_count(), 1);
    } else {
        deadline->finish();
        EXPECT_TRUE(deadline->wait_for_thread_end_for_testing(orvel_test::load_scaled(5s)));
    }
    EXPECT_FALSE(ended_status(0ms).has_value());
    EXPECT_EQ(capturer->captures.load(), 0);
    EXPECT_EQ(orvel_test::occurrences(log(), "QuitDeadline"), 0u) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitDeadlineFinishTest, ::testing::Values(
    FinishCase{"Finished", false},
    FinishCase{"Destroyed", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoundCase {
    const char* name;
    std::optional<std::string> value;   // none: unset
    double bound_sec;
    bool warned;
};

class QuitDeadlineBoundTest : public QuitDeadlineTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(QuitDeadlineBoundTest, TestsMayOnlyShortenTheBound)
{
    const orvel_test::ScopedEnv variable(quit_deadline::TIMEOUT_VARIABLE, GetParam().value);
    EXPECT_EQ(quit_deadline::timeout_sec_from_environment(), GetParam().bound_sec);
    EXPECT_EQ(orvel_test::occurrences(log(), "QuitDeadline: ORVEL_QUIT_TIMEOUT_SEC="), GetParam().warned ? 1u : 0u)
        << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitDeadlineBoundTest, ::testing::Values(
    BoundCase{"Unset", std::nullopt, quit_deadline::TIMEOUT_SEC, false},
    BoundCase{"Whole", "5", 5.0, false},
    BoundCase{"Fraction", "0.5", 0.5, false},
    BoundCase{"TheDefault", "20", 20.0, false},
    BoundCase{"Longer", "21", quit_deadline::TIMEOUT_SEC, true},
    BoundCase{"Zero", "0", quit_deadline::TIMEOUT_SEC, true},
    BoundCase{"Negative", "-3", quit_deadline::TIMEOUT_SEC, true},
    BoundCase{"Empty", "", quit_deadline::TIMEOUT_SEC, true},
    BoundCase{"WithAUnit", "5s", quit_deadline::TIMEOUT_SEC, true},
    BoundCase{"NotANumber", "soon", quit_deadline::TIMEOUT_SEC, true},
    BoundCase{"Infinite", "inf", quit_deadline::TIMEOUT_SEC, true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
