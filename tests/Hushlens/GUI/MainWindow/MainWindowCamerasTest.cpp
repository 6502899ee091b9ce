// Device events and camera selection: the camera lists, the automatic choice, the stored camera's events, the
// devices-closed flag, the phone status and the mirror flip.
#include "Common/Backend/camera_utils.h"
#include "Hushlens/UIStrings.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowHardwareFixture.h"
#include "tests/support/OutsideTextRows.h"

namespace orvel_test {
namespace {

using main_window_store::stored_bool;
using main_window_store::stored_text;

DeviceInfo _device(Driver driver, const std::string& guid, const std::string& name, int format_count = 1)
{
    std::vector<std::string> formats;
    for (int i = 0; i < format_count; ++i)
        formats.push_back("640x" + std::to_string(480 + i) + "@30");
    return DeviceInfo(DeviceDescriptor { driver, 0, name, guid }, formats);
}

std::vector<std::string> _names(const std::vector<CameraDescription>& cameras)
{
    std::vector<std::string> names;
    for (const CameraDescription& camera : cameras)
        names.push_back(camera.name());
    return names;
}

struct DriverPriorityCase {
    const char* name;
    DriverPriority priority;
    std::vector<std::string> listed;
    int ignored_lines;
};

class DriverPriorityTest : public HardwareMainWindowTest, public ::testing::WithParamInterface<DriverPriorityCase>
{
};

TEST_P(DriverPriorityTest, ADuplicateOfThePreferredDriverIsLeftOut)
{
    ConfigIni config;
    config.webcam_prioritized_driver = GetParam().priority;
    store().setProperty(UserSettingsManager::CameraUid, orvel_json::Value("STORED"));
    make_hardware_window(config);

    window->_onDevicesUpdated(DevicesInfo({ _device(Driver::ADVANCED_WEBCAM, "A", "USB Cam"),
        _device(Driver::DIRECTSHOW_WEBCAM, "D", "usb cam"), _device(Driver::DIRECTSHOW_WEBCAM, "L", "Legacy Only") }));

    EXPECT_EQ(_names(settings_camera_widgets()->camerasList()), GetParam().listed);
    EXPECT_EQ(_names(quick_setup_camera_widgets()->camerasList()), GetParam().listed);
    EXPECT_EQ(log.count("MainWindow._onDevicesUpdated: - Ignoring"), GetParam().ignored_lines);
}

INSTANTIATE_TEST_SUITE_P(Priorities, DriverPriorityTest,
    ::testing::Values(
        DriverPriorityCase { "Both", DriverPriority::Both, { "USB Cam", "usb cam", "Legacy Only" }, 0 },
        DriverPriorityCase { "Modern", DriverPriority::Modern, { "USB Cam", "Legacy Only" }, 1 },
        DriverPriorityCase { "Legacy", DriverPriority::Legacy, { "usb cam", "Legacy Only" }, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

// A camera names itself: the line that tells of its left-out twin stays one line, whatever the name holds.
class TwinNameTest : public HardwareMainWindowTest, public ::testing::WithParamInterface<orvel_test::OutsideTextRow>
{
};

TEST_P(TwinNameTest, StaysInsideTheIgnoringLine)
{
    ConfigIni config;
    config.webcam_prioritized_driver = DriverPriority::Modern;
    make_hardware_window(config);
    const std::string name = GetParam().text;
    window->_onDevicesUpdated(DevicesInfo({ _device(Driver::ADVANCED_WEBCAM, "A", name),
        _device(Driver::DIRECTSHOW_WEBCAM, "D", name) }));
    const std::string text = log.text();
    EXPECT_EQ(log.count("MainWindow._onDevicesUpdated: - Ignoring " + std::string(GetParam().shown)
                  + " Driver.DIRECTSHOW_WEBCAM\n"),
        1)
        << text;
    if (name != GetParam().shown)
        EXPECT_EQ(text.find("Ignoring " + name + " "), std::string::npos);
}

// The line keeps only the name's ASCII characters, as the pickers show it.
INSTANTIATE_TEST_SUITE_P(Names, TwinNameTest,
    ::testing::ValuesIn(orvel_test::outside_text_rows("Cam", "HD Webcam C270", "Caméra «Ünï» 正面", "Camra n ")),
    [](const auto& info) { return info.param.name; });

// A configured start builds the quick setup after the first window: what reached the other windows before shows.
TEST_F(HardwareMainWindowTest, AQuickSetupBuiltLateShowsWhatArrivedBeforeIt)
{
    configure_camera_and_screen();
    make_window();   // no events run: the build is still to come
    ASSERT_EQ(window->_quick_setup, nullptr);
    window->_onDevicesUpdated(DevicesInfo({ _device(Driver::V4L2_WEBCAM, "A", "USB Cam") }));
    window->_onNetworkTrackerConnectionChanged(true);
    window->_disableAllShadowEffects(false);
    ASSERT_EQ(window->_quick_setup, nullptr);

    QuickSetupDialog* quick_setup = window->_quickSetup();
    ASSERT_NE(quick_setup, nullptr);
    EXPECT_EQ(_names(quick_setup_camera_widgets()->camerasList()), (std::vector<std::string> { "USB Cam" }));
    EXPECT_TRUE(quick_setup_camera_widgets()->isNetworkTrackerConnected());
    EXPECT_TRUE(quick_setup->shadowEffectEnabled());
}

TEST_F(HardwareMainWindowTest, TheOwnVirtualCameraIsLeftOutAndNamesKeepOnlyAscii)
{
    store().setProperty(UserSettingsManager::CameraUid, orvel_json::Value("STORED"));
    make_hardware_window();

    window->_onDevicesUpdated(DevicesInfo({ _device(Driver::V4L2_WEBCAM, "V", "Corvane camera"),
        _device(Driver::V4L2_WEBCAM, "v", "corvane camera"), _device(Driver::V4L2_WEBCAM, "C", "Caméra") }));

    EXPECT_EQ(_names(settings_camera_widgets()->camerasList()),
        (std::vector<std::string> { "corvane camera", "Camra" }));
}

TEST_F(HardwareMainWindowTest, WithoutAStoredCameraTheOneWithMostFormatsIsStored)
{
    make_hardware_window();
    const DeviceInfo chosen = _device(Driver::V4L2_WEBCAM, "FIVE-1", "Caméra Five", 5);

    window->_onDevicesUpdated(DevicesInfo({ _device(Driver::V4L2_WEBCAM, "TWO", "Two", 2), chosen,
        _device(Driver::V4L2_WEBCAM, "FIVE-2", "Five Again", 5) }));

    EXPECT_EQ(stored_text(store(), UserSettingsManager::CameraUid), "FIVE-1");
    EXPECT_EQ(stored_text(store(), UserSettingsManager::CameraName), "Camra Five");
    EXPECT_TRUE(stored_bool(store(), UserSettingsManager::CameraExclusiveControl));
    EXPECT_EQ(stored_text(store(), UserSettingsManager::CameraFormat), get_preferred_camera_format(chosen.formats()));
    // Applied like a change on the tracker page.
    EXPECT_EQ(fakes->connection_manager->last_working_devices.at(0).unique_id(), "FIVE-1");
}

TEST_F(HardwareMainWindowTest, ThePhoneIsNeverChosenAutomatically)
{
    make_hardware_window();
    window->_onDevicesUpdated(DevicesInfo(
        { _device(Driver::V4L2_WEBCAM, "WEBCAM", "Webcam", 2), _device(Driver::NETWORK_DEVICE, IOS_DEVICE_KZ_GUID, "Phone", 9) }));
    EXPECT_EQ(stored_text(store(), UserSettingsManager::CameraUid), "");
    EXPECT_TRUE(fakes->connection_manager->last_working_devices.empty());
}

TEST_F(HardwareMainWindowTest, AStoredNameWithoutAnIdBlocksTheAutomaticChoice)
{
    store().setProperty(UserSettingsManager::CameraName, orvel_json::Value("Old Camera"));
    make_hardware_window();
    window->_onDevicesUpdated(DevicesInfo({ _device(Driver::V4L2_WEBCAM, "WEBCAM", "Webcam", 2) }));
    EXPECT_EQ(stored_text(store(), UserSettingsManager::CameraUid), "");
}

TEST_F(HardwareMainWindowTest, TheStoredCameraIsAppliedAgainWhenItReconnects)
{
    configure_camera_and_screen();
    make_hardware_window();
    const std::size_t before = window->count("_updateSelectedCameraAndScreenInBackendManager");

    window->_onDeviceConnection(_device(Driver::V4L2_WEBCAM, "OTHER", "Other"));
    EXPECT_EQ(window->count("_updateSelectedCameraAndScreenInBackendManager"), before);
    window->_onDeviceConnection(_device(Driver::V4L2_WEBCAM, SYNTHETIC_WEBCAM_GUID, "Synthetic Webcam"));
    EXPECT_EQ(window->count("_updateSelectedCameraAndScreenInBackendManager"), before + 1);
    window->_is_quitting = true;
    window->_onDeviceConnection(_device(Driver::V4L2_WEBCAM, SYNTHETIC_WEBCAM_GUID, "Synthetic Webcam"));
    window->_is_quitting = false;
    EXPECT_EQ(window->count("_updateSelectedCameraAndScreenInBackendManager"), before + 1);
}

// A consumer asked for while the stored camera is missing is refused (and withdrawn); what stands once it is back.
using RefusedWithoutCameraCase = RefusedAskerCase;

// How the camera went and how the window hears it is back.
enum class CameraReturn { Reconnected, ListedAgain, FreedThenListed };

const char* _way_name(CameraReturn way)
{
    switch (way) {
    case CameraReturn::Reconnected: return "Reconnected";
    case CameraReturn::ListedAgain: return "ListedAgain";
    case CameraReturn::FreedThenListed: return "FreedThenListed";
    }
    return "";
}

void PrintTo(CameraReturn way, std::ostream* out)
{
    *out << _way_name(way);
}

class RefusedWithoutCameraTest
    : public HardwareMainWindowTest,
      public ::testing::WithParamInterface<std::tuple<RefusedWithoutCameraCase, CameraReturn>>
{
protected:
    // Unplugged, the backend holds no working camera; taken by another program, it cannot be started.
    void take_camera_away(CameraReturn way)
    {
        FakeConnectionManager& cameras = *fakes->connection_manager;
        if (way == CameraReturn::FreedThenListed) {
            cameras.start_working_result = false;
            return;
        }
        cameras.available_guids.clear();
        cameras.set_working_result = false;
        cameras.working_device_camera_params.clear();
    }

    void bring_camera_back(CameraReturn way)
    {
        FakeConnectionManager& cameras = *fakes->connection_manager;
        cameras.start_working_result = true;
        cameras.available_guids = { SYNTHETIC_WEBCAM_GUID };
        cameras.set_working_result = true;
        cameras.working_device_camera_params = { KzCameras {} };
        const DeviceInfo stored = _device(Driver::V4L2_WEBCAM, SYNTHETIC_WEBCAM_GUID, "Synthetic Webcam");
        if (way == CameraReturn::Reconnected)
            window->_onDeviceConnection(stored);
        else
            window->_onDevicesUpdated(DevicesInfo({ _device(Driver::V4L2_WEBCAM, "OTHER", "Other"), stored }));
        process_posted();
    }
};

TEST_P(RefusedWithoutCameraTest, TheCameraComingBackStartsOnlyWhatIsStillAskedFor)
{
    const auto& [row, way] = GetParam();
    configure_camera_and_screen();
    make_hardware_window();
    take_camera_away(way);
    ask_for_tracking(row.asker);
    process_posted();
    ASSERT_FALSE(window->_backend_manager->has_already_requested_data_for_consumer(row.consumer));
    EXPECT_EQ(requested_popups().size(), row.popup ? 1u : 0u);

    // Another camera, or a list without the stored one, changes nothing.
    window->_onDeviceConnection(_device(Driver::V4L2_WEBCAM, "OTHER", "Other"));
    window->_onDevicesUpdated(DevicesInfo({ _device(Driver::V4L2_WEBCAM, "OTHER", "Other") }));
    process_posted();
    EXPECT_FALSE(window->_backend_manager->has_already_requested_data_for_consumer(row.consumer));

    bring_camera_back(way);

    EXPECT_EQ(window->_backend_manager->has_already_requested_data_for_consumer(row.consumer), row.runs_once_back);
    EXPECT_EQ(requested_popups().size(), row.popup ? 1u : 0u);
    // Once running, the next event leaves it as it is.
    const int asked = log.count("MainWindow._requestQuickSetupTrackingAgainIfRefused: asking again");
    bring_camera_back(way);
    EXPECT_EQ(window->_backend_manager->has_already_requested_data_for_consumer(row.consumer), row.runs_once_back);
    EXPECT_EQ(log.count("MainWindow._requestQuickSetupTrackingAgainIfRefused: asking again"), asked);
}

using A = TrackingAsker;
using C = BackendDataConsumer;
INSTANTIATE_TEST_SUITE_P(Askers, RefusedWithoutCameraTest,
    ::testing::Combine(
        ::testing::Values(
            RefusedWithoutCameraCase { "QuickSetupCalibrationStep", A::CalibrationStep, C::QuickStartMenu, true,
                false },
            RefusedWithoutCameraCase { "QuickSetupRecenterStep", A::RecenterStep, C::QuickStartMenu, true, false },
            RefusedWithoutCameraCase { "QuickSetupBackToTiltStep", A::BackToTiltStep, C::QuickStartMenu, false, false },
            RefusedWithoutCameraCase { "TrackerSwitch", A::TrackerSwitch, C::Zevarez, false, true },
            RefusedWithoutCameraCase { "CalibrateButton", A::CalibrateButton, C::GazeCalibrationMultiPoint, false,
                true }),
        ::testing::Values(CameraReturn::Reconnected, CameraReturn::ListedAgain, CameraReturn::FreedThenListed)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + _way_name(std::get<1>(info.param));
    });

struct DisconnectionCase {
    const char* name;
    const char* guid;
    bool tracker_on;
    bool popup;
};

class CameraDisconnectionTest : public HardwareMainWindowTest, public ::testing::WithParamInterface<DisconnectionCase>
{
};

TEST_P(CameraDisconnectionTest, OnlyTheStoredCameraLostDuringTrackingAsksForThePopup)
{
    configure_camera_and_screen();
    make_hardware_window();
    if (GetParam().tracker_on) {
        ASSERT_TRUE(window->_backend_manager->set_tracker_active_for_features_usage(true));
    }

    window->_onDeviceDisconnection(_device(Driver::V4L2_WEBCAM, GetParam().guid, "Camera"));

    const std::vector<QString> expected = GetParam().popup
        ? std::vector<QString> { tr_global(UIStrings::SYSTEM_CONFIGURATION_RECONFIGURATION_NEEDED_TEXT()) }
        : std::vector<QString> {};
    EXPECT_EQ(requested_popups(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraDisconnectionTest,
    ::testing::Values(DisconnectionCase { "StoredWhileTracking", SYNTHETIC_WEBCAM_GUID, true, true },
        DisconnectionCase { "StoredWhileOff", SYNTHETIC_WEBCAM_GUID, false, false },
        DisconnectionCase { "AnotherWhileTracking", "OTHER", true, false }),
    [](const auto& info) { return std::string(info.param.name); });

// A camera's id carries the serial the device reports: the lines that tell of its connection and its failures stay
// one line each, whatever the serial holds.
class CameraIdLineTest : public HardwareMainWindowTest, public ::testing::WithParamInterface<orvel_test::OutsideTextRow>
{
};

TEST_P(CameraIdLineTest, StaysInsideEachLine)
{
    make_hardware_window();
    const DeviceInfo device = _device(Driver::V4L2_WEBCAM, GetParam().text, "Cam");
    window->_onDeviceConnection(device);
    window->_onDeviceDisconnection(device);
    window->_onDeviceRuntimeConfigurationFailure(device, DeviceFailureType::STREAM_ERROR);
    window->_onPreviewDeviceRuntimeConfigurationFailure(device, DeviceFailureType::STREAM_ERROR);
    window->_onCameraPreviewRequest(
        DeviceConfig(GetParam().text, GetParam().text, false, "640x480@30", false, NetworkConnectionMode::Manual, ""));
    const std::string shown = GetParam().shown;
    const std::string failure = " DeviceFailureType.STREAM_ERROR";
    for (const std::string& line : { "MainWindow._onDeviceConnection: start for " + shown + "\n",
             "MainWindow._onDeviceConnection: done for " + shown + "\n",
             "MainWindow._onDeviceDisconnection: start for " + shown + "\n",
             "MainWindow._onDeviceRuntimeConfigurationFailure: start for " + shown + failure + "\n",
             "MainWindow._onDeviceRuntimeConfigurationFailure: end for " + shown + failure + "\n",
             "MainWindow._onPreviewDeviceRuntimeConfigurationFailure: start for " + shown + failure + "\n",
             "MainWindow._onPreviewDeviceRuntimeConfigurationFailure: end for " + shown + "\n",
             "MainWindow._onCameraPreviewRequest: start for DeviceConfig(unique_id='" + shown + "', friendly_name='"
                 + shown + "')\n" })
        EXPECT_EQ(log.count(line), 1) << line << log.text();
}

INSTANTIATE_TEST_SUITE_P(Ids, CameraIdLineTest,
    ::testing::ValuesIn(orvel_test::outside_text_rows(
        "V4L2:usb-1/SN", "V4L2:usb-0000:00:14.0-1/SN-12/0", "V4L2:usb-0000:00:14.0-1/Série-正面/0")),
    [](const auto& info) { return info.param.name; });

struct RuntimeFailureCase {
    const char* name;
    DeviceFailureType failure_type;
    bool tracker_on;
    QString (*message)();   // none: no popup
};

class CameraRuntimeFailureTest : public HardwareMainWindowTest,
                                 public ::testing::WithParamInterface<RuntimeFailureCase>
{
};

TEST_P(CameraRuntimeFailureTest, AFailureDuringTrackingAsksForThePopupWithItsText)
{
    configure_camera_and_screen();
    make_hardware_window();
    if (GetParam().tracker_on) {
        ASSERT_TRUE(window->_backend_manager->set_tracker_active_for_features_usage(true));
    }

    // Not the stored camera: the failure concerns the working device whatever it is.
    window->_onDeviceRuntimeConfigurationFailure(_device(Driver::V4L2_WEBCAM, "ANY", "Any"), GetParam().failure_type);

    const std::vector<QString> expected = GetParam().message != nullptr
        ? std::vector<QString> { tr_global(GetParam().message()) }
        : std::vector<QString> {};
    EXPECT_EQ(requested_popups(), expected);
    if (GetParam().failure_type == DeviceFailureType::DISCONNECTION) {
        EXPECT_EQ(log.count("Device has been disconnected."), 1);
        EXPECT_EQ(log.count("MainWindow._onDeviceRuntimeConfigurationFailure: start for"), 0);
    } else {
        EXPECT_EQ(log.count("MainWindow._onDeviceRuntimeConfigurationFailure: end for ANY"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, CameraRuntimeFailureTest,
    ::testing::Values(RuntimeFailureCase { "Disconnection", DeviceFailureType::DISCONNECTION, true, nullptr },
        RuntimeFailureCase { "UnsupportedFormat", DeviceFailureType::UNSUPPORTED_FORMAT, true,
            &UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_TRACKING_MISCONFIGURED_BY_ANOTHER_APP_TEXT },
        RuntimeFailureCase { "StreamError", DeviceFailureType::STREAM_ERROR, true,
            &UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_TRACKING_STREAM_ERROR_TEXT },
        RuntimeFailureCase { "AnotherValue", static_cast<DeviceFailureType>(7), true,
            &UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_TRACKING_ALREADY_IN_USE_TEXT },
        RuntimeFailureCase { "TrackerOff", DeviceFailureType::STREAM_ERROR, false, nullptr }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HardwareMainWindowTest, AFailedStartMarksTheDevicesClosedAndAsksForThePopupOutsideTheQuickSetup)
{
    configure_camera_and_screen();
    make_hardware_window();
    window->_onDeviceUsageChanged(DeviceUsage::DevicesOpen);
    EXPECT_FALSE(window->_getDevicesClosed());

    window->_quickSetup()->show();
    window->_onDeviceUsageChanged(DeviceUsage::DevicesClosedAfterWorkingDevicesStartFailure);
    EXPECT_TRUE(window->_getDevicesClosed());
    EXPECT_TRUE(requested_popups().empty());
    EXPECT_EQ(log.count("MainWindow._onDeviceUsageChanged: not showing reconfiguration as it is in QuickSetup"), 1);

    window->_quickSetup()->hide();
    window->_onDeviceUsageChanged(DeviceUsage::DevicesClosedAfterWorkingDevicesStartFailure);
    EXPECT_EQ(requested_popups(),
        (std::vector<QString> { tr_global(UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_TRACKING_STREAM_ERROR_TEXT()) }));
}

TEST_F(HardwareMainWindowTest, AUsageChangeBeforeTheSettingsDialogExistsLeavesTheFlag)
{
    std::optional<bool> closed_after_early_change;
    window = std::make_unique<RecordingMainWindow>(ConfigIni {}, store(), false);
    RecordingMainWindow* early = window.get();
    MainWindow::set_construction_step_hook_for_testing([&](int step) {
        if (step == 20) {
            early->_onDeviceUsageChanged(DeviceUsage::DevicesOpen);
            closed_after_early_change = early->_getDevicesClosed();
        }
    });
    window->initialize();
    MainWindow::set_construction_step_hook_for_testing({});
    EXPECT_EQ(closed_after_early_change, std::optional<bool>(true));
}

TEST_F(HardwareMainWindowTest, ThePhoneStatusReachesBothCameraViews)
{
    make_hardware_window();
    window->_onNetworkTrackerConnectionChanged(true);
    EXPECT_TRUE(settings_camera_widgets()->isNetworkTrackerConnected());
    EXPECT_TRUE(quick_setup_camera_widgets()->isNetworkTrackerConnected());
    window->_onNetworkTrackerConnectionChanged(false);
    EXPECT_FALSE(settings_camera_widgets()->isNetworkTrackerConnected());
    EXPECT_FALSE(quick_setup_camera_widgets()->isNetworkTrackerConnected());
}

TEST_F(HardwareMainWindowTest, TheMirrorFlipTwiceRestoresTheStoredValue)
{
    configure_camera_and_screen();
    make_hardware_window();
    window->_mirrorWebcam();
    EXPECT_TRUE(stored_bool(store(), UserSettingsManager::RevertMirroring));
    EXPECT_EQ(stored_text(store(), UserSettingsManager::CameraUid), SYNTHETIC_WEBCAM_GUID);
    window->_mirrorWebcam();
    EXPECT_FALSE(stored_bool(store(), UserSettingsManager::RevertMirroring));
}

}   // namespace
}   // namespace orvel_test
