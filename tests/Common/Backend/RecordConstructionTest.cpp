// Every record is built from all its fields; none has a default except DevicesInfo's empty list.
#include "Common/Backend/backend_api_definitions.h"

#include <type_traits>

#include <gtest/gtest.h>

namespace {

using Curve = SimGameCameraCurveMappingParams;
using Optional = std::optional<int>;

static_assert(!std::is_default_constructible_v<HotkeyActionHotkeys>);
static_assert(!std::is_constructible_v<HotkeyActionHotkeys, HotkeySpecification, HotkeySpecification>);

static_assert(!std::is_default_constructible_v<InGameCameraSensitivities>);
static_assert(!std::is_constructible_v<InGameCameraSensitivities, Curve, Curve, Curve, Curve, Curve, Curve, Curve,
                                       Curve, double, double, double, double>);
static_assert(std::is_constructible_v<InGameCameraSensitivities, Curve, Curve, Curve, Curve, Curve, Curve, Curve,
                                      Curve, double, double, double, double, bool>);

static_assert(!std::is_default_constructible_v<DeviceConfig>);
static_assert(!std::is_constructible_v<DeviceConfig, std::string, std::string, bool, std::string, bool,
                                       NetworkConnectionMode>);

static_assert(!std::is_default_constructible_v<DriverInfo>);
static_assert(!std::is_constructible_v<DriverInfo, std::string>);
static_assert(!std::is_default_constructible_v<DeviceInfo>);
static_assert(!std::is_constructible_v<DeviceInfo, DeviceDescriptor>);
static_assert(std::is_default_constructible_v<DevicesInfo>);
static_assert(!std::is_default_constructible_v<RgbFrame>);

static_assert(!std::is_default_constructible_v<ScreenInfos>);
static_assert(!std::is_constructible_v<ScreenInfos, std::vector<OculithScreenConfig>,
                                       std::vector<corvane::oculith_utils::Screen>, QList<QPointer<QScreen>>,
                                       std::optional<std::string>, Optional, Optional, Optional, Optional,
                                       std::vector<int>, std::vector<int>, std::vector<int>, std::vector<int>,
                                       std::optional<AffineTransform3D>, ScreenLayoutsMm, QList<QRect>>);
static_assert(!std::is_default_constructible_v<TrackingInfo>);
static_assert(!std::is_constructible_v<TrackingInfo, int, std::vector<int>, TrackingEvent>);

static_assert(!std::is_default_constructible_v<CalibrationData>);
static_assert(!std::is_constructible_v<CalibrationData, int, ScreenCalibrationInput, bool, CalibrationPointState,
                                       bool, int>);
static_assert(!std::is_default_constructible_v<CalibrationInfo>);
static_assert(!std::is_constructible_v<CalibrationInfo, CalibrationData, CalibrationStatus>);

static_assert(!std::is_default_constructible_v<OculithScreenDescription>);
static_assert(!std::is_constructible_v<OculithScreenDescription, std::string>);
static_assert(!std::is_default_constructible_v<OculithScreenConfig>);
static_assert(!std::is_constructible_v<OculithScreenConfig, OculithScreenDescription>);
static_assert(!std::is_default_constructible_v<ScreenCalibrationInput>);
static_assert(!std::is_constructible_v<ScreenCalibrationInput, int, int, int>);

// A new record replaces an old one whole.
static_assert(std::is_copy_assignable_v<DeviceConfig>);
static_assert(std::is_copy_assignable_v<ScreenInfos>);
static_assert(std::is_copy_assignable_v<CalibrationInfo>);

TEST(RecordConstructionTest, RecordsKeepTheirFieldsInOrder)
{
    const InGameCameraSensitivities sensitivities(
        Curve{.max_output = 1.0}, Curve{.max_output = 2.0}, Curve{.max_output = 3.0}, Curve{.max_output = 4.0},
        Curve{.max_output = 5.0}, Curve{.max_output = 6.0}, Curve{.max_output = 7.0},
        Curve{.max_output = 8.0, .abs_input_for_zero_output = 0.1, .abs_max_input = 0.2, .exponent = 0.3,
              .importance = 0.4},
        0.11, 0.12, 0.13, 0.14, true);
    EXPECT_EQ(sensitivities.head_yaw().max_output, 1.0);
    EXPECT_EQ(sensitivities.head_z().max_output, 6.0);
    EXPECT_EQ(sensitivities.eyes_pitch().importance, 0.4);
    EXPECT_EQ(sensitivities.eyes_responsiveness(), 0.11);
    EXPECT_EQ(sensitivities.head_responsiveness(), 0.12);
    EXPECT_EQ(sensitivities.head_stability(), 0.13);
    EXPECT_EQ(sensitivities.eyes_stability(), 0.14);
    EXPECT_TRUE(sensitivities.camera_position_linked_to_camera_view());

    const ScreenCalibrationInput target(0, 1, 960, 540);
    EXPECT_EQ(target.person_uid(), 0);
    EXPECT_EQ(target.screen_id(), 1);
    EXPECT_EQ(target.u(), 960);
    EXPECT_EQ(target.v(), 540);
    EXPECT_NE(target, ScreenCalibrationInput(0, 1, 540, 960));
}

TEST(RecordConstructionTest, PhoneAppDeviceIdIsFixed)
{
    EXPECT_STREQ(IOS_DEVICE_KZ_GUID, "4534B712-DECD-4671-A5BC-989FC89D2293");
    const DeviceConfig phone(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, false, "", false,
                             NetworkConnectionMode::USB, NETWORK_TRACKER_DEFAULT_MANUAL_IP);
    EXPECT_EQ(phone.unique_id(), IOS_DEVICE_KZ_GUID);
    EXPECT_EQ(phone.friendly_name(), "Orvel Eye Zevarez iOS app");
    EXPECT_EQ(phone.ios_device_manual_ip(), "192.168.0.100");
}

}   // namespace
