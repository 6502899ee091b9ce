// Saving an edited settings record: what is written (batches, single and quiet writes, file saves), which
// features are applied, and the refresh of the settings dialog; and the tracker switch saved around interruptions.
#include <map>
#include <string_view>

#include <corvane/oculith_utils/gpu_enumeration.h>

#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

using U = UserSettingsManager;
using orvel_json::Value;

// Counts the settings file's saves (one rename each) and, once watching, records every write made with
// notifications, in order; quiet writes save but notify nothing.
class StoreSpy : public FileOperations
{
public:
    int rename(const char* from, const char* to) override
    {
        if (std::string_view(to).ends_with("settings.bin"))
            ++saves;
        return FileOperations::rename(from, to);
    }

    void watch(UserSettingsManager& store)
    {
        TemplateSettingsManager& plain = store;
        for (const std::string& key : U::property_keys())
            plain._add(key, plain.getProperty(key), [this, key](const Value&) { notified.push_back(key); });
        saves = 0;
        notified.clear();
    }

    int saves = 0;
    std::vector<std::string> notified;
};

class MainWindowSavingTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        U::use_file_operations_for_testing(&spy);
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        U::use_file_operations_for_testing(nullptr);
    }

    // The window built, then every later write and save counted from zero.
    void make_watched_window()
    {
        configure_camera_and_screen();
        make_window();
        process_posted();
        spy.watch(store());
        window->calls.clear();
    }

    StoreSpy spy;
};

const SettingsConfig NOTHING(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
    std::nullopt);

SettingsConfig _tracker_only(const TrackerSettingsConfig& tracker)
{
    return NOTHING.with_tracker_settings(tracker);
}

DeviceConfig _device_with(const DeviceConfig& d, std::optional<std::string> name, std::optional<std::string> format,
    std::optional<bool> mirror)
{
    return DeviceConfig(d.unique_id(), name.value_or(d.friendly_name()), d.exclusive_control(),
        format.value_or(d.format()), mirror.value_or(d.mirror()), d.ios_device_connection_mode(),
        d.ios_device_manual_ip());
}

struct SaveCase {
    const char* name;
    std::function<SettingsConfig(RecordingMainWindow&)> edit;
    int saves;                                     // file writes: only a write that changes the file reaches it
    std::vector<std::string> notified;             // writes with notifications, in order
    std::map<std::string, std::size_t> calls;      // exact counts of these operations
    std::vector<std::string> order;                // these ran in this order (first runs)
    std::vector<std::pair<std::string, Value>> stored;   // afterwards
};

const std::vector<std::string> FILTER_PROPERTIES = { U::GazeFilteringAmount, U::HeadTrackingFilteringAmount,
    U::HeadTrackingTranslationBeta, U::HeadTrackingTranslationFcmin, U::HeadTrackingRotationBeta,
    U::HeadTrackingRotationFcmin, U::HeadRotationAdaptiveFilterExponent, U::HeadRotationAdaptiveFilterImportance,
    U::HeadRotationAdaptiveFilterRange, U::HeadRotationAdaptiveFilterMaxCutoffFreqHz, U::HeadStabilityOverride,
    U::HeadRotationAdaptiveFilterDeadzone };

const std::vector<SaveCase> SAVE_CASES = {
    { "AllGroupsAbsent", [](RecordingMainWindow&) { return NOTHING; }, 0, {},
        { { "_updateHotkeys", 0 }, { "_updateFiltering", 0 }, { "_updateGazeOverlay", 0 },
            { "_updatePrivacyGuardModeAndParameters", 0 }, { "_updateSelectedCameraAndScreenInBackendManager", 0 },
            { "_updateExtensionsAPI", 0 }, { "_onPrivacyGuardToggledOnTrayMenu", 0 },
            { "_onPrivacyModeToggledOnTrayMenu", 0 }, { "_onGazeOverlayToggledOnTrayMenu", 0 } },
        {}, {} },
    { "EqualGroupsOnlyRegisterTheHotkeys", [](RecordingMainWindow& w) { return w._getSettingsConfig(); }, 0, {},
        { { "_updateHotkeys", 1 }, { "_updateFiltering", 0 }, { "_updateEyesSelection", 0 },
            { "_updateGazeOverlay", 0 }, { "_updatePrivacyGuardModeAndParameters", 0 },
            { "_updatePrivacyGuardGeometry", 0 }, { "_updatePresenceDetectionConfig", 0 },
            { "_updateWindowSwitcherFromUserSettings", 0 }, { "_updateMouseJump", 0 }, { "_updateMouseWarping", 0 },
            { "_updateSelectedCameraAndScreenInBackendManager", 0 }, { "_updateToCurrentScreenConfiguration", 0 },
            { "_updatePowerMode", 0 }, { "_updateGraphicsDevice", 0 }, { "_updateRunAtStartup", 0 },
            { "_updateExtensionsAPI", 0 }, { "_updateUIInGameCameraToCurrentProfileSettings", 0 },
            { "_onPrivacyModeToggledOnTrayMenu", 0 }, { "_onGazeOverlayToggledOnTrayMenu", 0 } },
        {}, {} },
    { "OnlyThePrivacyModeGoesThroughTheTray",
        [](RecordingMainWindow& w) {
            return NOTHING.with_productivity_and_privacy_settings(
                w._getProductivityAndPrivacySettingsConfig().with_privacy_mode(PrivacyMode::Dim));
        },
        1, { U::EffectMode },
        { { "_onPrivacyModeToggledOnTrayMenu", 1 }, { "_updatePrivacyGuardModeAndParameters", 1 },
            { "_updatePrivacyGuardGeometry", 0 }, { "_updateMouseJump", 0 } },
        {}, { { U::EffectMode, Value("Dim") } } },
    { "OnlyTheOverlaySwitchGoesThroughTheTray",
        [](RecordingMainWindow& w) {
            return NOTHING.with_gaze_overlay_settings(w._getGazeOverlaySettingsConfig().with_gaze_overlay_enabled(true));
        },
        1, { U::GazeOverlayEnabled }, { { "_onGazeOverlayToggledOnTrayMenu", 1 }, { "_updateGazeOverlay", 1 } },
        { "_onGazeOverlayToggledOnTrayMenu", "_updateGazeOverlay" }, { { U::GazeOverlayEnabled, Value(true) } } },
    { "OverlayLookIsOneQuietBatch",
        [](RecordingMainWindow& w) {
            return NOTHING.with_gaze_overlay_settings(w._getGazeOverlaySettingsConfig().with_gaze_overlay_color_red(7));
        },
        1, {}, { { "_updateGazeOverlay", 1 }, { "_onGazeOverlayToggledOnTrayMenu", 0 } }, {},
        { { U::GazeOverlayColorRed, Value(7) } } },
    { "OnlyBlurFadeWritesTheStrengthBatch",
        [](RecordingMainWindow& w) {
            const auto p = w._getProductivityAndPrivacySettingsConfig();
            return NOTHING.with_productivity_and_privacy_settings(p.with_blur_fade(p.blur_fade() + 1));
        },
        1, {},
        { { "_updatePrivacyGuardModeAndParameters", 1 }, { "_updatePrivacyGuardGeometry", 0 },
            { "_updatePresenceDetectionConfig", 0 }, { "_updateWindowSwitcherFromUserSettings", 0 },
            { "_updateMouseJump", 0 }, { "_updateMouseWarping", 0 } },
        {}, {} },
    { "PointerJumpModesAreTwoSingleWrites",
        [](RecordingMainWindow& w) {
            return NOTHING.with_productivity_and_privacy_settings(w._getProductivityAndPrivacySettingsConfig()
                    .with_mouse_jump_previous_visualization_mode(MouseJumpVisualizationMode::NoVisualization));
        },
        1, { U::MouseJumpMode, U::MouseJumpPreviousVisualizationMode },
        { { "_updateMouseJump", 1 }, { "_updatePrivacyGuardModeAndParameters", 0 } }, {}, {} },
    { "OnlyTheDeadZoneWritesEveryFilterGazeFirst",
        [](RecordingMainWindow& w) {
            return _tracker_only(w._getTrackerSettingsConfig().with_head_rotation_adaptive_deadzone(2.5));
        },
        1, FILTER_PROPERTIES,
        { { "_updateFiltering", 1 }, { "_updateEyesSelection", 0 },
            { "_updateSelectedCameraAndScreenInBackendManager", 0 } },
        {}, { { U::HeadRotationAdaptiveFilterDeadzone, Value(2.5) } } },
    { "EyeSelectionWithoutACameraPart",
        [](RecordingMainWindow& w) {
            return _tracker_only(w._getTrackerSettingsConfig()
                    .with_eyes_selection(TrackedEyesUsage::USE_LEFT_EYE_ONLY)
                    .with_camera_settings(std::nullopt));
        },
        1, { U::EyesSelection },
        { { "_updateEyesSelection", 1 }, { "_updateFiltering", 0 },
            { "_updateSelectedCameraAndScreenInBackendManager", 0 } },
        {}, { { U::EyesSelection, Value(1) } } },
    { "MirrorAndFormatAreTwoCameraWrites",
        [](RecordingMainWindow& w) {
            const TrackerSettingsConfig t = w._getTrackerSettingsConfig();
            const CameraSettingsConfig c = *t.camera_settings();
            return _tracker_only(t.with_camera_settings(
                c.with_device(_device_with(c.device(), std::nullopt, std::string("MJPG 640x480"), true))));
        },
        2, { U::CameraFormat, U::RevertMirroring },
        { { "_updateSelectedCameraAndScreenInBackendManager", 1 }, { "_updateToCurrentScreenConfiguration", 0 },
            { "_updateFiltering", 0 } },
        {}, { { U::RevertMirroring, Value(true) }, { U::CameraFormat, Value("MJPG 640x480") } } },
    { "ACameraNameIsStoredAsAscii",
        [](RecordingMainWindow& w) {
            const TrackerSettingsConfig t = w._getTrackerSettingsConfig();
            const CameraSettingsConfig c = *t.camera_settings();
            return _tracker_only(t.with_camera_settings(
                c.with_device(_device_with(c.device(), std::string("Kamera \xC3\x9C" "ber 2"), std::nullopt, {}))));
        },
        1, { U::CameraName }, { { "_updateSelectedCameraAndScreenInBackendManager", 1 } }, {},
        { { U::CameraName, Value("Kamera ber 2") } } },
    { "OnlyTheTiltWritesTheScreenGroup",
        [](RecordingMainWindow& w) {
            const TrackerSettingsConfig t = w._getTrackerSettingsConfig();
            return _tracker_only(t.with_camera_settings(t.camera_settings()->with_camera_tilt(15.0)));
        },
        1, { U::MainScreenUid, U::CameraTilt, U::CameraPosition },
        { { "_updateSelectedCameraAndScreenInBackendManager", 1 } },
        { "_updateSelectedCameraAndScreenInBackendManager", "_updateToCurrentScreenConfiguration" },
        { { U::CameraTilt, Value(15) } } },
    { "ProfileAndGameConnectionsAskTheExtensionsOnceAfterTheHotkeys",
        [](RecordingMainWindow& w) {
            return NOTHING
                .with_in_game_camera_settings(InGameCameraSettingsConfig(
                    { InGameCameraProfileSource::MEMORY, std::string("Default Profile for Opentrack") }))
                .with_game_connections_settings(w._getGameConnectionsSettingsConfig().with_opentrack_udp_port(4343))
                .with_hotkeys_settings(w._getHotkeysSettingsConfig());
        },
        2,
        { U::InGameCameraCurrentProfileId, U::GameConnectionsOutputMode, U::GameConnectionsOpentrackUdpPort,
            U::GameConnectionsWindowsNPClientInterfaceMode },
        { { "_updateExtensionsAPI", 1 }, { "_updateUIInGameCameraToCurrentProfileSettings", 1 },
            { "_updateHotkeys", 1 } },
        { "_updateUIInGameCameraToCurrentProfileSettings", "_updateCurrentGameConnectionStatusCard", "_updateHotkeys",
            "_updateExtensionsAPI" },
        { { U::GameConnectionsOpentrackUdpPort, Value(4343) } } },
    { "LanguageAndStartTrackerAreStoredNotApplied",
        [](RecordingMainWindow& w) {
            const SystemSettingsConfig s = w._getSystemSettingsConfig();
            return NOTHING.with_system_settings(
                s.with_language_locale("de_DE").with_start_tracker_at_app_launch(!s.start_tracker_at_app_launch()));
        },
        2, { U::StartTrackerAtAppLaunch, U::Language },
        { { "_updatePowerMode", 0 }, { "_updateGraphicsDevice", 0 }, { "_updateRunAtStartup", 0 } }, {},
        { { U::Language, Value("de_DE") } } },
    { "RunAtStartupReachesItsHook",
        [](RecordingMainWindow& w) {
            return NOTHING.with_system_settings(w._getSystemSettingsConfig().with_run_at_startup(false));
        },
        1, { U::RunAtStartup }, { { "_updateRunAtStartup", 1 }, { "_updatePowerMode", 0 } }, {},
        { { U::RunAtStartup, Value(false) } } },
    { "PowerModeReachesItsApplier",
        [](RecordingMainWindow& w) {
            return NOTHING.with_system_settings(w._getSystemSettingsConfig().with_power_mode(PowerMode::PowerSaver));
        },
        1, { U::PowerMode }, { { "_updatePowerMode", 1 }, { "_updateGraphicsDevice", 0 } }, {},
        { { U::PowerMode, Value(2) } } },
    { "AChangedBindingIsOneQuietWrite",
        [](RecordingMainWindow& w) {
            const HotkeysSettingsConfig h = w._getHotkeysSettingsConfig();
            const HotkeySpecification bound = h.toggle_tracker_hotkeys().hotkey_1();
            return NOTHING.with_hotkeys_settings(h.with_toggle_tracker_hotkeys(
                HotkeyActionHotkeys(HOTKEY_INVALID_SPECIFICATION, bound, HOTKEY_INVALID_SPECIFICATION)));
        },
        1, {}, { { "_updateHotkeys", 1 } }, {}, {} },
};

void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class SaveCaseTest : public MainWindowSavingTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveCaseTest, WritesAndAppliesExactlyWhatChanged)
{
    const SaveCase& c = GetParam();
    make_watched_window();
    const SettingsConfig edited = c.edit(*window);
    window->calls.clear();
    const int refused_before = log.count("Unable to set the following properties");

    window->_onSaveModifiedSettings(edited);

    EXPECT_EQ(spy.saves, c.saves);
    EXPECT_EQ(spy.notified, c.notified);
    for (const auto& [name, count] : c.calls)
        EXPECT_EQ(window->count(name), count) << name;
    std::size_t last = 0;
    for (const std::string& name : c.order) {
        const auto found = std::find(window->calls.begin(), window->calls.end(), name);
        ASSERT_NE(found, window->calls.end()) << name;
        const auto index = static_cast<std::size_t>(found - window->calls.begin());
        EXPECT_GE(index, last) << name << " ran too early";
        last = index;
    }
    for (const auto& [property_id, value] : c.stored)
        EXPECT_EQ(main_window_store::stored(store(), property_id), value) << property_id;
    EXPECT_EQ(log.count("Unable to set the following properties"), refused_before) << "a value was refused";
    EXPECT_EQ(log.count("MainWindow._onSaveModifiedSettings: done"), 1);
    EXPECT_EQ(window->_settingsDialog()->referenceSettingsConfig(), window->_getSettingsConfig());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveCaseTest, ::testing::ValuesIn(SAVE_CASES),
    [](const auto& info) { return std::string(info.param.name); });

// One integrated GPU, whose listing can be made to fail, for one test; a window made before in the same program
// listed the system as it was then.
struct OneGpuSystem {
    OneGpuSystem()
    {
        corvane::oculith_utils::stand_in::set_gpu_infos({ { "GPU-A", true, 0 } });
        MainWindow::reset_graphics_devices_for_testing();
    }
    ~OneGpuSystem()
    {
        corvane::oculith_utils::stand_in::reset();
        MainWindow::reset_graphics_devices_for_testing();
    }
    void fail_from_now_on() const { corvane::oculith_utils::stand_in::fail_next_enumerations(1000); }
};

TEST_F(MainWindowTest, AGraphicsDeviceChosenWhileTheSystemCannotListThemIsStoredAndTheProgramRunsOn)
{
    const OneGpuSystem gpus;
    make_window();
    process_posted();
    const auto choose = [&](const std::string& device) {
        window->_onSaveModifiedSettings(SettingsConfig(std::nullopt,
            window->_getSystemSettingsConfig().with_graphics_device(device), std::nullopt, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt));
    };
    choose("CPU");
    gpus.fail_from_now_on();
    EXPECT_NO_THROW(choose(""));
    EXPECT_EQ(main_window_store::stored_text(store(), UserSettingsManager::GraphicsDevice), "");
    EXPECT_EQ(log.count("BackendManager.attempt_set_preferred_accelerator: the graphics devices cannot be listed: "
                        "GPU enumeration failed - the processing device stays as it was"),
        1);
}

// The system page built while the list cannot be read offers the processor only; switching start at login there
// leaves the stored choice (the default GPU) as it was.
TEST_F(MainWindowTest, SwitchingStartAtLoginWhileTheGpusCannotBeListedKeepsTheStoredDevice)
{
    const OneGpuSystem gpus;
    gpus.fail_from_now_on();
    ASSERT_EQ(main_window_store::stored_text(store(), UserSettingsManager::GraphicsDevice), "");
    const bool at_login = main_window_store::stored_bool(store(), UserSettingsManager::RunAtStartup);
    make_window();
    process_posted();
    SystemSettingsWidget& page = *window->_settingsDialog()->_system_settings_widget;
    page._run_at_startup_toggle->setChecked(!at_login);
    window->_settingsDialog()->flushPendingAutoSaveSettings();
    process_posted();
    EXPECT_EQ(main_window_store::stored_bool(store(), UserSettingsManager::RunAtStartup), !at_login);
    EXPECT_EQ(main_window_store::stored_text(store(), UserSettingsManager::GraphicsDevice), "");
}

TEST_F(MainWindowSavingTest, AnEmptyRecordStillShowsTheStoreInTheSettingsDialog)
{
    make_watched_window();
    store().setProperty(U::GazeOverlayColorRed, Value(9));
    ASSERT_NE(window->_settingsDialog()->referenceSettingsConfig(), window->_getSettingsConfig());

    window->_onSaveModifiedSettings(NOTHING);

    EXPECT_EQ(window->_settingsDialog()->referenceSettingsConfig(), window->_getSettingsConfig());
    const std::string text = log.text();
    const auto start = text.find("MainWindow._onSaveModifiedSettings: start");
    ASSERT_NE(start, std::string::npos);
    EXPECT_NE(text.find("MainWindow._onSaveModifiedSettings: done", start), std::string::npos);
}

// ---- The tracker switch saved around interruptions ----

class MainWindowStashTest : public MainWindowSavingTest
{
protected:
    void switch_tracker(bool on)
    {
        window->_trayMenu()->setTrackerChecked(on);
        process_posted();
        window->calls.clear();
    }
    std::size_t activations() const
    {
        return window->count("_onTrackerActivationStateChanged(true)")
            + window->count("_onTrackerActivationStateChanged(false)");
    }
    bool tracker_on() const { return window->_trayMenu()->isTrackerChecked(); }
};

TEST_F(MainWindowStashTest, ARestoreSwitchesBackOnAfterTheScreens)
{
    make_watched_window();
    switch_tracker(true);

    window->_stashThenDisableTrackingForFeaturesUsage();
    EXPECT_FALSE(tracker_on());
    EXPECT_EQ(log.count("MainWindow._stashThenDisableTrackingForFeaturesUsage: tracker active state was stored"), 1);
    window->calls.clear();

    window->_restoreStashedTrackerActiveState();
    EXPECT_TRUE(tracker_on());
    EXPECT_TRUE(window->_stashed_tracker_active_state.empty());
    EXPECT_EQ(window->count("_updateToCurrentScreenConfiguration"), 1u);
    const auto screens = std::find(window->calls.begin(), window->calls.end(), "_updateToCurrentScreenConfiguration");
    const auto on
        = std::find(window->calls.begin(), window->calls.end(), "_onTrackerActivationStateChanged(true)");
    ASSERT_NE(on, window->calls.end());
    EXPECT_LT(screens, on);
    const std::string text = log.text();
    const auto updating = text.find("MainWindow._restoreStashedTrackerActiveState: updating to current screen");
    const auto restoring = text.find("MainWindow._restoreStashedTrackerActiveState: restoring tracker active state");
    const auto restored = text.find("MainWindow._restoreStashedTrackerActiveState: tracker active state was restored");
    ASSERT_NE(updating, std::string::npos);
    EXPECT_LT(updating, restoring);
    EXPECT_LT(restoring, restored);
    EXPECT_NE(restored, std::string::npos);
}

TEST_F(MainWindowStashTest, WithTheTrackerOffNothingIsSwitchedButTheScreensAreReapplied)
{
    make_watched_window();
    switch_tracker(false);

    window->_stashThenDisableTrackingForFeaturesUsage();
    window->_restoreStashedTrackerActiveState();

    EXPECT_FALSE(tracker_on());
    EXPECT_EQ(activations(), 0u);
    EXPECT_EQ(window->count("_updateToCurrentScreenConfiguration"), 1u);
    EXPECT_TRUE(window->_stashed_tracker_active_state.empty());
}

TEST_F(MainWindowStashTest, ARestoreWithoutAStashDoesNothingAndLogsNothing)
{
    make_watched_window();
    switch_tracker(true);

    window->_restoreStashedTrackerActiveState();

    EXPECT_TRUE(tracker_on());
    EXPECT_TRUE(window->calls.empty());
    EXPECT_EQ(log.count("MainWindow._restoreStashedTrackerActiveState"), 0);
}

// A sleep during a calibration: the resume puts back "off" while the calibration runs, its close the user's "on".
TEST_F(MainWindowStashTest, NestedInterruptionsGiveBackTheUsersStateInTurn)
{
    make_watched_window();
    switch_tracker(true);

    window->_stashThenDisableTrackingForFeaturesUsage();   // calibration starts
    window->_stashThenDisableTrackingForFeaturesUsage();   // sleep
    EXPECT_EQ(window->_stashed_tracker_active_state, (std::vector<bool> { true, false }));

    window->_restoreStashedTrackerActiveState();   // resume
    EXPECT_FALSE(tracker_on());
    window->_restoreStashedTrackerActiveState();   // calibration closes
    EXPECT_TRUE(tracker_on());
    window->_restoreStashedTrackerActiveState();   // a later unlock
    EXPECT_TRUE(tracker_on());
    EXPECT_TRUE(window->_stashed_tracker_active_state.empty());
}

TEST_F(MainWindowStashTest, AFullStackDropsItsOldestState)
{
    make_watched_window();
    switch_tracker(true);
    window->_stashThenDisableTrackingForFeaturesUsage();
    for (int i = 0; i < 8; ++i)
        window->_stashThenDisableTrackingForFeaturesUsage();

    EXPECT_EQ(window->_stashed_tracker_active_state, std::vector<bool>(8, false)) << "the first, true, was dropped";
}

TEST_F(MainWindowStashTest, ARestoreAfterAManualSwitchOnPutsBackTheSavedState)
{
    make_watched_window();
    switch_tracker(false);
    window->_stashThenDisableTrackingForFeaturesUsage();
    switch_tracker(true);   // the user, during the calibration

    window->_restoreStashedTrackerActiveState();

    EXPECT_FALSE(tracker_on());
    EXPECT_EQ(window->count("_onTrackerActivationStateChanged(false)"), 1u);
}

TEST_F(MainWindowStashTest, DisablingAnOffTrackerEmitsNothingAndKeepsTheStack)
{
    make_watched_window();
    switch_tracker(true);
    window->_stashThenDisableTrackingForFeaturesUsage();
    window->calls.clear();

    window->_disableTrackingForFeaturesUsage();

    EXPECT_EQ(activations(), 0u);
    EXPECT_EQ(window->_stashed_tracker_active_state, (std::vector<bool> { true }));
}

}   // namespace
}   // namespace orvel_test
