#include "Common/Backend/backend_api_definitions.h"

#include <gtest/gtest.h>

namespace {

CalibrationData point(int index, bool last_point, bool reset_flag, int used, int to_take)
{
    return CalibrationData(index, ScreenCalibrationInput(0, 0, 960, 540), last_point, CalibrationPointState::Unused,
                           reset_flag, used, to_take);
}

struct SampleCase
{
    const char* name;
    CalibrationData data;
    bool is_final;
    bool resets;
    bool first_of_first;
};

class CalibrationSampleTest : public ::testing::TestWithParam<SampleCase>
{
};

TEST_P(CalibrationSampleTest, AnswersTheThreeSampleTests)
{
    const CalibrationData& data = GetParam().data;
    EXPECT_EQ(data.is_current_sample_final(), GetParam().is_final);
    EXPECT_EQ(data.current_sample_resets_calibration_to_default(), GetParam().resets);
    EXPECT_EQ(data.is_first_sample_of_first_point(), GetParam().first_of_first);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalibrationSampleTest, ::testing::Values(
    SampleCase{"LastPointThreeOfFiveUsed", point(4, true, false, 3, 5), false, false, false},
    SampleCase{"LastPointFourOfFiveUsed", point(4, true, false, 4, 5), true, false, false},
    SampleCase{"LastPointFiveOfFiveUsed", point(4, true, false, 5, 5), false, false, false},
    SampleCase{"NotLastPointFourOfFive", point(3, false, false, 4, 5), false, false, false},
    SampleCase{"NotLastPointNoneUsed", point(3, false, false, 0, 5), false, false, false},
    SampleCase{"LastPointOneToTake", point(2, true, false, 0, 1), true, false, false},
    SampleCase{"OnePointFirstSample", point(0, true, false, 0, 5), false, false, true},
    SampleCase{"OnePointFinalSample", point(0, true, false, 4, 5), true, false, false},
    SampleCase{"OnePointSingleSample", point(0, true, false, 0, 1), true, false, true},
    SampleCase{"FirstOfMultiNoneUsed", point(0, false, true, 0, 5), false, true, true},
    SampleCase{"FirstOfMultiOneUsed", point(0, false, true, 1, 5), false, false, false},
    SampleCase{"ResetFlagAtIndexTwo", point(2, false, true, 0, 5), false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalibrationSampleTest, StateIsNotConsulted)
{
    CalibrationData data = point(0, true, true, 0, 1);
    data.set_calibration_point_state(CalibrationPointState::UsedInCalibration);
    EXPECT_TRUE(data.is_current_sample_final());
    EXPECT_TRUE(data.current_sample_resets_calibration_to_default());
    EXPECT_TRUE(data.is_first_sample_of_first_point());
}

TEST(CalibrationDataCopyTest, CopyIsEqualAndIndependent)
{
    CalibrationData original = point(1, false, false, 2, 5);
    CalibrationData copy = original.copy();
    EXPECT_EQ(copy, original);

    copy.set_number_of_samples_used_for_this_point(3);
    copy.set_calibration_point_state(CalibrationPointState::AttemptedToUseInCalibration);
    EXPECT_EQ(original.number_of_samples_used_for_this_point(), 2);
    EXPECT_EQ(original.calibration_point_state(), CalibrationPointState::Unused);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy.screen_calibration_input(), original.screen_calibration_input());

    original.set_calibration_point_state(CalibrationPointState::Shown);
    EXPECT_EQ(copy.calibration_point_state(), CalibrationPointState::AttemptedToUseInCalibration);
}

TEST(CalibrationDataTest, EqualOnlyWhenAllSevenFieldsAre)
{
    const CalibrationData base = point(1, false, false, 2, 5);
    EXPECT_NE(base, point(2, false, false, 2, 5));
    EXPECT_NE(base, point(1, true, false, 2, 5));
    EXPECT_NE(base, point(1, false, true, 2, 5));
    EXPECT_NE(base, point(1, false, false, 2, 6));
    EXPECT_NE(base, CalibrationData(1, ScreenCalibrationInput(0, 0, 961, 540), false, CalibrationPointState::Unused,
                                    false, 2, 5));
}

}   // namespace
