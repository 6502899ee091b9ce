#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Folder names in the bytes an old archive or a Wine drive leaves: Latin-1, not UTF-8.
const std::string LATIN1_CAFE = "caf\xe9";

fs::path user_folder_of(const fs::path& home)
{
    return home / ".local/share/Orvel Eye Zevarez";
}

// The application side (the real client service) serving below `home` until it is killed.
pid_t serve_below(const fs::path& home)
{
    fs::create_directories(user_folder_of(home));
    ::chmod(user_folder_of(home).c_str(), 0700);
    return orvel_test::spawn_program(ORV_LAUNCH_TEST_APP, { "serve", "--seconds", "60" },
        { { "HOME", home.string() }, { "ORV_COMMS_FILE", std::nullopt } });
}

bool wait_for_sockets(const fs::path& home, pid_t server)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline && orvel_test::still_running(server)) {
        std::error_code ignored;
        if (fs::exists(user_folder_of(home) / "comms1", ignored)
            && fs::exists(user_folder_of(home) / "comms2", ignored))
            return true;
        ::usleep(20000);
    }
    return false;
}

// Runs the game for a few seconds and answers its summary line.
std::string run_game(const fs::path& game, const fs::path& home)
{
    orvel_test::ChildOptions options;
    options.environment = { { "HOME", home.string() }, { "ORV_COMMS_FILE", std::nullopt } };
    options.timeout = std::chrono::seconds(60);
    const auto probe
        = orvel_test::run_child(game.string(), { ORV_RUNTIME_LIBRARY, "stream", "--seconds", "4" }, options);
    EXPECT_EQ(probe.exit_code, 0) << probe.out << probe.err;
    std::istringstream lines(probe.out);
    std::string line;
    std::string summary;
    while (std::getline(lines, line)) {
        if (line.rfind("summary ", 0) == 0)
            summary = line;
    }
    return summary + "\n" + probe.err;
}

void stop(pid_t server)
{
    ::kill(server, SIGTERM);
    orvel_test::wait_for_exit(server, std::chrono::seconds(10));
}

}   // namespace

// A game installed below a folder whose name is not UTF-8 is served like any other.
TEST(ForeignBytePathsTest, GameInAFolderNamedInLatin1IsServed)
{
    const std::vector<std::string> folders = {
        "games/" + LATIN1_CAFE,
        "wine/drive_c/Program Files/Jeux " + LATIN1_CAFE + "/bin",
    };
    orvel_test::ScratchFolder home;   // short: the socket paths live below it
    const pid_t server = serve_below(home.path());
    ASSERT_GT(server, 0);
    ASSERT_TRUE(wait_for_sockets(home.path(), server));
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        const fs::path game = home.path() / folder / "game.exe";
        fs::create_directories(game.parent_path());
        fs::copy_file(ORV_RUNTIME_PROBE, game);
        const std::string summary = run_game(game, home.path());
        EXPECT_NE(summary.find("summary status 1 "), std::string::npos) << summary;
        EXPECT_NE(summary.find(" head_roll 1.000000"), std::string::npos) << summary;
    }
    stop(server);
}

// The application run by a user whose home folder's name is not UTF-8 still serves the games of that user.
TEST(ForeignBytePathsTest, ApplicationBelowALatin1HomeServesGames)
{
    orvel_test::ScratchFolder scratch;
    const fs::path home = scratch.path() / LATIN1_CAFE;
    const pid_t server = serve_below(home);
    ASSERT_GT(server, 0);
    ASSERT_TRUE(wait_for_sockets(home, server));
    const std::string summary = run_game(ORV_RUNTIME_PROBE, home);
    EXPECT_NE(summary.find("summary status 1 "), std::string::npos) << summary;
    stop(server);
}
