#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include <pwd.h>

#include "Common/Utils/PyText.h"
#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LongLines.h"
#include "tests/support/OutsideTextRows.h"

using namespace wine_test;

namespace {

const std::string ENV_KEY = "HKCU\\Environment";

// True while the process exists and is no zombie.
bool _process_alive(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    if (text.empty())
        return false;
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

}   // namespace

class WineAndProtonManagerRegistryTest : public WineTest
{
protected:
    WineAndProtonManagerRegistryTest()
        : _container("container", std::nullopt)
        , _runtime("PRESSURE_VESSEL_RUNTIME", std::nullopt)
    {
        _wine = install_fake_wine(home() / "wine" / "bin");
        install_fake_wine(home() / "wine" / "bin", "wineserver");
        _pfx = make_prefix(home() / "pfx");
    }

    void control(const std::string& json) const { write(_pfx / "fake_wine_control.json", json); }
    std::vector<orvel_json::Value> calls() const { return fake_wine_calls(_wine.parent_path()); }

    orvel_test::ScopedEnv _container;
    orvel_test::ScopedEnv _runtime;
    fs::path _wine;
    fs::path _pfx;
};

// --- Environment --------------------------------------------------------------------------------------------------

TEST_F(WineAndProtonManagerRegistryTest, EnvironmentCarriesOnlyWhatWineNeeds)
{
    orvel_test::ScopedEnv overrides("WINEDLLOVERRIDES", std::string("d3d9=n"));
    orvel_test::ScopedEnv compat("STEAM_COMPAT_DATA_PATH", std::string("/x"));
    orvel_test::ScopedEnv lang("LANG", std::string("de_DE.UTF-8"));
    orvel_test::ScopedEnv display("DISPLAY", std::string(":0"));
    orvel_test::ScopedEnv user("USER", std::nullopt);
    orvel_test::ScopedEnv logname("LOGNAME", std::string(""));
    orvel_test::ScopedEnv tmpdir("TMPDIR", std::string("/tmp/t"));
    orvel_test::ScopedEnv path("PATH", std::string("/usr/bin:/bin"));
    orvel_test::ScopedEnv library("LD_LIBRARY_PATH", std::string("/a"));
    const auto env = wpm::_sanitized_wine_subprocess_env("~/pfx");
    EXPECT_EQ(env, (wpm::WineEnvironment{{"HOME", home().string()}, {"PATH", "/usr/bin:/bin"}, {"WINEPREFIX", "~/pfx"},
                                         {"WINEDEBUG", "-all"}, {"DISPLAY", ""}, {"LC_ALL", "C.UTF-8"},
                                         {"LOGNAME", ""}, {"TMPDIR", "/tmp/t"}}));
}

struct LocaleCase {
    const char* name;
    std::vector<std::pair<const char*, std::optional<std::string>>> shell;   // the application's own locale
};

void PrintTo(const LocaleCase& row, std::ostream* out)
{
    *out << row.name;
}

class WineAndProtonManagerLocaleTest : public WineAndProtonManagerRegistryTest,
                                       public ::testing::WithParamInterface<LocaleCase> {};

// Wine reads the command words in the child's locale; under C it keeps 7 bits of each byte beyond ASCII.
TEST_P(WineAndProtonManagerLocaleTest, TheChildReadsUtf8WhateverTheShellSays)
{
    std::vector<std::unique_ptr<orvel_test::ScopedEnv>> held;
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"})
        held.push_back(std::make_unique<orvel_test::ScopedEnv>(name, std::nullopt));
    for (const auto& [name, value] : GetParam().shell)
        held.push_back(std::make_unique<orvel_test::ScopedEnv>(name, value));
    const auto env = wpm::_sanitized_wine_subprocess_env(_pfx);
    EXPECT_EQ(env.at("LC_ALL"), "C.UTF-8");
    for (const char* name : {"LANG", "LANGUAGE", "LC_CTYPE", "LC_MESSAGES"})
        EXPECT_EQ(env.count(name), 0u) << name;
}

INSTANTIATE_TEST_SUITE_P(Shells, WineAndProtonManagerLocaleTest, ::testing::Values(
    LocaleCase{"None", {}},
    LocaleCase{"GermanUtf8", {{"LANG", std::string("de_DE.UTF-8")}}},
    LocaleCase{"Latin1Everything", {{"LC_ALL", std::string("fr_FR.ISO-8859-1")}}},
    LocaleCase{"CtypeAndMessages", {{"LC_CTYPE", std::string("C")}, {"LC_MESSAGES", std::string("es_ES.UTF-8")},
                                    {"LANGUAGE", std::string("es")}}},
    LocaleCase{"EmptyLcAll", {{"LC_ALL", std::string("")}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FallbackCase {
    const char* name;
    const char* variable;
    std::optional<std::string> value;
    const char* expected;   // "{ACCOUNT}" is the account database's home folder
};

class WineAndProtonManagerEnvFallbackTest : public WineAndProtonManagerRegistryTest,
                                            public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(WineAndProtonManagerEnvFallbackTest, UnsetTakesTheFallbackEmptyStaysEmpty)
{
    orvel_test::ScopedEnv variable(GetParam().variable, GetParam().value);
    std::string expected = GetParam().expected;
    if (expected == "{ACCOUNT}") {
        const passwd* account = ::getpwuid(::getuid());
        ASSERT_NE(account, nullptr);
        expected = account->pw_dir;
    }
    EXPECT_EQ(wpm::_sanitized_wine_subprocess_env(_pfx).at(GetParam().variable), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerEnvFallbackTest, ::testing::Values(
    FallbackCase{"PathUnset", "PATH", std::nullopt, "/usr/local/bin:/usr/bin:/bin"},
    FallbackCase{"PathEmpty", "PATH", std::string(), ""},
    FallbackCase{"HomeUnset", "HOME", std::nullopt, "{ACCOUNT}"},
    FallbackCase{"HomeEmpty", "HOME", std::string(), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerRegistryTest, CrossOverBottleGetsTheBottleVariables)
{
    const fs::path bottle = home() / "Library/Application Support/CrossOver/Bottles/Steam";
    const auto env = wpm::_sanitized_wine_subprocess_env(bottle);
    EXPECT_EQ(env.at("CX_BOTTLE"), "Steam");
    EXPECT_EQ(env.at("CX_BOTTLE_PATH"), bottle.parent_path().string());
    EXPECT_EQ(wpm::_sanitized_wine_subprocess_env(_pfx).count("CX_BOTTLE"), 0u);
}

struct VesselCase {
    const char* name;
    std::optional<std::string> container;
    std::optional<std::string> runtime;
    std::optional<std::string> library_path;
    bool host_folders;
    std::optional<std::string> expected;
};

class WineAndProtonManagerVesselTest : public WineAndProtonManagerRegistryTest,
                                       public ::testing::WithParamInterface<VesselCase> {};

TEST_P(WineAndProtonManagerVesselTest, HostLibraryFoldersJoinTheLibraryPath)
{
    const fs::path root = home() / "host-root";
    if (GetParam().host_folders) {
        fs::create_directories(root / "run/host/lib64");
        fs::create_directories(root / "run/host/usr/lib64");
    }
    wpm::_set_pressure_vessel_host_root_for_testing(root);
    orvel_test::ScopedEnv container("container", GetParam().container);
    orvel_test::ScopedEnv runtime("PRESSURE_VESSEL_RUNTIME", GetParam().runtime);
    orvel_test::ScopedEnv library("LD_LIBRARY_PATH", GetParam().library_path);
    const auto env = wpm::_sanitized_wine_subprocess_env(_pfx);
    wpm::_set_pressure_vessel_host_root_for_testing({});
    const auto found = env.find("LD_LIBRARY_PATH");
    EXPECT_EQ(found == env.end() ? std::nullopt : std::optional<std::string>(found->second), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerVesselTest, ::testing::Values(
    VesselCase{"OwnPathFirstHostFoldersOnce", std::string("pressure-vessel"), std::nullopt,
               std::string("/a::/b:/run/host/lib64"), true, std::string("/a:/b:/run/host/lib64:/run/host/usr/lib64")},
    VesselCase{"RuntimeVariable", std::nullopt, std::string("/rt"), std::nullopt, true,
               std::string("/run/host/lib64:/run/host/usr/lib64")},
    VesselCase{"EmptyRuntimeIsNoContainer", std::nullopt, std::string(), std::string("/a"), true, std::nullopt},
    VesselCase{"NotInAContainer", std::nullopt, std::nullopt, std::string("/a"), true, std::nullopt},
    VesselCase{"NoHostFolders", std::string("pressure-vessel"), std::nullopt, std::string("/a"), false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerRegistryTest, SummaryShowsTheEightKeysInOrder)
{
    const wpm::WineEnvironment env = {{"HOME", "/home/u"}, {"PATH", "/usr/bin:/bin"}, {"WINEPREFIX", "/home/u/.wine"},
                                      {"WINEDEBUG", "-all"}, {"DISPLAY", ""}, {"USER", "u"}};
    EXPECT_EQ(wpm::_wine_subprocess_env_summary(env),
              "{'HOME': '/home/u', 'PATH': '/usr/bin:/bin', 'WINEPREFIX': '/home/u/.wine', 'CX_BOTTLE': '', "
              "'CX_BOTTLE_PATH': '', 'WINEDEBUG': '-all', 'DISPLAY': '', 'LD_LIBRARY_PATH': ''}");
}

// --- Commands -----------------------------------------------------------------------------------------------------

TEST_F(WineAndProtonManagerRegistryTest, CommandLineWorkingFolderAndEnvironmentExactly)
{
    orvel_test::ScopedEnv noise("WINEDLLOVERRIDES", std::string("x=n"));
    const auto completed = wpm::_run_wine_reg(_pfx, _wine, {"query", ENV_KEY});
    EXPECT_EQ(completed.returncode, 1);
    EXPECT_EQ(completed.stderr_text, "reg: Unable to find the specified registry key\n");
    const auto recorded = calls();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0]["argv"], orvel_json::Value::array({_wine.string(), "reg", "query", ENV_KEY}));
    EXPECT_EQ(recorded[0]["cwd"], _pfx.string());
    orvel_json::Value expected_env = orvel_json::Value::object();
    for (const auto& [name, value] : wpm::_sanitized_wine_subprocess_env(_pfx))
        expected_env[name] = value;
    orvel_json::Value child_env = recorded[0]["env"];
    child_env.erase("LC_CTYPE");   // the stand-in's interpreter coerces the C locale itself
    EXPECT_EQ(child_env.dump(), orvel_json::Value(expected_env).dump());
    EXPECT_EQ(log().find("wine reg command"), std::string::npos);   // a query is not traced, even when it fails
}

TEST_F(WineAndProtonManagerRegistryTest, AddIsTracedAndAFailedAddAlsoLogsItsOutputs)
{
    wpm::_run_wine_reg(_pfx, _wine, {"add", ENV_KEY, "/v", "A", "/d", "1", "/f"});
    EXPECT_NE(log().find("WineCompat: running wine reg command: cwd=" + _pfx.string() + ", wine_binary="
                         + _wine.string() + ", args=['add', 'HKCU\\\\Environment', '/v', 'A', '/d', '1', '/f'], env={"),
              std::string::npos)
        << log();
    EXPECT_EQ(log().find("wine reg command failed"), std::string::npos);

    control(R"({"status": 1, "stdout": "  out\r\n", "stderr": "it's bad\n"})");
    const auto completed = wpm::_run_wine_reg(_pfx, _wine, {"delete", ENV_KEY, "/f"});
    EXPECT_EQ(completed.returncode, 1);
    EXPECT_EQ(completed.stdout_text, "  out\n");
    EXPECT_NE(log().find("WineCompat: wine reg command failed: cwd=" + _pfx.string() + ", wine_binary="
                         + _wine.string() + ", args=['delete', 'HKCU\\\\Environment', '/f'], rc=1, stdout='out', "
                         "stderr=\"it's bad\""),
              std::string::npos)
        << log();
}

struct LogPolicyCase {
    const char* name;
    std::vector<std::string> args;
    bool logged;
};

class WineAndProtonManagerLogPolicyTest : public ::testing::TestWithParam<LogPolicyCase> {};

TEST_P(WineAndProtonManagerLogPolicyTest, OnlyAddAndDelete)
{
    EXPECT_EQ(wine_and_proton_manager::_wine_reg_command_should_log(GetParam().args), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerLogPolicyTest, ::testing::Values(
    LogPolicyCase{"Add", {"add", "k"}, true},
    LogPolicyCase{"Delete", {"delete", "k"}, true},
    LogPolicyCase{"Query", {"query", "k"}, false},
    LogPolicyCase{"Empty", {}, false},
    LogPolicyCase{"CapitalAdd", {"ADD", "k"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerRegistryTest, TimeOutKillsTheWholeGroupAndCarriesTheCommand)
{
    control(R"({"hang": true})");
    const auto started = std::chrono::steady_clock::now();
    try {
        wpm::_run_wine_reg(_pfx, _wine, {"query", ENV_KEY}, 1.0);
        FAIL() << "no time-out";
    } catch (const wpm::WineCommandTimeout& timeout) {
        EXPECT_EQ(timeout.command, (std::vector<std::string>{_wine.string(), "reg", "query", ENV_KEY}));
        EXPECT_EQ(timeout.timeout_seconds, 1.0);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_NE(log().find("WineCompat: wine reg command raised: cwd=" + _pfx.string()), std::string::npos) << log();
    EXPECT_NE(log().find(", error=TimeoutExpired: "), std::string::npos) << log();
    ASSERT_TRUE(fs::exists(_pfx / "helper.pid"));
    const int helper = std::stoi(read(_pfx / "helper.pid"));
    // The helper got SIGKILL with its group; the state change may trail the call by a moment.
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(2));
    while (_process_alive(helper) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_FALSE(_process_alive(helper));
}

TEST_F(WineAndProtonManagerRegistryTest, MissingWineBinaryIsLoggedEvenForAQueryAndReachesTheCaller)
{
    EXPECT_THROW(wpm::_run_wine_reg(_pfx, home() / "missing" / "wine", {"query", ENV_KEY}), wpm::WineCommandError);
    EXPECT_NE(log().find("WineCompat: wine reg command raised: cwd="), std::string::npos) << log();
    EXPECT_THROW(wpm::_run_wine_reg(home() / "no-prefix", _wine, {"query", ENV_KEY}), wpm::WineCommandError);
}

TEST_F(WineAndProtonManagerRegistryTest, AStartThatFailedNamesTheRunnerWhenThePrefixIsThere)
{
    const auto message = [](const fs::path& pfx, const fs::path& wine) {
        try {
            wpm::_run_wine_reg(pfx, wine, {"query", ENV_KEY});
        } catch (const wpm::WineCommandError& failure) {
            return std::string(failure.what());
        }
        return std::string("no failure");
    };
    const fs::path missing = home() / "missing" / "wine";
    EXPECT_EQ(message(_pfx, missing).rfind("the runner could not start: " + missing.string() + ": ", 0), 0u)
        << message(_pfx, missing);
    EXPECT_EQ(message(home() / "no-prefix", _wine).find("runner"), std::string::npos);
}

// Wine prints in its console code page: output that is not UTF-8 is no failure; as text it shows U+FFFD.
TEST_F(WineAndProtonManagerRegistryTest, OutputThatIsNotUtf8IsKeptAndShownWithAReplacement)
{
    write(_pfx / "fake_wine_control.json", "{\"status\": 0}");
    const fs::path raw =
        make_executable(home() / "raw" / "wine", "#!/bin/sh\nprintf 'a\\377b\\r\\n'\nprintf 'e\\202' >&2\n");
    const auto completed = wpm::_run_wine_reg(_pfx, raw, {"delete", ENV_KEY, "/f"});
    EXPECT_EQ(completed.stdout_bytes, "a\377b\n");
    EXPECT_EQ(completed.stdout_text, "a\uFFFDb\n");
    EXPECT_EQ(completed.stderr_text, "e\uFFFD");
    EXPECT_EQ(log().find("UnicodeDecodeError"), std::string::npos) << log();
}

TEST_F(WineAndProtonManagerRegistryTest, WineserverBesideTheBinaryIsPreferredToThePath)
{
    const fs::path other = install_fake_wine(home() / "other", "wineserver");
    orvel_test::ScopedEnv path("PATH", other.parent_path().string() + ":/usr/bin:/bin");
    wpm::_stop_wineserver(_pfx, _wine);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0]["argv"], orvel_json::Value::array({(_wine.parent_path() / "wineserver").string(), "-k"}));
    EXPECT_EQ(calls()[0]["cwd"], _pfx.string());
    EXPECT_TRUE(fake_wine_calls(other.parent_path()).empty());

    const fs::path lone = install_fake_wine(home() / "lone", "wine");
    wpm::_stop_wineserver(_pfx, lone);   // nothing beside it: the one on PATH
    EXPECT_EQ(fake_wine_calls(other.parent_path()).size(), 1u);
}

TEST_F(WineAndProtonManagerRegistryTest, NoWineserverAnywhereIsLoggedAndNothingRuns)
{
    const fs::path lone = install_fake_wine(home() / "lone", "wine");
    orvel_test::ScopedEnv path("PATH", (home() / "empty").string());
    wpm::_stop_wineserver(_pfx, lone);
    EXPECT_NE(log().find("WineCompat: no wineserver binary found for " + lone.string()
                         + "; continuing without idle flush"),
              std::string::npos);
    EXPECT_TRUE(fake_wine_calls(lone.parent_path()).empty());
}

TEST_F(WineAndProtonManagerRegistryTest, HangingStopIsKilledAfterItsTimeOut)
{
    control(R"({"wineserver_hang": true})");
    EXPECT_NO_THROW(wpm::_stop_wineserver(_pfx, _wine, 1.0));
    EXPECT_NE(log().find("WineCompat: wineserver -k for " + _pfx.string() + " raised: "), std::string::npos) << log();
}

// --- Values -------------------------------------------------------------------------------------------------------

struct QueryCase {
    const char* name;
    std::string output;      // what the fake prints for the query
    const char* value_name;
    std::optional<std::string> expected;
};

class WineAndProtonManagerQueryTest : public WineAndProtonManagerRegistryTest,
                                      public ::testing::WithParamInterface<QueryCase> {};

TEST_P(WineAndProtonManagerQueryTest, ParsesWinesLayout)
{
    orvel_json::Value settings = {{"status", 0}, {"stdout", GetParam().output}};
    control(settings.dump());
    EXPECT_EQ(wpm::_query_registry_value(_pfx, _wine, ENV_KEY, GetParam().value_name), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerQueryTest, ::testing::Values(
    QueryCase{"Named", "\r\nHKEY_CURRENT_USER\\Environment\r\n    A    REG_SZ    value one\r\n", "A", std::string("value one")},
    QueryCase{"DefaultShown", "K\n    (Default)    REG_SZ    d\n", "", std::string("d")},
    QueryCase{"DefaultAsAt", "K\n    @    REG_SZ    d\n", "", std::string("d")},
    QueryCase{"BlankData", "K\n    A    REG_SZ    \n", "A", std::string("")},
    QueryCase{"BlanksAroundData", "K\n    A    REG_SZ     x y  \n", "A", std::string("x y")},
    QueryCase{"DotIsLiteral", "K\n    AxB    REG_SZ    v\n", "A.B", std::nullopt},
    QueryCase{"BracketsLiteral", "K\n    A[1]    REG_SZ    v\n", "A[1]", std::string("v")},
    QueryCase{"CaseSensitive", "K\n    Path    REG_SZ    v\n", "path", std::nullopt},
    QueryCase{"ExpandStringIsAbsent", "K\n    A    REG_EXPAND_SZ    v\n", "A", std::nullopt},
    QueryCase{"NoIndentation", "A    REG_SZ    v\n", "A", std::nullopt},
    QueryCase{"NameWithABlank", "K\n    URL Protocol    REG_SZ    \n", "URL Protocol", std::string("")},
    QueryCase{"NameIsWholeNotAPrefix", "K\n    AB    REG_SZ    v\n    A\tREG_SZ\tw\n", "A", std::string("w")},
    QueryCase{"NameLeadingBlankTakenFromTheIndentation", "K\n   A    REG_SZ    v\n", " A", std::string("v")},
    QueryCase{"NameLeadingBlankLeavesNoIndentation", "K\n A    REG_SZ    v\n", " A", std::nullopt},
    QueryCase{"MegabytesDataAfterLongLines",
              "K\n" + orvel_test::punctuation_lines() + "    A    REG_SZ    " + orvel_test::megabytes_of('d') + "\n", "A",
              orvel_test::megabytes_of('d')},
    QueryCase{"MegabytesOfBlanksBeforeTheName", orvel_test::megabytes_of(' ') + "A    REG_SZ    v\n", "A",
              std::string("v")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerRegistryTest, FailedQueryIsAbsentAndDwordComesBackAsText)
{
    control(R"({"status": 1, "stdout": "K\n    A    REG_SZ    v\n"})");
    EXPECT_EQ(wpm::_query_registry_value(_pfx, _wine, ENV_KEY, "A"), std::nullopt);
    control(R"({"status": 0, "stdout": "K\n    Start    REG_DWORD    0x2\n"})");
    EXPECT_EQ(wpm::_query_registry_dword_value(_pfx, _wine, ENV_KEY, "Start"), std::optional<std::string>("0x2"));
    EXPECT_EQ(calls().back()["argv"], orvel_json::Value::array({_wine.string(), "reg", "query", ENV_KEY, "/v", "Start"}));
}

TEST_F(WineAndProtonManagerRegistryTest, EveryOperationsCommandLine)
{
    const std::string key = "HKCU\\Software\\Classes\\orveleyetracker";
    wpm::_write_registry_value(_pfx, _wine, key, "", "URL:x");
    wpm::_write_registry_value(_pfx, _wine, key, "URL Protocol", "");
    wpm::_write_registry_dword_value(_pfx, _wine, key, "Start", "0x2");
    EXPECT_EQ(wpm::_query_registry_value(_pfx, _wine, key, ""), std::optional<std::string>("URL:x"));
    EXPECT_TRUE(wpm::_registry_key_exists(_pfx, _wine, key));
    wpm::_delete_registry_value(_pfx, _wine, key, "");
    wpm::_delete_registry_value(_pfx, _wine, key, "Start");
    wpm::_delete_registry_key(_pfx, _wine, key);
    EXPECT_FALSE(wpm::_registry_key_exists(_pfx, _wine, key));

    std::vector<orvel_json::Value> expected = {
        orvel_json::Value::array({"add", key, "/ve", "/t", "REG_SZ", "/d", "URL:x", "/f"}),
        orvel_json::Value::array({"add", key, "/v", "URL Protocol", "/t", "REG_SZ", "/d", "", "/f"}),
        orvel_json::Value::array({"add", key, "/v", "Start", "/t", "REG_DWORD", "/d", "0x2", "/f"}),
        orvel_json::Value::array({"query", key, "/ve"}),
        orvel_json::Value::array({"query", key}),
        orvel_json::Value::array({"delete", key, "/ve", "/f"}),
        orvel_json::Value::array({"delete", key, "/v", "Start", "/f"}),
        orvel_json::Value::array({"delete", key, "/f"}),
        orvel_json::Value::array({"query", key}),
    };
    const auto recorded = calls();
    ASSERT_EQ(recorded.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        orvel_json::Value argv = recorded[i]["argv"];
        argv.erase(argv.begin(), argv.begin() + 2);   // the binary and "reg"
        EXPECT_EQ(argv, expected[i]) << i;
    }
}

TEST_F(WineAndProtonManagerRegistryTest, CrossOverWrapperKeepsATrailingBackslash)
{
    const fs::path wrapper = install_fake_wine(home() / "CrossOver.app/Contents/SharedSupport/CrossOver/CrossOver-Hosted Application");
    EXPECT_EQ(wpm::_registry_value_for_reg_add(wrapper, "Z:\\npclient\\"), "Z:\\npclient\\\\");
    EXPECT_EQ(wpm::_registry_value_for_reg_add(wrapper, "Z:\\npclient\\\\"), "Z:\\npclient\\\\\\");
    EXPECT_EQ(wpm::_registry_value_for_reg_add(wrapper, "Z:\\npclient"), "Z:\\npclient");
    EXPECT_EQ(wpm::_registry_value_for_reg_add(_wine, "Z:\\npclient\\"), "Z:\\npclient\\");
    wpm::_write_registry_value(_pfx, wrapper, ENV_KEY, "P", "Z:\\a\\");
    EXPECT_EQ(fake_wine_calls(wrapper.parent_path()).back()["argv"][9], "Z:\\a\\\\");
}

TEST_F(WineAndProtonManagerRegistryTest, VerificationStopsAtTheFirstMismatch)
{
    const auto prefix = wpm::make_candidate("custom", _pfx);
    EXPECT_EQ(wpm::_verify_registry_edits(*prefix, _wine, {}), std::nullopt);
    EXPECT_TRUE(calls().empty());

    wpm::_write_registry_value(_pfx, _wine, ENV_KEY, "A", "1");
    wpm::_write_registry_value(_pfx, _wine, ENV_KEY, "B", "it's");
    const std::size_t before = calls().size();
    const std::vector<wpm::RegistryEdit> edits = {
        {{"key", ENV_KEY}, {"value_name", "A"}, {"orvel_value", "1"}},
        {{"key", ENV_KEY}, {"value_name", "B"}, {"orvel_value", "C:\\x\\"}},
        {{"key", ENV_KEY}, {"value_name", "C"}, {"orvel_value", "never read"}},
    };
    EXPECT_EQ(wpm::_verify_registry_edits(*prefix, _wine, edits),
              std::optional<std::string>("Wine registry value HKCU\\Environment\\B did not persist after writing. "
                                         "Expected 'C:\\\\x\\\\', found \"it's\"."));
    EXPECT_EQ(calls().size(), before + 2);
    EXPECT_EQ(wpm::_registry_edit_mismatch_message({{"key", "K"}, {"value_name", ""}, {"orvel_value", "a\tb"}},
                                                   std::nullopt),
              "Wine registry value K\\ did not persist after writing. Expected 'a\\tb', found None.");
}

// What Wine 8's `reg query` printed into a pipe under C.UTF-8 after `reg add` of the value: code page 437, "?" for
// U+FFFD and for what the page lacks, a look-alike where it has one.
struct ReadBackCase {
    const char* name;
    std::string printed;    // the value's bytes on the query's line
    std::string expected;   // the text written
    bool matches;
};

void PrintTo(const ReadBackCase& row, std::ostream* out)
{
    *out << row.name;
}

class WineAndProtonManagerReadBackTest : public WineAndProtonManagerRegistryTest,
                                         public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(WineAndProtonManagerReadBackTest, AValueIsComparedAsWinePrintsIt)
{
    const ReadBackCase& row = GetParam();
    write(home() / "raw" / "printed",
          "\r\nHKEY_CURRENT_USER\\Software\\OrvCap\r\n    V1    REG_SZ    " + row.printed + "\r\n\r\n");
    const fs::path raw = make_executable(home() / "raw" / "wine",
                                         "#!/bin/sh\nexec /bin/cat '" + (home() / "raw" / "printed").string() + "'\n");
    const auto prefix = wpm::make_candidate("custom", _pfx);
    const auto mismatch = wpm::_verify_registry_edits(
        *prefix, raw, {{{"key", "HKCU\\Software\\OrvCap"}, {"value_name", "V1"}, {"orvel_value", row.expected}}});
    EXPECT_EQ(!mismatch.has_value(), row.matches) << mismatch.value_or("");
    if (mismatch) {   // shown as text: what is not UTF-8 is U+FFFD
        EXPECT_NE(mismatch->find("did not persist after writing"), std::string::npos);
        EXPECT_TRUE(py_text::is_valid_utf8(*mismatch)) << *mismatch;
    }
}

INSTANTIATE_TEST_SUITE_P(Wine8, WineAndProtonManagerReadBackTest, ::testing::Values(
    ReadBackCase{"Ascii", "Z:\\jose\\m\\", "Z:\\jose\\m\\", true},
    ReadBackCase{"AcuteInUtf8", "Z:\\jos\x82\\m\\", "Z:\\jos\xc3\xa9\\m\\", true},
    ReadBackCase{"AcuteInLatin1", "Z:\\jos?\\m\\", "Z:\\jos\xe9\\m\\", true},
    ReadBackCase{"ReplacementCharacter", "Z:\\a?", "Z:\\a\xef\xbf\xbd", true},
    ReadBackCase{"LookAlike", "aab", "a\xc4\x81" "b", true},
    ReadBackCase{"BeyondThePage", "a?b", "a\xe2\x82\xac" "b", true},
    ReadBackCase{"BeyondThePageWide", "a?b", "a\xe4\xb8\xad" "b", true},
    ReadBackCase{"RunnerPrintingUtf8", "Z:\\jos\xc3\xa9\\m\\", "Z:\\jos\xc3\xa9\\m\\", true},
    ReadBackCase{"OtherLetter", "Z:\\jos\x82\\m\\", "Z:\\jos\xc3\xa8\\m\\", false},
    ReadBackCase{"StrippedToAscii", "Z:\\josC)\\m\\", "Z:\\jos\xc3\xa9\\m\\", false},
    ReadBackCase{"Latin1ReadAsASCII", "Z:\\josi\\m\\", "Z:\\jos\xe9\\m\\", false},
    ReadBackCase{"OneCharacterShort", "Z:\\jos\\m\\", "Z:\\jos\xc3\xa9\\m\\", false},
    ReadBackCase{"OneByteLonger", "Z:\\jos\x82\x82\\m\\", "Z:\\jos\xc3\xa9\\m\\", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The prefix's folder and the runner's are named by whoever made them: the lines that trace a wine command stay one
// line each, whatever the names hold.
TEST_F(WineAndProtonManagerRegistryTest, FolderNamesStayInsideTheCommandLines)
{
    for (const auto& row : orvel_test::outside_text_rows("Game", "My Game", "Jeu «Été» 正面")) {
        SCOPED_TRACE(row.name);
        const fs::path pfx = make_prefix(home() / row.text / "pfx");
        const fs::path wine = install_fake_wine(home() / row.text / "bin");
        EXPECT_EQ(wpm::_run_wine_reg(pfx, wine, {"add", ENV_KEY, "/v", "A", "/d", "1", "/f"}).returncode, 0);
        const fs::path lone = install_fake_wine(home() / row.text / "lone", "wine");
        orvel_test::ScopedEnv path("PATH", (home() / "empty").string());
        wpm::_stop_wineserver(pfx, lone);
        const std::string shown = (home() / row.shown).string();
        EXPECT_NE(log().find("WineCompat: running wine reg command: cwd=" + shown + "/pfx, wine_binary=" + shown
                             + "/bin/wine, args=['add', 'HKCU\\\\Environment', '/v', 'A', '/d', '1', '/f'], env={"),
                  std::string::npos)
            << log();
        EXPECT_NE(log().find("WineCompat: no wineserver binary found for " + shown
                             + "/lone/wine; continuing without idle flush\n"),
                  std::string::npos)
            << log();
    }
}
