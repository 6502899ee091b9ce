// Every file the program reads from a folder another program or the user fills (a Wine prefix, Steam, Proton,
// CrossOver, Lutris, OpenTrack, the process table, the login entries), with each kind of file other than a regular
// one in its place: the read returns at once and its caller gives its neutral answer. A read that waits on a FIFO
// is failed by the watchdog and then let go through the FIFO's write end, so no row holds the program.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>
#include <vector>

#include "Common/Utils/OS/app_run_at_os_startup.h"
#include "Hushlens/Backend/freetrack_game_data_provider.h"
#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OddFiles.h"

using namespace wine_test;
using orvel_test::OddFile;

namespace {

const QString LOGIN_ENTRY_NAME = QStringLiteral("Orvel Odd Entry");
const QStringList LOGIN_COMMAND = {QStringLiteral("/opt/orvel/orvel")};
constexpr int PROCESS_ID = 4242;

// The process table of the tests for one read, the running system's again after it.
class ScratchProcessTable
{
public:
    explicit ScratchProcessTable(const fs::path& root) { wpm::_set_process_table_for_testing(root, "Linux"); }
    ~ScratchProcessTable() { wpm::_set_process_table_for_testing({}, ""); }
    ScratchProcessTable(const ScratchProcessTable&) = delete;
    ScratchProcessTable& operator=(const ScratchProcessTable&) = delete;
};

bool _no_process_in_prefix(const fs::path& home)
{
    const ScratchProcessTable table(home / "proc");
    return wpm::_processes_for_prefix(home / "pfx").empty();
}

struct OtherFile {
    const char* name;
    fs::path (*where)(const fs::path& home);
    // Beside the odd file, what the caller needs to get as far as reading it.
    void (*prepare)(const fs::path& home);
    // Runs on the watchdog's thread; true when the caller gave its neutral answer.
    bool (*falls_back)(const fs::path& home);
    // The caller's line about a file it could not read, the path after it; the refusal's message follows.
    const char* logged = nullptr;
};

void _nothing(const fs::path&) {}

void _write(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

const OtherFile OTHER_FILES[] = {
    {"WineUserRegistry", [](const fs::path& home) { return home / "pfx" / "user.reg"; }, _nothing,
     [](const fs::path& home) { return !wpm::_read_npclient_path_from_user_reg(home / "pfx").has_value(); },
     "WineCompat: failed to read "},
    {"WineSystemRegistry", [](const fs::path& home) { return home / "pfx" / "system.reg"; }, _nothing,
     [](const fs::path& home) {
         return !wpm::_system_reg_likely_contains_bridge_service_registration(home / "pfx", home / "service",
                                                                              NPClientInterfaceMode::OPTIMIZED);
     },
     "WineCompat: failed to read "},
    {"SteamLibraryFolders", [](const fs::path& home) { return home / "steam" / "config" / "libraryfolders.vdf"; },
     _nothing, [](const fs::path& home) {
         return wpm::_parse_steam_libraryfolders(home / "steam" / "config" / "libraryfolders.vdf").empty();
     }},
    {"SteamAppManifest", [](const fs::path& home) { return home / "steam" / "steamapps" / "appmanifest_20.acf"; },
     _nothing, [](const fs::path& home) {
         return wpm::_read_steam_appid_name(home / "steam" / "steamapps" / "appmanifest_20.acf").empty();
     }},
    {"ProtonConfigInfo", [](const fs::path& home) { return home / "compatdata" / "20" / "config_info"; }, _nothing,
     [](const fs::path& home) {
         return !wpm::_resolve_proton_wine_binary(home / "compatdata" / "20" / "pfx").has_value();
     }},
    {"CrossoverConfig", [](const fs::path& home) { return home / std::string(wpm::CROSSOVER_CONFIG_FILE_NAME); },
     _nothing, [](const fs::path& home) {
         return wpm::_crossover_config_entries(home / std::string(wpm::CROSSOVER_CONFIG_FILE_NAME)).empty();
     }},
    {"LutrisGameFile", [](const fs::path& home) { return home / ".config" / "lutris" / "games" / "game.yml"; },
     _nothing, [](const fs::path&) { return wpm::_discover_lutris_prefixes().empty(); }},
    {"MacosPropertyList", [](const fs::path& home) { return home / "CrossOver.app" / "Contents" / "Info.plist"; },
     _nothing, [](const fs::path& home) {
         return !wpm::_read_macos_plist(home / "CrossOver.app" / "Contents" / "Info.plist").has_value();
     }},
    {"ProcessEnvironment", [](const fs::path& home) { return home / "proc" / std::to_string(PROCESS_ID) / "environ"; },
     [](const fs::path& home) { _write(home / "proc" / std::to_string(PROCESS_ID) / "comm", "game.exe\n"); },
     _no_process_in_prefix},
    {"ProcessCommand", [](const fs::path& home) { return home / "proc" / std::to_string(PROCESS_ID) / "comm"; },
     [](const fs::path& home) {
         _write(home / "proc" / std::to_string(PROCESS_ID) / "environ",
                std::string("WINEPREFIX=") + (home / "pfx").string() + '\0');
     },
     _no_process_in_prefix},
    {"OpentrackGamesTable",
     [](const fs::path& home) { return FreetrackGameDataProvider::_get_games_csv_path(home / "opentrack"); }, _nothing,
     [](const fs::path& home) {
         FreetrackGameDataProvider provider(nullptr, nullptr, home / "opentrack");
         const std::string zero_table(FreetrackGameDataProvider::FREETRACK_GAME_TABLE_SIZE, '\0');
         return provider.get_freetrack_game_table(5) == zero_table;
     }},
    {"LinuxLoginEntry", [](const fs::path&) { return fs::path(_xdg_autostart_path(LOGIN_ENTRY_NAME).toStdString()); },
     _nothing, [](const fs::path&) {
         return !is_app_set_to_run_at_startup(LOGIN_ENTRY_NAME, LOGIN_COMMAND, {"Linux"});
     }},
    {"MacosLoginEntry", [](const fs::path&) { return fs::path(_launchagent_path(LOGIN_ENTRY_NAME).toStdString()); },
     _nothing, [](const fs::path&) {
         return !is_app_set_to_run_at_startup(LOGIN_ENTRY_NAME, LOGIN_COMMAND, {"Darwin"});
     }},
};

using OddCase = orvel_test::OddFileCase<OtherFile>;

// Lets a reader waiting in open(2) of a FIFO go on: a writer comes and leaves, so the reader meets the end of
// the file.
void _release_fifo_reader(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}

class OtherProgramsFilesTest : public WineTest, public ::testing::WithParamInterface<OddCase>
{
};

}   // namespace

TEST_P(OtherProgramsFilesTest, IsNotWaitedOnAndTheCallerFallsBack)
{
    const OtherFile& file = *GetParam().row;
    const OddFile kind = GetParam().kind;
    const fs::path path = file.where(home());
    fs::create_directories(path.parent_path());
    file.prepare(home());
    orvel_test::make_odd_file(path, kind);

    std::packaged_task<bool()> read([&file, this] { return file.falls_back(home()); });
    std::future<bool> fell_back = read.get_future();
    std::thread reader(std::move(read));
    const auto bound = orvel_test::load_scaled(std::chrono::seconds(5));
    const bool returned = fell_back.wait_for(bound) == std::future_status::ready;
    EXPECT_TRUE(returned) << "the read still waits on " << orvel_test::odd_file_name(kind) << " " << path;
    if (!returned) {
        // Let go through the write end; one that stays blocked still uses this test's folders and cannot be left
        // behind.
        _release_fifo_reader(path);
        if (fell_back.wait_for(bound) != std::future_status::ready) {
            std::fprintf(stderr, "the read of %s cannot be let go\n", path.c_str());
            std::_Exit(EXIT_FAILURE);
        }
    }
    reader.join();
    EXPECT_TRUE(fell_back.get()) << "the caller's neutral answer";

    if (file.logged != nullptr) {
        EXPECT_NE(log().find(file.logged + path.string()), std::string::npos) << log();
        EXPECT_NE(log().find(orvel_test::odd_file_refusal(kind).message()), std::string::npos) << log();
    }
    EXPECT_EQ(fs::symlink_status(path).type(), orvel_test::odd_file_type(kind)) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherProgramsFilesTest,
                         ::testing::ValuesIn(orvel_test::every_odd_file_case(OTHER_FILES)),
                         [](const auto& info) { return orvel_test::odd_file_case_name(info.param); });

class OtherProgramsProcessTableTest : public WineTest
{
};

// The process table's files are of size 0 to stat(2) and give their content only to a read.
TEST_F(OtherProgramsProcessTableTest, TheRunningSystemsTableIsStillRead)
{
    const fs::path prefix = make_prefix(home() / "pfx");
    const pid_t pid = orvel_test::spawn_program("/bin/sleep", {"60"}, {{"WINEPREFIX", prefix.string()}});
    ASSERT_GT(pid, 0);
    // Until its exec the child still shows this program's name and environment.
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(10));
    wpm::ProcessMap processes;
    while ((processes = wpm::_processes_for_prefix(prefix)).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));   // polling the exec
    ::kill(pid, SIGKILL);
    orvel_test::wait_for_exit(pid);
    EXPECT_EQ(processes, (wpm::ProcessMap{{"sleep", {pid}}}));
}
