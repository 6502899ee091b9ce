#include <chrono>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <csignal>
#include <sys/wait.h>
#include <regex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "Common/Utils/OS/QuitDeadline.h"
#include "Common/Utils/OS/private_folder.h"
#include "Hushlens/App.h"
#include "tests/Hushlens/StartupHarness.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DBusAddress.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OddFiles.h"
#include "tests/support/OutsideTextRows.h"
#include "tests/support/ScratchMount.h"
#include "tests/support/SilentUnixListener.h"
#include "tests/support/TextOrder.h"

namespace fs = std::filesystem;
using orvel_test::occurrences;
using orvel_test::occur_in_order;
using orvel_test::ScratchFolder;

namespace {

constexpr std::uintmax_t LIMIT = 5242880;

class AppStartTest : public orvel_test::StartupHarnessTest {};

void write_sized(const fs::path& path, std::uintmax_t size, char fill = 'x')
{
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    std::string line(1023, fill);
    line += '\n';
    for (std::uintmax_t written = 0; written < size; written += line.size())
        file.write(line.data(), static_cast<std::streamsize>(std::min<std::uintmax_t>(line.size(), size - written)));
}

}   // namespace

// ---- entry and start order ----

TEST_F(AppStartTest, FirstOccurrencesComeInStartOrder)
{
    write_config("[Debug]\nStartup = Standard\nExecution = Standard\n");   // the quit order logs debug lines
    const auto result = start();
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_TRUE(occur_in_order(log(), {"------------------- Orvel Eye Zevarez -------------------",
                                       "Starting load... initializing colors", "Finished load...",
                                       "redirecting modules logs...", "Done core logs...", "App.run start",
                                       "Application font requested=", "Preparing style", "Loading settings",
                                       "Setting up language ", "Creating the main window", "harness: window created",
                                       "Running application...", "harness: quit timer", "MainWindow._onQuit: start",
                                       "App session duration: "}))
        << log();
    EXPECT_EQ(occurrences(log(), "MainWindow._onQuit: start"), 1u);
}

TEST_F(AppStartTest, DistributionVariantDefaultsOnlyWhenAbsent)
{
    write_config();
    EXPECT_EQ(start().exit_code, 0);
    EXPECT_NE(log().find("harness: variant='standalone'"), std::string::npos);
    EXPECT_EQ(start({}, {{"ORVEL_DISTRIBUTION_VARIANT", ""}}).exit_code, 0);
    EXPECT_NE(log().find("harness: variant=''"), std::string::npos);
}

TEST_F(AppStartTest, ErrorInVariantLoadEndsWithStatusOneAndReportInLog)
{
    write_config();
    const auto result = start({}, {{"ORVEL_HARNESS_THROW_IN", "variant load"}});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_TRUE(occur_in_order(log(), {"-> Platform:", "Unhandled error: harness: thrown in variant load\nCall chain:\n"}))
        << log();
    EXPECT_EQ(log().find("App.run start"), std::string::npos);
}

// An empty root names no folder either: the same one line.
struct SdkRootCase { const char* name; std::optional<std::string> value; };
class AppStartSdkRootTest : public AppStartTest, public ::testing::WithParamInterface<SdkRootCase> {};

TEST_P(AppStartSdkRootTest, DevelopmentRunWithoutSdkRootCreatesNothing)
{
    const auto result = start({}, {{"OCULITH_SDK_ROOT", GetParam().value}});
    EXPECT_EQ(result.exit_code, 1);
    // One line naming the variable and the value a development run takes, no call chain.
    const std::string expected_root =
        (fs::weakly_canonical(ORVEL_STARTUP_HARNESS).parent_path() / "oculith_sdk").string();
    EXPECT_EQ(occurrences(result.err, "\n"), 1u) << result.err;
    EXPECT_NE(result.err.find("OCULITH_SDK_ROOT is not set"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("OCULITH_SDK_ROOT=" + expected_root + " "), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("Call chain"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(user_folder()));
}

INSTANTIATE_TEST_SUITE_P(Cases, AppStartSdkRootTest, ::testing::Values(
    SdkRootCase{"Unset", std::nullopt},
    SdkRootCase{"Empty", std::string()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppStartTest, UnexpectedErrorKeepsItsCallChainInTheLog)
{
    write_config();
    const auto result = start({}, {{"ORVEL_HARNESS_THROW_IN", "variant shell"}});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(log().find("Unhandled error: harness: thrown in variant shell\nCall chain:\n"), std::string::npos)
        << log();
}

TEST_F(AppStartTest, PackagedProgramOutsideBundleStopsFirst)
{
    const auto result = start({}, {{"ORVEL_HARNESS_PACKAGED_DARWIN", "1"}});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.err.find("Contents/MacOS"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(user_folder()));
}

// ---- early preparation through the entry ----

TEST_F(AppStartTest, BannerRows)
{
    write_config();
    ASSERT_EQ(start({}, {{"WINEPREFIX", ""}}).exit_code, 0);
    const std::string rule(57, '-');
    EXPECT_NE(log().find("\n\n\n------------------- Orvel Eye Zevarez -------------------\n"
                         "-> Version:        2.06.0003+53112\n"),
              std::string::npos)
        << log();
    EXPECT_TRUE(std::regex_search(log(), std::regex("\n-> Time:           [A-Z][a-z]{2} [A-Z][a-z]{2} [ 1-3][0-9] "
                                                    "[0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n-> Platform:       Linux\n"
                                                    "-> Running in Proton\n" + rule + "\n\n\n\n")));
}

TEST_F(AppStartTest, LoggedConfigurationCarriesTheStoredId)
{
    write_config("[Debug]\nExecution = Standard\n[Updates]\nFeedSasToken = sig=abc%2F\n");
    ASSERT_EQ(start().exit_code, 0);
    const std::string id = ScratchFolder::read_file(user_folder() / "crash-reports" / ".sentry_rid");
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(log().find(") ConfigIni: ConfigIni(debug_execution_mode=<DebugMode.Standard: 2>, "), std::string::npos);
    EXPECT_NE(log().find("user_id_for_anonymous_analytics='" + id + "', update_feed_base_url='', "
                         "update_feed_sas_token='<redacted>', update_check_interval_minutes=1440)\n"),
              std::string::npos)
        << log();
    EXPECT_EQ(log().find("abc%2F"), std::string::npos);
}

TEST_F(AppStartTest, KeyLogFileIsRemovedForChildren)
{
    write_config();
    ASSERT_EQ(start({}, {{"SSLKEYLOGFILE", (home() / "keys.log").string()}}).exit_code, 0);
    EXPECT_NE(log().find("harness: child SSLKEYLOGFILE=absent\n"), std::string::npos) << log();
}

TEST_F(AppStartTest, WhereNoSessionBusCanBeFoundLibdbusIsToldSoAndAGivenAddressStays)
{
    if (::access("/usr/bin/dbus-launch", X_OK) == 0)
        GTEST_SKIP() << "this machine can launch a session bus";
    write_config();
    // The runtime folder holds no "bus" socket and the search path no dbus-launch.
    const std::filesystem::path no_launcher = home() / "no-launcher";
    std::filesystem::create_directories(no_launcher);
    ASSERT_EQ(start({}, {{"DBUS_SESSION_BUS_ADDRESS", std::nullopt}, {"PATH", no_launcher.string()}}).exit_code, 0);
    EXPECT_NE(log().find("harness: child DBUS_SESSION_BUS_ADDRESS=disabled:\n"), std::string::npos) << log();
    ASSERT_EQ(start({}, {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"}, {"PATH", no_launcher.string()}})
                  .exit_code,
              0);
    EXPECT_NE(log().find("harness: child DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent\n"), std::string::npos)
        << log();
}

// A session bus that takes the connection and never answers, given or in the runtime folder: libdbus is told there is
// none, and the log says which and why.
class AppStartSilentSessionBusTest : public AppStartTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(AppStartSilentSessionBusTest, IsNotUsedAndSaid)
{
    const bool given = GetParam();
    write_config();
    std::filesystem::create_directories(runtime_folder());
    const std::filesystem::path socket = given ? home() / "session_bus" : runtime_folder() / "bus";
    const orvel_test::SilentUnixListener silent(socket.string());
    Environment environment = {{"XDG_RUNTIME_DIR", runtime_folder().string()}};
    environment["DBUS_SESSION_BUS_ADDRESS"]
        = given ? std::optional(orvel_test::dbus_unix_path_address(socket.string())) : std::nullopt;
    ASSERT_EQ(start({}, environment).exit_code, 0) << log();
    EXPECT_NE(log().find("harness: child DBUS_SESSION_BUS_ADDRESS=disabled:\n"), std::string::npos) << log();
    const std::string address = orvel_test::dbus_unix_path_address(socket.string());
    EXPECT_NE(log().find("App: the session bus is not used: the bus at " + address
                  + " took the connection and did not answer within 2000 ms"),
        std::string::npos)
        << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, AppStartSilentSessionBusTest, ::testing::Bool(),
    [](const auto& info) { return std::string(info.param ? "Given" : "InTheRuntimeFolder"); });

struct TrimCase {
    const char* name;
    std::uintmax_t size;
    bool kept;
};

class AppStartTrimTest : public AppStartTest, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(AppStartTrimTest, OversizedLogIsDeletedBeforeTheRun)
{
    write_config();
    write_sized(log_path(), GetParam().size, 'p');
    ASSERT_EQ(start().exit_code, 0);
    EXPECT_EQ(log().starts_with("pppp"), GetParam().kept);
    EXPECT_NE(log().find("Running application..."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppStartTrimTest, ::testing::Values(
    TrimCase{"AtTheLimit", LIMIT, true},
    TrimCase{"OneByteMore", LIMIT + 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppStartTest, BlockedPreviousStartIsWarnedAfterTheBanner)
{
    write_config();
    std::ofstream(log_path(), std::ios::binary)
        << "qt: loading 'C:\\Orvel\\platforms\\qwindows.dll' failed: The handle is invalid.\n";
    ASSERT_EQ(start().exit_code, 0);
    EXPECT_TRUE(occur_in_order(log(), {std::string(57, '-'), "(WARNING ", ") Orvel Eye Zevarez: Startup Issue Detected\n",
                                       "\n" + fs::weakly_canonical(ORVEL_STARTUP_HARNESS).parent_path().string() + "\n",
                                       "set to \"OFF\" .\n"}))
        << log();
    EXPECT_EQ(log().find("click OK to try again"), std::string::npos);
}

// ---- run ----

enum class Terminal { Nothing, Out, Err };

struct ArgumentsCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* recorded;   // the window's record, or the text the output must hold
    Terminal terminal;      // where the started-from terminal shows that text too
};

class AppRunArgumentsTest : public AppStartTest, public ::testing::WithParamInterface<ArgumentsCase> {};

TEST_P(AppRunArgumentsTest, CommandLineDecidesTheRun)
{
    write_config();
    const auto result = start(GetParam().arguments);
    EXPECT_EQ(result.exit_code, GetParam().status);
    EXPECT_NE(log().find(GetParam().recorded), std::string::npos) << log();
    EXPECT_EQ(result.out.find(GetParam().recorded) != std::string::npos, GetParam().terminal == Terminal::Out)
        << result.out;
    EXPECT_EQ(result.err.find(GetParam().recorded) != std::string::npos, GetParam().terminal == Terminal::Err)
        << result.err;
    if (GetParam().terminal == Terminal::Err) {
        EXPECT_NE(result.err.find("usage: orvel_startup_harness [-h]"), std::string::npos) << result.err;
    }
    if (GetParam().status != 0 || std::string(GetParam().recorded).starts_with("usage")) {
        EXPECT_EQ(log().find("Application font requested="), std::string::npos);   // no Qt application
        EXPECT_EQ(log().find("harness: window created"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AppRunArgumentsTest, ::testing::Values(
    ArgumentsCase{"None", {}, 0, "harness: window created start_minimized=false", Terminal::Nothing},
    ArgumentsCase{"Min", {"--min"}, 0, "harness: window created start_minimized=true", Terminal::Nothing},
    ArgumentsCase{"Minimized", {"--minimized"}, 0, "harness: window created start_minimized=true", Terminal::Nothing},
    ArgumentsCase{"ShortHelp", {"-h"}, 0, "usage: orvel_startup_harness [-h] [--minimized] [activation_uri]\n\nRun",
                  Terminal::Out},
    ArgumentsCase{"Help", {"--help"}, 0, "  --minimized  Start minimized\n", Terminal::Out},
    ArgumentsCase{"Bogus", {"--bogus"}, 2, "orvel_startup_harness: error: unrecognized arguments: --bogus\n",
                  Terminal::Err},
    ArgumentsCase{"TwoPositionals", {"a", "b"}, 2, "error: unrecognized arguments: b\n", Terminal::Err},
    ArgumentsCase{"QtOption", {"-platform", "x"}, 2, "error: unrecognized arguments: -platform\n", Terminal::Err},
    // After "--" a word is the link argument, never an option for Qt.
    ArgumentsCase{"QtOptionAfterTheOptionsEnd", {"--", "-reverse"}, 0, "harness: layout direction left-to-right",
                  Terminal::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// A word the user typed (or a script passed on) is told back in the refusal: it stays inside that one line of the
// log and the terminal, whatever it holds. Printable words, UTF-8 ones too, are told as typed.
class AppRunTypedWordTest : public AppStartTest, public ::testing::WithParamInterface<orvel_test::OutsideTextRow> {};

TEST_P(AppRunTypedWordTest, ARefusedWordStaysInsideItsLine)
{
    write_config();
    const std::string word = GetParam().text;
    const std::string shown = GetParam().shown;
    const struct {
        std::vector<std::string> arguments;
        std::string line;
    } refusals[] = {
        {{"first", word}, "orvel_startup_harness: error: unrecognized arguments: " + shown + "\n"},
        {{"--" + word}, "orvel_startup_harness: error: unrecognized arguments: --" + shown + "\n"},
        {{"--minimized=" + word},
         "orvel_startup_harness: error: argument --minimized: ignored explicit argument '" + shown + "'\n"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.line);
        const auto result = start(refusal.arguments);
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_NE(result.err.find("\n" + refusal.line), std::string::npos) << result.err;
        EXPECT_NE(log().find("\n" + refusal.line), std::string::npos) << log();
        if (shown != word) {
            EXPECT_EQ(result.err.find(word), std::string::npos) << result.err;
            EXPECT_EQ(log().find(word), std::string::npos) << log();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AppRunTypedWordTest,
    ::testing::ValuesIn(orvel_test::outside_text_rows("x", "plain-word", "été-ünï-正面")),
    [](const auto& info) { return info.param.name; });

TEST_F(AppStartTest, ActivationUriReachesTheWindowOnceBeforeTheLoop)
{
    write_config();
    ASSERT_EQ(start({"orvel-eye-tracker-update://later?build=9"}).exit_code, 0);
    EXPECT_EQ(occurrences(log(), "harness: action message"), 1u);
    EXPECT_TRUE(occur_in_order(log(), {"harness: action message orvel-eye-tracker-update://later?build=9\n",
                                       "Running application..."}));
    ASSERT_EQ(start({""}).exit_code, 0);
    EXPECT_EQ(occurrences(log(), "harness: action message"), 1u);
}

TEST_F(AppStartTest, MissingStyleSheetEndsEarly)
{
    write_config();
    EXPECT_EQ(start({}, {{"ORVEL_HARNESS_NO_STYLESHEET", "1"}}).exit_code, 0);
    EXPECT_TRUE(occur_in_order(log(), {"Preparing style", "(ERROR ", ") Stylesheet not found! Quitting the app.\n"}));
    EXPECT_EQ(log().find("Loading settings"), std::string::npos);
}

TEST_F(AppStartTest, SettingsPermissionErrorEndsEarly)
{
    write_config();
    EXPECT_EQ(start({}, {{"ORVEL_HARNESS_SETTINGS_PERMISSION", "1"}}).exit_code, 0);
    EXPECT_TRUE(occur_in_order(log(), {"Loading settings", ") Permission denied while loading or saving settings: "}))
        << log();
    EXPECT_EQ(log().find("Creating the main window"), std::string::npos);
}

TEST_F(AppStartTest, CriticalErrorRunsTheQuitSequenceAndEndsEarly)
{
    write_config("[Debug]\nStartup = Standard\nExecution = Standard\n");   // the quit order logs debug lines
    EXPECT_EQ(start({}, {{"ORVEL_HARNESS_CRITICAL_ERROR", "Unable to enable drivers."}}).exit_code, 0);
    EXPECT_TRUE(occur_in_order(log(), {"Creating the main window", ") Unable to enable drivers.\n", ") Quitting the app.\n",
                                       "MainWindow._onQuit: start\n", "App session duration: "}))
        << log();
    EXPECT_EQ(log().find("Running application..."), std::string::npos);
    EXPECT_EQ(occurrences(log(), "MainWindow._onQuit: start"), 1u);
}

// The quit's bound holds until the process ends: a step past the window's members that never returns ends the
// program at the bound, and the report, in the log and on standard error, names the step it was held in.
struct HeldTeardownCase {
    const char* name;
    const char* hold;
    const char* step;
};

class AppHeldTeardownTest : public AppStartTest, public ::testing::WithParamInterface<HeldTeardownCase> {};

TEST_P(AppHeldTeardownTest, EndsAtTheQuitsBoundNamingTheStep)
{
    write_config();
    const auto result = start({}, {{"ORVEL_HARNESS_HOLD_IN_TEARDOWN", GetParam().hold},
                                   {quit_deadline::TIMEOUT_VARIABLE, "1"}});
    EXPECT_EQ(result.exit_code, quit_deadline::EXIT_STATUS) << result.err;
    const std::string line = std::string("QuitDeadline: the quit has not finished within 1.0 s; it waits for ")
        + GetParam().step + "; ending the process with status 3\n";
    EXPECT_TRUE(occur_in_order(log(), {"Running application...", line, "QuitDeadline: the GUI thread's stack:"}))
        << log();
    EXPECT_EQ(occurrences(result.err, line), 1u) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, AppHeldTeardownTest, ::testing::Values(
    HeldTeardownCase{"QtChildOfTheWindow", "child", "the main window's teardown"},
    HeldTeardownCase{"ExitHandler", "exit", "the exit handlers and static destructors"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase {
    const char* name;
    AppStartTest::Environment environment;
    const char* line;
    const char* translated;
};

class AppRunLanguageTest : public AppStartTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(AppRunLanguageTest, InstallsTheCatalogOfTheLanguage)
{
    write_config();
    ASSERT_EQ(start({}, GetParam().environment).exit_code, 0);
    EXPECT_NE(log().find(std::string(") Setting up language ") + GetParam().line + "\n"), std::string::npos) << log();
    EXPECT_NE(log().find(std::string("harness: translated Quit=") + GetParam().translated + "\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppRunLanguageTest, ::testing::Values(
    LanguageCase{"SystemFrench", {{"LC_ALL", "fr_FR.UTF-8"}}, "fr", "Quitter"},
    LanguageCase{"StoredBrazilian", {{"ORVEL_HARNESS_LANGUAGE", "pt_BR"}, {"LC_ALL", "fr_FR.UTF-8"}}, "pt_BR", "Sair"},
    LanguageCase{"StoredEnglish", {{"ORVEL_HARNESS_LANGUAGE", "en_US"}}, "en_US", "Quit"},
    LanguageCase{"StoredChinese", {{"ORVEL_HARNESS_LANGUAGE", "zh_CN"}}, "zh_CN", "\u9000\u51fa"},
    LanguageCase{"StoredRussian", {{"ORVEL_HARNESS_LANGUAGE", "ru_RU"}}, "ru_RU", "\u0412\u044b\u0445\u043e\u0434"},
    LanguageCase{"StoredSpanish", {{"ORVEL_HARNESS_LANGUAGE", "es_ES"}}, "es_ES", "Salir"},
    LanguageCase{"StoredGerman", {{"ORVEL_HARNESS_LANGUAGE", "de_DE"}}, "de_DE", "Beenden"},
    LanguageCase{"StoredFrench", {{"ORVEL_HARNESS_LANGUAGE", "fr_FR"}}, "fr_FR", "Quitter"},
    LanguageCase{"StoredJapanese", {{"ORVEL_HARNESS_LANGUAGE", "ja_JP"}}, "ja_JP", "\u7d42\u4e86"},
    LanguageCase{"StoredKorean", {{"ORVEL_HARNESS_LANGUAGE", "ko_KR"}}, "ko_KR", "\uc885\ub8cc"},
    LanguageCase{"StoredItalian", {{"ORVEL_HARNESS_LANGUAGE", "it_IT"}}, "it_IT", "Esci"},
    LanguageCase{"StoredPolish", {{"ORVEL_HARNESS_LANGUAGE", "pl_PL"}}, "pl_PL", "Zako\u0144cz"},
    LanguageCase{"StoredDefault", {{"ORVEL_HARNESS_LANGUAGE", "System Default"}, {"LC_ALL", "fr_FR.UTF-8"}}, "fr",
                 "Quitter"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppStartTest, FontLineOnLinux)
{
    write_config();
    ASSERT_EQ(start().exit_code, 0);
    EXPECT_TRUE(std::regex_search(
        log(), std::regex(R"(\(STARTUP [0-9:.]+\) Application font requested=\['Noto Sans', 'Ubuntu', 'DejaVu Sans'\]; resolved=[^\n]+\n)")));
}

TEST_F(AppStartTest, FontLineNamesTheFamilyTheApplicationFontResolvesTo)
{
    // The line's family is the one the GUI thread's widgets get for the application font.
    write_config();
    ASSERT_EQ(start().exit_code, 0);
    const std::string text = log();
    std::smatch logged;
    std::smatch resolved;
    ASSERT_TRUE(std::regex_search(text, logged, std::regex(R"(Application font requested=\[[^\n]*\]; resolved=([^\n]+)\n)")))
        << text;
    ASSERT_TRUE(std::regex_search(text, resolved, std::regex(R"(harness: application font resolves to ([^\n]+)\n)")))
        << text;
    EXPECT_FALSE(std::string(logged[1]).empty());
    EXPECT_EQ(logged[1], resolved[1]);
}

TEST_F(AppStartTest, FontResolvesTheSameWhetherThePreloadLoadsFailsOrIsSkipped)
{
    struct PreloadCase {
        const char* name;
        const char* preload;   // the harness's FONT_PRELOAD
        std::size_t warnings;
    };
    const std::regex font_line(R"(\(STARTUP [0-9:.]+\) Application font requested=\[[^\n]*\]; resolved=([^\n]+)\n)");
    std::string preloaded_family;
    for (const PreloadCase& row : {PreloadCase{"Loads", "", 0}, PreloadCase{"Fails", "fail", 1},
                                   PreloadCase{"Skipped", "skip", 0}}) {
        SCOPED_TRACE(row.name);
        fs::remove_all(user_folder());
        write_config();
        ASSERT_EQ(start({}, {{"ORVEL_HARNESS_FONT_PRELOAD", row.preload}}).exit_code, 0);
        std::smatch found;
        const std::string text = log();
        ASSERT_TRUE(std::regex_search(text, found, font_line)) << text;
        if (preloaded_family.empty())
            preloaded_family = found[1];
        EXPECT_EQ(found[1], preloaded_family);
        EXPECT_EQ(occurrences(text, "FontConfigPreload.finish: fontconfig could not load"), row.warnings) << text;
        EXPECT_TRUE(occur_in_order(text, {"App.run start", "Application font requested=", "Preparing style"}));
    }
}

TEST_F(AppStartTest, WhatTheWindowsBuildAndTheFirstTurnChangeInTheSettingsIsOnDiskAfterThatTurn)
{
    // Building the window and the first turn write the settings once, when that turn is over, on a first start
    // and on a later one alike.
    write_config();
    for (const std::size_t starts : {1u, 2u}) {   // a first start, then a later one on the same folder
        SCOPED_TRACE(starts);
        ASSERT_EQ(start({}, {{"ORVEL_HARNESS_SETTINGS_AT_FIRST_TURN", "1"}}).exit_code, 0);
        EXPECT_EQ(occurrences(log(), "harness: settings file after the first turn is current"), starts) << log();
        EXPECT_EQ(occurrences(log(), "harness: settings file after the first turn is behind"), 0u) << log();
    }
}

TEST_F(AppStartTest, ClosingEveryWindowDoesNotQuit)
{
    write_config("[Debug]\nStartup = Standard\nExecution = Standard\n");   // the quit order logs debug lines
    ASSERT_EQ(start({}, {{"ORVEL_HARNESS_CLOSE_WINDOWS", "1"}, {"ORVEL_HARNESS_QUIT_AFTER_MS", "300"}}).exit_code, 0);
    EXPECT_TRUE(occur_in_order(log(), {"Running application...", "harness: windows closed", "harness: quit timer",
                                       "MainWindow._onQuit: start"}))
        << log();
}

// ---- a user folder that is full or cannot be written ----

namespace {

const char* const UNWRITABLE_LINE = ": cannot write in the user folder ";

void expect_no_error_report(const orvel_test::ChildResult& result, const std::string& log_text)
{
    EXPECT_EQ(result.err.find("Unhandled error"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("Call chain"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("Qt has caught an exception"), std::string::npos) << result.err;
    EXPECT_EQ(log_text.find("Unhandled error"), std::string::npos) << log_text;
}

}   // namespace

// The user folder is a small tmpfs filled to its end between two starts: the second start still starts, the
// privacy notice closed with "Don't show this again" does not end it, and the settings file stays whole.
TEST_F(AppStartTest, AFullDiskNeitherStopsTheStartNorEndsTheProgramWhenASettingChanges)
{
    fs::create_directories(user_folder());
    const orvel_test::ScratchMount disk = orvel_test::ScratchMount::tmpfs(user_folder(), "2m");
    if (disk.failure())
        GTEST_SKIP() << *disk.failure();
    write_config();
    ASSERT_EQ(start().exit_code, 0) << log();
    const std::string settings = ScratchFolder::read_file(user_folder() / "settings.bin");
    const std::string log_before = log();
    orvel_test::fill_file_system(user_folder());

    const auto result = start({}, {{"ORVEL_HARNESS_CLOSE_PRIVACY_NOTICE", "1"}, {"ORVEL_HARNESS_QUIT_AFTER_MS", "500"}});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.err.find("harness: privacy notice closed"), std::string::npos) << result.err;
    // Said once where the user sees it: the log file itself is full.
    EXPECT_NE(result.err.find("No space left on device"), std::string::npos) << result.err;
    EXPECT_EQ(occurrences(result.err, "Logger: cannot write the log file " + log_path().string()), 1u) << result.err;
    expect_no_error_report(result, log());
    EXPECT_EQ(ScratchFolder::read_file(user_folder() / "settings.bin"), settings);
    EXPECT_FALSE(fs::exists(user_folder() / "settings.bin.tmp"));
    EXPECT_TRUE(log().starts_with(log_before));
}

// A first start on a full disk: nothing could be read, so the defaults run, and standard error says why the user
// folder cannot be written.
TEST_F(AppStartTest, AFirstStartOnAFullDiskRunsOnTheDefaultsAndSaysWhy)
{
    fs::create_directories(user_folder());
    const orvel_test::ScratchMount disk = orvel_test::ScratchMount::tmpfs(user_folder(), "2m");
    if (disk.failure())
        GTEST_SKIP() << *disk.failure();
    orvel_test::fill_file_system(user_folder());

    const auto result = start({}, {{"ORVEL_HARNESS_CLOSE_PRIVACY_NOTICE", "1"}});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.err.find("harness: privacy notice closed"), std::string::npos) << result.err;
    EXPECT_EQ(occurrences(result.err,
                          std::string(UNWRITABLE_LINE) + user_folder().string() + ": No space left on device"),
              1u)
        << result.err;
    expect_no_error_report(result, log());
    EXPECT_FALSE(fs::exists(user_folder() / "settings.bin.tmp"));
}

// A read-only user folder (a read-only bind mount over it): one line on standard error names the folder and the
// reason, the log goes to standard error, crash reports are off, and the program runs on with what it read.
TEST_F(AppStartTest, AReadOnlyUserFolderIsOneLineAndTheProgramRunsOn)
{
    write_config();
    ASSERT_EQ(start().exit_code, 0) << log();
    const std::string settings = ScratchFolder::read_file(user_folder() / "settings.bin");
    const std::string log_before = log();
    const orvel_test::ScratchMount read_only = orvel_test::ScratchMount::read_only(user_folder());
    if (read_only.failure())
        GTEST_SKIP() << *read_only.failure();

    const auto result = start({}, {{"ORVEL_HARNESS_CLOSE_PRIVACY_NOTICE", "1"}});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(occurrences(result.err,
                          std::string(UNWRITABLE_LINE) + user_folder().string() + ": Read-only file system"),
              1u)
        << result.err;
    EXPECT_EQ(occurrences(result.err, UNWRITABLE_LINE), 1u) << result.err;
    EXPECT_NE(result.err.find("harness: privacy notice closed"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Running application..."), std::string::npos) << result.err;   // the log, on stderr
    expect_no_error_report(result, log());
    EXPECT_EQ(ScratchFolder::read_file(user_folder() / "settings.bin"), settings);
    EXPECT_EQ(log(), log_before);
}

// log.txt a link to a file on a read-only disk while the user folder takes files: the line names log.txt, not the
// folder, and crash reports stay on.
TEST_F(AppStartTest, ALogLinkedIntoAReadOnlyDiskNamesTheLogAndKeepsCrashReports)
{
    write_config();
    const fs::path elsewhere = home() / "read-only";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "log.txt") << "kept\n";
    fs::create_symlink(elsewhere / "log.txt", log_path());
    const orvel_test::ScratchMount read_only = orvel_test::ScratchMount::read_only(elsewhere);
    if (read_only.failure())
        GTEST_SKIP() << *read_only.failure();

    const auto result = start({}, {{"ORVEL_HARNESS_CLOSE_PRIVACY_NOTICE", "1"}});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(occurrences(result.err, ": cannot write " + log_path().string()
                                          + ": Read-only file system; the program runs on, logging to standard "
                                            "error\n"),
              1u)
        << result.err;
    EXPECT_EQ(occurrences(result.err, UNWRITABLE_LINE), 0u) << result.err;
    EXPECT_EQ(occurrences(result.err, "crash reports"), 0u) << result.err;
    EXPECT_TRUE(fs::is_regular_file(user_folder() / "crash-reports/.sentry_rid"));
    EXPECT_EQ(ScratchFolder::read_file(elsewhere / "log.txt"), "kept\n");
}

// Something other than a folder at crash-reports while the user folder takes files: the line names crash-reports,
// crash reports are off, and the user folder is not taken for unwritable (the modules still log to their files).
struct CrashReportsInTheWayCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

class AppStartCrashReportsInTheWayTest : public AppStartTest,
                                         public ::testing::WithParamInterface<CrashReportsInTheWayCase>
{
};

TEST_P(AppStartCrashReportsInTheWayTest, NamesItAndTheFolderStaysInUse)
{
    write_config();
    const fs::path crash_reports = user_folder() / "crash-reports";
    GetParam().make(crash_reports);

    const auto result = start({}, {{"ORVEL_HARNESS_CLOSE_PRIVACY_NOTICE", "1"}});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(occurrences(result.err, ": cannot write " + crash_reports.string() + ": "), 1u) << result.err;
    EXPECT_EQ(occurrences(result.err, "; the program runs on, without crash reports\n"), 1u) << result.err;
    EXPECT_EQ(occurrences(result.err, UNWRITABLE_LINE), 0u) << result.err;
    EXPECT_TRUE(fs::is_regular_file(log_path())) << result.err;
    EXPECT_TRUE(fs::is_regular_file(user_folder() / "core.log")) << result.err;
    EXPECT_FALSE(fs::is_directory(crash_reports));   // what stood there is left as it was
}

INSTANTIATE_TEST_SUITE_P(Cases, AppStartCrashReportsInTheWayTest, ::testing::Values(
    CrashReportsInTheWayCase{"AFile", [](const fs::path& at) { std::ofstream(at) << "x"; }},
    CrashReportsInTheWayCase{"AFifo",
                             [](const fs::path& at) { orvel_test::make_odd_file(at, orvel_test::OddFile::Fifo); }},
    CrashReportsInTheWayCase{"ALinkToNothing",
                             [](const fs::path& at) { fs::create_symlink(at.string() + ".gone", at); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Settings that cannot be used (content that does not decode, a link to nothing): one line where the user sees it
// names the file and where it was moved aside, and the start runs on the defaults.
struct UnusableSettingsCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string why;
};

class AppStartUnusableSettingsTest : public AppStartTest, public ::testing::WithParamInterface<UnusableSettingsCase>
{
};

TEST_P(AppStartUnusableSettingsTest, AreNamedAndKeptAside)
{
    write_config();
    const fs::path settings = user_folder() / "settings.bin";
    GetParam().make(settings);
    const fs::file_type kind = fs::symlink_status(settings).type();

    const auto result = start({}, {{"ORVEL_HARNESS_CLOSE_PRIVACY_NOTICE", "1"}});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    const std::string head = "Orvel Eye Zevarez: cannot read " + settings.string() + ": " + GetParam().why
                             + "; it was moved aside to " + settings.string() + ".corrupt-";
    EXPECT_EQ(occurrences(result.err, head), 1u) << result.err;
    EXPECT_EQ(occurrences(log(), head), 1u) << log();
    EXPECT_EQ(occurrences(result.err, "; the program runs on with the default settings\n"), 1u) << result.err;
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(user_folder()))
        if (entry.path().filename().string().starts_with("settings.bin.corrupt-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::symlink_status(aside.front()).type(), kind);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(settings)));   // the defaults, written anew
}

INSTANTIATE_TEST_SUITE_P(Cases, AppStartUnusableSettingsTest, ::testing::Values(
    UnusableSettingsCase{"ContentThatDoesNotDecode", [](const fs::path& at) { std::ofstream(at) << "\xff\xfe{"; },
                         "settings bytes are not valid UTF-8"},
    UnusableSettingsCase{"ALinkToNothing",
                         [](const fs::path& at) { fs::create_symlink("/nonexistent/drive/settings.bin", at); },
                         "it is a link to /nonexistent/drive/settings.bin, which is not there"}),
    [](const auto& info) { return std::string(info.param.name); });

// A config.ini whose text the reader refuses is named with the reason, where the user sees it and in the log.
TEST_F(AppStartTest, ARefusedConfigIniIsNamedWithTheReasonAndTheDefaultsApply)
{
    write_config("[Debug]\nExecution = Verbose\n[Updates]\nCheckIntervalMinutes = 30\ncheckintervalminutes = 60\n");

    const auto result = start({}, {{"ORVEL_HARNESS_CLOSE_PRIVACY_NOTICE", "1"}});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    const std::string line = "Orvel Eye Zevarez: cannot read " + (user_folder() / "config.ini").string()
        + ": line 5: the key checkintervalminutes is given twice in [Updates]"
          "; the program runs on with the default configuration\n";
    EXPECT_EQ(occurrences(result.err, line), 1u) << result.err;
    EXPECT_EQ(occurrences(log(), line), 1u) << log();
    EXPECT_EQ(log().find("DebugMode.Verbose"), std::string::npos) << log();
}

// Every file the start opens in the user folder, each made the same odd kind at once: the start neither waits nor
// fails, config.ini is named on standard error and in the log, and what stood there is left as it was (a settings
// file the start saves replaces it with an owner-only file).
class AppStartOddUserFilesTest : public AppStartTest, public ::testing::WithParamInterface<orvel_test::OddFile> {};

TEST_P(AppStartOddUserFilesTest, TheStartRunsOnAndSaysWhatItCouldNotRead)
{
    const orvel_test::OddFile kind = GetParam();
    fs::create_directories(user_folder());
    const char* const files[] = {"config.ini", "settings.bin", "calibration.bin", "custom_wine_prefixes.json",
                                 "core.log", "streaming.log", "input.log", "core_network.log", "auth.log"};
    for (const char* file : files)
        orvel_test::make_odd_file(user_folder() / file, kind);

    const auto result = start({}, {{"ORVEL_HARNESS_CLOSE_PRIVACY_NOTICE", "1"}});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    const std::string line = "Orvel Eye Zevarez: cannot read " + (user_folder() / "config.ini").string() + ": "
        + orvel_test::odd_file_refusal(kind).message() + "; the program runs on with the default configuration\n";
    EXPECT_EQ(occurrences(result.err, line), 1u) << result.err;
    EXPECT_EQ(occurrences(log(), line), 1u) << log();
    const std::string settings_line = "Orvel Eye Zevarez: cannot read " + (user_folder() / "settings.bin").string()
        + ": " + orvel_test::odd_file_refusal(kind).message() + "; the program runs on with the default settings\n";
    EXPECT_EQ(occurrences(result.err, settings_line), 1u) << result.err;
    for (const char* file : files) {
        const fs::path path = user_folder() / file;
        struct stat info {};
        const bool replaced = ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        if (replaced)
            EXPECT_EQ(info.st_mode & 07777, 0600u) << file;
        else
            EXPECT_EQ(fs::symlink_status(path).type(), orvel_test::odd_file_type(kind)) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AppStartOddUserFilesTest, ::testing::ValuesIn(orvel_test::EVERY_ODD_FILE),
                         [](const auto& info) { return std::string(orvel_test::odd_file_name(info.param)); });

// Without a runtime folder the single-instance lock lies in the user folder: a read-only one still locks the file
// an earlier start left, and one without it says nothing beyond the folder's own line.
struct ReadOnlyLockCase {
    const char* name;
    bool lock_file_left;
};
class AppStartReadOnlyLockTest : public AppStartTest, public ::testing::WithParamInterface<ReadOnlyLockCase> {};

TEST_P(AppStartReadOnlyLockTest, IsStillOneLineAndTheProgramRunsOn)
{
    write_config();
    const Environment no_runtime = {{"XDG_RUNTIME_DIR", std::nullopt}};
    ASSERT_EQ(start({}, no_runtime).exit_code, 0) << log();
    const fs::path lock = user_folder() / "Orvel Eye Zevarez.lock";
    ASSERT_TRUE(fs::is_regular_file(lock));
    if (!GetParam().lock_file_left)
        fs::remove(lock);
    const orvel_test::ScratchMount read_only = orvel_test::ScratchMount::read_only(user_folder());
    if (read_only.failure())
        GTEST_SKIP() << *read_only.failure();

    const auto result = start({}, no_runtime);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(occurrences(result.err, UNWRITABLE_LINE), 1u) << result.err;
    EXPECT_EQ(result.err.find("no single-instance lock"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Running application..."), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, AppStartReadOnlyLockTest, ::testing::Values(
    ReadOnlyLockCase{"LockFileLeft", true},
    ReadOnlyLockCase{"NoLockFile", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A user folder that belongs to another account: the program runs as "nobody" in a home of its own whose user
// folder is root's.
TEST_F(AppStartTest, AForeignOwnedUserFolderIsOneLineAndTheProgramRunsOn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to hand the home to another account";
    const auto check = orvel_test::run_child("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "true"});
    if (check.exit_code != 0)
        GTEST_SKIP() << "cannot drop to the user nobody with setpriv: " << check.err;
    write_config();
    for (const fs::path& folder : {home(), home() / ".local", home() / ".local/share", runtime_folder()}) {
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0) << folder;
    }
    fs::permissions(home(), static_cast<fs::perms>(0755));
    fs::permissions(user_folder(), static_cast<fs::perms>(0755));   // root's, readable by all
    for (fs::path folder = home().parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
        if ((fs::status(folder).permissions() & fs::perms::others_exec) == fs::perms::none)
            GTEST_SKIP() << folder << " cannot be entered by nobody";
    }

    orvel_test::ChildOptions options;
    options.environment = base_environment();
    options.environment["ORVEL_HARNESS_CLOSE_PRIVACY_NOTICE"] = "1";
    options.timeout = std::chrono::seconds(30);
    const auto result = orvel_test::run_child(
        "setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--", harness_path()}, options);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(occurrences(result.err, std::string(UNWRITABLE_LINE) + user_folder().string() + ": Permission denied"),
              1u)
        << result.err;
    EXPECT_NE(result.err.find("harness: privacy notice closed"), std::string::npos) << result.err;
    expect_no_error_report(result, log());
    EXPECT_FALSE(fs::exists(user_folder() / "settings.bin"));
    EXPECT_FALSE(fs::exists(user_folder() / "log.txt"));
}

// A file where a folder of the user folder's path belongs: the start says so in one line and runs on, its log on
// standard error, without crash reports, its settings in memory; what stays unsaved is said at quit.
struct BlockedFolderCase {
    const char* name;
    const char* file;   // under the home
};

class AppBlockedUserFolderTest : public AppStartTest, public ::testing::WithParamInterface<BlockedFolderCase> {};

TEST_P(AppBlockedUserFolderTest, OneLineAndTheProgramRunsOn)
{
    const fs::path blocker = home() / GetParam().file;
    fs::create_directories(blocker.parent_path());
    _scratch.write_file(fs::relative(blocker, home()).string(), "a file where a folder belongs");

    const auto result = start({}, {{"ORVEL_HARNESS_CLOSE_PRIVACY_NOTICE", "1"}});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(occurrences(result.err, std::string(UNWRITABLE_LINE) + user_folder().string() + ": Not a directory; "),
              1u)
        << result.err;
    EXPECT_EQ(occurrences(result.err, UNWRITABLE_LINE), 1u) << result.err;
    EXPECT_NE(result.err.find("harness: privacy notice closed"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("harness: window created"), std::string::npos) << result.err;   // the log, on stderr
    EXPECT_EQ(occurrences(result.err, "the changes since its first refused save are not saved"), 1u) << result.err;
    expect_no_error_report(result, "");
    EXPECT_EQ(ScratchFolder::read_file(blocker), "a file where a folder belongs");
}

INSTANTIATE_TEST_SUITE_P(Cases, AppBlockedUserFolderTest, ::testing::Values(
    BlockedFolderCase{"ShareIsAFile", ".local/share"},
    BlockedFolderCase{"LocalIsAFile", ".local"},
    BlockedFolderCase{"UserFolderIsAFile", ".local/share/Orvel Eye Zevarez"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder where the settings file belongs is that file's refusal, not the user folder's: the line names the file,
// and the change the run could not keep is said again at quit, on standard error and in the log.
TEST_F(AppStartTest, AFolderAtTheSettingsFileIsNamedAndWhatIsLostIsSaidAtQuit)
{
    write_config("[Debug]\nStartup = Standard\nExecution = Standard\n");   // the quit order logs debug lines
    fs::create_directories(user_folder() / "settings.bin");
    const auto result = start({}, {{"ORVEL_HARNESS_CLOSE_PRIVACY_NOTICE", "1"}});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    const std::string file = (user_folder() / "settings.bin").string();
    EXPECT_EQ(occurrences(result.err, ": cannot write " + file + ": Is a directory; the program runs on, keeping "
                                                                 "settings changes until they can be written"),
              1u)
        << result.err;
    EXPECT_EQ(occurrences(result.err, UNWRITABLE_LINE), 0u) << result.err;
    EXPECT_NE(result.err.find("harness: privacy notice closed"), std::string::npos) << result.err;
    const std::string at_quit = "the settings file cannot be written -> " + file
        + ": Is a directory; the changes since its first refused save are not saved";
    EXPECT_EQ(occurrences(result.err, at_quit), 1u) << result.err;
    EXPECT_EQ(occurrences(log(), at_quit), 1u) << log();
    EXPECT_TRUE(occur_in_order(log(), {"MainWindow._onQuit: start", at_quit})) << log();
    expect_no_error_report(result, log());
    EXPECT_TRUE(fs::is_directory(user_folder() / "settings.bin"));
}

// ---- native module log routing ----

struct RoutingCase {
    const char* name;
    const char* config;
    const char* network_and_input;
    const char* auth;   // nullptr: not configured
};

class AppRoutingTest : public AppStartTest, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(AppRoutingTest, EachModuleGetsTheFolderAndItsSeverity)
{
    write_config(std::string("[Debug]\nStartup = Standard\n") + GetParam().config);
    ASSERT_EQ(start().exit_code, 0);
    const std::string folder = user_folder().string();
    const auto module_log = [&](const char* file) { return ScratchFolder::read_file(user_folder() / file); };
    EXPECT_NE(module_log("streaming.log").find(" at DEBUG\n"), std::string::npos);
    EXPECT_NE(module_log("core_network.log").find(std::string(" at ") + GetParam().network_and_input + "\n"),
              std::string::npos);
    EXPECT_NE(module_log("input.log").find(std::string(" at ") + GetParam().network_and_input + "\n"), std::string::npos);
    EXPECT_EQ(module_log("core.log"), "corvane.oculith: logging to " + folder + "/core.log\n");
    std::vector<std::string> order = {"redirecting modules logs...",
                                      "Streaming logs to: " + folder + "/streaming.log", "Done streaming logs...",
                                      "Network logs to: " + folder + "/core_network.log", "Done network logs...",
                                      "Input logs to: " + folder + "/input.log", "Done input logs...",
                                      "Core logs to: " + folder + "/core.log", "Done core logs..."};
    if (GetParam().auth != nullptr) {
        order.push_back("Done auth logs...");
        EXPECT_NE(module_log("auth.log").find(std::string(" at ") + GetParam().auth + "\n"), std::string::npos);
    } else {
        EXPECT_FALSE(fs::exists(user_folder() / "auth.log"));
        EXPECT_EQ(log().find("Done auth logs..."), std::string::npos);
    }
    order.push_back("App.run start");
    EXPECT_TRUE(occur_in_order(log(), order)) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, AppRoutingTest, ::testing::Values(
    RoutingCase{"Defaults", "", "INFO", nullptr},
    RoutingCase{"ExecutionStandard", "Execution = Standard\n", "DEBUG", nullptr},
    RoutingCase{"ExecutionVerbose", "Execution = Verbose\n", "DEBUG", nullptr},
    RoutingCase{"AuthStandard", "Auth = Standard\n", "INFO", "INFO"},
    RoutingCase{"AuthVerbose", "Auth = Verbose\n", "INFO", "DEBUG"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModuleTrimCase {
    const char* name;
    const char* file;
    std::uintmax_t size;
    bool kept;
};

class AppRoutingTrimTest : public AppStartTest, public ::testing::WithParamInterface<ModuleTrimCase> {};

TEST_P(AppRoutingTrimTest, OversizedModuleLogIsDeletedBeforeItsModule)
{
    write_config();
    write_sized(user_folder() / GetParam().file, GetParam().size, 'p');
    ASSERT_EQ(start().exit_code, 0);
    std::error_code error;
    const bool starts_as_before = fs::exists(user_folder() / GetParam().file, error)
        && ScratchFolder::read_file(user_folder() / GetParam().file).starts_with("pppp");
    EXPECT_EQ(starts_as_before, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppRoutingTrimTest, ::testing::Values(
    ModuleTrimCase{"StreamingAtLimit", "streaming.log", LIMIT, true},
    ModuleTrimCase{"StreamingOneMore", "streaming.log", LIMIT + 1, false},
    ModuleTrimCase{"CoreOneMore", "core.log", LIMIT + 1, false},
    ModuleTrimCase{"AuthNotConfiguredStillTrimmed", "auth.log", LIMIT + 1, false},
    ModuleTrimCase{"AuthAtLimitKept", "auth.log", LIMIT, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct RoutingFailureCase {
    const char* name;
    const char* switch_name;
    const char* module;
    const char* error;
};

class AppRoutingFailureTest : public AppStartTest, public ::testing::WithParamInterface<RoutingFailureCase> {};

TEST_P(AppRoutingFailureTest, FailureEndsTheStartWithStatusOne)
{
    write_config();
    const auto result = start({}, {{GetParam().switch_name, GetParam().module}});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(log().find(std::string("Unhandled error: ") + GetParam().error), std::string::npos) << log();
    EXPECT_EQ(log().find("App.run start"), std::string::npos);
    EXPECT_FALSE(fs::exists(user_folder() / "core.log"));   // later modules stay unconfigured
}

INSTANTIATE_TEST_SUITE_P(Cases, AppRoutingFailureTest, ::testing::Values(
    RoutingFailureCase{"ConfigureThrows", "ORVEL_HARNESS_CONFIGURE_THROWS", "corvane.input",
                       "corvane.input: cannot configure logs in "},
    RoutingFailureCase{"CannotBeLoaded", "ORVEL_HARNESS_MODULE_UNAVAILABLE", "corvane.network",
                       "No module named 'corvane.network'"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- single instance ----

namespace {

// A first instance that runs until it is told to stop.
class RunningInstance
{
public:
    RunningInstance(const orvel_test::StartupHarnessTest::Environment& environment, const fs::path& log_path)
        : _log_path(log_path)
    {
        QProcessEnvironment process_environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment) {
            if (value)
                process_environment.insert(QString::fromStdString(name), QString::fromStdString(*value));
            else
                process_environment.remove(QString::fromStdString(name));
        }
        process_environment.remove("ORVEL_HARNESS_QUIT_AFTER_MS");
        _process.setProcessEnvironment(process_environment);
        _process.start(QString::fromStdString(ORVEL_STARTUP_HARNESS), {});
    }
    ~RunningInstance()
    {
        if (_process.state() != QProcess::NotRunning) {
            _process.kill();
            _process.waitForFinished(orvel_test::load_scaled_ms(5000));
        }
    }

    // Waits until the log shows `text`, for at most 20 s.
    bool wait_for_log(const std::string& text) const
    {
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(20));
        while (std::chrono::steady_clock::now() < deadline) {
            std::error_code error;
            if (fs::exists(_log_path, error) && ScratchFolder::read_file(_log_path).find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    int terminate()
    {
        _process.terminate();
        _process.waitForFinished(orvel_test::load_scaled_ms(10000));
        return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
    }

private:
    fs::path _log_path;
    QProcess _process;
};

}   // namespace

TEST_F(AppStartTest, SecondStartShowsTheFirstAndEnds)
{
    write_config("[Debug]\nStartup = Standard\nExecution = Standard\n");   // the quit order logs debug lines
    RunningInstance first(base_environment(), log_path());
    ASSERT_TRUE(first.wait_for_log("Running application...")) << log();

    // An oversized log must survive the second start: the first instance still writes into it.
    {
        std::ofstream append(log_path(), std::ios::binary | std::ios::app);
        append << std::string(LIMIT, 'q') << "\n";
    }
    const auto started = std::chrono::steady_clock::now();
    const auto second = start({"--minimized"});
    const auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(second.exit_code, 0) << second.err;
    // Far below the child time-out: the second start hands over instead of waiting for the first.
    EXPECT_LT(elapsed, std::chrono::seconds(10));
    ASSERT_TRUE(first.wait_for_log("harness: show request")) << log();
    // The second start's request is taken while it still watches the first bring its window up, before or after
    // it appends its own preparation: both come after what the log held.
    EXPECT_TRUE(occur_in_order(log(), {"harness: window created", "qqqq", "harness: show request"}));
    EXPECT_TRUE(occur_in_order(log(), {"harness: window created", "qqqq", "-> Version:"}));
    EXPECT_EQ(occurrences(log(), "App.run start"), 1u);   // the second created no Qt application
    EXPECT_EQ(occurrences(log(), "-> Version:"), 2u);     // but appended its preparation

    // The channel is a socket in the session's private runtime folder, named for the user folder; nothing of ours
    // lies in /tmp.
    struct stat info {};
    const std::string socket_name = "Orvel Eye Zevarez." + fnv1a_hex(fs::canonical(user_folder()).string());
    ASSERT_EQ(::lstat((runtime_folder() / socket_name).c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_FALSE(fs::exists("/tmp/Orvel Eye Zevarez"));

    EXPECT_EQ(first.terminate(), 0);
    EXPECT_TRUE(occur_in_order(log(), {"harness: show request", "MainWindow._onQuit: start"}));
}

// A home folder of 200 characters: its user folder cannot hold a socket address, so the channel must lie
// elsewhere for the second start to find the first.
struct LongHomeCase {
    const char* name;
    bool runtime_folder_in_home;   // else no runtime folder at all
};
class AppLongHomeTest : public AppStartTest, public ::testing::WithParamInterface<LongHomeCase> {};

TEST_P(AppLongHomeTest, SecondStartHandsOverAndEndsWithStatusZero)
{
    const fs::path base = home() / "h";
    const fs::path long_home = base.string() + std::string(200 - base.string().size(), 'h');
    ASSERT_EQ(long_home.string().size(), 200u);
    const fs::path folder = long_home / ".local/share/Orvel Eye Zevarez";
    fs::create_directories(folder);
    std::ofstream(folder / "config.ini", std::ios::binary) << "[Debug]\nStartup = Standard\nExecution = Standard\n";
    Environment environment = base_environment();
    environment["HOME"] = long_home.string();
    environment["XDG_DATA_HOME"] = (long_home / ".local/share").string();
    environment["XDG_CONFIG_HOME"] = (long_home / ".config").string();
    environment["XDG_CACHE_HOME"] = (long_home / ".cache").string();
    if (GetParam().runtime_folder_in_home) {
        fs::create_directories(long_home / "run");
        fs::permissions(long_home / "run", fs::perms::owner_all);
        environment["XDG_RUNTIME_DIR"] = (long_home / "run").string();
    } else {
        environment["XDG_RUNTIME_DIR"] = std::nullopt;
    }
    const fs::path log_file = folder / "log.txt";
    RunningInstance first(environment, log_file);
    ASSERT_TRUE(first.wait_for_log("Running application...")) << ScratchFolder::read_file(log_file);

    const auto second = start({"--minimized"}, environment);
    EXPECT_EQ(second.exit_code, 0) << second.err;
    ASSERT_TRUE(first.wait_for_log("harness: show request")) << ScratchFolder::read_file(log_file);
    const std::string text = ScratchFolder::read_file(log_file);
    EXPECT_EQ(occurrences(text, "App.run start"), 1u);   // the second created no Qt application
    EXPECT_EQ(first.terminate(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppLongHomeTest, ::testing::Values(
    LongHomeCase{"NoRuntimeFolder", false},
    LongHomeCase{"RuntimeFolderInsideTheLongHome", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppStartTest, FirstStartCreatesPrivateUserFolder)
{
    ASSERT_EQ(start().exit_code, 0);
    EXPECT_EQ(fs::status(user_folder()).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(user_folder() / "log.txt"));
    EXPECT_TRUE(fs::exists(user_folder() / "crash-reports" / ".sentry_rid"));
}

TEST_F(AppStartTest, StaleSocketIsRemovedAndTheStartGoesOn)
{
    write_config();
    const fs::path channel = runtime_folder() / "Orvel Eye Zevarez";
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, channel.c_str(), sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);   // the file stays and refuses connections, as after a crash
    }
    ASSERT_TRUE(fs::exists(fs::symlink_status(channel)));
    EXPECT_EQ(start().exit_code, 0);
    EXPECT_NE(log().find("Running application..."), std::string::npos) << log();
}

TEST_F(AppStartTest, SomethingElseAtTheChannelPathIsLeftAlone)
{
    write_config();
    const fs::path channel = runtime_folder() / "Orvel Eye Zevarez";
    std::ofstream(channel) << "not a socket";
    EXPECT_EQ(start().exit_code, 0);
    EXPECT_EQ(ScratchFolder::read_file(channel), "not a socket");
}

// ---- import tracing through the entry ----

TEST_F(AppStartTest, VerboseStartupTracesEachComponentLoad)
{
    write_config("[Debug]\nStartup = Verbose\n");
    ASSERT_EQ(start().exit_code, 0);
    EXPECT_EQ(occurrences(log(), "Setting up import logging..."), 1u);
    EXPECT_TRUE(occur_in_order(log(), {"Setting up import logging...", "-> Version:",
                                       ") Importing: Hushlens.Variant.Tandel.AppVariantOrvelStandalone\n",
                                       ") Successfully imported: Hushlens.Variant.Tandel.AppVariantOrvelStandalone\n",
                                       ") Importing: Hushlens.App\n", ") Importing: corvane.user_auth\n",
                                       ") Importing: corvane.streaming\n", ") Successfully imported: corvane.oculith\n"}))
        << log();
    EXPECT_EQ(occurrences(log(), "Importing: corvane.logging"), 1u);
}

TEST_F(AppStartTest, StandardStartupPrintsNoImportLines)
{
    write_config("[Debug]\nStartup = Standard\n");
    ASSERT_EQ(start().exit_code, 0);
    EXPECT_EQ(log().find("(IMPORT "), std::string::npos);
    EXPECT_NE(log().find("(STARTUP "), std::string::npos);
}

// ---- termination signals ----

namespace {

// Starts the harness with the signal held back until its main installs its handling (as the exec'd image of a
// program with the handler already in place would be), sends it after `delay` and waits for its end.
int start_and_signal_after(const std::map<std::string, std::optional<std::string>>& environment,
                           std::chrono::milliseconds delay, int signal_number)
{
    const pid_t pid = orvel_test::spawn_program(ORVEL_STARTUP_HARNESS, {}, environment, {signal_number});
    if (pid < 0)
        return -1000;
    std::this_thread::sleep_for(delay);   // the delay under test, not a wait for the child
    ::kill(pid, signal_number);
    return orvel_test::wait_for_exit(pid, std::chrono::seconds(30));
}

}   // namespace

// SIGTERM, and SIGHUP from a terminal that closes.
struct TerminationSignalCase {
    const char* name;
    int signal_number;
};
class AppStartSignalTest : public AppStartTest, public ::testing::WithParamInterface<TerminationSignalCase> {};

TEST_P(AppStartSignalTest, AtAnyMomentOfTheStartEndsWithStatusZero)
{
    write_config();
    Environment environment = base_environment();
    environment["ORVEL_HARNESS_QUIT_AFTER_MS"] = std::nullopt;   // only the signal ends it
    constexpr int STARTS = 30;
    for (int i = 0; i < STARTS; ++i) {
        const auto delay = std::chrono::milliseconds(i * 400 / (STARTS - 1));
        EXPECT_EQ(start_and_signal_after(environment, delay, GetParam().signal_number), 0)
            << GetParam().name << " after " << delay.count() << " ms";
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(user_folder(), error)) {
            const std::string name = entry.path().filename().string();
            EXPECT_FALSE(name.starts_with("settings.bin") && name != "settings.bin")
                << name << " left after " << GetParam().name << " after " << delay.count() << " ms";
        }
    }
    // What the interrupted starts left behind is read by a normal one.
    const auto result = start();
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(log().find("Unhandled error"), std::string::npos) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, AppStartSignalTest, ::testing::Values(
    TerminationSignalCase{"Sigterm", SIGTERM},
    TerminationSignalCase{"Sighup", SIGHUP}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- session bus search ----

namespace session_bus {

namespace fs = std::filesystem;

// A runtime folder with a listening socket "bus", one with a plain file "bus", and launcher folders with an
// executable and a non-executable dbus-launch.
struct Folders {
    Folders()
    {
        root = fs::temp_directory_path() / ("orvel-session-bus-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* folder : {"socket_runtime", "file_runtime", "runs", "no_exec", "empty"})
            fs::create_directories(root / folder);
        std::ofstream(root / "file_runtime" / "bus") << "";
        for (const char* folder : {"runs", "no_exec"})
            std::ofstream(root / folder / "dbus-launch") << "#!/bin/sh\n";
        fs::permissions(root / "runs" / "dbus-launch", fs::perms::owner_all);
        fs::permissions(root / "no_exec" / "dbus-launch", fs::perms::owner_read | fs::perms::owner_write);
        listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string socket_path = (root / "socket_runtime" / "bus").string();
        socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
        bound = ::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Folders()
    {
        ::close(listening);
        fs::remove_all(root);
    }
    std::string at(const char* folder) const { return (root / folder).string(); }

    fs::path root;
    int listening = -1;
    bool bound = false;
};

struct BusCase {
    const char* name;
    const char* address;   // nullptr: unset
    const char* runtime;   // a folder under the root, nullptr: unset
    std::optional<std::vector<std::string>> launchers;   // folders under the root in search order ("": an empty
                                                         // entry); none: unset
    bool unreachable;
};

class SessionBusTest : public ::testing::TestWithParam<BusCase> {};

TEST_P(SessionBusTest, UnreachableOnlyWithoutAddressSocketAndLauncher)
{
    const Folders folders;
    ASSERT_TRUE(folders.bound);
    const BusCase& c = GetParam();
    const std::string runtime = c.runtime != nullptr ? folders.at(c.runtime) : "";
    std::string launchers;
    for (std::size_t i = 0; c.launchers && i < c.launchers->size(); ++i) {
        const std::string& folder = (*c.launchers)[i];
        launchers += (i > 0 ? ":" : "") + (folder.empty() ? std::string() : folders.at(folder.c_str()));
    }
    EXPECT_EQ(App::session_bus_unreachable(c.address, c.runtime != nullptr ? runtime.c_str() : nullptr,
                                           c.launchers ? launchers.c_str() : nullptr),
              c.unreachable);
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionBusTest, ::testing::Values(
    BusCase{"NothingAtAll", nullptr, nullptr, std::nullopt, true},
    BusCase{"NoAddressSocketOrLauncher", nullptr, "empty", {{"empty", "no_exec"}}, true},
    BusCase{"AnAddressIsUsedAsItIs", "unix:path=/nonexistent", nullptr, std::nullopt, false},
    BusCase{"AnEmptyAddressIsStillAnAddress", "", nullptr, std::nullopt, false},
    BusCase{"TheRuntimeFoldersSocket", nullptr, "socket_runtime", {{"empty"}}, false},
    BusCase{"APlainFileIsNoBus", nullptr, "file_runtime", {{"empty"}}, true},
    BusCase{"ALauncherLaterOnThePath", nullptr, "empty", {{"empty", "", "no_exec", "runs"}}, false},
    BusCase{"ALauncherThatCannotRunIsNone", nullptr, "empty", {{"no_exec"}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A launcher reached only through a relative entry (the folder the program was started in) is none: libdbus would
// run a file planted there.
class SessionBusRelativeLauncherTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SessionBusRelativeLauncherTest, ALauncherOnlyBehindARelativeEntryIsNone)
{
    const Folders folders;
    const fs::path before = fs::current_path();
    fs::current_path(folders.root / "runs");
    const bool unreachable = App::session_bus_unreachable(nullptr, nullptr, GetParam());
    fs::current_path(before);
    EXPECT_TRUE(unreachable);
}

INSTANTIATE_TEST_SUITE_P(Entries, SessionBusRelativeLauncherTest,
    ::testing::Values(".", ":", "/nonexistent-bindir:.", "../runs", "::/nonexistent-bindir"));

}   // namespace session_bus

namespace xwayland_platform {

// A Wayland session without a layer shell runs on XWayland where its X server is named, unless the user chose a
// platform; elsewhere Qt chooses as it would.
struct PlatformCase {
    const char* name;
    const char* qt_qpa_platform;   // nullptr: unset, as the others
    const char* session_type;
    const char* wayland_display;
    const char* x_display;
    bool layer_shell_found;
    std::optional<std::string> platform;
};

class XWaylandPlatformTest : public ::testing::TestWithParam<PlatformCase>
{
};

TEST_P(XWaylandPlatformTest, ChoosesX11FirstOnlyWhereWaylandWouldTakeTheOverlaysInput)
{
    const PlatformCase& c = GetParam();
    EXPECT_EQ(
        App::xwayland_platform(c.qt_qpa_platform, c.session_type, c.wayland_display, c.x_display, c.layer_shell_found),
        c.platform);
}

const std::optional<std::string> X11_FIRST = "xcb;wayland";

INSTANTIATE_TEST_SUITE_P(Cases, XWaylandPlatformTest,
    ::testing::Values(
        PlatformCase { "WaylandSessionWithXWayland", nullptr, "wayland", "wayland-0", ":0", false, X11_FIRST },
        PlatformCase { "SessionTypeAloneIsWayland", nullptr, "Wayland", nullptr, ":1", false, X11_FIRST },
        PlatformCase { "WaylandDisplayAloneIsWayland", nullptr, nullptr, "wayland-1", ":0", false, X11_FIRST },
        PlatformCase { "EmptyChoiceIsNoChoice", "", "wayland", "wayland-0", ":0", false, X11_FIRST },
        PlatformCase { "TheUsersWaylandChoice", "wayland", "wayland", "wayland-0", ":0", false, std::nullopt },
        PlatformCase { "TheUsersX11Choice", "xcb", "wayland", "wayland-0", ":0", false, std::nullopt },
        PlatformCase { "NoXWayland", nullptr, "wayland", "wayland-0", nullptr, false, std::nullopt },
        PlatformCase { "EmptyXDisplay", nullptr, "wayland", "wayland-0", "", false, std::nullopt },
        PlatformCase { "ALayerShellKeepsWayland", nullptr, "wayland", "wayland-0", ":0", true, std::nullopt },
        PlatformCase { "X11Session", nullptr, "x11", nullptr, ":0", false, std::nullopt },
        PlatformCase { "X11SessionWithAWaylandDisplay", nullptr, "x11", "wayland-0", ":0", false, std::nullopt },
        PlatformCase { "NoSessionType", nullptr, nullptr, nullptr, ":0", false, std::nullopt },
        PlatformCase { "EmptyWaylandDisplay", nullptr, "tty", "", ":0", false, std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace xwayland_platform
