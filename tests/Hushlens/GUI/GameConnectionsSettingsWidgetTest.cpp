#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"

#include <gtest/gtest.h>

namespace {

GameInstallScopeConfig scope(const char* id, NPClientInterfaceMode mode)
{
    return GameInstallScopeConfig(id, GameInstallScopeSource::WINE, GameInstallScopeTargetType::SHARED, id, "impact",
                                  {}, {}, {}, {}, mode);
}

TEST(GameConnectionsSettingsWidgetTest, ReplacesAScopeByItsStableIdOrAddsIt)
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

TEST(GameConnectionsSettingsWidgetTest, KeepsTheRefreshState)
{
    GameConnectionsSettingsWidget page;
    EXPECT_FALSE(page.isGameConnectionMethodsRefreshInProgress());
    page.setGameConnectionMethodsRefreshInProgress(true);
    EXPECT_TRUE(page.isGameConnectionMethodsRefreshInProgress());
}

}   // namespace
