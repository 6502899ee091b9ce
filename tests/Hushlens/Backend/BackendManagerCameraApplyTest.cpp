#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <optional>

#include <corvane/oculith_utils/gpu_enumeration.h>

#include "tests/Common/Backend/LogCapture.h"
#include "tests/Hushlens/Backend/BackendManagerFixture.h"

namespace {

using ::testing::ElementsAre;

class BackendManagerCameraApplyTest : public BackendManagerFixture
{
protected:
    bool apply(const DeviceConfig& config, int tilt = 0)
    {
        return manager->set_webcam_screen_and_camera_pose_parameters(config, "screen-0", tilt, CameraPosition::Top);
    }
    const std::vector<std::string> APPLY_PREFIXES{"cm.set_if", "sm.set_screen", "server.update_screen_infos",
                                                  "cm.set_working_devices", "tm.initialize_tracking", "tm.stop"};
    std::shared_ptr<orvel_test::FakeTrackingResultServer> server;
    void with_server()
    {
        server = std::make_shared<orvel_test::FakeTrackingResultServer>(fakes->log);
        manager->set_tracking_result_server_for_testing(server);
    }
};

TEST_F(BackendManagerCameraApplyTest, ALocalCameraIsSetUpAndTrackingReinitialised)
{
    make_active();
    with_server();
    EXPECT_TRUE(apply(orvel_test::make_device_config("webcam-1")));
    EXPECT_THAT(calls_of(APPLY_PREFIXES),
                ElementsAre("cm.set_if_ios_device_should_stream_rgbd(False)", "sm.set_screen_and_camera_pose_parameters",
                            "server.update_screen_infos", "cm.set_working_devices", "tm.initialize_tracking(camera)"));
    ASSERT_EQ(fakes->connection_manager->last_working_devices.size(), 1u);
    EXPECT_EQ(fakes->connection_manager->last_working_devices[0].unique_id(), "webcam-1");
    EXPECT_FALSE(manager->ios_device_as_remote_tracker());
}

TEST_F(BackendManagerCameraApplyTest, AnUnknownDeviceStopsTheTrackingManager)
{
    make_active();
    fakes->connection_manager->set_working_result = false;
    EXPECT_FALSE(apply(orvel_test::make_device_config("")));
    EXPECT_EQ(fakes->log.count("tm.stop"), 1u);
    EXPECT_EQ(fakes->log.count("tm.initialize_tracking(camera)"), 0u);
}

TEST_F(BackendManagerCameraApplyTest, AnUnknownScreenSetsNoWorkingDevice)
{
    make_active();
    fakes->screen_manager->set_parameters_result = false;
    EXPECT_FALSE(apply(orvel_test::make_device_config("webcam-1")));
    EXPECT_EQ(fakes->log.count("cm.set_working_devices"), 0u);
    EXPECT_EQ(fakes->log.count("tm.stop"), 1u);
}

TEST_F(BackendManagerCameraApplyTest, ThePhoneWithARejectedScreenStillReinitialises)
{
    make_active();
    with_server();
    fakes->screen_manager->set_parameters_result = false;
    EXPECT_TRUE(apply(orvel_test::make_device_config(IOS_DEVICE_KZ_GUID, NetworkConnectionMode::Hotspot)));
    EXPECT_THAT(calls_of(APPLY_PREFIXES),
                ElementsAre("cm.set_if_ios_device_should_stream_rgbd(False)", "sm.set_screen_and_camera_pose_parameters",
                            "tm.initialize_tracking(remote)"));
    EXPECT_EQ(manager->ios_device_ip_address(), "172.20.10.1");
}

TEST_F(BackendManagerCameraApplyTest, ThePhoneWithAValidScreenGetsNoWorkingCamera)
{
    make_active();
    with_server();
    EXPECT_TRUE(apply(orvel_test::make_device_config(IOS_DEVICE_KZ_GUID)));
    EXPECT_THAT(calls_of(APPLY_PREFIXES),
                ElementsAre("cm.set_if_ios_device_should_stream_rgbd(False)", "sm.set_screen_and_camera_pose_parameters",
                            "server.update_screen_infos", "cm.set_working_devices", "tm.initialize_tracking(remote)"));
    EXPECT_TRUE(fakes->connection_manager->last_working_devices.empty());
}

TEST_F(BackendManagerCameraApplyTest, ThePhoneThenALocalCameraKeepsThePhonesAddress)
{
    make_active();
    apply(orvel_test::make_device_config(IOS_DEVICE_KZ_GUID, NetworkConnectionMode::Manual, "10.1.2.3"));
    apply(orvel_test::make_device_config("webcam-1"));
    EXPECT_FALSE(manager->ios_device_as_remote_tracker());
    EXPECT_EQ(manager->ios_device_ip_address(), "10.1.2.3");
    manager->set_ios_remote_tracker_for_testing(true, std::nullopt);
    EXPECT_EQ(manager->_get_network_device_config_for_ios_remote_tracker()->ios_device_manual_ip(), "10.1.2.3");
}

TEST_F(BackendManagerCameraApplyTest, ThePhonesVideoDeviceAsksForRgbd)
{
    make_active();
    apply(orvel_test::make_device_config(NETWORK_DEVICE_KZ_GUID));
    EXPECT_EQ(fakes->connection_manager->rgbd_flag, std::optional<bool>(true));
    EXPECT_FALSE(manager->ios_device_as_remote_tracker());
    EXPECT_EQ(fakes->log.count("tm.initialize_tracking(camera)"), 1u);
}

// ---- Screen events ----

struct ScreenEventCase
{
    const char* name;
    ScreenManagerEventReason reason;
    bool main_screen_has_changed;
    bool invalidated;
};

void PrintTo(const ScreenEventCase& row, std::ostream* os)
{
    *os << row.name;
}

class BackendManagerScreenEventTest : public BackendManagerCameraApplyTest,
                                      public ::testing::WithParamInterface<ScreenEventCase>
{
};

TEST_P(BackendManagerScreenEventTest, InvalidatesOnlyForTheMainScreenGoingOrChanging)
{
    make_active();
    with_server();
    std::vector<ScreenInfos> emitted;
    QObject::connect(manager.get(), &BackendManager::ScreenStatusChanged, manager.get(),
                     [&emitted](const ScreenInfos& infos) { emitted.push_back(infos); }, Qt::DirectConnection);
    const ScreenInfosPtr received = std::make_shared<const ScreenInfos>(ScreenInfos::get_invalid_configuration());
    fakes->screen_manager->screens_changed_cb(received, GetParam().reason, GetParam().main_screen_has_changed);
    EXPECT_EQ(fakes->log.count("tm.invalidate_calibration(MainScreenChanged)"), GetParam().invalidated ? 1u : 0u);
    EXPECT_EQ(fakes->log.count("server.update_screen_infos"), 1u);
    EXPECT_EQ(fakes->log.count("sm.get_current_screens_configuration"), 1u);   // the re-initialisation
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], *received);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackendManagerScreenEventTest,
    ::testing::Values(ScreenEventCase{"MainDisconnected", ScreenManagerEventReason::ScreenDisconnection, true, true},
                      ScreenEventCase{"MainGeometryChanged", ScreenManagerEventReason::ScreenGeometryChanged, true, true},
                      ScreenEventCase{"MainReconnected", ScreenManagerEventReason::ScreenConnection, true, false},
                      ScreenEventCase{"OtherGeometryChanged", ScreenManagerEventReason::ScreenGeometryChanged, false,
                                      false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendManagerCameraApplyTest, AScreenEventBeforeAServerExistsStillEmits)
{
    make_active();
    int emitted = 0;
    QObject::connect(manager.get(), &BackendManager::ScreenStatusChanged, manager.get(),
                     [&emitted](const ScreenInfos&) { ++emitted; }, Qt::DirectConnection);
    fakes->screen_manager->screens_changed_cb(orvel_test::make_single_screen_infos(),
                                              ScreenManagerEventReason::ScreenConnection, false);
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(fakes->log.count("tm.initialize_tracking(camera)"), 1u);
}

// ---- Calibration and tracker settings ----

TEST_F(BackendManagerCameraApplyTest, CalibrationAndTuningArePassedThrough)
{
    make();
    std::vector<CalibrationInfo> states;
    QObject::connect(manager.get(), &BackendManager::CalibrationStateChanged, manager.get(),
                     [&states](const CalibrationInfo& info) { states.push_back(info); }, Qt::DirectConnection);
    EXPECT_FALSE(manager->attempt_advance_calibration());
    fakes->tracking_manager->calibration_file_exists_result = true;
    EXPECT_TRUE(manager->calibration_file_exists());
    manager->save_calibration_file_if_needed();
    manager->set_tracked_eyes_usage(TrackedEyesUsage::USE_BOTH_EYES);
    manager->set_filtering(corvane::oculith::Filtering{}, SimGameCameraCurveMappingParams{});   // no server: dropped
    with_server();
    manager->set_filtering(corvane::oculith::Filtering{}, std::nullopt);
    manager->set_power_mode(PowerMode::Balanced);
    fakes->power_mode_manager->tracking_power_mode_updated_cb(TrackingPowerMode::HIGH_ACCURACY);
    EXPECT_THAT(calls_of({"tm.", "server.", "pm."}),
                ElementsAre("tm.attempt_advance_calibration", "tm.calibration_file_exists",
                            "tm.save_calibration_file_if_needed", "tm.set_tracked_eyes_usage", "tm.set_filtering",
                            "tm.set_filtering", "server.set_filter_diff_to_cutoff_freq_map_override", "pm.set_power_mode",
                            "tm.set_power_mode"));
    EXPECT_EQ(fakes->tracking_manager->last_power_mode, TrackingPowerMode::HIGH_ACCURACY);
    const CalibrationInfo info = orvel_test::make_calibration_info();
    fakes->tracking_manager->callbacks.calibration_state_changed_cb(info);
    EXPECT_THAT(states, ElementsAre(info));
}

struct AcceleratorCase
{
    const char* name;
    std::string guid;
    std::vector<corvane::oculith_utils::CoreProcessingGpuInfo> gpus;
    corvane::oculith::PreferredAccelerator accelerator;
    int gpu_device_id;
};

void PrintTo(const AcceleratorCase& row, std::ostream* os)
{
    *os << row.name;
}

class BackendManagerAcceleratorTest : public BackendManagerFixture, public ::testing::WithParamInterface<AcceleratorCase>
{
protected:
    void TearDown() override { corvane::oculith_utils::stand_in::reset(); }
};

TEST_P(BackendManagerAcceleratorTest, ChoosesTheProcessingDevice)
{
    make();
    corvane::oculith_utils::stand_in::set_gpu_infos(GetParam().gpus);
    manager->attempt_set_preferred_accelerator(GetParam().guid);
    ASSERT_TRUE(fakes->tracking_manager->last_accelerator.has_value());
    EXPECT_EQ(fakes->tracking_manager->last_accelerator->accelerator, GetParam().accelerator);
    EXPECT_EQ(fakes->tracking_manager->last_accelerator->gpu_device_id, GetParam().gpu_device_id);
}

using corvane::oculith::PreferredAccelerator;
using Gpu = corvane::oculith_utils::CoreProcessingGpuInfo;

INSTANTIATE_TEST_SUITE_P(
    Table, BackendManagerAcceleratorTest,
    ::testing::Values(
        AcceleratorCase{"Processor", "CPU", {Gpu{"g1", true, 4}}, PreferredAccelerator::CPU, -1},
        AcceleratorCase{"DefaultWithoutGpu", "", {}, PreferredAccelerator::CPU, -1},
        AcceleratorCase{"DefaultTakesTheIntegratedOne", "", {Gpu{"g1", false, 7}, Gpu{"g2", true, 9}},
                        PreferredAccelerator::GPU, 9},
        AcceleratorCase{"DefaultWithoutIntegratedTakesTheFirst", "", {Gpu{"g1", false, 7}, Gpu{"g2", false, 9}},
                        PreferredAccelerator::GPU, 7},
        AcceleratorCase{"NamedGpu", "g2", {Gpu{"g1", false, 7}, Gpu{"g2", false, 9}}, PreferredAccelerator::GPU, 9},
        AcceleratorCase{"StaleGpu", "gone", {Gpu{"g1", false, 7}}, PreferredAccelerator::CPU, -1},
        AcceleratorCase{"SameGuidTwiceTakesTheFirst", "g1", {Gpu{"g1", false, 3}, Gpu{"g1", true, 5}},
                        PreferredAccelerator::GPU, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- An engine that cannot be built ----

// Every road from the GUI, the screens and the session to a new tracker: the failure comes back as a refusal with
// one error line, and what the handler does after it still happens.
struct EngineFailureCase
{
    const char* name;
    bool at_accelerator;   // else at the tracker's creation
    std::function<std::optional<bool>(BackendManager&, orvel_test::FakeBackendComponents&)> act;
    std::optional<BackendDataConsumer> dropped;   // a request that must not stay recorded
    std::vector<std::string> emitted;
};

void PrintTo(const EngineFailureCase& row, std::ostream* os)
{
    *os << row.name;
}

class BackendManagerEngineFailureTest : public BackendManagerFixture,
                                        public ::testing::WithParamInterface<EngineFailureCase>
{
};

TEST_P(BackendManagerEngineFailureTest, IsARefusalWithOneErrorLine)
{
    const EngineFailureCase& row = GetParam();
    make_active();
    auto& log = fakes->log;
    QObject::connect(manager.get(), &BackendManager::ScreenStatusChanged, manager.get(),
                     [&log](const ScreenInfos&) { log.add("signal.ScreenStatusChanged"); }, Qt::DirectConnection);
    QObject::connect(manager.get(), &BackendManager::SystemUnlock, manager.get(),
                     [&log] { log.add("signal.SystemUnlock"); }, Qt::DirectConnection);
    (row.at_accelerator ? fakes->tracking_manager->accelerator_throws : fakes->tracking_manager->initialize_throws)
        = true;
    LogCapture capture;

    std::optional<bool> result;
    EXPECT_NO_THROW(result = row.act(*manager, *fakes));

    if (result.has_value()) {
        EXPECT_FALSE(*result);
    }
    std::vector<std::string> errors;
    for (const std::string& line : capture.lines())
        if (line.rfind("ERROR ", 0) == 0)
            errors.push_back(line);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("engine creation failed"), std::string::npos) << errors[0];
    if (row.dropped) {
        EXPECT_FALSE(manager->has_already_requested_data_for_consumer(*row.dropped));
    }
    EXPECT_EQ(calls_of({"signal."}), row.emitted);
}

std::optional<bool> request_of(BackendManager& manager, BackendDataConsumer consumer)
{
    return manager.request_data_for_consumer(consumer, true);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackendManagerEngineFailureTest,
    ::testing::Values(
        EngineFailureCase{"TrackerSwitch", false,
                          [](BackendManager& m, auto&) { return request_of(m, BackendDataConsumer::Zevarez); },
                          BackendDataConsumer::Zevarez, {}},
        EngineFailureCase{"QuickSetupStep", false,
                          [](BackendManager& m, auto&) { return request_of(m, BackendDataConsumer::QuickStartMenu); },
                          BackendDataConsumer::QuickStartMenu, {}},
        EngineFailureCase{"CalibrationButton", false,
                          [](BackendManager& m, auto&) {
                              return request_of(m, BackendDataConsumer::GazeCalibrationMultiPoint);
                          },
                          BackendDataConsumer::GazeCalibrationMultiPoint, {}},
        EngineFailureCase{"CameraChosen", false,
                          [](BackendManager& m, auto&) -> std::optional<bool> {
                              return m.set_webcam_screen_and_camera_pose_parameters(
                                  orvel_test::make_device_config("webcam-1"), "screen-0", 0, CameraPosition::Top);
                          },
                          std::nullopt, {}},
        EngineFailureCase{"PhoneChosen", false,
                          [](BackendManager& m, auto&) -> std::optional<bool> {
                              return m.set_webcam_screen_and_camera_pose_parameters(
                                  orvel_test::make_device_config(IOS_DEVICE_KZ_GUID, NetworkConnectionMode::Hotspot),
                                  "screen-0", 0, CameraPosition::Top);
                          },
                          std::nullopt, {}},
        EngineFailureCase{"ScreensChanged", false,
                          [](BackendManager&, orvel_test::FakeBackendComponents& f) -> std::optional<bool> {
                              f.screen_manager->screens_changed_cb(orvel_test::make_single_screen_infos(),
                                                                   ScreenManagerEventReason::ScreenConnection, false);
                              return std::nullopt;
                          },
                          std::nullopt, {"signal.ScreenStatusChanged"}},
        EngineFailureCase{"UnlockStartsWhatWasAskedWhileLocked", false,
                          [](BackendManager& m, orvel_test::FakeBackendComponents& f) -> std::optional<bool> {
                              f.os_notifications_manager->callbacks.system_lock_callback();
                              m.request_data_for_consumer(BackendDataConsumer::Zevarez, true);
                              f.os_notifications_manager->callbacks.system_unlock_callback();
                              return std::nullopt;
                          },
                          std::nullopt, {"signal.SystemUnlock"}},
        EngineFailureCase{"ProcessingDeviceChosen", true,
                          [](BackendManager& m, auto&) -> std::optional<bool> {
                              m.attempt_set_preferred_accelerator("CPU");
                              return std::nullopt;
                          },
                          std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
