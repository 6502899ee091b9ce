#include "Hushlens/Backend/freetrack_game_data_provider.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/HexDigit.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t DECODED_TABLE_BYTES = 11;

std::string _lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

struct Fields {
    std::array<std::string_view, 8> items;
    std::size_t count = 0;
};

// At most eight fields: the first seven ";" split, the rest stays in the eighth. Views into `line`, no list per
// line.
Fields _fields(std::string_view line)
{
    Fields fields;
    std::size_t start = 0;
    while (fields.count < 7) {
        const std::size_t at = line.find(';', start);
        if (at == std::string_view::npos)
            break;
        fields.items[fields.count++] = line.substr(start, at - start);
        start = at + 1;
    }
    fields.items[fields.count++] = line.substr(start);
    return fields;
}

// bytes.fromhex: ASCII white space between digit pairs is skipped; anything else is an error (none).
std::optional<std::string> _from_hex(std::string_view text)
{
    std::string bytes;
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::string_view(" \t\n\r\f\v").find(text[i]) != std::string_view::npos) {
            ++i;
            continue;
        }
        if (i + 1 >= text.size())
            return std::nullopt;
        const int high = hex_digit_value(text[i]);
        const int low = hex_digit_value(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return bytes;
}

std::string _hex_text(const std::string& bytes)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out.push_back(DIGITS[static_cast<unsigned char>(c) >> 4]);
        out.push_back(DIGITS[static_cast<unsigned char>(c) & 15]);
    }
    return out;
}

std::string _zero_table()
{
    return std::string(FreetrackGameDataProvider::FREETRACK_GAME_TABLE_SIZE, '\0');
}

// The table and the name a games table line gives its game, or the zero table where the line holds none.
std::pair<std::string, QString> _game_data_of_line(const std::array<std::string_view, 8>& fields, int game_id)
{
    const std::string protocol(py_text::strip(fields[2]));
    const std::string protocol_version(py_text::strip(fields[3]));
    const std::string table_text(py_text::strip(fields[7]));
    const std::string game_name_text(py_text::strip(fields[1]));
    const QString game_name = QString::fromStdString(game_name_text);
    Logger::logd("protocol: " + shown_text(protocol) + ", freetrack_hex: " + shown_text(table_text)
                 + ", game_name: " + shown_text(game_name_text));
    if ((_lower(protocol) == "freetrack20" && _lower(protocol_version) == "v160")
        || py_text::code_point_length(table_text) != 22) {
        Logger::logd("No game table found for game_id", game_id);
        return {_zero_table(), game_name};
    }
    const auto decoded = _from_hex(table_text);
    if (!decoded) {
        Logger::logd("ValueError in get_freetrack_game_data", game_id);
        return {_zero_table(), game_name};
    }
    if (decoded->size() != DECODED_TABLE_BYTES)
        return {_zero_table(), game_name};
    const std::string& b = *decoded;
    const std::string table = {b[5], b[4], b[3], b[2], b[9], b[8], b[7], b[6]};
    Logger::logd("game_name, table", shown_text(game_name_text), _hex_text(table));
    return {table, game_name};
}

}   // namespace

FreetrackGameDataProvider::FreetrackGameDataProvider(GameConnectionRuntimeAssetsManager* runtime_assets_manager,
                                                     QObject* parent, fs::path opentrack_program_files_install_path)
    : QObject(parent)
    , _runtime_assets_manager(runtime_assets_manager)
    , _opentrack_program_files_install_path(std::move(opentrack_program_files_install_path))
{
    connect(this, &FreetrackGameDataProvider::_freetrackGameInfoQueriedToQueue, this,
            &FreetrackGameDataProvider::freetrackGameInfoQueried, Qt::QueuedConnection);
}

std::string FreetrackGameDataProvider::get_freetrack_game_table(int game_id)
{
    std::pair<std::string, QString> found;
    try {
        found = get_freetrack_game_data(game_id);
    } catch (const std::exception& failure) {
        // Called on the threads of the components that serve games: nothing may escape into them.
        Logger::logd("FreetrackGameDataProvider: game table lookup failed for game_id", game_id,
                     shown_text(failure.what()));
        return _zero_table();
    }
    emit _freetrackGameInfoQueriedToQueue(game_id, found.second);
    return found.first;
}

std::pair<std::string, QString> FreetrackGameDataProvider::get_freetrack_game_data(int game_id)
{
    Logger::logd("Called get_freetrack_game_data", game_id);
    const auto folder = _find_compatibility_provider_path_for_freetrack_games_csv();
    if (!folder)
        return {_zero_table(), QString()};
    const fs::path csv = _get_games_csv_path(*folder);
    // OpenTrack's folder may hold anything at that name: a FIFO there is refused, not waited on.
    return _freetrack_game_data_from_csv_text(read_regular_file_bytes(csv), game_id, csv.string());
}

std::pair<std::string, QString> FreetrackGameDataProvider::_freetrack_game_data_from_csv_text(const std::string& text,
                                                                                              int game_id,
                                                                                              const std::string& csv_name)
{
    const std::string id_text = std::to_string(game_id);
    if (!py_text::is_valid_utf8(text))
        throw std::runtime_error(csv_name + " is not UTF-8 text");
    // Lines are views into the text: a table of thousands of games is read for one of them.
    std::optional<std::pair<std::string, QString>> found;
    bool header = true;
    wine_and_proton_manager::_for_each_text_file_line(text, [&](std::string_view raw_line) {
        if (header) {
            header = false;
            return true;
        }
        const std::string_view line = py_text::strip(raw_line);
        if (line.empty())
            return true;
        const Fields fields = _fields(line);
        if (fields.count != 8 || py_text::strip(fields.items[6]) != id_text)
            return true;
        found = _game_data_of_line(fields.items, game_id);
        return false;
    });
    if (header)
        throw std::runtime_error(csv_name + " holds no header line");
    if (found)
        return *std::move(found);
    return {_zero_table(), QString()};
}

std::optional<fs::path> FreetrackGameDataProvider::_find_compatibility_provider_path_for_freetrack_games_csv() const
{
    std::vector<fs::path> candidates = {_opentrack_program_files_install_path};
    if (_runtime_assets_manager != nullptr)
        candidates.push_back(_runtime_assets_manager->compatibility_opentrack_path());
    for (const fs::path& candidate : candidates) {
        if (_compatibility_provider_has_freetrack_games_csv(candidate))
            return candidate;
    }
    return std::nullopt;
}

fs::path FreetrackGameDataProvider::_get_games_csv_path(const fs::path& base_path)
{
    return base_path / std::string(OPENTRACK_SETTINGS_SUBPATH) / "facetracknoir supported games.csv";
}

bool FreetrackGameDataProvider::_compatibility_provider_has_freetrack_games_csv(const fs::path& base_path)
{
    std::error_code error;
    return fs::is_regular_file(_get_games_csv_path(base_path), error);
}
