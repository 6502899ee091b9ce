#include "Hushlens/Backend/FreetrackGameDataProvider.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(FreetrackGameDataProviderTest, AnUnknownGameGetsEightZeroBytesAndAQueuedAnnouncement)
{
    FreetrackGameDataProvider provider(nullptr);
    std::vector<std::pair<int, QString>> queried;
    QObject::connect(&provider, &FreetrackGameDataProvider::freetrackGameInfoQueried,
                     [&](int game_id, const QString& name) { queried.emplace_back(game_id, name); });
    EXPECT_EQ(provider.get_freetrack_game_table(1234), std::string(8, '\0'));
    // Queued: nothing arrives before the event loop runs.
    EXPECT_TRUE(queried.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(queried, (std::vector<std::pair<int, QString>>{{1234, QString()}}));
}

TEST(FreetrackGameDataProviderTest, TheDataLookupAnnouncesNothing)
{
    FreetrackGameDataProvider provider(nullptr);
    int queried = 0;
    QObject::connect(&provider, &FreetrackGameDataProvider::freetrackGameInfoQueried, [&] { ++queried; });
    const auto [table, name] = provider.get_freetrack_game_data(7);
    EXPECT_EQ(table.size(), FreetrackGameDataProvider::FREETRACK_GAME_TABLE_SIZE);
    QCoreApplication::processEvents();
    EXPECT_EQ(queried, 0);
}

}   // namespace
