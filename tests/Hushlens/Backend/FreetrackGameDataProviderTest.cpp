#include "Hushlens/Backend/freetrack_game_data_provider.h"

#include <thread>

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "tests/Hushlens/Backend/WineFixture.h"

namespace {

namespace fs = std::filesystem;

const std::string HEADER = "No;Game;Protocol;Version;Id1;Id2;IntlId;Table\n";
const std::string TABLE = "000102030405060708090a";
const std::string DECODED = std::string("\x05\x04\x03\x02\x09\x08\x07\x06", 8);
const std::string ZERO(8, '\0');

std::string _line(const std::string& id, const std::string& table, const std::string& name = "Sim",
                  const std::string& protocol = "FreeTrack20", const std::string& version = "V170")
{
    return "1;" + name + ";" + protocol + ";" + version + ";0;0;" + id + ";" + table + "\n";
}

}   // namespace

// The staged copy below a scratch user folder, a system-wide folder of its own.
class FreetrackGameDataProviderTest : public wine_test::WineTest
{
protected:
    FreetrackGameDataProviderTest()
        : _assets(_options())
        , _system(home() / "system-opentrack")
        , _provider(&_assets, nullptr, _system)
    {
    }

    static GameConnectionRuntimeAssetsManager::Options _options()
    {
        GameConnectionRuntimeAssetsManager::Options options;
        options.start_worker = false;
        return options;
    }
    fs::path staged_csv() const { return FreetrackGameDataProvider::_get_games_csv_path(_assets.compatibility_opentrack_path()); }
    fs::path system_csv() const { return FreetrackGameDataProvider::_get_games_csv_path(_system); }

    GameConnectionRuntimeAssetsManager _assets;
    fs::path _system;
    FreetrackGameDataProvider _provider;
};

struct LookupCase {
    const char* name;
    std::string body;   // after the header
    int game_id;
    std::string table;
    QString game_name;
    const char* log_line;   // expected in the log; empty: none
};

class FreetrackLookupTest : public FreetrackGameDataProviderTest, public ::testing::WithParamInterface<LookupCase>
{
};

TEST_P(FreetrackLookupTest, FindsTheFirstLineOfTheId)
{
    write(staged_csv(), HEADER + GetParam().body);
    const auto [table, game_name] = _provider.get_freetrack_game_data(GetParam().game_id);
    EXPECT_EQ(table, GetParam().table);
    EXPECT_EQ(game_name, GetParam().game_name);
    if (std::string(GetParam().log_line).size() > 0) {
        EXPECT_NE(log().find(GetParam().log_line), std::string::npos) << log();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FreetrackLookupTest, ::testing::Values(
    LookupCase{"Decoded", _line("1234", TABLE), 1234, DECODED, "Sim", "game_name, table Sim 0504030209080706"},
    LookupCase{"IdBetweenBlanks", "1;Sim;FreeTrack20;V170;0;0; 1234 ;" + TABLE + "\n", 1234, DECODED, "Sim", ""},
    LookupCase{"LeadingZeroIsAnotherId", _line("01234", TABLE), 1234, ZERO, "", ""},
    LookupCase{"TooFewFields", "1;Sim;FreeTrack20;V170;0;1234;" + TABLE + "\n", 1234, ZERO, "", ""},
    LookupCase{"ExtraSemicolonMakesTheTableLonger", _line("1234", TABLE + ";"), 1234, ZERO, "Sim",
               "No game table found for game_id 1234"},
    LookupCase{"FirstLineWins", _line("7", "") + _line("7", TABLE, "Other"), 7, ZERO, "Sim", ""},
    LookupCase{"FreeTrackV160HasNoTable", _line("7", TABLE, "Sim", "freetrack20", "v160"), 7, ZERO, "Sim",
               "No game table found for game_id 7"},
    LookupCase{"OtherVersionIsDecoded", _line("7", TABLE, "Sim", "FreeTrack20", "V161"), 7, DECODED, "Sim", ""},
    LookupCase{"OtherProtocolIsDecoded", _line("7", TABLE, "Sim", "NPClient", "V160"), 7, DECODED, "Sim", ""},
    LookupCase{"NotHex", _line("7", "00010203040506070809zz"), 7, ZERO, "Sim", "ValueError in get_freetrack_game_data 7"},
    LookupCase{"BlanksBetweenPairsGiveTooFewBytes", _line("7", "00 01 02 03 04 05 06 0"), 7, ZERO, "Sim", ""},
    LookupCase{"EmptyName", _line("7", TABLE, ""), 7, DECODED, "", ""},
    LookupCase{"CrLfLines", "1;Sim;FreeTrack20;V170;0;0;9;" + TABLE + "\r\n", 9, DECODED, "Sim", ""},
    LookupCase{"CrLines", "\r1;Sim;FreeTrack20;V170;0;0;9;" + TABLE + "\r", 9, DECODED, "Sim", ""},
    LookupCase{"LastLineWithoutABreak", "\n \t\n1;Sim;FreeTrack20;V170;0;0;9;" + TABLE, 9, DECODED, "Sim", ""},
    LookupCase{"OnlyTheHeader", "", 7, ZERO, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A games table's own texts reach the log without driving the terminal.
class FreetrackOddNameTest : public FreetrackGameDataProviderTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(FreetrackOddNameTest, TheLogHoldsNoControlCharacter)
{
    write(staged_csv(), HEADER + GetParam().body);
    EXPECT_EQ(_provider.get_freetrack_game_data(GetParam().game_id).first, GetParam().table);
    const std::string text = log();
    EXPECT_NE(text.find(GetParam().log_line), std::string::npos) << text;
    EXPECT_EQ(text.find_first_of(std::string("\x1b\x07\x08\x00", 4)), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, FreetrackOddNameTest, ::testing::Values(
    LookupCase{"EscapeInName", _line("7", TABLE, "Sim\x1b[2J"), 7, DECODED, "Sim\x1b[2J",
               "game_name, table Sim\\x1b[2J"},
    LookupCase{"BellInName", _line("7", "", "Sim\x07"), 7, ZERO, "", "game_name: Sim\\x07"},
    LookupCase{"BackspaceInTable", _line("7", "0\x08"), 7, ZERO, "", "freetrack_hex: 0\\x08"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreetrackGameDataProviderTest, TheIdOnTheHeaderLineIsNeverMatched)
{
    write(staged_csv(), _line("5", TABLE));
    EXPECT_EQ(_provider.get_freetrack_game_data(5), std::make_pair(ZERO, QString()));
}

TEST_F(FreetrackGameDataProviderTest, TheSystemInstallationWinsOverTheStagedCopy)
{
    write(staged_csv(), HEADER + _line("5", TABLE, "Staged"));
    write(system_csv(), HEADER + _line("6", TABLE, "System"));
    EXPECT_EQ(_provider.get_freetrack_game_data(5), std::make_pair(ZERO, QString()));
    EXPECT_EQ(_provider.get_freetrack_game_data(6).second, "System");
}

TEST_F(FreetrackGameDataProviderTest, NoFileAnywhereGivesTheZeroTableAndStillAnnounces)
{
    std::vector<std::pair<int, QString>> queried;
    QObject::connect(&_provider, &FreetrackGameDataProvider::freetrackGameInfoQueried,
                     [&](int game_id, const QString& name) { queried.emplace_back(game_id, name); });
    EXPECT_EQ(_provider.get_freetrack_game_table(1234), ZERO);
    EXPECT_TRUE(queried.empty());   // queued
    QCoreApplication::processEvents();
    EXPECT_EQ(queried, (std::vector<std::pair<int, QString>>{{1234, QString()}}));
}

TEST_F(FreetrackGameDataProviderTest, ALookupOnAnotherThreadIsAnnouncedOnTheProvidersThread)
{
    write(staged_csv(), HEADER + _line("42", TABLE));
    QThread* announced_on = nullptr;
    QString announced_name;
    QObject::connect(&_provider, &FreetrackGameDataProvider::freetrackGameInfoQueried, &_provider,
                     [&](int, const QString& name) {
                         announced_on = QThread::currentThread();
                         announced_name = name;
                     });
    std::string table;
    std::thread component([&] { table = _provider.get_freetrack_game_table(42); });
    component.join();
    EXPECT_EQ(table, DECODED);
    QCoreApplication::processEvents();
    EXPECT_EQ(announced_on, QCoreApplication::instance()->thread());
    EXPECT_EQ(announced_name, "Sim");
}

TEST_F(FreetrackGameDataProviderTest, AnUnreadableFileFailsTheLookupButNeverTheCallersThread)
{
    write(staged_csv(), "");
    EXPECT_THROW(_provider.get_freetrack_game_data(1), std::runtime_error);
    int queried = 0;
    QObject::connect(&_provider, &FreetrackGameDataProvider::freetrackGameInfoQueried, [&] { ++queried; });
    std::string table;
    std::thread component([&] { table = _provider.get_freetrack_game_table(1); });
    component.join();
    EXPECT_EQ(table, ZERO);
    QCoreApplication::processEvents();
    EXPECT_EQ(queried, 0);
    EXPECT_NE(log().find("FreetrackGameDataProvider: game table lookup failed for game_id 1"), std::string::npos);
    write(staged_csv(), HEADER + "1;\xff;x\n");
    EXPECT_THROW(_provider.get_freetrack_game_data(1), std::runtime_error);
}
