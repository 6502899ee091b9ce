#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include <corvane/logging/logging.h>
#include <crash_client/crash_client.h>

#include "Common/Utils/OS/Logger.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchFolder.h"

using namespace std::chrono;
using orvel_test::ScratchFolder;

namespace {

system_clock::time_point g_fixed_now;

system_clock::time_point _fixed_clock()
{
    return g_fixed_now;
}

system_clock::time_point _local_time(int hour, int minute, int second, int microsecond)
{
    std::tm local = {};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 5;
    local.tm_mday = 15;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local)) + microseconds(microsecond);
}

void _reset_all()
{
    Logger::reset_for_testing();
    crash_client::testing::reset();
    corvane::logging::testing::reset();
}

// Lines go into a scratch file through the descriptor seam; the clock stands at 14:03:27.123456.
class LoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _reset_all();
        _fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(_fd, 0);
        Logger::set_output_fd_for_testing(_fd);
        g_fixed_now = _local_time(14, 3, 27, 123456);
        Logger::set_clock_for_testing(&_fixed_clock);
    }

    void TearDown() override
    {
        _reset_all();
        ::close(_fd);
    }

    std::string output() const { return ScratchFolder::read_file(_file); }

    static void enableCrashReporting()
    {
        crash_client::init(crash_client::Options{});
        Logger::SENTRY_ENABLED = true;
        Logger::SENTRY_NATIVE_ENABLED = true;
    }

    ScratchFolder _scratch;
    std::filesystem::path _file = _scratch / "out.txt";
    int _fd = -1;
};

struct LineCase {
    const char* name;
    std::function<void()> log;
    std::string expected;
};

class LoggerLineTest : public LoggerTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LoggerLineTest, WritesLineInLayout)
{
    Logger::ENABLE_DEBUG_LOG = true;
    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    Logger::ENABLE_DEBUG_STARTUP_LOG = true;
    GetParam().log();
    EXPECT_EQ(output(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoggerLineTest, ::testing::Values(
    LineCase{"Info", [] { Logger::logi("Camera lost", 2); }, "Camera lost 2\n"},
    LineCase{"Warning", [] { Logger::logw("Camera lost", 2); }, "(WARNING 14:03:27.123) Camera lost 2\n"},
    LineCase{"Error", [] { Logger::loge("Camera lost", 2); }, "(ERROR 14:03:27.123) Camera lost 2\n"},
    LineCase{"Debug", [] { Logger::logd("a"); }, "(DEBUG 14:03:27.123) a\n"},
    LineCase{"FrameDebug", [] { Logger::logdf("a"); }, "(FRAMEDEBUG 14:03:27.123) a\n"},
    LineCase{"Startup", [] { Logger::log_startup("a"); }, "(STARTUP 14:03:27.123) a\n"},
    LineCase{"Import", [] { Logger::log_import("a"); }, "(IMPORT 14:03:27.123) a\n"},
    LineCase{"InfoNoValues", [] { Logger::logi(); }, "\n"},
    LineCase{"WarningNoValues", [] { Logger::logw(); }, "(WARNING 14:03:27.123)\n"},
    LineCase{"WarningOneEmptyText", [] { Logger::logw(""); }, "(WARNING 14:03:27.123) \n"},
    LineCase{"LineBreaksUnchanged", [] { Logger::loge("first\nsecond", "x"); },
             "(ERROR 14:03:27.123) first\nsecond x\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TimestampCase {
    const char* name;
    int hour, minute, second, microsecond;
    const char* expected;
};

class LoggerTimestampTest : public LoggerTest, public ::testing::WithParamInterface<TimestampCase> {};

TEST_P(LoggerTimestampTest, FormatsLocalTimeWithTruncatedMilliseconds)
{
    const TimestampCase& c = GetParam();
    g_fixed_now = _local_time(c.hour, c.minute, c.second, c.microsecond);
    EXPECT_EQ(Logger::get_timestamp(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoggerTimestampTest, ::testing::Values(
    TimestampCase{"Afternoon", 14, 3, 27, 123456, "14:03:27.123"},
    TimestampCase{"ZeroPadded", 9, 5, 3, 400, "09:05:03.000"},
    TimestampCase{"TruncatedNotRounded", 14, 3, 27, 999999, "14:03:27.999"},
    TimestampCase{"Midnight", 0, 0, 0, 0, "00:00:00.000"},
    TimestampCase{"LastSecond", 23, 59, 59, 500000, "23:59:59.500"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoggerTest, TimestampReadsSystemClockWithoutSeam)
{
    Logger::set_clock_for_testing(nullptr);
    EXPECT_TRUE(std::regex_match(Logger::get_timestamp(), std::regex(R"(\d\d:\d\d:\d\d\.\d\d\d)")));
}

struct ValueCase {
    const char* name;
    std::function<void()> log;
    std::string expected;
};

class LoggerValueTest : public LoggerTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(LoggerValueTest, WritesValueText)
{
    GetParam().log();
    EXPECT_EQ(output(), GetParam().expected + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, LoggerValueTest, ::testing::Values(
    ValueCase{"StdString", [] { Logger::logi(std::string("text")); }, "text"},
    ValueCase{"CString", [] { const char* t = "c text"; Logger::logi(t); }, "c text"},
    ValueCase{"StringView", [] { Logger::logi(std::string_view("view")); }, "view"},
    ValueCase{"QStringAsUtf8", [] { Logger::logi(QString::fromUtf8("Größe")); }, "Größe"},
    ValueCase{"NegativeInteger", [] { Logger::logi(-5); }, "-5"},
    ValueCase{"LargeUnsigned", [] { Logger::logi(18446744073709551615ULL); }, "18446744073709551615"},
    ValueCase{"ByteIsNumber", [] { Logger::logi(static_cast<unsigned char>(200)); }, "200"},
    ValueCase{"True", [] { Logger::logi(true); }, "True"},
    ValueCase{"False", [] { Logger::logi(false); }, "False"},
    ValueCase{"EmptyOptional", [] { Logger::logi(std::optional<int>()); }, "None"},
    ValueCase{"FilledOptional", [] { Logger::logi(std::optional<std::string>("x")); }, "x"},
    ValueCase{"Nullopt", [] { Logger::logi(std::nullopt); }, "None"},
    ValueCase{"Nullptr", [] { Logger::logi(nullptr); }, "None"},
    ValueCase{"Exception", [] { Logger::logi(std::runtime_error("disk gone")); }, "disk gone"},
    ValueCase{"ExceptionByBase", [] {
        const std::exception& e = std::invalid_argument("bad");
        Logger::logi(e);
    }, "bad"},
    ValueCase{"IntegralFloat", [] { Logger::logi(7.0); }, "7.0"},
    ValueCase{"ShortestFloat", [] { Logger::logi(3.001); }, "3.001"},
    ValueCase{"SmallFloat", [] { Logger::logi(0.00001); }, "1e-05"},
    ValueCase{"LargeFloat", [] { Logger::logi(1e16); }, "1e+16"},
    ValueCase{"SinglePrecision", [] { Logger::logi(0.5f); }, "0.5"},
    ValueCase{"MixedJoinedByBlanks", [] { Logger::logi("a", 1, true, 2.5, std::nullopt); }, "a 1 True 2.5 None"}),
    [](const auto& info) { return std::string(info.param.name); });

static_assert(!logger_detail::Loggable<std::vector<int>>);
static_assert(!logger_detail::Loggable<std::filesystem::path>);
static_assert(!logger_detail::Loggable<char>);
static_assert(!logger_detail::Loggable<void*>);
static_assert(logger_detail::Loggable<std::optional<double>>);

// Which step comes first is seen from the breadcrumb observer: had the line been written yet?
struct SwitchCase {
    const char* name;
    std::atomic<bool>* flag;
    std::function<void()> log;
    const char* level;
    const char* category;
    bool line_before_breadcrumb;
};

class LoggerSwitchTest : public LoggerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LoggerSwitchTest, SwitchOffSuppressesLineButKeepsBreadcrumb)
{
    enableCrashReporting();
    GetParam().log();
    EXPECT_EQ(output(), "");
    const auto crumbs = crash_client::testing::breadcrumbs();
    ASSERT_EQ(crumbs.size(), 1u);
    EXPECT_EQ(crumbs[0].level, GetParam().level);
    EXPECT_EQ(crumbs[0].category, GetParam().category);
    EXPECT_EQ(crumbs[0].message, "frame 7");
    const auto native = corvane::logging::testing::breadcrumbs();
    ASSERT_EQ(native.size(), 1u);
    EXPECT_EQ(native[0].category, std::string("app_") + GetParam().category);
}

TEST_P(LoggerSwitchTest, SwitchOnWritesLineInItsOrder)
{
    enableCrashReporting();
    *GetParam().flag = true;
    std::optional<bool> line_written_at_breadcrumb;
    crash_client::testing::set_breadcrumb_observer(
        [&](const crash_client::Breadcrumb&) { line_written_at_breadcrumb = !output().empty(); });
    GetParam().log();
    EXPECT_NE(output(), "");
    ASSERT_TRUE(line_written_at_breadcrumb.has_value());
    EXPECT_EQ(*line_written_at_breadcrumb, GetParam().line_before_breadcrumb);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoggerSwitchTest, ::testing::Values(
    SwitchCase{"Debug", &Logger::ENABLE_DEBUG_LOG, [] { Logger::logd("frame", 7); }, "debug", "log", true},
    SwitchCase{"FrameDebug", &Logger::ENABLE_DEBUG_FRAME_LOG, [] { Logger::logdf("frame", 7); }, "debug", "frame",
               true},
    SwitchCase{"Startup", &Logger::ENABLE_DEBUG_STARTUP_LOG, [] { Logger::log_startup("frame", 7); }, "info",
               "startup", false},
    SwitchCase{"Import", &Logger::ENABLE_DEBUG_STARTUP_LOG, [] { Logger::log_import("frame", 7); }, "info",
               "import", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoggerTest, AlwaysWrittenLinesComeBeforeTheirBreadcrumbs)
{
    enableCrashReporting();
    std::vector<bool> line_written_at_breadcrumb;
    crash_client::testing::set_breadcrumb_observer(
        [&](const crash_client::Breadcrumb&) { line_written_at_breadcrumb.push_back(!output().empty()); });
    Logger::logi("one");
    Logger::logw("two");
    Logger::loge("three");
    EXPECT_EQ(line_written_at_breadcrumb, (std::vector<bool>{true, true, true}));
    const auto crumbs = crash_client::testing::breadcrumbs();
    ASSERT_EQ(crumbs.size(), 3u);
    EXPECT_EQ(crumbs[0].level, "info");
    EXPECT_EQ(crumbs[1].level, "warning");
    EXPECT_EQ(crumbs[2].level, "error");
    EXPECT_EQ(crumbs[1].message, "two");
}

TEST_F(LoggerTest, EmptyMessagesLeaveEmptyBreadcrumbs)
{
    enableCrashReporting();
    Logger::logi();
    Logger::logw();
    const auto crumbs = crash_client::testing::breadcrumbs();
    ASSERT_EQ(crumbs.size(), 2u);
    EXPECT_EQ(crumbs[0].message, "");
    EXPECT_EQ(crumbs[1].message, "");
}

TEST_F(LoggerTest, PrintSysWithoutRedirectionWritesConsoleThenDebugLine)
{
    Logger::ENABLE_DEBUG_LOG = true;
    enableCrashReporting();
    Logger::print_sys("hello", 3);
    // Console and output are the same descriptor until the first redirection.
    EXPECT_EQ(output(), "hello 3\n(DEBUG 14:03:27.123) hello 3\n");
    const auto crumbs = crash_client::testing::breadcrumbs();
    ASSERT_EQ(crumbs.size(), 1u);
    EXPECT_EQ(crumbs[0].level, "debug");
}

// A log call must survive a broken console or a full disk and still leave its breadcrumb.
TEST_F(LoggerTest, WriteToFullDeviceIsDroppedAndBreadcrumbStays)
{
    enableCrashReporting();
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    Logger::set_output_fd_for_testing(full);
    EXPECT_NO_THROW(Logger::logw("disk full"));
    ::close(full);
    ASSERT_EQ(crash_client::testing::breadcrumbs().size(), 1u);
    EXPECT_EQ(crash_client::testing::breadcrumbs()[0].message, "disk full");
}

TEST_F(LoggerTest, WriteToClosedPipeDoesNotEndProcess)
{
    enableCrashReporting();
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[0]);
    Logger::set_output_fd_for_testing(ends[1]);
    Logger::loge("nobody reads this");
    Logger::logi("nor this");
    ::close(ends[1]);
    EXPECT_EQ(crash_client::testing::breadcrumbs().size(), 2u);
}

TEST_F(LoggerTest, BothSwitchesOffLeaveNoBreadcrumbAndBindNothing)
{
    crash_client::init(crash_client::Options{});
    Logger::logw("quiet");
    Logger::logd("quiet");
    EXPECT_TRUE(crash_client::testing::breadcrumbs().empty());
    EXPECT_TRUE(corvane::logging::testing::breadcrumbs().empty());
    EXPECT_EQ(crash_client::testing::bind_count(), 0);
    EXPECT_EQ(corvane::logging::testing::bind_count(), 0);
}

TEST_F(LoggerTest, OnlyNativeSwitchReachesOnlyNativeHandler)
{
    crash_client::init(crash_client::Options{});
    Logger::SENTRY_NATIVE_ENABLED = true;
    Logger::logw("native only");
    EXPECT_TRUE(crash_client::testing::breadcrumbs().empty());
    EXPECT_EQ(crash_client::testing::bind_count(), 0);
    const auto native = corvane::logging::testing::breadcrumbs();
    ASSERT_EQ(native.size(), 1u);
    EXPECT_EQ(native[0].severity, corvane::logging::LogSeverity::WARN);
    EXPECT_EQ(native[0].category, "app_log");
    EXPECT_EQ(native[0].message, "native only");
}

struct SeverityCase {
    const char* name;
    const char* level;
    corvane::logging::LogSeverity severity;
};

class LoggerSeverityTest : public LoggerTest, public ::testing::WithParamInterface<SeverityCase> {};

TEST_P(LoggerSeverityTest, LevelReachesClientUnchangedAndNativeMapped)
{
    enableCrashReporting();
    Logger::_add_sentry_breadcrumb(GetParam().level, "log", "m");
    ASSERT_EQ(crash_client::testing::breadcrumbs().size(), 1u);
    EXPECT_EQ(crash_client::testing::breadcrumbs()[0].level, GetParam().level);
    ASSERT_EQ(corvane::logging::testing::breadcrumbs().size(), 1u);
    EXPECT_EQ(corvane::logging::testing::breadcrumbs()[0].severity, GetParam().severity);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoggerSeverityTest, ::testing::Values(
    SeverityCase{"Debug", "debug", corvane::logging::LogSeverity::DEBUG},
    SeverityCase{"Info", "info", corvane::logging::LogSeverity::INFO},
    SeverityCase{"Warning", "warning", corvane::logging::LogSeverity::WARN},
    SeverityCase{"Error", "error", corvane::logging::LogSeverity::ERROR},
    SeverityCase{"UnknownLevel", "fatal", corvane::logging::LogSeverity::INFO}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoggerTest, FailedClientBindingKeepsNativeBreadcrumbAndIsRetried)
{
    enableCrashReporting();
    crash_client::testing::set_bind_fails(true);
    Logger::logi("first");
    EXPECT_TRUE(crash_client::testing::breadcrumbs().empty());
    EXPECT_EQ(corvane::logging::testing::breadcrumbs().size(), 1u);
    crash_client::testing::set_bind_fails(false);
    Logger::logi("second");
    const auto crumbs = crash_client::testing::breadcrumbs();
    ASSERT_EQ(crumbs.size(), 1u);
    EXPECT_EQ(crumbs[0].message, "second");
    EXPECT_EQ(corvane::logging::testing::breadcrumbs().size(), 2u);
}

TEST_F(LoggerTest, FailedNativeBindingIsSilentAndRetried)
{
    enableCrashReporting();
    corvane::logging::testing::set_bind_fails(true);
    Logger::logi("first");
    EXPECT_EQ(output(), "first\n");
    EXPECT_EQ(crash_client::testing::breadcrumbs().size(), 1u);
    EXPECT_TRUE(corvane::logging::testing::breadcrumbs().empty());
    corvane::logging::testing::set_bind_fails(false);
    Logger::logi("second");
    EXPECT_EQ(corvane::logging::testing::breadcrumbs().size(), 1u);
}

TEST_F(LoggerTest, ClientBeforeInitIsNotBoundAndLaterBound)
{
    Logger::SENTRY_ENABLED = true;
    Logger::logi("too early");
    EXPECT_TRUE(crash_client::testing::breadcrumbs().empty());
    crash_client::init(crash_client::Options{});
    Logger::logi("in time");
    ASSERT_EQ(crash_client::testing::breadcrumbs().size(), 1u);
    EXPECT_EQ(crash_client::testing::bind_count(), 1);
    Logger::logi("bound once");
    EXPECT_EQ(crash_client::testing::bind_count(), 1);
}

struct AnrCase {
    const char* name;
    std::optional<std::string> function_name;
    std::optional<std::string> filename;
    std::vector<std::string> fingerprint;
    std::optional<std::string> function_tag;
    std::optional<std::string> filename_tag;
};

class LoggerAnrTest : public LoggerTest, public ::testing::WithParamInterface<AnrCase> {};

TEST_P(LoggerAnrTest, SendsOneEventWithScopeValues)
{
    crash_client::init(crash_client::Options{});
    Logger::SENTRY_ENABLED = true;
    Logger::report_anr_event(ANREventData{"UI frozen (ANR)", "stack\n", GetParam().function_name, GetParam().filename});
    const auto events = crash_client::testing::events();
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event["message"]["formatted"], "UI frozen (ANR)");
    EXPECT_EQ(event["level"], "error");
    EXPECT_EQ(event["extra"]["main_thread_stack"], "stack\n");
    EXPECT_EQ(event["tags"]["issue_type"], "anr");
    EXPECT_EQ(event["fingerprint"].get<std::vector<std::string>>(), GetParam().fingerprint);
    const auto tag = [&](const char* key) -> std::optional<std::string> {
        if (!event["tags"].contains(key))
            return std::nullopt;
        return event["tags"][key].get<std::string>();
    };
    EXPECT_EQ(tag("anr.function"), GetParam().function_tag);
    EXPECT_EQ(tag("anr.filename"), GetParam().filename_tag);
    EXPECT_EQ(crash_client::testing::open_scopes(), 0);
    EXPECT_EQ(output(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, LoggerAnrTest, ::testing::Values(
    AnrCase{"FunctionAndFile", "run_loop", "main.cpp", {"ui-watchdog-anr", "run_loop"}, "run_loop", "main.cpp"},
    AnrCase{"FileAbsent", "run_loop", std::nullopt, {"ui-watchdog-anr", "run_loop"}, "run_loop", std::nullopt},
    AnrCase{"FunctionAbsent", std::nullopt, "main.cpp", {"ui-watchdog-anr", "unknown"}, std::nullopt, "main.cpp"},
    AnrCase{"FunctionEmpty", std::string(), std::nullopt, {"ui-watchdog-anr", "unknown"}, std::string(),
            std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoggerTest, FreezeReportNeedsClientSwitch)
{
    crash_client::init(crash_client::Options{});
    Logger::SENTRY_NATIVE_ENABLED = true;
    Logger::report_anr_event(ANREventData{"m", "s", "f", "x"});
    EXPECT_TRUE(crash_client::testing::events().empty());
    EXPECT_EQ(crash_client::testing::bind_count(), 0);
    EXPECT_TRUE(corvane::logging::testing::breadcrumbs().empty());
    EXPECT_EQ(output(), "");
}

struct AnrFailureCase {
    const char* name;
    std::function<void()> break_client;
    const char* line;
};

class LoggerAnrFailureTest : public LoggerTest, public ::testing::WithParamInterface<AnrFailureCase> {};

TEST_P(LoggerAnrFailureTest, FailureBecomesOneUntimedLine)
{
    crash_client::init(crash_client::Options{});
    Logger::SENTRY_ENABLED = true;
    GetParam().break_client();
    EXPECT_NO_THROW(Logger::report_anr_event(ANREventData{"m", "s", "f", std::nullopt}));
    EXPECT_EQ(output(), GetParam().line);
    EXPECT_EQ(crash_client::testing::open_scopes(), 0);
    EXPECT_TRUE(crash_client::testing::breadcrumbs().empty());
    EXPECT_TRUE(crash_client::testing::events().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoggerAnrFailureTest, ::testing::Values(
    AnrFailureCase{"CaptureThrows", [] { crash_client::testing::set_capture_throws(true); },
                   "(ERROR) report_anr_event failed: crash client: capture failed\n"},
    AnrFailureCase{"BindFails", [] { crash_client::testing::set_bind_fails(true); },
                   "(ERROR) report_anr_event failed: crash client: binding failed\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoggerTest, FreezeReportGivesUpOnSilentServerAfterFiveSeconds)
{
    orvel_test::LocalHttpServer server([](const orvel_test::HttpRequest&) {
        orvel_test::HttpResponse response;
        response.never_answer = true;
        return response;
    });
    crash_client::Options options;
    options.dsn = "http://publickey@127.0.0.1:" + std::to_string(server.port()) + "/7";
    options.folder = _scratch / "crash-reports";
    crash_client::init(options);
    Logger::SENTRY_ENABLED = true;
    const auto start = steady_clock::now();
    Logger::report_anr_event(ANREventData{"m", "s", std::nullopt, std::nullopt});
    const auto took = steady_clock::now() - start;
    EXPECT_GE(took, milliseconds(4900));
    EXPECT_LT(took, milliseconds(7000));
    EXPECT_EQ(output(), "");
    EXPECT_EQ(crash_client::testing::events().size(), 1u);
}

// Redirection changes the process's own descriptors, so these run in a forked child sharing the fixture.
class LoggerRedirectionTest : public ::testing::Test
{
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }

    ScratchFolder _scratch;
    std::string _log = (_scratch / "log.txt").string();
    std::string _console = (_scratch / "console.txt").string();
};

// Points descriptor 1 at a file standing for the console, before Logger sees it.
void _use_console_file(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

TEST_F(LoggerRedirectionTest, ConcurrentLinesStayWholeAndSystemOutputFollows)
{
    EXPECT_EXIT(
        {
            Logger::setPath(_log);
            Logger::setPrintToFile(true);
            std::vector<std::thread> threads;
            for (int t = 0; t < 8; ++t) {
                threads.emplace_back([t] {
                    for (int i = 0; i < 20000; ++i)
                        Logger::logw("thread", t, "line", i, std::string(40, 'x'));
                });
            }
            for (auto& thread : threads)
                thread.join();
            std::printf("from printf\n");
            std::fflush(stdout);
            std::cerr << "from cerr" << std::endl;
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    std::istringstream lines(ScratchFolder::read_file(_log));
    const std::regex layout(R"(\(WARNING \d\d:\d\d:\d\d\.\d\d\d\) thread (\d) line (\d+) x{40})");
    std::set<std::pair<int, int>> seen;
    std::vector<std::string> other;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, layout))
            seen.insert({std::stoi(match[1]), std::stoi(match[2])});
        else
            other.push_back(line);
    }
    EXPECT_EQ(seen.size(), 8u * 20000u);
    EXPECT_EQ(other, (std::vector<std::string>{"from printf", "from cerr"}));
}

TEST_F(LoggerRedirectionTest, SecondRedirectionAppendsAndFalseKeepsFile)
{
    _scratch.write_file("log.txt", "earlier run\n");
    EXPECT_EXIT(
        {
            Logger::setPath(_log);
            Logger::setPrintToFile(true);
            Logger::logi("first");
            Logger::setPrintToFile(true);
            Logger::loge("second");
            Logger::setPrintToFile(false);
            Logger::logi("third");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    const std::string text = ScratchFolder::read_file(_log);
    EXPECT_TRUE(std::regex_match(text, std::regex("earlier run\nfirst\n\\(ERROR [0-9:.]+\\) second\nthird\n")))
        << text;
}

// The log file taken from under the running program, between its first and second line; the check looks before
// every line. The path is opened again for the next line; where it cannot be, lines go on to the old file and the
// console's error stream says why, once.
struct LogTakenAwayCase {
    const char* name;
    std::function<void(const std::filesystem::path& folder)> take_away;
    std::function<void(const std::filesystem::path& folder)> then;   // between the second and third line, if any
    std::optional<std::string> at_path;                              // none: no regular file there
    std::optional<std::string> aside;                                // log.txt.1; none: nothing there
    const char* reason;                                              // nullptr: nothing said
};

class LoggerLogTakenAwayTest : public LoggerRedirectionTest, public ::testing::WithParamInterface<LogTakenAwayCase>
{
protected:
    std::filesystem::path _folder = _scratch / "logs";
    std::string _folder_log = (_folder / "log.txt").string();
};

TEST_P(LoggerLogTakenAwayTest, NextLineGoesToThePathOrTheConsoleSaysWhy)
{
    std::filesystem::create_directories(_folder);
    EXPECT_EXIT(
        {
            const int fd = ::open(_console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
            Logger::set_log_file_check_interval_for_testing(milliseconds(0));
            Logger::setPath(_folder_log);
            Logger::setPrintToFile(true);
            Logger::logi("first");
            GetParam().take_away(_folder);
            Logger::logi("second");
            if (GetParam().then)
                GetParam().then(_folder);
            Logger::logi("third");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    if (GetParam().at_path)
        EXPECT_EQ(ScratchFolder::read_file(_folder_log), *GetParam().at_path);
    else
        EXPECT_FALSE(std::filesystem::is_regular_file(_folder_log));
    const std::filesystem::path aside = _folder / "log.txt.1";
    if (GetParam().aside)
        EXPECT_EQ(ScratchFolder::read_file(aside), *GetParam().aside);
    else
        EXPECT_FALSE(std::filesystem::exists(aside));
    const std::string said = GetParam().reason == nullptr
        ? std::string()
        : "Logger: the log file " + _folder_log + " was removed or moved aside and cannot be opened again: "
            + GetParam().reason + "; log lines go to the old file until it can be\n";
    EXPECT_EQ(ScratchFolder::read_file(_console), said);
}

void _remove_log(const std::filesystem::path& folder)
{
    std::filesystem::remove(folder / "log.txt");
}

void _rename_log_aside(const std::filesystem::path& folder)
{
    std::filesystem::rename(folder / "log.txt", folder / "log.txt.1");
}

void _remove_folder(const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
}

void _make_folder(const std::filesystem::path& folder)
{
    std::filesystem::create_directory(folder);
}

void _put_fifo_in_its_place(const std::filesystem::path& folder)
{
    _rename_log_aside(folder);
    orvel_test::make_odd_file(folder / "log.txt", orvel_test::OddFile::Fifo);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoggerLogTakenAwayTest, ::testing::Values(
    LogTakenAwayCase{"LogRemoved", _remove_log, nullptr, "second\nthird\n", std::nullopt, nullptr},
    LogTakenAwayCase{"LogRenamedAside", _rename_log_aside, nullptr, "second\nthird\n", "first\n", nullptr},
    LogTakenAwayCase{"FolderRemoved", _remove_folder, nullptr, std::nullopt, std::nullopt, "No such file or directory"},
    LogTakenAwayCase{"FolderMadeAgain", _remove_folder, _make_folder, "third\n", std::nullopt,
                     "No such file or directory"},
    LogTakenAwayCase{"FifoInItsPlace", _put_fifo_in_its_place, nullptr, std::nullopt, "first\nsecond\nthird\n",
                     "it is a FIFO, not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoggerRedirectionTest, PrintSysReachesConsoleWhileRedirected)
{
    EXPECT_EXIT(
        {
            _use_console_file(_console);
            Logger::logi("before");
            Logger::setPath(_log);
            Logger::setPrintToFile(true);
            Logger::ENABLE_DEBUG_LOG = true;
            Logger::print_sys("to console", 1);
            Logger::logi("after");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ScratchFolder::read_file(_console), "before\nto console 1\n");
    const std::string log = ScratchFolder::read_file(_log);
    EXPECT_TRUE(std::regex_match(log, std::regex("\\(DEBUG [0-9:.]+\\) to console 1\nafter\n"))) << log;
}

// Exit codes tell the parent which failure the child saw: 3 logic_error, 4 system_error, 5 none.
TEST_F(LoggerRedirectionTest, FailedRedirectionThrowsAndLeavesConsole)
{
    EXPECT_EXIT(
        {
            _use_console_file(_console);
            try {
                Logger::setPrintToFile(true);
                std::_Exit(5);
            } catch (const std::logic_error&) {
            }
            Logger::setPath((_scratch / "missing" / "log.txt").string());
            try {
                Logger::setPrintToFile(true);
                std::_Exit(5);
            } catch (const std::system_error& e) {
                if (e.code().value() != ENOENT)
                    std::_Exit(4);
            }
            Logger::logi("still on console");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ScratchFolder::read_file(_console), "still on console\n");
}

// Something other than a regular file at the log path: refused at once, never opened for good (a FIFO without a
// reader would hold the open until one came), and the console keeps the lines.
struct OddLogCase {
    const char* name;
    orvel_test::OddFile kind;
};

class LoggerOddLogFileTest : public LoggerRedirectionTest, public ::testing::WithParamInterface<OddLogCase> {};

TEST_P(LoggerOddLogFileTest, IsRefusedAtOnceAndTheConsoleKeepsTheLines)
{
    orvel_test::make_odd_file(_log, GetParam().kind);
    EXPECT_EXIT(
        {
            _use_console_file(_console);
            Logger::setPath(_log);
            try {
                Logger::setPrintToFile(true);
                std::_Exit(5);
            } catch (const std::filesystem::filesystem_error& e) {
                if (e.code() != orvel_test::odd_file_refusal(GetParam().kind))
                    std::_Exit(4);
            }
            Logger::logi("still on console");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ScratchFolder::read_file(_console), "still on console\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, LoggerOddLogFileTest, ::testing::Values(
    OddLogCase{"Folder", orvel_test::OddFile::Folder},
    OddLogCase{"Fifo", orvel_test::OddFile::Fifo},
    OddLogCase{"Socket", orvel_test::OddFile::Socket},
    OddLogCase{"DeviceLink", orvel_test::OddFile::DeviceLink}),
    [](const auto& info) { return std::string(info.param.name); });

// The log file's disk fills up once it is open: its descriptor now fails every write as a full disk does.
void _fill_the_log_files_disk()
{
    const int full = ::open("/dev/full", O_WRONLY);
    ::dup2(full, STDOUT_FILENO);
    ::close(full);
}

// Descriptor 2 stands for the console's error stream; a full log file is said there once, not once a line.
TEST_F(LoggerRedirectionTest, LogFileOnFullDeviceIsSaidOnceOnTheConsolesErrorStream)
{
    EXPECT_EXIT(
        {
            const int fd = ::open(_console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
            Logger::setPath(_log);
            Logger::setPrintToFile(true);
            _fill_the_log_files_disk();
            Logger::logw("lost");
            Logger::loge("lost too");
            Logger::logi("and this");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ScratchFolder::read_file(_console),
              "Logger: cannot write the log file " + _log
                  + ": No space left on device; log lines are lost until it can be written\n");
}

TEST_F(LoggerRedirectionTest, LogFileOnFullDeviceDropsLines)
{
    EXPECT_EXIT(
        {
            Logger::setPath(_log);
            Logger::setPrintToFile(true);
            _fill_the_log_files_disk();
            Logger::logw("lost");
            Logger::loge("lost too");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}   // namespace
