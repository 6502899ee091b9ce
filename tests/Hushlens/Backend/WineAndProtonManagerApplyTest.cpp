#include <future>
#include <thread>

#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OutsideTextRows.h"

using namespace wine_test;
using orvel_json::Value;

namespace {

constexpr std::int64_t NOW = 1800000000;
const std::string PATH_KEY(wpm::NPCLIENT_LOCATION_KEY);

}   // namespace

// A prefix run by the stand-in wine, a fixed clock and an empty process table.
class WineAndProtonManagerApplyTest : public WineTest
{
protected:
    WineAndProtonManagerApplyTest()
    {
        _wine = install_fake_wine(home() / "wine" / "bin");
        install_fake_wine(home() / "wine" / "bin", "wineserver");
        _pfx = make_prefix(home() / "pfx");
        fs::create_directories(home() / "proc");
        wpm::_set_process_table_for_testing(home() / "proc", "Linux");
        wpm::_set_unix_time_for_testing(NOW);
        _prefix = wpm::make_candidate("vanilla-wine", _pfx, "Games", std::nullopt, _wine);
        _modules = home() / "interop" / "optimized" / "opentrack" / "modules";
        _service = home() / "interop" / "compatibility" / "opentrack";
        _contract = wpm::get_sdk_contract_file_path_on_host();
    }
    ~WineAndProtonManagerApplyTest() override
    {
        wpm::_set_process_table_for_testing({}, {});
        wpm::_set_unix_time_for_testing(std::nullopt);
    }

    wpm::PrefixApplyOutcome apply(NPClientInterfaceMode mode = NPClientInterfaceMode::OPTIMIZED)
    {
        return wpm::apply_wine_prefix_setup(_prefix, _modules, _contract, mode, _service);
    }
    std::size_t wine_calls() const { return fake_wine_calls(_wine.parent_path()).size(); }
    void forget_calls() const { fs::remove(_wine.parent_path() / "calls.jsonl"); }
    void control(const std::string& json) const { write(_pfx / "fake_wine_control.json", json); }
    void set_value(const std::string& key, const std::string& name, const std::string& data) const
    {
        ASSERT_EQ(wpm::_write_registry_value(_pfx, _wine, key, name, data).returncode, 0);
    }
    std::optional<std::string> value(const std::string& key, const std::string& name) const
    {
        return wpm::_query_registry_value(_pfx, _wine, key, name);
    }
    std::optional<Value> record() const { return wpm::_read_manifest(*_prefix); }
    // Runs `operation` on a worker thread while the stand-in holds at its first `held_command`; meanwhile records
    // `choice` as the GUI thread does. Returns the operation's outcome; `held` tells whether it held.
    template <typename Operation>
    wpm::PrefixApplyOutcome choose_while_held(const std::string& held_command, NPClientInterfaceMode choice,
                                              Operation operation, bool& held) const
    {
        control(R"({"hold": ")" + held_command + R"("})");
        auto result = std::async(std::launch::async, operation);
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(20));
        while (!fs::exists(_pfx / "held") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));   // the stand-in's own process, polled
        held = fs::exists(_pfx / "held");
        if (held)
            wpm::record_wine_prefix_npclient_intent(*_prefix, choice);
        write(_pfx / "released", "");
        return result.get();
    }
    void running(const std::string& command, int pid) const
    {
        const fs::path folder = home() / "proc" / std::to_string(pid);
        write(folder / "comm", command + "\n");
        write(folder / "environ", std::string("WINEPREFIX=") + _pfx.string() + std::string(1, '\0'));
    }

    fs::path _wine;
    fs::path _pfx;
    wpm::WinePrefixCandidatePtr _prefix;
    fs::path _modules;
    fs::path _service;
    fs::path _contract;
};

TEST_F(WineAndProtonManagerApplyTest, WithoutAWineBinaryNothingRuns)
{
    orvel_test::ScopedEnv path("PATH", std::string("/nonexistent"));
    _prefix->proton_or_wine_binary.reset();
    const auto outcome = apply();
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.error_message, "no wine binary available for prefix " + _pfx.string());
    EXPECT_EQ(wine_calls(), 0u);
    EXPECT_FALSE(record());
}

TEST_F(WineAndProtonManagerApplyTest, AFirstApplyWiresTheValuesAndTheServiceAndKeepsWhatWasThere)
{
    set_value(PATH_KEY, "Path", "C:\\old\\");
    const auto outcome = apply();
    ASSERT_TRUE(outcome.success) << outcome.error_message;
    EXPECT_FALSE(outcome.no_change);
    EXPECT_EQ(value(PATH_KEY, "Path"), wpm::_host_path_to_wine_z_drive(_modules) + "\\");
    EXPECT_EQ(value(std::string(wpm::ORVEL_URI_SCHEME_KEY), ""), std::string(wpm::ORVEL_URI_DESCRIPTION));
    EXPECT_TRUE(wpm::_query_bridge_service_registration_matches(_pfx, _wine, _service, NPClientInterfaceMode::OPTIMIZED));
    const auto stored = record();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["previous_npclient_path"], "C:\\old\\");
    EXPECT_FALSE(stored->contains("previous_orv_comms_file"));
    EXPECT_EQ((*stored)["applied_at_unix_seconds"], NOW);
    EXPECT_EQ((*stored)["intended_npclient_mode"], 2);
    EXPECT_EQ((*stored)["bridge_service_registered"], true);
}

TEST_F(WineAndProtonManagerApplyTest, ASecondApplyOfARecentlyVerifiedPrefixStartsNoWineProcess)
{
    ASSERT_TRUE(apply().success);
    const std::string before = read(user_folder() / "game_install_scopes" / "manifest.json");
    forget_calls();
    wpm::_set_unix_time_for_testing(NOW + 7 * 86400);
    const auto outcome = apply();
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(outcome.no_change);
    EXPECT_EQ(wine_calls(), 0u);
    EXPECT_EQ(read(user_folder() / "game_install_scopes" / "manifest.json"), before);
    EXPECT_NE(log().find("WineCompat: using fast user.reg heuristic for managed prefix:"), std::string::npos);
}

TEST_F(WineAndProtonManagerApplyTest, ARecordThirtyOneDaysOldIsReadInFullAndRefreshed)
{
    set_value(PATH_KEY, "Path", "C:\\old\\");
    ASSERT_TRUE(apply().success);
    forget_calls();
    wpm::_set_unix_time_for_testing(NOW + 31 * 86400);
    const auto outcome = apply(NPClientInterfaceMode::OPTIMIZED);
    EXPECT_TRUE(outcome.no_change);
    EXPECT_EQ(wine_calls(), 5u);
    const auto stored = record();
    EXPECT_EQ((*stored)["last_full_verification_unix_seconds"], NOW + 31 * 86400);
    EXPECT_EQ((*stored)["previous_npclient_path"], "C:\\old\\");
}

TEST_F(WineAndProtonManagerApplyTest, AWiredPrefixWithoutRecordGetsAnIntentOnlyRecord)
{
    ASSERT_TRUE(apply().success);
    wpm::_delete_manifest(*_prefix);
    const auto outcome = apply();
    EXPECT_TRUE(outcome.no_change);
    const auto stored = record();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["intended_npclient_mode"], 2);
    EXPECT_EQ((*stored)["intentionally_not_installed"], false);
    EXPECT_EQ((*stored)["last_full_verification_unix_seconds"], NOW);
    EXPECT_FALSE(stored->contains("applied_at_unix_seconds"));
}

TEST_F(WineAndProtonManagerApplyTest, AFailingThirdWriteStopsThereAndLeavesTheRecordOfAnUnfinishedApply)
{
    control(R"({"fail_add": "", "status": 1, "stdout": "  no access  \n"})");
    const auto outcome = apply();
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.error_message,
              "wine reg add for " + std::string(wpm::ORVEL_URI_SCHEME_KEY) + "\\ failed (rc=1): no access");
    fs::remove(_pfx / "fake_wine_control.json");
    EXPECT_TRUE(value(PATH_KEY, "Path"));
    EXPECT_FALSE(value(std::string(wpm::ORVEL_URI_SCHEME_KEY), "URL Protocol"));
    EXPECT_FALSE(wpm::_registry_key_exists(_pfx, _wine, std::string(wpm::BRIDGE_SERVICE_KEY)));
    ASSERT_TRUE(record());
    EXPECT_EQ(wpm::_manifest_pending_registry_change(record()), "apply");
    EXPECT_FALSE(record()->contains("previous_npclient_path"));
}

// --- Runs that did not finish (a kill, a failure halfway) -----------------------------------------------------------

TEST_F(WineAndProtonManagerApplyTest, AnApplyLeftHalfwayIsFinishedWithTheUsersOwnValuesAsPriors)
{
    set_value(PATH_KEY, "Path", "C:\\mine\\");
    control(R"({"fail_add": "", "status": 1})");
    ASSERT_FALSE(apply().success);   // the interface path is already overwritten
    fs::remove(_pfx / "fake_wine_control.json");
    const auto state = wpm::inspect_prefix_npclient_state(*_prefix, _modules, _service / "modules",
                                                          NPClientInterfaceMode::OPTIMIZED, _service);
    EXPECT_FALSE(state.ready);
    EXPECT_EQ(state.intended_mode, NPClientInterfaceMode::OPTIMIZED);

    const auto outcome = apply();
    ASSERT_TRUE(outcome.success) << outcome.error_message;
    EXPECT_FALSE(wpm::_manifest_pending_registry_change(record()));
    EXPECT_EQ((*record())["previous_npclient_path"], "C:\\mine\\");
    ASSERT_TRUE(wpm::set_wine_prefix_npclient_not_installed(_prefix).success);
    EXPECT_EQ(value(PATH_KEY, "Path"), "C:\\mine\\");
}

TEST_F(WineAndProtonManagerApplyTest, ARevertLeftHalfwayAsksForNotInstalledAndIsFinished)
{
    set_value(PATH_KEY, "Path", "C:\\mine\\");
    ASSERT_TRUE(apply().success);
    control(R"({"fail_command": "delete", "status": 1})");   // the first restore that deletes fails
    ASSERT_FALSE(wpm::set_wine_prefix_npclient_not_installed(_prefix).success);
    fs::remove(_pfx / "fake_wine_control.json");
    EXPECT_EQ(wpm::_manifest_pending_registry_change(record()), "revert");
    const auto state = wpm::inspect_prefix_npclient_state(*_prefix, _modules, _service / "modules",
                                                          NPClientInterfaceMode::OPTIMIZED, _service);
    EXPECT_FALSE(state.ready);
    EXPECT_EQ(state.intended_mode, NPClientInterfaceMode::NOT_INSTALLED);

    ASSERT_TRUE(wpm::set_wine_prefix_npclient_not_installed(_prefix).success);
    EXPECT_EQ(value(PATH_KEY, "Path"), "C:\\mine\\");
    EXPECT_FALSE(value(std::string(wpm::ORVEL_URI_SCHEME_KEY), ""));
    EXPECT_FALSE(wpm::_registry_key_exists(_pfx, _wine, std::string(wpm::BRIDGE_SERVICE_KEY)));
    EXPECT_FALSE(wpm::_manifest_pending_registry_change(record()));
    EXPECT_TRUE(wpm::_manifest_intentionally_not_installed(record()));
}

TEST_F(WineAndProtonManagerApplyTest, AnApplyWhoseRunnerCannotRunWritesNothingAndKeepsTheUsersValuesAsPriors)
{
    set_value(PATH_KEY, "Path", "C:\\mine\\");
    control(R"({"status": 127, "stderr": "/usr/bin/wine: line 2: wine64: command not found"})");
    try {
        apply();
        ADD_FAILURE() << "no failure";
    } catch (const wpm::WineCommandError& failure) {
        EXPECT_STREQ(failure.what(), "the runner could not run: /usr/bin/wine: line 2: wine64: command not found");
    }
    EXPECT_FALSE(record());
    fs::remove(_pfx / "fake_wine_control.json");
    ASSERT_TRUE(apply().success);
    EXPECT_EQ((*record())["previous_npclient_path"], "C:\\mine\\");
}

struct UnrunnableRunnerCase {
    const char* name;
    bool not_installed;     // else a plain revert
    const char* control;    // for the stand-in; none: the runner is a wrapper whose wine is gone
};

class UnrunnableRunnerRevertTest : public WineAndProtonManagerApplyTest,
                                   public ::testing::WithParamInterface<UnrunnableRunnerCase>
{
};

TEST_P(UnrunnableRunnerRevertTest, FailsAndKeepsTheValuesAndTheRecord)
{
    ASSERT_TRUE(apply().success);   // a fresh prefix: every prior value is none, every restore a delete
    wpm::WinePrefixCandidatePtr prefix = _prefix;
    if (GetParam().control != nullptr) {
        control(GetParam().control);
    } else {
        const fs::path broken =
            make_executable(home() / "broken" / "wine", "#!/bin/sh\nexec /opt/gone/bin/wine64 \"$@\"\n");
        prefix = wpm::make_candidate("vanilla-wine", _pfx, "Games", std::nullopt, broken);
    }
    const auto run = [&] {
        return GetParam().not_installed ? wpm::set_wine_prefix_npclient_not_installed(prefix)
                                        : wpm::revert_wine_prefix_setup(prefix);
    };
    const auto outcome = run();
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.error_message.rfind(
                  "wine reg restore for " + PATH_KEY + "\\Path failed (rc=127): the runner could not run: ", 0),
              0u)
        << outcome.error_message;
    fs::remove(_pfx / "fake_wine_control.json");
    for (const auto& edit : wpm::_desired_registry_edits(_modules, _contract))
        EXPECT_EQ(value(edit.at("key"), edit.at("value_name")), edit.at("orvel_value")) << edit.at("key");
    EXPECT_TRUE(wpm::_registry_key_exists(_pfx, _wine, std::string(wpm::BRIDGE_SERVICE_KEY)));
    EXPECT_TRUE(wpm::_manifest_records_an_apply(record()));
    EXPECT_EQ(wpm::_manifest_pending_registry_change(record()), "revert");
    const auto state = wpm::inspect_prefix_npclient_state(*_prefix, _modules, _service / "modules",
                                                          NPClientInterfaceMode::OPTIMIZED, _service);
    EXPECT_EQ(state.intended_mode, NPClientInterfaceMode::NOT_INSTALLED);
    EXPECT_FALSE(state.ready);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnrunnableRunnerRevertTest, ::testing::Values(
    UnrunnableRunnerCase{"RevertWithAWrapperWhoseWineIsGone", false, nullptr},
    UnrunnableRunnerCase{"NotInstalledWithAWrapperWhoseWineIsGone", true, nullptr},
    UnrunnableRunnerCase{"NotInstalledWhenBashCannotFindWine", true,
                         R"({"fail_command": "delete", "status": 127, )"
                         R"("stderr": "/usr/bin/wine: line 2: wine64: command not found"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerApplyTest, NotInstalledWritesTheValuesAndRemovesTheService)
{
    ASSERT_TRUE(apply().success);
    const auto outcome = apply(NPClientInterfaceMode::NOT_INSTALLED);
    ASSERT_TRUE(outcome.success) << outcome.error_message;
    EXPECT_FALSE(wpm::_registry_key_exists(_pfx, _wine, std::string(wpm::BRIDGE_SERVICE_KEY)));
    EXPECT_EQ((*record())["intended_npclient_mode"], 0);
    EXPECT_EQ((*record())["bridge_service_registered"], false);
}

TEST_F(WineAndProtonManagerApplyTest, ARunningAppIsLoggedButTheValuesAreWritten)
{
    running("game.exe", 4242);
    const auto outcome = apply();
    EXPECT_TRUE(outcome.success);
    EXPECT_FALSE(outcome.refused_because_game_running);
    EXPECT_NE(log().find("attempting registry writes without stopping wineserver:"), std::string::npos);
    EXPECT_NE(log().find("processes={'game.exe': [4242]}"), std::string::npos);
}

TEST_F(WineAndProtonManagerApplyTest, AnInstallAfterAnIntentWriteKeepsTheUsersValuesForTheRevert)
{
    set_value(PATH_KEY, "Path", "C:\\users\\own\\opentrack\\");
    wpm::record_wine_prefix_npclient_intent(*_prefix, NPClientInterfaceMode::OPTIMIZED);
    ASSERT_TRUE(apply().success);
    EXPECT_EQ((*record())["previous_npclient_path"], "C:\\users\\own\\opentrack\\");
    const auto reverted = wpm::set_wine_prefix_npclient_not_installed(_prefix);
    ASSERT_TRUE(reverted.success) << reverted.error_message;
    EXPECT_EQ(value(PATH_KEY, "Path"), "C:\\users\\own\\opentrack\\");
    EXPECT_FALSE(value(std::string(wpm::ORV_COMMS_FILE_KEY), "ORV_COMMS_FILE"));
    EXPECT_EQ((*record())["intended_npclient_mode"], 0);
    EXPECT_EQ((*record())["intentionally_not_installed"], true);
}

TEST_F(WineAndProtonManagerApplyTest, AValueThatAlreadyWasTheWiringsOwnIsNoPriorValue)
{
    set_value(PATH_KEY, "Path", wpm::_host_path_to_wine_z_drive(_modules) + "\\");
    ASSERT_TRUE(apply().success);
    EXPECT_FALSE(record()->contains("previous_npclient_path"));
}

// --- A choice recorded from the GUI thread while an apply runs on the worker -----------------------------------------

struct ChoiceDuringApplyCase {
    std::string name;
    std::string held_command;   // the stand-in wine holds its first command of this kind until the choice is down
    NPClientInterfaceMode choice;

    friend void PrintTo(const ChoiceDuringApplyCase& c, std::ostream* out) { *out << c.name; }
};

class ChoiceDuringApplyTest : public WineAndProtonManagerApplyTest,
                              public ::testing::WithParamInterface<ChoiceDuringApplyCase>
{
};

TEST_P(ChoiceDuringApplyTest, TheUsersChoiceOutlivesTheApplysWrites)
{
    set_value(PATH_KEY, "Path", "C:\\old\\");
    wpm::record_wine_prefix_npclient_intent(*_prefix, NPClientInterfaceMode::OPTIMIZED);
    bool held = false;
    const auto outcome = choose_while_held(GetParam().held_command, GetParam().choice, [this] { return apply(); }, held);
    ASSERT_TRUE(held);
    ASSERT_TRUE(outcome.success) << outcome.error_message;

    const auto stored = record();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["intended_npclient_mode"], static_cast<int>(GetParam().choice));
    EXPECT_EQ((*stored)["intentionally_not_installed"], GetParam().choice == NPClientInterfaceMode::NOT_INSTALLED);
    // The apply's own fields are all there, its journal closed.
    EXPECT_EQ((*stored)["previous_npclient_path"], "C:\\old\\");
    EXPECT_EQ((*stored)["applied_at_unix_seconds"], NOW);
    EXPECT_EQ((*stored)["bridge_service_registered"], true);
    EXPECT_FALSE(wpm::_manifest_pending_registry_change(stored));
    EXPECT_EQ(value(PATH_KEY, "Path"), wpm::_host_path_to_wine_z_drive(_modules) + "\\");
}

INSTANTIATE_TEST_SUITE_P(Moments, ChoiceDuringApplyTest, ::testing::Values(
    ChoiceDuringApplyCase{"WhileTheValuesAreRead", "query", NPClientInterfaceMode::NOT_INSTALLED},
    ChoiceDuringApplyCase{"WhileTheValuesAreWritten", "add", NPClientInterfaceMode::COMPATIBILITY},
    ChoiceDuringApplyCase{"NotInstalledWhileTheValuesAreWritten", "add", NPClientInterfaceMode::NOT_INSTALLED}),
    [](const auto& info) { return info.param.name; });

// --- A choice recorded from the GUI thread while a revert runs on the worker ------------------------------------------

class ChoiceDuringRevertTest : public WineAndProtonManagerApplyTest,
                               public ::testing::WithParamInterface<ChoiceDuringApplyCase>
{
};

TEST_P(ChoiceDuringRevertTest, TheUsersChoiceOutlivesTheRevertAndItsPriorsGo)
{
    set_value(PATH_KEY, "Path", "C:\\old\\");
    ASSERT_TRUE(apply().success);
    wpm::record_wine_prefix_npclient_intent(*_prefix, NPClientInterfaceMode::NOT_INSTALLED);   // as the GUI queues it
    running("wineserver", 10);   // the revert stops it before its first registry command
    bool held = false;
    const auto outcome = choose_while_held(GetParam().held_command, GetParam().choice,
                                           [this] { return wpm::set_wine_prefix_npclient_not_installed(_prefix); }, held);
    ASSERT_TRUE(held);
    ASSERT_TRUE(outcome.success) << outcome.error_message;

    const auto stored = record();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["intended_npclient_mode"], static_cast<int>(GetParam().choice));
    EXPECT_EQ((*stored)["intentionally_not_installed"], false);
    // What the revert owns is as a revert leaves it: the values back, the service and every field of the wiring gone.
    EXPECT_FALSE(wpm::_manifest_records_an_apply(stored));
    EXPECT_FALSE(wpm::_manifest_pending_registry_change(stored));
    EXPECT_FALSE(stored->contains("bridge_service_registered"));
    EXPECT_EQ(value(PATH_KEY, "Path"), "C:\\old\\");
    EXPECT_FALSE(value(std::string(wpm::ORVEL_URI_SCHEME_KEY), ""));
    EXPECT_FALSE(wpm::_registry_key_exists(_pfx, _wine, std::string(wpm::BRIDGE_SERVICE_KEY)));
    const auto state = wpm::inspect_prefix_npclient_state(*_prefix, _modules, _service / "modules",
                                                          NPClientInterfaceMode::OPTIMIZED, _service);
    EXPECT_EQ(state.intended_mode, GetParam().choice);
    EXPECT_FALSE(state.ready);   // the next configuration wires the mode chosen
}

INSTANTIATE_TEST_SUITE_P(Moments, ChoiceDuringRevertTest, ::testing::Values(
    ChoiceDuringApplyCase{"BeforeTheValuesAreRestored", "wineserver", NPClientInterfaceMode::OPTIMIZED},
    ChoiceDuringApplyCase{"WhileTheValuesAreRestored", "delete", NPClientInterfaceMode::COMPATIBILITY},
    ChoiceDuringApplyCase{"AfterTheValuesAreRestored", "query", NPClientInterfaceMode::OPTIMIZED}),
    [](const auto& info) { return info.param.name; });

TEST_F(WineAndProtonManagerApplyTest, NotInstalledChosenWhileTheRevertRunsIsTheRevertsOwnEnd)
{
    ASSERT_TRUE(apply().success);
    bool held = false;
    const auto outcome = choose_while_held("delete", NPClientInterfaceMode::NOT_INSTALLED,
                                           [this] { return wpm::set_wine_prefix_npclient_not_installed(_prefix); }, held);
    ASSERT_TRUE(held);
    ASSERT_TRUE(outcome.success) << outcome.error_message;
    EXPECT_EQ((*record())["intended_npclient_mode"], 0);
    EXPECT_EQ((*record())["intentionally_not_installed"], true);
    EXPECT_FALSE(wpm::_manifest_records_an_apply(record()));
    EXPECT_FALSE(wpm::_manifest_pending_registry_change(record()));
}

// --- Revert ---------------------------------------------------------------------------------------------------------

TEST_F(WineAndProtonManagerApplyTest, RevertWithoutRecordChangesNothingAndNotInstalledRecordsTheChoice)
{
    const auto outcome = wpm::set_wine_prefix_npclient_not_installed(_prefix);
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(outcome.no_change);
    EXPECT_EQ(wine_calls(), 0u);
    EXPECT_EQ((*record())["intended_npclient_mode"], 0);
    EXPECT_EQ((*record())["intentionally_not_installed"], true);
}

TEST_F(WineAndProtonManagerApplyTest, RevertIsRefusedWhileAGameRuns)
{
    ASSERT_TRUE(apply().success);
    running("wineserver", 10);
    running("game.exe", 11);
    forget_calls();
    const auto outcome = wpm::revert_wine_prefix_setup(_prefix);
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(outcome.refused_because_game_running);
    EXPECT_EQ(outcome.error_message, "a wine process is running against this prefix \u2014 close the game first");
    EXPECT_EQ(outcome.running_processes, (wpm::ProcessMap{{"game.exe", {11}}, {"wineserver", {10}}}));
    EXPECT_EQ(wine_calls(), 0u);
    EXPECT_TRUE(record());
}

TEST_F(WineAndProtonManagerApplyTest, RevertRestoresInOrderRemovesTheServiceAndTheRecord)
{
    set_value(std::string(wpm::ORVEL_URI_SCHEME_KEY), "URL Protocol", "");
    ASSERT_TRUE(apply().success);
    EXPECT_FALSE(record()->contains("previous_orvel_uri_url_protocol"));   // already the wiring's own value
    forget_calls();
    const auto outcome = wpm::revert_wine_prefix_setup(_prefix);
    ASSERT_TRUE(outcome.success) << outcome.error_message;
    std::vector<std::string> first_words;
    for (const Value& call : fake_wine_calls(_wine.parent_path()))
        first_words.push_back(call["argv"][2].get<std::string>() + " " + call["argv"][3].get<std::string>());
    ASSERT_GE(first_words.size(), 5u);
    EXPECT_EQ(first_words[0], "delete " + PATH_KEY);
    EXPECT_EQ(first_words[2], "delete " + std::string(wpm::ORVEL_URI_OPEN_COMMAND_KEY));
    EXPECT_EQ(first_words[4], "delete " + std::string(wpm::ORVEL_URI_SCHEME_KEY));
    EXPECT_FALSE(wpm::_registry_key_exists(_pfx, _wine, std::string(wpm::BRIDGE_SERVICE_KEY)));
    EXPECT_FALSE(record());
    EXPECT_NE(log().find("WineCompat: reverted prefix " + _pfx.string() + " (source=vanilla-wine)"), std::string::npos);
}

TEST_F(WineAndProtonManagerApplyTest, AFailedRestoreNamesTheValueAndKeepsTheRecord)
{
    ASSERT_TRUE(apply().success);
    Value stored = *record();
    stored["previous_orvel_uri_open_command"] = "notepad";
    wpm::_write_manifest(*_prefix, stored);
    control(R"({"fail_add": "", "status": 3, "stderr": " denied "})");
    const auto outcome = wpm::revert_wine_prefix_setup(_prefix);
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.error_message,
              "wine reg restore for " + std::string(wpm::ORVEL_URI_OPEN_COMMAND_KEY) + "\\ failed (rc=3): denied");
    EXPECT_TRUE(record());
}

// --- A record an older release left in the prefix -------------------------------------------------------------------

enum class FirstRead { None, Plain, Inspection, ChoiceRecorded };

struct LegacyRecordCase {
    const char* name;
    FirstRead first_read;   // what takes the older record in before the revert
    std::optional<std::string> users_value;   // the interface path before the older release wired it

    friend void PrintTo(const LegacyRecordCase& c, std::ostream* out) { *out << c.name; }
};

class LegacyRecordRevertTest : public WineAndProtonManagerApplyTest,
                               public ::testing::WithParamInterface<LegacyRecordCase>
{
};

TEST_P(LegacyRecordRevertTest, TheRevertRestoresTheValuesOfTheOlderList)
{
    if (GetParam().users_value)
        set_value(PATH_KEY, "Path", *GetParam().users_value);
    ASSERT_TRUE(apply().success);
    wpm::_delete_manifest(*_prefix);
    const Value change = {{"key", PATH_KEY},
                          {"value_name", "Path"},
                          {"previous_value", GetParam().users_value ? Value(*GetParam().users_value) : Value(nullptr)}};
    write(wpm::_manifest_path(_pfx), Value{{"registry_changes", Value::array({change})}}.dump());
    switch (GetParam().first_read) {
    case FirstRead::None:
        break;
    case FirstRead::Plain:
        ASSERT_TRUE(record());
        break;
    case FirstRead::Inspection:
        wpm::inspect_prefix_npclient_state(*_prefix, _modules, _service / "modules", NPClientInterfaceMode::OPTIMIZED,
                                           _service);
        break;
    case FirstRead::ChoiceRecorded:
        wpm::record_wine_prefix_npclient_intent(*_prefix, NPClientInterfaceMode::OPTIMIZED);
        break;
    }
    if (GetParam().first_read != FirstRead::None) {
        ASSERT_FALSE(fs::exists(wpm::_manifest_path(_pfx)));   // taken in, its folder gone
    }

    const auto outcome = wpm::revert_wine_prefix_setup(_prefix);
    ASSERT_TRUE(outcome.success) << outcome.error_message;
    EXPECT_FALSE(outcome.no_change);
    EXPECT_EQ(value(PATH_KEY, "Path"), GetParam().users_value);
    EXPECT_FALSE(value(std::string(wpm::ORV_COMMS_FILE_KEY), "ORV_COMMS_FILE"));
    EXPECT_FALSE(wpm::_registry_key_exists(_pfx, _wine, std::string(wpm::BRIDGE_SERVICE_KEY)));
}

INSTANTIATE_TEST_SUITE_P(Cases, LegacyRecordRevertTest, ::testing::Values(
    LegacyRecordCase{"NoReadBefore", FirstRead::None, "C:\\mine\\"},
    LegacyRecordCase{"APlainReadBefore", FirstRead::Plain, "C:\\mine\\"},
    LegacyRecordCase{"AnInspectionBefore", FirstRead::Inspection, "C:\\mine\\"},
    LegacyRecordCase{"AChoiceRecordedBefore", FirstRead::ChoiceRecorded, "C:\\mine\\"},
    LegacyRecordCase{"NoValueBeforeAndAPlainReadBefore", FirstRead::Plain, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Inspection -----------------------------------------------------------------------------------------------------

TEST_F(WineAndProtonManagerApplyTest, InspectionAdoptsAnUnrecordedWiredPrefix)
{
    ASSERT_TRUE(apply().success);
    wpm::_delete_manifest(*_prefix);
    const auto state = wpm::inspect_prefix_npclient_state(*_prefix, _modules, _service / "modules",
                                                          NPClientInterfaceMode::COMPATIBILITY, _service);
    EXPECT_EQ(state.intended_mode, NPClientInterfaceMode::OPTIMIZED);
    EXPECT_EQ(state.actual_mode, NPClientInterfaceMode::OPTIMIZED);
    EXPECT_TRUE(state.ready);
    EXPECT_EQ((*record())["intended_npclient_mode"], 2);
}

TEST_F(WineAndProtonManagerApplyTest, InspectionOfAnEmptyPrefixAsksForTheDefault)
{
    const auto state = wpm::inspect_prefix_npclient_state(*_prefix, _modules, _service / "modules",
                                                          NPClientInterfaceMode::NOT_INSTALLED);
    EXPECT_EQ(state.intended_mode, NPClientInterfaceMode::OPTIMIZED);
    EXPECT_FALSE(state.actual_mode);
    EXPECT_FALSE(state.ready);
    EXPECT_EQ(state.actual_npclient_path, "");
    EXPECT_FALSE(record());
}

TEST_F(WineAndProtonManagerApplyTest, InspectionOfANotInstalledPrefixWithAForeignPathIsReady)
{
    set_value(PATH_KEY, "Path", "C:\\foreign\\");
    ASSERT_TRUE(wpm::set_wine_prefix_npclient_not_installed(_prefix).success);
    const auto state = wpm::inspect_prefix_npclient_state(*_prefix, _modules, _service / "modules",
                                                          NPClientInterfaceMode::OPTIMIZED);
    EXPECT_EQ(state.intended_mode, NPClientInterfaceMode::NOT_INSTALLED);
    EXPECT_TRUE(state.ready);
    EXPECT_TRUE(state.intentionally_not_installed);
    EXPECT_EQ(state.actual_npclient_path, "C:\\foreign\\");
}

TEST_F(WineAndProtonManagerApplyTest, InspectionWantsTheBridgeArgumentOfTheMode)
{
    const fs::path compat_modules = _service / "modules";
    ASSERT_TRUE(wpm::apply_wine_prefix_setup(_prefix, compat_modules, _contract, NPClientInterfaceMode::COMPATIBILITY,
                                             _service)
                    .success);
    ASSERT_EQ(wpm::_write_registry_value(_pfx, _wine, std::string(wpm::BRIDGE_SERVICE_KEY), "ImagePath",
                                         wpm::_bridge_service_image_path(_service, NPClientInterfaceMode::OPTIMIZED))
                  .returncode,
              0);
    const auto state = wpm::inspect_prefix_npclient_state(*_prefix, _modules, compat_modules,
                                                          NPClientInterfaceMode::OPTIMIZED, _service);
    EXPECT_EQ(state.actual_mode, NPClientInterfaceMode::COMPATIBILITY);
    EXPECT_FALSE(state.ready);
}

TEST_F(WineAndProtonManagerApplyTest, AMissingServiceIsWrittenAloneAndTheRecordIsReplaced)
{
    set_value(PATH_KEY, "Path", "C:\\old\\");
    ASSERT_TRUE(apply().success);
    ASSERT_EQ(wpm::_delete_registry_key(_pfx, _wine, std::string(wpm::BRIDGE_SERVICE_KEY)).returncode, 0);
    wpm::_set_unix_time_for_testing(NOW + 60);
    const auto outcome = apply();
    ASSERT_TRUE(outcome.success) << outcome.error_message;
    EXPECT_FALSE(outcome.no_change);
    std::size_t matches = 0;
    for (std::size_t at = log().find("registry value already matches Orvel configuration"); at != std::string::npos;
         at = log().find("registry value already matches Orvel configuration", at + 1))
        ++matches;
    EXPECT_EQ(matches, 5u);
    EXPECT_TRUE(wpm::_query_bridge_service_registration_matches(_pfx, _wine, _service, NPClientInterfaceMode::OPTIMIZED));
    EXPECT_EQ((*record())["applied_at_unix_seconds"], NOW + 60);
    EXPECT_EQ((*record())["previous_npclient_path"], "C:\\old\\");
}

TEST_F(WineAndProtonManagerApplyTest, WithoutAServiceFolderTheOneAboveModulesIsUsed)
{
    const fs::path modules = home() / "bridge" / "modules";
    ASSERT_TRUE(wpm::apply_wine_prefix_setup(_prefix, modules, _contract).success);
    EXPECT_TRUE(wpm::_query_bridge_service_registration_matches(_pfx, _wine, home() / "bridge",
                                                                NPClientInterfaceMode::OPTIMIZED));
    EXPECT_TRUE(wpm::_system_reg_likely_contains_bridge_service_registration(_pfx, home() / "bridge",
                                                                             NPClientInterfaceMode::OPTIMIZED));
}

TEST_F(WineAndProtonManagerApplyTest, OnMacosNoProcessIsLookedAtAndTheServerIsNeverStopped)
{
    wpm::_set_process_table_for_testing(home() / "proc", "Darwin");
    running("wineserver", 10);
    running("game.exe", 11);
    ASSERT_TRUE(apply().success);
    EXPECT_EQ(log().find("Wine app is running for prefix"), std::string::npos);
    for (const Value& call : fake_wine_calls(_wine.parent_path()))
        EXPECT_NE(call["program"], "wineserver");
}

// Wine prints `reg query` in code page 437: a folder name beyond ASCII must still read back as written, and a prior
// value Wine could print only in part is never written back mangled.
struct CodePageCase {
    const char* name;
    std::string folder;                  // the bytes of the folder above the modules
    std::string prior;                   // the user's NPClient path before the apply
    std::optional<std::string> recorded;  // the prior the record keeps
    bool prior_exact;                    // the revert writes the prior back
};

void PrintTo(const CodePageCase& row, std::ostream* out)
{
    *out << row.name;
}

class CodePage437Test : public WineAndProtonManagerApplyTest, public ::testing::WithParamInterface<CodePageCase> {};

TEST_P(CodePage437Test, TheWiringReadsBackAndARevertNeverWritesAManglePriorBack)
{
    const CodePageCase& row = GetParam();
    _modules = home() / row.folder / "modules";
    _service = home() / row.folder / "opentrack";
    set_value(PATH_KEY, "Path", row.prior);
    control(R"({"code_page": "cp437"})");

    const auto first = apply();
    ASSERT_TRUE(first.success) << first.error_message;
    EXPECT_FALSE(record()->contains("pending_registry_change"));
    EXPECT_EQ(record()->value("previous_npclient_path", std::string("none")), row.recorded.value_or("none"));
    EXPECT_EQ(record()->contains("previous_values_not_read_exactly"), !row.prior_exact);
    EXPECT_EQ(log().find("could not be read exactly") != std::string::npos, !row.prior_exact) << log();

    wpm::_set_unix_time_for_testing(NOW + 31 * 86400);   // the full check reads every value back
    const auto second = apply();
    EXPECT_TRUE(second.success) << second.error_message;
    EXPECT_TRUE(second.no_change);

    control("{}");
    const std::string wired = wpm::_host_path_to_wine_z_drive(_modules) + "\\";
    ASSERT_TRUE(wpm::revert_wine_prefix_setup(_prefix).success);
    EXPECT_EQ(value(PATH_KEY, "Path"), row.prior_exact ? row.prior : wired);
    EXPECT_EQ(log().find("is not known exactly") != std::string::npos, !row.prior_exact) << log();
    EXPECT_FALSE(record());
}

INSTANTIATE_TEST_SUITE_P(Folders, CodePage437Test, ::testing::Values(
    CodePageCase{"Ascii", "jose", "C:\\old\\", std::string("C:\\old\\"), true},
    CodePageCase{"Utf8", "jos\xc3\xa9", "C:\\old\\", std::string("C:\\old\\"), true},
    CodePageCase{"Latin1", "jos\xe9", "C:\\old\\", std::string("C:\\old\\"), true},
    CodePageCase{"PriorIn437", "jose", "C:\\jos\xc3\xa9\\", std::string("C:\\jos\xef\xbf\xbd\\"), false},
    CodePageCase{"PriorBeyond437", "jose", "C:\\\xe2\x82\xac\\", std::string("C:\\?\\"), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A prefix's folder is named by whoever made it: the lines that tell of wiring and unwiring it stay one line each,
// whatever the name holds, and the outcome keeps the real path.
TEST_F(WineAndProtonManagerApplyTest, APrefixPathStaysInsideItsApplyAndRevertLines)
{
    for (const auto& row : orvel_test::outside_text_rows("Game", "My Game", "Jeu «Été» 正面")) {
        SCOPED_TRACE(row.name);
        _pfx = make_prefix(home() / row.text / "pfx");
        _prefix = wpm::make_candidate("vanilla-wine", _pfx, "Games", std::nullopt, _wine);
        const std::string shown = (home() / row.shown / "pfx").string();
        const auto applied = apply();
        ASSERT_TRUE(applied.success) << applied.error_message;
        EXPECT_EQ(applied.prefix->pfx_path, _pfx);
        const auto reverted = wpm::revert_wine_prefix_setup(_prefix);
        ASSERT_TRUE(reverted.success) << reverted.error_message;
        const std::string text = log();
        for (const std::string& line :
             {"WineCompat: applying registry value: " + PATH_KEY + "\\Path for " + shown + "\n",
              "WineCompat: applied to prefix " + shown + " (source=vanilla-wine)\n",
              "WineCompat: reverted prefix " + shown + " (source=vanilla-wine)\n"})
            EXPECT_NE(text.find(line), std::string::npos) << line;
        if (row.text != row.shown) {
            EXPECT_EQ(text.find(_pfx.string()), std::string::npos);
        }
    }
}
