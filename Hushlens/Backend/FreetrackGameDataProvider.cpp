#include "Hushlens/Backend/FreetrackGameDataProvider.h"

FreetrackGameDataProvider::FreetrackGameDataProvider(GameConnectionRuntimeAssetsManager* runtime_assets_manager,
                                                     QObject* parent)
    : QObject(parent)
    , _runtime_assets_manager(runtime_assets_manager)
{
    connect(this, &FreetrackGameDataProvider::_freetrackGameInfoQueriedToQueue, this,
            &FreetrackGameDataProvider::freetrackGameInfoQueried, Qt::QueuedConnection);
}

std::string FreetrackGameDataProvider::get_freetrack_game_table(int game_id)
{
    auto [table, game_name] = get_freetrack_game_data(game_id);
    emit _freetrackGameInfoQueriedToQueue(game_id, game_name);
    return table;
}

std::pair<std::string, QString> FreetrackGameDataProvider::get_freetrack_game_data(int)
{
    return {std::string(FREETRACK_GAME_TABLE_SIZE, '\0'), QString()};
}
