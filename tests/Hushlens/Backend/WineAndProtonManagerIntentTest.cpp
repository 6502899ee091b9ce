#include "tests/Hushlens/Backend/WineFixture.h"

using namespace wine_test;
using orvel_json::Value;

namespace {

constexpr std::int64_t NOW = 1800000000;

struct IntentReadCase {
    const char* name;
    const char* record_json;   // empty: no record
    NPClientInterfaceMode mode;
    bool not_installed;
};

class WineIntentReadTest : public ::testing::TestWithParam<IntentReadCase>
{
};

std::optional<Value> _record(const char* json)
{
    if (std::string(json).empty())
        return std::nullopt;
    return orvel_json::parse(json);
}

}   // namespace

TEST_P(WineIntentReadTest, ReadsModeAndFlagWithTheDefaultAsFallback)
{
    const auto record = _record(GetParam().record_json);
    EXPECT_EQ(wpm::_manifest_intended_npclient_mode(record, NPClientInterfaceMode::COMPATIBILITY), GetParam().mode);
    EXPECT_EQ(wpm::_manifest_intentionally_not_installed(record), GetParam().not_installed);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineIntentReadTest, ::testing::Values(
    IntentReadCase{"NoRecord", "", NPClientInterfaceMode::COMPATIBILITY, false},
    IntentReadCase{"Optimized", R"({"intended_npclient_mode": 2})", NPClientInterfaceMode::OPTIMIZED, false},
    IntentReadCase{"NotInstalled", R"({"intended_npclient_mode": 0, "intentionally_not_installed": true})",
                   NPClientInterfaceMode::NOT_INSTALLED, true},
    IntentReadCase{"TextTwo", R"({"intended_npclient_mode": "2"})", NPClientInterfaceMode::COMPATIBILITY, false},
    IntentReadCase{"Three", R"({"intended_npclient_mode": 3})", NPClientInterfaceMode::COMPATIBILITY, false},
    IntentReadCase{"MinusOne", R"({"intended_npclient_mode": -1})", NPClientInterfaceMode::COMPATIBILITY, false},
    IntentReadCase{"Null", R"({"intended_npclient_mode": null})", NPClientInterfaceMode::COMPATIBILITY, false},
    IntentReadCase{"FlagOne", R"({"intentionally_not_installed": 1})", NPClientInterfaceMode::COMPATIBILITY, true},
    IntentReadCase{"FlagZero", R"({"intentionally_not_installed": 0})", NPClientInterfaceMode::COMPATIBILITY, false},
    IntentReadCase{"FlagEmptyText", R"({"intentionally_not_installed": ""})", NPClientInterfaceMode::COMPATIBILITY,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DueCase {
    const char* name;
    const char* verified;   // JSON value of the verification time, relative to NOW when an integer
    bool due;
};

class WineDueRuleTest : public ::testing::TestWithParam<DueCase>
{
protected:
    WineDueRuleTest() { wpm::_set_unix_time_for_testing(NOW); }
    ~WineDueRuleTest() override { wpm::_set_unix_time_for_testing(std::nullopt); }
};

TEST_P(WineDueRuleTest, IsDueThirtyDaysAfterTheLastFullVerification)
{
    Value record = Value::object();
    if (std::string(GetParam().verified) != "missing")
        record["last_full_verification_unix_seconds"] = orvel_json::parse(GetParam().verified);
    EXPECT_EQ(wpm::_manifest_is_due_for_full_registry_verification(record), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineDueRuleTest, ::testing::Values(
    DueCase{"Missing", "missing", true},
    DueCase{"ExactlyThirtyDays", "1797408000", true},
    DueCase{"OneSecondLess", "1797408001", false},
    DueCase{"InTheFuture", "1800000100", false},
    DueCase{"WithAFraction", "1799999999.5", true},
    DueCase{"Text", "\"1799999999\"", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WineDueRuleNoRecordTest, APrefixWithoutRecordIsDue)
{
    EXPECT_TRUE(wpm::_manifest_is_due_for_full_registry_verification(std::nullopt));
}

class WineAndProtonManagerIntentTest : public WineTest
{
protected:
    WineAndProtonManagerIntentTest() { wpm::_set_unix_time_for_testing(NOW); }
    ~WineAndProtonManagerIntentTest() override { wpm::_set_unix_time_for_testing(std::nullopt); }

    wpm::WinePrefixCandidatePtr custom(const fs::path& folder)
    {
        return wpm::make_candidate("custom", make_prefix(folder), "Mine");
    }
};

TEST_F(WineAndProtonManagerIntentTest, EachIntentWriteStoresTheFourFieldsAsAGroup)
{
    const auto prefix = custom(home() / "pfx");
    wpm::record_wine_prefix_npclient_intent(*prefix, NPClientInterfaceMode::NOT_INSTALLED);
    auto record = wpm::_read_manifest(*prefix);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["intended_npclient_mode"], 0);
    EXPECT_EQ((*record)["intentionally_not_installed"], true);
    EXPECT_EQ((*record)["last_full_verification_unix_seconds"], NOW);
    EXPECT_EQ((*record)["schema_version"], 1);
    wpm::_set_unix_time_for_testing(NOW + 5);
    wpm::record_wine_prefix_npclient_intent(*prefix, NPClientInterfaceMode::COMPATIBILITY);
    record = wpm::_read_manifest(*prefix);
    EXPECT_EQ((*record)["intended_npclient_mode"], 1);
    EXPECT_EQ((*record)["intentionally_not_installed"], false);
    EXPECT_EQ((*record)["last_full_verification_unix_seconds"], NOW + 5);
}

TEST_F(WineAndProtonManagerIntentTest, ARunnerKeepsItsLinkAndRecordsItsTarget)
{
    const auto prefix = custom(home() / "pfx");
    const fs::path target = make_executable(home() / "runners" / "wine-8");
    fs::create_symlink(target, home() / "runners" / "wine");
    const auto result = wpm::record_wine_prefix_runner(*prefix, "~/runners/wine");
    ASSERT_TRUE(result.valid);
    const auto record = wpm::_read_manifest(*prefix);
    EXPECT_EQ((*record)["runner_path"], (home() / "runners" / "wine").string());
    EXPECT_EQ((*record)["resolved_runner_path"], fs::canonical(target).string());
    EXPECT_EQ(prefix->proton_or_wine_binary, home() / "runners" / "wine");
    const auto list = wpm::_load_custom_prefix_records();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].runner_path, (home() / "runners" / "wine").string());
}

TEST_F(WineAndProtonManagerIntentTest, ARelativeRunnerIsJoinedToTheWorkingFolder)
{
    const auto prefix = wpm::make_candidate("lutris", make_prefix(home() / "pfx"));
    make_executable(home() / "bin" / "wine");
    const fs::path previous = fs::current_path();
    fs::current_path(home());
    const auto result = wpm::record_wine_prefix_runner(*prefix, "bin/wine");
    fs::current_path(previous);
    ASSERT_TRUE(result.valid);
    EXPECT_EQ((*wpm::_read_manifest(*prefix))["runner_path"], (home() / "bin" / "wine").string());
    EXPECT_TRUE(wpm::_load_custom_prefix_records().empty());   // not a custom prefix
}

TEST_F(WineAndProtonManagerIntentTest, AnInvalidRunnerChangesNothing)
{
    const auto prefix = custom(home() / "pfx");
    const auto result = wpm::record_wine_prefix_runner(*prefix, (home() / "missing").string());
    EXPECT_FALSE(result.valid);
    EXPECT_FALSE(wpm::_read_manifest(*prefix));
    EXPECT_FALSE(prefix->proton_or_wine_binary);
    EXPECT_TRUE(wpm::_load_custom_prefix_records().empty());
}

// The manifest and the custom list are UTF-8: a runner named in other bytes could not be kept, so it is refused
// with its reason and nothing is stored, instead of a valid answer that leaves no runner behind.
TEST_F(WineAndProtonManagerIntentTest, ARunnerWhosePathIsNotUtf8IsRefusedAndNothingIsStored)
{
    const auto prefix = custom(home() / "pfx");
    const fs::path runner = make_executable(home() / "caf\xe9" / "bin" / "wine");
    const auto result = wpm::record_wine_prefix_runner(*prefix, runner.string());
    EXPECT_FALSE(result.valid);
    EXPECT_EQ(result.untranslated_error_message(),
              "Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: "
                  + (home() / "caf\\xe9" / "bin" / "wine").string());
    EXPECT_FALSE(wpm::_read_manifest(*prefix));
    EXPECT_FALSE(prefix->proton_or_wine_binary);
    EXPECT_TRUE(wpm::_load_custom_prefix_records().empty());
}

// Only the link is run again: its target's path, which the manifest cannot hold, is left out of the record.
TEST_F(WineAndProtonManagerIntentTest, ALinkIntoAFolderThatIsNotUtf8IsStoredWithoutItsTarget)
{
    const auto prefix = wpm::make_candidate("lutris", make_prefix(home() / "pfx"));
    const fs::path target = make_executable(home() / "caf\xe9" / "bin" / "wine");
    fs::create_directories(home() / "runners");
    fs::create_symlink(target, home() / "runners" / "wine");
    const auto result = wpm::record_wine_prefix_runner(*prefix, (home() / "runners" / "wine").string());
    ASSERT_TRUE(result.valid) << result.untranslated_error_message();
    const auto record = wpm::_read_manifest(*prefix);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["runner_path"], (home() / "runners" / "wine").string());
    EXPECT_FALSE(record->contains("resolved_runner_path"));
    EXPECT_EQ(prefix->proton_or_wine_binary, home() / "runners" / "wine");
}

TEST_F(WineAndProtonManagerIntentTest, ForgettingRemovesEveryEntryOfTheSamePlaceAndTheRecord)
{
    const auto prefix = custom(home() / "pfx");
    fs::create_symlink(home() / "pfx", home() / "link");
    wpm::_write_custom_prefix_records({{"~/pfx", "a", ""}, {(home() / "pfx").string() + "/", "b", ""},
                                       {(home() / "link").string(), "c", ""}, {(home() / "other").string(), "d", ""}});
    wpm::record_wine_prefix_npclient_intent(*prefix, NPClientInterfaceMode::OPTIMIZED);
    wpm::remove_custom_wine_prefix(*prefix);
    const auto list = wpm::_load_custom_prefix_records();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].display_name, "d");
    EXPECT_FALSE(wpm::_read_manifest(*prefix));
}
