// Every stored setting the settings window shows goes through it and through the save unchanged: filling the
// window with it leaves nothing unsaved, and saving the record built from it writes it back and nothing else.
#include <map>

#include "Common/GUI/ModifiableHotkeyWidget.h"
#include "Hushlens/GUI/HotkeyActionEditorWidget.h"
#include "Hushlens/GUI/HotkeysSettingsWidget.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

using U = UserSettingsManager;
using orvel_json::Value;
using Converted = U::ConvertedValue;

HotkeySpecification _ctrl_key(int evdev_code)
{
    return HotkeySpecification { GameInputDeviceKind::Keyboard,
        (evdev_code << 16) | corvane::input::KEYBOARD_NATIVE_MODIFIER_CONTROL };
}

// Non-default values of every property the settings window shows, bounds included; a hotkey action gets its
// bindings with the empty slot in the middle, at the front and packed.
std::map<std::string, std::vector<Converted>> _shown_values()
{
    std::map<std::string, std::vector<Converted>> values;
    const auto ints = [&](const char* key, std::vector<std::int64_t> xs) {
        for (const std::int64_t x : xs)
            values[key].push_back(Value(x));
    };
    const auto reals = [&](const char* key, double x) { values[key].push_back(Value(x)); };
    const auto text = [&](const char* key, std::vector<std::string> xs) {
        for (const std::string& x : xs)
            values[key].push_back(Value(x));
    };
    const auto flag = [&](const char* key, bool x) { values[key].push_back(Value(x)); };
    for (const char* key : { U::EffectBlurIntensity, U::EffectBlurFade, U::EffectDimIntensity, U::EffectDimFade,
             U::EffectDiameter, U::EffectRectangleWidth, U::EffectRectangleHeight, U::SystemLockTimeout,
             U::GazeFilteringAmount, U::HeadTrackingFilteringAmount })
        ints(key, { 0, 100, 37 });
    for (const char* key :
        { U::PrivacyViewEnabled, U::PresenceDetectionEnabled, U::WindowSwitchingEnabled, U::GazeOverlayEnabled,
            U::GazeOverlayForStreamingEnabled, U::MouseJumpEnabled, U::RevertMirroring, U::StartTrackerAtAppLaunch })
        flag(key, true);
    for (const char* key : { U::MouseWarpingWarpOnTouchpadTouch, U::CameraExclusiveControl, U::RunAtStartup })
        flag(key, false);
    text(U::EffectMode, { "Dim" });
    text(U::EffectShape, { "Rectangular", "Window" });
    ints(U::WindowSwitchingDelay, { 0, 1000, 370 });
    for (const char* key : { U::GazeOverlayColorRed, U::GazeOverlayColorGreen, U::GazeOverlayColorBlue })
        ints(key, { 0, 255, 7 });
    ints(U::GazeOverlayColorAlpha, { 0, 128 });   // the page edits whole percents
    ints(U::GazeOverlayRadiusPercentage, { 1, 50, 27 });
    for (const char* key : { U::HeadTrackingTranslationBeta, U::HeadTrackingTranslationFcmin,
             U::HeadTrackingRotationBeta, U::HeadTrackingRotationFcmin, U::HeadRotationAdaptiveFilterExponent,
             U::HeadRotationAdaptiveFilterImportance, U::HeadRotationAdaptiveFilterMaxCutoffFreqHz,
             U::HeadStabilityOverride, U::HeadRotationAdaptiveFilterDeadzone, U::HeadRotationAdaptiveFilterRange })
        reals(key, 0.25);
    ints(U::MouseJumpMode, { 0 });
    ints(U::MouseJumpPreviousVisualizationMode, { 0, 1 });
    ints(U::CameraTilt, { -20, 20 });
    text(U::CameraPosition, { "bottom" });
    ints(U::PowerMode, { 0, 1, 2 });
    ints(U::EyesSelection, { 1, 2 });
    ints(U::SinglePointCalibrationOverlayOpacityPercentage, { 0, 37 });
    text(U::MainScreenUid, { "screen-2" });
    text(U::CameraName, { "Other Camera" });
    text(U::CameraUid, { "OTHER-GUID" });
    text(U::CameraFormat, { "MJPG 640x480" });
    ints(U::NetworkTrackerConnectionMode, { 0, 2 });
    text(U::NetworkTrackerManualIP, { "10.0.0.7" });
    values[U::InGameCameraCurrentProfileId].push_back(
        InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile for Opentrack")));
    text(U::Language, { "de_DE" });
    ints(U::GameConnectionsOutputMode, { 0, 2 });
    ints(U::GameConnectionsOpentrackUdpPort, { 1, 65535 });
    ints(U::GameConnectionsWindowsNPClientInterfaceMode, { 0, 2 });
    int code = 30;
    for (const std::string& key : U::_HOTKEY_ACTION_HOTKEYS_PROPERTIES) {
        const HotkeySpecification a = _ctrl_key(code++), b = _ctrl_key(code++);
        const HotkeySpecification none = HOTKEY_INVALID_SPECIFICATION;
        for (const HotkeyActionHotkeys& hotkeys :
            { HotkeyActionHotkeys(a, none, b), HotkeyActionHotkeys(none, a, b), HotkeyActionHotkeys(a, b, none) })
            values[key].push_back(hotkeys);
    }
    return values;
}

// Kept by other roads than the settings window (the window switch on the tray only in the derived window, the
// graphics device only among the devices the system lists) or not shown by it at all.
const std::set<std::string> NOT_ROUND_TRIPPED_HERE
    = { U::ShowOrvelInTrayPopup, U::GraphicsDevice, U::DontShowAgainPrivacyInfo, U::MouseWarpingEnabled,
          U::EyeTrackingOverlayGuideShowAgain, U::AutomaticSoftwareUpdatesEnabled, U::SoftwareUpdateChannel,
          U::SoftwareUpdateNotificationDismissedBuildId, U::SoftwareUpdateNotificationPermissionGuidanceDismissedStatus,
          U::BetaOnlyUpdateChannelInitialized, U::BundledReleaseNotesAcknowledgedBuildId,
          U::FreetrackDeregisteredShowAgain, U::KeepSignedIn, U::MixpanelUniqueId, U::AppVersion,
          U::ImmersiveCameraDefaultSettingsSetOnce, U::FreetrackRegistrationKeyValue, U::FreetrackUninstalledByUser,
          U::GameInstallScopeDefaultNPClientInterfaceMode, U::ShowInGameCameraInfoBoxAboutDemoProfilesForNewUsers,
          U::KeyboardGlobalHotkeysUnavailableLastRun, U::KeyboardGlobalHotkeysRecoveryInfoDismissed };

std::string _shown(const Converted& value)
{
    if (const auto* json = std::get_if<Value>(&value))
        return json->dump();
    if (const auto* hotkeys = std::get_if<HotkeyActionHotkeys>(&value))
        return "bindings " + std::to_string(hotkeys->hotkey_1().native_code) + ","
            + std::to_string(hotkeys->hotkey_2().native_code) + "," + std::to_string(hotkeys->hotkey_3().native_code);
    return std::get<InGameCameraProfileId>(value).text();
}

std::map<std::string, Converted> _every_value(UserSettingsManager& store)
{
    std::map<std::string, Converted> values;
    for (const std::string& key : U::property_keys())
        values.emplace(key, store.getProperty(key));
    return values;
}

TEST_F(MainWindowTest, EveryPropertyHasAValueToRoundTripOrIsKeptElsewhere)
{
    const auto values = _shown_values();
    for (const std::string& key : U::property_keys())
        EXPECT_TRUE(values.contains(key) != NOT_ROUND_TRIPPED_HERE.contains(key))
            << key << ": give it values above, or say why the settings window does not carry it";
}

TEST_F(MainWindowTest, EveryShownSettingFillsTheWindowWithNothingUnsavedAndSavesBackAlone)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    SettingsDialog* dialog = window->_settingsDialog();
    for (const auto& [key, key_values] : _shown_values()) {
        for (const Converted& value : key_values) {
            SCOPED_TRACE(key + " = " + _shown(value));
            const Converted before = store().getProperty(key);
            store().setProperty(key, value, false, false);
            const SettingsConfig with_value = window->_getSettingsConfig();

            dialog->updateWithUserSettings(with_value);
            EXPECT_FALSE(dialog->settingsChangedAndUnsaved()) << "the window alone changed what it shows";

            store().setProperty(key, before, false, false);
            const std::map<std::string, Converted> others = _every_value(store());
            window->_onSaveModifiedSettings(with_value);
            process_posted();
            EXPECT_EQ(store().getProperty(key), value) << "the save lost it";
            for (const auto& [other, other_value] : others)
                if (other != key)
                    EXPECT_EQ(store().getProperty(other), other_value) << "the save changed " << other;
            EXPECT_FALSE(dialog->settingsChangedAndUnsaved()) << "unsaved right after the save";

            window->_onSaveModifiedSettings(window->_getSettingsConfig().with_hotkeys_settings(std::nullopt));
            store().setProperty(key, before, false, false);
            dialog->updateWithUserSettings(window->_getSettingsConfig());
            process_posted();
        }
    }
}

TEST_F(MainWindowTest, RemovingAMiddleBindingAndSavingLeavesNothingUnsaved)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    store().setProperty(
        U::HotkeyToggleTrackerActionHotkeys, HotkeyActionHotkeys(_ctrl_key(30), _ctrl_key(31), _ctrl_key(32)));
    SettingsDialog* dialog = window->_settingsDialog();
    dialog->updateWithUserSettings(window->_getSettingsConfig());
    dialog->setCurrentTab(SettingsContentTabEnum::Hotkeys);
    HotkeyActionEditorWidget* editor = nullptr;
    for (const auto& [action, candidate] : dialog->_hotkeys_settings_widget->_hotkey_action_editor_widgets)
        if (action == HotkeyActionId::TOGGLE_TRACKER)
            editor = candidate;
    ASSERT_NE(editor, nullptr);

    editor->allHotkeyWidgets()[1]->_setUnassignedHotkeySpecification();
    process_posted();
    ASSERT_TRUE(dialog->settingsChangedAndUnsaved());
    dialog->_onSaveChangesClicked();
    process_posted();

    const auto stored = std::get<HotkeyActionHotkeys>(store().getProperty(U::HotkeyToggleTrackerActionHotkeys));
    EXPECT_EQ(stored.hotkey_1(), _ctrl_key(30));
    EXPECT_EQ(stored.hotkey_3(), _ctrl_key(32));
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
}

}   // namespace
}   // namespace orvel_test
