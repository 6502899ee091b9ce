#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <sys/stat.h>

#include "Common/Utils/Json.h"
#include "Common/Utils/Template/Obfuscation.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Utils/BackwardsCompatibility.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;
using orvel_json::Value;
using V245 = DeprecatedUserSettingsManagerV2_4_5;
using V252 = DeprecatedUserSettingsManagerV2_5_2;
using V255 = DeprecatedUserSettingsManagerV2_5_5;

namespace {

constexpr const char* FLAGS[] = {"HotkeysConvertedFromV_2_4_5", "InGameCameraProfileConvertedFromV_2_4_5",
                                 "HotkeysConvertedFromV_2_5_2", "InGameCameraProfileConvertedFromV_2_5_2",
                                 "InGameCameraProfileIdConvertedFromV_2_5_5"};

HotkeySpecification key(std::int32_t native_code)
{
    return HotkeySpecification{GameInputDeviceKind::Keyboard, native_code};
}

HotkeyActionHotkeys first_slot(std::int32_t native_code)
{
    return HotkeyActionHotkeys(key(native_code), HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION);
}

ScreenInfos main_screen(int width, int height)
{
    corvane::oculith::ScreenConfig config;
    config.resolution = {width, height};
    return ScreenInfos({OculithScreenConfig(OculithScreenDescription("a", "a"), config)}, {}, {}, std::string("a"), 0,
                       std::nullopt, 0, std::nullopt, {}, {}, {}, {}, std::nullopt, ScreenLayoutsMm{}, {}, {});
}

Value fixture(const std::string& name)
{
    return orvel_json::parse(orvel_test::ScratchFolder::read_file(fs::path(SETTINGS_MIGRATION_FIXTURES) / name));
}

ino_t inode_of(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class BackwardsCompatibilityTest : public orvel_test::ScratchHomeTest
{
protected:
    void SetUp() override
    {
        Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")},
                          {"version", QStringLiteral("2.6.3")},
                          {"user_settings_version", QStringLiteral("1")}});
        UIStrings::reset_for_testing();
        SettingsConstants::reset_for_testing();
    }
    void TearDown() override
    {
        BackwardsCompatibilityManager::set_system_name_for_testing(std::nullopt);
        UserSettingsManager::reset_for_testing();
        SettingsConstants::reset_for_testing();
        UIStrings::reset_for_testing();
        Info::reset_for_testing();
    }

    fs::path folder() const { return home() / "user"; }
    fs::path settings_path() const { return folder() / "settings.bin"; }
    fs::path profiles_dir() const { return folder() / "profiles" / "ImmersiveCamera"; }

    // One start of the store with the migration's declarations; `values` becomes the file first.
    UserSettingsManager& start(const std::optional<Value>& values = std::nullopt)
    {
        UserSettingsManager::reset_for_testing();
        if (values) {
            fs::create_directories(folder());
            _scratch.write_file("user/settings.bin", Obfuscation::obfuscate_str_to_bytes(orvel_json::dump(*values)));
        }
        return UserSettingsManager::instance(folder().string(),
                                             &BackwardsCompatibilityManager::configure_backwards_compatibility_settings,
                                             "analytics-id");
    }
    Value file_values() const
    {
        return orvel_json::parse(
            Obfuscation::deobfuscate_bytes_to_str(orvel_test::ScratchFolder::read_file(settings_path())));
    }

    // The profiles the main window registers before it creates the migration manager.
    std::unique_ptr<InGameCameraProfileManager> profiles()
    {
        auto manager = std::make_unique<InGameCameraProfileManager>(
            InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile")),
            InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile for Opentrack")),
            std::nullopt, nullptr, InGameCameraProfileManager::MonotonicClock{}, folder());
        manager->add_profile(manager->DEFAULT_PROFILE_ID, DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG(), true);
        manager->add_profile(manager->DEFAULT_PROFILE_ID_FOR_OPENTRACK, DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG());
        return manager;
    }

    std::unique_ptr<BackwardsCompatibilityManager> migrate(UserSettingsManager& store, InGameCameraProfileManager& manager,
                                                           const ScreenInfos& screens = ScreenInfos::get_invalid_configuration())
    {
        return std::make_unique<BackwardsCompatibilityManager>(
            store, manager, screens, InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Your Settings for Opentrack")),
            InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Your Open Beta Settings")));
    }

    static HotkeyActionHotkeys hotkeys(UserSettingsManager& store, const char* property)
    {
        return std::get<HotkeyActionHotkeys>(store.getProperty(property));
    }

    orvel_test::LogCapture log;
};

// ---- Declaration ---------------------------------------------------------------------------------------------

TEST_F(BackwardsCompatibilityTest, DeclaresFiveFlagsAndSeventyOneLegacyKeysInTableOrderWithTheirKinds)
{
    Value declared;
    UserSettingsManager::reset_for_testing();
    UserSettingsManager::instance(folder().string(),
                                  [&declared](UserSettingsManager& store) {
                                      const std::size_t own = store._property_values_dictionary().size();
                                      BackwardsCompatibilityManager::configure_backwards_compatibility_settings(store);
                                      declared = Value::object();
                                      std::size_t i = 0;
                                      const Value all = store._property_values_dictionary();
                                      for (const auto& [id, value] : all.items()) {
                                          if (i++ >= own)
                                              declared[id] = value;
                                      }
                                  },
                                  "analytics-id");

    ASSERT_EQ(declared.size(), 76u);
    std::vector<std::string> ids;
    for (const auto& [id, value] : declared.items())
        ids.push_back(id);
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 12),
              (std::vector<std::string>{"HotkeysConvertedFromV_2_4_5", "InGameCameraProfileConvertedFromV_2_4_5",
                                        "Hotkey Quick Recalibration", "Hotkey Toggle Privacy View", "Hotkey OpenTray",
                                        "Hotkey Mouse Warping", "GamingHeadTrackingOutputMode",
                                        "GamingHeadTrackingOutputHeadYaw", "GamingHeadTrackingOutputHeadPitch",
                                        "GamingHeadTrackingOutputGazeFilter", "GamingHeadTrackingOutputGazeYaw",
                                        "GamingHeadTrackingOutputGazePitch"}));
    EXPECT_EQ(ids[12], "HotkeysConvertedFromV_2_5_2");
    EXPECT_EQ(ids[19], "Hotkey Toggle Zevarez V2");
    EXPECT_EQ(ids[20], "InGameCameraBasicHeadTrackingStability");
    EXPECT_EQ(ids[34], "InGameCameraAdvancedHeadYawDeadzone");
    EXPECT_EQ(ids[35], "InGameCameraAdvancedHeadYawMaxOutput");
    EXPECT_EQ(ids[73], "InGameCameraAdvancedEyesPitchImportance");
    EXPECT_EQ(std::vector<std::string>(ids.begin() + 74, ids.end()),
              (std::vector<std::string>{"InGameCameraProfileIdConvertedFromV_2_5_5", "InGameCameraCurrentProfileId"}));

    EXPECT_EQ(declared["GamingHeadTrackingOutputMode"], "Head and Gaze");
    EXPECT_EQ(orvel_json::kind_of(declared["GamingHeadTrackingOutputHeadYaw"]), orvel_json::Kind::Integer);
    EXPECT_EQ(declared["GamingHeadTrackingOutputGazeFilter"], 20);
    EXPECT_EQ(orvel_json::kind_of(declared["InGameCameraBasicHeadTrackingSensitivity"]), orvel_json::Kind::Real);
    EXPECT_EQ(orvel_json::kind_of(declared["InGameCameraAdvancedEyesYawDeadzone"]), orvel_json::Kind::Integer);
    EXPECT_EQ(orvel_json::kind_of(declared["InGameCameraAdvancedHeadYawAbsMaxInput"]), orvel_json::Kind::Real);
    EXPECT_EQ(declared["InGameCameraAdvancedEyesYawAbsMaxInput"], 40.0);
    EXPECT_EQ(declared["InGameCameraAdvancedHeadRollMaxOutput"], 90.0);
    EXPECT_EQ(declared["InGameCameraAdvancedHeadPitchEnabled"], true);
    EXPECT_EQ(declared["InGameCameraAdvancedHeadRollExponent"], 58);
    EXPECT_EQ(declared["Hotkey Toggle Privacy View V2"], 0);
    EXPECT_EQ(declared["Hotkey Quick Recalibration V2"],
              SettingsConstants::live().HOTKEY_DEFAULT_QUICK_CALIBRATION_NATIVE_CODE());
    for (const char* flag : FLAGS)
        EXPECT_EQ(declared[flag], false) << flag;
}

TEST_F(BackwardsCompatibilityTest, FirstRunFileHoldsTheFiveFlagsAndNoLegacyKey)
{
    start();
    const Value values = file_values();
    EXPECT_EQ(values.size(), UserSettingsManager::property_keys().size() + 5);
    for (const char* flag : FLAGS)
        EXPECT_EQ(values[flag], false) << flag;
    EXPECT_FALSE(values.contains("Hotkey OpenTray"));
    EXPECT_FALSE(values.contains("InGameCameraCurrentProfileId"));
}

TEST_F(BackwardsCompatibilityTest, UnreadableFileDropsEveryLegacyKeyAndStartsTheFlagsAgain)
{
    fs::create_directories(folder());
    _scratch.write_file("user/settings.bin", "\x01\x02 not a settings file");
    UserSettingsManager& store = start();
    EXPECT_EQ(log.count("TemplateSettingsManager::load : unable to load settings file with error -> "), 1);
    EXPECT_TRUE(std::get<Value>(store.getProperty(V245::HotkeyOpenTray)).is_null());
    EXPECT_EQ(file_values()["HotkeysConvertedFromV_2_5_2"], false);
}

TEST_F(BackwardsCompatibilityTest, LegacyKeysOfTheFileStayWithTheirKindsAndWrongKindsKeepTheDefault)
{
    UserSettingsManager& store = start(orvel_json::parse(R"({"Hotkey Quick Recalibration": "Ctrl+A",
        "GamingHeadTrackingOutputHeadYaw": 42.5, "InGameCameraBasicHeadTrackingSensitivity": 1,
        "GamingHeadTrackingOutputHeadFilter": 30, "InGameCameraCurrentProfileId": "Race"})"));
    EXPECT_EQ(std::get<Value>(store.getProperty(V245::HotkeyQuickRecalibration)), "Ctrl+A");
    EXPECT_EQ(std::get<Value>(store.getProperty(V245::GamingHeadTrackingOutputHeadYaw)), 50);
    EXPECT_EQ(orvel_json::kind_of(std::get<Value>(store.getProperty(V252::InGameCameraBasicHeadTrackingSensitivity))),
              orvel_json::Kind::Real);
    EXPECT_EQ(log.count("Unable to set the following properties: "), 1);
    EXPECT_TRUE(std::get<Value>(store.getProperty(V245::HotkeyOpenTray)).is_null());
    const Value values = file_values();
    EXPECT_FALSE(values.contains("GamingHeadTrackingOutputHeadFilter"));
    EXPECT_EQ(values["InGameCameraCurrentProfileId"], "Race");
    EXPECT_FALSE(values.contains("InGameCameraCurrentProfileIdV2") && values["InGameCameraCurrentProfileIdV2"]["id"] == "Race");
}

// ---- Hotkeys -----------------------------------------------------------------------------------------------------

struct KeySequenceCase {
    const char* name;
    const char* text;
    std::int64_t expected;
};

class KeySequenceTest : public BackwardsCompatibilityTest, public ::testing::WithParamInterface<KeySequenceCase> {};

TEST_P(KeySequenceTest, WindowsGivesTheKeyAboveTheModifierFlags)
{
    BackwardsCompatibilityManager::set_system_name_for_testing("Windows");
    EXPECT_EQ(V245::_convert_q_key_sequence_string_to_hotkey_native_code(QString::fromUtf8(GetParam().text)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeySequenceTest, ::testing::Values(
    KeySequenceCase{"CtrlShiftR", "Ctrl+Shift+R", (82 << 16) | 6},
    KeySequenceCase{"AltDigit", "Alt+1", (49 << 16) | 1},
    KeySequenceCase{"AllThree", "Ctrl+Alt+Shift+Z", (90 << 16) | 7},
    KeySequenceCase{"NoModifier", "F5", 0},
    KeySequenceCase{"LetterWithoutModifier", "R", 0},
    KeySequenceCase{"FunctionKey", "Ctrl+F5", 0},
    KeySequenceCase{"Unparsable", "Foo+Bar", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackwardsCompatibilityTest, KeySequenceConversionFailsOffWindows)
{
    for (const char* system : {"Linux", "Darwin"}) {
        BackwardsCompatibilityManager::set_system_name_for_testing(system);
        EXPECT_THROW(V245::_convert_q_key_sequence_string_to_hotkey_native_code(QStringLiteral("Ctrl+A")), std::runtime_error);
    }
}

TEST_F(BackwardsCompatibilityTest, OnWindowsAConverted245BindingClearsANewerActionThatUsesIt)
{
    BackwardsCompatibilityManager::set_system_name_for_testing("Windows");
    UserSettingsManager& store = start(orvel_json::parse(R"({"Hotkey OpenTray": "Alt+T", "Hotkey Mouse Warping": "F5"})"));
    const HotkeyActionHotkeys recalibration = hotkeys(store, UserSettingsManager::HotkeyQuickRecalibrationActionHotkeys);
    const HotkeyActionHotkeys active = hotkeys(store, UserSettingsManager::HotkeyToggleInGameCameraActiveActionHotkeys);
    const std::int32_t alt_t = (84 << 16) | 1;
    store.setProperty(UserSettingsManager::HotkeyToggleTrackerActionHotkeys,
                      HotkeyActionHotkeys(key(7), key(alt_t), HOTKEY_INVALID_SPECIFICATION), false, false);

    BackwardsCompatibilityManager::convert_hotkeys_legacy_settings_to_this_version(store);

    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyOpenTrayActionHotkeys), first_slot(alt_t));
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyMouseWarpingActionHotkeys), first_slot(0));
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyToggleTrackerActionHotkeys), first_slot(0));
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyQuickRecalibrationActionHotkeys), recalibration);
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyToggleInGameCameraActiveActionHotkeys), active);
    EXPECT_EQ(file_values()["HotkeysConvertedFromV_2_4_5"], true);
    EXPECT_EQ(file_values()["HotkeysConvertedFromV_2_5_2"], true);
}

TEST_F(BackwardsCompatibilityTest, OnLinuxEach245HotkeyOfTheFileBecomesThreeEmptySlots)
{
    UserSettingsManager& store = start(orvel_json::parse(R"({"Hotkey OpenTray": "Alt+T", "Hotkey Quick Recalibration": "Ctrl+R"})"));
    const HotkeyActionHotkeys tracker = hotkeys(store, UserSettingsManager::HotkeyToggleTrackerActionHotkeys);
    const HotkeyActionHotkeys warping = hotkeys(store, UserSettingsManager::HotkeyMouseWarpingActionHotkeys);
    BackwardsCompatibilityManager::convert_hotkeys_legacy_settings_to_this_version(store);

    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyOpenTrayActionHotkeys), first_slot(0));
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyQuickRecalibrationActionHotkeys), first_slot(0));
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyMouseWarpingActionHotkeys), warping);
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyToggleTrackerActionHotkeys), tracker);
    // Kept in the file for good.
    EXPECT_EQ(file_values()["Hotkey OpenTray"], "Alt+T");
}

TEST_F(BackwardsCompatibilityTest, Codes252WinOver245AndOnlyThePresentOnesAreConverted)
{
    BackwardsCompatibilityManager::set_system_name_for_testing("Windows");
    UserSettingsManager& store =
        start(orvel_json::parse(R"({"Hotkey Toggle Zevarez V2": 5767170, "Hotkey OpenTray": "Alt+T"})"));
    const HotkeyActionHotkeys open_tray = hotkeys(store, UserSettingsManager::HotkeyOpenTrayActionHotkeys);
    const HotkeyActionHotkeys recalibration = hotkeys(store, UserSettingsManager::HotkeyQuickRecalibrationActionHotkeys);
    BackwardsCompatibilityManager::convert_hotkeys_legacy_settings_to_this_version(store);

    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyToggleTrackerActionHotkeys), first_slot(5767170));
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyOpenTrayActionHotkeys), open_tray);
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyQuickRecalibrationActionHotkeys), recalibration);
    EXPECT_EQ(file_values()["HotkeysConvertedFromV_2_4_5"], true);
}

TEST_F(BackwardsCompatibilityTest, With252DoneThe245HotkeysAreConvertedAndBothFlagsSaved)
{
    BackwardsCompatibilityManager::set_system_name_for_testing("Windows");
    UserSettingsManager& store = start(orvel_json::parse(
        R"({"HotkeysConvertedFromV_2_5_2": true, "Hotkey Toggle Zevarez V2": 5767170, "Hotkey OpenTray": "Alt+T"})"));
    const HotkeyActionHotkeys tracker = hotkeys(store, UserSettingsManager::HotkeyToggleTrackerActionHotkeys);
    BackwardsCompatibilityManager::convert_hotkeys_legacy_settings_to_this_version(store);
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyOpenTrayActionHotkeys), first_slot((84 << 16) | 1));
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyToggleTrackerActionHotkeys), tracker);
    EXPECT_EQ(file_values()["HotkeysConvertedFromV_2_4_5"], true);
}

TEST_F(BackwardsCompatibilityTest, HotkeyDriverWritesNothingOnceBothFlagsAreSet)
{
    UserSettingsManager& store = start(orvel_json::parse(
        R"({"HotkeysConvertedFromV_2_5_2": true, "HotkeysConvertedFromV_2_4_5": true, "Hotkey Toggle Zevarez V2": 5})"));
    const HotkeyActionHotkeys tracker = hotkeys(store, UserSettingsManager::HotkeyToggleTrackerActionHotkeys);
    const ino_t before = inode_of(settings_path());
    BackwardsCompatibilityManager::convert_hotkeys_legacy_settings_to_this_version(store);
    EXPECT_EQ(inode_of(settings_path()), before);
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyToggleTrackerActionHotkeys), tracker);
    // A conversion called with its flag set changes nothing either.
    V252::convert_hotkeys_without_saving(store);
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyToggleTrackerActionHotkeys), tracker);
}

TEST_F(BackwardsCompatibilityTest, FirstStartWithoutLegacyHotkeysSavesBothFlagsAndKeepsTheBindings)
{
    UserSettingsManager& store = start();
    const HotkeyActionHotkeys tracker = hotkeys(store, UserSettingsManager::HotkeyToggleTrackerActionHotkeys);
    EXPECT_FALSE(V245::hotkey_settings_found(store));
    EXPECT_FALSE(V252::hotkey_settings_found(store));
    BackwardsCompatibilityManager::convert_hotkeys_legacy_settings_to_this_version(store);
    EXPECT_EQ(file_values()["HotkeysConvertedFromV_2_4_5"], true);
    EXPECT_EQ(file_values()["HotkeysConvertedFromV_2_5_2"], true);
    EXPECT_EQ(hotkeys(store, UserSettingsManager::HotkeyToggleTrackerActionHotkeys), tracker);
    BackwardsCompatibilityManager::clean_legacy_opentrack_startup_registry_entries();
}

// ---- Legacy head and gaze output -----------------------------------------------------------------------------

struct SensitivityCase {
    const char* name;
    double sensitivity;
    double max_output;
    double abs_max_input;
};

class SensitivityTest : public BackwardsCompatibilityTest, public ::testing::WithParamInterface<SensitivityCase> {};

TEST_P(SensitivityTest, GivesTheRoundedOutputAndInputLimits)
{
    const auto [max_output, abs_max_input] =
        get_max_output_and_abs_max_input(GetParam().sensitivity, SliderConstants(1.0, 90.0, 30.0));
    EXPECT_EQ(max_output, GetParam().max_output);
    EXPECT_EQ(abs_max_input, GetParam().abs_max_input);
}

INSTANTIATE_TEST_SUITE_P(Cases, SensitivityTest, ::testing::Values(
    SensitivityCase{"Zero", 0, 0.0, 90.0},
    SensitivityCase{"One", 1, 0.0, 90.0},
    SensitivityCase{"Ten", 10, 3.6, 90.0},
    SensitivityCase{"Quarter", 25, 22.5, 90.0},
    SensitivityCase{"JustBelowHalf", 49, 86.4, 90.0},
    SensitivityCase{"Half", 50, 89.9, 89.9},
    SensitivityCase{"Sixty", 60, 89.9, 62.4},
    SensitivityCase{"ThreeQuarters", 75, 89.9, 40.0},
    SensitivityCase{"Full", 100, 89.9, 22.5},
    SensitivityCase{"NegativeHalf", -50, 89.9, 89.9},
    SensitivityCase{"FarAboveRangeNotClamped", 1000, 89.9, 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackwardsCompatibilityTest, OpenTrackRecordGivesTheHeadAndEyeRangesOfTheScreenAspect)
{
    const InGameCameraProfileMetadata metadata(QStringLiteral("for OpenTrack"));
    const InGameCameraProfileSettingsConfig hd = convertLegacyGamingHeadTrackingOutputSettingsToInGameCameraSettingsConfig(
        LEGACY_GAMING_HEAD_TRACKING_OUTPUT_SETTINGS_CONFIG_DEFAULT_FOR_OPENTRACK_APP(), main_screen(1920, 1080), metadata);
    const InGameCameraAdvancedSettingsConfig& a = hd.advanced_settings();
    EXPECT_EQ(hd.metadata(), metadata);
    EXPECT_EQ(a.head_yaw(), InGameCameraAdvancedDoFSettingsConfig(89.9, true, 0.0, 89.9, 50, 50));
    EXPECT_EQ(a.head_pitch(), InGameCameraAdvancedDoFSettingsConfig(89.9, true, 0.0, 89.9, 50, 50));
    EXPECT_EQ(a.head_roll(), InGameCameraAdvancedDoFSettingsConfig(89.9, true, 0.0, 89.9, 50, 50));
    EXPECT_EQ(a.head_x(), InGameCameraAdvancedDoFSettingsConfig(50.0, true, 0.0, 50.0, 50, 50));
    EXPECT_EQ(a.head_z(), InGameCameraAdvancedDoFSettingsConfig(50.0, true, 0.0, 50.0, 50, 50));
    EXPECT_EQ(a.eyes_yaw(), InGameCameraAdvancedDoFSettingsConfig(50.0, true, 0.0, 38.400000000000006, 50, 67));
    EXPECT_EQ(a.eyes_pitch(), InGameCameraAdvancedDoFSettingsConfig(50.0, true, 0.0, 21.6, 50, 67));
    EXPECT_EQ(hd.basic_settings(), InGameCameraBasicSettingsConfig(0, 0, 100, 100, 100, 20, false, true, true));
    EXPECT_FALSE(hd.steam_workshop_info().has_value());

    const auto eyes_yaw = [&metadata](const ScreenInfos& screens) {
        return convertLegacyGamingHeadTrackingOutputSettingsToInGameCameraSettingsConfig(
                   LEGACY_GAMING_HEAD_TRACKING_OUTPUT_SETTINGS_CONFIG_DEFAULT_FOR_OPENTRACK_APP(), screens, metadata)
            .advanced_settings()
            .eyes_yaw()
            .max_output();
    };
    EXPECT_EQ(eyes_yaw(ScreenInfos::get_invalid_configuration()), 38.400000000000006);
    EXPECT_EQ(eyes_yaw(main_screen(2560, 1600)), 34.56000000000001);
    EXPECT_EQ(eyes_yaw(main_screen(1920, 0)), 38.400000000000006);
}

struct ModeCase {
    const char* name;
    GamingHeadTrackingOutputMode mode;
    bool head;
    bool gaze;
};

class ModeTest : public BackwardsCompatibilityTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, SwitchesTheHeadAndEyeAxes)
{
    const LegacyGamingHeadTrackingOutputSettingsConfig legacy(GetParam().mode, 50, 50, 35, 100, 100);
    const InGameCameraProfileSettingsConfig cfg = convertLegacyGamingHeadTrackingOutputSettingsToInGameCameraSettingsConfig(
        legacy, ScreenInfos::get_invalid_configuration(), InGameCameraProfileMetadata(QString()));
    EXPECT_EQ(cfg.basic_settings().enable_response_to_head_tracking(), GetParam().head);
    EXPECT_EQ(cfg.basic_settings().enable_response_to_eye_tracking(), GetParam().gaze);
    for (const std::string_view axis : InGameCameraAdvancedSettingsConfig::FIELD_NAMES)
        EXPECT_EQ(cfg.advanced_settings().axis(axis).enabled(), axis.starts_with("head") ? GetParam().head : GetParam().gaze)
            << axis;
    EXPECT_EQ(cfg.basic_settings().eye_tracking_responsiveness(), 35);
    // Unbounded: the eye sliders end at 180.0.
    EXPECT_EQ(cfg.advanced_settings().eyes_yaw().max_output(), 192.0);
    EXPECT_EQ(cfg.advanced_settings().eyes_pitch().max_output(), 108.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModeTest, ::testing::Values(
    ModeCase{"Head", GamingHeadTrackingOutputMode::Head, true, false},
    ModeCase{"Gaze", GamingHeadTrackingOutputMode::Gaze, false, true},
    ModeCase{"HeadAndGaze", GamingHeadTrackingOutputMode::HeadAndGaze, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackwardsCompatibilityTest, LegacyOutputRecordNeedsTheModeNamingAMemberAndAllFiveValues)
{
    {
        UserSettingsManager& store = start(orvel_json::parse(R"({"GamingHeadTrackingOutputMode": "Gaze",
            "GamingHeadTrackingOutputHeadYaw": 0, "GamingHeadTrackingOutputHeadPitch": 1, "GamingHeadTrackingOutputGazeFilter": 2,
            "GamingHeadTrackingOutputGazeYaw": 3, "GamingHeadTrackingOutputGazePitch": 4})"));
        auto manager = profiles();
        EXPECT_EQ(migrate(store, *manager)->_getLegacyGamingHeadTrackingOutputSettingsConfigIfAvailable(),
                  LegacyGamingHeadTrackingOutputSettingsConfig(GamingHeadTrackingOutputMode::Gaze, 0, 1, 2, 3, 4));
    }
    for (const char* file : {R"({"GamingHeadTrackingOutputMode": "Sideways", "GamingHeadTrackingOutputHeadYaw": 0,
            "GamingHeadTrackingOutputHeadPitch": 1, "GamingHeadTrackingOutputGazeFilter": 2,
            "GamingHeadTrackingOutputGazeYaw": 3, "GamingHeadTrackingOutputGazePitch": 4})",
                             R"({"GamingHeadTrackingOutputMode": "Head", "GamingHeadTrackingOutputHeadYaw": 0})"}) {
        fs::remove_all(folder());
        UserSettingsManager& store = start(orvel_json::parse(file));
        auto manager = profiles();
        EXPECT_FALSE(migrate(store, *manager)->_getLegacyGamingHeadTrackingOutputSettingsConfigIfAvailable()) << file;
        EXPECT_FALSE(fs::exists(profiles_dir() / "Your Settings for Opentrack.json"));
        EXPECT_EQ(file_values()["InGameCameraProfileConvertedFromV_2_4_5"], true);
    }
}

// ---- Open beta camera settings -------------------------------------------------------------------------------

TEST_F(BackwardsCompatibilityTest, BetaKeysBecomeOneProfileWithTruncatedSensitivitiesAndAbsoluteRoll)
{
    UserSettingsManager& store = start(fixture("settings-2.5.2.json"));
    auto manager = profiles();
    const std::optional<InGameCameraProfileSettingsConfig> beta = migrate(store, *manager)->_getInGameCameraProfileSettingsConfig();
    ASSERT_TRUE(beta.has_value());
    EXPECT_EQ(beta->basic_settings(), InGameCameraBasicSettingsConfig(40, 45, 114, 60, 28, 25, false, true, true));
    const InGameCameraAdvancedSettingsConfig& a = beta->advanced_settings();
    EXPECT_EQ(a.head_yaw(), InGameCameraAdvancedDoFSettingsConfig(32.0, true, 2.0, 150.0, 50, 60));
    EXPECT_EQ(a.head_pitch(), InGameCameraAdvancedDoFSettingsConfig(16.0, true, 1.0, -80.0, 51, 61));
    EXPECT_EQ(a.head_roll(), InGameCameraAdvancedDoFSettingsConfig(28.0, false, 0.5, 30.0, 52, 62));
    EXPECT_EQ(a.head_z(), InGameCameraAdvancedDoFSettingsConfig(14.0, true, 0.0, 24.0, 55, 65));
    EXPECT_EQ(a.eyes_yaw(), InGameCameraAdvancedDoFSettingsConfig(38.0, true, 12.0, 45.0, 56, 66));
    EXPECT_EQ(a.eyes_pitch(), InGameCameraAdvancedDoFSettingsConfig(36.0, true, 11.0, 30.0, 57, 67));
    EXPECT_EQ(beta->metadata(),
              InGameCameraProfileMetadata(tr_global(UIStrings::PROFILE_CONVERTED_BETA_RELEASE_2_5_METADATA_DESCRIPTION())));
    EXPECT_FALSE(beta->steam_workshop_info().has_value());
}

TEST_F(BackwardsCompatibilityTest, BetaConversionNeedsItsFourKeysAndTakesDeclaredDefaultsForOthers)
{
    {
        UserSettingsManager& store = start();
        auto manager = profiles();
        auto migration = migrate(store, *manager);
        const int before = log.count("Unable to get at least one property.");
        EXPECT_FALSE(migration->_getInGameCameraProfileSettingsConfig().has_value());
        EXPECT_EQ(log.count("Unable to get at least one property.") - before, 4);
    }
    fs::remove_all(folder());
    UserSettingsManager& three = start(orvel_json::parse(R"({"InGameCameraBasicHeadTrackingSensitivity": 1.0,
        "InGameCameraBasicEyeTrackingSensitivity": 1.0, "InGameCameraAdvancedEyesPitchImportance": 0})"));
    auto manager = profiles();
    EXPECT_FALSE(migrate(three, *manager)->_getInGameCameraProfileSettingsConfig().has_value());

    fs::remove_all(folder());
    UserSettingsManager& four = start(orvel_json::parse(R"({"InGameCameraBasicHeadTrackingSensitivity": 0.0,
        "InGameCameraBasicEyeTrackingSensitivity": 1.5, "InGameCameraAdvancedEyesPitchImportance": 0,
        "InGameCameraAdvancedHeadZImportance": 0})"));
    auto other = profiles();
    const auto beta = migrate(four, *other)->_getInGameCameraProfileSettingsConfig();
    ASSERT_TRUE(beta.has_value());
    EXPECT_EQ(beta->basic_settings().head_tracking_sensitivity(), 0);
    EXPECT_EQ(beta->basic_settings().eye_tracking_sensitivity(), 150);
    EXPECT_EQ(beta->advanced_settings().head_z().importance(), 0);
    EXPECT_EQ(beta->advanced_settings().head_roll().max_output(), 90.0);
    EXPECT_EQ(beta->advanced_settings().eyes_yaw().abs_max_input(), 40.0);
}

// ---- Current profile id of 2.5.5 ---------------------------------------------------------------------------------

TEST_F(BackwardsCompatibilityTest, LegacyCurrentIdNamingALocalProfileBecomesItsRecordPassingWorkshopItems)
{
    fs::create_directories(profiles_dir() / "steam_workshop" / "content" / "0" / "5");
    _scratch.write_file("user/profiles/ImmersiveCamera/steam_workshop/content/0/5/x.json", "{}");
    _scratch.write_file("user/profiles/ImmersiveCamera/5.json", "{}");
    UserSettingsManager& store = start(orvel_json::parse(R"({"InGameCameraCurrentProfileId": "5"})"));
    auto manager = profiles();
    V255::migrate_in_game_camera_current_profile_id_without_saving(store, *manager);
    EXPECT_EQ(std::get<InGameCameraProfileId>(store.getProperty(UserSettingsManager::InGameCameraCurrentProfileId)),
              InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("5")));
    EXPECT_EQ(file_values()["InGameCameraProfileIdConvertedFromV_2_5_5"], true);
    EXPECT_EQ(file_values()["InGameCameraCurrentProfileIdV2"], orvel_json::parse(R"({"source": 0, "id": "5"})"));
}

TEST_F(BackwardsCompatibilityTest, LegacyCurrentIdNamingOnlyAWorkshopItemOrNothingOnlySetsTheFlag)
{
    _scratch.write_file("user/profiles/ImmersiveCamera/steam_workshop/content/0/5/x.json", "{}");
    for (const char* file : {R"({"InGameCameraCurrentProfileId": "5"})", "{}"}) {
        fs::remove(settings_path());
        UserSettingsManager& store = start(orvel_json::parse(file));
        const UserSettingsManager::ConvertedValue loaded = store.getProperty(UserSettingsManager::InGameCameraCurrentProfileId);
        auto manager = profiles();
        V255::migrate_in_game_camera_current_profile_id_without_saving(store, *manager);
        EXPECT_EQ(store.getProperty(UserSettingsManager::InGameCameraCurrentProfileId), loaded) << file;
        EXPECT_EQ(file_values()["InGameCameraProfileIdConvertedFromV_2_5_5"], true);

        // Done once: a later call reads nothing and saves nothing.
        const ino_t before = inode_of(settings_path());
        V255::migrate_in_game_camera_current_profile_id_without_saving(store, *manager);
        EXPECT_EQ(inode_of(settings_path()), before);
    }
}

// ---- The camera migration driver -------------------------------------------------------------------------------

TEST_F(BackwardsCompatibilityTest, Release245SettingsBecomeTheirProfileOnceAndTheFlagsAreSaved)
{
    UserSettingsManager& store = start(fixture("settings-2.4.5.json"));
    auto manager = profiles();
    auto migration = migrate(store, *manager, main_screen(1920, 1080));
    const fs::path path = profiles_dir() / "Your Settings for Opentrack.json";
    ASSERT_TRUE(fs::exists(path));
    const InGameCameraProfileSettingsConfig converted = *manager->get_profile_settings_config(migration->PROFILE_ID_FROM_ORVEL_2_4_5);
    EXPECT_EQ(converted.metadata().description(), tr_global(UIStrings::PROFILE_CONVERTED_FROM_V_2_4_5_METADATA_DESCRIPTION()));
    EXPECT_EQ(converted.basic_settings().eye_tracking_responsiveness(), 35);
    EXPECT_EQ(converted.advanced_settings().head_yaw().abs_max_input(), 62.4);
    EXPECT_NE(manager->RECOMMENDED_PROFILE_ID_FOR_FREETRACK, migration->PROFILE_ID_FROM_ORVEL_2_4_5);
    EXPECT_EQ(file_values()["InGameCameraProfileConvertedFromV_2_4_5"], true);
    EXPECT_EQ(file_values()["InGameCameraProfileConvertedFromV_2_5_2"], true);

    // Both flags set: only the id migration's check runs, nothing is written.
    const std::string before = orvel_test::ScratchFolder::read_file(path);
    const ino_t settings_before = inode_of(settings_path());
    fs::remove(path);
    migrate(store, *manager);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(inode_of(settings_path()), settings_before);
    EXPECT_FALSE(before.empty());
}

TEST_F(BackwardsCompatibilityTest, ExistingProfileUnderTheConvertedIdIsLeftAlone)
{
    _scratch.write_file("user/profiles/ImmersiveCamera/Your Settings for Opentrack.json", R"({"mine": true})");
    UserSettingsManager& store = start(fixture("settings-2.4.5.json"));
    auto manager = profiles();
    migrate(store, *manager);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(profiles_dir() / "Your Settings for Opentrack.json"), R"({"mine": true})");
    EXPECT_EQ(file_values()["InGameCameraProfileConvertedFromV_2_4_5"], true);
}

TEST_F(BackwardsCompatibilityTest, BetaProfileIsAddedAsTheFreetrackRecommendationWhenOnlyItsFlagIsOpen)
{
    UserSettingsManager& store = start(fixture("settings-2.5.2.json"));
    auto manager = profiles();
    auto migration = migrate(store, *manager);
    EXPECT_TRUE(fs::exists(profiles_dir() / "Your Open Beta Settings.json"));
    EXPECT_FALSE(fs::exists(profiles_dir() / "Your Settings for Opentrack.json"));
    EXPECT_EQ(manager->RECOMMENDED_PROFILE_ID_FOR_FREETRACK, migration->PROFILE_ID_FROM_ORVEL_2_5_2);
    EXPECT_EQ(file_values()["InGameCameraProfileConvertedFromV_2_5_2"], true);
}

TEST_F(BackwardsCompatibilityTest, FirstStartWithoutLegacyKeysAddsNoProfileAndSetsBothFlags)
{
    UserSettingsManager& store = start();
    auto manager = profiles();
    migrate(store, *manager);
    EXPECT_TRUE(fs::is_empty(profiles_dir()));
    for (const char* flag : {"InGameCameraProfileConvertedFromV_2_4_5", "InGameCameraProfileConvertedFromV_2_5_2",
                             "InGameCameraProfileIdConvertedFromV_2_5_5"})
        EXPECT_EQ(file_values()[flag], true) << flag;
}

// ---- Update information ------------------------------------------------------------------------------------------

struct VersionCase {
    const char* name;
    const char* text;
    std::optional<AppVersion> expected;
    bool error;
};

class VersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionTest, ReadsThreeNumbers)
{
    if (GetParam().error) {
        EXPECT_THROW(BackwardsCompatibilityManager::_app_version_string_to_app_version(GetParam().text), std::invalid_argument);
        return;
    }
    EXPECT_EQ(BackwardsCompatibilityManager::_app_version_string_to_app_version(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionTest, ::testing::Values(
    VersionCase{"Plain", "2.5.5", AppVersion(2, 5, 5), false},
    VersionCase{"FourPieces", "2.6.1.4", AppVersion(2, 6, 1), false},
    VersionCase{"Empty", "", std::nullopt, false},
    VersionCase{"TwoPieces", "2.6", std::nullopt, true},
    VersionCase{"Letters", "2.x.1", std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackwardsCompatibilityTest, UpdateInformationOfAFirstStart)
{
    UserSettingsManager& store = start();
    auto manager = profiles();
    const AppUpdateInfo info = migrate(store, *manager)->get_orvel_update_info();
    EXPECT_EQ(info.app_version(), AppVersion(2, 6, 3));
    EXPECT_FALSE(info.app_version_from_previous_launch().has_value());
    EXPECT_EQ(info.current_profile_info()->id(), manager->DEFAULT_PROFILE_ID);
    EXPECT_EQ(info.default_profile_info()->id(), manager->DEFAULT_PROFILE_ID);
    EXPECT_EQ(info.default_profile_for_opentrack_info()->id(), manager->DEFAULT_PROFILE_ID);
    EXPECT_FALSE(info.profile_info_from_orvel_2_4_5().has_value());
    EXPECT_FALSE(info.profile_info_from_orvel_2_5_2().has_value());

    store.setProperty(UserSettingsManager::InGameCameraCurrentProfileId,
                      InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Nowhere")), false, false);
    EXPECT_FALSE(migrate(store, *manager)->get_orvel_update_info().current_profile_info().has_value());
}

// ---- A start of each release's settings, in the main window's order ------------------------------------------------

struct ReleaseCase {
    const char* name;
    const char* fixture_file;
    const char* converted_profile;   // file name in the profiles folder, or nullptr
};

class ReleaseStartTest : public BackwardsCompatibilityTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseStartTest, KeepsTheLegacyKeysConvertsOnceAndASecondStartChangesNoProfile)
{
    const Value original = fixture(GetParam().fixture_file);
    {
        UserSettingsManager& store = start(original);
        BackwardsCompatibilityManager::convert_hotkeys_legacy_settings_to_this_version(store);
        BackwardsCompatibilityManager::clean_legacy_opentrack_startup_registry_entries();
        auto manager = profiles();
        auto migration = migrate(store, *manager, main_screen(1920, 1080));
        manager->flush_all_pending_saves();
    }
    const Value values = file_values();
    for (const auto& [key, value] : original.items()) {
        if (key == "GamingHeadTrackingOutputHeadFilter" || key == "AppVersion")
            continue;
        ASSERT_TRUE(values.contains(key)) << key;
        EXPECT_EQ(values[key], value) << key;
        EXPECT_EQ(orvel_json::kind_of(values[key]), orvel_json::kind_of(value)) << key;
    }
    EXPECT_FALSE(values.contains("GamingHeadTrackingOutputHeadFilter"));
    for (const char* flag : FLAGS)
        EXPECT_EQ(values[flag], true) << flag;

    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(profiles_dir()))
        files[entry.path().filename().string()] = orvel_test::ScratchFolder::read_file(entry.path());
    if (GetParam().converted_profile != nullptr) {
        EXPECT_EQ(files.size(), 1u) << files.begin()->first;
    }
    if (GetParam().converted_profile != nullptr)
        EXPECT_TRUE(files.contains(GetParam().converted_profile));
    else
        EXPECT_TRUE(files.empty());
    if (std::string(GetParam().name) == "Release252") {
        const Value tracker = values["HotkeyToggleTrackerActionHotkeys"];
        EXPECT_EQ(tracker[0]["native_code"], 5767170);
        EXPECT_EQ(tracker[1]["native_code"], 0);
        EXPECT_EQ(values["HotkeyQuickRecalibrationActionHotkeys"][0]["native_code"], 4390913);
    }
    if (std::string(GetParam().name) == "Release255") {
        EXPECT_EQ(values["InGameCameraCurrentProfileIdV2"], orvel_json::parse(R"({"source": 2, "id": "Default Profile"})"));
    }

    // Second start: nothing converts again.
    {
        UserSettingsManager& store = start();
        BackwardsCompatibilityManager::convert_hotkeys_legacy_settings_to_this_version(store);
        auto manager = profiles();
        auto migration = migrate(store, *manager, main_screen(1920, 1080));
        manager->flush_all_pending_saves();
    }
    std::map<std::string, std::string> again;
    for (const auto& entry : fs::directory_iterator(profiles_dir()))
        again[entry.path().filename().string()] = orvel_test::ScratchFolder::read_file(entry.path());
    EXPECT_EQ(again, files);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseStartTest, ::testing::Values(
    ReleaseCase{"Release245", "settings-2.4.5.json", "Your Settings for Opentrack.json"},
    ReleaseCase{"Release252", "settings-2.5.2.json", "Your Open Beta Settings.json"},
    ReleaseCase{"Release255", "settings-2.5.5.json", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
