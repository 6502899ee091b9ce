#include <algorithm>
#include <regex>
#include <set>
#include <thread>

#include "Common/Utils/JsonFileUtils.h"

#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/OutsideTextRows.h"

using namespace wine_test;
using orvel_json::Value;

class WineAndProtonManagerManifestTest : public WineTest
{
protected:
    fs::path manifest() const { return user_folder() / "game_install_scopes" / "manifest.json"; }
    fs::path folder() const { return manifest().parent_path(); }

    std::vector<std::string> kept_aside() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("manifest.corrupt-", 0) == 0)
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    Value stored() const { return orvel_json::parse(read(manifest())); }
};

TEST_F(WineAndProtonManagerManifestTest, NoFileReadsEmptyAndCreatesNothing)
{
    const auto prefix = wpm::make_candidate("custom", make_prefix(home() / "pfx"));
    EXPECT_EQ(wpm::_read_game_install_scopes_manifest().dump(), wpm::_empty_game_install_scopes_manifest().dump());
    EXPECT_FALSE(wpm::_read_manifest(*prefix).has_value());
    EXPECT_FALSE(fs::exists(folder()));
    wpm::_delete_manifest(*prefix);
    EXPECT_EQ(read(manifest()), "{\n  \"schema_version\": 1,\n  \"scopes\": {}\n}\n");
}

TEST_F(WineAndProtonManagerManifestTest, SchemaVersionIsOneAndExtraKeysStay)
{
    write(manifest(), R"({"schema_version": 7, "extra": "kept", "scopes": {}})");
    EXPECT_EQ(wpm::_read_game_install_scopes_manifest().dump(),
              Value({{"schema_version", 1}, {"extra", "kept"}, {"scopes", Value::object()}}).dump());
    wpm::_write_manifest(*wpm::make_candidate("custom", home() / "pfx", "\xc3\xa9"), Value::object());
    const Value document = stored();
    EXPECT_EQ(document["schema_version"], 1);
    EXPECT_EQ(document["extra"], "kept");
    EXPECT_NE(read(manifest()).find("\"display_name\": \"\xc3\xa9\""), std::string::npos);   // non-ASCII as itself
}

struct UnusableManifestCase {
    const char* name;
    const char* content;
    bool kept_aside;
    bool kept_by_the_write;   // parses, so the read leaves it; the first write keeps it aside
};

class WineAndProtonManagerUnusableManifestTest : public WineAndProtonManagerManifestTest,
                                                 public ::testing::WithParamInterface<UnusableManifestCase> {};

TEST_P(WineAndProtonManagerUnusableManifestTest, ReadsEmpty)
{
    write(manifest(), GetParam().content);
    EXPECT_EQ(wpm::_read_game_install_scopes_manifest()["scopes"], Value::object());
    EXPECT_EQ(kept_aside().size(), GetParam().kept_aside ? 1u : 0u);
    EXPECT_EQ(fs::exists(manifest()), !GetParam().kept_aside);
    EXPECT_EQ(log().find("WineCompat: install-scope manifest at " + manifest().string() + " is unreadable (")
                  != std::string::npos,
              GetParam().kept_aside)
        << log();
}

TEST_P(WineAndProtonManagerUnusableManifestTest, TheFirstWriteKeepsACopy)
{
    write(manifest(), GetParam().content);
    const auto prefix = wpm::make_candidate("custom", home() / "pfx");
    wpm::_write_manifest(*prefix, Value{{"intended_npclient_mode", 2}});
    wpm::_write_manifest(*prefix, Value{{"intended_npclient_mode", 1}});
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder())) {
        if (entry.path() != manifest())
            copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(read(copies[0]), GetParam().content);
    const std::string name = copies[0].filename().string();
    const char* const kept_as = GetParam().kept_by_the_write ? "manifest.json.corrupt-" : "manifest.corrupt-";
    EXPECT_EQ(name.rfind(kept_as, 0), 0u) << name;
    const Value scopes = stored()["scopes"];
    ASSERT_EQ(scopes.size(), 1u);
    EXPECT_EQ(scopes[wpm::_install_scope_manifest_key_for_prefix(*prefix)]["intended_npclient_mode"], 1);
    EXPECT_EQ(log().find("WineCompat: kept the install-scope manifest of another shape as " + copies[0].string())
                  != std::string::npos,
              GetParam().kept_by_the_write)
        << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerUnusableManifestTest, ::testing::Values(
    UnusableManifestCase{"Empty", "", true, false},
    UnusableManifestCase{"Broken", "{\"scopes\": ", true, false},
    UnusableManifestCase{"List", "[1, 2]", false, true},
    UnusableManifestCase{"ScopesAList", "{\"scopes\": [1]}", false, true},
    UnusableManifestCase{"NewerSchema",
                         R"({"schema_version": 2, "scopes": [{"stable_id": "steam-620", )"
                         R"("previous_npclient_path": "C:\\mine\\"}]})",
                         false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A name beside the manifest: the temporary of a write the program was killed in goes at the next write; what only
// looks like one, another writer's temporary and a link of that form stay.
struct ManifestLeftoverCase {
    const char* name;
    const char* planted;
    bool removed;
    bool as_link = false;
};

class WineAndProtonManagerManifestLeftoverTest : public WineAndProtonManagerManifestTest,
                                                 public ::testing::WithParamInterface<ManifestLeftoverCase> {};

TEST_P(WineAndProtonManagerManifestLeftoverTest, OnlyAKilledWritesTemporaryIsRemoved)
{
    const fs::path planted = folder() / GetParam().planted;
    const fs::path aim = home() / "aim.txt";
    write(aim, "precious");
    fs::create_directories(folder());
    if (GetParam().as_link)
        fs::create_symlink(aim, planted);
    else
        write(planted, "{\"schema_version\": 1, \"sco");   // cut short
    wpm::_write_manifest(*wpm::make_candidate("custom", home() / "pfx"), Value::object());
    EXPECT_EQ(fs::exists(fs::symlink_status(planted)), !GetParam().removed);
    EXPECT_EQ(read(aim), "precious");
    EXPECT_EQ(stored()["scopes"].size(), 1u);
    std::vector<std::string> expected{"manifest.json"};
    if (!GetParam().removed)
        expected.emplace_back(GetParam().planted);
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerManifestLeftoverTest, ::testing::Values(
    ManifestLeftoverCase{"KilledWrite", "game-install-scopes-ab_1z9xq.json", true},
    ManifestLeftoverCase{"SevenCharacters", "game-install-scopes-ab_1z9x.json", false},
    ManifestLeftoverCase{"NineCharacters", "game-install-scopes-ab_1z9xqq.json", false},
    ManifestLeftoverCase{"CapitalLetters", "game-install-scopes-AB_1Z9XQ.json", false},
    ManifestLeftoverCase{"AnotherSuffix", "game-install-scopes-ab_1z9xq.json.old", false},
    ManifestLeftoverCase{"AnotherWritersTemporary", "profile_ab_1z9xq.json.tmp", false},
    ManifestLeftoverCase{"LinkOfThatForm", "game-install-scopes-ab_1z9xq.json", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerManifestTest, KeptAsideNameIsTheUnixSecondsAndNeverReused)
{
    for (int i = 0; i < 3; ++i) {
        write(manifest(), "broken " + std::to_string(i));
        wpm::_read_game_install_scopes_manifest();
    }
    const auto names = kept_aside();
    ASSERT_EQ(names.size(), 3u);
    std::set<std::string> contents;
    for (const std::string& name : names) {
        EXPECT_TRUE(std::regex_match(name, std::regex(R"(manifest\.corrupt-\d+(-\d+)?\.json)"))) << name;
        contents.insert(read(folder() / name));
    }
    EXPECT_EQ(contents.size(), 3u);   // every corrupt copy survives, even within one second
}

TEST_F(WineAndProtonManagerManifestTest, ScopeKeys)
{
    EXPECT_EQ(wpm::_install_scope_manifest_key_for_prefix(*wpm::make_candidate("steam-proton", "/l/pfx", "", "20")),
              "steam-20");
    EXPECT_EQ(wpm::_install_scope_manifest_key_for_prefix(*wpm::make_candidate("steam-proton", "/l/pfx", "", "")),
              "steam-proton-" + wpm::stable_id_for_path("/l/pfx"));
    EXPECT_EQ(wpm::_install_scope_manifest_key_for_prefix(*wpm::make_candidate("vanilla-wine", home() / ".wine")),
              "vanilla-wine-" + wpm::stable_id_for_path(home() / ".wine"));
    EXPECT_EQ(wpm::stable_id_for_path(home() / ".wine").substr(0, 5), "wine-");
}

TEST_F(WineAndProtonManagerManifestTest, RecordWriteReplacesEverythingButIdentity)
{
    const fs::path pfx = make_prefix(home() / "pfx");
    make_executable(home() / "bin" / "wine64");
    fs::create_symlink(home() / "bin" / "wine64", home() / "bin" / "wine");
    auto prefix = wpm::make_candidate("lutris", pfx, "Game", std::nullopt, home() / "bin" / "wine");
    Value record = {{"stable_id", "wrong"}, {"source", "wrong"}, {"intended_npclient_mode", 2},
                    {"registry_changes", Value::array()}, {"files", Value::array()}};
    wpm::_write_manifest(*prefix, record);
    EXPECT_TRUE(record.contains("registry_changes"));   // the caller's object is left alone
    const std::string key = wpm::_install_scope_manifest_key_for_prefix(*prefix);
    Value stored_record = stored()["scopes"][key];
    const auto sorted = [](const Value& value) { return orvel_json::dump(value, {.sort_keys = true}); };
    EXPECT_EQ(sorted(stored_record), sorted(Value({{"stable_id", key},
                                           {"source", "lutris"},
                                           {"intended_npclient_mode", 2},
                                           {"schema_version", 1},
                                           {"origin", "auto-discovered"},
                                           {"prefix_or_bottle_path", pfx.string()},
                                           {"display_name", "Game"},
                                           {"appid", ""},
                                           {"runner_path", (home() / "bin" / "wine").string()},
                                           {"resolved_runner_path", (home() / "bin" / "wine64").string()}})));
    prefix->proton_or_wine_binary.reset();
    wpm::_write_manifest(*prefix, Value::object());
    stored_record = stored()["scopes"][key];
    EXPECT_EQ(stored_record["runner_path"], "");
    EXPECT_FALSE(stored_record.contains("resolved_runner_path"));
    EXPECT_FALSE(stored_record.contains("intended_npclient_mode"));
    EXPECT_EQ(wpm::_read_manifest(*wpm::make_candidate("custom", pfx)), std::nullopt);   // another source, another key
    wpm::_write_manifest(*wpm::make_candidate("custom", pfx), Value::object());
    EXPECT_EQ(stored()["scopes"][wpm::_install_scope_manifest_key_for_prefix(*wpm::make_candidate("custom", pfx))]
                  ["origin"],
              "custom");
}

TEST_F(WineAndProtonManagerManifestTest, LegacyImportOnceThenTheCentralRecord)
{
    const fs::path pfx = make_prefix(home() / "pfx");
    const auto prefix = wpm::make_candidate("bottles", pfx, "B");
    const std::string path_key(wpm::NPCLIENT_LOCATION_KEY);
    const std::string comms_key(wpm::ORV_COMMS_FILE_KEY);
    // Matched as the reading of the list matches: key and name exactly; a null prior means the value did not exist.
    const std::string legacy = Value{{"intended_npclient_mode", 1},
                                     {"registry_changes",
                                      Value::array({Value{{"key", "K"}},
                                                    Value{{"key", path_key}, {"value_name", "path"},
                                                          {"previous_value", "C:\\other\\"}},
                                                    Value{{"key", path_key}, {"value_name", "Path"},
                                                          {"previous_value", "C:\\mine\\"}},
                                                    Value{{"key", comms_key}, {"value_name", "ORV_COMMS_FILE"},
                                                          {"previous_value", nullptr}}})},
                                     {"files", Value::array()}}
                                   .dump();
    write(wpm::_manifest_path(pfx), legacy);
    const auto imported = wpm::_read_manifest(*prefix);
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->dump(), orvel_json::parse(legacy).dump());   // the importing caller gets the older record
    EXPECT_FALSE(imported->contains("stable_id"));
    EXPECT_NE(log().find("WineCompat: importing legacy prefix manifest for " + pfx.string()), std::string::npos);
    EXPECT_FALSE(fs::exists(pfx / "drive_c" / ".orvel-managed"));
    const auto second = wpm::_read_manifest(*prefix);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->contains("registry_changes"));
    EXPECT_FALSE(second->contains("files"));
    EXPECT_EQ((*second)["intended_npclient_mode"], 1);
    // The list's priors outlive it, for every later read and the revert.
    EXPECT_TRUE(wpm::_manifest_records_an_apply(second));
    EXPECT_EQ(wpm::_previous_registry_value_from_manifest(second, "previous_npclient_path", path_key, "Path"),
              "C:\\mine\\");
    EXPECT_FALSE(second->contains("previous_orv_comms_file"));
    EXPECT_FALSE(second->contains("previous_orvel_uri_description"));   // a value the list does not name
    EXPECT_EQ((*second)["stable_id"], wpm::_install_scope_manifest_key_for_prefix(*prefix));
}

TEST_F(WineAndProtonManagerManifestTest, LegacyFileBesideACentralRecordStaysUntilTheDelete)
{
    const fs::path pfx = make_prefix(home() / "pfx");
    const auto prefix = wpm::make_candidate("bottles", pfx, "B");
    wpm::_write_manifest(*prefix, Value{{"central", true}});
    write(wpm::_manifest_path(pfx), R"({"legacy": true})");
    EXPECT_EQ((*wpm::_read_manifest(*prefix))["central"], true);
    EXPECT_TRUE(fs::exists(wpm::_manifest_path(pfx)));
    wpm::_delete_manifest(*prefix);
    EXPECT_FALSE(fs::exists(pfx / "drive_c" / ".orvel-managed"));
    EXPECT_FALSE(stored()["scopes"].contains(wpm::_install_scope_manifest_key_for_prefix(*prefix)));
}

struct BadLegacyCase {
    const char* name;
    const char* content;
    bool logged;
};

class WineAndProtonManagerBadLegacyTest : public WineAndProtonManagerManifestTest,
                                          public ::testing::WithParamInterface<BadLegacyCase> {};

TEST_P(WineAndProtonManagerBadLegacyTest, AbsentEveryTimeAndLeftInPlace)
{
    const fs::path pfx = make_prefix(home() / "pfx");
    write(wpm::_manifest_path(pfx), GetParam().content);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(wpm::_read_manifest(*wpm::make_candidate("heroic", pfx)).has_value());
    EXPECT_TRUE(fs::exists(wpm::_manifest_path(pfx)));
    EXPECT_EQ(log().find("WineCompat: manifest at " + wpm::_manifest_path(pfx).string() + " is unreadable (")
                  != std::string::npos,
              GetParam().logged);
    EXPECT_FALSE(fs::exists(manifest()));
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerBadLegacyTest, ::testing::Values(
    BadLegacyCase{"InvalidJson", "{", true},
    BadLegacyCase{"List", "[]", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerManifestTest, LegacyFolderThatIsALinkIsRemovedItselfNotItsTarget)
{
    const fs::path pfx = make_prefix(home() / "pfx");
    const fs::path elsewhere = home() / "elsewhere";
    write(elsewhere / "manifest.json", R"({"intended_npclient_mode": 2})");
    write(elsewhere / "keep.txt", "mine");
    fs::create_directory_symlink(elsewhere, pfx / "drive_c" / ".orvel-managed");
    ASSERT_TRUE(wpm::_read_manifest(*wpm::make_candidate("heroic", pfx)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(pfx / "drive_c" / ".orvel-managed")));
    EXPECT_EQ(read(elsewhere / "keep.txt"), "mine");
}

TEST_F(WineAndProtonManagerManifestTest, Labels)
{
    const auto steam = wpm::make_candidate("steam-proton", "/l/pfx", "My Game", "12345");
    EXPECT_EQ(wpm::_prefix_log_label(*steam), "My Game, Steam appid 12345, source=steam-proton, path=/l/pfx");
    EXPECT_EQ(wpm::_prefix_debug_label(*steam), "display_name=My Game, appid=12345, source=steam-proton, path=/l/pfx");
    const auto plain = wpm::make_candidate("custom", "/home/user/games/pfx");
    EXPECT_EQ(wpm::_prefix_debug_label(*plain), "display_name=, appid=, source=custom, path=/home/user/games/pfx");
    EXPECT_EQ(wpm::_prefix_log_label(*plain), "source=custom, path=/home/user/games/pfx");
}

// A game's name comes from its store's files and a prefix's path from the disk: the lines that tell of a prefix
// stay one line each, whatever they hold. Printable names, UTF-8 ones too, are shown as they are.
TEST_F(WineAndProtonManagerManifestTest, LabelsShowControlCharactersEscaped)
{
    for (const auto& c : orvel_test::outside_text_rows("Game", "My Game", "Jeu «Été» 正面")) {
        SCOPED_TRACE(c.name);
        const auto prefix = wpm::make_candidate("steam-proton", "/l/" + c.text + "/pfx", c.text, "1" + c.text);
        const std::string shown = c.shown;
        EXPECT_EQ(wpm::_prefix_log_label(*prefix),
                  shown + ", Steam appid 1" + shown + ", source=steam-proton, path=/l/" + shown + "/pfx");
        EXPECT_EQ(wpm::_prefix_debug_label(*prefix), "display_name=" + shown + ", appid=1" + shown
                                                         + ", source=steam-proton, path=/l/" + shown + "/pfx");
        EXPECT_EQ(prefix->display_name, c.text);   // the candidate keeps the real name
    }
}

// The line that tells of an older record brought in names the prefix's folder: it stays one line, whatever the
// name holds.
TEST_F(WineAndProtonManagerManifestTest, APrefixPathStaysInsideTheImportLine)
{
    for (const auto& row : orvel_test::outside_text_rows("Game", "My Game", "Jeu «Été» 正面")) {
        SCOPED_TRACE(row.name);
        const fs::path pfx = make_prefix(home() / row.text / "pfx");
        write(wpm::_manifest_path(pfx), R"({"intended_npclient_mode": 1, "registry_changes": [], "files": []})");
        ASSERT_TRUE(wpm::_read_manifest(*wpm::make_candidate("bottles", pfx, "B")));
        EXPECT_NE(log().find("WineCompat: importing legacy prefix manifest for " + (home() / row.shown / "pfx").string()
                             + "\n"),
                  std::string::npos)
            << log();
    }
}

TEST_F(WineAndProtonManagerManifestTest, WritesFromTwoThreadsLoseNoRecord)
{
    constexpr int WRITES = 40;
    const auto a = wpm::make_candidate("custom", home() / "a");
    const auto b = wpm::make_candidate("custom", home() / "b");
    const auto worker = [](const wpm::WinePrefixCandidatePtr& prefix, int thread) {
        for (int i = 0; i < WRITES; ++i) {
            // A caller's own read-change-write holds the store's lock from the read to the rename.
            const wpm::ManifestTransaction held;
            Value record = wpm::_read_manifest(*prefix, held).value_or(Value::object());
            record["count"] = JsonFileUtils::coerce_int(JsonFileUtils::member(record, "count")) + 1;
            record["thread"] = thread;
            wpm::_write_manifest(*prefix, record, held);
        }
    };
    std::thread first(worker, a, 1);
    std::thread second(worker, b, 2);
    first.join();
    second.join();
    const Value scopes = stored()["scopes"];
    EXPECT_EQ(scopes[wpm::_install_scope_manifest_key_for_prefix(*a)]["count"], WRITES);
    EXPECT_EQ(scopes[wpm::_install_scope_manifest_key_for_prefix(*b)]["count"], WRITES);
}

TEST_F(WineAndProtonManagerManifestTest, PlainRecordWritesFromTwoThreadsKeepEveryRecord)
{
    constexpr int WRITES = 30;
    const auto worker = [this](const char* name) {
        for (int i = 0; i < WRITES; ++i)
            wpm::_write_manifest(*wpm::make_candidate("custom", home() / (name + std::to_string(i))), Value::object());
    };
    std::thread first(worker, "a");
    std::thread second(worker, "b");
    first.join();
    second.join();
    EXPECT_EQ(stored()["scopes"].size(), 2u * WRITES);
}

struct ForeignByteRecordCase {
    const char* name;
    const char* prefix_folder;   // below home
    const char* display_name;
    const char* runner_folder;   // below home
    const char* stored_prefix_folder;
    const char* stored_display_name;
    bool runner_stored;
};

class WineAndProtonManagerForeignByteRecordTest : public WineAndProtonManagerManifestTest,
                                                  public ::testing::WithParamInterface<ForeignByteRecordCase> {};

// A prefix, a name or a runner in Latin-1 bytes (a home folder so named) cannot go into the UTF-8 manifest as they
// are: the record is still written, and every other record kept.
TEST_P(WineAndProtonManagerForeignByteRecordTest, TheRecordIsWrittenAndTheOthersKept)
{
    const ForeignByteRecordCase& c = GetParam();
    const auto other = wpm::make_candidate("custom", make_prefix(home() / "other"), "Other");
    wpm::_write_manifest(*other, Value({{"intended_npclient_mode", 1}}));
    const fs::path pfx = make_prefix(home() / c.prefix_folder);
    const fs::path runner = make_executable(home() / c.runner_folder / "wine");
    const auto prefix = wpm::make_candidate("lutris", pfx, c.display_name, std::nullopt, runner);
    EXPECT_NO_THROW(wpm::_write_manifest(*prefix, Value({{"intended_npclient_mode", 2}})));

    const auto document = orvel_json::try_parse(read(manifest()));
    ASSERT_TRUE(document) << read(manifest());
    const Value& scopes = (*document)["scopes"];
    EXPECT_EQ(scopes[wpm::_install_scope_manifest_key_for_prefix(*other)]["intended_npclient_mode"], 1);
    const auto record = wpm::_read_manifest(*prefix);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["intended_npclient_mode"], 2);
    EXPECT_EQ((*record)["prefix_or_bottle_path"], (home() / c.stored_prefix_folder).string());
    EXPECT_EQ((*record)["display_name"], c.stored_display_name);
    EXPECT_EQ((*record)["runner_path"], c.runner_stored ? runner.string() : std::string());
    EXPECT_EQ(record->contains("resolved_runner_path"), c.runner_stored);
    const std::string warning = "WineCompat: the runner of the prefix " + wpm::_normalized_prefix_path(pfx).string()
        + " is not stored: its path is not UTF-8";
    EXPECT_EQ(log().find(warning) != std::string::npos, !c.runner_stored) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerForeignByteRecordTest, ::testing::Values(
    ForeignByteRecordCase{"DisplayName", "pfx", "caf\xe9", "bin", "pfx", "caf\xef\xbf\xbd", true},
    ForeignByteRecordCase{"PrefixFolder", "caf\xe9/pfx", "Game", "bin", "caf\xef\xbf\xbd/pfx", "Game", true},
    ForeignByteRecordCase{"RunnerFolder", "pfx", "Game", "caf\xe9/bin", "pfx", "Game", false}),
    [](const auto& info) { return std::string(info.param.name); });
