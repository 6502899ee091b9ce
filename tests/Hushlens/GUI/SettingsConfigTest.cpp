#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitions.h"

namespace {

HotkeySpecification _key(int code)
{
    return HotkeySpecification{GameInputDeviceKind::Keyboard, code};
}

HotkeyActionHotkeys _slots(HotkeySpecification first, HotkeySpecification second = HOTKEY_INVALID_SPECIFICATION)
{
    return HotkeyActionHotkeys(first, second, _key(99));
}

HotkeysSettingsConfig _hotkeys()
{
    const HotkeyActionHotkeys none = _slots(HOTKEY_INVALID_SPECIFICATION);
    return HotkeysSettingsConfig(_slots(_key(7), _key(8)), none, none, none, none, none, none, none, none, none);
}

CameraSettingsConfig _camera()
{
    return CameraSettingsConfig(DeviceConfig("cam-1", "Desk camera", true, "640x480@30", false,
                                             NetworkConnectionMode::Hotspot, NETWORK_TRACKER_DEFAULT_MANUAL_IP),
                                "", 0.0, CameraPosition::Top);
}

TrackerSettingsConfig _tracker()
{
    return TrackerSettingsConfig(50, 40, -1.0, -1.0, -1.0, -1.0, 1.8, 1.0, 11.0, 10.0, -1.0, 0.0,
                                 TrackedEyesUsage::USE_BOTH_EYES, _camera(), 30);
}

SettingsConfig _complete()
{
    return SettingsConfig(
        _tracker(), SystemSettingsConfig(PowerMode::HighPerformance, "", true, false, "System Default"), _hotkeys(),
        GazeOverlaySettingsConfig(false, false, 255, 0, 0, 128, 5),
        InGameCameraSettingsConfig(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("default"))),
        GameConnectionsSettingsConfig(GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION, 4242,
                                      NPClientInterfaceMode::NOT_INSTALLED),
        ProductivityAndPrivacySettingsConfig(true, true, false, 300, MouseJumpDestinationMode::NewScreenCenter,
                                             MouseJumpVisualizationMode::NoVisualization, false, false,
                                             PrivacyMode::Blur, VisibleAreaMode::Circular, false, 50, 20, 50, 20, 400,
                                             300, 300, 10));
}

SettingsConfig _nothing()
{
    return SettingsConfig(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                          std::nullopt);
}

}   // namespace

TEST(SettingsConfigTest, CameraDescriptionKeepsOnlyAsciiInTheName)
{
    // "Kamera" with a-umlaut, an emoji and a CJK character around ASCII text.
    const CameraDescription camera("usb-\xc3\xa4-id", "K\xc3\xa4mera \xf0\x9f\x93\xb7HD\xe4\xb8\xad", {"640x480@30", "1280x720@30"});
    EXPECT_EQ(camera.name(), "Kmera HD");
    EXPECT_EQ(camera.unique_id(), "usb-\xc3\xa4-id");
    EXPECT_EQ(camera.formats(), (std::vector<std::string>{"640x480@30", "1280x720@30"}));
    EXPECT_EQ(camera.with_name("\xc3\xa4").name(), "\xc3\xa4");   // a copy takes the value as given

    const CameraDescription no_formats("id", "Cam", {});
    EXPECT_TRUE(no_formats.formats().empty());
    EXPECT_EQ(without_non_ascii(""), "");
    EXPECT_EQ(without_non_ascii("plain\t~"), "plain\t~");
}

TEST(SettingsConfigTest, RecordsCompareFieldByFieldAndAnAbsentPartOnlyEqualsAnAbsentOne)
{
    EXPECT_EQ(_complete(), _complete());
    EXPECT_NE(_tracker(), _tracker().with_camera_settings(std::nullopt));
    EXPECT_EQ(_tracker().with_camera_settings(std::nullopt), _tracker().with_camera_settings(std::nullopt));
    EXPECT_NE(_camera(), _camera().with_camera_tilt(-10.0));
    EXPECT_NE(_complete(), _complete().with_system_settings(std::nullopt));
    EXPECT_EQ(_tracker().with_gaze_filtering_amount(60).gaze_filtering_amount(), 60);
    EXPECT_EQ(_tracker().gaze_filtering_amount(), 40);   // the copy left the original alone
}

TEST(SettingsConfigTest, CompleteAndEmptyForms)
{
    EXPECT_TRUE(_complete().is_complete());
    EXPECT_FALSE(_complete().is_empty());
    EXPECT_FALSE(_complete().with_tracker_settings(_tracker().with_camera_settings(std::nullopt)).is_complete());
    EXPECT_FALSE(_complete().with_hotkeys_settings(std::nullopt).is_complete());
    EXPECT_TRUE(_nothing().is_empty());
}

struct DialogCase
{
    const char* name;
    SettingsConfig from_tabs;
    SettingsConfig expected;
};

void PrintTo(const DialogCase& row, std::ostream* out)
{
    *out << row.name;
}

class SettingsDialogModifiedConfigTest : public testing::TestWithParam<DialogCase>
{
};

TEST_P(SettingsDialogModifiedConfigTest, KeepsOnlyTheChangedParts)
{
    EXPECT_EQ(settings_dialog_modified_config(_complete(), GetParam().from_tabs), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDialogModifiedConfigTest,
    testing::Values(
        DialogCase{"nothing_changed", _complete(), _nothing()},
        DialogCase{"camera_tilt_only",
                   _complete().with_tracker_settings(_tracker().with_camera_settings(_camera().with_camera_tilt(-15.0))),
                   _nothing().with_tracker_settings(_tracker().with_camera_settings(_camera().with_camera_tilt(-15.0)))},
        DialogCase{"gaze_smoothing_only", _complete().with_tracker_settings(_tracker().with_gaze_filtering_amount(70)),
                   _nothing().with_tracker_settings(
                       _tracker().with_gaze_filtering_amount(70).with_camera_settings(std::nullopt))},
        DialogCase{"system_and_hotkeys",
                   _complete()
                       .with_system_settings(SystemSettingsConfig(PowerMode::PowerSaver, "CPU", false, true, "de"))
                       .with_hotkeys_settings(_hotkeys().with_toggle_tracker_hotkeys(_slots(_key(3)))),
                   _nothing()
                       .with_system_settings(SystemSettingsConfig(PowerMode::PowerSaver, "CPU", false, true, "de"))
                       .with_hotkeys_settings(_hotkeys().with_toggle_tracker_hotkeys(_slots(_key(3))))},
        DialogCase{"game_connections_port",
                   _complete().with_game_connections_settings(GameConnectionsSettingsConfig(
                       GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION, 5555, NPClientInterfaceMode::NOT_INSTALLED)),
                   _nothing().with_game_connections_settings(GameConnectionsSettingsConfig(
                       GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION, 5555, NPClientInterfaceMode::NOT_INSTALLED))}),
    [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

TEST(SettingsConfigTest, DialogFilledWithoutATrackerPartTakesTheWholeTrackerPart)
{
    const SettingsConfig filled = _complete().with_tracker_settings(std::nullopt);
    EXPECT_EQ(settings_dialog_modified_config(filled, _complete()), _nothing().with_tracker_settings(_tracker()));
}

TEST(SettingsConfigTest, WizardGivesOnlyTheChangedCameraAndRecentreHotkey)
{
    // Nothing chosen differently: nothing to save.
    EXPECT_EQ(setup_wizard_modified_config(_tracker(), _hotkeys(), _camera(), _key(7)), _nothing());

    const CameraSettingsConfig bottom = _camera().with_camera_position(CameraPosition::Bottom);
    const SettingsConfig camera_changed = setup_wizard_modified_config(_tracker(), _hotkeys(), bottom, _key(7));
    EXPECT_EQ(camera_changed, _nothing().with_tracker_settings(_tracker().with_camera_settings(bottom)));

    // The new recentre key takes the first slot; the second and third stay.
    const SettingsConfig hotkey_changed = setup_wizard_modified_config(_tracker(), _hotkeys(), _camera(), _key(12));
    ASSERT_TRUE(hotkey_changed.hotkeys_settings().has_value());
    EXPECT_FALSE(hotkey_changed.tracker_settings().has_value());
    EXPECT_EQ(hotkey_changed.hotkeys_settings()->quick_recalibration_hotkeys(),
              HotkeyActionHotkeys(_key(12), _key(8), _key(99)));
    EXPECT_EQ(*hotkey_changed.hotkeys_settings(),
              _hotkeys().with_quick_recalibration_hotkeys(HotkeyActionHotkeys(_key(12), _key(8), _key(99))));

    // A tracker record given without a camera part counts as a changed camera.
    const SettingsConfig from_none =
        setup_wizard_modified_config(_tracker().with_camera_settings(std::nullopt), _hotkeys(), _camera(), _key(7));
    EXPECT_EQ(from_none, _nothing().with_tracker_settings(_tracker()));
}
