// The settings records built from the store: the values of a store that holds nothing, the conversions, the tray
// override, snapshots, and the hotkey slots cleaned in place.
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "tests/Hushlens/GUI/MainWindowAppliers/AppliersFixture.h"

namespace orvel_test {
namespace {

using corvane::input::HotkeySpecification;

HotkeySpecification _keyboard(std::int32_t native_code)
{
    return HotkeySpecification { GameInputDeviceKind::Keyboard, native_code };
}

HotkeyActionHotkeys _first_slot_only(std::int64_t native_code)
{
    return HotkeyActionHotkeys(
        _keyboard(static_cast<std::int32_t>(native_code)), HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION);
}

orvel_json::Value _entry(std::int64_t native_code, std::int64_t kind = 0)
{
    return orvel_json::Value { { "kind", kind }, { "native_code", native_code }, { "label", 0 }, { "button_mask", 0 },
        { "vendor_id", 0 }, { "product_id", 0 } };
}

// A well-formed keyboard code: a key part of 1 to 65535 above the modifier flags.
constexpr std::int32_t KEY_A = 65 << 16;
constexpr std::int32_t KEY_B = 66 << 16;
constexpr std::int32_t KEY_C = 67 << 16;
constexpr std::int32_t KEY_D = 68 << 16;

class BuildersTest : public AppliersTest
{
protected:
    void SetUp() override
    {
        AppliersTest::SetUp();
        make_hardware_window();   // nothing stored beforehand
        log_start = log.text().size();
    }
};

// ---- a store that holds nothing ----

struct FreshCase {
    const char* name;
    std::function<void(MainWindow&)> check;
};

class FreshStoreTest : public BuildersTest, public ::testing::WithParamInterface<FreshCase>
{
};

TEST_P(FreshStoreTest, GivesTheStoresDefaults)
{
    GetParam().check(*window);
}

const FeaturesEnabledConfig NONE_ENABLED(false, false, false, false, false, false);

INSTANTIATE_TEST_SUITE_P(Records, FreshStoreTest,
    ::testing::Values(
        FreshCase { "Features", [](MainWindow& w) { EXPECT_EQ(w._getFeaturesEnabledConfig(), NONE_ENABLED); } },
        FreshCase { "Tray",
            [](MainWindow& w) {
                EXPECT_EQ(w._getTraySettingsConfig(),
                    TraySettingsConfig(NONE_ENABLED, PrivacyMode::Blur, VisibleAreaMode::Circular));
            } },
        FreshCase { "ProductivityAndPrivacy",
            [](MainWindow& w) {
                EXPECT_EQ(w._getProductivityAndPrivacySettingsConfig(),
                    ProductivityAndPrivacySettingsConfig(false, false, false, 500,
                        MouseJumpDestinationMode::PreviousLocationInScreen,
                        MouseJumpVisualizationMode::SemiTransparentPointerClone, true, false, PrivacyMode::Blur,
                        VisibleAreaMode::Circular, false, 50, 50, 50, 65, 50, 50, 50, 10));
            } },
        FreshCase { "Camera",
            [](MainWindow& w) {
                EXPECT_EQ(w._getCameraSettingsConfig(),
                    CameraSettingsConfig(DeviceConfig("", "", true, "", false, NetworkConnectionMode::Hotspot,
                                             NETWORK_TRACKER_DEFAULT_MANUAL_IP),
                        "", 0.0, CameraPosition::Top));
            } },
        FreshCase { "Tracker",
            [](MainWindow& w) {
                EXPECT_EQ(w._getTrackerSettingsConfig(),
                    TrackerSettingsConfig(70, 70, -1.0, -1.0, -1.0, -1.0, 1.8, 1.0, 11.0, 10.0, -1.0, 0.0,
                        TrackedEyesUsage::USE_BOTH_EYES, w._getCameraSettingsConfig(), 100));
            } },
        FreshCase { "System",
            [](MainWindow& w) {
                EXPECT_EQ(w._getSystemSettingsConfig(),
                    SystemSettingsConfig(PowerMode::HighPerformance, "", true, false, "System Default"));
            } },
        FreshCase { "GazeOverlay",
            [](MainWindow& w) {
                EXPECT_EQ(w._getGazeOverlaySettingsConfig(), GazeOverlaySettingsConfig(false, false, 123, 97, 255, 255, 13));
            } },
        FreshCase { "InGameCamera",
            [](MainWindow& w) {
                EXPECT_EQ(w._getInGameCameraSettingsConfig().current_profile_id(),
                    InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile")));
            } },
        FreshCase { "GameConnections",
            [](MainWindow& w) {
                EXPECT_EQ(w._getGameConnectionsSettingsConfig(),
                    GameConnectionsSettingsConfig(GameCameraOutputMode::DEVICE_INTERFACE, 4242,
                        NPClientInterfaceMode::COMPATIBILITY));
            } },
        FreshCase { "Hotkeys",
            [](MainWindow& w) {
                const SettingsConstantsTable& constants = SettingsConstants::live();
                const HotkeyActionHotkeys none(
                    HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION);
                EXPECT_EQ(w._getHotkeysSettingsConfig(),
                    HotkeysSettingsConfig(_first_slot_only(constants.HOTKEY_DEFAULT_QUICK_CALIBRATION_NATIVE_CODE()),
                        none, _first_slot_only(constants.HOTKEY_DEFAULT_TOGGLE_OPEN_TRAY_NATIVE_CODE()),
                        _first_slot_only(constants.HOTKEY_DEFAULT_MOUSE_WARPING_NATIVE_CODE()),
                        _first_slot_only(constants.HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_ACTIVE_NATIVE_CODE()), none,
                        none, none, none, _first_slot_only(constants.HOTKEY_DEFAULT_TOGGLE_TRACKER_NATIVE_CODE())));
            } },
        FreshCase { "CompleteRecordHasEveryGroup",
            [](MainWindow& w) {
                const SettingsConfig all = w._getSettingsConfig();
                EXPECT_EQ(all.tracker_settings(), w._getTrackerSettingsConfig());
                EXPECT_EQ(all.system_settings(), w._getSystemSettingsConfig());
                EXPECT_EQ(all.hotkeys_settings(), w._getHotkeysSettingsConfig());
                EXPECT_EQ(all.gaze_overlay_settings(), w._getGazeOverlaySettingsConfig());
                EXPECT_EQ(all.in_game_camera_settings(), w._getInGameCameraSettingsConfig());
                EXPECT_EQ(all.game_connections_settings(), w._getGameConnectionsSettingsConfig());
                EXPECT_EQ(all.productivity_and_privacy_settings(), w._getProductivityAndPrivacySettingsConfig());
            } }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- conversions ----

struct NameCase {
    const char* name;
    const char* stored;
    const char* friendly;
};

class CameraNameTest : public BuildersTest, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(CameraNameTest, KeepsOnlyTheAsciiCharacters)
{
    store_value(UserSettingsManager::CameraName, GetParam().stored);
    EXPECT_EQ(window->_getCameraSettingsConfig().device().friendly_name(), GetParam().friendly);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraNameTest,
    ::testing::Values(NameCase { "Accent", "Cam\u00e9ra USB", "Camra USB" },
        NameCase { "OnlyNonAscii", "\u30ab\u30e1\u30e9", "" }, NameCase { "Plain", "USB Camera", "USB Camera" }),
    [](const auto& info) { return std::string(info.param.name); });

struct PositionCase {
    const char* name;
    const char* stored;
    CameraPosition position;
};

class CameraPositionTest : public BuildersTest, public ::testing::WithParamInterface<PositionCase>
{
};

TEST_P(CameraPositionTest, AnyTextButBottomIsTop)
{
    store_value(UserSettingsManager::CameraPosition, GetParam().stored);
    EXPECT_EQ(window->_getCameraSettingsConfig().camera_position(), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraPositionTest,
    ::testing::Values(PositionCase { "Empty", "", CameraPosition::Top },
        PositionCase { "OtherWord", "side", CameraPosition::Top },
        PositionCase { "Bottom", "bottom", CameraPosition::Bottom }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildersTest, StoredValuesTakeTheirMembersAndFieldNineComesFromTheRange)
{
    store_value(UserSettingsManager::RevertMirroring, true);
    store_value(UserSettingsManager::HeadRotationAdaptiveFilterRange, 7.5);
    store_value(UserSettingsManager::PowerMode, 0);
    store_value(UserSettingsManager::GameConnectionsOutputMode, 2);
    EXPECT_TRUE(window->_getCameraSettingsConfig().device().mirror());
    EXPECT_EQ(window->_getTrackerSettingsConfig().head_rotation_adaptive_normalization_speed(), 7.5);
    EXPECT_EQ(window->_getSystemSettingsConfig().power_mode(), PowerMode::SystemDetermined);
    EXPECT_EQ(window->_getGameConnectionsSettingsConfig().game_camera_output_mode(), GameCameraOutputMode::OPENTRACK_UDP);
    EXPECT_TRUE(lines_since_mark("names no member").empty());
}

struct UnknownCase {
    const char* name;
    const char* property;
    orvel_json::Value stored;
    std::function<bool(MainWindow&)> fell_back;
};

class UnknownMemberTest : public BuildersTest, public ::testing::WithParamInterface<UnknownCase>
{
};

TEST_P(UnknownMemberTest, FallsBackToTheStoresDefaultWithOneWarning)
{
    const UnknownCase& c = GetParam();
    store_value(c.property, c.stored);
    mark();
    EXPECT_TRUE(c.fell_back(*window));
    const std::vector<std::string> warnings = lines_since_mark("names no member");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(std::string(c.property) + " holds " + c.stored.dump()), std::string::npos) << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, UnknownMemberTest,
    ::testing::Values(
        UnknownCase { "EffectShape", UserSettingsManager::EffectShape, "Hexagon",
            [](MainWindow& w) { return w._getTraySettingsConfig().visible_area_mode() == VisibleAreaMode::Circular; } },
        UnknownCase { "EffectMode", UserSettingsManager::EffectMode, "Sepia",
            [](MainWindow& w) { return w._getTraySettingsConfig().privacy_mode() == PrivacyMode::Blur; } },
        UnknownCase { "EyesSelection", UserSettingsManager::EyesSelection, 5,
            [](MainWindow& w) {
                return w._getTrackerSettingsConfig().eyes_selection() == TrackedEyesUsage::USE_BOTH_EYES;
            } },
        UnknownCase { "PowerMode", UserSettingsManager::PowerMode, 9,
            [](MainWindow& w) { return w._getSystemSettingsConfig().power_mode() == PowerMode::HighPerformance; } },
        UnknownCase { "MouseJumpMode", UserSettingsManager::MouseJumpMode, 4,
            [](MainWindow& w) {
                return w._getProductivityAndPrivacySettingsConfig().mouse_jump_mode()
                    == MouseJumpDestinationMode::PreviousLocationInScreen;
            } },
        UnknownCase { "NetworkConnectionMode", UserSettingsManager::NetworkTrackerConnectionMode, -1,
            [](MainWindow& w) {
                return w._getCameraSettingsConfig().device().ios_device_connection_mode() == NetworkConnectionMode::Hotspot;
            } },
        UnknownCase { "NPClientMode", UserSettingsManager::GameConnectionsWindowsNPClientInterfaceMode, 3,
            [](MainWindow& w) {
                return w._getGameConnectionsSettingsConfig().windows_npclient_interface_mode()
                    == NPClientInterfaceMode::COMPATIBILITY;
            } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildersTest, TheTrayOverrideCarriesTheGivenFeaturesAndTheStoredChoices)
{
    store_value(UserSettingsManager::EffectMode, "Dim");
    store_value(UserSettingsManager::EffectShape, "Window");
    const FeaturesEnabledConfig override = NONE_ENABLED.with_gaze_overlay_enabled(true);
    EXPECT_EQ(window->_getTraySettingsConfig(override),
        TraySettingsConfig(override, PrivacyMode::Dim, VisibleAreaMode::Window));
}

TEST_F(BuildersTest, ARecordBuiltBeforeAWriteKeepsTheOldValue)
{
    const ProductivityAndPrivacySettingsConfig before = window->_getProductivityAndPrivacySettingsConfig();
    store_value(UserSettingsManager::EffectDimFade, 20);
    EXPECT_EQ(before.dim_fade(), 65);
    EXPECT_EQ(window->_getProductivityAndPrivacySettingsConfig().dim_fade(), 20);
}

TEST_F(BuildersTest, BuildersDoNotWriteTheStore)
{
    const std::string file_before = ScratchFolder::read_file(store().file_path());
    (void)window->_getSettingsConfig();
    (void)window->_getTraySettingsConfig();
    EXPECT_EQ(ScratchFolder::read_file(store().file_path()), file_before);
}

// ---- hotkey slots ----

struct HotkeysCase {
    const char* name;
    orvel_json::Value stored;
    HotkeyActionHotkeys expected;
};

class HotkeySlotsTest : public BuildersTest, public ::testing::WithParamInterface<HotkeysCase>
{
};

TEST_P(HotkeySlotsTest, SlotsKeepTheirPlacesAndTheStoreIsNotRewritten)
{
    store_value(UserSettingsManager::HotkeyOpenTrayActionHotkeys, GetParam().stored);
    const std::string file_before = ScratchFolder::read_file(store().file_path());
    EXPECT_EQ(window->_getHotkeysSettingsConfig().open_tray_hotkeys(), GetParam().expected);
    EXPECT_EQ(ScratchFolder::read_file(store().file_path()), file_before);
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeySlotsTest,
    ::testing::Values(
        HotkeysCase { "FourEntriesGiveTheFirstThree",
            orvel_json::Value::array({ _entry(KEY_A), _entry(KEY_B), _entry(KEY_C), _entry(KEY_D) }),
            HotkeyActionHotkeys(_keyboard(KEY_A), _keyboard(KEY_B), _keyboard(KEY_C)) },
        HotkeysCase { "OneEntryLeavesTwoEmpty", orvel_json::Value::array({ _entry(KEY_A) }),
            HotkeyActionHotkeys(_keyboard(KEY_A), HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION) },
        // A code without a key part is not well formed: the slot is emptied, the next one stays in its place.
        HotkeysCase { "IllFormedFirstEntry", orvel_json::Value::array({ _entry(5), _entry(KEY_B), _entry(KEY_C) }),
            HotkeyActionHotkeys(HOTKEY_INVALID_SPECIFICATION, _keyboard(KEY_B), _keyboard(KEY_C)) },
        HotkeysCase { "UnreadableSecondEntry",
            orvel_json::Value::array({ _entry(KEY_A),
                orvel_json::Value { { "kind", 0 }, { "native_code", "letters" } }, _entry(KEY_C) }),
            HotkeyActionHotkeys(_keyboard(KEY_A), HOTKEY_INVALID_SPECIFICATION, _keyboard(KEY_C)) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildersTest, TheSameBindingForTwoActionsIsCarriedByBoth)
{
    store_value(UserSettingsManager::HotkeyOpenTrayActionHotkeys, orvel_json::Value::array({ _entry(KEY_A) }));
    store_value(UserSettingsManager::HotkeyToggleTrackerActionHotkeys, orvel_json::Value::array({ _entry(KEY_A) }));
    const HotkeysSettingsConfig hotkeys = window->_getHotkeysSettingsConfig();
    EXPECT_EQ(hotkeys.open_tray_hotkeys().hotkey_1(), _keyboard(KEY_A));
    EXPECT_EQ(hotkeys.toggle_tracker_hotkeys().hotkey_1(), _keyboard(KEY_A));
}

}   // namespace
}   // namespace orvel_test
