#include "Common/Backend/backend_api_definitions.h"

#include <functional>
#include <type_traits>

#include <gtest/gtest.h>

namespace {

struct NumberCase
{
    const char* name;
    int actual;
    int expected;
};

class EnumerationNumberTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(EnumerationNumberTest, MemberStandsForItsNumber)
{
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

#define NUMBER(E, member, n) NumberCase{#E "_" #member, toInt(E::member), n}
#define CALIBRATION_NUMBER(E, member, n) NumberCase{#E "_" #member, static_cast<int>(E::member), n}

INSTANTIATE_TEST_SUITE_P(Members, EnumerationNumberTest, ::testing::Values(
    NUMBER(PowerMode, SystemDetermined, 0),
    NUMBER(PowerMode, Balanced, 1),
    NUMBER(PowerMode, PowerSaver, 2),
    NUMBER(PowerMode, HighPerformance, 3),
    NUMBER(BackendDataConsumer, NoConsumer, 0),
    NUMBER(BackendDataConsumer, Zevarez, 1),
    NUMBER(BackendDataConsumer, GazeCalibrationSinglePoint, 2),
    NUMBER(BackendDataConsumer, GazeCalibrationMultiPoint, 3),
    NUMBER(BackendDataConsumer, QuickStartMenu, 4),
    NUMBER(BackendDataConsumer, VirtualCameraFeed, 5),
    NUMBER(BackendDataConsumer, VideoPreviewFeed, 6),
    NUMBER(BackendDataConsumer, OpenTrackUDPSocketFeed, 7),
    NUMBER(BackendDataConsumer, TrackingResultServer, 8),
    NUMBER(DeviceUsage, DevicesClosed, 1),
    NUMBER(DeviceUsage, DevicesOpen, 2),
    NUMBER(DeviceUsage, DevicesOpenAndUsedForTracking, 3),
    NUMBER(DeviceUsage, DevicesClosedAfterWorkingDevicesStartFailure, 4),
    NUMBER(PreviewRequestFailureReason, Unavailable, 0),
    NUMBER(PreviewRequestFailureReason, NeedNetworkTrackerConfiguration, 1),
    NUMBER(PreviewRequestFailureReason, Success, 2),
    NUMBER(MouseJumpDestinationMode, NewScreenCenter, 0),
    NUMBER(MouseJumpDestinationMode, PreviousLocationInScreen, 1),
    NUMBER(MouseJumpVisualizationMode, NoVisualization, 0),
    NUMBER(MouseJumpVisualizationMode, PointerClone, 1),
    NUMBER(MouseJumpVisualizationMode, SemiTransparentPointerClone, 2),
    NUMBER(UserAuthenticationType, Unknown, 0),
    NUMBER(UserAuthenticationType, Email, 1),
    NUMBER(UserAuthenticationType, Google, 2),
    NUMBER(UserAuthenticationType, AppleId, 3),
    NUMBER(UserAuthenticationType, Facebook, 4),
    NUMBER(NetworkConnectionMode, USB, 0),
    NUMBER(NetworkConnectionMode, Hotspot, 1),
    NUMBER(NetworkConnectionMode, Manual, 2),
    CALIBRATION_NUMBER(CalibrationStatus, ShowPoint, 0),
    CALIBRATION_NUMBER(CalibrationStatus, CalibrationPointAddFailed, 1),
    CALIBRATION_NUMBER(CalibrationStatus, CalibrationFailed, 2),
    CALIBRATION_NUMBER(CalibrationStatus, CalibrationSucceeded, 3),
    CALIBRATION_NUMBER(CalibrationPointState, Unused, 0),
    CALIBRATION_NUMBER(CalibrationPointState, Shown, 1),
    CALIBRATION_NUMBER(CalibrationPointState, UserConfirmed, 2),
    CALIBRATION_NUMBER(CalibrationPointState, AttemptedToUseInCalibration, 3),
    CALIBRATION_NUMBER(CalibrationPointState, UsedInCalibration, 4),
    CALIBRATION_NUMBER(CalibrationFailureReason, Unknown, 0),
    CALIBRATION_NUMBER(CalibrationFailureReason, PersonLost, 1),
    CALIBRATION_NUMBER(CalibrationFailureReason, MainScreenChanged, 2),
    CALIBRATION_NUMBER(CalibrationFailureReason, CameraDisconnected, 3),
    CALIBRATION_NUMBER(CalibrationFailureReason, MirroredWebcam, 4),
    NumberCase{"GameInputDeviceKind_Keyboard", static_cast<int>(GameInputDeviceKind::Keyboard), 0},
    NumberCase{"GameInputDeviceKind_Mouse", static_cast<int>(GameInputDeviceKind::Mouse), 1},
    NumberCase{"GameInputDeviceKind_Gamepad", static_cast<int>(GameInputDeviceKind::Gamepad), 2},
    NumberCase{"GameInputDeviceKind_ArcadeStick", static_cast<int>(GameInputDeviceKind::ArcadeStick), 3},
    NumberCase{"GameInputDeviceKind_FlightStick", static_cast<int>(GameInputDeviceKind::FlightStick), 4},
    NumberCase{"GameInputDeviceKind_RacingWheel", static_cast<int>(GameInputDeviceKind::RacingWheel), 5}),
    [](const auto& info) { return std::string(info.param.name); });

#undef NUMBER
#undef CALIBRATION_NUMBER

static_assert(IntegerEnumerationRange<BackendDataConsumer>::LAST - IntegerEnumerationRange<BackendDataConsumer>::FIRST + 1 == 9);

// The calibration enumerations carry numbers but have no integer conversion.
static_assert(!std::is_convertible_v<CalibrationStatus, int>);
static_assert(!std::is_convertible_v<CalibrationPointState, int>);
static_assert(!std::is_convertible_v<CalibrationFailureReason, int>);
static_assert(!BackendIntegerEnumeration<CalibrationStatus>);
static_assert(!BackendIntegerEnumeration<CalibrationPointState>);
static_assert(!BackendIntegerEnumeration<CalibrationFailureReason>);
static_assert(!BackendIntegerEnumeration<CameraPosition>);
template <typename E>
concept ConvertsToInt = requires(E member) { toInt(member); };
template <typename E>
concept ConvertsFromInt = requires(int number) { fromInt<E>(number); };
static_assert(ConvertsToInt<DeviceUsage> && ConvertsFromInt<DeviceUsage>);
static_assert(!ConvertsToInt<CalibrationStatus> && !ConvertsFromInt<CalibrationStatus>);
static_assert(!ConvertsToInt<CalibrationPointState> && !ConvertsFromInt<CalibrationPointState>);
static_assert(!ConvertsToInt<CalibrationFailureReason> && !ConvertsFromInt<CalibrationFailureReason>);

struct RejectedNumberCase
{
    const char* name;
    std::function<void()> convert;
};

class FromIntRejectsTest : public ::testing::TestWithParam<RejectedNumberCase>
{
};

TEST_P(FromIntRejectsTest, NumberNamingNoMemberThrows)
{
    EXPECT_THROW(GetParam().convert(), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Cases, FromIntRejectsTest, ::testing::Values(
    RejectedNumberCase{"DeviceUsageZero", [] { fromInt<DeviceUsage>(0); }},
    RejectedNumberCase{"DeviceUsagePastLast", [] { fromInt<DeviceUsage>(5); }},
    RejectedNumberCase{"PowerModePastLast", [] { fromInt<PowerMode>(4); }},
    RejectedNumberCase{"PowerModeNegative", [] { fromInt<PowerMode>(-1); }},
    RejectedNumberCase{"BackendDataConsumerPastLast", [] { fromInt<BackendDataConsumer>(9); }},
    RejectedNumberCase{"PreviewRequestFailureReasonPastLast", [] { fromInt<PreviewRequestFailureReason>(3); }},
    RejectedNumberCase{"MouseJumpDestinationModePastLast", [] { fromInt<MouseJumpDestinationMode>(2); }},
    RejectedNumberCase{"MouseJumpVisualizationModePastLast", [] { fromInt<MouseJumpVisualizationMode>(3); }},
    RejectedNumberCase{"UserAuthenticationTypePastLast", [] { fromInt<UserAuthenticationType>(5); }},
    RejectedNumberCase{"NetworkConnectionModePastLast", [] { fromInt<NetworkConnectionMode>(3); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FromIntTest, EveryNumberOfAnEnumerationComesBackAsItsMember)
{
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(toInt(fromInt<DeviceUsage>(n)), n);
    EXPECT_EQ(fromInt<PreviewRequestFailureReason>(2), PreviewRequestFailureReason::Success);
    EXPECT_EQ(fromInt<BackendDataConsumer>(0), BackendDataConsumer::NoConsumer);
    EXPECT_EQ(fromInt<BackendDataConsumer>(8), BackendDataConsumer::TrackingResultServer);
    EXPECT_EQ(fromInt<NetworkConnectionMode>(1), NetworkConnectionMode::Hotspot);
}

TEST(FromIntTest, FailureNamesTheEnumerationAndTheNumber)
{
    try {
        fromInt<DeviceUsage>(0);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "DeviceUsage: no member has the number 0");
    }
}

struct CameraPositionCase
{
    const char* name;
    const char* text;
    CameraPosition expected;
};

class CameraPositionFromStringTest : public ::testing::TestWithParam<CameraPositionCase>
{
};

TEST_P(CameraPositionFromStringTest, MatchesExactlyAndFallsBackToTop)
{
    EXPECT_EQ(fromString<CameraPosition>(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraPositionFromStringTest, ::testing::Values(
    CameraPositionCase{"LowerBottom", "bottom", CameraPosition::Bottom},
    CameraPositionCase{"CapitalBottom", "Bottom", CameraPosition::Top},
    CameraPositionCase{"LowerTop", "top", CameraPosition::Top},
    CameraPositionCase{"CapitalTop", "Top", CameraPosition::Top},
    CameraPositionCase{"Empty", "", CameraPosition::Top},
    CameraPositionCase{"TrailingBlank", "bottom ", CameraPosition::Top}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraPositionTest, MemberComesBackUnchanged)
{
    EXPECT_EQ(fromString(CameraPosition::Bottom), CameraPosition::Bottom);
    EXPECT_EQ(fromString<CameraPosition>(CameraPosition::Top), CameraPosition::Top);
    EXPECT_EQ(fromString<CameraPosition>(std::string("bottom")), CameraPosition::Bottom);
}

TEST(CameraPositionTest, MembersCarryTheirTexts)
{
    EXPECT_STREQ(toString(CameraPosition::Top), "top");
    EXPECT_STREQ(toString(CameraPosition::Bottom), "bottom");
    EXPECT_EQ(fromString<CameraPosition>(toString(CameraPosition::Bottom)), CameraPosition::Bottom);
}

struct AuthenticationNameCase
{
    const char* name;
    UserAuthenticationType type;
    const char* text;
};

class UserAuthenticationTypeToStringTest : public ::testing::TestWithParam<AuthenticationNameCase>
{
};

TEST_P(UserAuthenticationTypeToStringTest, GivesTheMemberName)
{
    EXPECT_EQ(to_string(GetParam().type), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Members, UserAuthenticationTypeToStringTest, ::testing::Values(
    AuthenticationNameCase{"Unknown", UserAuthenticationType::Unknown, "Unknown"},
    AuthenticationNameCase{"Email", UserAuthenticationType::Email, "Email"},
    AuthenticationNameCase{"Google", UserAuthenticationType::Google, "Google"},
    AuthenticationNameCase{"AppleId", UserAuthenticationType::AppleId, "AppleId"},
    AuthenticationNameCase{"Facebook", UserAuthenticationType::Facebook, "Facebook"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BackendPowerModeTest, IsNotTheEnginePowerMode)
{
    static_assert(!std::is_same_v<PowerMode, corvane::oculith::PowerMode>);
    static_assert(!std::is_convertible_v<PowerMode, corvane::oculith::PowerMode>);
    SUCCEED();
}

}   // namespace
