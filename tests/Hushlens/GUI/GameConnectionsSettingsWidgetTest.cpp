#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"

#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

GameInstallScopeConfig scope(const char* id, NPClientInterfaceMode mode)
{
    return GameInstallScopeConfig(id, GameInstallScopeSource::WINE, GameInstallScopeTargetType::SHARED, id, "impact",
                                  {}, {}, {}, {}, mode);
}

// The page shows table texts, which need the product facts.
class GameConnectionsSettingsWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_F(GameConnectionsSettingsWidgetTest, ReplacesAScopeByItsStableIdOrAddsIt)
{
    GameConnectionsSettingsWidget page;
    page.updateGameConnectionMethods({scope("a", NPClientInterfaceMode::NOT_INSTALLED), scope("b", NPClientInterfaceMode::OPTIMIZED)});
    page.updateGameConnectionMethodScope(scope("a", NPClientInterfaceMode::COMPATIBILITY));
    page.updateGameConnectionMethodScope(scope("c", NPClientInterfaceMode::OPTIMIZED));
    const std::vector<GameInstallScopeConfig> expected = {scope("a", NPClientInterfaceMode::COMPATIBILITY),
                                                          scope("b", NPClientInterfaceMode::OPTIMIZED),
                                                          scope("c", NPClientInterfaceMode::OPTIMIZED)};
    EXPECT_EQ(page.gameConnectionMethods(), expected);
}

TEST_F(GameConnectionsSettingsWidgetTest, KeepsTheRefreshState)
{
    GameConnectionsSettingsWidget page;
    EXPECT_FALSE(page.isGameConnectionMethodsRefreshInProgress());
    page.setGameConnectionMethodsRefreshInProgress(true);
    EXPECT_TRUE(page.isGameConnectionMethodsRefreshInProgress());
}

}   // namespace
