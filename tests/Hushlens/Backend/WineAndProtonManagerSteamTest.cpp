#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/LongLines.h"
#include "tests/support/OutsideTextRows.h"

using namespace wine_test;

class WineAndProtonManagerSteamTest : public WineTest
{
protected:
    fs::path native_root() const { return home() / ".local" / "share" / "Steam"; }

    // The usual layout: ~/.steam/steam links to the native installation.
    fs::path make_native_root() const
    {
        fs::create_directories(native_root() / "steamapps");
        fs::create_directories(home() / ".steam");
        fs::create_symlink(native_root(), home() / ".steam" / "steam");
        return native_root();
    }

    static void add_game(const fs::path& library, const std::string& appid, const std::optional<std::string>& name)
    {
        make_prefix(library / "steamapps" / "compatdata" / appid / "pfx");
        if (name)
            write(library / "steamapps" / ("appmanifest_" + appid + ".acf"),
                  "\"AppState\"\r\n{\r\n\t\"appid\"\t\t\"" + appid + "\"\r\n\t\"name\"\t\t\"" + *name
                      + "\"\r\n\t\"name\"\t\t\"Second\"\r\n}\r\n");
    }
};

TEST_F(WineAndProtonManagerSteamTest, NoSteamFindsNothingAndLogsNothing)
{
    EXPECT_TRUE(wpm::_find_steam_roots().empty());
    EXPECT_TRUE(wpm::_discover_steam_proton_prefixes().empty());
    EXPECT_EQ(log(), "");
}

TEST_F(WineAndProtonManagerSteamTest, LinkedRootIsFoundOnceResolved)
{
    make_native_root();
    fs::create_directories(home() / ".steam" / "debian-installation");   // neither steamapps nor the library file
    write(home() / "snap/steam/common/.local/share/Steam/config/libraryfolders.vdf", "");
    EXPECT_EQ(wpm::_find_steam_roots(),
              (std::vector<fs::path>{native_root(), home() / "snap/steam/common/.local/share/Steam"}));
}

TEST_F(WineAndProtonManagerSteamTest, LibraryFileLines)
{
    const fs::path vdf = write(home() / "libraryfolders.vdf",
                               "\"libraryfolders\"\r\n{\r\n\t\"0\"\r\n\t{\r\n\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\r\n"
                               "\t\t\"Path\"\t\t\"/capital\"\r\n\t\t\"path\"\t\t'/single'\r\n\t}\r\n"
                               "\t\"1\" { \"path\"  \"~/Games\" }\r\n  \"path\" \"~/Games\"\r\n}\r\n");
    EXPECT_EQ(wpm::_parse_steam_libraryfolders(vdf),
              (std::vector<fs::path>{"/mnt/games/SteamLibrary", home() / "Games"}));
    EXPECT_TRUE(wpm::_parse_steam_libraryfolders(home() / "missing.vdf").empty());
}

TEST_F(WineAndProtonManagerSteamTest, LongLinesArePassedOverOrReadWhole)
{
    const std::string folder = "/" + orvel_test::megabytes_of('f');
    const fs::path vdf = write(home() / "libraryfolders.vdf", orvel_test::punctuation_lines() + "\t\"path\"\t\"" + folder
                                                              + "\"\n\t\"path\"\t\"/mnt/games\"\n");
    EXPECT_EQ(wpm::_parse_steam_libraryfolders(vdf), (std::vector<fs::path>{folder, "/mnt/games"}));

    const std::string name = orvel_test::megabytes_of('n');
    const fs::path acf = write(home() / "appmanifest_20.acf",
                               orvel_test::punctuation_lines() + "\t\"name\"\t\"" + name + "\"\n\t\"name\"\t\"Second\"\n");
    EXPECT_EQ(wpm::_read_steam_appid_name(acf), name);
}

TEST_F(WineAndProtonManagerSteamTest, UnreadableLibraryFileIsLogged)
{
    fs::create_directories(home() / "folder.vdf");
    const fs::path vdf = home() / "folder.vdf";
    EXPECT_TRUE(wpm::_parse_steam_libraryfolders(vdf).empty());   // a folder is no regular file: no log
    EXPECT_EQ(log(), "");
}

struct ToolNameCase {
    const char* name;
    const char* manifest_name;
    bool tool;
};

class WineAndProtonManagerToolNameTest : public ::testing::TestWithParam<ToolNameCase> {};

TEST_P(WineAndProtonManagerToolNameTest, ExactNameOrNameAndBlank)
{
    EXPECT_EQ(wine_and_proton_manager::_is_steam_tool_manifest_name(GetParam().manifest_name), GetParam().tool);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerToolNameTest, ::testing::Values(
    ToolNameCase{"Proton", "Proton", true},
    ToolNameCase{"ProtonVersion", "Proton 9.0", true},
    ToolNameCase{"ProtonExperimental", "Proton Experimental", true},
    ToolNameCase{"Runtime", "Steam Linux Runtime 3.0", true},
    ToolNameCase{"Redistributables", "Steamworks Common Redistributables", true},
    ToolNameCase{"Glued", "ProtonGame", false},
    ToolNameCase{"LowerCase", "proton 9.0", false},
    ToolNameCase{"Fallback", "Steam appid 480", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerSteamTest, WalkOrderNamesFallbackAndToolSkip)
{
    const fs::path root = make_native_root();
    add_game(root, "20", "Twenty");
    add_game(root, "100", std::nullopt);
    add_game(root, "228980", "Proton 9.0");
    add_game(root, "tool-like", "Game Without Digits");
    fs::create_directories(root / "steamapps" / "compatdata" / "300");   // no pfx
    write(root / "steamapps" / "compatdata" / "400", "a file");

    const auto found = wpm::_discover_steam_proton_prefixes();
    const std::string compat = (root / "steamapps" / "compatdata").string();
    EXPECT_EQ(describe(found), (std::vector<std::string>{
                                   "steam-proton|" + compat + "/100/pfx|Steam appid 100|100",
                                   "steam-proton|" + compat + "/20/pfx|Twenty|20",
                                   "steam-proton|" + compat + "/tool-like/pfx|Game Without Digits|tool-like",
                               }));
    EXPECT_NE(log().find("WineCompat: skipping Steam tool compat prefix: Proton 9.0 (appid=228980)"),
              std::string::npos)
        << log();
    EXPECT_FALSE(found.front()->proton_or_wine_binary.has_value());
}

TEST_F(WineAndProtonManagerSteamTest, SecondLibraryAndDuplicatesPerRoot)
{
    const fs::path root = make_native_root();
    const fs::path library = home() / "SteamLibrary";
    add_game(library, "70", "Seventy");
    add_game(root, "10", "Ten");
    write(root / "config" / "libraryfolders.vdf",
          "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"~/SteamLibrary\"\n\t}\n}\n");
    // A Flatpak installation declaring the same library.
    const fs::path flatpak = home() / ".var/app/com.valvesoftware.Steam/data/Steam";
    write(flatpak / "config" / "libraryfolders.vdf", "\"path\" \"" + library.string() + "\"\n");

    const auto found = wpm::_discover_steam_proton_prefixes();
    std::vector<std::string> names;
    for (const auto& candidate : found)
        names.push_back(candidate->display_name);
    // The root goes in front of its own list; the Flatpak root has no steamapps of its own.
    EXPECT_EQ(names, (std::vector<std::string>{"Ten", "Seventy", "Seventy"}));
}

// A compat folder's name is the appid the line tells of, and a tool's name comes from its manifest: the line that
// tells of a skipped tool stays one line, whatever they hold.
TEST_F(WineAndProtonManagerSteamTest, AToolsAppidAndNameStayInsideTheSkippingLine)
{
    const fs::path root = make_native_root();
    const auto rows = orvel_test::outside_text_rows("228980", "228980", "228980-été-正面");
    for (const auto& row : rows)
        add_game(root, row.text, "Proton 9.0");
    // The manifest reader keeps a name's own controls, except those that end its line.
    add_game(root, "1", "Proton 9.0\x1b]0;title\x07\x7f");
    EXPECT_TRUE(wpm::_discover_steam_proton_prefixes().empty());
    const std::string text = log();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NE(text.find("WineCompat: skipping Steam tool compat prefix: Proton 9.0 (appid=" + row.shown + ")\n"),
                  std::string::npos)
            << text;
    }
    EXPECT_NE(text.find("WineCompat: skipping Steam tool compat prefix: Proton 9.0\\x1b]0;title\\x07\\x7f (appid=1)\n"),
              std::string::npos)
        << text;
}
