#include <functional>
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

// The hotkey editors show the bindings packed to the front; a stored gap read back packed is no change.
TEST(SettingsConfigTest, HotkeysReadBackPackedAreNoChangeButOtherBindingsOrOrderAre)
{
    const HotkeySpecification none = HOTKEY_INVALID_SPECIFICATION;
    const HotkeySpecification a = _key(1 << 16), b = _key(2 << 16), c = _key(3 << 16);
    struct Row {
        const char* name;
        HotkeyActionHotkeys stored;
        HotkeyActionHotkeys shown;
        bool changed;
    };
    const Row rows[] = {
        {"gap_in_the_middle", HotkeyActionHotkeys(a, none, b), HotkeyActionHotkeys(a, b, none), false},
        {"gap_in_front", HotkeyActionHotkeys(none, a, b), HotkeyActionHotkeys(a, b, none), false},
        {"only_the_last_slot", HotkeyActionHotkeys(none, none, c), HotkeyActionHotkeys(c, none, none), false},
        {"same_record", HotkeyActionHotkeys(a, b, c), HotkeyActionHotkeys(a, b, c), false},
        {"order_swapped", HotkeyActionHotkeys(a, none, b), HotkeyActionHotkeys(b, a, none), true},
        {"binding_removed", HotkeyActionHotkeys(a, none, b), HotkeyActionHotkeys(a, none, none), true},
        {"binding_replaced", HotkeyActionHotkeys(a, none, b), HotkeyActionHotkeys(a, c, none), true},
        {"binding_added", HotkeyActionHotkeys(none, none, none), HotkeyActionHotkeys(a, none, none), true},
    };
    for (const Row& row : rows) {
        for (const auto& [action, action_name] : EnumMembers<HotkeyActionId>::members) {
            SCOPED_TRACE(std::string(row.name) + " " + action_name);
            const SettingsConfig filled =
                _complete().with_hotkeys_settings(_hotkeys().with_hotkeys(action, row.stored));
            const SettingsConfig from_tabs =
                _complete().with_hotkeys_settings(_hotkeys().with_hotkeys(action, row.shown));
            const SettingsConfig expected =
                row.changed ? _nothing().with_hotkeys_settings(*from_tabs.hotkeys_settings()) : _nothing();
            EXPECT_EQ(settings_dialog_modified_config(filled, from_tabs), expected);
        }
    }
}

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

namespace {

using ConfigEdit = std::function<SettingsConfig(const SettingsConfig&)>;

struct BesideEditCase
{
    const char* name;
    ConfigEdit edit;     // what the window shows, made from the reference
    ConfigEdit change;   // what was stored elsewhere, made from the reference
    bool same_field;     // the change reaches the edited field: it wins there
};

void PrintTo(const BesideEditCase& row, std::ostream* out)
{
    *out << row.name;
}

SettingsConfig _with_device(const SettingsConfig& c, const std::string& id, bool mirror, const std::string& ip)
{
    const DeviceConfig& d = c.tracker_settings()->camera_settings()->device();
    const CameraSettingsConfig camera = c.tracker_settings()->camera_settings()->with_device(
        DeviceConfig(id, id == d.unique_id() ? d.friendly_name() : id, d.exclusive_control(),
                     id == d.unique_id() ? d.format() : "1280x720@60", mirror, d.ios_device_connection_mode(), ip));
    return c.with_tracker_settings(c.tracker_settings()->with_camera_settings(camera));
}

SettingsConfig _tilt(const SettingsConfig& c, double tilt)
{
    return c.with_tracker_settings(
        c.tracker_settings()->with_camera_settings(c.tracker_settings()->camera_settings()->with_camera_tilt(tilt)));
}

}   // namespace

class SettingsChangedBesideEditsTest : public testing::TestWithParam<BesideEditCase>
{
};

TEST_P(SettingsChangedBesideEditsTest, ShowsTheChangedFieldsAndKeepsTheOtherEdits)
{
    const BesideEditCase& c = GetParam();
    const SettingsConfig reference = _complete();
    const SettingsConfig changed = c.change(reference);
    ASSERT_NE(c.edit(reference), reference);
    ASSERT_NE(changed, reference);
    const SettingsConfig expected = c.same_field ? changed : c.edit(changed);
    EXPECT_EQ(settings_changed_beside_edits(reference, c.edit(reference), changed), expected);
    // Nothing edited: the window shows the change; nothing changed: it keeps the edits.
    EXPECT_EQ(settings_changed_beside_edits(reference, reference, changed), changed);
    EXPECT_EQ(settings_changed_beside_edits(reference, c.edit(reference), reference), c.edit(reference));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, SettingsChangedBesideEditsTest,
    testing::Values(
        BesideEditCase{"a_mirror_flip_beside_a_tilt",
                       [](const SettingsConfig& c) { return _tilt(c, 20.0); },
                       [](const SettingsConfig& c) { return _with_device(c, "cam-1", true, NETWORK_TRACKER_DEFAULT_MANUAL_IP); },
                       false},
        BesideEditCase{"a_camera_found_beside_a_smoothing",
                       [](const SettingsConfig& c) {
                           return c.with_tracker_settings(c.tracker_settings()->with_gaze_filtering_amount(70));
                       },
                       [](const SettingsConfig& c) { return _with_device(c, "cam-2", false, NETWORK_TRACKER_DEFAULT_MANUAL_IP); },
                       false},
        BesideEditCase{"a_camera_found_beside_a_phone_address",
                       [](const SettingsConfig& c) {
                           const DeviceConfig& d = c.tracker_settings()->camera_settings()->device();
                           return _with_device(c, d.unique_id(), d.mirror(), "10.0.0.7");
                       },
                       [](const SettingsConfig& c) { return _with_device(c, "cam-2", false, NETWORK_TRACKER_DEFAULT_MANUAL_IP); },
                       false},
        BesideEditCase{"a_tilt_over_a_tilt", [](const SettingsConfig& c) { return _tilt(c, 20.0); },
                       [](const SettingsConfig& c) { return _tilt(c, -20.0); }, true},
        BesideEditCase{"a_power_mode_beside_a_language",
                       [](const SettingsConfig& c) {
                           return c.with_system_settings(c.system_settings()->with_language_locale("de"));
                       },
                       [](const SettingsConfig& c) {
                           return c.with_system_settings(c.system_settings()->with_power_mode(PowerMode::PowerSaver));
                       },
                       false},
        BesideEditCase{"a_hotkey_beside_another_action",
                       [](const SettingsConfig& c) {
                           return c.with_hotkeys_settings(c.hotkeys_settings()->with_toggle_tracker_hotkeys(_slots(_key(3))));
                       },
                       [](const SettingsConfig& c) {
                           return c.with_hotkeys_settings(c.hotkeys_settings()->with_open_tray_hotkeys(_slots(_key(4))));
                       },
                       false},
        BesideEditCase{"the_overlay_switch_beside_a_radius",
                       [](const SettingsConfig& c) {
                           return c.with_gaze_overlay_settings(c.gaze_overlay_settings()->with_gaze_overlay_radius_percentage(30));
                       },
                       [](const SettingsConfig& c) {
                           return c.with_gaze_overlay_settings(c.gaze_overlay_settings()->with_gaze_overlay_enabled(true));
                       },
                       false},
        BesideEditCase{"a_profile_over_a_profile",
                       [](const SettingsConfig& c) {
                           return c.with_in_game_camera_settings(InGameCameraSettingsConfig(
                               InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("mine"))));
                       },
                       [](const SettingsConfig& c) {
                           return c.with_in_game_camera_settings(InGameCameraSettingsConfig(
                               InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("racing"))));
                       },
                       true},
        BesideEditCase{"an_output_mode_beside_a_port",
                       [](const SettingsConfig& c) {
                           return c.with_game_connections_settings(c.game_connections_settings()->with_opentrack_udp_port(5555));
                       },
                       [](const SettingsConfig& c) {
                           return c.with_game_connections_settings(c.game_connections_settings()->with_game_camera_output_mode(
                               GameCameraOutputMode::OPENTRACK_UDP));
                       },
                       false},
        BesideEditCase{"the_privacy_switch_beside_a_lock_timeout",
                       [](const SettingsConfig& c) {
                           return c.with_productivity_and_privacy_settings(
                               c.productivity_and_privacy_settings()->with_system_lock_timeout(42));
                       },
                       [](const SettingsConfig& c) {
                           return c.with_productivity_and_privacy_settings(
                               c.productivity_and_privacy_settings()->with_privacy_view_enabled(true));
                       },
                       false}),
    [](const testing::TestParamInfo<BesideEditCase>& info) { return std::string(info.param.name); });

TEST(SettingsConfigTest, APartMissingOnEitherSideOfAChangeIsTakenWhole)
{
    const SettingsConfig edited = _tilt(_complete(), 20.0);
    const SettingsConfig mirrored = _with_device(_complete(), "cam-1", true, NETWORK_TRACKER_DEFAULT_MANUAL_IP);
    // A change without the part leaves what is shown; a reference without it cannot tell an edit from the store.
    EXPECT_EQ(settings_changed_beside_edits(_complete(), edited, _nothing()), edited);
    EXPECT_EQ(settings_changed_beside_edits(_complete().with_tracker_settings(std::nullopt), edited, mirrored),
              mirrored);
}
