#include <chrono>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include <corvane/logging/module_logs.h>
#include <corvane/logging/sentry_native.h>
#include <crash_client/crash_client.h>

#include "Common/Utils/OS/single_instance_channel.h"
#include "Common/Utils/OS/single_instance_lock.h"
#include "Hushlens/AppPrepare.h"
#include "Hushlens/Info.h"
#include "tests/Hushlens/LogCapture.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchMount.h"
#include "tests/support/TextOrder.h"

namespace fs = std::filesystem;
using orvel_test::occurrences;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;

// ---- start-up diagnostics ----

struct TailCase {
    const char* name;
    std::string content;
    int max_lines;
    long long max_bytes;
    std::vector<std::string> expected;
};

class AppPrepareTailTest : public ::testing::TestWithParam<TailCase> {};

TEST_P(AppPrepareTailTest, ReturnsLastLinesOfBlock)
{
    ScratchFolder scratch;
    const auto path = scratch.write_file("log.txt", GetParam().content);
    EXPECT_EQ(AppPrepare::_tail_text_file_lines(path.string(), GetParam().max_lines, GetParam().max_bytes),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppPrepareTailTest, ::testing::Values(
    TailCase{"ThreeLinesWhole", "first line\nsecond\nthird", 10, 16384, {"first line", "second", "third"}},
    TailCase{"TrailingBreakAddsNothing", "a\nb\n", 10, 16384, {"a", "b"}},
    TailCase{"EmptyLineKept", "x\na\n\n", 10, 16384, {"x", "a", ""}},
    TailCase{"Empty", "", 10, 16384, {}},
    TailCase{"CarriageReturns", "a\rb\r\nc\n", 10, 16384, {"a", "b", "c"}},
    TailCase{"OtherBreaks", "a\vb\fc\x1c" "d\x1d" "e\x1e" "f\xc2\x85g\xe2\x80\xa8h\xe2\x80\xa9i", 0, 16384,
             {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
    TailCase{"LastTenLines", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n", 10, 16384,
             {"3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    TailCase{"ZeroMeansAll", "1\n2\n3\n", 0, 16384, {"1", "2", "3"}},
    TailCase{"NegativeMeansAll", "1\n2\n3\n", -4, 16384, {"1", "2", "3"}},
    TailCase{"BlockCutsFirstLine", "abcdef\nxyz", 10, 6, {"ef", "xyz"}},
    TailCase{"CutCharacterDropped", "\xc3\xa9" "a\nb", 10, 4, {"a", "b"}},
    TailCase{"InvalidBytesInsideLineDropped", "ab\xff\xfe" "cd\nz", 10, 16384, {"abcd", "z"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppPrepareTailFileTest, LargeFileReadsOnlyTheLastBlock)
{
    ScratchFolder scratch;
    std::string content;
    while (content.size() < 1000000)
        content += "line number " + std::to_string(content.size()) + "\n";
    const auto path = scratch.write_file("log.txt", content);
    const auto lines = AppPrepare::_tail_text_file_lines(path.string());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.back() + "\n", content.substr(content.rfind('\n', content.size() - 2) + 1));
}

TEST(AppPrepareTailFileTest, UnreadablePathsGiveNoLines)
{
    ScratchFolder scratch;
    EXPECT_TRUE(AppPrepare::_tail_text_file_lines("").empty());
    EXPECT_TRUE(AppPrepare::_tail_text_file_lines((scratch / "missing.txt").string()).empty());
    EXPECT_TRUE(AppPrepare::_tail_text_file_lines(scratch.path().string()).empty());
    EXPECT_FALSE(AppPrepare::_previous_log_indicates_antivirus_block(scratch.path().string()));
    EXPECT_FALSE(AppPrepare::_previous_log_indicates_antivirus_block(""));
}

// What the start reads in the user folder before the first window, with a FIFO, a socket or a device in its place:
// read as nothing, at once. A FIFO without a writer would otherwise hold the start for good.
class AppPrepareOddFileTest : public ::testing::TestWithParam<orvel_test::OddFile> {};

TEST_P(AppPrepareOddFileTest, IsReadAsNothingAtOnce)
{
    ScratchFolder scratch;
    orvel_test::make_odd_file(scratch / "log.txt", GetParam());
    orvel_test::make_odd_file(scratch / "config.ini", GetParam());
    EXPECT_TRUE(AppPrepare::_tail_text_file_lines((scratch / "log.txt").string()).empty());
    EXPECT_FALSE(AppPrepare::_previous_log_indicates_antivirus_block((scratch / "log.txt").string()));
    AppPrepare::_load_global_config_ini_file((scratch / "config.ini").string());
    EXPECT_EQ(AppPrepare::config(), ConfigIni());
    AppPrepare::reset_for_testing();
}

INSTANTIATE_TEST_SUITE_P(Cases, AppPrepareOddFileTest, ::testing::Values(
    orvel_test::OddFile::Fifo, orvel_test::OddFile::Socket, orvel_test::OddFile::DeviceLink),
    [](const auto& info) {
        return std::string(info.param == orvel_test::OddFile::Fifo ? "Fifo"
                           : info.param == orvel_test::OddFile::Socket ? "Socket" : "DeviceLink");
    });

namespace {

const std::string NEEDLE_LINE =
    "qt.qpa.plugin: Cannot load library C:\\Program Files\\Orvel\\platforms\\qwindows.dll' failed: The handle is invalid.";

std::string lines_after(const std::string& line, int later_lines)
{
    std::string text = "start\n" + line + "\n";
    for (int i = 0; i < later_lines; ++i)
        text += "later " + std::to_string(i) + "\n";
    return text;
}

struct NeedleCase {
    const char* name;
    std::string content;
    bool expected;
};

class AppPrepareNeedleTest : public ::testing::TestWithParam<NeedleCase> {};

}   // namespace

TEST_P(AppPrepareNeedleTest, FindsSignOfBlockedStart)
{
    ScratchFolder scratch;
    const auto path = scratch.write_file("log.txt", GetParam().content);
    EXPECT_EQ(AppPrepare::_previous_log_indicates_antivirus_block(path.string()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppPrepareNeedleTest, ::testing::Values(
    NeedleCase{"LastLine", lines_after(NEEDLE_LINE, 0), true},
    NeedleCase{"TenthFromEnd", lines_after(NEEDLE_LINE, 9), true},
    NeedleCase{"EleventhFromEnd", lines_after(NEEDLE_LINE, 10), false},
    NeedleCase{"BeyondTheByteLimit", NEEDLE_LINE + "\n" + std::string(16384, 'x') + "\n", false},
    NeedleCase{"JustInsideTheByteLimit", NEEDLE_LINE.substr(NEEDLE_LINE.find("platforms")) + "\n"
                   + std::string(16384 - 1 - 56, 'x') + "\n", true},
    NeedleCase{"TailAlone", "x' failed: The handle is invalid.\n", false},
    NeedleCase{"SplitOverTwoLines", "C:\\platforms\\qwindows.dll\n' failed: The handle is invalid.\n", false},
    NeedleCase{"OtherCase", "platforms\\QWINDOWS.dll' failed: The handle is invalid.\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

const char* const PROTON_VARIABLES[] = {"STEAM_COMPAT_DATA_PATH", "STEAM_COMPAT_CLIENT_INSTALL_PATH",
                                        "PROTON_VERSION", "PROTON_LOG", "WINEPREFIX"};

class ProtonVariableTest : public ::testing::TestWithParam<const char*> {};

struct AllProtonVariablesUnset {
    ScopedEnv a{"STEAM_COMPAT_DATA_PATH", std::nullopt};
    ScopedEnv b{"STEAM_COMPAT_CLIENT_INSTALL_PATH", std::nullopt};
    ScopedEnv c{"PROTON_VERSION", std::nullopt};
    ScopedEnv d{"PROTON_LOG", std::nullopt};
    ScopedEnv e{"WINEPREFIX", std::nullopt};
};

}   // namespace

TEST_P(ProtonVariableTest, EachVariableAloneEvenEmptyCounts)
{
    AllProtonVariablesUnset unset;
    EXPECT_FALSE(is_running_in_proton());
    ScopedEnv present(GetParam(), "");
    EXPECT_TRUE(is_running_in_proton());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProtonVariableTest, ::testing::ValuesIn(PROTON_VARIABLES),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '_');
                             return name;
                         });

// ---- analytics id ----

namespace {

class AnalyticsIdTest : public ::testing::Test
{
protected:
    fs::path id_path() const { return _scratch / "crash-reports" / ".sentry_rid"; }
    std::string folder() const { return (_scratch / "crash-reports").string(); }
    static bool canonical(const std::string& id)
    {
        if (id.size() != 36)
            return false;
        for (std::size_t i = 0; i < id.size(); ++i) {
            const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            if (hyphen ? id[i] != '-' : std::string("0123456789abcdef").find(id[i]) == std::string::npos)
                return false;
        }
        return id[14] == '4';
    }
    ScratchFolder _scratch;
};

std::string repeated(std::string_view text, std::size_t times)
{
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

}   // namespace

TEST_F(AnalyticsIdTest, CreatedThenReadBackWithoutRewriting)
{
    const std::string id = AppPrepare::_get_or_create_anonymous_analytics_user_id(folder()).value_or("");
    EXPECT_TRUE(canonical(id)) << id;
    EXPECT_EQ(ScratchFolder::read_file(id_path()), id);
    const auto written = fs::last_write_time(id_path());
    fs::last_write_time(id_path(), written - std::chrono::hours(1));
    EXPECT_EQ(AppPrepare::_get_or_create_anonymous_analytics_user_id(folder()), id);
    EXPECT_EQ(fs::last_write_time(id_path()), written - std::chrono::hours(1));
}

TEST_F(AnalyticsIdTest, UpperCaseInBracesAcceptedAndFileKept)
{
    const std::string text = " {0F8E2A5C-7D41-4B6E-9A3F-1C2D3E4F5A6B}\n";
    _scratch.write_file("crash-reports/.sentry_rid", text);
    EXPECT_EQ(AppPrepare::_get_or_create_anonymous_analytics_user_id(folder()),
              "0f8e2a5c-7d41-4b6e-9a3f-1c2d3e4f5a6b");
    EXPECT_EQ(ScratchFolder::read_file(id_path()), text);
}

struct GoodIdCase {
    const char* name;
    std::string content;
};

class AnalyticsGoodIdTest : public AnalyticsIdTest, public ::testing::WithParamInterface<GoodIdCase> {};

TEST_P(AnalyticsGoodIdTest, AcceptedInCanonicalForm)
{
    _scratch.write_file("crash-reports/.sentry_rid", GetParam().content);
    EXPECT_EQ(AppPrepare::_get_or_create_anonymous_analytics_user_id(folder()),
              "0f8e2a5c-7d41-4b6e-9a3f-1c2d3e4f5a6b");
    EXPECT_EQ(ScratchFolder::read_file(id_path()), GetParam().content);
}

// A million bytes of prefixes are read in one pass: removed one at a time, they take minutes.
INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsGoodIdTest, ::testing::Values(
    GoodIdCase{"UrnAndNoHyphens", "urn:uuid:0f8e2a5c7d414b6e9a3f1c2d3e4f5a6b"},
    GoodIdCase{"PrefixesJoinedByARemoval", "uurn:rn:uuiuuid:d:0f8e2a5c7d414b6e9a3f1c2d3e4f5a6b"},
    GoodIdCase{"LongRunOfPrefixes", repeated("urn:uuid:", 120'000) + "0f8e2a5c-7d41-4b6e-9a3f-1c2d3e4f5a6b"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadIdCase {
    const char* name;
    std::string content;
};

class AnalyticsBadIdTest : public AnalyticsIdTest, public ::testing::WithParamInterface<BadIdCase> {};

TEST_P(AnalyticsBadIdTest, ReplacedByNewId)
{
    _scratch.write_file("crash-reports/.sentry_rid", GetParam().content);
    const std::string id = AppPrepare::_get_or_create_anonymous_analytics_user_id(folder()).value_or("");
    EXPECT_TRUE(canonical(id)) << id;
    EXPECT_EQ(ScratchFolder::read_file(id_path()), id);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsBadIdTest, ::testing::Values(
    BadIdCase{"EmptyLine", "\n"},
    BadIdCase{"ThirtyOneDigits", "0f8e2a5c7d414b6e9a3f1c2d3e4f5a6"},
    BadIdCase{"NotHex", "0f8e2a5c-7d41-4b6e-9a3f-1c2d3e4f5a6g"},
    BadIdCase{"InvalidUtf8", "\xff\xfe"},
    BadIdCase{"UrnLeftByARemovalOfUuid", "uruuid:n:0f8e2a5c7d414b6e9a3f1c2d3e4f5a6b"},
    BadIdCase{"LongRunOfPrefixesBeforeThirtyOneDigits",
              repeated("urn:uuid:", 120'000) + "0f8e2a5c7d414b6e9a3f1c2d3e4f5a6"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder where the id belongs can be neither read nor replaced: each is one warning, and no id is said to be
// stored.
TEST_F(AnalyticsIdTest, FolderAtThePathIsLoggedAndNoIdIsReportedAsStored)
{
    fs::create_directories(id_path());
    const orvel_test::LogCapture log;
    EXPECT_EQ(AppPrepare::_get_or_create_anonymous_analytics_user_id(folder()), std::nullopt);
    EXPECT_EQ(occurrences(log.text(), "AppPrepare._read_anonymous_analytics_user_id: cannot read " + id_path().string()
                             + ": Is a directory"),
              1u)
        << log.text();
    EXPECT_EQ(occurrences(log.text(), "AppPrepare._get_or_create_anonymous_analytics_user_id: cannot store the id in "
                             + id_path().string() + ": Is a directory"),
              1u)
        << log.text();
    EXPECT_TRUE(fs::is_directory(id_path()));
    EXPECT_TRUE(fs::is_empty(id_path()));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);   // no temporary file
}

// A FIFO where the id belongs is refused, not waited for: one warning names it, and the new id takes its place.
TEST_F(AnalyticsIdTest, AFifoAtThePathIsOneWarningAndANewIdReplacesIt)
{
    fs::create_directories(folder());
    orvel_test::make_odd_file(id_path(), orvel_test::OddFile::Fifo);
    const orvel_test::LogCapture log;
    const std::string id = AppPrepare::_get_or_create_anonymous_analytics_user_id(folder()).value_or("");
    EXPECT_TRUE(canonical(id)) << id;
    EXPECT_EQ(ScratchFolder::read_file(id_path()), id);
    EXPECT_EQ(occurrences(log.text(), "AppPrepare._read_anonymous_analytics_user_id: cannot read " + id_path().string()
                             + ": it is a FIFO, not a regular file"),
              1u)
        << log.text();
}

// A full disk once refused the write without a word and left an empty file, so every start made a new id.
TEST_F(AnalyticsIdTest, OnAFullDiskNoIdIsReportedAsStoredAndNoFileIsLeft)
{
    fs::create_directories(folder());
    const orvel_test::ScratchMount disk = orvel_test::ScratchMount::tmpfs(folder(), "64k");
    if (disk.failure())
        GTEST_SKIP() << *disk.failure();
    const fs::path filler = orvel_test::fill_file_system(folder());
    const orvel_test::LogCapture log;
    EXPECT_EQ(AppPrepare::_get_or_create_anonymous_analytics_user_id(folder()), std::nullopt);
    EXPECT_EQ(occurrences(log.text(), "AppPrepare._get_or_create_anonymous_analytics_user_id: cannot store the id in "
                             + id_path().string() + ": No space left on device"),
              1u)
        << log.text();
    EXPECT_FALSE(fs::exists(id_path()));
    fs::remove(filler);
    const std::optional<std::string> id = AppPrepare::_get_or_create_anonymous_analytics_user_id(folder());
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(ScratchFolder::read_file(id_path()), *id);
}

struct FailedReadCase {
    const char* name;
    std::string (*reader)(const fs::path&);
    const char* reason;
};

// A read that fails other than on the file system: a file larger than memory or than a string can hold.
class AnalyticsIdFailedReadTest : public AnalyticsIdTest, public ::testing::WithParamInterface<FailedReadCase>
{
protected:
    AnalyticsIdFailedReadTest() { AppPrepare::set_id_file_reader_for_testing(GetParam().reader); }
    ~AnalyticsIdFailedReadTest() override { AppPrepare::set_id_file_reader_for_testing(nullptr); }
};

TEST_P(AnalyticsIdFailedReadTest, IsOneWarningAndANewIdReplacesTheFile)
{
    _scratch.write_file("crash-reports/.sentry_rid", "0f8e2a5c-7d41-4b6e-9a3f-1c2d3e4f5a6b");
    const orvel_test::LogCapture log;
    const std::string id = AppPrepare::_get_or_create_anonymous_analytics_user_id(folder()).value_or("");
    EXPECT_TRUE(canonical(id)) << id;
    EXPECT_NE(id, "0f8e2a5c-7d41-4b6e-9a3f-1c2d3e4f5a6b");
    EXPECT_EQ(ScratchFolder::read_file(id_path()), id);
    EXPECT_EQ(occurrences(log.text(), "AppPrepare._read_anonymous_analytics_user_id: cannot read " + id_path().string()
                             + ": " + GetParam().reason),
              1u)
        << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsIdFailedReadTest, ::testing::Values(
    FailedReadCase{"OutOfMemory", [](const fs::path&) -> std::string { throw std::bad_alloc(); }, "std::bad_alloc"},
    FailedReadCase{"LongerThanAString",
                   [](const fs::path&) -> std::string { throw std::length_error("basic_string::_M_create"); },
                   "basic_string::_M_create"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsIdTest, FolderThatCannotBeCreatedThrows)
{
    _scratch.write_file("crash-reports", "a file");
    EXPECT_THROW(AppPrepare::_get_or_create_anonymous_analytics_user_id(folder()), fs::filesystem_error);
}

// ---- crash reporting ----

namespace {

class InitSentryTest : public ::testing::Test
{
protected:
    InitSentryTest()
    {
        AppPrepare::reset_for_testing();
        Info::reset_for_testing();
        crash_client::testing::reset();
        corvane::logging::testing::reset_sentry_native();
        corvane::logging::testing::reset_module_logs();
    }
    ~InitSentryTest() override
    {
        AppPrepare::reset_for_testing();
        Info::reset_for_testing();
        crash_client::testing::reset();
        corvane::logging::testing::reset_sentry_native();
        corvane::logging::testing::reset_module_logs();
    }

    void fill_info(const std::string& dsn)
    {
        Info::initialize({{"SENTRY_DSN", QString::fromStdString(dsn)},
                          {"version", QString("2.06.0003")},
                          {"BUILD_ID", QString("53112")}});
    }

    void with_config(const std::string& ini_text)
    {
        const auto path = _scratch.write_file("config.ini", ini_text);
        AppPrepare::_load_global_config_ini_file(path.string());
    }

    void make_handler() { _scratch.write_file("sdk/bin/crashpad_handler", "#!/bin/sh\n"); }

    std::string folder() const { return (_scratch / "crash-reports").string(); }

    ScratchFolder _scratch;
    ScopedEnv _sdk{"OCULITH_SDK_ROOT", (_scratch.path() / "sdk").string()};
    ScopedEnv _variant{"ORVEL_DISTRIBUTION_VARIANT", "standalone"};
    orvel_test::LogCapture _log;
};

const std::string LOOPBACK_DSN = "http://publickey@127.0.0.1:9/42";

}   // namespace

TEST_F(InitSentryTest, BothHalvesStartWithTheirArguments)
{
    fill_info(LOOPBACK_DSN);
    with_config("");
    make_handler();
    AppPrepare::_init_sentry(folder());
    EXPECT_TRUE(Logger::SENTRY_ENABLED);
    EXPECT_TRUE(Logger::SENTRY_NATIVE_ENABLED);
    EXPECT_NE(_log.text().find("Crash reporting initialized (env=development, release=orvel@2.06.0003+53112)\n"),
              std::string::npos);
    EXPECT_EQ(_log.text().find("(ERROR"), std::string::npos);
    const auto call = corvane::logging::testing::last_sentry_native_call();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->dsn, LOOPBACK_DSN);
    EXPECT_EQ(call->release, "orvel@2.06.0003+53112");
    EXPECT_EQ(call->environment, "development");
    EXPECT_EQ(call->database_path, folder());
    EXPECT_EQ(call->handler_path, (_scratch.path() / "sdk" / "bin" / "crashpad_handler").string());
    EXPECT_EQ(call->user_id, "");
}

TEST_F(InitSentryTest, TagsAndUserReachTheManagedClient)
{
    fill_info(LOOPBACK_DSN);
    AppPrepare::_load_global_config_ini_file((_scratch / "none.ini").string());
    make_handler();
    // The id comes through the configuration, as prepare stores it before starting crash reporting.
    ScratchFolder ids;
    const std::string id = AppPrepare::_get_or_create_anonymous_analytics_user_id(ids.path().string()).value_or("");
    ASSERT_FALSE(id.empty());
    {
        ScopedEnv no_variant("ORVEL_DISTRIBUTION_VARIANT", std::nullopt);
        AppPrepare::_init_sentry(folder());
    }
    ASSERT_TRUE(Logger::SENTRY_ENABLED);
    crash_client::bind().capture_message("probe", "info");
    const auto events = crash_client::testing::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["tags"]["orvel.platform"], "Linux");
    EXPECT_FALSE(events[0]["tags"]["orvel.arch"].get<std::string>().empty());
    EXPECT_EQ(events[0]["tags"]["orvel.variant"], "unknown");
    EXPECT_EQ(events[0]["release"], "orvel@2.06.0003+53112");
    EXPECT_EQ(events[0]["environment"], "development");
}

// What the crash client drops from its folder is said in the application's log.
TEST_F(InitSentryTest, ReportsOverTheFoldersBoundAreRemovedWithALogLine)
{
    fill_info(LOOPBACK_DSN);
    with_config("");
    make_handler();
    std::vector<fs::path> reports;
    for (std::size_t i = 0; i <= crash_client::MAX_PENDING_ENVELOPES; ++i) {
        reports.push_back(_scratch.write_file("crash-reports/report-" + std::to_string(100 + i) + ".envelope", "{}\n"));
        fs::last_write_time(reports.back(), fs::file_time_type::clock::now() - std::chrono::minutes(60 - i));
    }
    AppPrepare::_init_sentry(folder());
    ASSERT_TRUE(Logger::SENTRY_ENABLED);
    EXPECT_FALSE(fs::exists(reports.front()));
    EXPECT_TRUE(fs::exists(reports.back()));
    EXPECT_EQ(occurrences(_log.text(), "crash client: removed 1 of the oldest reports waiting in " + folder()), 1u)
        << _log.text();
}

struct OffCase {
    const char* name;
    const char* dsn;
    const char* ini;
};

class InitSentryOffTest : public InitSentryTest, public ::testing::WithParamInterface<OffCase> {};

TEST_P(InitSentryOffTest, NothingStartsAndNothingIsLogged)
{
    fill_info(GetParam().dsn);
    with_config(GetParam().ini);
    Logger::SENTRY_ENABLED = true;
    Logger::SENTRY_NATIVE_ENABLED = true;
    AppPrepare::_init_sentry(folder());
    EXPECT_FALSE(Logger::SENTRY_ENABLED);
    EXPECT_FALSE(Logger::SENTRY_NATIVE_ENABLED);
    EXPECT_EQ(_log.text(), "");
    EXPECT_FALSE(corvane::logging::testing::last_sentry_native_call());
}

INSTANTIATE_TEST_SUITE_P(Cases, InitSentryOffTest, ::testing::Values(
    OffCase{"EmptyDsn", "", ""},
    OffCase{"SwitchedOff", "http://publickey@127.0.0.1:9/42", "[Debug]\nSentryEnabled = False\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InitSentryTest, ManagedFailureKeepsTheNativeHalf)
{
    fill_info("not a dsn");
    with_config("");
    make_handler();
    AppPrepare::_init_sentry(folder());
    EXPECT_FALSE(Logger::SENTRY_ENABLED);
    EXPECT_TRUE(Logger::SENTRY_NATIVE_ENABLED);
    EXPECT_NE(_log.text().find(") Crash reporting init failed: "), std::string::npos);
    EXPECT_EQ(_log.text().find("Crash reporting initialized"), std::string::npos);
}

TEST_F(InitSentryTest, MissingHandlerIsLoggedAndNativeStartStillTried)
{
    fill_info(LOOPBACK_DSN);
    with_config("");
    AppPrepare::_init_sentry(folder());
    const std::string handler = (_scratch.path() / "sdk" / "bin" / "crashpad_handler").string();
    EXPECT_NE(_log.text().find(") Crash reporting native handler not found: " + handler + " package kind: Source sys.executable: "),
              std::string::npos);
    EXPECT_TRUE(corvane::logging::testing::last_sentry_native_call());
    EXPECT_TRUE(Logger::SENTRY_NATIVE_ENABLED);
}

TEST_F(InitSentryTest, NativeCodeTurnsNativeSwitchOff)
{
    fill_info(LOOPBACK_DSN);
    with_config("");
    make_handler();
    corvane::logging::testing::set_sentry_native_result(3);
    AppPrepare::_init_sentry(folder());
    EXPECT_TRUE(Logger::SENTRY_ENABLED);
    EXPECT_FALSE(Logger::SENTRY_NATIVE_ENABLED);
    EXPECT_NE(_log.text().find(") Crash reporting native init failed with code 3\n"), std::string::npos);
}

TEST_F(InitSentryTest, NativeThrowTurnsNativeSwitchOff)
{
    fill_info(LOOPBACK_DSN);
    with_config("");
    make_handler();
    corvane::logging::testing::set_sentry_native_throws(true);
    AppPrepare::_init_sentry(folder());
    EXPECT_TRUE(Logger::SENTRY_ENABLED);
    EXPECT_FALSE(Logger::SENTRY_NATIVE_ENABLED);
    EXPECT_NE(_log.text().find(") Crash reporting native init exception: corvane.logging: native crash handler failed to start\n"),
              std::string::npos);
}

TEST_F(InitSentryTest, NativeModuleThatCannotBeLoaded)
{
    fill_info(LOOPBACK_DSN);
    with_config("");
    make_handler();
    corvane::logging::testing::set_module_unavailable("corvane.logging", true);
    AppPrepare::_init_sentry(folder());
    EXPECT_FALSE(Logger::SENTRY_NATIVE_ENABLED);
    EXPECT_NE(_log.text().find(") Crash reporting native init exception: No module named 'corvane.logging'\n"),
              std::string::npos);
    EXPECT_FALSE(corvane::logging::testing::last_sentry_native_call());
}

TEST(AppPrepareModuleTest, DevelopmentRunWithoutSdkRootFails)
{
    AppPrepare::reset_for_testing();
    {
        ScopedEnv no_root("OCULITH_SDK_ROOT", std::nullopt);
        EXPECT_THROW(AppPrepare::initialize_module(), std::runtime_error);
    }
    ScopedEnv root("OCULITH_SDK_ROOT", "/nonexistent-sdk");
    ScopedEnv key_log("SSLKEYLOGFILE", "/tmp/keys");
    ScopedEnv cert("SSL_CERT_FILE", "/given/bundle.pem");
    AppPrepare::initialize_module();
    EXPECT_EQ(AppPrepare::SENTRY_ENVIRONMENT(), "development");
    EXPECT_EQ(AppPrepare::SENTRY_HANDLER_PATH(), "/nonexistent-sdk/bin/crashpad_handler");
    EXPECT_EQ(std::getenv("SSLKEYLOGFILE"), nullptr);
    EXPECT_STREQ(std::getenv("SSL_CERT_FILE"), "/given/bundle.pem");
    AppPrepare::reset_for_testing();
}

namespace {

class AppPrepareRunTest : public orvel_test::ScratchHomeTest
{
protected:
    AppPrepareRunTest()
    {
        AppPrepare::reset_for_testing();
        Info::reset_for_testing();
        crash_client::testing::reset();
        corvane::logging::testing::reset_sentry_native();
    }
    ~AppPrepareRunTest() override
    {
        AppPrepare::reset_for_testing();
        Info::reset_for_testing();
        crash_client::testing::reset();
        corvane::logging::testing::reset_sentry_native();
    }
    ScopedEnv _sdk{"OCULITH_SDK_ROOT", (home() / "sdk").string()};
    orvel_test::LogCapture _log;
};

}   // namespace

TEST_F(AppPrepareRunTest, StoresTheIdAndHandsItToBothHalves)
{
    Info::initialize({{"app_product_name", QString("Orvel Eye Zevarez")},
                      {"version", QString("2.06.0003")},
                      {"SENTRY_DSN", QString::fromStdString(LOOPBACK_DSN)},
                      {"os_show_messages_window_title_name", QString("Orvel Eye Zevarez Messages")}});
    AppPrepare::prepare(false, false, "OrvelEyeTracker");
    const fs::path id_file = home() / ".local/share/Orvel Eye Zevarez/crash-reports/.sentry_rid";
    const std::string id = ScratchFolder::read_file(id_file);
    EXPECT_EQ(AppPrepare::config().user_id_for_anonymous_analytics, id);
    ASSERT_TRUE(corvane::logging::testing::last_sentry_native_call());
    EXPECT_EQ(corvane::logging::testing::last_sentry_native_call()->user_id, id);
    crash_client::bind().capture_message("probe", "info");
    ASSERT_EQ(crash_client::testing::events().size(), 1u);
    EXPECT_EQ(crash_client::testing::events()[0]["user"]["id"], id);
    EXPECT_EQ(AppPrepare::instance_already_running_at_start(), false);
    // Output stays on the console (here the capture): nothing goes into the log file.
    EXPECT_FALSE(fs::exists(home() / ".local/share/Orvel Eye Zevarez/log.txt"));
    EXPECT_NE(_log.text().find("-> Version:        2.06.0003+53112\n"), std::string::npos);
}

// The start that finds no instance keeps the claim to the end, so a start beside it cannot run too.
TEST_F(AppPrepareRunTest, TheFirstStartKeepsTheClaimUntilItEnds)
{
    const ScopedEnv no_runtime("XDG_RUNTIME_DIR", std::nullopt);
    Info::initialize({{"app_product_name", QString("Orvel Eye Zevarez")},
                      {"version", QString("2.06.0003")},
                      {"os_show_messages_window_title_name", QString("Orvel Eye Zevarez")}});
    AppPrepare::prepare(false, false, "OrvelEyeTracker");
    ASSERT_EQ(AppPrepare::instance_already_running_at_start(), false);
    const std::optional<std::string> lock = single_instance_lock_path("Orvel Eye Zevarez");
    ASSERT_EQ(lock, (home() / ".local/share/Orvel Eye Zevarez/Orvel Eye Zevarez.lock").string());
    EXPECT_EQ(SingleInstanceLock(*lock).state(), SingleInstanceLock::State::HeldElsewhere);
    EXPECT_EQ(_log.text().find("no single-instance lock"), std::string::npos) << _log.text();
    AppPrepare::reset_for_testing();
    EXPECT_EQ(SingleInstanceLock(*lock).state(), SingleInstanceLock::State::Held);
}
