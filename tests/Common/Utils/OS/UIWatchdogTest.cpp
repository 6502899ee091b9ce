#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <regex>
#include <thread>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>

#include <corvane/logging/logging.h>
#include <crash_client/crash_client.h>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/ui_watchdog.h"
#include "tests/support/HeldJumpingClock.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchFolder.h"

using namespace std::chrono;
using orvel_test::ScratchFolder;

namespace {

// Answers a fixed stack; can hold the monitor thread inside a capture until released.
class FakeCapturer : public StackCapturer
{
public:
    explicit FakeCapturer(std::optional<std::vector<StackFrame>> frames, std::atomic<bool>* destroyed = nullptr)
        : _frames(std::move(frames)), _destroyed(destroyed)
    {
    }
    ~FakeCapturer() override
    {
        if (_destroyed != nullptr)
            *_destroyed = true;
    }

    void prepare() override
    {
        std::lock_guard held(_lock);
        _prepared_on.push_back(std::this_thread::get_id());
        _captures_before_prepare = _calls;
    }
    std::optional<std::vector<StackFrame>> capture() override
    {
        std::unique_lock held(_lock);
        ++_calls;
        _changed.notify_all();
        _changed.wait(held, [&] { return !_hold; });
        return _frames;
    }

    int calls()
    {
        std::lock_guard held(_lock);
        return _calls;
    }
    std::vector<std::thread::id> prepared_on()
    {
        std::lock_guard held(_lock);
        return _prepared_on;
    }
    int captures_before_prepare()
    {
        std::lock_guard held(_lock);
        return _captures_before_prepare;
    }
    bool wait_for_calls(int count, milliseconds timeout)
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(held, orvel_test::load_scaled(timeout), [&] { return _calls >= count; });
    }
    void hold(bool on)
    {
        {
            std::lock_guard held(_lock);
            _hold = on;
        }
        _changed.notify_all();
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    int _calls = 0;
    std::vector<std::thread::id> _prepared_on;
    int _captures_before_prepare = -1;
    bool _hold = false;
    std::optional<std::vector<StackFrame>> _frames;
    std::atomic<bool>* _destroyed;
};

// Holds the monitor at its third reading, after the first window was judged, until released.
using JumpingClock = orvel_test::HeldJumpingClock<UIWatchdog::ClockReading>;

const std::vector<StackFrame> STACK = {{"main.cpp", 10, "main"}, {"window.cpp", 42, "MainWindow::paint"}};

class UIWatchdogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _reset();
        _fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Logger::set_output_fd_for_testing(_fd);
        Logger::ENABLE_DEBUG_LOG = true;
        crash_client::init(crash_client::Options{});
        Logger::SENTRY_ENABLED = true;
    }
    void TearDown() override
    {
        _reset();
        ::close(_fd);
    }
    static void _reset()
    {
        Logger::reset_for_testing();
        crash_client::testing::reset();
    }

    std::string output() const { return ScratchFolder::read_file(_file); }
    int count(const std::string& text) const
    {
        const std::string all = output();
        int found = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++found;
        return found;
    }

    // Runs the event loop (the timer beats) until `done` or the limit.
    static bool runEventsUntil(const std::function<bool()>& done, milliseconds limit = milliseconds(5000))
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > limit.count())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    static void runEventsFor(milliseconds span)
    {
        runEventsUntil([] { return false; }, span);
    }
    // Starts the watchdog, beats for a while, then blocks the GUI thread until the monitor has captured once.
    bool startAndFreezeUntilCaptured(UIWatchdog& watchdog, FakeCapturer& capturer)
    {
        watchdog.start_assuming_called_from_main_qt_thread(&_parent);
        runEventsFor(milliseconds(400));
        return capturer.wait_for_calls(1, milliseconds(5000));   // blocked: no events run
    }

    ScratchFolder _scratch;
    std::filesystem::path _file = _scratch / "log.txt";
    int _fd = -1;
    QObject _parent;
};

struct IntervalCase {
    const char* name;
    double timeout_sec;
    int interval_ms;
};

class UIWatchdogIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(UIWatchdogIntervalTest, HalfTheWindowTruncated)
{
    EXPECT_EQ(UIWatchdog::heartbeat_interval_ms(GetParam().timeout_sec), GetParam().interval_ms);
}

INSTANTIATE_TEST_SUITE_P(Cases, UIWatchdogIntervalTest, ::testing::Values(
    IntervalCase{"Default", ui_watchdog::TIMEOUT_SEC, 3500},
    IntervalCase{"SevenAndAHalf", 7.5, 3750},
    IntervalCase{"ThreePointZeroZeroOne", 3.001, 1500},
    IntervalCase{"Tiny", 0.003, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIWatchdogTest, DefaultStartLogsTimeoutAndBeatsEveryHalfWindow)
{
    UIWatchdog watchdog;
    watchdog.start_assuming_called_from_main_qt_thread(&_parent);
    const auto timers = _parent.findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1);
    EXPECT_EQ(timers[0]->interval(), 3500);
    EXPECT_TRUE(timers[0]->isActive());
    EXPECT_TRUE(std::regex_search(output(), std::regex(R"(\(DEBUG [0-9:.]+\) UI watchdog started \(timeout=7\.0s\)\n)")))
        << output();
    watchdog.stop();
    EXPECT_FALSE(timers[0]->isActive());
    EXPECT_TRUE(watchdog.wait_for_monitor_end_for_testing(milliseconds(2000)));
}

// The start runs inside the main window's deferred build: a refused monitor is said and undone, not thrown.
TEST_F(UIWatchdogTest, RefusedMonitorIsSaidLeavesNoTimerAndALaterStartRuns)
{
    auto capturer = std::make_shared<FakeCapturer>(STACK);
    UIWatchdog watchdog(0.3, capturer);
    {
        orvel_test::RefusedThreads refused(1);
        EXPECT_NO_THROW(watchdog.start_assuming_called_from_main_qt_thread(&_parent));
        EXPECT_EQ(refused.refused(), 1);
    }
    EXPECT_EQ(count("(WARNING "), 1) << output();
    EXPECT_EQ(count("no UI watchdog runs"), 1) << output();
    EXPECT_EQ(count("UI watchdog started"), 0);
    EXPECT_TRUE(_parent.findChildren<QTimer*>().isEmpty());

    watchdog.start_assuming_called_from_main_qt_thread(&_parent);
    EXPECT_EQ(count("UI watchdog started"), 1);
    ASSERT_EQ(_parent.findChildren<QTimer*>().size(), 1);
    EXPECT_TRUE(_parent.findChildren<QTimer*>()[0]->isActive());
    watchdog.stop();
    EXPECT_TRUE(watchdog.wait_for_monitor_end_for_testing(milliseconds(2000)));
}

TEST_F(UIWatchdogTest, BeatingThreadIsNeverReported)
{
    auto capturer = std::make_shared<FakeCapturer>(STACK);
    UIWatchdog watchdog(0.6, capturer);   // a beat every 300 ms: a busy machine must not look like a freeze
    watchdog.start_assuming_called_from_main_qt_thread(&_parent);
    runEventsFor(milliseconds(1800));
    watchdog.stop();
    EXPECT_EQ(capturer->calls(), 0);
    EXPECT_EQ(count("UI frozen"), 0);
}

TEST_F(UIWatchdogTest, ShortPauseUnderOneWindowIsNotReported)
{
    auto capturer = std::make_shared<FakeCapturer>(STACK);
    UIWatchdog watchdog(1.0, capturer);   // beats every 500 ms; the stall plus one period stays under a window
    watchdog.start_assuming_called_from_main_qt_thread(&_parent);
    runEventsFor(milliseconds(600));
    std::this_thread::sleep_for(milliseconds(150));   // the GUI thread stalls briefly
    runEventsFor(milliseconds(1500));
    watchdog.stop();
    EXPECT_EQ(capturer->calls(), 0);
}

// The GUI thread stays blocked for several windows: one warning, one report, one recovery line.
TEST_F(UIWatchdogTest, LongFreezeGivesOneReportAndOneRecovery)
{
    auto capturer = std::make_shared<FakeCapturer>(STACK);
    UIWatchdog watchdog(0.3, capturer);
    ASSERT_TRUE(startAndFreezeUntilCaptured(watchdog, *capturer));
    std::this_thread::sleep_for(milliseconds(1000));   // still frozen for three more windows
    ASSERT_TRUE(runEventsUntil([&] { return count("UI recovered from freeze") > 0; }));
    runEventsFor(milliseconds(300));   // monitoring again, beating
    watchdog.stop();

    EXPECT_EQ(capturer->calls(), 1);
    EXPECT_EQ(count("(WARNING "), 1);
    EXPECT_EQ(count(") UI frozen (ANR) at window.cpp:42 in MainWindow::paint\n"), 1) << output();
    EXPECT_EQ(count("(DEBUG "), 2);   // the start line and one recovery line
    const auto events = crash_client::testing::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["message"]["formatted"], "UI frozen (ANR) at window.cpp:42 in MainWindow::paint");
    EXPECT_EQ(events[0]["extra"]["main_thread_stack"],
              "  File \"main.cpp\", line 10, in main\n  File \"window.cpp\", line 42, in MainWindow::paint\n");
    EXPECT_EQ(events[0]["tags"]["anr.function"], "MainWindow::paint");
    EXPECT_EQ(events[0]["tags"]["anr.filename"], "window.cpp");
}

struct LateWakeCase {
    const char* name;
    nanoseconds steady_jump;
    nanoseconds boottime_jump;
};

class UIWatchdogLateWakeTest : public UIWatchdogTest, public ::testing::WithParamInterface<LateWakeCase> {};

// The whole process was held past a window: the GUI thread's overdue beat has not run yet, so that window says
// nothing. The GUI thread never beats here (no events run): the next window reports it.
TEST_P(UIWatchdogLateWakeTest, LateMonitorStartsAFreshWindow)
{
    auto capturer = std::make_shared<FakeCapturer>(STACK);
    auto clock = std::make_shared<JumpingClock>(GetParam().steady_jump, GetParam().boottime_jump, 2);
    UIWatchdog watchdog(0.3, capturer);
    watchdog.set_clock_for_testing([clock] { return clock->read(); });
    watchdog.start_assuming_called_from_main_qt_thread(&_parent);

    ASSERT_TRUE(clock->wait_until_held(milliseconds(5000)));
    EXPECT_EQ(capturer->calls(), 0);
    EXPECT_EQ(count("UI frozen"), 0) << output();
    EXPECT_EQ(count("; starting a fresh window\n"), 1) << output();
    clock->release();

    ASSERT_TRUE(capturer->wait_for_calls(1, milliseconds(5000)));
    watchdog.stop();   // the report is sent before the monitor looks at the stop again
    ASSERT_TRUE(watchdog.wait_for_monitor_end_for_testing(milliseconds(5000)));
    EXPECT_EQ(capturer->calls(), 1);
    EXPECT_EQ(count(") UI frozen (ANR) at window.cpp:42 in MainWindow::paint\n"), 1) << output();
    EXPECT_EQ(crash_client::testing::events().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, UIWatchdogLateWakeTest, ::testing::Values(
    LateWakeCase{"HeldProcess", seconds(8), seconds(8)},
    LateWakeCase{"Suspended", nanoseconds(0), seconds(60)}),
    [](const auto& info) { return std::string(info.param.name); });

// The monitor's clock read ahead by `first` from the first wake on (a hold that ended then) and by `every` more at
// each reading (a monitor that always wakes a little late, as on a busy machine).
class LateClock
{
public:
    LateClock(nanoseconds first, nanoseconds every) : _first(first), _every(every) {}

    UIWatchdog::ClockReading read()
    {
        std::lock_guard held(_lock);
        const nanoseconds now = steady_clock::now().time_since_epoch();
        const nanoseconds ahead = _readings == 0 ? nanoseconds(0) : _first + _readings * _every;
        ++_readings;
        _changed.notify_all();
        return {now + ahead, now + ahead};
    }
    int readings()
    {
        std::lock_guard held(_lock);
        return _readings;
    }
    bool wait_for_readings(int count, milliseconds timeout)
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(held, orvel_test::load_scaled(timeout), [&] { return _readings >= count; });
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    int _readings = 0;
    const nanoseconds _first;
    const nanoseconds _every;
};

struct LateJudgeCase {
    const char* name;
    nanoseconds first_late;
    nanoseconds every_late;
    bool resumes;   // the GUI thread runs again once the monitor has woken
};

class UIWatchdogLateJudgeTest : public UIWatchdogTest, public ::testing::WithParamInterface<LateJudgeCase> {};

// No beat in the first window (the test runs no events until the monitor woke). A monitor woken a little late, by
// less than a beat, may have come out of a hold of the whole process together with the GUI thread, whose overdue beat
// then runs at once: that is no freeze. A GUI thread that stays stuck is still reported, at the window's end or a
// beat after it, never a window later.
TEST_P(UIWatchdogLateJudgeTest, LateMonitorGivesTheGuiThreadItsOverdueBeat)
{
    auto capturer = std::make_shared<FakeCapturer>(STACK);
    auto clock = std::make_shared<LateClock>(GetParam().first_late, GetParam().every_late);
    UIWatchdog watchdog(1.0, capturer);   // a beat every 500 ms
    watchdog.set_clock_for_testing([clock] { return clock->read(); });
    watchdog.start_assuming_called_from_main_qt_thread(&_parent);

    if (GetParam().resumes) {
        ASSERT_TRUE(clock->wait_for_readings(2, milliseconds(5000)));   // the first window's wake
        std::this_thread::sleep_for(milliseconds(30));                   // still held: a judgement now finds no beat
        // The grace's end and a whole window after it.
        ASSERT_TRUE(runEventsUntil([&] { return clock->readings() >= 5; }));
        watchdog.stop();
        ASSERT_TRUE(watchdog.wait_for_monitor_end_for_testing(milliseconds(5000)));
        EXPECT_EQ(capturer->calls(), 0);
        EXPECT_EQ(count("UI frozen"), 0) << output();
        EXPECT_TRUE(crash_client::testing::events().empty());
    } else {
        ASSERT_TRUE(capturer->wait_for_calls(1, milliseconds(5000)));
        EXPECT_LE(clock->readings(), 3);   // the window's start and wake, and at most a grace's end
        watchdog.stop();
        ASSERT_TRUE(watchdog.wait_for_monitor_end_for_testing(milliseconds(5000)));
        EXPECT_EQ(capturer->calls(), 1);
        EXPECT_EQ(count(") UI frozen (ANR) at window.cpp:42 in MainWindow::paint\n"), 1) << output();
        EXPECT_EQ(crash_client::testing::events().size(), 1u);
    }
    EXPECT_EQ(count("; starting a fresh window"), 0) << output();
}

INSTANTIATE_TEST_SUITE_P(Cases, UIWatchdogLateJudgeTest, ::testing::Values(
    LateJudgeCase{"HeldAcrossTheWindowEnd", milliseconds(300), nanoseconds(0), true},
    LateJudgeCase{"HeldUntilJustAfterTheWindowEnd", milliseconds(10), nanoseconds(0), true},
    LateJudgeCase{"HeldAcrossTheWindowEndOnABusyMachine", milliseconds(300), milliseconds(60), true},
    LateJudgeCase{"StuckOnTime", nanoseconds(0), nanoseconds(0), false},
    LateJudgeCase{"StuckAfterAHoldAcrossTheWindowEnd", milliseconds(300), nanoseconds(0), false},
    LateJudgeCase{"StuckOnABusyMachine", nanoseconds(0), milliseconds(60), false}),
    [](const auto& info) { return std::string(info.param.name); });

// What a capture needs is loaded by the monitor, once and before its first capture, never by the GUI thread: a
// freeze inside the dynamic loader must not hold up its own report.
TEST_F(UIWatchdogTest, TheMonitorPreparesTheCapturerBeforeItsFirstCapture)
{
    auto capturer = std::make_shared<FakeCapturer>(STACK);
    UIWatchdog watchdog(0.3, capturer);
    ASSERT_TRUE(startAndFreezeUntilCaptured(watchdog, *capturer));
    ASSERT_TRUE(runEventsUntil([&] { return count("UI recovered from freeze") > 0; }));
    watchdog.stop();
    ASSERT_TRUE(watchdog.wait_for_monitor_end_for_testing(milliseconds(2000)));

    const std::vector<std::thread::id> prepared_on = capturer->prepared_on();
    ASSERT_EQ(prepared_on.size(), 1u);
    EXPECT_NE(prepared_on[0], std::this_thread::get_id());
    EXPECT_EQ(capturer->captures_before_prepare(), 0);
}

struct StacklessCase {
    const char* name;
    std::optional<std::vector<StackFrame>> frames;
    const char* stack_text;
};

class UIWatchdogStacklessTest : public UIWatchdogTest, public ::testing::WithParamInterface<StacklessCase> {};

TEST_P(UIWatchdogStacklessTest, ReportsWithoutLocation)
{
    auto capturer = std::make_shared<FakeCapturer>(GetParam().frames);
    UIWatchdog watchdog(0.3, capturer);
    watchdog.start_assuming_called_from_main_qt_thread(&_parent);
    ASSERT_TRUE(capturer->wait_for_calls(1, milliseconds(5000)));
    watchdog.stop();
    ASSERT_TRUE(watchdog.wait_for_monitor_end_for_testing(milliseconds(5000)));
    EXPECT_EQ(count(") UI frozen (ANR)\n"), 1) << output();
    const auto events = crash_client::testing::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["message"]["formatted"], "UI frozen (ANR)");
    EXPECT_EQ(events[0]["extra"]["main_thread_stack"], GetParam().stack_text);
    EXPECT_FALSE(events[0]["tags"].contains("anr.function"));
    EXPECT_FALSE(events[0]["tags"].contains("anr.filename"));
    EXPECT_EQ(events[0]["fingerprint"], nlohmann::json::array({"ui-watchdog-anr", "unknown"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, UIWatchdogStacklessTest, ::testing::Values(
    StacklessCase{"NotObtainable", std::nullopt, "<unable to capture main thread stack>"},
    StacklessCase{"EmptyStack", std::vector<StackFrame>{}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIWatchdogTest, StopDuringWindowEndsWithoutReport)
{
    auto capturer = std::make_shared<FakeCapturer>(STACK);
    UIWatchdog watchdog(0.3, capturer);
    watchdog.start_assuming_called_from_main_qt_thread(&_parent);
    watchdog.stop();   // no beat yet in this window
    EXPECT_TRUE(watchdog.wait_for_monitor_end_for_testing(milliseconds(200)));
    EXPECT_EQ(capturer->calls(), 0);
    EXPECT_EQ(count("UI frozen"), 0);
}

TEST_F(UIWatchdogTest, StopDuringFreezeEndsRecoveryWaitSilently)
{
    auto capturer = std::make_shared<FakeCapturer>(STACK);
    UIWatchdog watchdog(0.3, capturer);
    watchdog.start_assuming_called_from_main_qt_thread(&_parent);
    ASSERT_TRUE(capturer->wait_for_calls(1, milliseconds(5000)));
    ASSERT_TRUE(runEventsUntil([&] { return count("UI frozen") > 0; }));
    watchdog.stop();
    EXPECT_TRUE(watchdog.wait_for_monitor_end_for_testing(milliseconds(200)));
    EXPECT_EQ(count("UI recovered from freeze"), 0);
}

TEST_F(UIWatchdogTest, StopBeforeStartIsFinal)
{
    auto capturer = std::make_shared<FakeCapturer>(STACK);
    UIWatchdog watchdog(0.3, capturer);
    watchdog.stop();
    watchdog.stop();
    watchdog.start_assuming_called_from_main_qt_thread(&_parent);
    EXPECT_TRUE(watchdog.wait_for_monitor_end_for_testing(milliseconds(200)));
    EXPECT_EQ(capturer->calls(), 0);
}

// The monitor thread keeps its state alive after the owner is gone, and ends on its own.
TEST_F(UIWatchdogTest, OwnerGoneWhileMonitorInsideReport)
{
    std::atomic<bool> capturer_destroyed{false};
    auto capturer = std::make_shared<FakeCapturer>(STACK, &capturer_destroyed);
    capturer->hold(true);
    std::weak_ptr<FakeCapturer> weak = capturer;
    {
        UIWatchdog watchdog(0.3, std::move(capturer));
        watchdog.start_assuming_called_from_main_qt_thread(&_parent);
        ASSERT_TRUE(weak.lock()->wait_for_calls(1, milliseconds(5000)));
    }
    weak.lock()->hold(false);
    ASSERT_TRUE(runEventsUntil([&] { return capturer_destroyed.load(); }));
    EXPECT_EQ(count("UI frozen (ANR) at"), 1);
    EXPECT_EQ(count("UI recovered from freeze"), 0);
}

}   // namespace
