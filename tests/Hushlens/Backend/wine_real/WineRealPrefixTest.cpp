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
