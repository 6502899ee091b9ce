#include <QCryptographicHash>

#include <pwd.h>
#include <unistd.h>

#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/LongLines.h"

using namespace wine_test;

namespace {

std::string _sha8(const std::string& text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
        .toHex()
        .left(8)
        .toStdString();
}

class WorkingFolder
{
public:
    explicit WorkingFolder(const fs::path& folder)
        : _previous(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~WorkingFolder() { fs::current_path(_previous); }

private:
    fs::path _previous;
};

}   // namespace

class WineAndProtonManagerPathsTest : public WineTest {};

TEST_F(WineAndProtonManagerPathsTest, StableIdSanitisesTheNameAndHashesTheNormalisedPath)
{
    const fs::path folder = home() / "Games" / "My Game (2)";
    const std::string id = wpm::stable_id_for_path(folder);
    EXPECT_EQ(id, "My_Game_2-" + _sha8(folder.string()));
}

struct StableNameCase {
    const char* name;
    const char* folder;
    const char* expected_name;   // empty: the digits alone
};

class WineAndProtonManagerStableNameTest : public WineTest, public ::testing::WithParamInterface<StableNameCase> {};

TEST_P(WineAndProtonManagerStableNameTest, NamePartOfTheIdentifier)
{
    const fs::path folder = GetParam().folder[0] == '/' ? fs::path(GetParam().folder) : home() / GetParam().folder;
    const std::string normalized = wpm::_normalized_prefix_path(folder).string();
    const std::string expected = std::string(GetParam().expected_name).empty()
        ? _sha8(normalized)
        : std::string(GetParam().expected_name) + "-" + _sha8(normalized);
    EXPECT_EQ(wpm::stable_id_for_path(folder), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerStableNameTest, ::testing::Values(
    StableNameCase{"DotsAroundTrimmed", "..pfx..", "pfx"},
    StableNameCase{"HyphensKept", "-pfx-", "-pfx-"},
    StableNameCase{"OnlyNonAscii", "\xc3\xa9\xc3\xa8", ""},
    StableNameCase{"Root", "/", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerPathsTest, StableIdOfALongName)
{
    const fs::path quotes = fs::path("/games") / orvel_test::quotes_line();
    const std::string digits = QCryptographicHash::hash(QByteArray::fromStdString(quotes.string()),
                                                        QCryptographicHash::Sha256).toHex().left(8).toStdString();
    EXPECT_EQ(wpm::stable_id_for_path(quotes), digits);
    const std::string id = wpm::stable_id_for_path(fs::path("/games") / ("a{{b" + orvel_test::megabytes_of('c')));
    EXPECT_EQ(id.substr(0, 4), "a_bc");
    EXPECT_EQ(id.size(), 3 + orvel_test::MEGABYTES_LINE_LENGTH + 1 + 8);
}

TEST_F(WineAndProtonManagerPathsTest, StableIdIsTheSameForEverySpellingOfOneFolder)
{
    const fs::path folder = make_prefix(home() / "Games" / "pfx");
    fs::create_symlink(folder, home() / "link");
    const std::string id = wpm::stable_id_for_path(folder);
    EXPECT_EQ(wpm::stable_id_for_path("~/Games/pfx"), id);
    EXPECT_EQ(wpm::stable_id_for_path(home() / "link"), id);
    EXPECT_EQ(wpm::stable_id_for_path(home() / "Games" / "x" / ".." / "pfx"), id);
    const std::string a = wpm::stable_id_for_path("/a/pfx");
    const std::string b = wpm::stable_id_for_path("/b/pfx");
    EXPECT_EQ(a.substr(0, 4), "pfx-");
    EXPECT_NE(a, b);
}

struct ZDriveCase {
    const char* name;
    const char* path;
    const char* expected;
};

class WineAndProtonManagerZDriveTest : public ::testing::TestWithParam<ZDriveCase> {};

TEST_P(WineAndProtonManagerZDriveTest, HostPathAsThePrefixSeesIt)
{
    EXPECT_EQ(wine_and_proton_manager::_host_path_to_wine_z_drive(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerZDriveTest, ::testing::Values(
    ZDriveCase{"Absolute", "/Users/alice/data/orv_comms.json", "Z:\\Users\\alice\\data\\orv_comms.json"},
    ZDriveCase{"Root", "/", "Z:\\"},
    ZDriveCase{"RepeatedAndTrailingSlashes", "/a//b/", "Z:\\a\\b"},
    ZDriveCase{"Relative", "a/b", "Z:\\a\\b"},
    ZDriveCase{"DotDotKept", "/a/../b", "Z:\\a\\..\\b"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PrefixCheckCase {
    const char* name;
    const char* argument;    // relative to HOME unless blank
    bool drive_c;
    const char* user_reg;    // "file", "folder" or ""
    const char* message;     // empty: valid
};

class WineAndProtonManagerPrefixCheckTest : public WineTest, public ::testing::WithParamInterface<PrefixCheckCase> {};

TEST_P(WineAndProtonManagerPrefixCheckTest, ChecksInOrder)
{
    const PrefixCheckCase& c = GetParam();
    const fs::path folder = home() / "pfx";
    fs::create_directories(folder);
    if (c.drive_c)
        fs::create_directories(folder / "drive_c");
    if (std::string(c.user_reg) == "file")
        write(folder / "user.reg", "");
    if (std::string(c.user_reg) == "folder")
        fs::create_directories(folder / "user.reg");
    write(home() / "plain", "");

    const std::string argument = std::string(c.argument).find_first_not_of(' ') == std::string::npos
        ? std::string(c.argument)
        : (std::string(c.argument)[0] == ' ' ? " " + (home() / std::string(c.argument).substr(1)).string()
                                             : (home() / c.argument).string());
    const auto result = wpm::validate_wine_prefix_path(argument);
    EXPECT_EQ(result.valid, std::string(c.message).empty());
    EXPECT_EQ(result.error_ui_string, c.message);
    EXPECT_EQ(result.untranslated_error_message(), c.message);
    EXPECT_TRUE(result.error_args.empty());
    EXPECT_EQ(log(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerPrefixCheckTest, ::testing::Values(
    PrefixCheckCase{"Empty", "", true, "file", "Select a Wine prefix folder."},
    PrefixCheckCase{"Blanks", "   ", true, "file", "Select a Wine prefix folder."},
    PrefixCheckCase{"RegularFile", "plain", true, "file", "The selected location is not a folder."},
    PrefixCheckCase{"Missing", "nothing", true, "file", "The selected location is not a folder."},
    PrefixCheckCase{"LeadingBlankKept", " pfx", true, "file", "The selected location is not a folder."},
    PrefixCheckCase{"DriveCCheckedFirst", "pfx", false, "file",
                    "The selected location does not look like a Wine prefix: missing drive_c."},
    PrefixCheckCase{"UserRegIsAFolder", "pfx", true, "folder",
                    "The selected location does not look like a Wine prefix: missing user.reg."},
    PrefixCheckCase{"Valid", "pfx", true, "file", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerPathsTest, PrefixCheckExpandsHomeAndFollowsLinks)
{
    make_prefix(home() / "pfx");
    fs::create_symlink(home() / "pfx", home() / "linked");
    EXPECT_TRUE(wpm::validate_wine_prefix_path("~/pfx").valid);
    EXPECT_TRUE(wpm::validate_wine_prefix_path((home() / "linked").string()).valid);
}

struct RunnerCheckCase {
    const char* name;
    const char* argument;
    const char* message;
};

class WineAndProtonManagerRunnerCheckTest : public WineTest, public ::testing::WithParamInterface<RunnerCheckCase> {};

TEST_P(WineAndProtonManagerRunnerCheckTest, ChecksInOrder)
{
    fs::create_directories(home() / "folder");
    write(home() / "plain", "data");
    fs::permissions(home() / "plain", fs::perms(0644));
    make_executable(home() / "bin" / "wine");
    fs::create_symlink(home() / "bin" / "wine", home() / "bin" / "linked");
    const std::string argument = std::string(GetParam().argument).find_first_not_of(' ') == std::string::npos
        ? std::string(GetParam().argument)
        : "~/" + std::string(GetParam().argument);
    const auto result = wpm::validate_wine_runner_path(argument);
    EXPECT_EQ(result.error_ui_string, GetParam().message);
    EXPECT_EQ(result.valid, std::string(GetParam().message).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerRunnerCheckTest, ::testing::Values(
    RunnerCheckCase{"Empty", "", "Select a Wine runner executable."},
    RunnerCheckCase{"Blanks", "  ", "Select a Wine runner executable."},
    RunnerCheckCase{"Folder", "folder", "The selected runner is not a file."},
    RunnerCheckCase{"Missing", "nothing", "The selected runner is not a file."},
    RunnerCheckCase{"ExecutableScript", "bin/wine", ""},
    RunnerCheckCase{"LinkToExecutable", "bin/linked", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerPathsTest, RunnerWithoutAnyExecuteBitIsRefusedEvenForRoot)
{
    write(home() / "plain", "data");
    fs::permissions(home() / "plain", fs::perms(0644));
    EXPECT_EQ(wpm::validate_wine_runner_path((home() / "plain").string()).error_ui_string,
              "The selected runner is not executable.");
}

TEST_F(WineAndProtonManagerPathsTest, RunnerPathForms)
{
    make_executable(home() / "opt" / "w" / "real" / "wine64");
    fs::create_directories(home() / "opt" / "w" / "bin");
    fs::create_symlink(home() / "opt" / "w" / "real" / "wine64", home() / "opt" / "w" / "bin" / "wine");
    const WorkingFolder working(home() / "opt" / "w");
    EXPECT_EQ(wpm::_absolute_user_selected_runner_path("bin/wine"), (home() / "opt/w/bin/wine").string());
    EXPECT_EQ(wpm::_canonical_runner_path("bin/wine"), (home() / "opt/w/real/wine64").string());
    EXPECT_EQ(wpm::_absolute_user_selected_runner_path("~/opt/w/bin/../bin/wine"),
              (home() / "opt/w/bin/../bin/wine").string());
    EXPECT_EQ(wpm::normalized_wine_path("missing/child"), (home() / "opt/w/missing/child").string());
}

struct LabelCase {
    const char* name;
    const char* runner;   // relative to HOME, or "/" for the root
    const char* expected;   // "{H}" is HOME
};

class WineAndProtonManagerLabelTest : public WineTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(WineAndProtonManagerLabelTest, SourceNameAndCanonicalPath)
{
    make_executable(home() / "opt" / "wine" / "bin" / "wine64");
    fs::create_directories(home() / "usr" / "bin");
    fs::create_symlink(home() / "opt" / "wine" / "bin" / "wine64", home() / "usr" / "bin" / "wine");
    const std::string runner = std::string(GetParam().runner) == "/" ? "/" : (home() / GetParam().runner).string();
    std::string expected = GetParam().expected;
    for (std::size_t at = expected.find("{H}"); at != std::string::npos; at = expected.find("{H}"))
        expected.replace(at, 3, home().string());
    EXPECT_EQ(wpm::_runner_label("System", runner), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerLabelTest, ::testing::Values(
    LabelCase{"LinkShowsItsTarget", "usr/bin/wine", "System: wine64 ({H}/opt/wine/bin/wine64)"},
    LabelCase{"MissingRunner", "nothing/wine", "System: wine ({H}/nothing/wine)"},
    LabelCase{"Root", "/", "System: / (/)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerPathsTest, ContractFileLiesInTheUserFolder)
{
    EXPECT_EQ(wpm::get_sdk_contract_file_path_on_host(), user_folder() / "orv_comms.json");
    EXPECT_FALSE(fs::exists(user_folder()));
}

TEST_F(WineAndProtonManagerPathsTest, HomeExpansion)
{
    EXPECT_EQ(wpm::_expand_user("~"), home());
    EXPECT_EQ(wpm::_expand_user("~/x"), home() / "x");
    EXPECT_EQ(wpm::_expand_user("~root/x"), fs::path("/root/x"));
    EXPECT_EQ(wpm::_expand_user("~no-such-user-here/x"), fs::path("~no-such-user-here/x"));
    EXPECT_EQ(wpm::_expand_user("a/~"), fs::path("a/~"));
    EXPECT_EQ(wpm::_expand_user("rel"), fs::path("rel"));
}

// A relative HOME would have the Steam, Lutris and prefix searches look below the working folder.
TEST_F(WineAndProtonManagerPathsTest, ARelativeHomeCountsAsNoneAndTheAccountsHomeIsTaken)
{
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    for (const char* relative : {"rel", "."}) {
        const orvel_test::ScopedEnv home_env("HOME", relative);
        EXPECT_EQ(wpm::_expand_user("~/x"), fs::path(account->pw_dir) / "x") << relative;
    }
}

TEST_F(WineAndProtonManagerPathsTest, HomeExpansionThroughAnotherUserTable)
{
    wpm::_set_user_home_lookup_for_testing([](const std::string& user) -> std::optional<std::string> {
        if (user == "ann")
            return "/srv/ann/";
        return std::nullopt;
    });
    EXPECT_EQ(wpm::_expand_user("~ann/x"), fs::path("/srv/ann/x"));
    EXPECT_EQ(wpm::_expand_user("~root/x"), fs::path("~root/x"));
    EXPECT_EQ(wpm::_expand_user("~/x"), home() / "x");
    wpm::_set_user_home_lookup_for_testing(nullptr);
    EXPECT_EQ(wpm::_expand_user("~root/x"), fs::path("/root/x"));
}
