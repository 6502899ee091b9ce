#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include <fcntl.h>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/Json.h"
#include "Common/Utils/Template/Obfuscation.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/Info.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/Hushlens/Backend/ReadFailsOnce.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;
using orvel_json::Value;

namespace {

// The first start's file on Linux, as the property table gives it (hotkeys: Alt plus the key's Linux code).
const char* const FIRST_START_FILE = R"JSON({
    "Privacy View Enabled": false,
    "ShowOrvelInTrayPopup": true,
    "Effect Mode": "Blur",
    "Effect Blur Intensity": 50,
    "Effect Blur Fade": 50,
    "Effect Dim Intensity": 50,
    "Effect Dim Fade": 65,
    "Effect Shape": "Circular",
    "Effect Diameter": 50,
    "Effect Rectangle Width": 50,
    "Effect Rectangle Height": 50,
    "Presence Detection Enabled": false,
    "System Lock Timeout": 10,
    "Window Switching Enabled": false,
    "Window Switching Delay": 500,
    "GazePointerEnabled": false,
    "GazePointerForStreamingEnabled": false,
    "GazePointerColorRed": 123,
    "GazePointerColorGreen": 97,
    "GazePointerColorBlue": 255,
    "GazePointerColorAlpha": 255,
    "GazePointerRadiusPercentage": 13,
    "GazeFilteringAmount": 70,
    "HeadTrackingFilteringAmount": 70,
    "HeadTrackingTranslationBeta": -1.0,
    "HeadTrackingTranslationFcmin": -1.0,
    "HeadTrackingRotationBeta": -1.0,
    "HeadTrackingRotationFcmin": -1.0,
    "HeadRotationAdaptiveFilterExponent": 1.8,
    "HeadRotationAdaptiveFilterImportance": 1.0,
    "HeadRotationAdaptiveFilterMaxCutoffFreqHz": 10.0,
    "HeadStabilityOverride": -1.0,
    "HeadRotationAdaptiveFilterDeadzone": 0.0,
    "HeadRotationAdaptiveFilterRange": 11.0,
    "MouseJumpEnabled": false,
    "MouseJumpMode": 1,
    "MouseJumpPreviousVisualizationMode": 2,
    "Camera Tilt": 0,
    "Camera Position": "top",
    "Power Mode": 3,
    "Graphics Device": "",
    "EyesSelection": 0,
    "SinglePointCalibrationOverlayOpacityPercentage": 100,
    "MainScreenUid": "",
    "Camera Name": "",
    "CameraUid": "",
    "CameraExclusiveControl": true,
    "CameraFormat": "",
    "RevertMirroring": false,
    "NetworkTrackerConnectionMode": 1,
    "NetworkTrackerManualIP": "192.168.0.100",
    "DontShowAgainPrivacyInfo": false,
    "Mouse Warping Enabled": false,
    "MouseWarpingWarpOnTouchpadTouch": true,
    "EyeTrackingOverlayGuideShowAgain": true,
    "InGameCameraCurrentProfileIdV2": {"source": 2, "id": "Default Profile"},
    "RunAtStartup": true,
    "StartTrackerAtAppLaunch": false,
    "Language": "System Default",
    "AutomaticSoftwareUpdatesEnabled": false,
    "SoftwareUpdateChannel": "stable",
    "SoftwareUpdateNotificationDismissedBuildId": "",
    "SoftwareUpdateNotificationPermissionGuidanceDismissedStatus": "",
    "BetaOnlyUpdateChannelInitialized": false,
    "BundledReleaseNotesAcknowledgedBuildId": "",
    "FreetrackDeregisteredShowAgain": true,
    "HotkeyQuickRecalibrationActionHotkeys": [{"kind": 0, "native_code": 3014660, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}],
    "HotkeyTogglePrivacyViewActionHotkeys": [{"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}],
    "HotkeyOpenTrayActionHotkeys": [{"kind": 0, "native_code": 1310724, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}],
    "HotkeyMouseWarpingActionHotkeys": [{"kind": 0, "native_code": 3276804, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}],
    "HotkeyToggleInGameCameraActiveActionHotkeys": [{"kind": 0, "native_code": 1638404, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}],
    "HotkeyToggleInGameCameraZeroedActionHotkeys": [{"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}],
    "HotkeyToggleEyeTrackingOverlayActionHotkeys": [{"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}],
    "HotkeyToggleInGameCameraEyeTrackingEnabledActionHotkeys": [{"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}],
    "HotkeyToggleInGameCameraHeadTrackingEnabledActionHotkeys": [{"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}],
    "HotkeyToggleTrackerActionHotkeys": [{"kind": 0, "native_code": 2949124, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}, {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0}],
    "KeepSignedIn": false,
    "MixpanelUniqueId": "first-analytics-id",
    "AppVersion": "2.06.0003",
    "ImmersiveCameraDefaultSettingsSetOnceV2": false,
    "FreetrackRegistrationKeyValue": "",
    "FreetrackUninstalledByUser": false,
    "GameConnectionsOutputMode": 1,
    "GameConnectionsOpentrackUdpPort": 4242,
    "GameConnectionsWindowsNPClientInterfaceMode": 1,
    "GameInstallScopeDefaultNPClientInterfaceMode": 1,
    "ShowInGameCameraInfoBoxAboutDemoProfilesForNewUsers": true,
    "KeyboardGlobalHotkeysUnavailableLastRun": false,
    "KeyboardGlobalHotkeysRecoveryInfoDismissed": false
}
)JSON";

const char* const UNABLE_TO_SET = "Unable to set the following properties: ";
const char* const UNABLE_TO_LOAD = "TemplateSettingsManager::load : unable to load settings file with error -> ";

std::vector<std::string> keys_of(const Value& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// Counts saves (one rename each) and can refuse the target or the temporary file like a read-only file or folder.
class RecordingFileOperations : public FileOperations
{
public:
    enum class Refuse { Nothing, Target, Temporary };

    explicit RecordingFileOperations(Refuse refuse = Refuse::Nothing) : _refuse(refuse) {}

    int open(const char* path, int flags, mode_t mode) override
    {
        const bool temporary = std::string_view(path).ends_with(".tmp");
        const bool writing = (flags & (O_WRONLY | O_RDWR)) != 0;
        if (writing && ((_refuse == Refuse::Target && !temporary) || (_refuse == Refuse::Temporary && temporary))) {
            errno = EACCES;
            return -1;
        }
        return FileOperations::open(path, flags, mode);
    }
    int rename(const char* from, const char* to) override
    {
        ++renames;
        return FileOperations::rename(from, to);
    }

    int renames = 0;

private:
    Refuse _refuse;
};

class UserSettingsManagerTest : public orvel_test::ScratchHomeTest
{
protected:
    void SetUp() override
    {
        Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")},
                          {"version", QStringLiteral("2.06.0003")},
                          {"user_settings_version", QStringLiteral("1")}});
        SettingsConstants::reset_for_testing();
    }
    void TearDown() override
    {
        UserSettingsManager::reset_for_testing();
        UserSettingsManager::use_file_operations_for_testing(nullptr);
        SettingsConstants::reset_for_testing();
        Info::reset_for_testing();
    }

    fs::path folder() const { return home() / "user"; }
    fs::path settings_path() const { return folder() / "settings.bin"; }

    UserSettingsManager& construct(const std::string& analytics_id = "first-analytics-id",
                                   UserSettingsManager::ConfigureBackwardsCompatibilitySettings migration = {})
    {
        return UserSettingsManager::instance(folder().string(), std::move(migration), analytics_id);
    }

    // A second run of the application: the next construction starts afresh.
    void restart() { UserSettingsManager::reset_for_testing(); }

    void write_settings(const Value& values) const
    {
        fs::create_directories(folder());
        const std::string text = orvel_json::dump(values);
        _scratch.write_file("user/settings.bin", Obfuscation::obfuscate_str_to_bytes(text));
    }
    std::string file_text() const
    {
        return Obfuscation::deobfuscate_bytes_to_str(orvel_test::ScratchFolder::read_file(settings_path()));
    }
    Value file_values() const { return orvel_json::parse(file_text()); }

    static Value first_start_values() { return orvel_json::parse(FIRST_START_FILE); }

    orvel_test::LogCapture log;
};

std::string _stored_value_text(const Value& value)
{
    return orvel_json::dump(value);
}

// ---- Construction ---------------------------------------------------------------------------------------------

TEST_F(UserSettingsManagerTest, FirstStartWritesEveryPropertyInTableOrderWithItsKindAndDefault)
{
    UserSettingsManager& store = construct();

    EXPECT_FALSE(store.settings_file_existed_at_startup());
    EXPECT_EQ(store.app_version_at_startup(), "");
    EXPECT_EQ(store.name(), "Orvel Eye Zevarez");
    EXPECT_EQ(store.version(), "1");
    const Value expected = first_start_values();
    const Value written = file_values();
    ASSERT_EQ(keys_of(written), keys_of(expected));
    EXPECT_EQ(keys_of(written), UserSettingsManager::property_keys());
    for (const auto& [key, value] : expected.items()) {
        EXPECT_EQ(orvel_json::kind_of(written[key]), orvel_json::kind_of(value)) << key;
        EXPECT_EQ(written[key], value) << key;
    }
    // Reals keep their fraction in the file.
    EXPECT_NE(file_text().find("\"HeadTrackingTranslationBeta\": -1.0,"), std::string::npos);
    EXPECT_NE(file_text().find("\"Camera Tilt\": 0,"), std::string::npos);
}

TEST_F(UserSettingsManagerTest, SecondStartReportsTheEarlierRunAndKeepsTheFirstAnalyticsId)
{
    construct("first-analytics-id");
    restart();
    UserSettingsManager& store = construct("second-analytics-id");

    EXPECT_TRUE(store.settings_file_existed_at_startup());
    EXPECT_EQ(store.app_version_at_startup(), "2.06.0003");
    EXPECT_EQ(std::get<Value>(store.getProperty(UserSettingsManager::MixpanelUniqueId)), "first-analytics-id");
    // The first start stored its true; only the default changes with an existing file.
    EXPECT_EQ(file_values()[UserSettingsManager::ShowInGameCameraInfoBoxAboutDemoProfilesForNewUsers], true);
}

TEST_F(UserSettingsManagerTest, EarlierVersionsFileIsReportedAndRewrittenWithTheRunningVersion)
{
    write_settings(Value{{"AppVersion", "2.05.0001"}});
    UserSettingsManager& store = construct("given-id");

    EXPECT_TRUE(store.settings_file_existed_at_startup());
    EXPECT_EQ(store.app_version_at_startup(), "2.05.0001");
    const Value written = file_values();
    EXPECT_EQ(written["AppVersion"], "2.06.0003");
    // An existing file without the key: the demo info box is not for new users.
    EXPECT_EQ(written[UserSettingsManager::ShowInGameCameraInfoBoxAboutDemoProfilesForNewUsers], false);
    EXPECT_EQ(written[UserSettingsManager::MixpanelUniqueId], "given-id");
}

TEST_F(UserSettingsManagerTest, ValuesOfTheWrongKindKeepTheDefaultsAndAreNamedInFileOrderInOneWarning)
{
    write_settings(Value{{"Camera Tilt", 5.5},
                         {"Undeclared Key", 3},
                         {"Effect Blur Intensity", "50"},
                         {"HeadStabilityOverride", 1},
                         {"Privacy View Enabled", 1},
                         {"InGameCameraCurrentProfileIdV2", "Default Profile"},
                         {"Power Mode", 2}});
    construct();

    const Value expected = first_start_values();
    const Value written = file_values();
    for (const char* key : {"Camera Tilt", "Effect Blur Intensity", "HeadStabilityOverride", "Privacy View Enabled",
                            "InGameCameraCurrentProfileIdV2"})
        EXPECT_EQ(_stored_value_text(written[key]), _stored_value_text(expected[key])) << key;
    EXPECT_EQ(written["Power Mode"], 2);
    EXPECT_FALSE(written.contains("Undeclared Key"));
    EXPECT_EQ(log.count(UNABLE_TO_SET), 1) << log.text();
    EXPECT_NE(log.text().find(std::string(UNABLE_TO_SET) + "['Camera Tilt', 'Effect Blur Intensity', "
                                                           "'HeadStabilityOverride', 'Privacy View Enabled', "
                                                           "'InGameCameraCurrentProfileIdV2']"),
              std::string::npos)
        << log.text();
    EXPECT_EQ(log.text().find("Undeclared Key"), std::string::npos);
}

TEST_F(UserSettingsManagerTest, VariantConstantsReplacedBeforeConstructionAreTheDefaults)
{
    SettingsConstants::replace_with_variant_constants({{"DIM_FADE_DEFAULT_VALUE", std::int64_t{80}}});
    construct();

    EXPECT_EQ(file_values()["Effect Dim Fade"], 80);
}

// Step 9 saves only when the number of loaded keys differs from the number of properties; step 11 saves only when
// the file then still differs from the store (a file written at the running version holding other keys, or at an
// earlier version), so an incomplete file is saved twice when its version changes too.
struct SaveCountCase {
    const char* name;
    bool drop_key;
    bool add_unclaimed_key;
    bool no_file;
    bool earlier_version;
    int saves;
};
class SaveCountTest : public UserSettingsManagerTest, public ::testing::WithParamInterface<SaveCountCase> {};

TEST_P(SaveCountTest, SavesAtLoadOnlyWhenTheCountsDiffer)
{
    const SaveCountCase& row = GetParam();
    if (!row.no_file) {
        Value values = first_start_values();
        if (row.drop_key)
            values.erase(UserSettingsManager::CameraFormat);
        if (row.add_unclaimed_key)
            values["Unclaimed"] = true;
        values[UserSettingsManager::CameraUid] = "kept-camera";
        if (row.earlier_version)
            values["AppVersion"] = "2.05.0001";
        write_settings(values);
    }
    RecordingFileOperations operations;
    UserSettingsManager::use_file_operations_for_testing(&operations);
    construct();

    EXPECT_EQ(operations.renames, row.saves);
    const Value written = file_values();
    EXPECT_EQ(keys_of(written), UserSettingsManager::property_keys());
    if (!row.no_file) {
        EXPECT_EQ(written[UserSettingsManager::CameraUid], "kept-camera");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveCountTest, ::testing::Values(
    SaveCountCase{"ExactlyTheRegisteredKeys", false, false, false, false, 0},
    SaveCountCase{"ExactlyTheRegisteredKeysOfAnEarlierVersion", false, false, false, true, 1},
    SaveCountCase{"OneUnclaimedOneMissing", true, true, false, false, 1},
    SaveCountCase{"OneMissing", true, false, false, false, 1},
    SaveCountCase{"OneMissingOfAnEarlierVersion", true, false, false, true, 2},
    SaveCountCase{"OneUnclaimedExtra", false, true, false, false, 1},
    SaveCountCase{"NoFile", false, false, true, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserSettingsManagerTest, MigrationLegacyKeyIsDroppedWhenAbsentAndWrittenBackWhenPresent)
{
    const auto migration = [](UserSettingsManager& store) {
        store._add("ConvertedFromReleaseFlag", Value(false));
        store._add("InGameCameraCurrentProfileId", Value("legacy"), {}, true);
    };
    construct("id", migration);
    std::vector<std::string> expected_keys = UserSettingsManager::property_keys();
    expected_keys.push_back("ConvertedFromReleaseFlag");
    EXPECT_EQ(keys_of(file_values()), expected_keys);

    restart();
    Value values = file_values();
    values["InGameCameraCurrentProfileId"] = "Old Profile";
    write_settings(values);
    UserSettingsManager& store = construct("id", migration);

    expected_keys.push_back("InGameCameraCurrentProfileId");
    EXPECT_EQ(keys_of(file_values()), expected_keys);
    EXPECT_EQ(file_values()["InGameCameraCurrentProfileId"], "Old Profile");
    // The legacy key is not of the profile family: read as stored.
    EXPECT_EQ(std::get<Value>(store.getProperty("InGameCameraCurrentProfileId")), "Old Profile");
}

TEST_F(UserSettingsManagerTest, CorruptFileIsMovedAsideWholeAndReplacedByDefaults)
{
    const std::string garbage = "\x01\x02 not a settings file {";
    fs::create_directories(folder());
    _scratch.write_file("user/settings.bin", garbage);
    UserSettingsManager& store = construct();

    EXPECT_EQ(log.count(UNABLE_TO_LOAD), 1) << log.text();
    EXPECT_EQ(store.app_version_at_startup(), "");
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder())) {
        if (entry.path().filename().string().starts_with("settings.bin.corrupt-"))
            aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(aside.front()), garbage);
    EXPECT_EQ(keys_of(file_values()), UserSettingsManager::property_keys());
}

TEST_F(UserSettingsManagerTest, ASettingsFileWhoseReadFailsOnceIsStillThereForTheNextStart)
{
    Value values = first_start_values();
    values[UserSettingsManager::CameraUid] = "kept-camera";
    values[UserSettingsManager::PrivacyViewEnabled] = true;
    write_settings(values);
    const std::string stored = orvel_test::ScratchFolder::read_file(settings_path());
    orvel_test::fail_next_read_of(settings_path());
    construct();
    ASSERT_FALSE(orvel_test::next_read_still_to_fail()) << "the store never read its file";
    EXPECT_EQ(log.count(UNABLE_TO_LOAD), 1) << log.text();

    // In place or kept beside: what the user had set is on disk still.
    std::vector<std::string> on_disk;
    for (const auto& entry : fs::directory_iterator(folder())) {
        if (entry.path().filename().string().starts_with("settings.bin"))
            on_disk.push_back(orvel_test::ScratchFolder::read_file(entry.path()));
    }
    EXPECT_NE(std::find(on_disk.begin(), on_disk.end(), stored), on_disk.end())
        << "the values set are gone from the disk: " << on_disk.size() << " settings file(s), none with them";
}

TEST_F(UserSettingsManagerTest, ALaterStartOfTheSameVersionWritesNothing)
{
    construct();
    const std::string first = orvel_test::ScratchFolder::read_file(settings_path());
    restart();
    RecordingFileOperations operations;
    UserSettingsManager::use_file_operations_for_testing(&operations);
    construct();
    EXPECT_EQ(operations.renames, 0);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(settings_path()), first);
}

TEST_F(UserSettingsManagerTest, AFileWhoseEveryValueIsRefusedIsKeptBesideBeforeTheDefaultsReplaceIt)
{
    Value values = Value::object();
    for (const std::string& key : UserSettingsManager::property_keys())
        values[key] = nullptr;   // refused by every property
    write_settings(values);
    const std::string stored = orvel_test::ScratchFolder::read_file(settings_path());
    construct();

    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder())) {
        if (entry.path().filename().string().starts_with("settings.bin.corrupt-"))
            kept.push_back(entry.path());
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(kept.front()), stored);
    EXPECT_EQ(file_values()[UserSettingsManager::AppVersion], "2.06.0003");
}

// Root ignores permission bits, so the refusal is injected at the file layer.
struct RefusedCase { const char* name; RecordingFileOperations::Refuse refuse; };
class RefusedWriteTest : public UserSettingsManagerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedWriteTest, ConstructionKeepsWhatItReadInMemoryAndLeavesTheFile)
{
    Value values = first_start_values();
    values["AppVersion"] = "2.05.0001";
    values[UserSettingsManager::CameraUid] = "kept-camera";
    write_settings(values);
    const std::string before = orvel_test::ScratchFolder::read_file(settings_path());
    RecordingFileOperations operations(GetParam().refuse);
    UserSettingsManager::use_file_operations_for_testing(&operations);

    UserSettingsManager* store = nullptr;
    ASSERT_NO_THROW(store = &construct());
    EXPECT_EQ(std::get<Value>(store->getProperty(UserSettingsManager::CameraUid)), "kept-camera");
    EXPECT_EQ(store->app_version_at_startup(), "2.05.0001");
    EXPECT_EQ(store->save_failure_reason(), std::optional<std::string>("Permission denied"));
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(settings_path()), before);
    EXPECT_FALSE(fs::exists(folder() / "settings.bin.tmp"));
    EXPECT_EQ(log.count("TemplateSettingsManager::save : unable to save settings file with error -> "), 1)
        << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedWriteTest, ::testing::Values(
    RefusedCase{"ReadableFileNotWritable", RecordingFileOperations::Refuse::Target},
    RefusedCase{"FolderRefusesTheTemporaryFile", RecordingFileOperations::Refuse::Temporary}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserSettingsManagerTest, FolderAtTheSettingsPathLeavesTheStoreInMemory)
{
    fs::create_directories(settings_path());
    UserSettingsManager* store = nullptr;
    ASSERT_NO_THROW(store = &construct());
    EXPECT_EQ(store->save_failure_reason(), std::optional<std::string>("Is a directory"));
    EXPECT_EQ(std::get<Value>(store->getProperty(UserSettingsManager::AppVersion)), "2.06.0003");
    EXPECT_TRUE(fs::is_directory(settings_path()));
}

TEST_F(UserSettingsManagerTest, AUserFolderThatCannotBeMadeLeavesTheStoreInMemory)
{
    _scratch.write_file("user", "a file where the user folder belongs");
    UserSettingsManager* store = nullptr;
    ASSERT_NO_THROW(store = &construct());
    EXPECT_EQ(store->save_failure_reason(), std::optional<std::string>("Not a directory"));
    EXPECT_EQ(store->save_failure_path(), std::optional<std::string>(folder().string()));
    EXPECT_TRUE(store->is_behind());
    EXPECT_EQ(std::get<Value>(store->getProperty(UserSettingsManager::AppVersion)), "2.06.0003");
    store->setProperty(UserSettingsManager::CameraUid, Value("in-memory"));
    EXPECT_EQ(std::get<Value>(store->getProperty(UserSettingsManager::CameraUid)), "in-memory");
    EXPECT_EQ(log.count("TemplateSettingsManager::save : unable to save settings file with error -> "), 1)
        << log.text();
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(folder()), "a file where the user folder belongs");
}

TEST_F(UserSettingsManagerTest, SecondConstructionReturnsTheFirstInstanceAndWritesNothing)
{
    UserSettingsManager& first = construct("first");
    const fs::path other = home() / "other";
    UserSettingsManager& second =
        UserSettingsManager::instance(other.string(), UserSettingsManager::ConfigureBackwardsCompatibilitySettings(),
                                      std::string("second"));

    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&UserSettingsManager::instance(), &first);
    EXPECT_FALSE(fs::exists(other));
    EXPECT_EQ(std::get<Value>(second.getProperty(UserSettingsManager::MixpanelUniqueId)), "first");
}

// ---- Converted access -----------------------------------------------------------------------------------------

const HotkeySpecification ALT_Q{GameInputDeviceKind::Keyboard, (24 << 16) | 4};
const HotkeySpecification PAD_A = HotkeySpecification::from_numbers(2, 1, 2, 1, 0x045e, 0x028e);

TEST_F(UserSettingsManagerTest, ReadsConvertTheTwoFamiliesAndLeaveOtherValuesAsStored)
{
    UserSettingsManager& store = construct();
    const auto values = store.getConvertedProperties({UserSettingsManager::HotkeyOpenTrayActionHotkeys,
                                                      UserSettingsManager::InGameCameraCurrentProfileId,
                                                      UserSettingsManager::RunAtStartup, "Undeclared"});

    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].first, UserSettingsManager::HotkeyOpenTrayActionHotkeys);
    EXPECT_EQ(std::get<HotkeyActionHotkeys>(values[0].second),
              HotkeyActionHotkeys(HotkeySpecification{GameInputDeviceKind::Keyboard, (20 << 16) | 4},
                                  HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION));
    EXPECT_EQ(std::get<InGameCameraProfileId>(values[1].second),
              InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile")));
    EXPECT_EQ(std::get<Value>(values[2].second), true);
    EXPECT_TRUE(std::get<Value>(values[3].second).is_null());
}

TEST_F(UserSettingsManagerTest, WritingRecordsStoresTheirFormsAndReadsThemBackEqual)
{
    UserSettingsManager& store = construct();
    const HotkeyActionHotkeys hotkeys(PAD_A, ALT_Q, HOTKEY_INVALID_SPECIFICATION);
    const InGameCameraProfileId workshop(InGameCameraProfileSource::STEAM, std::int64_t{9007199254740993});
    const UserSettingsManager::ConvertedValues given{
        {UserSettingsManager::HotkeyToggleTrackerActionHotkeys, hotkeys},
        {UserSettingsManager::InGameCameraCurrentProfileId, workshop}};
    store.setProperties(given);

    EXPECT_TRUE(std::holds_alternative<HotkeyActionHotkeys>(given[0].second));   // the caller's map is untouched
    const Value written = file_values();
    EXPECT_EQ(written[UserSettingsManager::HotkeyToggleTrackerActionHotkeys],
              orvel_json::parse(R"([{"kind": 2, "native_code": 1, "label": 2, "button_mask": 1, "vendor_id": 1118,
                                     "product_id": 654},
                                    {"kind": 0, "native_code": 1572868, "label": 0, "button_mask": 0, "vendor_id": 0,
                                     "product_id": 0},
                                    {"kind": 0, "native_code": 0, "label": 0, "button_mask": 0, "vendor_id": 0,
                                     "product_id": 0}])"));
    EXPECT_EQ(written[UserSettingsManager::InGameCameraCurrentProfileId],
              orvel_json::parse(R"({"source": 1, "id": 9007199254740993})"));
    EXPECT_EQ(std::get<HotkeyActionHotkeys>(store.getProperty(UserSettingsManager::HotkeyToggleTrackerActionHotkeys)),
              hotkeys);
    EXPECT_EQ(std::get<InGameCameraProfileId>(store.getProperty(UserSettingsManager::InGameCameraCurrentProfileId)),
              workshop);
}

TEST_F(UserSettingsManagerTest, StoredFormArrayOfFiveIsKeptUntilSetAndReadAsItsFirstThree)
{
    UserSettingsManager& store = construct();
    Value five = Value::array();
    for (int code = 1; code <= 5; ++code)
        five.push_back(UserSettingsManager::hotkey_spec_to_json_dict(HotkeySpecification{GameInputDeviceKind::Keyboard, code}));
    store.setProperty(UserSettingsManager::HotkeyOpenTrayActionHotkeys, five);

    EXPECT_EQ(file_values()[UserSettingsManager::HotkeyOpenTrayActionHotkeys].size(), 5u);
    EXPECT_EQ(std::get<HotkeyActionHotkeys>(store.getProperty(UserSettingsManager::HotkeyOpenTrayActionHotkeys)),
              HotkeyActionHotkeys(HotkeySpecification{GameInputDeviceKind::Keyboard, 1},
                                  HotkeySpecification{GameInputDeviceKind::Keyboard, 2},
                                  HotkeySpecification{GameInputDeviceKind::Keyboard, 3}));
}

TEST_F(UserSettingsManagerTest, RecordForAnotherPropertyIsRefusedWithTheWarningAndOthersAreStored)
{
    UserSettingsManager& store = construct();
    store.setProperties({{UserSettingsManager::RunAtStartup,
                          HotkeyActionHotkeys(ALT_Q, HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION)},
                         {UserSettingsManager::HotkeyOpenTrayActionHotkeys,
                          InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("x"))},
                         {UserSettingsManager::CameraName, Value("Desk camera")}});

    EXPECT_EQ(log.count(std::string(UNABLE_TO_SET) + "['RunAtStartup', 'HotkeyOpenTrayActionHotkeys']"), 1)
        << log.text();
    EXPECT_EQ(file_values()[UserSettingsManager::RunAtStartup], true);
    EXPECT_EQ(file_values()["Camera Name"], "Desk camera");
}

TEST_F(UserSettingsManagerTest, WriteWithoutSavingStaysInMemory)
{
    UserSettingsManager& store = construct();
    const std::string before = file_text();
    store.setProperty(UserSettingsManager::HotkeyMouseWarpingActionHotkeys,
                      HotkeyActionHotkeys(ALT_Q, ALT_Q, ALT_Q), false, false);

    EXPECT_EQ(file_text(), before);
    EXPECT_EQ(std::get<HotkeyActionHotkeys>(store.getProperty(UserSettingsManager::HotkeyMouseWarpingActionHotkeys)),
              HotkeyActionHotkeys(ALT_Q, ALT_Q, ALT_Q));
}

TEST(UserSettingsManagerKeysTest, ConstantsHoldTheStoredKeysAndTheFamiliesTheirKeys)
{
    EXPECT_STREQ(UserSettingsManager::GazeOverlayEnabled, "GazePointerEnabled");
    EXPECT_STREQ(UserSettingsManager::InGameCameraCurrentProfileId, "InGameCameraCurrentProfileIdV2");
    EXPECT_STREQ(UserSettingsManager::ImmersiveCameraDefaultSettingsSetOnce, "ImmersiveCameraDefaultSettingsSetOnceV2");
    EXPECT_STREQ(UserSettingsManager::PowerMode, "Power Mode");
    EXPECT_EQ(UserSettingsManager::property_keys().size(), 89u);
    EXPECT_EQ(std::set<std::string>(UserSettingsManager::property_keys().begin(),
                                    UserSettingsManager::property_keys().end()).size(), 89u);
    EXPECT_EQ(UserSettingsManager::_HOTKEY_ACTION_HOTKEYS_PROPERTIES.size(), 10u);
    EXPECT_TRUE(UserSettingsManager::_HOTKEY_ACTION_HOTKEYS_PROPERTIES.contains("HotkeyToggleTrackerActionHotkeys"));
    EXPECT_EQ(UserSettingsManager::_IN_GAME_CAMERA_PROFILE_ID_PROPERTIES,
              (std::set<std::string, std::less<>>{"InGameCameraCurrentProfileIdV2"}));
}

// ---- Conversions ----------------------------------------------------------------------------------------------

struct IntegerCase { const char* name; const char* json; std::optional<std::int64_t> expected; };
class IntegerReadingTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerReadingTest, ReadsWhatTheRuleAllowsAndNothingElse)
{
    EXPECT_EQ(UserSettingsManager::_read_integer(orvel_json::parse(GetParam().json)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegerReadingTest, ::testing::Values(
    IntegerCase{"Integer", "42", 42},
    IntegerCase{"NegativeInteger", "-7", -7},
    IntegerCase{"LargestUnsigned64BitInteger", "9223372036854775807", INT64_MAX},
    IntegerCase{"BeyondSixtyFourBits", "18446744073709551616", std::nullopt},
    IntegerCase{"FractionTruncated", "12.9", 12},
    IntegerCase{"NegativeFractionTowardZero", "-12.9", -12},
    IntegerCase{"True", "true", 1},
    IntegerCase{"False", "false", 0},
    IntegerCase{"DigitText", "\"1\"", 1},
    IntegerCase{"SignedTextWithBlanks", "\" -3 \"", -3},
    IntegerCase{"PlusSign", "\"+5\"", 5},
    IntegerCase{"Underscores", "\"1_000\"", std::nullopt},
    IntegerCase{"Word", "\"Keyboard\"", std::nullopt},
    IntegerCase{"FractionText", "\"1.5\"", std::nullopt},
    IntegerCase{"EmptyText", "\"\"", std::nullopt},
    IntegerCase{"OnlySign", "\"-\"", std::nullopt},
    IntegerCase{"TextBeyondSixtyFourBits", "\"99999999999999999999\"", std::nullopt},
    IntegerCase{"HugeReal", "1e300", std::nullopt},
    IntegerCase{"Null", "null", std::nullopt},
    IntegerCase{"Array", "[1]", std::nullopt},
    IntegerCase{"Object", "{}", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IntegerReadingNanTest, NanAndInfinityAreUnreadable)
{
    EXPECT_EQ(UserSettingsManager::_read_integer(Value(std::nan(""))), std::nullopt);
    EXPECT_EQ(UserSettingsManager::_read_integer(Value(INFINITY)), std::nullopt);
}

struct BindingCase { const char* name; const char* json; HotkeySpecification expected; };
class BindingReadingTest : public ::testing::TestWithParam<BindingCase> {};

TEST_P(BindingReadingTest, ReadsOneBindingOrTheEmptySlot)
{
    EXPECT_EQ(UserSettingsManager::json_dict_to_hotkey_spec(orvel_json::parse(GetParam().json)), GetParam().expected);
}

const HotkeySpecification KEY_12{GameInputDeviceKind::Keyboard, 12};

INSTANTIATE_TEST_SUITE_P(Cases, BindingReadingTest, ::testing::Values(
    BindingCase{"AllSix", R"({"kind": 2, "native_code": 1, "label": 2, "button_mask": 1, "vendor_id": 1118,
                              "product_id": 654})", PAD_A},
    BindingCase{"EmptyObject", "{}", HotkeySpecification{}},
    BindingCase{"OnlyNativeCode", R"({"native_code": 12})", KEY_12},
    BindingCase{"FractionalNativeCode", R"({"native_code": 12.9})", KEY_12},
    BindingCase{"TrueNativeCode", R"({"native_code": true})", HotkeySpecification{GameInputDeviceKind::Keyboard, 1}},
    BindingCase{"NullNativeCode", R"({"native_code": null})", HOTKEY_INVALID_SPECIFICATION},
    BindingCase{"KindAsName", R"({"kind": "Keyboard", "native_code": 12})", HOTKEY_INVALID_SPECIFICATION},
    BindingCase{"KindAsDigitText", R"({"kind": "1", "native_code": 12})",
                HotkeySpecification{GameInputDeviceKind::Mouse, 12}},
    BindingCase{"UnknownKind", R"({"kind": 99, "native_code": 12})", HOTKEY_INVALID_SPECIFICATION},
    BindingCase{"UnknownLabel", R"({"label": 999, "native_code": 12})", HOTKEY_INVALID_SPECIFICATION},
    BindingCase{"VendorIdBeyondItsField", R"({"vendor_id": 65536, "native_code": 12})", HOTKEY_INVALID_SPECIFICATION},
    BindingCase{"NativeCodeBeyondItsField", R"({"native_code": 4294967296})", HOTKEY_INVALID_SPECIFICATION},
    BindingCase{"CamelCaseMemberIgnored", R"({"buttonMask": 4, "native_code": 12})", KEY_12},
    BindingCase{"Number", "5", HOTKEY_INVALID_SPECIFICATION},
    BindingCase{"Text", "\"Alt+X\"", HOTKEY_INVALID_SPECIFICATION},
    BindingCase{"Null", "null", HOTKEY_INVALID_SPECIFICATION},
    BindingCase{"Array", "[0, 12]", HOTKEY_INVALID_SPECIFICATION}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HotkeyListConversionTest, WorkedExampleReadsThreeSlotsAndWritesThreeSixMemberObjects)
{
    const Value stored = orvel_json::parse(R"([
        {"kind": 0, "native_code": 2949124, "label": 0, "button_mask": 0, "vendor_id": 0, "product_id": 0},
        {"kind": "Keyboard", "native_code": 7},
        {"native_code": 9},
        {"kind": 1, "native_code": 1}])");
    const HotkeyActionHotkeys read = UserSettingsManager::_storage_value_to_hotkey_action_hotkeys(stored);

    EXPECT_EQ(read, HotkeyActionHotkeys(HotkeySpecification{GameInputDeviceKind::Keyboard, 2949124},
                                        HOTKEY_INVALID_SPECIFICATION,
                                        HotkeySpecification{GameInputDeviceKind::Keyboard, 9}));
    const Value written = UserSettingsManager::_hotkey_action_hotkeys_to_storage_value(read);
    ASSERT_EQ(written.size(), 3u);
    for (const Value& binding : written)
        EXPECT_EQ(keys_of(binding),
                  (std::vector<std::string>{"kind", "native_code", "label", "button_mask", "vendor_id", "product_id"}));
    EXPECT_EQ(UserSettingsManager::_storage_value_to_hotkey_action_hotkeys(written), read);
}

TEST(HotkeyListConversionTest, ShortEmptyAndDamagedListsFillEmptySlots)
{
    const HotkeyActionHotkeys empty(HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION,
                                    HOTKEY_INVALID_SPECIFICATION);
    EXPECT_EQ(UserSettingsManager::_storage_value_to_hotkey_action_hotkeys(Value::array()), empty);
    EXPECT_EQ(UserSettingsManager::_storage_value_to_hotkey_action_hotkeys(Value()), empty);
    EXPECT_EQ(UserSettingsManager::_storage_value_to_hotkey_action_hotkeys(orvel_json::parse(R"([5, {"native_code": 12}])")),
              HotkeyActionHotkeys(HOTKEY_INVALID_SPECIFICATION, KEY_12, HOTKEY_INVALID_SPECIFICATION));
    EXPECT_EQ(UserSettingsManager::_hotkey_action_hotkeys_to_storage_value(
                  UserSettingsManager::_default_keyboard_hotkey_action_hotkeys(0)),
              UserSettingsManager::_hotkey_action_hotkeys_to_storage_value(empty));
    EXPECT_EQ(UserSettingsManager::_default_keyboard_hotkey_action_hotkeys(2949124).hotkey_1(),
              (HotkeySpecification{GameInputDeviceKind::Keyboard, 2949124}));
}

struct ProfileCase { const char* name; const char* json; InGameCameraProfileId expected; bool warns; };
class ProfileReadingTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileReadingTest, ReadsTheProfileIdOrNoProfileSelected)
{
    orvel_test::LogCapture log;
    EXPECT_EQ(UserSettingsManager::_storage_value_to_in_game_camera_profile_id(orvel_json::parse(GetParam().json)),
              GetParam().expected);
    EXPECT_EQ(log.count("unreadable profile id in 'InGameCameraCurrentProfileIdV2'"), GetParam().warns ? 1 : 0)
        << log.text();
    if (GetParam().warns) {
        orvel_json::WriteOptions one_line;
        one_line.indent = 0;
        std::string stored = orvel_json::dump(orvel_json::parse(GetParam().json), one_line);
        std::erase(stored, '\n');
        EXPECT_EQ(log.count(stored), 1) << log.text();
    }
}

const InGameCameraProfileId NO_PROFILE(InGameCameraProfileSource::LOCAL, std::string());

INSTANTIATE_TEST_SUITE_P(Cases, ProfileReadingTest, ::testing::Values(
    ProfileCase{"DefaultProfile", R"({"source": 2, "id": "Default Profile"})",
                InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile")), false},
    ProfileCase{"SteamIdText", R"({"source": 1, "id": "123"})",
                InGameCameraProfileId(InGameCameraProfileSource::STEAM, std::int64_t{123}), false},
    ProfileCase{"MirrorRealId", R"({"source": 3, "id": 42.0})",
                InGameCameraProfileId(InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR, std::int64_t{42}), false},
    ProfileCase{"OnlyNumericId", R"({"id": 5})", InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("5")),
                false},
    ProfileCase{"NoId", R"({"source": 0})", NO_PROFILE, false},
    ProfileCase{"ExtraMembersIgnored", R"({"source": 0, "id": "abc", "name": "x"})",
                InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("abc")), false},
    ProfileCase{"Array", "[2, \"Default Profile\"]", NO_PROFILE, false},
    ProfileCase{"Text", "\"Default Profile\"", NO_PROFILE, false},
    ProfileCase{"Number", "2", NO_PROFILE, false},
    ProfileCase{"Null", "null", NO_PROFILE, false},
    ProfileCase{"UnknownSource", R"({"source": 7, "id": "a"})", NO_PROFILE, true},
    ProfileCase{"SourceAsName", R"({"source": "STEAM", "id": "1"})", NO_PROFILE, true},
    ProfileCase{"SteamIdNotANumber", R"({"source": 1, "id": "abc"})", NO_PROFILE, true},
    ProfileCase{"SteamWithoutId", R"({"source": 1})", NO_PROFILE, true},
    ProfileCase{"LocalNullId", R"({"source": 0, "id": null})", NO_PROFILE, true},
    ProfileCase{"MemoryBooleanId", R"({"source": 2, "id": true})", NO_PROFILE, true},
    ProfileCase{"LocalArrayId", R"({"source": 0, "id": [1]})", NO_PROFILE, true},
    ProfileCase{"LocalObjectId", R"({"source": 0, "id": {}})", NO_PROFILE, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileWritingTest, WritesSourceNumberAndIdAsHeld)
{
    EXPECT_EQ(orvel_json::dump(UserSettingsManager::_in_game_camera_profile_id_to_storage_value(
                  InGameCameraProfileId(InGameCameraProfileSource::STEAM, std::int64_t{123}))),
              "{\n  \"source\": 1,\n  \"id\": 123\n}");
    EXPECT_EQ(orvel_json::dump(UserSettingsManager::_in_game_camera_profile_id_to_storage_value(
                  InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("abc")))),
              "{\n  \"source\": 0,\n  \"id\": \"abc\"\n}");
}

// A profile named by a file in Latin-1: that one value is refused, and every other change still reaches the file.
TEST_F(UserSettingsManagerTest, ProfileIdThatIsNotUtf8IsRefusedAndTheOtherPropertiesStillReachTheFile)
{
    UserSettingsManager& store = construct();
    const Value first_profile = file_values()[UserSettingsManager::InGameCameraCurrentProfileId];
    const InGameCameraProfileId latin1(InGameCameraProfileSource::LOCAL, std::string("\xC9t\xE9"));

    store.setProperties(
        UserSettingsManager::ConvertedValues{{UserSettingsManager::InGameCameraCurrentProfileId, latin1}});
    store.setProperties(UserSettingsManager::ConvertedValues{{UserSettingsManager::PrivacyViewEnabled, Value(true)}});

    EXPECT_EQ(log.count(std::string(UNABLE_TO_SET) + "['InGameCameraCurrentProfileIdV2']"), 1) << log.text();
    EXPECT_FALSE(store.is_behind()) << log.text();
    EXPECT_EQ(file_values()[UserSettingsManager::PrivacyViewEnabled], true);
    EXPECT_EQ(file_values()[UserSettingsManager::InGameCameraCurrentProfileId], first_profile);
    EXPECT_NE(std::get<InGameCameraProfileId>(store.getProperty(UserSettingsManager::InGameCameraCurrentProfileId)),
              latin1);
    EXPECT_EQ(store.save_at_quit(), std::nullopt);
}

TEST_F(UserSettingsManagerTest, UnreadableStoredProfileReadsAsNoProfileWithoutRewritingIt)
{
    Value values = first_start_values();
    values[UserSettingsManager::InGameCameraCurrentProfileId] = orvel_json::parse(R"({"source": 9, "id": "x"})");
    write_settings(values);
    UserSettingsManager& store = construct();

    EXPECT_EQ(std::get<InGameCameraProfileId>(store.getProperty(UserSettingsManager::InGameCameraCurrentProfileId)),
              NO_PROFILE);
    EXPECT_EQ(file_values()[UserSettingsManager::InGameCameraCurrentProfileId],
              orvel_json::parse(R"({"source": 9, "id": "x"})"));
}

}   // namespace
