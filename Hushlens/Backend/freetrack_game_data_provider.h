#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <QObject>
#include <QString>

class GameConnectionRuntimeAssetsManager;

// The folder of a separately installed OpenTrack; its games table wins over the staged copy.
inline const std::filesystem::path OPENTRACK_PROGRAM_FILES_INSTALL_PATH = "/usr/local/bin/opentrack";

// FreeTrack game tables by game id, from OpenTrack's list of supported games. Lookups run on the threads of the
// components that serve games; each one is announced to the GUI through freetrackGameInfoQueried, delivered queued.
class FreetrackGameDataProvider : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t FREETRACK_GAME_TABLE_SIZE = 8;

    explicit FreetrackGameDataProvider(GameConnectionRuntimeAssetsManager* runtime_assets_manager,
                                       QObject* parent = nullptr,
                                       std::filesystem::path opentrack_program_files_install_path =
                                           OPENTRACK_PROGRAM_FILES_INSTALL_PATH);

    // The 8-byte table, all zero for an unknown game; announces the game id and name found. Never throws: a file
    // that cannot be read gives a debug line and the all-zero table, and no announcement.
    std::string get_freetrack_game_table(int game_id);
    // The table and the game's name (empty when unknown); announces nothing. Throws std::runtime_error when the
    // games file cannot be read, is not UTF-8 or is empty.
    std::pair<std::string, QString> get_freetrack_game_data(int game_id);

    std::optional<std::filesystem::path> _find_compatibility_provider_path_for_freetrack_games_csv() const;
    // get_freetrack_game_data() on the games table's text; `csv_name` names the file in errors.
    static std::pair<std::string, QString> _freetrack_game_data_from_csv_text(const std::string& text, int game_id,
                                                                              const std::string& csv_name);
    static std::filesystem::path _get_games_csv_path(const std::filesystem::path& base_path);
    static bool _compatibility_provider_has_freetrack_games_csv(const std::filesystem::path& base_path);

signals:
    void freetrackGameInfoQueried(int game_id, QString game_name);
    void _freetrackGameInfoQueriedToQueue(int game_id, QString game_name);

private:
    GameConnectionRuntimeAssetsManager* _runtime_assets_manager = nullptr;
    const std::filesystem::path _opentrack_program_files_install_path;
};
