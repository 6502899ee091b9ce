// The built helper against the scripted framework: its event lines, its exit codes and the hand-off file.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

using orvel_test::ScratchFolder;

struct HelperRun {
    int exit_code = -1;
    std::vector<std::string> lines;   // standard output, one event a line
    std::string err;

    nlohmann::json event(std::size_t index) const { return nlohmann::json::parse(lines.at(index)); }
    nlohmann::json last() const { return nlohmann::json::parse(lines.back()); }
    std::vector<nlohmann::json> named(const std::string& name) const
    {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines) {
            auto object = nlohmann::json::parse(line);
            if (object["event"] == name)
                found.push_back(object);
        }
        return found;
    }
};

class UpdateHelperProgramTest : public ::testing::Test
{
protected:
    UpdateHelperProgramTest() { std::filesystem::create_directories(_scratch / "Orvel.app"); }

    std::string bundle() const { return (_scratch / "Orvel.app").string(); }
    std::string handoff() const { return (_scratch / "handoff.json").string(); }

    HelperRun run(const std::vector<std::string>& arguments, const std::optional<std::string>& scenario)
    {
        orvel_test::ChildOptions options;
        options.environment["ORVEL_UPDRIFT_APPCAST_URL"] = std::nullopt;
        options.environment["ORVEL_UPDRIFT_FRAMEWORK_SCENARIO"] =
            _scenario_path ? _scenario_path
            : scenario     ? std::optional<std::string>(_scratch.write_file("scenario.json", *scenario).string())
                           : std::nullopt;
        options.timeout = std::chrono::seconds(30);
        const auto result = orvel_test::run_child(UPDATE_HELPER_PROGRAM, arguments, options);
        HelperRun run{result.exit_code, {}, result.err};
        std::size_t start = 0;
        while (start < result.out.size()) {
            const auto end = result.out.find('\n', start);
            EXPECT_NE(end, std::string::npos) << "unterminated line: " << result.out.substr(start);
            if (end == std::string::npos)
                break;
            run.lines.push_back(result.out.substr(start, end - start));
            start = end + 1;
        }
        return run;
    }

    HelperRun install(const std::string& scenario)
    {
        return run({"install-staged-update", "--application-bundle", bundle(), "--handoff-ready-file", handoff()},
                   scenario);
    }
    HelperRun background(const std::string& scenario)
    {
        return run({"download-in-background", "--application-bundle", bundle()}, scenario);
    }

    ScratchFolder _scratch;
    std::optional<std::string> _scenario_path;   // a scenario file of the test's own making, in place of the text
};

TEST_F(UpdateHelperProgramTest, LinesAreCompactWithSortedKeysAndTextValues)
{
    const auto result = background(R"({"steps":[{"step":"update_found","version":"7","display_version":"2.7"},
        {"step":"download","total":500,"blocks":[250]},{"step":"download_failed","error":"disk full"},
        {"step":"cycle_finished","error":"cycle broke"}]})");
    ASSERT_GE(result.lines.size(), 4U);
    EXPECT_EQ(result.lines.at(0), R"({"application_bundle":")" + bundle() + R"(","event":"started","feed_url":""})");
    EXPECT_EQ(result.lines.at(1), R"({"display_version":"2.7","event":"update_available","version":"7"})");
    EXPECT_EQ(result.lines.at(4), R"({"bytes":"250","event":"download_progress","percent":"50","total_bytes":"500"})");
    // The cycle's end repeats the download's own failure, not the cycle's error.
    const std::string failure = R"({"error":"disk full","error_kind":"download","event":"download_failed","version":"7"})";
    EXPECT_EQ(result.lines.back(), failure);
    EXPECT_EQ(result.named("download_failed").size(), 2U);
    EXPECT_EQ(result.exit_code, 3);
}

TEST_F(UpdateHelperProgramTest, StartedNamesTheFeedAddressGivenOrTheScenarios)
{
    const auto given = run({"probe", "--application-bundle", bundle(), "--appcast-url", "https://feed.example/a.xml"},
                           R"({"steps":[{"step":"no_update"}]})");
    EXPECT_EQ(given.event(0)["feed_url"], "https://feed.example/a.xml");
    const auto scripted = run({"probe", "--application-bundle", bundle()},
                              R"({"feed_url":"https://other.example/b.xml","steps":[{"step":"no_update"}]})");
    EXPECT_EQ(scripted.event(0)["feed_url"], "https://other.example/b.xml");
}

TEST_F(UpdateHelperProgramTest, OneByteBlocksGiveOneProgressLinePerWholePercent)
{
    nlohmann::json blocks = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i)
        blocks.push_back(1);
    const nlohmann::json scenario{{"steps",
                                   {{{"step", "update_found"}, {"version", "9"}},
                                    {{"step", "download"}, {"total", 1000}, {"blocks", blocks}},
                                    {{"step", "cycle_finished"}}}}};
    const auto progress = background(scenario.dump()).named("download_progress");
    ASSERT_EQ(progress.size(), 101U);
    for (int percent = 0; percent <= 100; ++percent)
        EXPECT_EQ(progress.at(percent)["percent"], std::to_string(percent));
    EXPECT_EQ(progress.back()["bytes"], "1000");
}

TEST_F(UpdateHelperProgramTest, ZeroLengthWritesNoProgressAndANewLengthRestartsAtZero)
{
    const auto result = background(R"({"steps":[{"step":"update_found","version":"9"},
        {"step":"download","total":0,"blocks":[10,10]},
        {"step":"download","total":200,"blocks":[100,300]},
        {"step":"download","total":400,"blocks":[]},{"step":"cycle_finished"}]})");
    const auto progress = result.named("download_progress");
    ASSERT_EQ(progress.size(), 4U);
    EXPECT_EQ(progress.at(0)["percent"], "0");
    EXPECT_EQ(progress.at(1)["percent"], "50");
    EXPECT_EQ(progress.at(2)["percent"], "100");   // data beyond the length stays at 100
    EXPECT_EQ(progress.at(2)["bytes"], "400");
    EXPECT_EQ(progress.at(3)["bytes"], "0");
    EXPECT_EQ(progress.at(3)["total_bytes"], "400");
}

TEST_F(UpdateHelperProgramTest, InformationOnlyUpdateIsDismissedNotInstalled)
{
    const auto result = install(R"({"steps":[{"step":"update_found","version":"5","information_only":true},
        {"step":"download","total":10,"blocks":[10]},{"step":"ready_to_install"},{"step":"cycle_finished"}]})");
    EXPECT_EQ(result.named("dismissed").size(), 1U);
    EXPECT_TRUE(result.named("download_progress").empty());
    EXPECT_TRUE(result.named("installing").empty());
    EXPECT_EQ(result.last()["event"], "update_cycle_finished");
    EXPECT_FALSE(std::filesystem::exists(handoff()));
}

TEST_F(UpdateHelperProgramTest, HandoffFileIsWrittenOnceForTwoInstallAnnouncements)
{
    const auto result = install(R"({"steps":[{"step":"update_found","version":"5"},{"step":"ready_to_install"},
        {"step":"ready_to_install"},{"step":"cycle_finished"}]})");
    EXPECT_EQ(result.named("installing").size(), 2U);
    EXPECT_EQ(result.named("install_handoff_ready").size(), 1U);
    EXPECT_EQ(ScratchFolder::read_file(handoff()), R"({"event":"install_handoff_ready"})");
    EXPECT_EQ(ScratchFolder::read_file(handoff()).size(), 33U);
    EXPECT_FALSE(std::filesystem::exists(handoff() + ".tmp"));
    EXPECT_EQ(result.last()["event"], "update_cycle_finished");
    EXPECT_EQ(result.exit_code, 0);
}

TEST_F(UpdateHelperProgramTest, HandoffIntoAMissingFolderFailsWithExitFour)
{
    const auto result = run({"install-staged-update", "--application-bundle", bundle(), "--handoff-ready-file",
                             (_scratch / "missing" / "handoff.json").string()},
                            R"({"steps":[{"step":"update_found","version":"5"},{"step":"ready_to_install"},
                                {"step":"cycle_finished"}]})");
    EXPECT_EQ(result.last()["event"], "handoff_failed");
    EXPECT_FALSE(result.last()["error"].get<std::string>().empty());
    EXPECT_EQ(result.exit_code, 4);
}

// A hand-over path written as a folder's: refused for what it names, whether a folder stands there or not.
struct FolderHandoffCase {
    const char* name;
    bool folder_exists;
};

class UpdateHelperFolderHandoffTest : public UpdateHelperProgramTest,
                                      public ::testing::WithParamInterface<FolderHandoffCase> {};

TEST_P(UpdateHelperFolderHandoffTest, FailsWithExitFourNamingAFolder)
{
    if (GetParam().folder_exists)
        std::filesystem::create_directory(handoff());
    const auto result = run({"install-staged-update", "--application-bundle", bundle(), "--handoff-ready-file",
                             handoff() + "/"},
                            R"({"steps":[{"step":"update_found","version":"5"},{"step":"ready_to_install"},
                                {"step":"cycle_finished"}]})");
    ASSERT_FALSE(result.lines.empty()) << result.err;
    EXPECT_EQ(result.last()["event"], "handoff_failed");
    EXPECT_NE(result.last()["error"].get<std::string>().find("Is a directory"), std::string::npos) << result.last();
    EXPECT_EQ(result.exit_code, 4);
    EXPECT_EQ(std::filesystem::is_directory(handoff()), GetParam().folder_exists);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateHelperFolderHandoffTest,
                         ::testing::Values(FolderHandoffCase{"OnAFolder", true}, FolderHandoffCase{"OnNothing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each row: the mode's arguments, the steps, the last line's event and the exit code.
struct EndCase {
    const char* name;
    const char* mode;
    std::vector<std::string> options;
    const char* scenario;
    const char* last_event;
    int exit_code;
};

class UpdateHelperEndTest : public UpdateHelperProgramTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(UpdateHelperEndTest, EndsWithOneTerminalLine)
{
    std::vector<std::string> arguments{GetParam().mode, "--application-bundle", bundle()};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    if (std::string(GetParam().mode) == "install-staged-update") {
        arguments.push_back("--handoff-ready-file");
        arguments.push_back(handoff());
    }
    const auto result = run(arguments, GetParam().scenario);
    ASSERT_FALSE(result.lines.empty()) << result.err;
    EXPECT_EQ(result.last()["event"], GetParam().last_event);
    EXPECT_EQ(result.exit_code, GetParam().exit_code);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateHelperEndTest, ::testing::Values(
    EndCase{"ProbeFirstAnswerEndsTheRun", "probe", {},
            R"({"steps":[{"step":"update_found","version":"2"},{"step":"no_update"},{"step":"cycle_finished","error":"x"}]})",
            "update_available", 0},
    EndCase{"ProbeNoUpdateWithReason", "probe", {}, R"({"steps":[{"step":"no_update","error":"feed empty"}]})",
            "no_update", 0},
    EndCase{"ProbeCycleEndsFirst", "probe", {}, R"({"steps":[{"step":"cycle_finished"}]})", "update_cycle_finished", 0},
    EndCase{"ProbeZeroTimeoutFiresAtOnce", "probe", {"--timeout", "0"}, R"({"steps":[{"step":"wait","ms":5000}]})",
            "timeout", 124},
    EndCase{"BackgroundPositiveTimeout", "download-in-background", {"--timeout", "0.2"},
            R"({"steps":[{"step":"wait","ms":20000},{"step":"cycle_finished"}]})", "timeout", 124},
    EndCase{"BackgroundZeroTimeoutNeverFires", "download-in-background", {"--timeout", "0"},
            R"({"steps":[{"step":"wait","ms":300},{"step":"cycle_finished"}]})", "update_cycle_finished", 0},
    EndCase{"BackgroundAnswersDoNotEnd", "download-in-background", {},
            R"({"steps":[{"step":"no_update","error":"none"},{"step":"update_found","version":"3"},
                {"step":"cycle_finished"}]})", "update_cycle_finished", 0},
    EndCase{"BackgroundFailureThenCleanEnd", "download-in-background", {},
            R"({"steps":[{"step":"update_found","version":"3"},{"step":"download_failed","error":"net"},
                {"step":"cycle_finished"}]})", "update_cycle_finished", 0},
    EndCase{"CycleErrorWithoutDownloadFailure", "download-in-background", {},
            R"({"steps":[{"step":"aborted","error":"stop"},{"step":"cycle_finished","error":"broken feed"}]})",
            "update_failed", 3},
    EndCase{"InstallEndsCleanEvenAfterStaged", "install-staged-update", {"--timeout", "0"},
            R"({"steps":[{"step":"update_found","version":"4"},{"step":"download","total":5,"blocks":[5]},
                {"step":"wait","ms":100},{"step":"cycle_finished"}]})", "update_cycle_finished", 0},
    EndCase{"CreateFails", "probe", {}, R"({"create_fails":true})", "startup_failed", 2},
    EndCase{"StartFails", "probe", {}, R"({"start_error":"no keys"})", "startup_failed", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateHelperProgramTest, StartupFailuresNameTheirCauseBeforeAnyStartedLine)
{
    const auto missing = run({"probe", "--application-bundle", (_scratch / "Nope.app").string()}, std::nullopt);
    ASSERT_EQ(missing.lines.size(), 1U);
    EXPECT_EQ(missing.last()["error"], "Orvel application bundle was not found: " + (_scratch / "Nope.app").string());
    EXPECT_EQ(missing.exit_code, 2);

    const auto without_scenario = run({"probe", "--application-bundle", bundle()}, std::nullopt);
    ASSERT_EQ(without_scenario.lines.size(), 1U);
    EXPECT_EQ(without_scenario.last()["error"], "Update framework is not available on this platform");

    EXPECT_EQ(run({"probe", "--application-bundle", bundle()}, R"({"create_fails":true})").last()["error"],
              "Updrift updater was not created");
    EXPECT_EQ(run({"probe", "--application-bundle", bundle()}, R"({"start_error":"no keys"})").last()["error"],
              "no keys");
}

struct BadScenarioCase {
    const char* name;
    const char* scenario;
    const char* names;   // what the error must mention
};

class UpdateHelperBadScenarioTest : public UpdateHelperProgramTest,
                                    public ::testing::WithParamInterface<BadScenarioCase> {};

TEST_P(UpdateHelperBadScenarioTest, EndsWithStartupFailedNamingTheProblem)
{
    const auto result = run({"probe", "--application-bundle", bundle()}, GetParam().scenario);
    ASSERT_EQ(result.lines.size(), 1U);
    EXPECT_EQ(result.last()["event"], "startup_failed");
    EXPECT_NE(result.last()["error"].get<std::string>().find(GetParam().names), std::string::npos)
        << result.last()["error"];
    EXPECT_EQ(result.exit_code, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateHelperBadScenarioTest, ::testing::Values(
    BadScenarioCase{"NotJson", "{steps", "not valid JSON"},
    BadScenarioCase{"NotAnObject", "[1]", "must be a JSON object"},
    BadScenarioCase{"UnknownKey", R"({"stepz":[]})", "stepz"},
    BadScenarioCase{"UnknownStep", R"({"steps":[{"step":"explode"}]})", "explode"},
    BadScenarioCase{"NegativeBlock", R"({"steps":[{"step":"download","total":5,"blocks":[-1]}]})", "step 1"},
    BadScenarioCase{"WrongType", R"({"create_fails":"yes"})", "create_fails"}),
    [](const auto& info) { return std::string(info.param.name); });

// A scenario that opens and then cannot be read is said as such, not as a text that is no JSON.
struct UnreadableScenarioCase {
    const char* name;
    std::function<std::string(const ScratchFolder& scratch)> path;
};

class UpdateHelperUnreadableScenarioTest : public UpdateHelperProgramTest,
                                           public ::testing::WithParamInterface<UnreadableScenarioCase> {};

TEST_P(UpdateHelperUnreadableScenarioTest, EndsWithStartupFailedSayingItCannotBeRead)
{
    _scenario_path = GetParam().path(_scratch);
    const auto result = run({"probe", "--application-bundle", bundle()}, std::nullopt);
    ASSERT_EQ(result.lines.size(), 1U);
    EXPECT_EQ(result.last()["event"], "startup_failed");
    EXPECT_NE(result.last()["error"].get<std::string>().find("cannot be read"), std::string::npos)
        << result.last()["error"];
    EXPECT_EQ(result.exit_code, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateHelperUnreadableScenarioTest, ::testing::Values(
    UnreadableScenarioCase{"FolderInItsPlace", [](const ScratchFolder& scratch) {
        std::filesystem::create_directories(scratch / "scenario.json");
        return (scratch / "scenario.json").string();
    }},
    // A regular file whose read fails once it is open (EIO), as a failing disk's.
    UnreadableScenarioCase{"ReadFailsOnceOpen", [](const ScratchFolder&) { return std::string("/proc/self/mem"); }}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
