// The gaze overlay, tracking filter, eye selection, pointer jump and warping, processing device, power mode and
// camera-and-screen appliers, over recording backend components.
#include <numbers>

#include <corvane/oculith_utils/opencv_threads.h>

#include "Common/Backend/mouse_jump_manager.h"
#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/MultiScreenPointerWidget.h"
#include "Common/GUI/PushButtonWithTooltip.h"
#include "Common/GUI/RowBoxWidget.h"
#include "tests/Hushlens/GUI/MainWindowAppliers/AppliersFixture.h"
#include "tests/support/OutsideTextRows.h"

namespace orvel_test {
namespace {

using Strings = std::vector<std::string>;

class FeatureAppliersTest : public AppliersTest
{
protected:
    void SetUp() override
    {
        AppliersTest::SetUp();
        make_appliers_window(false);
    }
    QWidget* reminder_icon() const { return window->_trayMenu()->_gaze_overlay_row_widget->iconWithTooltip(); }
};

// ---- gaze overlay ----

TEST_F(FeatureAppliersTest, GazeOverlayOnForStreamingWithTheTrackerShowsItOnTheMainScreen)
{
    store_value(UserSettingsManager::GazeOverlayEnabled, true);
    store_value(UserSettingsManager::GazeOverlayForStreamingEnabled, true);
    store_value(UserSettingsManager::GazeOverlayColorAlpha, 200);
    set_tracker_active(true);
    set_screens({ { 1, 1280, 1024 } });
    EXPECT_TRUE(window->_updateGazeOverlay(std::nullopt));
    EXPECT_EQ(window->_gazeOverlay()->overlayScreen(), QGuiApplication::screens().at(1));
    EXPECT_TRUE(window->_gazeOverlay()->isVisibleOnlyForStreaming());
    EXPECT_EQ(window->_gazeOverlay()->bubbleColor(), QColor(123, 97, 255, 200));
    EXPECT_EQ(window->_gazeOverlay()->bubblePhysicalRadiusPercentage(), 13.0);
    EXPECT_TRUE(window->_gazeOverlay()->isVisible());
    EXPECT_FALSE(reminder_icon()->isHidden());
    EXPECT_EQ(lines_since_mark("MainWindow._updateGazeOverlay"),
        (Strings { "MainWindow._updateGazeOverlay: Retrieving parameters",
            "MainWindow._updateGazeOverlay: setting with values True True 123 97 255 13",
            "MainWindow._updateGazeOverlay: handled and now active" }));
    window->_gazeOverlay()->hide();
}

TEST_F(FeatureAppliersTest, GazeOverlayWithTheTrackerOffIsPlacedAndColouredButHidden)
{
    store_value(UserSettingsManager::GazeOverlayEnabled, true);
    store_value(UserSettingsManager::GazeOverlayColorRed, 10);
    EXPECT_FALSE(window->_updateGazeOverlay(*appliers_screen_infos({ { 2, 1600, 900 } })));
    EXPECT_EQ(window->_gazeOverlay()->overlayScreen(), QGuiApplication::screens().at(2));
    EXPECT_EQ(window->_gazeOverlay()->bubbleColor().red(), 10);
    EXPECT_FALSE(window->_gazeOverlay()->isVisible());
    EXPECT_TRUE(reminder_icon()->isHidden());
    // A given configuration is used as it is: the backend is not asked.
    EXPECT_EQ(fakes->log.count("sm.get_current_screens_configuration"), 0u);
    EXPECT_EQ(lines_since_mark("MainWindow._updateGazeOverlay").back(), "MainWindow._updateGazeOverlay: handled and now inactive");
}

TEST_F(FeatureAppliersTest, GazeOverlayWithoutAMainQtScreenKeepsItsScreenAndHides)
{
    window->_updateGazeOverlay(*appliers_screen_infos({ { 1, 1280, 1024 } }));
    store_value(UserSettingsManager::GazeOverlayEnabled, true);
    store_value(UserSettingsManager::GazeOverlayForStreamingEnabled, true);
    set_tracker_active(true);
    EXPECT_FALSE(window->_updateGazeOverlay(ScreenInfos::get_invalid_configuration()));
    EXPECT_EQ(window->_gazeOverlay()->overlayScreen(), QGuiApplication::screens().at(1));
    EXPECT_TRUE(reminder_icon()->isHidden());
    EXPECT_FALSE(window->_gazeOverlay()->isVisible());
}

TEST_F(FeatureAppliersTest, GazeOverlayAskedByTheQuickSetupShowsAtOpacityHundred)
{
    window->_show_gaze_overlay_activated_by_quick_setup = true;
    EXPECT_TRUE(window->_updateGazeOverlay(std::nullopt));
    EXPECT_EQ(window->_gazeOverlay()->bubbleColor(), QColor(123, 97, 255, 100));
    EXPECT_TRUE(window->_gazeOverlay()->isVisible());
    window->_show_gaze_overlay_activated_by_quick_setup = false;
    window->_gazeOverlay()->hide();
}

// A hand-edited file may hold any 64-bit number: a channel beyond the ints is still the nearer end of 0..255.
TEST_F(FeatureAppliersTest, GazeOverlayChannelsBeyondTheIntsAreTheNearerEnd)
{
    const std::vector<std::pair<std::int64_t, int>> rows = {
        { 4294967306LL, 255 },    // low bits read 10
        { 2147483648LL, 255 },    // low bits read the smallest int
        { -4294967046LL, 0 },     // low bits read 250
        { INT64_MIN, 0 },
    };
    for (const auto& [stored, shown] : rows) {
        for (const char* channel : { UserSettingsManager::GazeOverlayColorRed, UserSettingsManager::GazeOverlayColorGreen,
                 UserSettingsManager::GazeOverlayColorBlue, UserSettingsManager::GazeOverlayColorAlpha })
            store_value(channel, orvel_json::Value(stored));
        window->_updateGazeOverlay(*appliers_screen_infos({ { 1, 1280, 1024 } }));
        EXPECT_EQ(window->_gazeOverlay()->bubbleColor(), QColor(shown, shown, shown, shown)) << stored;
    }
}

// ---- camera and screen ----

// A stored tilt beyond the ints reaches the screen manager as the nearer end, which it refuses, never as its low bits.
TEST_F(FeatureAppliersTest, ACameraTiltBeyondTheIntsIsTheNearerEnd)
{
    const std::vector<std::pair<std::int64_t, int>> rows = {
        { 4294967316LL, INT_MAX },    // low bits read 20
        { INT64_MAX, INT_MAX },
        { -4294967316LL, INT_MIN },
        { 20, 20 },
    };
    for (const auto& [stored, passed] : rows) {
        store_value(UserSettingsManager::CameraTilt, orvel_json::Value(stored));
        window->_updateSelectedCameraAndScreenInBackendManager();
        EXPECT_EQ(fakes->screen_manager->last_camera_tilt, passed) << stored;
    }
}

// ---- presence detection ----

struct PresenceCase {
    const char* name;
    bool enabled;
    bool tracker;
    const char* enabled_call;
};

class PresenceDetectionTest : public FeatureAppliersTest, public ::testing::WithParamInterface<PresenceCase>
{
};

TEST_P(PresenceDetectionTest, TheTimeOutIsPassedFirstEvenWhenDetectionGoesOff)
{
    const PresenceCase& c = GetParam();
    store_value(UserSettingsManager::PresenceDetectionEnabled, c.enabled);
    store_value(UserSettingsManager::SystemLockTimeout, 30);
    set_tracker_active(c.tracker);
    fakes->log.clear();
    window->_updatePresenceDetectionConfig();
    EXPECT_EQ(fakes->log.calls_of({ "pd.set_" }),
        (Strings { "pd.set_duration_lost_to_report_person_lost_in_sec",
            std::string("pd.") + c.enabled_call }));
    EXPECT_EQ(fakes->presence_detector->duration_sec.load(), 30.0);
    EXPECT_EQ(lines_since_mark("MainWindow._updatePresenceDetectionConfig"),
        (Strings { "MainWindow._updatePresenceDetectionConfig: start", "MainWindow._updatePresenceDetectionConfig: done" }));
}

INSTANTIATE_TEST_SUITE_P(Cases, PresenceDetectionTest,
    ::testing::Values(PresenceCase { "OnWithTheTracker", true, true, "set_enabled_status(True)" },
        PresenceCase { "OnWithoutTheTracker", true, false, "set_enabled_status(False)" },
        PresenceCase { "OffWithTheTracker", false, true, "set_enabled_status(False)" }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- tracking filter and eyes ----

TEST_F(FeatureAppliersTest, FilteringPassesTheFractionsAndLogsThemInTheirShortForm)
{
    store_value(UserSettingsManager::HeadTrackingFilteringAmount, 50);
    store_value(UserSettingsManager::GazeFilteringAmount, 35);
    store_value(UserSettingsManager::HeadTrackingRotationBeta, 0.25);
    window->_updateFiltering();
    ASSERT_TRUE(fakes->tracking_manager->last_filtering.has_value());
    EXPECT_EQ(fakes->tracking_manager->last_filtering->head_tracking, 0.5);
    EXPECT_EQ(fakes->tracking_manager->last_filtering->gaze_tracking, 0.35);
    EXPECT_EQ(fakes->tracking_manager->last_filtering->head_tracking_rotation_beta, 0.25);
    EXPECT_EQ(fakes->tracking_manager->last_filtering->head_tracking_translation_beta, -1.0);
    EXPECT_EQ(lines_since_mark("_updateFiltering"),
        (Strings { "_updateFiltering: head:0.5, gaze:0.35", "MainWindow._updateFiltering: done" }));
    store_value(UserSettingsManager::HeadTrackingFilteringAmount, 100);
    mark();
    window->_updateFiltering();
    EXPECT_EQ(lines_since_mark("_updateFiltering: head").front(), "_updateFiltering: head:1.0, gaze:0.35");
}

struct OverrideCase {
    const char* name;
    double stability_override;
    bool detailed_filters_mode;
    bool curve;
};

class FilterOverrideTest : public AppliersTest, public ::testing::WithParamInterface<OverrideCase>
{
};

TEST_P(FilterOverrideTest, TheCurveReachesTheResultServerOnlyThroughItsGate)
{
    const OverrideCase& c = GetParam();
    ConfigIni config;
    config.debug_detailed_filters_mode = c.detailed_filters_mode;
    make_appliers_window(false, config);
    store_value(UserSettingsManager::HeadStabilityOverride, c.stability_override);
    store_value(UserSettingsManager::HeadRotationAdaptiveFilterRange, 11.0);
    recentre_server->filter_overrides.clear();
    window->_updateFiltering();
    ASSERT_EQ(recentre_server->filter_overrides.size(), 1u);
    EXPECT_EQ(recentre_server->filter_overrides[0].has_value(), c.curve);
    if (c.curve) {
        const SimGameCameraCurveMappingParams& curve = *recentre_server->filter_overrides[0];
        EXPECT_EQ(curve.max_output, 10.0);
        EXPECT_EQ(curve.abs_input_for_zero_output, 0.0);
        EXPECT_EQ(curve.abs_max_input, 0.19198621771937624);
        EXPECT_EQ(curve.abs_max_input, 11.0 * std::numbers::pi / 180.0);
        EXPECT_EQ(curve.exponent, 1.8);
        EXPECT_EQ(curve.importance, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FilterOverrideTest,
    ::testing::Values(OverrideCase { "StoreDefault", -1.0, true, false },
        OverrideCase { "ExactlyZeroCounts", 0.0, true, true }, OverrideCase { "Positive", 0.4, true, true },
        OverrideCase { "FlagOff", 0.4, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

// With the flag off the curve's properties are not even read: a broken one changes nothing.
TEST_F(FeatureAppliersTest, WithTheDetailedModeOffTheCurvePropertiesAreNotRead)
{
    store_value(UserSettingsManager::HeadStabilityOverride, 0.5);
    store_value(UserSettingsManager::HeadRotationAdaptiveFilterRange, "not a number");
    recentre_server->filter_overrides.clear();
    window->_updateFiltering();
    ASSERT_EQ(recentre_server->filter_overrides.size(), 1u);
    EXPECT_FALSE(recentre_server->filter_overrides[0].has_value());
}

struct EyesCase {
    const char* name;
    int stored;
    TrackedEyesUsage usage;
    bool warned;
};

class EyesSelectionTest : public FeatureAppliersTest, public ::testing::WithParamInterface<EyesCase>
{
};

TEST_P(EyesSelectionTest, TheStoredMemberReachesTheEngine)
{
    store_value(UserSettingsManager::EyesSelection, GetParam().stored);
    window->_updateEyesSelection();
    EXPECT_EQ(fakes->tracking_manager->last_tracked_eyes_usage, GetParam().usage);
    EXPECT_EQ(lines_since_mark("names no member").size(), GetParam().warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, EyesSelectionTest,
    ::testing::Values(EyesCase { "Left", 1, TrackedEyesUsage::USE_LEFT_EYE_ONLY, false },
        EyesCase { "Right", 2, TrackedEyesUsage::USE_RIGHT_EYE_ONLY, false },
        EyesCase { "UnknownFallsBackToBoth", 9, TrackedEyesUsage::USE_BOTH_EYES, true }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- pointer jumps and warping ----

struct JumpCase {
    const char* name;
    bool tracker;
    int mode;
    int visualization;
    bool started;
    bool clones_on;
};

class MouseJumpTest : public FeatureAppliersTest, public ::testing::WithParamInterface<JumpCase>
{
};

TEST_P(MouseJumpTest, JumpsFollowTheTrackerAndClonesTheMode)
{
    const JumpCase& c = GetParam();
    store_value(UserSettingsManager::MouseJumpEnabled, true);
    store_value(UserSettingsManager::MouseJumpMode, c.mode);
    store_value(UserSettingsManager::MouseJumpPreviousVisualizationMode, c.visualization);
    set_tracker_active(c.tracker);
    window->_updateMouseJump();
    EXPECT_EQ(toInt(window->_mouse_jump_manager->mouse_jump_destination_mode()), c.mode);
    EXPECT_EQ(window->_mouse_jump_manager->multiscreen_jumps_started(), c.started);
    EXPECT_EQ(window->_multiScreenPointerWidget()->areClonesOn(), c.clones_on);
    EXPECT_EQ(lines_since_mark("MainWindow._updateMouseJump"),
        (Strings { "MainWindow._updateMouseJump: start",
            "MainWindow._updateMouseJump: setting True " + std::to_string(c.mode), "MainWindow._updateMouseJump: done" }));
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseJumpTest,
    ::testing::Values(JumpCase { "TrackerOff", false, 1, 2, false, false },
        JumpCase { "ScreenCentreHidesClones", true, 0, 2, true, false },
        JumpCase { "PreviousLocationShowsClones", true, 1, 1, true, true },
        JumpCase { "PreviousLocationWithoutVisualization", true, 1, 0, true, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeatureAppliersTest, PreviousLocationWithoutVisualizationHandsThatModeToTheClones)
{
    store_value(UserSettingsManager::MouseJumpEnabled, true);
    store_value(UserSettingsManager::MouseJumpPreviousVisualizationMode, 0);
    set_tracker_active(true);
    window->_updateMouseJump();
    EXPECT_EQ(window->_multiScreenPointerWidget()->visualizationMode(), MouseJumpVisualizationMode::NoVisualization);
}

TEST_F(FeatureAppliersTest, WarpingIsOffWithTheTrackerOffButKeepsTheTouchpadChoice)
{
    store_value(UserSettingsManager::MouseWarpingEnabled, true);
    store_value(UserSettingsManager::MouseWarpingWarpOnTouchpadTouch, true);
    window->_updateMouseWarping();
    EXPECT_FALSE(window->_mouse_jump_manager->mouse_jump_to_gaze_enabled());
    EXPECT_TRUE(window->_mouse_jump_manager->warp_on_touchpad());
    set_tracker_active(true);
    window->_updateMouseWarping();
    EXPECT_TRUE(window->_mouse_jump_manager->mouse_jump_to_gaze_enabled());
    EXPECT_EQ(lines_since_mark("MainWindow._updateMouseWarping: setting"),
        (Strings { "MainWindow._updateMouseWarping: setting True", "MainWindow._updateMouseWarping: setting True" }));
}

// ---- processing device and power mode ----

struct DeviceCase {
    const char* name;
    const char* stored;
    const char* stored_after;
    bool cpu;
};

class GraphicsDeviceTest : public FeatureAppliersTest, public ::testing::WithParamInterface<DeviceCase>
{
};

TEST_P(GraphicsDeviceTest, AnUnknownDeviceIsRewrittenToTheDefaultAndTheBackendAskedForIt)
{
    const DeviceCase& c = GetParam();
    store_value(UserSettingsManager::GraphicsDevice, c.stored);
    window->_updateGraphicsDevice();
    EXPECT_EQ(main_window_store::stored_text(store(), UserSettingsManager::GraphicsDevice), c.stored_after);
    ASSERT_TRUE(fakes->tracking_manager->last_accelerator.has_value());
    EXPECT_EQ(fakes->tracking_manager->last_accelerator->accelerator == corvane::oculith::PreferredAccelerator::CPU,
        c.cpu);
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsDeviceTest,
    ::testing::Values(DeviceCase { "CpuStays", "CPU", "CPU", true },
        DeviceCase { "MissingGpuBecomesTheDefault", "GPU-GONE", "", false },
        // The one GPU is the default device: its own id is stored as the default's.
        DeviceCase { "TheDefaultGpuByItsIdBecomesTheDefault", APPLIERS_GPU_GUID, "", false },
        DeviceCase { "DefaultStays", "", "", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeatureAppliersTest, PowerModeZeroReachesTheBackendWithOneWorkerThreadAndTheInformationLine)
{
    store_value(UserSettingsManager::PowerMode, 0);
    const int set_before = corvane::oculith_utils::testing::opencv_num_threads_set_count();
    Logger::ENABLE_DEBUG_LOG = false;
    window->_updatePowerMode();
    Logger::ENABLE_DEBUG_LOG = true;
    EXPECT_EQ(fakes->power_mode_manager->last_power_mode, PowerMode::SystemDetermined);
    EXPECT_EQ(corvane::oculith_utils::testing::opencv_num_threads_set_count(), set_before + 1);
    EXPECT_EQ(corvane::oculith_utils::testing::opencv_num_threads(), 1);
    EXPECT_EQ(lines_since_mark("power mode"), Strings { "- User selected power mode set to:  0" });
}

TEST_F(FeatureAppliersTest, AnUnknownPowerModeFallsBackToHighPerformanceWithOneWarning)
{
    store_value(UserSettingsManager::PowerMode, 7);
    window->_updatePowerMode();
    EXPECT_EQ(fakes->power_mode_manager->last_power_mode, PowerMode::HighPerformance);
    EXPECT_EQ(lines_since_mark("names no member").size(), 1u);
    EXPECT_NE(lines_since_mark("names no member").front().find(std::string(UserSettingsManager::PowerMode) + " holds 7"), std::string::npos);
}

// ---- camera and screen ----

TEST_F(FeatureAppliersTest, AnAcceptedChoiceIsAnInformationLineThenTheNoticeIsRefreshed)
{
    store_value(UserSettingsManager::CameraName, "Desk Cam");
    Logger::ENABLE_DEBUG_LOG = false;
    window->_updateSelectedCameraAndScreenInBackendManager();
    Logger::ENABLE_DEBUG_LOG = true;
    EXPECT_EQ(lines_since_mark("user selected devices"),
        Strings { std::string("The user selected devices have been set: camera  Desk Cam ; camera_uid  ")
            + SYNTHETIC_WEBCAM_GUID + " ; screen_uid:  " + primary_screen_uid() });
    EXPECT_GE(fakes->log.count("tm.calibration_file_exists"), 1u);
}

// The stored name was a camera's own: the line that tells of the choice stays one line, whatever the name holds.
class ChosenCameraNameTest : public FeatureAppliersTest,
                             public ::testing::WithParamInterface<orvel_test::OutsideTextRow>
{
};

TEST_P(ChosenCameraNameTest, StaysInsideTheInformationLine)
{
    store_value(UserSettingsManager::CameraName, GetParam().text);
    Logger::ENABLE_DEBUG_LOG = false;
    window->_updateSelectedCameraAndScreenInBackendManager();
    Logger::ENABLE_DEBUG_LOG = true;
    EXPECT_EQ(lines_since_mark("user selected devices"),
        Strings { std::string("The user selected devices have been set: camera  ") + GetParam().shown
            + " ; camera_uid  " + SYNTHETIC_WEBCAM_GUID + " ; screen_uid:  " + primary_screen_uid() });
}

// The chosen camera's name keeps only its ASCII characters, as the pickers show it.
INSTANTIATE_TEST_SUITE_P(Names, ChosenCameraNameTest,
    ::testing::ValuesIn(orvel_test::outside_text_rows("Cam", "HD Webcam C270", "Caméra «Ünï» 正面", "Camra n ")),
    [](const auto& info) { return info.param.name; });

// The stored id carries the serial the camera reported: both lines that tell of the choice stay one line each.
class ChosenCameraIdTest : public FeatureAppliersTest, public ::testing::WithParamInterface<orvel_test::OutsideTextRow>
{
};

TEST_P(ChosenCameraIdTest, StaysInsideBothLines)
{
    store_value(UserSettingsManager::CameraUid, GetParam().text);
    window->_updateSelectedCameraAndScreenInBackendManager();
    fakes->screen_manager->set_parameters_result = false;
    window->_updateSelectedCameraAndScreenInBackendManager();
    const Strings lines = lines_since_mark("user selected devices");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("; camera_uid  " + GetParam().shown + " ; screen_uid:"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("; camera_uid: " + GetParam().shown + " ; screen_uid:"), std::string::npos) << lines[1];
}

INSTANTIATE_TEST_SUITE_P(Ids, ChosenCameraIdTest,
    ::testing::ValuesIn(orvel_test::outside_text_rows("V4L2:usb-1/SN", "V4L2:usb-0000:00:14.0-1/SN-12/0",
        "V4L2:usb-0000:00:14.0-1/Série-正面/0")),
    [](const auto& info) { return info.param.name; });

TEST_F(FeatureAppliersTest, ARefusedChoiceIsADebugLineAndTheNoticeStillComes)
{
    fakes->screen_manager->set_parameters_result = false;
    set_screens({ { 0, 1920, 1080 } }, false);
    window->_updateSelectedCameraAndScreenInBackendManager();
    EXPECT_EQ(lines_since_mark("user selected devices"),
        Strings { std::string("MainWindow._updateSelectedCameraAndScreenInBackendManager: user selected devices could "
                              "not be set:  camera: Synthetic Webcam ; camera_uid: ")
            + SYNTHETIC_WEBCAM_GUID + " ; screen_uid: " + primary_screen_uid() });
    EXPECT_EQ(lines_since_mark("get_current_screens_configuration: 5").size(), 1u);
    ASSERT_TRUE(window->_settingsDialog()->configurationNeededStatus().has_value());
    EXPECT_TRUE(window->_settingsDialog()->configurationNeededStatus()->selected_screen_missing);
}

TEST_F(FeatureAppliersTest, WithCameraScreenAndCalibrationTheNoticeGetsThreeFalseValues)
{
    fakes->tracking_manager->calibration_file_exists_result = true;
    window->_updateConfigurationRequiredInfo();
    EXPECT_EQ(window->_settingsDialog()->configurationNeededStatus(),
        (SettingsDialog::ConfigurationNeededStatus { false, false, false }));
}

TEST_F(FeatureAppliersTest, WithoutASettingsDialogOnlyTheCalibrationIsAsked)
{
    std::unique_ptr<SettingsDialog> dialog = std::move(window->_settings_dialog);
    window->_updateConfigurationRequiredInfo();
    window->_settings_dialog = std::move(dialog);
    EXPECT_EQ(lines_since_mark("_selectedScreenMissing called by 1").size(), 1u);
    EXPECT_EQ(fakes->log.count("tm.calibration_file_exists"), 1u);
    EXPECT_EQ(fakes->log.count("cm.is_device_available"), 0u);
    EXPECT_TRUE(lines_since_mark("get_current_screens_configuration: 5").empty());
}

}   // namespace
}   // namespace orvel_test
