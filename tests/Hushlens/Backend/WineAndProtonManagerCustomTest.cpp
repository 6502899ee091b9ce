#include <regex>
#include <thread>

#include "tests/Hushlens/Backend/ReadFailsOnce.h"
#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/OutsideTextRows.h"

using namespace wine_test;

class WineAndProtonManagerCustomTest : public WineTest
{
protected:
    fs::path list_file() const { return user_folder() / "custom_wine_prefixes.json"; }
    void write_list(const std::string& content) const { write(list_file(), content); }

    std::vector<fs::path> kept_aside() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(user_folder())) {
            if (entry.path().filename().string().rfind("custom_wine_prefixes.json.corrupt-", 0) == 0)
                found.push_back(entry.path());
        }
        return found;
    }
};

TEST_F(WineAndProtonManagerCustomTest, NoFileReadsEmptyWithoutALogLine)
{
    EXPECT_TRUE(wpm::_load_custom_prefix_records().empty());
    EXPECT_TRUE(wpm::_discover_custom_prefixes().empty());
    EXPECT_EQ(log(), "");
}

TEST_F(WineAndProtonManagerCustomTest, FolderAtThePathReadsEmptyWithoutALogLine)
{
    fs::create_directories(list_file());
    EXPECT_TRUE(wpm::_load_custom_prefix_records().empty());
    EXPECT_EQ(log(), "");
}

struct UnusableCase {
    const char* name;
    const char* content;
    const char* line;   // the logged text after the path
};

class WineAndProtonManagerUnusableListTest : public WineAndProtonManagerCustomTest,
                                             public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(WineAndProtonManagerUnusableListTest, ReadsEmptyWithAWarningAndIsKeptAsideBeforeTheNextWrite)
{
    write_list(GetParam().content);
    EXPECT_TRUE(wpm::_load_custom_prefix_records().empty());
    EXPECT_NE(log().find("(WARNING "), std::string::npos) << log();
    EXPECT_NE(log().find(GetParam().line), std::string::npos) << log();
    EXPECT_EQ(read(list_file()), GetParam().content);   // reading changes nothing

    wpm::_upsert_custom_prefix_record(home() / "pfx", "Pfx", "");
    const auto kept = kept_aside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(read(kept.front()), GetParam().content);
    EXPECT_TRUE(std::regex_match(kept.front().filename().string(),
                                 std::regex(R"(custom_wine_prefixes\.json\.corrupt-\d{8}-\d{6})")));
    ASSERT_EQ(wpm::_load_custom_prefix_records().size(), 1u);   // exactly the entry of this call
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerUnusableListTest, ::testing::Values(
    UnusableCase{"BrokenJson", "[{\"pfx_path\": \"/a\",", "WineCompat: failed to read custom prefixes file at "},
    UnusableCase{"NotUtf8", "[\"\xff\"]", "WineCompat: failed to read custom prefixes file at "},
    UnusableCase{"ObjectAtTheTop", "{}", " is not a list"}),
    [](const auto& info) { return std::string(info.param.name); });

// The edit reads the list once and the write looks again: only the first read fails, and the list it gave (none)
// must not replace the prefixes in the file.
TEST_F(WineAndProtonManagerCustomTest, AListWhoseReadFailsOnceBeforeAnEditIsKeptAside)
{
    const std::string stored = R"([{"display_name": "Mine", "pfx_path": "/mine", "runner_path": ""}])";
    struct {
        const char* name;
        void (*edit)(const fs::path& home);
    } const cases[] = {
        {"Add", [](const fs::path& home) { wpm::_upsert_custom_prefix_record(home / "pfx", "Pfx", ""); }},
        {"Remove",
         [](const fs::path&) { wpm::remove_custom_wine_prefix(*wpm::make_candidate("custom", "/other", "O")); }},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        write_list(stored);
        for (const fs::path& kept : kept_aside())
            fs::remove(kept);
        orvel_test::fail_next_read_of(list_file());
        one.edit(home());
        ASSERT_FALSE(orvel_test::next_read_still_to_fail()) << "the edit never read the list";
        const auto kept = kept_aside();
        ASSERT_EQ(kept.size(), 1u) << read(list_file());
        EXPECT_EQ(read(kept.front()), stored);
    }
}

TEST_F(WineAndProtonManagerCustomTest, BadEntriesAreSkippedAndFieldsDefaulted)
{
    write_list(R"([42, "x", {}, {"pfx_path": ""}, {"pfx_path": 5},
                  {"pfx_path": "/p", "display_name": 3, "note": "gone"},
                  {"pfx_path": "/q", "display_name": "Q", "runner_path": "/w"}])");
    const auto records = wpm::_load_custom_prefix_records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (wpm::CustomPrefixRecord{"/p", "", ""}));
    EXPECT_EQ(records[1], (wpm::CustomPrefixRecord{"/q", "Q", "/w"}));
    EXPECT_EQ(log(), "");
}

TEST_F(WineAndProtonManagerCustomTest, WrittenBytesAreSortedAsciiWithoutFinalLineBreak)
{
    wpm::_write_custom_prefix_records({{"/p", "Caf\xc3\xa9", ""}});
    EXPECT_EQ(read(list_file()),
              "[\n  {\n    \"display_name\": \"Caf\\u00e9\",\n    \"pfx_path\": \"/p\",\n    \"runner_path\": \"\"\n  }\n]");
    EXPECT_FALSE(fs::exists(user_folder() / "custom_wine_prefixes.json.tmp"));
    wpm::_write_custom_prefix_records({});
    EXPECT_EQ(read(list_file()), "[]");
}

TEST_F(WineAndProtonManagerCustomTest, UpsertMatchesEverySpellingAndKeepsTheStoredPath)
{
    make_prefix(home() / "wine" / "games");
    fs::create_symlink(home() / "wine" / "games", home() / "link");
    write_list("[{\"pfx_path\": \"" + (home() / "wine" / "games").string() +
               "\", \"display_name\": \"Games\", \"runner_path\": \"/r\", \"note\": 1},"
               "{\"pfx_path\": \"~/other\", \"display_name\": \"Other\", \"runner_path\": \"\"}]");

    wpm::_upsert_custom_prefix_record("~/wine/games", "", "/r2");
    auto records = wpm::_load_custom_prefix_records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (wpm::CustomPrefixRecord{(home() / "wine" / "games").string(), "Games", "/r2"}));
    EXPECT_EQ(read(list_file()).find("note"), std::string::npos);

    wpm::_upsert_custom_prefix_record(home() / "link", "Renamed", "");
    records = wpm::_load_custom_prefix_records();
    EXPECT_EQ(records[0], (wpm::CustomPrefixRecord{(home() / "wine" / "games").string(), "Renamed", ""}));

    wpm::_upsert_custom_prefix_record(home() / "other", "Other 2", "");   // matches the entry written with "~"
    records = wpm::_load_custom_prefix_records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], (wpm::CustomPrefixRecord{"~/other", "Other 2", ""}));
}

TEST_F(WineAndProtonManagerCustomTest, UpsertAppendsNewFoldersInOrder)
{
    wpm::_upsert_custom_prefix_record("~/a", "A");
    wpm::_upsert_custom_prefix_record("~/b", "B");
    wpm::_upsert_custom_prefix_record("~/c/", "C", "/w");
    const auto records = wpm::_load_custom_prefix_records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].pfx_path, (home() / "a").string());
    EXPECT_EQ(records[1].pfx_path, (home() / "b").string());
    EXPECT_EQ(records[2], (wpm::CustomPrefixRecord{(home() / "c").string(), "C", "/w"}));
}

TEST_F(WineAndProtonManagerCustomTest, UnchangedUpsertWritesNothing)
{
    wpm::_upsert_custom_prefix_record(home() / "a", "A", "/w");
    const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(list_file(), old_time);
    wpm::_upsert_custom_prefix_record(home() / "a", "A", "/w");
    wpm::_upsert_custom_prefix_record(home() / "a", "", "/w");   // an empty name never clears one
    EXPECT_EQ(fs::last_write_time(list_file()), old_time);
    EXPECT_EQ(wpm::_load_custom_prefix_records().front().display_name, "A");
}

TEST_F(WineAndProtonManagerCustomTest, WriteFailureReachesTheCallerAndKeepsTheList)
{
    wpm::_upsert_custom_prefix_record(home() / "a", "A");
    const std::string before = read(list_file());
    fs::create_directories(user_folder() / "custom_wine_prefixes.json.tmp" / "blocker");
    EXPECT_THROW(wpm::_upsert_custom_prefix_record(home() / "b", "B"), fs::filesystem_error);
    EXPECT_EQ(read(list_file()), before);
}

TEST_F(WineAndProtonManagerCustomTest, DiscoveryKeepsValidEntriesInOrder)
{
    make_prefix(home() / "one");
    make_prefix(home() / "gone");
    make_prefix(home() / "two");
    wpm::_write_custom_prefix_records({{(home() / "one").string(), "", ""},
                                       {(home() / "gone").string(), "Gone", ""},
                                       {"~/two", "Two", "~/bin/wine"}});
    fs::remove(home() / "gone" / "user.reg");

    const auto found = wpm::_discover_custom_prefixes();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(describe(found), (std::vector<std::string>{"custom|" + (home() / "one").string() + "|"
                                                              + (home() / "one").string() + "|-",
                                                          "custom|" + (home() / "two").string() + "|Two|-"}));
    EXPECT_FALSE(found[0]->proton_or_wine_binary.has_value());
    EXPECT_EQ(found[1]->proton_or_wine_binary, fs::path("~/bin/wine"));
    EXPECT_NE(log().find("WineCompat: custom prefix no longer looks valid and will be skipped: "
                         + (home() / "gone").string()),
              std::string::npos);
    EXPECT_EQ(wpm::_load_custom_prefix_records().size(), 3u);   // the vanished entry stays in the file
}

struct ForeignByteEntryCase {
    const char* name;
    wpm::CustomPrefixRecord record;
    std::optional<orvel_json::Value> stored;   // none: the entry cannot be named and is left out
    const char* warning;                       // empty: none
};

class WineAndProtonManagerForeignByteEntryTest : public WineAndProtonManagerCustomTest,
                                                 public ::testing::WithParamInterface<ForeignByteEntryCase> {};

// A folder named in Latin-1 bytes cannot go into the UTF-8 list: the list is still written with every other entry.
TEST_P(WineAndProtonManagerForeignByteEntryTest, TheListIsWrittenWithEveryOtherEntry)
{
    const wpm::CustomPrefixRecord other{"/other", "Other", "/usr/bin/wine"};
    EXPECT_NO_THROW(wpm::_write_custom_prefix_records({other, GetParam().record}));
    const auto document = orvel_json::try_parse(read(list_file()));
    ASSERT_TRUE(document) << read(list_file());
    orvel_json::Value expected = orvel_json::Value::array();
    expected.push_back({{"display_name", "Other"}, {"pfx_path", "/other"}, {"runner_path", "/usr/bin/wine"}});
    if (GetParam().stored)
        expected.push_back(*GetParam().stored);
    EXPECT_EQ(*document, expected);
    const std::string warning = GetParam().warning;
    if (warning.empty())
        EXPECT_EQ(log().find("is not UTF-8"), std::string::npos) << log();
    else
        EXPECT_NE(log().find(warning), std::string::npos) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerForeignByteEntryTest, ::testing::Values(
    ForeignByteEntryCase{"DisplayName", {"/p", "caf\xe9", ""},
                         orvel_json::Value({{"display_name", "caf\xef\xbf\xbd"}, {"pfx_path", "/p"},
                                            {"runner_path", ""}}),
                         ""},
    ForeignByteEntryCase{"RunnerPath", {"/p", "P", "/opt/caf\xe9/wine"},
                         orvel_json::Value({{"display_name", "P"}, {"pfx_path", "/p"}, {"runner_path", ""}}),
                         "WineCompat: the runner of the custom prefix /p is not stored: its path is not UTF-8"},
    ForeignByteEntryCase{"PrefixPath", {"/home/caf\xe9/pfx", "P", ""}, std::nullopt,
                         "WineCompat: the custom prefix /home/caf\\xe9/pfx is not stored: its path is not UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

// The user names a custom prefix's folder: the line that tells of one skipped stays one line, whatever the name
// holds, and the list keeps the real path.
TEST_F(WineAndProtonManagerCustomTest, ASkippedPrefixsPathStaysInsideItsLine)
{
    for (const auto& row : orvel_test::outside_text_rows("Game", "My Game", "Jeu «Été» 正面")) {
        SCOPED_TRACE(row.name);
        const fs::path folder = make_prefix(home() / row.text / "pfx");
        fs::remove(folder / "user.reg");
        wpm::_write_custom_prefix_records({{folder.string(), "Mine", ""}});
        EXPECT_TRUE(wpm::_discover_custom_prefixes().empty());
        EXPECT_EQ(wpm::_load_custom_prefix_records().at(0).pfx_path, folder.string());
        EXPECT_NE(log().find("WineCompat: custom prefix no longer looks valid and will be skipped: "
                             + (home() / row.shown / "pfx").string() + "\n"),
                  std::string::npos)
            << log();
    }
}
