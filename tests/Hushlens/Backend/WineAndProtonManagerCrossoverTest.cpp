#include <sys/stat.h>
#include <utime.h>

#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/LongLines.h"
#include "tests/support/OutsideTextRows.h"

using namespace wine_test;

class WineAndProtonManagerCrossoverTest : public WineTest
{
protected:
    WineAndProtonManagerCrossoverTest()
        : _path("PATH", (home() / "no-tools").string())
    {
    }

    fs::path default_bottles() const { return home() / "Library/Application Support/CrossOver/Bottles"; }

    // A CrossOver bundle with an Info.plist of that identifier and version and, when asked, an executable wrapper.
    fs::path make_bundle(const fs::path& bundle, const std::string& version, const std::string& form = "XML",
                         const std::string& identifier = "com.codeweavers.CrossOver", bool wrapper = true) const
    {
        write_plist(bundle / "Contents" / "Info.plist",
                    "{'CFBundleIdentifier': '" + identifier + "', 'CFBundleVersion': '" + version + "'}", form);
        if (wrapper)
            make_executable(bundle / wpm::CROSSOVER_WRAPPER_WINE_RELATIVE_PATH());
        return bundle;
    }

    static void set_mtime(const fs::path& path, long seconds)
    {
        struct utimbuf times {seconds, seconds};
        ::utime(path.c_str(), &times);
    }

    orvel_test::ScopedEnv _path;
};

struct BottleNameCase {
    const char* name;
    const char* path;         // "~" is HOME
    const char* bottle;       // empty: none
};

class WineAndProtonManagerBottleNameTest : public WineAndProtonManagerCrossoverTest,
                                           public ::testing::WithParamInterface<BottleNameCase> {};

TEST_P(WineAndProtonManagerBottleNameTest, ComponentWalk)
{
    const auto name = wpm::_crossover_bottle_name_from_prefix_path(GetParam().path);
    if (std::string(GetParam().bottle).empty()) {
        EXPECT_FALSE(name.has_value());
        EXPECT_FALSE(wpm::_crossover_bottles_dir_from_prefix_path(GetParam().path).has_value());
    } else {
        EXPECT_EQ(name, std::optional<std::string>(GetParam().bottle));
        EXPECT_EQ(wpm::_crossover_bottles_dir_from_prefix_path(GetParam().path),
                  wpm::_expand_user(GetParam().path).parent_path());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerBottleNameTest, ::testing::Values(
    BottleNameCase{"DefaultFolder", "~/Library/Application Support/CrossOver/Bottles/Steam", "Steam"},
    BottleNameCase{"AnyVolume", "/Volumes/Games/CrossOver/Bottles/Steam", "Steam"},
    BottleNameCase{"BottlesFolderItself", "/Volumes/Games/CrossOver/Bottles", ""},
    BottleNameCase{"LowerCase", "/Volumes/Games/crossover/bottles/Steam", ""},
    BottleNameCase{"BottlesWithoutCrossOver", "/Users/a/Bottles/Steam", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerCrossoverTest, CustomBottlesFolderFromThePreferences)
{
    const fs::path custom = home() / "Bottles";
    write_plist(home() / "Library/Preferences/com.codeweavers.CrossOver.plist",
                "{'BottleDir': '" + custom.string() + "'}", "BINARY");
    EXPECT_EQ(wpm::_crossover_bottle_name_from_prefix_path(custom / "Steam"), std::optional<std::string>("Steam"));
    EXPECT_EQ(wpm::_crossover_bottles_dir_from_prefix_path(custom / "Steam"), custom);
    EXPECT_FALSE(wpm::_crossover_bottle_name_from_prefix_path(home() / "Elsewhere" / "Steam").has_value());
}

TEST_F(WineAndProtonManagerCrossoverTest, PreferencesGiveBottleDirAndEveryPathInTheirTexts)
{
    write_plist(home() / "Library/Preferences/com.codeweavers.CrossOver.plist",
                "{'BottleDir': '/Volumes/Ext/CrossOver/Bottles', "
                "'Recent': ['Recent: /Users/a/Library/Application Support/CrossOver/Bottles/Steam/drive_c', "
                "'/q/CrossOver/Bottles\"']}",
                "XML");
    write_plist(home() / "Library/Preferences/com.codeweavers.CrossOver.wineloader.plist",
                "['/array/CrossOver/Bottles']", "BINARY");
    EXPECT_EQ(wpm::_crossover_bottles_dir_paths_from_preferences(),
              (std::vector<fs::path>{"/Volumes/Ext/CrossOver/Bottles", "/Volumes/Ext/CrossOver/Bottles",
                                     "/Users/a/Library/Application Support/CrossOver/Bottles"}));
}

TEST_F(WineAndProtonManagerCrossoverTest, PathsInMegabytesOfPreferenceText)
{
    write_plist(home() / "Library/Preferences/com.codeweavers.CrossOver.plist",
                "{'Recent': ['x' * 4194304 + '/u/CrossOver/Bottles/S', '\"' * 100000, '{' * 100000, "
                "'/' + 'a' * 4194304 + '/CrossOver/Bottles']}",
                "BINARY");
    EXPECT_EQ(wpm::_crossover_bottles_dir_paths_from_preferences(),
              (std::vector<fs::path>{"/u/CrossOver/Bottles", "/" + orvel_test::megabytes_of('a') + "/CrossOver/Bottles"}));
}

TEST_F(WineAndProtonManagerCrossoverTest, KnownBottlesFoldersInOrderOnceEach)
{
    orvel_test::ScopedEnv cx("CX_BOTTLE_PATH", std::string("/a:/b"));
    write(home() / "Library/Application Support/CrossOver/CrossOver.conf",
          "\"BottlePath\" = \"/b\"\n\"CX_BOTTLE_PATH\" = \"~/x\"\n");
    fs::create_directories(home() / "x");
    fs::create_symlink(home() / "x", home() / "x-link");
    write_plist(home() / "Library/Preferences/com.codeweavers.CrossOver.plist",
                "{'BottleDir': '" + (home() / "x-link").string() + "'}", "XML");
    EXPECT_EQ(wpm::_known_crossover_bottles_dir_paths(),
              (std::vector<fs::path>{"/a", "/b", home() / "x", default_bottles()}));
}

TEST_F(WineAndProtonManagerCrossoverTest, BundleTestByIdentifierAndUsableWrapper)
{
    const fs::path renamed = make_bundle(home() / "Applications" / "Renamed.app", "24.0.5");
    const fs::path impostor = make_bundle(home() / "Other" / "CrossOver.app", "24.0.5", "XML", "com.other.App");
    const fs::path locked = make_bundle(home() / "Locked" / "CrossOver.app", "24.0.5", "BINARY");
    fs::permissions(locked / wpm::CROSSOVER_WRAPPER_WINE_RELATIVE_PATH(), fs::perms(0644));
    EXPECT_TRUE(wpm::_is_crossover_app_bundle(renamed));
    EXPECT_FALSE(wpm::_is_crossover_app_bundle(impostor));
    EXPECT_TRUE(wpm::_is_crossover_app_bundle(locked));
    EXPECT_FALSE(wpm::_crossover_wrapper_wine_binary_for_app_bundle(locked).has_value());
    EXPECT_FALSE(wpm::_is_crossover_app_bundle(home() / "Nothing.app"));
}

TEST_F(WineAndProtonManagerCrossoverTest, SpotlightAndFixedPlacesSortedByRankVersionTimeAndPath)
{
    const fs::path fixed = make_bundle(home() / "Applications" / "CrossOver.app", "23.0", "BINARY");
    const fs::path nested_new = make_bundle(home() / "Applications" / "Old" / "CrossOver 24.app", "24.0.5");
    const fs::path nested_old = make_bundle(home() / "Applications" / "Older" / "CrossOver 22.app", "22.1");
    const fs::path downloads = make_bundle(home() / "Downloads" / "CrossOver.app", "25.0");
    const fs::path elsewhere_a = make_bundle(home() / "Elsewhere" / "A.app", "24.0");
    const fs::path elsewhere_b = make_bundle(home() / "Elsewhere" / "B.app", "24.0");
    set_mtime(elsewhere_a, 1000);
    set_mtime(elsewhere_b, 2000);
    const fs::path not_a_bundle = home() / "Elsewhere" / "Empty.app";
    fs::create_directories(not_a_bundle);
    fs::create_symlink(fixed, home() / "fixed-link.app");
    std::string listing;
    for (const fs::path& path : {nested_new, nested_old, downloads, elsewhere_a, elsewhere_b, not_a_bundle,
                                 home() / "fixed-link.app"})
        listing += "  " + path.string() + "  \\n";
    make_executable(home() / "no-tools" / "mdfind", "#!/bin/sh\nprintf '" + listing + "'\n");

    EXPECT_EQ(wpm::_known_crossover_app_bundle_paths(),
              (std::vector<fs::path>{home() / "fixed-link.app", nested_new, nested_old, elsewhere_b, elsewhere_a,
                                     downloads}));
    EXPECT_EQ(wpm::_find_crossover_wrapper_wine_binary(),
              std::optional<fs::path>(home() / "fixed-link.app" / wpm::CROSSOVER_WRAPPER_WINE_RELATIVE_PATH()));
}

TEST_F(WineAndProtonManagerCrossoverTest, WithoutSpotlightTheFixedPlacesAreProbed)
{
    EXPECT_TRUE(wpm::_known_crossover_app_bundle_paths().empty());
    EXPECT_NE(log().find("WineCompat: macOS metadata command failed: ['mdfind', "), std::string::npos) << log();
    const fs::path fixed = make_bundle(home() / "Applications" / "CrossOver.app", "24.0");
    EXPECT_EQ(wpm::_known_crossover_app_bundle_paths(), (std::vector<fs::path>{fixed}));
    const fs::path system = make_bundle(system_applications() / "CrossOver.app", "23.0");
    EXPECT_EQ(wpm::_known_crossover_app_bundle_paths(), (std::vector<fs::path>{fixed, system}));
    EXPECT_EQ(wpm::_crossover_app_location_rank(system), 0);
}

struct VersionTupleCase {
    const char* name;
    const char* text;
    wpm::VersionTuple expected;
};

class WineAndProtonManagerVersionTupleTest : public ::testing::TestWithParam<VersionTupleCase> {};

TEST_P(WineAndProtonManagerVersionTupleTest, FirstFourDigitRuns)
{
    EXPECT_EQ(wine_and_proton_manager::_version_tuple(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerVersionTupleTest, ::testing::Values(
    VersionTupleCase{"Four", "24.0.5.38000", {24, 0, 5, 38000}},
    VersionTupleCase{"Padded", "24.1", {24, 1, 0, 0}},
    VersionTupleCase{"Cut", "1.2.3.4.5", {1, 2, 3, 4}},
    VersionTupleCase{"Beta", "cx24.0.5-beta3", {24, 0, 5, 3}},
    VersionTupleCase{"LeadingZeros", "007", {7, 0, 0, 0}},
    VersionTupleCase{"NoDigits", "none", {0, 0, 0, 0}},
    VersionTupleCase{"Empty", "", {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerCrossoverTest, BundleVersionEntries)
{
    write_plist(home() / "a.app/Contents/Info.plist", "{'CFBundleVersion': '', 'CFBundleShortVersionString': '24.0'}",
                "XML");
    write_plist(home() / "b.app/Contents/Info.plist", "{'CFBundleVersion': 24, 'CFBundleShortVersionString': '24.0'}",
                "BINARY");
    write_plist(home() / "c.app/Contents/Info.plist", "['24.0']", "XML");
    EXPECT_EQ(wpm::_crossover_app_bundle_version(home() / "a.app"), "24.0");
    EXPECT_EQ(wpm::_crossover_app_bundle_version(home() / "b.app"), "");
    EXPECT_EQ(wpm::_crossover_app_bundle_version(home() / "c.app"), "");
    EXPECT_EQ(wpm::_crossover_bottle_display_name("/x/Bottles/Steam"), "CrossOver: Steam");
}

struct SelectionCase {
    const char* name;
    const char* bottle_version;   // nullptr: no cxbottle.conf
    const char* expected;         // the chosen bundle's folder below HOME
};

class WineAndProtonManagerSelectionTest : public WineAndProtonManagerCrossoverTest,
                                          public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(WineAndProtonManagerSelectionTest, BestBundleForTheBottle)
{
    const std::vector<fs::path> bundles = {
        make_bundle(home() / "Applications" / "CrossOver.app", "24.1.0"),
        make_bundle(home() / "Downloads" / "CrossOver.app", "24.0.5"),
        make_bundle(home() / "Applications" / "Old" / "A.app", "23.7.0"),
        make_bundle(home() / "Applications" / "Old" / "B.app", "23.6.0"),
    };
    const fs::path bottle = make_prefix(default_bottles() / "Steam");
    if (GetParam().bottle_version != nullptr)
        write(bottle / "cxbottle.conf",
              "[Bottle]\n\"Version\" = \"" + std::string(GetParam().bottle_version) + "\"\n");
    EXPECT_EQ(wpm::_select_crossover_app_bundle_for_bottle(bottle, bundles),
              std::optional<fs::path>(home() / GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerSelectionTest, ::testing::Values(
    SelectionCase{"ExactMatchBeatsRank", "24.0.5", "Downloads/CrossOver.app"},
    SelectionCase{"SameMajorMinor", "23.7.1", "Applications/Old/A.app"},
    SelectionCase{"NoMatchTakesTheBest", "22.1.0", "Applications/CrossOver.app"},
    SelectionCase{"NoVersion", nullptr, "Applications/CrossOver.app"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerCrossoverTest, SelectionWithoutBundlesOrWithAVanishedWrapper)
{
    const fs::path bottle = make_prefix(default_bottles() / "Steam");
    EXPECT_FALSE(wpm::_select_crossover_wrapper_wine_binary_for_bottle(bottle, {}).has_value());
    const fs::path best = make_bundle(home() / "Applications" / "CrossOver.app", "24.0");
    const fs::path other = make_bundle(home() / "Elsewhere" / "CrossOver.app", "24.0");
    fs::remove(best / wpm::CROSSOVER_WRAPPER_WINE_RELATIVE_PATH());
    EXPECT_FALSE(wpm::_select_crossover_wrapper_wine_binary_for_bottle(bottle, {best, other}).has_value());
}

TEST_F(WineAndProtonManagerCrossoverTest, BottlesSortedIgnoringCaseWithTheirWrapper)
{
    const fs::path bundle = make_bundle(home() / "Applications" / "CrossOver.app", "24.0");
    make_prefix(default_bottles() / "Gamma");
    make_prefix(default_bottles() / "alpha");
    make_prefix(default_bottles() / "Beta");
    fs::create_directories(default_bottles() / "broken" / "drive_c");
    write(default_bottles() / "plain", "");
    const auto found = wpm::_discover_crossover_prefixes();
    EXPECT_EQ(describe(found),
              (std::vector<std::string>{"crossover|" + (default_bottles() / "alpha").string() + "|CrossOver: alpha|-",
                                        "crossover|" + (default_bottles() / "Beta").string() + "|CrossOver: Beta|-",
                                        "crossover|" + (default_bottles() / "Gamma").string() + "|CrossOver: Gamma|-"}));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0]->proton_or_wine_binary,
              std::optional<fs::path>(bundle / wpm::CROSSOVER_WRAPPER_WINE_RELATIVE_PATH()));
}

TEST_F(WineAndProtonManagerCrossoverTest, BottlesWithoutCrossOverHaveNoBinaryAndAMissingFolderLogsNothing)
{
    EXPECT_TRUE(wpm::_discover_crossover_prefixes().empty());
    EXPECT_EQ(log().find("failed to list"), std::string::npos);
    make_prefix(default_bottles() / "Steam");
    const auto found = wpm::_discover_crossover_prefixes();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0]->proton_or_wine_binary.has_value());
}

TEST_F(WineAndProtonManagerCrossoverTest, UnreadableBottlesFolderIsLoggedAndSkipped)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root lists any folder";
    make_prefix(default_bottles() / "Steam");
    fs::permissions(default_bottles(), fs::perms::none);
    EXPECT_TRUE(wpm::_discover_crossover_prefixes().empty());
    fs::permissions(default_bottles(), fs::perms(0755));
    EXPECT_NE(log().find("WineCompat: failed to list CrossOver bottles at " + default_bottles().string() + ": "),
              std::string::npos);
}

struct WrapperNameCase {
    const char* name;
    const char* path;
    bool wrapper;
};

class WineAndProtonManagerWrapperNameTest : public ::testing::TestWithParam<WrapperNameCase> {};

TEST_P(WineAndProtonManagerWrapperNameTest, LastTwoComponents)
{
    EXPECT_EQ(wine_and_proton_manager::_wine_binary_is_crossover_wrapper(GetParam().path), GetParam().wrapper);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerWrapperNameTest, ::testing::Values(
    WrapperNameCase{"Wrapper", "/gone/CrossOver-Hosted Application/wine", true},
    WrapperNameCase{"Wine64", "/x/CrossOver-Hosted Application/wine64", false},
    WrapperNameCase{"OtherFolder", "/usr/bin/wine", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerCrossoverTest, ResolvingTheBinaryOfABottle)
{
    const auto bottle = wpm::make_candidate("crossover", default_bottles() / "Steam");
    EXPECT_FALSE(wpm::_resolve_crossover_wine_binary(*bottle).has_value());

    bottle->proton_or_wine_binary = "/gone/CrossOver-Hosted Application/wine";
    EXPECT_EQ(wpm::_resolve_crossover_wine_binary(*bottle),
              std::optional<fs::path>("/gone/CrossOver-Hosted Application/wine"));

    make_executable(home() / "bin" / "wine");
    bottle->proton_or_wine_binary = "~/bin/wine";
    EXPECT_EQ(wpm::_resolve_crossover_wine_binary(*bottle), std::optional<fs::path>(home() / "bin" / "wine"));
    EXPECT_EQ(bottle->proton_or_wine_binary, std::optional<fs::path>("~/bin/wine"));   // unchanged

    const fs::path bundle = make_bundle(home() / "Applications" / "CrossOver.app", "24.0");
    const fs::path wrapper = bundle / wpm::CROSSOVER_WRAPPER_WINE_RELATIVE_PATH();
    EXPECT_EQ(wpm::_resolve_crossover_wine_binary(*bottle), std::optional<fs::path>(wrapper));
    EXPECT_EQ(bottle->proton_or_wine_binary, std::optional<fs::path>(wrapper));
    EXPECT_NE(log().find("WineCompat: resolved CrossOver wine wrapper " + wrapper.string() + " for "
                         + bottle->pfx_path.string()),
              std::string::npos);
}

// A bottle is named by the user: the line that tells of the wrapper found for it stays one line, whatever the name
// holds, and the bottle keeps its real path.
TEST_F(WineAndProtonManagerCrossoverTest, ABottlePathStaysInsideTheWrapperLine)
{
    const fs::path bundle = make_bundle(home() / "Applications" / "CrossOver.app", "24.0");
    const fs::path wrapper = bundle / wpm::CROSSOVER_WRAPPER_WINE_RELATIVE_PATH();
    for (const auto& row : orvel_test::outside_text_rows("Steam", "My Steam", "Bouteille «Été» 正面")) {
        SCOPED_TRACE(row.name);
        const auto bottle = wpm::make_candidate("crossover", default_bottles() / row.text);
        EXPECT_EQ(wpm::_resolve_crossover_wine_binary(*bottle), std::optional<fs::path>(wrapper));
        EXPECT_EQ(bottle->pfx_path, default_bottles() / row.text);
        EXPECT_NE(log().find("WineCompat: resolved CrossOver wine wrapper " + wrapper.string() + " for "
                             + (default_bottles() / row.shown).string() + "\n"),
                  std::string::npos)
            << log();
    }
}
