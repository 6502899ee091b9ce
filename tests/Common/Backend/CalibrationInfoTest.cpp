#include "Common/Backend/backend_api_definitions.h"

#include <gtest/gtest.h>

namespace {

CalibrationData shown_point()
{
    return CalibrationData(0, ScreenCalibrationInput(0, 0, 96, 54), false, CalibrationPointState::Shown, true, 0, 5);
}

struct ReasonCase
{
    const char* name;
    CalibrationStatus status;
    CalibrationFailureReason given;
    std::optional<CalibrationFailureReason> carried;
};

class CalibrationInfoReasonTest : public ::testing::TestWithParam<ReasonCase>
{
};

TEST_P(CalibrationInfoReasonTest, CarriesTheReasonItsStatusCalls)
{
    const CalibrationInfo info = CalibrationInfo::for_status(shown_point(), GetParam().status, GetParam().given);
    EXPECT_EQ(info.status(), GetParam().status);
    EXPECT_EQ(info.failure_reason(), GetParam().carried);
    EXPECT_EQ(info.calibration_data(), shown_point());
}

INSTANTIATE_TEST_SUITE_P(Statuses, CalibrationInfoReasonTest, ::testing::Values(
    ReasonCase{"ShowPoint", CalibrationStatus::ShowPoint, CalibrationFailureReason::PersonLost, std::nullopt},
    ReasonCase{"Succeeded", CalibrationStatus::CalibrationSucceeded, CalibrationFailureReason::PersonLost,
               std::nullopt},
    ReasonCase{"PointAddFailed", CalibrationStatus::CalibrationPointAddFailed,
               CalibrationFailureReason::MirroredWebcam, CalibrationFailureReason::Unknown},
    ReasonCase{"FailedPersonLost", CalibrationStatus::CalibrationFailed, CalibrationFailureReason::PersonLost,
               CalibrationFailureReason::PersonLost},
    ReasonCase{"FailedMirrored", CalibrationStatus::CalibrationFailed, CalibrationFailureReason::MirroredWebcam,
               CalibrationFailureReason::MirroredWebcam},
    ReasonCase{"FailedUnknown", CalibrationStatus::CalibrationFailed, CalibrationFailureReason::Unknown,
               CalibrationFailureReason::Unknown}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalibrationInfoTest, HoldsACopyOfThePoint)
{
    CalibrationData point = shown_point();
    const CalibrationInfo info = CalibrationInfo::for_status(point, CalibrationStatus::ShowPoint);
    point.set_number_of_samples_used_for_this_point(4);
    point.set_calibration_point_state(CalibrationPointState::UsedInCalibration);
    EXPECT_EQ(info.calibration_data().number_of_samples_used_for_this_point(), 0);
    EXPECT_EQ(info.calibration_data().calibration_point_state(), CalibrationPointState::Shown);
}

}   // namespace
