#include "tests/Hushlens/Backend/WineFixture.h"

using namespace wine_test;
using orvel_json::Value;

namespace {

struct DwordCase {
    const char* name;
    std::optional<std::string> current;
    const char* expected;
    bool match;
};

class WineDwordMatchTest : public ::testing::TestWithParam<DwordCase>
{
};

}   // namespace

TEST_P(WineDwordMatchTest, ComparesNumbersByValueAndOtherTextsIgnoringCase)
{
    EXPECT_EQ(wpm::_registry_dword_values_match(GetParam().current, GetParam().expected), GetParam().match);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineDwordMatchTest, ::testing::Values(
    DwordCase{"LeadingZerosInHex", "0x0010", "0x10", true},
    DwordCase{"Decimal", "16", "0x10", true},
    DwordCase{"UpperCasePrefix", "0X10", "0x10", true},
    DwordCase{"DecimalWithLeadingZeroIsText", "010", "0x10", false},
    DwordCase{"Absent", std::nullopt, "0x10", false},
    DwordCase{"TextsDifferingInCase", "zz", "ZZ", true}),
    [](const auto& info) { return std::string(info.param.name); });

class WineAndProtonManagerBridgeTest : public WineTest
{
protected:
    WineAndProtonManagerBridgeTest()
    {
        _wine = install_fake_wine(home() / "wine" / "bin");
        _pfx = make_prefix(home() / "pfx");
    }
    void control(const std::string& json) const { write(_pfx / "fake_wine_control.json", json); }

    fs::path _wine;
    fs::path _pfx;
};

TEST_F(WineAndProtonManagerBridgeTest, ThePlanForAModulesFolderAndAContractFile)
{
    const auto edits = wpm::_desired_registry_edits("/home/user/interop/npclient", "/home/user/orv_comms.json");
    ASSERT_EQ(edits.size(), 5u);
    EXPECT_EQ(edits[0].at("orvel_value"), "Z:\\home\\user\\interop\\npclient\\");
    EXPECT_EQ(edits[1].at("orvel_value"), "Z:\\home\\user\\orv_comms.json");
    EXPECT_EQ(edits[2].at("orvel_value"), "URL:Orvel Eye Zevarez Protocol");
    EXPECT_EQ(edits[3].at("value_name"), "URL Protocol");
    EXPECT_EQ(edits[3].at("orvel_value"), "");
    EXPECT_EQ(edits[4].at("key"), "HKCU\\Software\\Classes\\orveleyetracker\\shell\\open\\command");
    EXPECT_EQ(edits[4].at("orvel_value"), "\"C:\\windows\\system32\\winebrowser.exe\" \"%1\"");
    const wpm::RegistryValues values = {"a", "b", "c", "d", "e"};
    EXPECT_EQ(wpm::_current_registry_value_from_edits(edits, values, std::string(wpm::ORVEL_URI_SCHEME_KEY), "URL Protocol"), "d");
    EXPECT_EQ(wpm::_current_registry_value_from_edits(edits, values, std::string(wpm::ORVEL_URI_SCHEME_KEY), ""), "c");
    EXPECT_FALSE(wpm::_current_registry_value_from_edits(edits, values, "HKCU\\X", ""));
}

TEST_F(WineAndProtonManagerBridgeTest, PriorValuesComeFromTheRecordThenFromTheLegacyList)
{
    const std::string key(wpm::NPCLIENT_LOCATION_KEY);
    const Value both = orvel_json::parse(R"({"previous_npclient_path": "C:\\old", "registry_changes": [
        {"key": "HKCU\\Software\\NaturalPoint\\NATURALPOINT\\NPClient Location", "value_name": "Path",
         "previous_value": "C:\\legacy"}]})");
    EXPECT_EQ(wpm::_previous_registry_value_from_manifest(both, "previous_npclient_path", key, "Path"), "C:\\old");
    Value null_entry = both;
    null_entry["previous_npclient_path"] = nullptr;
    EXPECT_FALSE(wpm::_previous_registry_value_from_manifest(null_entry, "previous_npclient_path", key, "Path"));
    Value legacy = both;
    legacy.erase("previous_npclient_path");
    EXPECT_EQ(wpm::_previous_registry_value_from_manifest(legacy, "previous_npclient_path", key, "Path"), "C:\\legacy");
    EXPECT_FALSE(wpm::_previous_registry_value_from_manifest(legacy, "previous_npclient_path", key, "path"));
    Value record = Value::object();
    wpm::_set_optional_previous_value(record, "previous_orv_comms_file", std::string());
    EXPECT_EQ(record["previous_orv_comms_file"], "");
    wpm::_set_optional_previous_value(record, "previous_orv_comms_file", std::nullopt);
    EXPECT_FALSE(record.contains("previous_orv_comms_file"));
}

TEST_F(WineAndProtonManagerBridgeTest, TheMismatchMessageQuotesBothValues)
{
    const wpm::RegistryEdit edit = {{"key", "K"}, {"value_name", "V"}, {"orvel_value", "T"}};
    EXPECT_EQ(wpm::_registry_edit_mismatch_message(edit, std::nullopt),
              "Wine registry value K\\V did not persist after writing. Expected 'T', found None.");
}

TEST_F(WineAndProtonManagerBridgeTest, ArgumentsFoldersAndTheImagePathWithBlanks)
{
    EXPECT_EQ(wpm::_bridge_service_argument_for_mode(NPClientInterfaceMode::COMPATIBILITY), "--bridge-service");
    EXPECT_EQ(wpm::_bridge_service_argument_for_mode(NPClientInterfaceMode::NOT_INSTALLED), "--presence-service");
    EXPECT_EQ(wpm::_compatibility_opentrack_dir_from_modules_dir("/x/opentrack/Modules"), fs::path("/x/opentrack"));
    EXPECT_EQ(wpm::_compatibility_opentrack_dir_from_modules_dir("/x/opentrack/modules2"), fs::path("/x/opentrack/modules2"));
    EXPECT_EQ(wpm::_bridge_service_image_path("/data/my bridge", NPClientInterfaceMode::COMPATIBILITY),
              "\"Z:\\data\\my bridge\\opentrack.exe\" --bridge-service");
}

TEST_F(WineAndProtonManagerBridgeTest, AWriteStopsAtTheFailingValue)
{
    control(R"({"fail_add": "DisplayName", "status": 1, "stdout": "x"})");
    const auto failure =
        wpm::_write_bridge_service_registration(_pfx, _wine, "/o", NPClientInterfaceMode::OPTIMIZED);
    EXPECT_EQ(failure, "wine reg add for " + std::string(wpm::BRIDGE_SERVICE_KEY) + "\\DisplayName failed (rc=1): x");
    fs::remove(_pfx / "fake_wine_control.json");
    const std::string key(wpm::BRIDGE_SERVICE_KEY);
    EXPECT_TRUE(wpm::_query_registry_value(_pfx, _wine, key, "ObjectName"));
    EXPECT_FALSE(wpm::_query_registry_value(_pfx, _wine, key, "Description"));
}

TEST_F(WineAndProtonManagerBridgeTest, TheReadBackChecksImagePathTypeAndStartOnly)
{
    ASSERT_FALSE(wpm::_write_bridge_service_registration(_pfx, _wine, "/o", NPClientInterfaceMode::OPTIMIZED));
    const std::string key(wpm::BRIDGE_SERVICE_KEY);
    wpm::_delete_registry_value(_pfx, _wine, key, "ErrorControl");
    EXPECT_TRUE(wpm::_query_bridge_service_registration_matches(_pfx, _wine, "/o", NPClientInterfaceMode::OPTIMIZED));
    EXPECT_FALSE(wpm::_query_bridge_service_registration_matches(_pfx, _wine, "/O", NPClientInterfaceMode::OPTIMIZED));
    EXPECT_NE(log().find("WineCompat: bridge service ImagePath mismatch after write: expected="), std::string::npos);
    EXPECT_FALSE(wpm::_remove_bridge_service_registration(_pfx, _wine));
    EXPECT_FALSE(wpm::_registry_key_exists(_pfx, _wine, key));
    EXPECT_FALSE(wpm::_remove_bridge_service_registration(_pfx, _wine));   // nothing left to remove
}

struct RemovalCase {
    const char* name;
    const char* control;
    std::optional<std::string> failure;
};

class WineBridgeRemovalTest : public WineAndProtonManagerBridgeTest, public ::testing::WithParamInterface<RemovalCase>
{
};

TEST_P(WineBridgeRemovalTest, AMissingKeyCountsAsRemoved)
{
    ASSERT_FALSE(wpm::_write_bridge_service_registration(_pfx, _wine, "/o", NPClientInterfaceMode::OPTIMIZED));
    control(GetParam().control);
    const auto failure = wpm::_remove_bridge_service_registration(_pfx, _wine);
    if (GetParam().failure)
        EXPECT_EQ(failure, "wine reg delete for " + std::string(wpm::BRIDGE_SERVICE_KEY) + *GetParam().failure);
    else
        EXPECT_FALSE(failure);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineBridgeRemovalTest, ::testing::Values(
    RemovalCase{"UnableToFind", R"({"fail_command": "delete", "status": 1, "stderr": "reg: Unable to find key"})",
                std::nullopt},
    RemovalCase{"NotFoundInOutput", R"({"fail_command": "delete", "status": 1, "stdout": "value not found"})",
                std::nullopt},
    RemovalCase{"ARunnerThatCannotRun",
                R"({"fail_command": "delete", "status": 127, )"
                R"("stderr": "/usr/bin/wine: 2: exec: /opt/gone/bin/wine64: not found"})",
                " failed (rc=127): the runner could not run: /usr/bin/wine: 2: exec: /opt/gone/bin/wine64: not found"},
    RemovalCase{"ARunnerThatCannotRunTheQueryEither",
                R"({"status": 127, "stderr": "/usr/bin/wine: line 2: wine64: command not found"})",
                " failed (rc=127): the runner could not run: /usr/bin/wine: line 2: wine64: command not found"},
    RemovalCase{"OnlyStandardErrorIsSearched",
                R"({"fail_command": "delete", "status": 5, "stderr": "denied", "stdout": "not found"})",
                " failed (rc=5): denied"}),
    [](const auto& info) { return std::string(info.param.name); });
