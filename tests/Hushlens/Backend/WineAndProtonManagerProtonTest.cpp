#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/OutsideTextRows.h"

using namespace wine_test;

class WineAndProtonManagerProtonTest : public WineTest
{
protected:
    fs::path root() const { return home() / ".local" / "share" / "Steam"; }
    fs::path prefix() const { return root() / "steamapps" / "compatdata" / "20" / "pfx"; }

    void SetUp() override
    {
        fs::create_directories(root() / "steamapps");
        make_prefix(prefix());
    }

    static fs::path make_tool(const fs::path& tool, const std::string& relative = "files/bin/wine64")
    {
        make_executable(tool / relative);
        return tool;
    }
};

struct RootFromPathCase {
    const char* name;
    const char* path;
    const char* root;   // empty: none
};

class WineAndProtonManagerConfigPathTest : public ::testing::TestWithParam<RootFromPathCase> {};

TEST_P(WineAndProtonManagerConfigPathTest, CutAtTheMarker)
{
    const auto root = wine_and_proton_manager::_proton_root_from_config_info_path(GetParam().path);
    if (std::string(GetParam().root).empty()) {
        EXPECT_FALSE(root.has_value());
    } else {
        EXPECT_EQ(root, std::filesystem::path(GetParam().root));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerConfigPathTest, ::testing::Values(
    RootFromPathCase{"Files", "/s/common/Proton 9.0/files/share/default_pfx/", "/s/common/Proton 9.0"},
    RootFromPathCase{"Dist", "/s/common/Proton 5.0/dist/lib/", "/s/common/Proton 5.0"},
    RootFromPathCase{"FilesBeatsEarlierDist", "/s/dist/x/files/lib", "/s/dist/x"},
    RootFromPathCase{"NoMarker", "/s/common/Proton/lib", ""},
    RootFromPathCase{"MarkerFirst", "files/lib", ""},
    RootFromPathCase{"MarkerMustBeAWholeComponent", "/s/filesx/lib", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WineAndProtonManagerConfigInfoTest, PathLinesOnly)
{
    const auto roots = wine_and_proton_manager::_proton_roots_from_config_info(
        "8.0-4\n   /s/P/files/share/fonts/\n\nrelative/files/x\r\n/s/P/files/lib/\n/s/Q/nothing\n");
    EXPECT_EQ(roots, (std::vector<std::filesystem::path>{"/s/P", "/s/P"}));
}

TEST_F(WineAndProtonManagerProtonTest, RecordedInstallIsCheckedOnceAndItsWine64Returned)
{
    const fs::path tool = make_tool(root() / "steamapps" / "common" / "Proton 9.0");
    write(prefix().parent_path() / "config_info",
          "9.0-3\n" + (tool / "files/share/fonts/").string() + "\n" + (tool / "files/lib/").string() + "\n");
    EXPECT_EQ(wpm::_resolve_proton_wine_binary(prefix()), tool / "files/bin/wine64");
    EXPECT_NE(log().find("WineCompat: resolved Proton wine binary " + (tool / "files/bin/wine64").string() + " for "
                         + prefix().string()),
              std::string::npos)
        << log();
}

TEST_F(WineAndProtonManagerProtonTest, RemovedRecordedInstallFallsBackToAnInstalledTool)
{
    const fs::path tool = make_tool(root() / "compatibilitytools.d" / "GE-Proton9-1", "files/bin/wine");
    write(prefix().parent_path() / "config_info", "x\n" + (home() / "gone/Proton/files/lib").string() + "\n");
    EXPECT_EQ(wpm::_resolve_proton_wine_binary(prefix()), tool / "files/bin/wine");
}

TEST_F(WineAndProtonManagerProtonTest, NothingFoundLogsBothLines)
{
    EXPECT_FALSE(wpm::_resolve_proton_wine_binary(prefix()).has_value());
    EXPECT_NE(log().find("WineCompat: Proton config_info missing for " + prefix().string()
                         + "; falling back to installed Proton tools"),
              std::string::npos);
    EXPECT_NE(log().find("WineCompat: no Proton wine binary found for " + prefix().string() + "; checked roots=[]"),
              std::string::npos)
        << log();
}

TEST_F(WineAndProtonManagerProtonTest, CandidateOrderAndNonExecutableSkip)
{
    const fs::path both = root() / "steamapps" / "common" / "Both";
    make_executable(both / "files/bin/wine");
    make_executable(both / "dist/bin/wine64");
    EXPECT_EQ(wpm::_find_wine_binary_under_proton_root(both), both / "dist/bin/wine64");

    const fs::path locked = root() / "steamapps" / "common" / "Locked";
    write(locked / "files/bin/wine64", "");
    fs::permissions(locked / "files/bin/wine64", fs::perms(0644));
    make_executable(locked / "dist/bin/wine64");
    EXPECT_EQ(wpm::_find_wine_binary_under_proton_root(locked), locked / "dist/bin/wine64");
    EXPECT_FALSE(wpm::_find_wine_binary_under_proton_root(root() / "steamapps" / "common" / "None").has_value());
}

TEST_F(WineAndProtonManagerProtonTest, ToolsSortByRankThenLowerCaseName)
{
    const fs::path common = root() / "steamapps" / "common";
    for (const char* name : {"Other Tool", "Proton X", "GE-Proton-X", "Beta Hotfix", "Alpha Experimental",
                             "GE-Proton Experimental", "Proton 9", "Proton 10"})
        make_tool(common / name);
    fs::create_directories(common / "Not A Tool");
    make_tool(root() / "compatibilitytools.d" / "proton x");

    std::vector<std::string> names;
    for (const fs::path& tool : wpm::_find_proton_roots_in_steam_root(root()))
        names.push_back(tool.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha Experimental", "GE-Proton Experimental", "Beta Hotfix",
                                               "GE-Proton-X", "Proton 10", "Proton 9", "Proton X", "proton x",
                                               "Other Tool"}));
}

struct SortKeyCase {
    const char* name;
    const char* folder;
    int rank;
};

class WineAndProtonManagerSortKeyTest : public ::testing::TestWithParam<SortKeyCase> {};

TEST_P(WineAndProtonManagerSortKeyTest, RankOfTheLowerCaseName)
{
    const auto key = wine_and_proton_manager::_proton_root_sort_key(std::filesystem::path("/s") / GetParam().folder);
    EXPECT_EQ(key.first, GetParam().rank);
    EXPECT_EQ(key.second, QString(GetParam().folder).toLower().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerSortKeyTest, ::testing::Values(
    SortKeyCase{"Experimental", "Proton EXPERIMENTAL", 0},
    SortKeyCase{"Hotfix", "Proton Hotfix", 1},
    SortKeyCase{"GeProton", "GE-Proton9-20", 2},
    SortKeyCase{"ProtonGe", "Proton-GE-6", 2},
    SortKeyCase{"Proton", "Proton 8.0", 3},
    SortKeyCase{"Other", "Wine Tool", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerProtonTest, LinkedInstallIsCheckedOnce)
{
    // Three lines name one install, once through a link.
    make_tool(root() / "steamapps" / "common" / "Proton 9.0", "files/bin/wine64");
    fs::permissions(root() / "steamapps" / "common" / "Proton 9.0" / "files/bin/wine64", fs::perms(0644));
    fs::create_symlink(root() / "steamapps" / "common" / "Proton 9.0", home() / "proton-link");
    const fs::path tool = root() / "steamapps" / "common" / "Proton 9.0";
    write(prefix().parent_path() / "config_info", (home() / "proton-link/files/lib").string() + "\n"
                                                      + (tool / "files/share").string() + "\n"
                                                      + (tool / "files/lib").string() + "\n");
    EXPECT_FALSE(wpm::_resolve_proton_wine_binary(prefix()).has_value());
    EXPECT_NE(log().find("checked roots=[" + (root() / "steamapps/common/Proton 9.0").string() + "]"),
              std::string::npos)
        << log();
}

TEST_F(WineAndProtonManagerProtonTest, PrefixRightBelowTheRootStillSearchesSteam)
{
    const fs::path tool = make_tool(root() / "steamapps" / "common" / "Proton 9.0");
    const fs::path shallow = make_prefix(home() / "pfx");
    EXPECT_EQ(wpm::_find_installed_proton_roots_for_prefix("/pfx"), (std::vector<fs::path>{tool}));
    EXPECT_EQ(wpm::_resolve_proton_wine_binary(shallow), tool / "files/bin/wine64");
}

// A compat folder is named by whoever made it: the lines that tell of finding its wine stay one line each,
// whatever the name holds, and the binary found keeps the real path.
TEST_F(WineAndProtonManagerProtonTest, APrefixPathStaysInsideTheRunnerLines)
{
    const auto rows = orvel_test::outside_text_rows("20", "20 twenty", "20-été-正面");
    const auto pfx = [this](const std::string& appid) { return root() / "steamapps" / "compatdata" / appid / "pfx"; };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(wpm::_resolve_proton_wine_binary(make_prefix(pfx(row.text))).has_value());
        EXPECT_NE(log().find("WineCompat: Proton config_info missing for " + pfx(row.shown).string()
                             + "; falling back to installed Proton tools\n"),
                  std::string::npos);
        EXPECT_NE(log().find("WineCompat: no Proton wine binary found for " + pfx(row.shown).string()
                             + "; checked roots=[]\n"),
                  std::string::npos);
    }
    const fs::path tool = make_tool(root() / "steamapps" / "common" / "Proton 9.0");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        write(pfx(row.text).parent_path() / "config_info", "9.0-3\n" + (tool / "files/lib/").string() + "\n");
        EXPECT_EQ(wpm::_resolve_proton_wine_binary(pfx(row.text)), tool / "files/bin/wine64");
        EXPECT_NE(log().find("WineCompat: resolved Proton wine binary " + (tool / "files/bin/wine64").string() + " for "
                             + pfx(row.shown).string() + "\n"),
                  std::string::npos);
    }
}
