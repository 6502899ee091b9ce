#pragma once
#include <string>
#include <utility>

#include <QObject>
#include <QString>

class GameConnectionRuntimeAssetsManager;

// FreeTrack game tables by game id, from OpenTrack's list of supported games. Lookups run on the tracking result
// server's thread; each one is announced to the GUI through freetrackGameInfoQueried, delivered queued.
class FreetrackGameDataProvider : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t FREETRACK_GAME_TABLE_SIZE = 8;

    explicit FreetrackGameDataProvider(GameConnectionRuntimeAssetsManager* runtime_assets_manager,
                                       QObject* parent = nullptr);

    // The 8-byte table, all zero for an unknown game; announces the game id and name found.
    std::string get_freetrack_game_table(int game_id);
    // The table and the game's name (empty when unknown); announces nothing.
    std::pair<std::string, QString> get_freetrack_game_data(int game_id);

signals:
    void freetrackGameInfoQueried(int game_id, QString game_name);
    void _freetrackGameInfoQueriedToQueue(int game_id, QString game_name);

private:
    GameConnectionRuntimeAssetsManager* _runtime_assets_manager = nullptr;
};
