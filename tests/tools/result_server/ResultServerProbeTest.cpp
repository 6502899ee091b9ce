#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "client_runtime/keys/application_curve_keys.h"
#include "client_runtime/serialization/tracking_update.pb.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LoopbackTcp.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

// The probe running beside the test, with its standard output read line by line; ended at destruction.
class BackgroundProbe
{
public:
    BackgroundProbe(const std::vector<std::string>& arguments, const std::string& home)
    {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        std::vector<std::string> argv_text{RESULT_SERVER_PROBE};
        argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
        std::vector<std::string> environment_text{"HOME=" + home};
        for (char** variable = environ; *variable != nullptr; ++variable)
            if (std::string_view(*variable).rfind("HOME=", 0) != 0)
                environment_text.emplace_back(*variable);
        // Built before the fork: the child only calls what is safe there.
        std::vector<char*> argv;
        for (auto& argument : argv_text)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& variable : environment_text)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(out[1]);
        _out = out[0];
    }
    ~BackgroundProbe()
    {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            ::waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0)
            ::close(_out);
    }
    BackgroundProbe(const BackgroundProbe&) = delete;
    BackgroundProbe& operator=(const BackgroundProbe&) = delete;

    // The lines printed up to and including `last`, by their first word; empty when it does not come in time.
    std::map<std::string, std::string> lines_until(const std::string& last, std::chrono::seconds timeout)
    {
        std::map<std::string, std::string> lines;
        const auto deadline = Clock::now() + orvel_test::load_scaled(timeout);
        std::string text;
        while (Clock::now() < deadline) {
            pollfd fd{_out, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (::poll(&fd, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0)
                break;
            char c = 0;
            if (::read(_out, &c, 1) != 1)
                break;
            if (c != '\n') {
                text += c;
                continue;
            }
            const auto space = text.find(' ');
            lines[text.substr(0, space)] = space == std::string::npos ? "" : text.substr(space + 1);
            if (text == last)
                return lines;
            text.clear();
        }
        return {};
    }

private:
    pid_t _pid = -1;
    int _out = -1;
};

std::map<std::string, std::string> summary_fields(const std::string& out)
{
    std::istringstream lines(out);
    std::string line;
    std::map<std::string, std::string> fields;
    while (std::getline(lines, line)) {
        if (line.rfind("summary ", 0) != 0)
            continue;
        std::istringstream words(line.substr(8));
        std::string name;
        std::string value;
        while (words >> name >> value)
            fields[name] = value;
    }
    return fields;
}

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
};

class ResultServerProbeUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ResultServerProbeUsageTest, RefusesBadOptionsWithTheUsage)
{
    const auto result = orvel_test::run_child(RESULT_SERVER_PROBE, GetParam().arguments);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("usage: result_server_probe"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultServerProbeUsageTest, ::testing::Values(
    UsageCase{"UnknownOption", {"--fast"}},
    UsageCase{"MissingValue", {"--rate"}},
    UsageCase{"ZeroRate", {"--rate", "0"}},
    UsageCase{"FractionalFrames", {"--frames", "1.5"}},
    UsageCase{"PortOutOfRange", {"--legacy-port", "65536"}},
    UsageCase{"NotANumber", {"--hold", "soon"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultServerProbeTest, PrintsTheContractPathAndOnlyThePublicKey)
{
    orvel_test::ScratchFolder home;
    orvel_test::ChildOptions options;
    options.environment = {{"HOME", home.path().string()}};
    const auto result = orvel_test::run_child(
        RESULT_SERVER_PROBE, {"--listen", "--legacy-port", "0", "--frames", "3", "--rate", "100"}, options);
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
    const std::string contract = (home.path() / ".local/share/Orvel Eye Zevarez/orv_comms.json").string();
    EXPECT_NE(result.out.find("contract " + contract + "\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("comms1_public_key " + corvane::orvel_eye_tracker::application_keys::COMMS1_PUBLIC_KEY + "\n"),
              std::string::npos) << result.out;
    EXPECT_EQ(result.out.find(corvane::orvel_eye_tracker::application_keys::COMMS1_SECRET_KEY), std::string::npos);
    EXPECT_NE(result.out.find("sent 3\n"), std::string::npos) << result.out;
}

// A game loads the client runtime library while the probe serves: the library receives tracking data within 5 s
// and sees the published head pose; a legacy socket client of the same probe gets its frames too. The probe
// publishes until the test ends it, however late the game starts.
TEST(ResultServerProbeTest, ClientRuntimeLibraryReceivesThePublishedHeadPose)
{
    orvel_test::ScratchFolder home;   // short: the socket paths live below it
    const std::string an_hour = std::to_string(60 * 3600);
    BackgroundProbe probe({"--listen", "--legacy-port", "0", "--frames", an_hour, "--rate", "60"}, home.path().string());
    const auto printed = probe.lines_until("ready", std::chrono::seconds(30));
    ASSERT_EQ(printed.count("ready"), 1u);
    ASSERT_EQ(printed.count("legacy_port"), 1u);

    orvel_test::LoopbackTcpClient legacy(std::stoi(printed.at("legacy_port")));
    ASSERT_TRUE(legacy.connected());

    orvel_test::ChildOptions options;
    options.environment = {{"HOME", home.path().string()}, {"ORV_COMMS_FILE", std::nullopt}};
    const auto game = orvel_test::run_child(ORV_RUNTIME_PROBE, {ORV_RUNTIME_LIBRARY, "stream", "--seconds", "5"}, options);
    ASSERT_EQ(game.exit_code, 0) << game.out << game.err;
    const auto summary = summary_fields(game.out);
    EXPECT_EQ(summary.count("status") ? summary.at("status") : "", "1") << game.out;
    ASSERT_TRUE(summary.count("first_receiving_after")) << game.out;
    const double first_receiving_after = std::stod(summary.at("first_receiving_after"));
    EXPECT_GE(first_receiving_after, 0.0) << game.out;
    EXPECT_LT(first_receiving_after, 5.0) << game.out;
    EXPECT_EQ(summary.at("user_head_confidence"), "3") << game.out;   // HIGH
    EXPECT_EQ(summary.at("user_head_z"), "0.600000") << game.out;

    const auto update = legacy.read_length_prefixed_message<corvane::serialization::TrackingUpdate>();
    ASSERT_TRUE(update);
    ASSERT_EQ(update->people_size(), 1);
    EXPECT_TRUE(update->people(0).user_state().is_valid());
}

}   // namespace
