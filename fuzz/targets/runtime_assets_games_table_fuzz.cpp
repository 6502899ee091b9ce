// The games table of the runtime assets ("facetracknoir supported games.csv" of the OpenTrack set, downloaded or
// from an installed OpenTrack) as the FreeTrack lookup reads it: input parts are the game id's text and the file.
// Any text gives an 8-byte table (all zero for an unknown game) or the lookup's own error.
#include <charconv>

#include "Hushlens/Backend/freetrack_game_data_provider.h"
#include "fuzz/FuzzQuietLog.h"
#include "fuzz/FuzzTarget.h"

ORVEL_FUZZ_QUIET_LOG_INITIALIZE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> parts = orvel_fuzz::split_parts(orvel_fuzz::as_text(data, size), 2);
    int game_id = 1;
    if (parts.size() > 1)
        std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), game_id);
    const std::string text = parts.empty() ? std::string() : parts.back();
    try {
        const auto [table, name] = FreetrackGameDataProvider::_freetrack_game_data_from_csv_text(text, game_id, "games.csv");
        orvel_fuzz::check(table.size() == FreetrackGameDataProvider::FREETRACK_GAME_TABLE_SIZE,
                          "a game table of another size");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
