#include <iostream>
#include <regex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "tests/client_runtime/support/CapturedStdout.h"
#include "tests/support/ChildProcess.h"
#include "client_runtime/framework/logger.h"

using orvel_test::CapturedStdout;
using namespace corvane::framework::log;

namespace {

const std::regex LINE_FORM(R"(^\d\d:\d\d:\d\d\.\d{3} ERROR:  \(.+:\d+\): .*\n$)");

}   // namespace

TEST(SimpleLoggerTest, NamesAreMatchedWithoutCase)
{
    EXPECT_EQ(&SimpleLogger::get_singleton("orvel_sdk_contract"), &SimpleLogger::get_singleton("ORVEL_SDK_CONTRACT"));
    EXPECT_EQ(SimpleLogger::get_singleton("Mixed_Case").name(), "MIXED_CASE");
}

TEST(SimpleLoggerTest, ErrorLineCarriesTimeSeverityAndSourceLocation)
{
    CapturedStdout out;
    ORV_LOG_ERROR("logger_test_form", "Error listening to data: %s", "boom");
    EXPECT_TRUE(std::regex_match(out.text(), LINE_FORM)) << out.text();
    EXPECT_NE(out.text().find("(tests/client_runtime/framework/SimpleLoggerTest.cpp:"), std::string::npos) << out.text();
    EXPECT_NE(out.text().find("): Error listening to data: boom\n"), std::string::npos);
}

struct SeverityCase {
    const char* name;
    LogSeverity severity;
    bool written;
};
class SimpleLoggerSeverityTest : public ::testing::TestWithParam<SeverityCase> {};

TEST_P(SimpleLoggerSeverityTest, DefaultLoggerWritesOnlyFatalAndError)
{
    CapturedStdout out;
    SimpleLogger::get_singleton("logger_test_severity").log_f(GetParam().severity, "message %d", 7);
    EXPECT_EQ(!out.text().empty(), GetParam().written) << out.text();
    if (GetParam().written) {
        EXPECT_NE(out.text().find(std::string(" ") + SEVERITY_TO_STR[GetParam().severity] + ": message 7\n"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SimpleLoggerSeverityTest, ::testing::Values(
    SeverityCase{"Fatal", FATAL, true},
    SeverityCase{"Error", ERROR, true},
    SeverityCase{"Warn", WARN, false},
    SeverityCase{"Info", INFO, false},
    SeverityCase{"Debug", DEBUG, false},
    SeverityCase{"Trace", TRACE, false},
    SeverityCase{"Negative", static_cast<LogSeverity>(-1), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimpleLoggerTest, LongMessageIsCutAt1023Characters)
{
    auto stream = std::make_shared<std::ostringstream>();
    SimpleLogger& logger = SimpleLogger::init_singleton("logger_test_long", stream, ERROR);
    const std::string long_text(3000, 'x');
    logger.log_f(ERROR, "%s", long_text.c_str());
    const std::string line = stream->str();
    const auto message_start = line.find("ERROR: ") + 7;
    EXPECT_EQ(line.substr(message_start), std::string(1023, 'x') + "\n");
}

TEST(SimpleLoggerTest, InitUpdatesAnExistingLoggerInPlace)
{
    SimpleLogger& first = SimpleLogger::get_singleton("logger_test_init");
    auto stream = std::make_shared<std::ostringstream>();
    SimpleLogger& again = SimpleLogger::init_singleton("LOGGER_TEST_INIT", stream, DEBUG);
    EXPECT_EQ(&first, &again);
    first.log_f(DEBUG, "now written");
    first.log_f(TRACE, "still not");
    EXPECT_NE(stream->str().find("DEBUG: now written\n"), std::string::npos);
    EXPECT_EQ(stream->str().find("still not"), std::string::npos);
}

TEST(SimpleLoggerTest, TwoThreadsGiveWholeLines)
{
    auto stream = std::make_shared<std::ostringstream>();
    SimpleLogger& logger = SimpleLogger::init_singleton("logger_test_threads", stream, ERROR);
    const std::string a(500, 'a');
    const std::string b(500, 'b');
    auto writer = [&logger](const std::string& text) {
        for (int i = 0; i < 200; ++i)
            logger.log_f(ERROR, "%s", text.c_str());
    };
    std::thread first(writer, a);
    std::thread second(writer, b);
    first.join();
    second.join();
    std::istringstream lines(stream->str());
    std::string line;
    int count = 0;
    const std::regex whole(R"(^\d\d:\d\d:\d\d\.\d{3} ERROR: (a{500}|b{500})$)");
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_TRUE(std::regex_match(line, whole)) << line.substr(0, 80);
    }
    EXPECT_EQ(count, 400);
}

TEST(SimpleLoggerTest, TimestampHasClockForm)
{
    EXPECT_TRUE(std::regex_match(get_logging_timestamp(), std::regex(R"(^([01]\d|2[0-3]):[0-5]\d:[0-6]\d\.\d{3}$)")));
}

TEST(SimpleLoggerTest, LogsWhileTheProcessExits)
{
    // A library thread may log while the host runs its static destructors; that must not crash the host.
    const orvel_test::ChildResult result = orvel_test::run_child(ORV_LATE_LOGGER_APP, {});
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_NE(result.out.find("logged in main"), std::string::npos);
    EXPECT_NE(result.out.find("logged during exit"), std::string::npos);
    EXPECT_NE(result.out.find("logged again during exit"), std::string::npos);
}

struct ClosedPipeCase {
    const char* name;
    const char* mode;   // where the child logs, what refuses it, and whether it has a handler of its own
};
class SimpleLoggerClosedPipeTest : public ::testing::TestWithParam<ClosedPipeCase> {};

TEST_P(SimpleLoggerClosedPipeTest, DropsTheLineAndLeavesTheHostRunning)
{
    // A game whose launcher quit: its standard output is a pipe nobody reads; or a game started under a file size
    // limit, its output a file already at it. A log line must not end it.
    const orvel_test::ChildResult result = orvel_test::run_child(ORV_CLOSED_PIPE_LOGGER_APP, {GetParam().mode});
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.err.find("returned\n"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, SimpleLoggerClosedPipeTest, ::testing::Values(
    ClosedPipeCase{"FromTheGamesThread", "main"},
    ClosedPipeCase{"FromALibraryThread", "thread"},
    ClosedPipeCase{"GameHandlerIsNotCalled", "handler"},
    ClosedPipeCase{"AtTheFileSizeLimitFromTheGamesThread", "limit-main"},
    ClosedPipeCase{"AtTheFileSizeLimitFromALibraryThread", "limit-thread"},
    ClosedPipeCase{"AtTheFileSizeLimitGameHandlerIsNotCalled", "limit-handler"}),
    [](const auto& info) { return std::string(info.param.name); });
