#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// The lines of `text` that begin with `prefix`.
std::vector<std::string> lines_starting(const std::string& text, const std::string& prefix)
{
    std::istringstream lines(text);
    std::vector<std::string> out;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line);
    return out;
}

// The time both programs print after " at " (seconds of the monotonic clock).
double time_of(const std::string& line)
{
    const size_t at = line.find(" at ");
    return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + 4);
}

// The value after " name " in the probe's summary line.
double summary_value(const std::string& summary, const std::string& name)
{
    const size_t at = summary.find(" " + name + " ");
    return at == std::string::npos ? -99.0 : std::atof(summary.c_str() + at + name.size() + 2);
}

// A game (the probe, loading the built library) against the application server program, both started as a
// shell would start them, with the server shaped by its commands. The server serves until the probe has ended,
// and its script waits for what the probe does, so it holds however late the probe starts.
class FakeApplicationServerTest : public orvel_test::ScratchHomeTest
{
protected:
    struct Run {
        orvel_test::ChildResult server;
        orvel_test::ChildResult probe;
        std::string summary;
        std::vector<std::string> statuses;   // "status S at T"
    };

    // The file the probe makes once it receives (its --receiving-mark), for a script's "await file".
    fs::path receiving_mark() const { return home() / "probe-receiving"; }

    // The probe reads the stream for `probe_seconds` on an idle machine, longer under load, from the event its
    // options name (its start unless they name one). With `hold_probe_seconds`, it is stopped (SIGSTOP) before
    // it runs and let go that much later, as a loaded machine may start it.
    Run run(const std::vector<std::string>& setup, const std::string& script, double probe_seconds,
            const std::vector<std::string>& probe_options = {}, double hold_probe_seconds = 0.0)
    {
        orvel_test::ChildOptions options;
        options.environment = {{"HOME", home().string()},
                               {"ORV_COMMS_FILE", (home() / "app" / "orv_comms.json").string()}};
        options.timeout = std::chrono::seconds(60);
        orvel_test::ChildOptions server_options = options;
        server_options.stdin_text = script;
        // The server's own limit comes only when something went wrong; it ends once the probe has.
        const auto server_limit = orvel_test::load_scaled(std::chrono::seconds(60));
        server_options.timeout = server_limit + std::chrono::seconds(30);
        const fs::path probe_done = home() / "probe-done";
        std::vector<std::string> server_arguments = {"--seconds", std::to_string(server_limit.count() / 1000.0),
                                                     "--end-file", probe_done.string()};
        for (const std::string& command : setup) {
            server_arguments.push_back("-c");
            server_arguments.push_back(command);
        }
        std::vector<std::string> probe_arguments = {ORV_RUNTIME_LIBRARY, "stream", "--seconds",
                                                    std::to_string(probe_seconds * orvel_test::load_factor())};
        probe_arguments.insert(probe_arguments.end(), probe_options.begin(), probe_options.end());
        std::string probe_program = ORV_RUNTIME_PROBE;
        if (hold_probe_seconds > 0.0) {
            probe_arguments.insert(probe_arguments.begin(), probe_program);
            probe_arguments.insert(probe_arguments.begin(),
                                   {"-c",
                                    "shell=$$; (sleep \"$0\"; kill -CONT \"$shell\") >/dev/null 2>&1 & "
                                    "kill -STOP \"$shell\"; exec \"$@\"",
                                    std::to_string(hold_probe_seconds)});
            probe_program = "/bin/sh";
        }

        Run result;
        std::thread server([&] { result.server = orvel_test::run_child(ORV_FAKE_APPLICATION_SERVER,
                                                                       server_arguments, server_options); });
        result.probe = orvel_test::run_child(probe_program, probe_arguments, options);
        std::ofstream{probe_done};
        server.join();
        const auto summaries = lines_starting(result.probe.out, "summary ");
        result.summary = summaries.empty() ? "" : summaries.back();
        result.statuses = lines_starting(result.probe.out, "status ");
        return result;
    }
};

TEST_F(FakeApplicationServerTest, UnauthorizedHandshakeLeavesTheGameNotReceiving)
{
    const Run run = this->run({"authorized no"}, "", 3.0);
    ASSERT_EQ(run.probe.exit_code, 0) << run.probe.out << run.probe.err;
    ASSERT_EQ(run.server.exit_code, 0) << run.server.err;

    EXPECT_FALSE(lines_starting(run.server.out, "request HANDSHAKING pid ").empty()) << run.server.out;
    EXPECT_NE(run.summary.find("summary status 0 "), std::string::npos) << run.probe.out;
    EXPECT_NE(run.summary.find(" callbacks 0 "), std::string::npos) << run.summary;
    for (const std::string& status : run.statuses)
        EXPECT_EQ(status.rfind("status 1 ", 0), std::string::npos) << run.probe.out;
}

struct ProbeStartCase {
    const char* name;
    double hold_seconds;    // how long the probe is held before it runs
    double stall_seconds;   // how long the running probe is stopped before its first request
};

// However late the game starts or stalls, the application's script follows what the game does, and the game
// reads its whole window from its first reception on.
class FakeApplicationServerProbeStartTest : public FakeApplicationServerTest,
                                            public ::testing::WithParamInterface<ProbeStartCase>
{
protected:
    std::vector<std::string> probe_options(std::vector<std::string> more = {}) const
    {
        std::vector<std::string> options = {
            "--after-status", "1", "--wait-seconds",
            std::to_string(orvel_test::load_scaled(std::chrono::seconds(30)).count() / 1000.0)};
        if (GetParam().stall_seconds > 0.0)
            options.insert(options.end(), {"--stall-after-start", std::to_string(GetParam().stall_seconds)});
        options.insert(options.end(), more.begin(), more.end());
        return options;
    }
};

// The application restarts under a new session id: the next heartbeat's reply brings a new handshake, and the
// frames published after it reach the game.
TEST_P(FakeApplicationServerProbeStartTest, NewSessionIdBringsANewHandshakeAndReceptionResumes)
{
    const Run run = this->run({}, "await request HANDSHAKING\nsession-id 7\n", 8.0, probe_options(),
                              GetParam().hold_seconds);
    ASSERT_EQ(run.probe.exit_code, 0) << run.probe.out << run.probe.err;
    ASSERT_EQ(run.server.exit_code, 0) << run.server.err;

    const auto handshakes = lines_starting(run.server.out, "request HANDSHAKING pid ");
    const auto changed = lines_starting(run.server.out, "command session-id 7 at ");
    ASSERT_EQ(changed.size(), 1u) << run.server.out;
    ASSERT_EQ(handshakes.size(), 2u) << run.server.out;
    if (GetParam().stall_seconds > 0.0) {
        const auto continued = lines_starting(run.probe.out, "continued at ");
        ASSERT_EQ(continued.size(), 1u) << run.probe.out;
        EXPECT_LT(time_of(continued[0]), time_of(handshakes[0])) << "stopped before its first request";
    }
    // The change follows the first handshake at once: the printed milliseconds may be the same.
    EXPECT_LE(time_of(handshakes[0]), time_of(changed[0]));
    EXPECT_GT(time_of(handshakes[1]), time_of(changed[0]));
    EXPECT_NE(handshakes[0].find("friendly_name: \"orvel runtime probe\""), std::string::npos) << handshakes[0];
    EXPECT_NE(handshakes[0].find("api_version { major: 2 minor: 2 build: 53089 }"), std::string::npos)
        << handshakes[0];

    EXPECT_NE(run.summary.find("summary status 1 "), std::string::npos) << run.probe.out;
    // Frames carry the server's monotonic time: the last one the game saw came after the new handshake.
    EXPECT_GT(summary_value(run.summary, "last_timestamp"), time_of(handshakes[1]) + 1.0) << run.summary;
    // The frames' parameters (every curve the identity) reached the game's filter: its roll follows the input.
    EXPECT_NEAR(summary_value(run.summary, "head_roll"), 0.6, 1e-4) << run.summary;

    // The request log shows what the game asked, never a key.
    std::ifstream key_file(ORVEL_CURVE_KEY_FILE);
    for (std::string line; std::getline(key_file, line);) {
        const size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        EXPECT_EQ(run.server.out.find(line.substr(equals + 1)), std::string::npos) << line.substr(0, equals);
    }
}

TEST_P(FakeApplicationServerProbeStartTest, StatusFallsToNotReceivingAboutTwoSecondsAfterPublishingStops)
{
    const Run run = this->run({}, "await file " + receiving_mark().string() + "\nstop-publishing\n", 5.5,
                              probe_options({"--receiving-mark", receiving_mark().string()}),
                              GetParam().hold_seconds);
    ASSERT_EQ(run.probe.exit_code, 0) << run.probe.out << run.probe.err;
    ASSERT_EQ(run.server.exit_code, 0) << run.server.err;

    const auto stopped = lines_starting(run.server.out, "command stop-publishing at ");
    ASSERT_EQ(stopped.size(), 1u) << run.server.out;
    ASSERT_GE(run.statuses.size(), 2u) << run.probe.out;
    EXPECT_EQ(run.statuses[run.statuses.size() - 2].rfind("status 1 at ", 0), 0u) << run.probe.out;
    EXPECT_EQ(run.statuses.back().rfind("status 0 at ", 0), 0u) << run.probe.out;
    const double silence = time_of(run.statuses.back()) - time_of(stopped[0]);
    EXPECT_GT(silence, 1.5) << run.probe.out << run.server.out;
    EXPECT_LT(silence, 3.5) << run.probe.out << run.server.out;
    // The states were reset with the status.
    EXPECT_NE(run.summary.find("summary status 0 "), std::string::npos) << run.summary;
    EXPECT_EQ(summary_value(run.summary, "user_timestamp"), -1.0) << run.summary;
}

INSTANTIATE_TEST_SUITE_P(Starts, FakeApplicationServerProbeStartTest,
                         ::testing::Values(ProbeStartCase{"WithTheServer", 0.0, 0.0},
                                           ProbeStartCase{"HeldThreeSeconds", 3.0, 0.0},
                                           ProbeStartCase{"StoppedThreeSecondsAfterItStarted", 0.0, 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FreeTrackCase {
    const char* name;
    const char* table_hex;
    const char* published_table;
};

class FakeApplicationServerFreeTrackTest : public FakeApplicationServerTest,
                                           public ::testing::WithParamInterface<FreeTrackCase>
{
};

// Only a table of exactly 8 bytes is a table; any other length publishes 0, always with the game id.
TEST_P(FakeApplicationServerFreeTrackTest, TableOfTheRepliedLengthReachesTheGame)
{
    const Run run = this->run({std::string("freetrack-table ") + GetParam().table_hex}, "", 2.5,
                              {"--freetrack", "1301"});
    ASSERT_EQ(run.probe.exit_code, 0) << run.probe.out << run.probe.err;
    ASSERT_EQ(run.server.exit_code, 0) << run.server.err;

    const auto asked = lines_starting(run.server.out, "request GET_FREETRACK_GAME_TABLE pid ");
    ASSERT_FALSE(asked.empty()) << run.server.out;
    EXPECT_NE(asked[0].find("freetrack_game_table_request { game_id: 1301 }"), std::string::npos) << asked[0];
    EXPECT_NE(run.summary.find(std::string(" freetrack_id 1301 freetrack_table ") + GetParam().published_table),
              std::string::npos)
        << run.summary;
}

INSTANTIATE_TEST_SUITE_P(Lengths, FakeApplicationServerFreeTrackTest,
                         ::testing::Values(FreeTrackCase{"SevenBytes", "01020304050607", "0"},
                                           FreeTrackCase{"EightBytes", "0102030405060708", "578437695752307201"},
                                           FreeTrackCase{"NineBytes", "010203040506070809", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCommandCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* script;
    int exit_code;
    const char* error;
};

class FakeApplicationServerCommandTest : public orvel_test::ScratchHomeTest,
                                         public ::testing::WithParamInterface<BadCommandCase>
{
};

using FakeApplicationServerCommandEndTest = orvel_test::ScratchHomeTest;

// A bad command on standard input is reported and passed over; one on the command line ends the program.
TEST_P(FakeApplicationServerCommandTest, BadCommandIsReported)
{
    orvel_test::ChildOptions options;
    options.environment = {{"ORV_COMMS_FILE", (home() / "app" / "orv_comms.json").string()}};
    options.stdin_text = GetParam().script;
    const auto server = orvel_test::run_child(ORV_FAKE_APPLICATION_SERVER, GetParam().arguments, options);
    EXPECT_EQ(server.exit_code, GetParam().exit_code) << server.out << server.err;
    EXPECT_NE(server.err.find(GetParam().error), std::string::npos) << server.err;
    if (GetParam().exit_code == 0) {
        EXPECT_EQ(lines_starting(server.out, "command session-id 3 at ").size(), 1u) << server.out;
        EXPECT_EQ(lines_starting(server.out, "stopped at ").size(), 1u) << server.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FakeApplicationServerCommandTest,
    ::testing::Values(
        BadCommandCase{"UnknownOnInput", {"--seconds", "20"}, "bogus 1\nsession-id 3\nquit\n", 0,
                       "line 1: unknown command \"bogus\""},
        BadCommandCase{"BadArgumentOnInput", {"--seconds", "20"}, "reply HEARTBEAT sometimes\nsession-id 3\nquit\n",
                       0, "line 1: bad arguments for \"reply\""},
        BadCommandCase{"UnknownRequestTypeOnInput", {"--seconds", "20"}, "reply NAPPING drop\nsession-id 3\nquit",
                       0, "line 1: bad arguments for \"reply\""},
        BadCommandCase{"AwaitWithoutAnEventOnInput", {"--seconds", "20"}, "await request NAPPING\nsession-id 3\nquit\n",
                       0, "line 1: bad arguments for \"await\""},
        BadCommandCase{"BadTableOnCommandLine", {"-c", "freetrack-table 0g"}, "", 2,
                       "-c 1: bad arguments for \"freetrack-table\""},
        BadCommandCase{"AwaitOnCommandLine", {"-c", "await request HANDSHAKING"}, "", 2,
                       "-c 1: \"await\" waits for what the game does: give it on standard input"},
        BadCommandCase{"UnknownOption", {"--minutes", "3"}, "", 2, "bad argument \"--minutes\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The end file ends a run whose script still waits for the game, long before the run's own limit.
TEST_F(FakeApplicationServerCommandEndTest, EndFileEndsARunThatStillAwaits)
{
    const fs::path contract = home() / "app" / "orv_comms.json";
    const fs::path end_file = home() / "end";
    orvel_test::ChildOptions options;
    options.environment = {{"ORV_COMMS_FILE", contract.string()}};
    options.stdin_text = "await request HANDSHAKING\nsession-id 3\n";
    options.timeout = std::chrono::seconds(30);
    orvel_test::ChildResult server;
    std::thread serving([&] {
        server = orvel_test::run_child(ORV_FAKE_APPLICATION_SERVER, {"--seconds", "300", "--end-file",
                                                                     end_file.string()}, options);
    });
    // The contract is written as the server starts serving.
    const auto limit = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(20));
    while (!fs::exists(contract) && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));   // polling the file, not synchronising
    std::ofstream{end_file};
    serving.join();

    EXPECT_FALSE(server.timed_out) << server.out << server.err;
    EXPECT_EQ(server.exit_code, 0) << server.err;
    EXPECT_EQ(lines_starting(server.out, "stopped at ").size(), 1u) << server.out;
    EXPECT_TRUE(lines_starting(server.out, "command session-id 3 at ").empty()) << server.out;
}

}   // namespace
