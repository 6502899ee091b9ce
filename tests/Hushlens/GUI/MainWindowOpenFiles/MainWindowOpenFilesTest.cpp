// The program as a user runs it under the usual limit of open files (1024), its hard limit too, so that the
// program cannot raise it, tracking a clip that has come to its end, so that no frame flows: more connect-and-close
// to the legacy result port than the limit leave it its descriptors, a game then receives a status through the
// client library, and the program runs on and quits with status 0. Under a small limit it says so at its start,
// and still serves a game and a legacy reader where the limit leaves room for one.
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ProgramWorld.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LoopbackTcp.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextOrder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int LEGACY_PORT = 12010;
constexpr int CONNECTIONS = 1100;
constexpr const char* CLIP = "/usr/share/doc/opencv-doc/examples/data/Megamind.avi";

int descriptors_of(pid_t pid)
{
    int count = 0;
    if (DIR* dir = ::opendir(("/proc/" + std::to_string(pid) + "/fd").c_str())) {
        while (const dirent* entry = ::readdir(dir))
            count += entry->d_name[0] != '.' ? 1 : 0;
        ::closedir(dir);
    }
    return count;
}

// Connects to the legacy port and closes at once, reading nothing.
bool connect_and_close()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(LEGACY_PORT);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

class MainWindowOpenFilesTest : public ScratchHomeTest
{
protected:
    void SetUp() override
    {
        if (std::string(ORVEL_PRLIMIT).empty())
            GTEST_SKIP() << "prlimit is not installed";
        if (!fs::exists(CLIP))
            GTEST_SKIP() << CLIP << " is not installed";
        fs::create_directories(user_folder());
        _scratch.write_file(fs::relative(user_folder() / "config.ini", home()).string(),
                            "[Debug]\nExecution = Standard\n");
        const fs::path clip = _scratch.write_file("clip.json",
            std::string(R"({"devices": [{"guid": "FILE-WEBCAM-ENDS", "friendly_name": "Video File Webcam",
            "source": {"file": ")") + CLIP + R"(", "loop": false, "fps": 60}}]})");
        environment = make_program_world(_scratch, home(), ORVEL_OCULITH_SDK_ROOT);
        environment["CORVANE_STREAMING_SCENARIO"] = clip.string();
    }
    void TearDown() override
    {
        if (_program > 0) {
            ::kill(_program, SIGKILL);
            wait_for_exit(_program, 10s);
        }
    }

    fs::path user_folder() const { return home() / ".local/share/Orvel Eye Zevarez"; }
    std::string log(const char* name = "log.txt") const { return ScratchFolder::read_file(user_folder() / name); }

    bool log_shows(const char* name, const std::string& part) const
    {
        return wait_for_text_of_program((user_folder() / name).string(), part, _program);
    }
    bool running() const { return still_running(_program); }

    ChildResult run(const std::string& program, const std::vector<std::string>& arguments) const
    {
        return run_in_world(environment, program, arguments);
    }

    // The file webcam chosen and the tracker started at launch.
    void store_settings() const
    {
        const ChildResult stored = run(ORVEL_PROBE, {"user-settings", "--user-folder", user_folder().string(),
                                                     "--analytics-id", "open-files", "--set", "CameraUid",
                                                     "\"FILE-WEBCAM-ENDS\"", "--set", "MainScreenUid", "\"Main\"",
                                                     "--set", "StartTrackerAtAppLaunch", "true"});
        ASSERT_EQ(stored.exit_code, 0) << stored.err;
    }

    EnvironmentChanges environment;
    pid_t _program = -1;
};

TEST_F(MainWindowOpenFilesTest, ConnectAndCloseBeyondTheSoftLimitLeaveTheProgramItsDescriptorsAndAGameItsStatus)
{
    ASSERT_NO_FATAL_FAILURE(store_settings());

    // prlimit sets the limits and becomes the program: the process id is the program's.
    _program = spawn_program(ORVEL_PRLIMIT, {"--nofile=1024:1024", ORVEL_PROGRAM}, environment);
    ASSERT_GT(_program, 0);
    ASSERT_TRUE(log_shows("log.txt", "TrackingResultServer.start: returning True")) << log();
    EXPECT_TRUE(log_shows("log.txt", "raise_open_file_limit: open files soft limit 1024 hard limit 1024")) << log();
    ASSERT_TRUE(log_shows("streaming.log", "it does not loop")) << log("streaming.log");

    const int before = descriptors_of(_program);
    int refused = 0;
    for (int i = 0; i < CONNECTIONS; ++i)
        refused += connect_and_close() ? 0 : 1;
    EXPECT_EQ(refused, 0);
    // Every hang-up is seen within a second of its own; the last ones may still be on their way.
    int after = descriptors_of(_program);
    const auto deadline = std::chrono::steady_clock::now() + load_scaled(10s);
    while (after > before + 8 && std::chrono::steady_clock::now() < deadline && running()) {
        std::this_thread::sleep_for(50ms);   // polling the descriptor count
        after = descriptors_of(_program);
    }
    std::printf("descriptors before %d, after %d connect-and-close: %d\n", before, CONNECTIONS, after);
    EXPECT_LE(after, before + 8) << "descriptors before " << before;
    ASSERT_TRUE(running()) << log();

    // A game finds the program through the contract file and receives a status.
    const std::string seconds = std::to_string(load_scaled(4s).count() / 1000);
    const ChildResult game = run(ORV_RUNTIME_PROBE, {ORV_RUNTIME_LIBRARY, "stream", "--seconds", seconds, "--start"});
    std::printf("game: %s", game.out.c_str());
    ASSERT_EQ(game.exit_code, 0) << game.out << game.err;
    EXPECT_NE(game.out.find("status "), std::string::npos) << game.out << "\n" << log();
    // The library gives a status of its own too: the program's answer to the game's start shows it got through.
    EXPECT_TRUE(log_shows("log.txt", "_process_tracking_auto_start_request_by_client: succeeded")) << log();
    ASSERT_TRUE(running()) << log();

    ::kill(_program, SIGTERM);
    EXPECT_EQ(wait_for_exit(_program, load_scaled(60s)), 0) << log();
    _program = -1;
    const std::string text = log();
    EXPECT_NE(text.find("App session duration: "), std::string::npos) << text;
    const std::string network = log("core_network.log");
    EXPECT_EQ(network.find("Too many open files"), std::string::npos) << network;
    EXPECT_EQ(text.find("raise it to"), std::string::npos) << text;
}

struct SmallLimitCase
{
    const char* name;
    int limit;     // soft and hard
    bool served;   // the program's own ~41 leave room for a game beside the reserve (a quarter of the limit)
};

class MainWindowSmallOpenFileLimitTest : public MainWindowOpenFilesTest,
                                         public ::testing::WithParamInterface<SmallLimitCase>
{
};

// A limit that keeps games out is said once at the start, on the standard error and in the log, with what to raise
// it to; a game and a legacy reader are served where the limit leaves room, turned away otherwise, and the program
// runs on.
TEST_P(MainWindowSmallOpenFileLimitTest, TheLimitIsSaidAndAGameIsServedWhereItFits)
{
    ASSERT_NO_FATAL_FAILURE(store_settings());
    // The clip loops here, so that frames flow: a game served receives tracking data, a legacy reader its events.
    _scratch.write_file("clip.json", std::string(R"({"devices": [{"guid": "FILE-WEBCAM-ENDS", "friendly_name":
        "Video File Webcam", "source": {"file": ")") + CLIP + R"(", "loop": true, "fps": 60}}]})");
    const std::string limit = std::to_string(GetParam().limit);
    const fs::path err_path = home() / "stderr.txt";
    _program = spawn_program("/bin/sh", {"-c", "exec \"$0\" --nofile=\"$1\" \"$2\" 2>\"$3\"", ORVEL_PRLIMIT,
                                         limit + ":" + limit, ORVEL_PROGRAM, err_path.string()},
                             environment);
    ASSERT_GT(_program, 0);
    ASSERT_TRUE(log_shows("log.txt", "TrackingResultServer.start: returning True")) << log();
    const std::string line = "the open file limit is " + limit + " (hard limit " + limit + "), below the 256 that "
        "serving games and legacy readers needs, so fewer of them, or none, can connect; raise it to 256 or more "
        "(ulimit -n 256 in the shell that starts it)";
    EXPECT_EQ(occurrences(ScratchFolder::read_file(err_path), "OrvelEyeTracker: " + line + "\n"), 1u)
        << ScratchFolder::read_file(err_path);
    EXPECT_EQ(occurrences(log(), "raise_open_file_limit: " + line), 1u) << log();

    const std::string seconds = std::to_string(load_scaled(4s).count() / 1000);
    const ChildResult game = run(ORV_RUNTIME_PROBE, {ORV_RUNTIME_LIBRARY, "stream", "--seconds", seconds, "--start"});
    std::printf("descriptors %d of %s; game: %s", descriptors_of(_program), limit.c_str(), game.out.c_str());
    ASSERT_EQ(game.exit_code, 0) << game.out << game.err;
    // Status 1: receiving tracking data, which only the program's client service gives.
    EXPECT_EQ(game.out.find("status 1 ") != std::string::npos, GetParam().served) << game.out << "\n" << log();

    LoopbackTcpClient reader(LEGACY_PORT);
    ASSERT_TRUE(reader.connected()) << std::strerror(reader.error());
    const std::optional<std::string> event = reader.read_length_prefixed(load_scaled_ms(5000));
    EXPECT_EQ(event.has_value(), GetParam().served) << log("core_network.log");
    ASSERT_TRUE(running()) << log();

    ::kill(_program, SIGTERM);
    EXPECT_EQ(wait_for_exit(_program, load_scaled(60s)), 0) << log();
    _program = -1;
    EXPECT_NE(log().find("App session duration: "), std::string::npos) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowSmallOpenFileLimitTest,
                         ::testing::Values(SmallLimitCase{"RoomForAGame", 80, true},
                                           SmallLimitCase{"NoRoom", 48, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace orvel_test
