#include "Common/Utils/OS/app_run_at_os_startup.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "tests/Common/Backend/LogCapture.h"
#include "tests/support/AppImagePackage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DesktopEntryLaunch.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchMount.h"
#include "tests/support/ScopedUmask.h"

namespace fs = std::filesystem;

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

const QString NAME = QStringLiteral("Orvel Eye Zevarez");

// Starts the login entry as the desktop starts it; its script writes each field it received, each ended by a NUL,
// to `argv` in `folder`.
void _start_the_entry(const fs::path& folder, QStringList& received)
{
    std::string error;
    const pid_t pid = orvel_test::launch_desktop_entry(_xdg_autostart_path(NAME).toStdString(), {}, error);
    ASSERT_GT(pid, 0) << error;
    ASSERT_EQ(orvel_test::wait_for_exit(pid, orvel_test::load_scaled(std::chrono::seconds(20))), 0);
    const std::string written = orvel_test::ScratchFolder::read_file(folder / "argv");
    for (const QByteArray& field : QByteArray::fromStdString(written).split('\0'))
        received << QString::fromUtf8(field);
    ASSERT_FALSE(received.isEmpty());
    received.removeLast();   // after the last terminator
}

// What systemd's autostart, which starts the login entries of sessions under systemd, makes of the entry: its
// failure text when it makes no service for it, nothing when it makes one or is not installed.
std::optional<std::string> _systemd_refusal(const fs::path& scratch)
{
    const QString generator = QStringLiteral("/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator");
    if (!QFileInfo(generator).isExecutable())
        return std::nullopt;
    const fs::path units = scratch / "units";
    for (const char* folder : {"normal", "early", "late"})
        fs::create_directories(units / folder);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QFileInfo(_xdg_autostart_path(NAME)).dir().absolutePath()
                                                               + QStringLiteral("/.."));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), QString::fromStdString((scratch / "none").string()));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(generator, {QString::fromStdString((units / "normal").string()),
                          QString::fromStdString((units / "early").string()),
                          QString::fromStdString((units / "late").string())});
    if (!run.waitForFinished(orvel_test::load_scaled_ms(10000)))
        return "the generator did not end";
    for (const auto& unit : fs::directory_iterator(units / "late"))
        if (unit.path().extension() == ".service")
            return std::nullopt;
    return "no service: " + run.readAll().toStdString();
}

const QStringList SIMPLE = {QStringLiteral("/opt/orvel/OrvelEyeTracker")};
const QStringList AWKWARD = {QStringLiteral("/home/u/Orvel Eye Zevarez $HOME/100% \"best\"\\bin/OrvelEyeTracker"),
                             QStringLiteral("--flag=a b"), QStringLiteral("plain")};

class RunAtStartupTest : public orvel_test::ScratchHomeTest
{
protected:
    RunAtStartupPlatform on(const std::string& system) { return {system, &registry}; }
    InMemoryRunAtStartupRegistry registry;
};

class RunAtStartupPerSystemTest : public RunAtStartupTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(RunAtStartupPerSystemTest, RegisteringTwiceKeepsTheSecondCommand)
{
    const RunAtStartupPlatform platform = on(GetParam());
    EXPECT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, true, platform));
    EXPECT_TRUE(set_app_to_run_at_startup(NAME, AWKWARD, true, platform));
    EXPECT_TRUE(is_app_set_to_run_at_startup(NAME, AWKWARD, platform));
    EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, SIMPLE, platform));
}

TEST_P(RunAtStartupPerSystemTest, AnExtraArgumentIsNotTheRegisteredCommand)
{
    const RunAtStartupPlatform platform = on(GetParam());
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, true, platform));
    EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, SIMPLE + QStringList{QStringLiteral("--extra")}, platform));
    EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, {}, platform));
}

TEST_P(RunAtStartupPerSystemTest, UnregisteringRemovesAndUnregisteringNothingSucceeds)
{
    const RunAtStartupPlatform platform = on(GetParam());
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, AWKWARD, true, platform));
    EXPECT_TRUE(set_app_to_run_at_startup(NAME, AWKWARD, false, platform));
    EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, AWKWARD, platform));
    EXPECT_TRUE(set_app_to_run_at_startup(NAME, AWKWARD, false, platform));
    EXPECT_TRUE(registry.values.empty());
}

INSTANTIATE_TEST_SUITE_P(Systems, RunAtStartupPerSystemTest, ::testing::Values("Linux", "Darwin", "Windows"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(RunAtStartupTest, LinuxWritesTheEntryUnderTheConfigFolderWithItsLines)
{
    LogCapture capture;
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, true, on("Linux")));
    const fs::path file = home() / ".config/autostart/Orvel Eye Zevarez.desktop";
    EXPECT_EQ(_xdg_autostart_path(NAME).toStdString(), file.string());
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(file),
              "[Desktop Entry]\nType=Application\nName=Orvel Eye Zevarez\nExec=/opt/orvel/OrvelEyeTracker\n"
              "X-GNOME-Autostart-enabled=true\n");
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, false, on("Linux")));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_THAT(capture.lines(),
                ElementsAre("DEBUG set_app_to_run_at_startup: created XDG autostart entry for Orvel Eye Zevarez",
                            "DEBUG set_app_to_run_at_startup: removed XDG autostart entry for Orvel Eye Zevarez"));
}

TEST_F(RunAtStartupTest, LinuxQuotesReservedCharactersAndTheEntryValidates)
{
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, AWKWARD, true, on("Linux")));
    const std::string text = orvel_test::ScratchFolder::read_file(home() / ".config/autostart/Orvel Eye Zevarez.desktop");
    EXPECT_NE(text.find("Exec=\"/home/u/Orvel Eye Zevarez \\\\$HOME/100%% \\\\\"best\\\\\"\\\\\\\\bin/OrvelEyeTracker\" "
                        "\"--flag=a b\" plain\n"),
              std::string::npos)
        << text;
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/install-deps.sh)";
    QProcess validate;
    validate.start(validator, {_xdg_autostart_path(NAME)});
    ASSERT_TRUE(validate.waitForFinished(orvel_test::load_scaled_ms(10000)));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    EXPECT_EQ(validate.readAllStandardOutput().toStdString(), "");
}

// Where the entries go for each HOME and XDG_CONFIG_HOME a start may inherit: an absolute XDG_CONFIG_HOME holds
// the autostart folder, a relative one never; a HOME that is unset, empty or relative gives the account's home, as
// the user folder takes it, never the root or the working folder. Each entry is written, found and removed there,
// and nothing comes below the working folder. "~" stands for the scratch home.
struct EntryHomeCase
{
    const char* name;
    std::optional<std::string> home;
    std::optional<std::string> config;          // XDG_CONFIG_HOME
    std::optional<std::string> account_home;    // the password file's
    std::optional<std::string> autostart;       // the desktop entry's folder; none: no entry can be had
    std::optional<std::string> launch_agents;   // the LaunchAgent's folder
};

std::optional<std::string> g_account_home;
std::optional<std::string> _account_home() { return g_account_home; }

class RunAtStartupEntryHomeTest : public RunAtStartupTest, public ::testing::WithParamInterface<EntryHomeCase>
{
protected:
    RunAtStartupEntryHomeTest()
    {
        g_account_home = in_scratch(GetParam().account_home);
        UserFolderManager::set_account_home_for_testing(&_account_home);
    }
    ~RunAtStartupEntryHomeTest() override { UserFolderManager::set_account_home_for_testing(nullptr); }

    std::optional<std::string> in_scratch(const std::optional<std::string>& text) const
    {
        if (!text || !text->starts_with('~'))
            return text;
        return home().string() + text->substr(1);
    }
};

TEST_P(RunAtStartupEntryHomeTest, TheEntriesLieInTheUserFoldersHome)
{
    const EntryHomeCase& c = GetParam();
    const fs::path working = home() / "working";
    fs::create_directories(working);
    const orvel_test::ScopedWorkingFolder in(working);
    orvel_test::ScopedEnv home_variable("HOME", in_scratch(c.home));
    orvel_test::ScopedEnv config("XDG_CONFIG_HOME", in_scratch(c.config));
    struct Entry {
        const char* system;
        QString path;
        std::optional<std::string> folder;
        std::string file;
        const char* failure_line;
    };
    const Entry entries[] = {
        {"Linux", _xdg_autostart_path(NAME), in_scratch(c.autostart), "Orvel Eye Zevarez.desktop",
         "ERROR Failed to configure XDG autostart for Orvel Eye Zevarez"},
        {"Darwin", _launchagent_path(NAME), in_scratch(c.launch_agents), "com.corvane.Orvel Eye Zevarez.plist",
         "ERROR Failed to configure macOS LaunchAgent for Orvel Eye Zevarez"},
    };
    // Every path is checked before anything is written: a wrong one may be in the root's folder.
    for (const Entry& entry : entries)
        ASSERT_EQ(entry.path.toStdString(), entry.folder ? *entry.folder + "/" + entry.file : "") << entry.system;

    for (const Entry& entry : entries) {
        LogCapture capture;
        if (!entry.folder) {
            EXPECT_FALSE(set_app_to_run_at_startup(NAME, SIMPLE, true, on(entry.system)));
            EXPECT_THAT(capture.lines(), ElementsAre(entry.failure_line, AllOf(StartsWith("WARNING "),
                                                                               HasSubstr("no home folder"))));
            EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, SIMPLE, on(entry.system)));
            continue;
        }
        ASSERT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, true, on(entry.system))) << entry.system;
        EXPECT_TRUE(fs::is_regular_file(fs::path(*entry.folder) / entry.file)) << entry.system;
        EXPECT_TRUE(is_app_set_to_run_at_startup(NAME, SIMPLE, on(entry.system))) << entry.system;
        EXPECT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, false, on(entry.system))) << entry.system;
        EXPECT_FALSE(fs::exists(fs::path(*entry.folder) / entry.file)) << entry.system;
    }
    EXPECT_TRUE(fs::is_empty(working)) << "an entry was made below the working folder";
}

INSTANTIATE_TEST_SUITE_P(Homes, RunAtStartupEntryHomeTest, ::testing::Values(
    EntryHomeCase{"AbsoluteConfigHome", "~", "~/elsewhere", "~/account", "~/elsewhere/autostart",
                  "~/Library/LaunchAgents"},
    EntryHomeCase{"RelativeConfigHome", "~", "relative/config", "~/account", "~/.config/autostart",
                  "~/Library/LaunchAgents"},
    EntryHomeCase{"NoHome", std::nullopt, std::nullopt, "~/account", "~/account/.config/autostart",
                  "~/account/Library/LaunchAgents"},
    EntryHomeCase{"NoHomeAbsoluteConfigHome", std::nullopt, "~/elsewhere", "~/account", "~/elsewhere/autostart",
                  "~/account/Library/LaunchAgents"},
    EntryHomeCase{"EmptyHome", "", std::nullopt, "~/account", "~/account/.config/autostart",
                  "~/account/Library/LaunchAgents"},
    EntryHomeCase{"EmptyHomeAbsoluteConfigHome", "", "~/elsewhere", "~/account", "~/elsewhere/autostart",
                  "~/account/Library/LaunchAgents"},
    EntryHomeCase{"RelativeHome", "relative/home", std::nullopt, "~/account", "~/account/.config/autostart",
                  "~/account/Library/LaunchAgents"},
    EntryHomeCase{"RelativeHomeAbsoluteConfigHome", "relative/home", "~/elsewhere", "~/account",
                  "~/elsewhere/autostart", "~/account/Library/LaunchAgents"},
    EntryHomeCase{"RelativeHomeAndConfigHome", "relative/home", "relative/config", "~/account",
                  "~/account/.config/autostart", "~/account/Library/LaunchAgents"},
    EntryHomeCase{"NoHomeAtAll", "relative/home", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    EntryHomeCase{"NoHomeAtAllAbsoluteConfigHome", std::nullopt, "~/elsewhere", "relative/account",
                  "~/elsewhere/autostart", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The failure's line, then the file and the cause the user can act on.
auto names_the_cause(const fs::path& file, const std::string& cause)
{
    return AllOf(StartsWith("WARNING set_app_to_run_at_startup: "), HasSubstr(file.string()), HasSubstr(cause));
}

TEST_F(RunAtStartupTest, LinuxFailureIsLoggedAndFalse)
{
    _scratch.write_file(".config/autostart", "not a folder");
    LogCapture capture;
    EXPECT_FALSE(set_app_to_run_at_startup(NAME, SIMPLE, true, on("Linux")));
    EXPECT_THAT(capture.lines(), ElementsAre("ERROR Failed to configure XDG autostart for Orvel Eye Zevarez",
                                             names_the_cause(home() / ".config/autostart", "")));
    EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, SIMPLE, on("Linux")));
}

// A start as root with another account's HOME (sudo keeping the caller's environment): a ~/.config or
// ~/.config/autostart made there would be root's, mode 0700, and that account's programs could not enter it again.
struct ForeignHomeCase {
    const char* name;
    const char* theirs;   // below the home, the folder that exists and is the other account's ("" for the home)
};

class RunAtStartupForeignHomeTest : public RunAtStartupTest, public ::testing::WithParamInterface<ForeignHomeCase> {};

TEST_P(RunAtStartupForeignHomeTest, NothingIsMadeInTheirFolderAndTheCauseIsSaid)
{
    const fs::path theirs = *GetParam().theirs != '\0' ? home() / GetParam().theirs : home();
    fs::create_directories(theirs);
    constexpr uid_t OTHER_ACCOUNT = 65534;
    if (::chown(theirs.c_str(), OTHER_ACCOUNT, OTHER_ACCOUNT) != 0)
        GTEST_SKIP() << "giving a folder to another account needs root";
    LogCapture capture;
    EXPECT_FALSE(set_app_to_run_at_startup(NAME, SIMPLE, true, on("Linux")));
    EXPECT_THAT(capture.lines(), ElementsAre("ERROR Failed to configure XDG autostart for Orvel Eye Zevarez",
                                             names_the_cause(theirs, "Operation not permitted")));
    EXPECT_FALSE(fs::exists(home() / ".config/autostart"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RunAtStartupForeignHomeTest, ::testing::Values(
    ForeignHomeCase{"Home", ""},
    ForeignHomeCase{"ConfigFolder", ".config"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunAtStartupTest, LinuxReadOnlyFolderNamesTheEntryAndTheCause)
{
    fs::create_directories(home() / ".config/autostart");
    const orvel_test::ScratchMount read_only = orvel_test::ScratchMount::read_only(home() / ".config/autostart");
    if (read_only.failure())
        GTEST_SKIP() << *read_only.failure();
    LogCapture capture;
    EXPECT_FALSE(set_app_to_run_at_startup(NAME, SIMPLE, true, on("Linux")));
    EXPECT_THAT(capture.lines(), ElementsAre("ERROR Failed to configure XDG autostart for Orvel Eye Zevarez",
                                             names_the_cause(home() / ".config/autostart", "Read-only file system")));
}

TEST_F(RunAtStartupTest, LinuxCheckParsesTheExecKeyOfTheEntryGroup)
{
    const fs::path file = home() / ".config/autostart/Orvel Eye Zevarez.desktop";
    _scratch.write_file(".config/autostart/Orvel Eye Zevarez.desktop",
                        "# Exec=/opt/orvel/OrvelEyeTracker\n[Desktop Entry]\nName=x\nExec = \"/opt/orvel/OrvelEyeTracker\"\n"
                        "[Other]\nExec=/elsewhere\n");
    EXPECT_TRUE(is_app_set_to_run_at_startup(NAME, SIMPLE, on("Linux")));
    _scratch.write_file(".config/autostart/Orvel Eye Zevarez.desktop",
                        "[Desktop Entry]\nComment=Exec=/opt/orvel/OrvelEyeTracker\nExec=\"/opt/orvel/OrvelEye\n");
    EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, SIMPLE, on("Linux")));
    _scratch.write_file(".config/autostart/Orvel Eye Zevarez.desktop", "[Desktop Entry]\nExec=\n");
    EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, {}, on("Linux"))) << "an entry that starts nothing";
}

TEST_F(RunAtStartupTest, MacOSWritesALaunchAgentThatParsesBack)
{
    LogCapture capture;
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, AWKWARD, true, on("Darwin")));
    const fs::path file = home() / "Library/LaunchAgents/com.corvane.Orvel Eye Zevarez.plist";
    EXPECT_EQ(_launchagent_path(NAME).toStdString(), file.string());
    const std::string text = orvel_test::ScratchFolder::read_file(file);
    EXPECT_NE(text.find("<key>Label</key>\n\t<string>com.corvane.Orvel Eye Zevarez</string>"), std::string::npos);
    EXPECT_NE(text.find("<key>RunAtLoad</key>\n\t<true/>"), std::string::npos);
    EXPECT_EQ(parse_launch_agent_program_arguments(QByteArray::fromStdString(text)), AWKWARD);
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, AWKWARD, false, on("Darwin")));
    EXPECT_THAT(capture.lines(),
                ElementsAre("DEBUG set_app_to_run_at_startup: created LaunchAgent for Orvel Eye Zevarez",
                            "DEBUG set_app_to_run_at_startup: removed LaunchAgent for Orvel Eye Zevarez"));
}

// Registered at every start: the same entry again is left as it is, even where it may not be written.
TEST_F(RunAtStartupTest, AnEntryThatAlreadySaysItIsNotWrittenAgain)
{
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, true, on("Linux")));
    const fs::path path = _xdg_autostart_path(NAME).toStdString();
    fs::permissions(path, fs::perms::owner_read);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    EXPECT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, true, on("Linux")));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the entry was written again";
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read);

    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, AWKWARD, true, on("Linux")));
    EXPECT_TRUE(is_app_set_to_run_at_startup(NAME, AWKWARD, on("Linux")));
}

// The entry's path with each kind of file other than a regular one in its place: the entry takes the path itself,
// with an owner-only mode, and leaves alone what a link there leads to (a device, a FIFO); a folder is refused.
struct EntrySystem {
    const char* name;
    const char* system;
    QString (*path)(const QString& application_name);
    const char* failure_line;
};

const EntrySystem ENTRY_SYSTEMS[] = {
    {"Linux", "Linux", _xdg_autostart_path, "ERROR Failed to configure XDG autostart for Orvel Eye Zevarez"},
    {"Macos", "Darwin", _launchagent_path, "ERROR Failed to configure macOS LaunchAgent for Orvel Eye Zevarez"},
};

class RunAtStartupOddEntryTest : public RunAtStartupTest,
                                 public ::testing::WithParamInterface<orvel_test::OddFileCase<EntrySystem>>
{
};

TEST_P(RunAtStartupOddEntryTest, TheEntryReplacesItAndNothingALinkLeadsToIsWritten)
{
    const EntrySystem& entry = *GetParam().row;
    const orvel_test::OddFile kind = GetParam().kind;
    const fs::path path = entry.path(NAME).toStdString();
    fs::create_directories(path.parent_path());
    orvel_test::make_odd_file(path, kind);
    const fs::path led_to = orvel_test::odd_file_is_link(kind) ? fs::read_symlink(path) : fs::path();
    const fs::file_type led_to_type = led_to.empty() ? fs::file_type::none : fs::symlink_status(led_to).type();

    LogCapture capture;
    const bool written = set_app_to_run_at_startup(NAME, SIMPLE, true, on(entry.system));

    if (orvel_test::odd_file_is_folder(kind)) {
        EXPECT_FALSE(written);
        EXPECT_THAT(capture.lines(), ElementsAre(entry.failure_line, names_the_cause(path, "")));
        EXPECT_EQ(fs::symlink_status(path).type(), orvel_test::odd_file_type(kind)) << "left as it was";
    } else {
        EXPECT_TRUE(written) << ::testing::PrintToString(capture.lines());
        EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u) << "a mode of what is no regular file says nothing of the entry";
        EXPECT_TRUE(is_app_set_to_run_at_startup(NAME, SIMPLE, on(entry.system)));
    }
    if (!led_to.empty()) {
        EXPECT_EQ(fs::symlink_status(led_to).type(), led_to_type) << led_to << " was written through the link";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RunAtStartupOddEntryTest,
                         ::testing::ValuesIn(orvel_test::every_odd_file_case(ENTRY_SYSTEMS)),
                         [](const auto& info) { return orvel_test::odd_file_case_name(info.param); });

// A link to another file: the entry takes the link's place with that file's mode, and the file keeps its bytes.
TEST_F(RunAtStartupTest, AnEntryLinkedToAnotherFileReplacesTheLinkNotTheFile)
{
    const fs::path other = home() / "dotfiles" / "theirs.desktop";
    _scratch.write_file("dotfiles/theirs.desktop", "theirs\n");
    fs::permissions(other, static_cast<fs::perms>(0640));
    const fs::path path = _xdg_autostart_path(NAME).toStdString();
    fs::create_directories(path.parent_path());
    fs::create_symlink(other, path);

    ASSERT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, true, on("Linux")));

    EXPECT_EQ(orvel_test::ScratchFolder::read_file(other), "theirs\n");
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, static_cast<fs::perms>(0640));
    EXPECT_TRUE(is_app_set_to_run_at_startup(NAME, SIMPLE, on("Linux")));
}

mode_t _mode_of(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// The session runs the entry as the user at the next login: under any umask, the entry is written by nobody else
// and each folder the call made is the user's alone.
struct UmaskCase {
    const char* name;
    mode_t mask;
};

const UmaskCase UMASKS[] = {{"Umask000", 000}, {"Umask002", 002}, {"Umask077", 077}};

class RunAtStartupUmaskTest : public RunAtStartupTest,
                              public ::testing::WithParamInterface<std::tuple<UmaskCase, EntrySystem>>
{
};

TEST_P(RunAtStartupUmaskTest, NewEntryIsWritableByNoOtherAccountUnderAnyUmask)
{
    const auto& [mask, entry] = GetParam();
    const fs::path path = entry.path(NAME).toStdString();
    ASSERT_FALSE(fs::exists(path.parent_path().parent_path())) << "the call is to make every folder";
    {
        const orvel_test::ScopedUmask umask(mask.mask);
        ASSERT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, true, on(entry.system)));
    }
    EXPECT_EQ(_mode_of(path), 0644u);
    for (fs::path folder = path.parent_path(); folder != home(); folder = folder.parent_path())
        EXPECT_EQ(_mode_of(folder), 0700u) << folder;
    EXPECT_TRUE(is_app_set_to_run_at_startup(NAME, SIMPLE, on(entry.system)));
}

INSTANTIATE_TEST_SUITE_P(Cases, RunAtStartupUmaskTest,
                         ::testing::Combine(::testing::ValuesIn(UMASKS), ::testing::ValuesIn(ENTRY_SYSTEMS)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) + std::get<0>(info.param).name;
                         });

// An entry others may write, as an earlier build left it under umask 000, is made 0644 even when it already says
// what it should. Folders that were there stay as they were.
struct ExistingEntryCase {
    const char* name;
    mode_t before;
    bool same_text;
    mode_t after;
};

class RunAtStartupExistingEntryTest : public RunAtStartupTest,
                                      public ::testing::WithParamInterface<std::tuple<ExistingEntryCase, EntrySystem>>
{
};

TEST_P(RunAtStartupExistingEntryTest, OnlyAnEntryOthersMayWriteChangesItsMode)
{
    const auto& [c, entry] = GetParam();
    const fs::path path = entry.path(NAME).toStdString();
    fs::create_directories(path.parent_path());
    fs::permissions(path.parent_path(), static_cast<fs::perms>(0775));
    if (c.same_text) {
        ASSERT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, true, on(entry.system)));
    } else {
        _scratch.write_file(fs::relative(path, home()).string(), "older\n");
    }
    fs::permissions(path, static_cast<fs::perms>(c.before));

    ASSERT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, true, on(entry.system)));

    EXPECT_EQ(_mode_of(path), c.after);
    EXPECT_EQ(_mode_of(path.parent_path()), 0775u) << "a folder that was there is left as it is";
    EXPECT_TRUE(is_app_set_to_run_at_startup(NAME, SIMPLE, on(entry.system)));
}

INSTANTIATE_TEST_SUITE_P(Cases, RunAtStartupExistingEntryTest, ::testing::Combine(::testing::Values(
    ExistingEntryCase{"WritableByAllSameText", 0666, true, 0644},
    ExistingEntryCase{"WritableByGroupSameText", 0664, true, 0644},
    ExistingEntryCase{"WritableByAllOlderText", 0666, false, 0644}),
    ::testing::ValuesIn(ENTRY_SYSTEMS)),
    [](const auto& info) { return std::string(std::get<1>(info.param).name) + std::get<0>(info.param).name; });

struct PlistCase
{
    const char* name;
    const char* text;
    std::optional<QStringList> arguments;
};

class LaunchAgentParseTest : public ::testing::TestWithParam<PlistCase>
{
};

TEST_P(LaunchAgentParseTest, ReadsProgramArguments)
{
    EXPECT_EQ(parse_launch_agent_program_arguments(GetParam().text), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(Texts, LaunchAgentParseTest, ::testing::Values(
    PlistCase{"NoProgramArguments", "<plist><dict><key>Label</key><string>x</string></dict></plist>", QStringList{}},
    PlistCase{"Elements", "<plist><dict><key>ProgramArguments</key><array><string>a b</string><string>&amp;</string>"
                          "</array></dict></plist>", QStringList{"a b", "&"}},
    PlistCase{"NotText", "<plist><dict><key>ProgramArguments</key><array><integer>1</integer></array></dict></plist>",
              std::nullopt},
    PlistCase{"TopLevelNotDict", "<plist><array/></plist>", std::nullopt},
    PlistCase{"NotXml", "garbage", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunAtStartupTest, WindowsStoresTheQuotedCommandAndComparesExactly)
{
    LogCapture capture;
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, {QStringLiteral("C:\\Program Files\\Orvel\\Orvel.exe")}, true, on("Windows")));
    EXPECT_EQ(registry.values.at(NAME.toStdString()), "\"C:\\Program Files\\Orvel\\Orvel.exe\"");
    EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, {QStringLiteral("C:\\program files\\Orvel\\Orvel.exe")}, on("Windows")));
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, {}, false, on("Windows")));
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, {}, false, on("Windows")));
    EXPECT_THAT(capture.lines(),
                ElementsAre("DEBUG set_app_to_run_at_startup: registered Orvel Eye Zevarez to run at startup",
                            "DEBUG set_app_to_run_at_startup: deregistered Orvel Eye Zevarez from running at startup",
                            "DEBUG set_app_to_run_at_startup: key value does not exist. no need to remove"));
}

TEST_F(RunAtStartupTest, WindowsRegistryFailuresAreLogged)
{
    LogCapture capture;
    registry.refuse_open = true;
    EXPECT_FALSE(set_app_to_run_at_startup(NAME, SIMPLE, true, on("Windows")));
    EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, SIMPLE, on("Windows")));
    registry.refuse_open = false;
    registry.values[NAME.toStdString()] = "old";
    registry.refuse_writes = true;
    EXPECT_FALSE(set_app_to_run_at_startup(NAME, SIMPLE, true, on("Windows")));
    EXPECT_FALSE(set_app_to_run_at_startup(NAME, SIMPLE, false, on("Windows")));
    EXPECT_THAT(capture.lines(), ElementsAre("ERROR Failed to access run at startup registry",
                                             "ERROR Failed to configure running at startup True",
                                             "ERROR Failed to configure running at startup False"));
}

TEST_F(RunAtStartupTest, AnotherSystemIsFalseWithoutALine)
{
    LogCapture capture;
    EXPECT_FALSE(set_app_to_run_at_startup(NAME, SIMPLE, true, on("Plan9")));
    EXPECT_FALSE(set_app_to_run_at_startup(NAME, SIMPLE, false, on("Plan9")));
    EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, SIMPLE, on("Plan9")));
    EXPECT_THAT(capture.lines(), IsEmpty());
    EXPECT_FALSE(fs::exists(home() / ".config/autostart"));
}

struct QuoteCase
{
    const char* name;
    QStringList arguments;
    QString windows;
    QString exec;
};

class CommandQuotingTest : public ::testing::TestWithParam<QuoteCase>
{
};

TEST_P(CommandQuotingTest, QuotesByEachStoresRulesAndParsesBack)
{
    const QuoteCase& c = GetParam();
    EXPECT_EQ(windows_run_command(c.arguments), c.windows);
    const QString entry = xdg_autostart_entry_text(QStringLiteral("n"), c.arguments);
    const qsizetype at = entry.indexOf(QStringLiteral("Exec=")) + 5;
    const QString exec = entry.mid(at, entry.indexOf(u'\n', at) - at);
    EXPECT_EQ(exec, c.exec);
    EXPECT_EQ(parse_desktop_exec_value(exec), c.arguments);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandQuotingTest, ::testing::Values(
    QuoteCase{"Plain", {"/usr/bin/orvel", "-v"}, "/usr/bin/orvel -v", "/usr/bin/orvel -v"},
    QuoteCase{"Blank", {"/opt/Orvel Eye/run"}, "\"/opt/Orvel Eye/run\"", "\"/opt/Orvel Eye/run\""},
    QuoteCase{"Empty", {"a", ""}, "a \"\"", "a \"\""},
    QuoteCase{"Percent", {"50%"}, "50%", "50%%"},
    QuoteCase{"Dollar", {"$HOME"}, "$HOME", "\"\\\\$HOME\""},
    QuoteCase{"QuoteAndBackslashes", {"a\\\"b\\"}, "\"a\\\\\\\"b\\\\\"", "\"a\\\\\\\\\\\\\"b\\\\\\\\\""},
    QuoteCase{"TrailingBackslashWithBlank", {"C:\\Program Files\\"}, "\"C:\\Program Files\\\\\"",
              "\"C:\\\\\\\\Program Files\\\\\\\\\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The entry a development run writes, started as a desktop session starts it: env sets the variable, then a shell
// writes what it received, so every argument must come through the Desktop Entry quoting unchanged.
TEST_F(RunAtStartupTest, TheDesktopStartsTheEntryWithTheVariableAndEveryArgumentAsWritten)
{
    const fs::path folder = home() / "out \"q\" $HOME 100% a\\b `x`";
    fs::create_directories(folder);
    const QString out = QString::fromStdString((folder / "argv").string());
    const QString value = QStringLiteral("/root with blank/\"q\" 'single' $HOME %u %% a\\b `id` ;|&");
    const QStringList passed = {QStringLiteral("plain"), QStringLiteral("two words"), QStringLiteral("%f"),
                                QStringLiteral("tab\there"), QStringLiteral("line\nbreak"), QString(),
                                QStringLiteral("\\\"")};
    const QStringList command = QStringList{QStringLiteral("env"), QStringLiteral("ORVEL_ODD=") + value,
                                            QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                            QStringLiteral("printf '%s\\0' \"$ORVEL_ODD\" \"$@\" > \"$0\""), out}
                                + passed;
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, command, true, on("Linux")));

    QStringList received;
    ASSERT_NO_FATAL_FAILURE(_start_the_entry(folder, received));
    EXPECT_EQ(received, QStringList{value} + passed);
}

// The command made for a program at a path a login entry must carry, started as the desktop starts the entry: the
// program is a script that writes the variable it was given and its arguments beside itself, and systemd's autostart
// makes a service of the entry. A "%" in the path is carried too, which both readers look for as "%%" when the path
// is the first word. A path that is no UTF-8 cannot be carried: it is refused, and an older entry stays. An APPIMAGE
// that another AppImage handed on to a process that runs from none names another program: the entry names this one.
struct LaunchPathCase
{
    const char* name;
    const char* folder;       // under the scratch home, the program's folder
    bool appimage;            // named by APPIMAGE, which gets no variable; else the program the variable is set for
    bool starts;              // else refused
    bool inherited = false;   // APPIMAGE names it, but this process runs from no AppImage
};

class RunAtStartupLaunchPathTest : public RunAtStartupTest, public ::testing::WithParamInterface<LaunchPathCase>
{
};

TEST_P(RunAtStartupLaunchPathTest, TheDesktopStartsTheProgramWithTheVariableAndMinimized)
{
    const LaunchPathCase& c = GetParam();
    const fs::path folder = home() / c.folder;
    fs::create_directories(folder);
    const fs::path program = folder / "start";
    _scratch.write_file((fs::path(c.folder) / "start").string(),
                        "#!/bin/sh\nprintf '%s\\0' \"${ORVEL_ODD-}\" \"$@\" > \"${0%/*}/argv\"\n");
    fs::permissions(program, fs::perms::owner_all);
    const QString value = QStringLiteral("a=b c");
    const QStringList environment = {QStringLiteral("ORVEL_ODD=") + value};
    std::optional<orvel_test::ScopedEnv> inherited;
    std::optional<orvel_test::ScopedAppImagePackage> appimage;
    if (c.inherited)
        inherited.emplace("APPIMAGE", program.string());
    else if (c.appimage)
        appimage.emplace(program.string());
    LogCapture capture;
    QStringList command = c.appimage ? run_at_startup_launch_arguments(environment)
                                     : run_at_startup_launch_arguments(QByteArray::fromStdString(program.string()),
                                                                       environment);
    if (!command.isEmpty())
        command << QStringLiteral("--minimized");   // as the window adds it

    if (c.inherited) {
        // This test program is what the entry starts then: it is not started here.
        EXPECT_EQ(command, (QStringList{QStringLiteral("env"), environment[0], QCoreApplication::applicationFilePath(),
                                        QStringLiteral("--minimized")}));
        ASSERT_TRUE(set_app_to_run_at_startup(NAME, command, true, on("Linux")));
        EXPECT_THAT(orvel_test::ScratchFolder::read_file(_xdg_autostart_path(NAME).toStdString()),
                    Not(HasSubstr(program.string())));
        return;
    }

    if (!c.starts) {
        const fs::path entry = _xdg_autostart_path(NAME).toStdString();
        EXPECT_FALSE(set_app_to_run_at_startup(NAME, command, true, on("Linux")));
        EXPECT_FALSE(fs::exists(entry));
        ASSERT_TRUE(set_app_to_run_at_startup(NAME, SIMPLE, true, on("Linux")));
        const std::string older = orvel_test::ScratchFolder::read_file(entry);
        EXPECT_FALSE(set_app_to_run_at_startup(NAME, command, true, on("Linux")));
        EXPECT_EQ(orvel_test::ScratchFolder::read_file(entry), older);
        EXPECT_FALSE(is_app_set_to_run_at_startup(NAME, command, on("Linux")));
        const std::string refused = "ERROR set_app_to_run_at_startup: no command to start Orvel Eye Zevarez at login; "
                                    "its entry is left as it is";
        EXPECT_THAT(capture.lines(),
                    ElementsAre("ERROR run_at_startup_launch_arguments: the program's path is not UTF-8, which no "
                                "login entry can hold: " + home().string() + "/x\\xffy/start",
                                refused,
                                "DEBUG set_app_to_run_at_startup: created XDG autostart entry for Orvel Eye Zevarez",
                                refused));
        return;
    }
    ASSERT_TRUE(set_app_to_run_at_startup(NAME, command, true, on("Linux")));
    EXPECT_TRUE(is_app_set_to_run_at_startup(NAME, command, on("Linux")));
    QStringList received;
    ASSERT_NO_FATAL_FAILURE(_start_the_entry(folder, received));
    EXPECT_EQ(received, (QStringList{c.appimage ? QString() : value, QStringLiteral("--minimized")}));
    EXPECT_EQ(_systemd_refusal(home() / "systemd"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Paths, RunAtStartupLaunchPathTest, ::testing::Values(
    LaunchPathCase{"EqualsSignInAFolder", "tools=1", false, true},
    LaunchPathCase{"NotUtf8", "x\xffy", false, false},
    LaunchPathCase{"AppImageNotUtf8", "x\xffy", true, false},
    LaunchPathCase{"AppImageNotAscii", "jósef", true, true},
    LaunchPathCase{"AppImagePercentInAFolder", "Orvel%20Eye 100%", true, true},
    LaunchPathCase{"AppImageOfAnotherProgram", "other", true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });


// The program's file moved or removed while it runs, then the login choice saved: the entry names where the program
// is now, and names no file that is gone. Each case runs in a link of this test program that moves itself, so the
// test program's own file stays where ctest finds it.
struct MovedProgramCase
{
    const char* name;
    bool removed;   // else moved to another folder
};

class RunAtStartupMovedProgramTest : public RunAtStartupTest, public ::testing::WithParamInterface<MovedProgramCase>
{
};

TEST_P(RunAtStartupMovedProgramTest, TheEntryFollowsTheProgramsFile)
{
    const MovedProgramCase& c = GetParam();
    const char* child_report = std::getenv("ORVEL_TEST_MOVED_PROGRAM_REPORT");
    if (child_report != nullptr) {
        // The link this process runs from.
        const fs::path self = fs::read_symlink("/proc/self/exe");
        ASSERT_EQ(run_at_startup_launch_arguments(), QStringList{QString::fromStdString(self.string())});
        if (c.removed)
            fs::remove(self);
        else
            fs::rename(self, self.parent_path().parent_path() / "b" / self.filename());
        const QStringList command = run_at_startup_launch_arguments();
        std::ofstream(child_report) << command.join(u'\n').toStdString();
        return;
    }
    fs::create_directories(home() / "a");
    fs::create_directories(home() / "b");
    const fs::path program = home() / "a" / "OrvelEyeTracker";
    std::error_code linked;
    fs::create_hard_link(fs::read_symlink("/proc/self/exe"), program, linked);
    if (linked)
        fs::copy_file(fs::read_symlink("/proc/self/exe"), program);
    const fs::path report = home() / "report";
    orvel_test::ChildOptions options;
    options.environment["ORVEL_TEST_MOVED_PROGRAM_REPORT"] = report.string();
    const std::string filter = std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "." +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const orvel_test::ChildResult child = orvel_test::run_child(program.string(), {"--gtest_filter=" + filter}, options);
    ASSERT_EQ(child.exit_code, 0) << child.out << child.err;
    // One argument a line.
    const std::string command = orvel_test::ScratchFolder::read_file(report);
    if (c.removed)
        EXPECT_EQ(command, "") << "no command names a file that is gone";
    else
        EXPECT_EQ(command, (home() / "b" / "OrvelEyeTracker").string());
}

INSTANTIATE_TEST_SUITE_P(Files, RunAtStartupMovedProgramTest, ::testing::Values(
    MovedProgramCase{"Moved", false},
    MovedProgramCase{"Removed", true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
