#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;
namespace wpm = wine_and_proton_manager;

namespace {

class WineRealPrefixTest : public orvel_test::ScratchHomeTest
{
protected:
    void SetUp() override
    {
        _wine = wpm::_resolve_system_wine_binary();
        if (!_wine)
            GTEST_SKIP() << "wine is not installed";
        const auto version = orvel_test::run_child(_wine->string(), {"--version"});
        if (version.out.rfind("wine-8", 0) != 0)
            GTEST_SKIP() << "wine 8 is not installed: " << version.out;
        UserFolderManager::reset_for_testing();
        ASSERT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
        fs::create_directories(home() / "pfx");
    }
    void TearDown() override { UserFolderManager::reset_for_testing(); }

    std::optional<fs::path> _wine;
};

struct HomeFolderCase {
    const char* name;
    std::string folder;   // the bytes of the folder name, as the file system holds them
};

void PrintTo(const HomeFolderCase& row, std::ostream* out)
{
    *out << row.name;
}

class WineRealHomeFolderTest : public WineRealPrefixTest, public ::testing::WithParamInterface<HomeFolderCase>
{
};

}   // namespace

TEST_F(WineRealPrefixTest, AddQueryAndStopTheServer)
{
    const fs::path pfx = home() / "pfx";
    const std::string key = "HKCU\\Software\\Orvel\\Test";
    // The first command creates the prefix, which takes wine a while.
    const auto added = wpm::_write_registry_value(pfx, *_wine, key, "Path", "Z:\\orvel\\npclient\\");
    EXPECT_EQ(added.returncode, 0) << added.stderr_text;
    EXPECT_EQ(wpm::_query_registry_value(pfx, *_wine, key, "Path"), std::optional<std::string>("Z:\\orvel\\npclient\\"));
    EXPECT_EQ(wpm::_write_registry_dword_value(pfx, *_wine, key, "Start", "0x2").returncode, 0);
    EXPECT_EQ(wpm::_query_registry_dword_value(pfx, *_wine, key, "Start"), std::optional<std::string>("0x2"));
    EXPECT_FALSE(wpm::_query_registry_value(pfx, *_wine, key, "Missing").has_value());
    EXPECT_TRUE(wpm::_registry_key_exists(pfx, *_wine, key));
    EXPECT_NO_THROW(wpm::_stop_wineserver(pfx, *_wine));
    EXPECT_TRUE(fs::exists(pfx / "user.reg"));
    EXPECT_TRUE(wpm::validate_wine_prefix_path(pfx.string()).valid);
}

// A home below a folder whose name is not ASCII: the prefix must end up naming the folders that exist, and a second
// run must find it wired without writing again.
TEST_P(WineRealHomeFolderTest, TheWiringNamesTheRealFoldersAndHoldsAtTheNextRun)
{
    const fs::path base = home() / GetParam().folder;
    const fs::path pfx = base / "pfx";
    const fs::path modules = base / "modules";
    fs::create_directories(pfx);
    fs::create_directories(modules);
    const fs::path contract = _scratch.write_file(GetParam().folder + "/orv_comms.json", "{}");
    const auto prefix = wpm::make_candidate("vanilla-wine", pfx, "", std::nullopt, *_wine);

    const auto first = wpm::apply_wine_prefix_setup(prefix, modules, contract, NPClientInterfaceMode::OPTIMIZED);
    EXPECT_TRUE(first.success) << first.error_message;
    wpm::_stop_wineserver(pfx, *_wine);
    EXPECT_EQ(wpm::_classify_npclient_path_from_user_reg(wpm::_read_npclient_path_from_user_reg(pfx), modules,
                                                         base / "other"),
              std::optional<NPClientInterfaceMode>(NPClientInterfaceMode::OPTIMIZED));

    const auto second = wpm::apply_wine_prefix_setup(prefix, modules, contract, NPClientInterfaceMode::OPTIMIZED);
    EXPECT_TRUE(second.success) << second.error_message;
    EXPECT_TRUE(second.no_change);
}

INSTANTIATE_TEST_SUITE_P(Folders, WineRealHomeFolderTest,
                         ::testing::Values(HomeFolderCase{"Ascii", "jose"}, HomeFolderCase{"Utf8", "jos\xc3\xa9"},
                                           HomeFolderCase{"Latin1", "jos\xe9"}),
                         [](const ::testing::TestParamInfo<HomeFolderCase>& info) { return info.param.name; });
