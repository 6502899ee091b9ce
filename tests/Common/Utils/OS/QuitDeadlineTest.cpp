#include <fcntl.h>
#include <unistd.h>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <crash_client/crash_client.h>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/QuitDeadline.h"
#include "Common/Utils/OS/TerminationRequest.h"
#include "tests/support/HeldJumpingClock.h"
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

// Holds the watcher at its wake, past its bound, until released.
using HeldClock = orvel_test::HeldJumpingClock<QuitDeadline::ClockReading>;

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
    std::unique_ptr<QuitDeadline> make(double timeout_sec,
                                       double report_timeout_sec = quit_deadline::REPORT_TIMEOUT_SEC)
    {
        return std::make_unique<QuitDeadline>(
            timeout_sec, capturer, [this](int status) { _ended.set_value(status); }, report_timeout_sec);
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

// The log's writes block for good (a pipe no one reads): the report's own bound still lets the process end, and
// the report goes on once the log takes lines again.
TEST_F(QuitDeadlineTest, ALogThatBlocksCannotHoldTheEndPastTheReportsBound)
{
    int fds[2] = {-1, -1};
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    const std::string filler(4096, 'f');
    while (::write(fds[1], filler.data(), filler.size()) > 0) {
    }
    ::fcntl(fds[1], F_SETFL, 0);
    Logger::set_output_fd_for_testing(fds[1]);

    const auto deadline = make(0.2, 0.5);
    deadline->waiting_for("the main window's teardown");
    deadline->arm();
    EXPECT_EQ(ended_status(10s), quit_deadline::EXIT_STATUS);
    ASSERT_TRUE(deadline->wait_for_thread_end_for_testing(orvel_test::load_scaled(5s)));

    // Drained, the pipe lets the held report through; read until its last line.
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    std::string text;
    const auto limit = std::chrono::steady_clock::now() + orvel_test::load_scaled(10s);
    while (text.find("QuitDeadline: the GUI thread's stack:") == std::string::npos
           && std::chrono::steady_clock::now() < limit) {
        char buffer[65536];
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        else
            std::this_thread::sleep_for(10ms);   // polling the pipe
    }
    Logger::set_output_fd_for_testing(-1);
    EXPECT_TRUE(orvel_test::in_order(
        text, {"QuitDeadline: the quit has not finished within 0.2 s; it waits for the main window's teardown",
               "QuitDeadline: the GUI thread's stack:"}))
        << text.substr(text.find_first_not_of('f') == std::string::npos ? 0 : text.find_first_not_of('f'));
    ::close(fds[0]);
    ::close(fds[1]);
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

// The whole process was held past the bound (a stopped process, steal time, swap) or the machine suspended while
// the quit ran: the watcher resumes with the GUI thread, whose next step has not run yet. The quit gets a grace; a
// quit still hung after it is ended as at the bound.
struct HoldCase {
    const char* name;
    std::chrono::nanoseconds steady_jump;
    std::chrono::nanoseconds boottime_jump;
    bool finishes;   // the quit's last step comes once the process resumed
};

class QuitBoundAfterAHold : public QuitDeadlineTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(QuitBoundAfterAHold, TheQuitGetsAGraceAfterTheResume)
{
    Logger::ENABLE_DEBUG_LOG = true;
    auto clock = std::make_shared<HeldClock>(GetParam().steady_jump, GetParam().boottime_jump, 1);
    const auto deadline = make(0.2);
    deadline->set_clock_for_testing([clock] { return clock->read(); });
    deadline->waiting_for("a quick save");
    deadline->arm();

    ASSERT_TRUE(clock->wait_until_held(10s));
    if (GetParam().finishes)
        deadline->finish();
    clock->release();

    if (GetParam().finishes) {
        ASSERT_TRUE(deadline->wait_for_thread_end_for_testing(orvel_test::load_scaled(10s)));
        EXPECT_FALSE(ended_status(0ms).has_value());
    } else {
        EXPECT_EQ(ended_status(10s), quit_deadline::EXIT_STATUS);
        ASSERT_TRUE(deadline->wait_for_thread_end_for_testing(orvel_test::load_scaled(5s)));
    }
    const std::string text = log();
    const std::size_t endings = GetParam().finishes ? 0u : 1u;
    EXPECT_EQ(orvel_test::occurrences(text, "; the quit gets 1.0 s more\n"), 1u) << text;
    EXPECT_EQ(orvel_test::occurrences(
                  text, "QuitDeadline: the quit has not finished within 0.2 s; it waits for a quick save; ending the "
                        "process with status 3\n"),
              endings)
        << text;
    EXPECT_EQ(orvel_test::occurrences(text, "UI frozen (ANR) in the quit"), endings) << text;
    EXPECT_EQ(capturer->captures.load(), static_cast<int>(endings));
    EXPECT_EQ(crash_client::testing::events().size(), endings);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitBoundAfterAHold, ::testing::Values(
    HoldCase{"HeldProcessThenQuickFinish", 3s, 3s, true},
    HoldCase{"HeldProcessStillHung", 3s, 3s, false},
    HoldCase{"SuspendedThenQuickFinish", 0s, 60s, true}),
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

// The program's one bound for the process, in a forked child, since it ends the process with _exit: armed at the
// quit's first instant, it holds past every teardown, an exit handler's included, and names the last step reached.
enum class Arming { QuitOrdersFirstStep, TerminationSignal, SignalBeforeTheBoundExisted };

struct ProcessBoundCase {
    const char* name;
    Arming arming;
    const char* report;   // the line's part that says what the quit waits for
};

class QuitDeadlineProcessBoundTest : public ::testing::TestWithParam<ProcessBoundCase>
{
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
};

[[noreturn]] void _held_for_good()
{
    for (;;)
        ::pause();
}

// The step is named before the arming where it can be: a busy machine may hold this thread past the short bound.
TEST_P(QuitDeadlineProcessBoundTest, EndsAProcessHeldInItsExitHandlersAtTheBound)
{
    EXPECT_EXIT(
        {
            ::setenv(quit_deadline::TIMEOUT_VARIABLE, "0.3", 1);
            Logger::set_output_fd_for_testing(STDERR_FILENO);
            if (GetParam().arming == Arming::SignalBeforeTheBoundExisted) {
                TerminationRequest::note_now();
                QuitDeadline::arm_process_bound_from_signal();
            }
            QuitDeadline::let_the_bound_end_the_process();
            QuitDeadline::process_waits_for("the exit handlers and static destructors");
            if (GetParam().arming == Arming::QuitOrdersFirstStep)
                QuitDeadline::process_bound()->arm();
            if (GetParam().arming == Arming::TerminationSignal) {
                // What the program's handler does, async-signal-safe.
                TerminationRequest::note_now();
                QuitDeadline::arm_process_bound_from_signal();
            }
            std::atexit(&_held_for_good);
            std::exit(0);
        },
        ::testing::ExitedWithCode(quit_deadline::EXIT_STATUS),
        std::string("QuitDeadline: the quit has not finished within 0.3 s; it waits for ") + GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitDeadlineProcessBoundTest, ::testing::Values(
    ProcessBoundCase{"ByTheQuitOrdersFirstStep", Arming::QuitOrdersFirstStep,
                     "the exit handlers and static destructors; ending the process with status 3"},
    ProcessBoundCase{"ByATerminationSignal", Arming::TerminationSignal,
                     "the exit handlers and static destructors; ending the process with status 3"},
    ProcessBoundCase{"ByASignalBeforeTheBoundExisted", Arming::SignalBeforeTheBoundExisted, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A start held in a step past the bound, counted from the signal: the step is named.
TEST(QuitDeadlineProcessTest, ASignalDuringAHeldStartEndsItAtTheBoundNamingTheStep)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            ::setenv(quit_deadline::TIMEOUT_VARIABLE, "0.3", 1);
            Logger::set_output_fd_for_testing(STDERR_FILENO);
            QuitDeadline::let_the_bound_end_the_process();
            QuitDeadline::process_waits_for("the start's variant preparation");
            TerminationRequest::note_now();
            QuitDeadline::arm_process_bound_from_signal();
            _held_for_good();
        },
        ::testing::ExitedWithCode(quit_deadline::EXIT_STATUS),
        "it waits for the start's variant preparation; ending the process with status 3");
}

// Unarmed, or armed and ended in time, the bound leaves the process its own status.
TEST(QuitDeadlineProcessTest, AProcessThatEndsInTimeKeepsItsStatus)
{
    // A fresh process: exit() runs the exit handlers, and a fork of this one would wait there for the threads of
    // whatever earlier tests of the binary started (Qt's D-Bus thread), which a fork does not have.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Logger::set_output_fd_for_testing(STDERR_FILENO);
            QuitDeadline::let_the_bound_end_the_process();
            QuitDeadline::process_bound()->arm();
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(
        {
            QuitDeadline::let_the_bound_end_the_process();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}   // namespace
