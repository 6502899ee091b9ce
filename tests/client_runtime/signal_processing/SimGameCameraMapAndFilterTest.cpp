#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "client_runtime/signal_processing/SimGameCameraMapAndFilter.h"

using corvane::core::utils::signal_processing::SimGameCameraMapAndFilter;
using Filter = SimGameCameraMapAndFilter;
using CurveMap = Filter::CurveMap;

namespace {

bool same_bits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

Filter::Input input_of(float roll, float pitch, float yaw, float x, float y, float z, float gaze_pitch, float gaze_yaw,
                       double t)
{
    return Filter::Input::from_freetrack_ordered_head_rotation_angles({roll, pitch, yaw}, {x, y, z},
                                                                      {gaze_pitch, gaze_yaw}, t);
}

void expect_transform(const KZ_ORV_SimCameraTransform3D& got, const KZ_ORV_SimCameraTransform3D& want)
{
    EXPECT_FLOAT_EQ(got.roll_in_radians, want.roll_in_radians);
    EXPECT_FLOAT_EQ(got.pitch_in_radians, want.pitch_in_radians);
    EXPECT_FLOAT_EQ(got.yaw_in_radians, want.yaw_in_radians);
    EXPECT_FLOAT_EQ(got.x_in_meters, want.x_in_meters);
    EXPECT_FLOAT_EQ(got.y_in_meters, want.y_in_meters);
    EXPECT_FLOAT_EQ(got.z_in_meters, want.z_in_meters);
}

}   // namespace

struct CurveCase {
    const char* name;
    CurveMap map;
    float in;
    float out;
};
class SimGameCameraCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(SimGameCameraCurveTest, MapsInput)
{
    const float got = Filter::curve(GetParam().in, GetParam().map);
    EXPECT_TRUE(same_bits(got, GetParam().out)) << got;
}

constexpr CurveMap DEFAULT_MAP{};
constexpr CurveMap SHAPED_MAP{2.0f, 0.1f, 1.1f, 2.0f, 1.0f};
constexpr CurveMap STEP_MAP{2.0f, 0.5f, 0.5f, 2.0f, 1.0f};

INSTANTIATE_TEST_SUITE_P(Cases, SimGameCameraCurveTest, ::testing::Values(
    CurveCase{"DefaultHalf", DEFAULT_MAP, 0.5f, 0.5f},
    CurveCase{"DefaultNegativeQuarter", DEFAULT_MAP, -0.25f, -0.25f},
    CurveCase{"DefaultSaturatesHigh", DEFAULT_MAP, 2.0f, 1.0f},
    CurveCase{"DefaultSaturatesLow", DEFAULT_MAP, -7.0f, -1.0f},
    CurveCase{"DefaultNegativeZero", DEFAULT_MAP, -0.0f, -0.0f},
    CurveCase{"ShapedInsideDeadZone", SHAPED_MAP, 0.05f, 0.0f},
    CurveCase{"ShapedAtDeadZone", SHAPED_MAP, 0.1f, 0.0f},
    CurveCase{"ShapedMiddle", SHAPED_MAP, 0.6f, 1.0f},
    CurveCase{"ShapedNegativeMiddle", SHAPED_MAP, -0.6f, -1.0f},
    CurveCase{"ShapedAtMaximum", SHAPED_MAP, 1.1f, 2.0f},
    CurveCase{"ShapedBeyondMaximum", SHAPED_MAP, 1.5f, 2.0f},
    CurveCase{"StepBelow", STEP_MAP, 0.4f, 0.0f},
    CurveCase{"StepAt", STEP_MAP, 0.5f, 2.0f},
    CurveCase{"StepAbove", STEP_MAP, 0.6f, 2.0f},
    CurveCase{"StepNegative", STEP_MAP, -0.5f, -2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

struct InverseCase {
    const char* name;
    CurveMap map;
    float in;
};
class SimGameCameraInverseCurveTest : public ::testing::TestWithParam<InverseCase> {};

TEST_P(SimGameCameraInverseCurveTest, InvertsCurveInsideItsRange)
{
    const CurveMap& map = GetParam().map;
    const float y = Filter::curve(GetParam().in, map);
    EXPECT_NEAR(Filter::curve(Filter::inverse_curve(y, map), map), y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimGameCameraInverseCurveTest, ::testing::Values(
    InverseCase{"DefaultPositive", DEFAULT_MAP, 0.3f},
    InverseCase{"DefaultNegative", DEFAULT_MAP, -0.8f},
    InverseCase{"ShapedPositive", SHAPED_MAP, 0.6f},
    InverseCase{"ShapedNegative", SHAPED_MAP, -0.9f},
    InverseCase{"ShapedSaturated", SHAPED_MAP, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimGameCameraInverseCurveTest, TinyOutputsGiveZeroAndSaturationGivesMaximumInput)
{
    EXPECT_EQ(Filter::inverse_curve(1e-10f, SHAPED_MAP), 0.0f);
    EXPECT_EQ(Filter::inverse_curve(0.5f, CurveMap{1e12f, 0.0f, 1.0f, 1.0f, 1.0f}), 0.0f);
    EXPECT_EQ(Filter::inverse_curve(-2.0f, SHAPED_MAP), -1.1f);
    EXPECT_EQ(Filter::inverse_curve(2.0f, CurveMap{-2.0f, 0.1f, 1.1f, 2.0f, 1.0f}), -1.1f);
}

TEST(SimGameCameraHashTest, KnownValuesForDefaultsAndZeros)
{
    EXPECT_EQ(Filter::compute_params_hash(Filter::Params{}), 0xEB50A7E8u);
    Filter::Params zeros;
    zeros.head_roll_map = zeros.head_pitch_map = zeros.head_yaw_map = zeros.head_x_map = zeros.head_y_map =
        zeros.head_z_map = zeros.eyes_yaw_map = zeros.eyes_pitch_map = CurveMap{0, 0, 0, 0, 0};
    zeros.head_rotation_diff_to_cutoff_freq_map = zeros.head_translation_diff_to_cutoff_freq_map =
        zeros.screen_gaze_diff_to_cutoff_freq_map = CurveMap{0, 0, 0, 0, 0};
    zeros.head_rotation_rate_of_change_cutoff_freq_hz = 0;
    zeros.head_translation_rate_of_change_cutoff_freq_hz = 0;
    zeros.screen_gaze_rate_of_change_cutoff_freq_hz = 0;
    EXPECT_EQ(Filter::compute_params_hash(zeros), 0x7C297EEFu);
}

struct HashFieldCase {
    const char* name;
    std::function<void(Filter::Params&)> change;
};
class SimGameCameraHashFieldTest : public ::testing::TestWithParam<HashFieldCase> {};

TEST_P(SimGameCameraHashFieldTest, EveryFieldEntersTheHash)
{
    Filter::Params params;
    GetParam().change(params);
    EXPECT_NE(Filter::compute_params_hash(params), 0xEB50A7E8u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimGameCameraHashFieldTest, ::testing::Values(
    HashFieldCase{"HeadRollMaxOutput", [](Filter::Params& p) { p.head_roll_map.max_output = 2; }},
    HashFieldCase{"HeadPitchZeroInput", [](Filter::Params& p) { p.head_pitch_map.abs_input_for_zero_output = 0.1f; }},
    HashFieldCase{"HeadYawMaxInput", [](Filter::Params& p) { p.head_yaw_map.abs_max_input = 2; }},
    HashFieldCase{"HeadXExponent", [](Filter::Params& p) { p.head_x_map.exponent = 2; }},
    HashFieldCase{"HeadYImportance", [](Filter::Params& p) { p.head_y_map.importance = 2; }},
    HashFieldCase{"HeadZ", [](Filter::Params& p) { p.head_z_map.max_output = 3; }},
    HashFieldCase{"EyesYaw", [](Filter::Params& p) { p.eyes_yaw_map.max_output = 3; }},
    HashFieldCase{"EyesPitch", [](Filter::Params& p) { p.eyes_pitch_map.max_output = 3; }},
    HashFieldCase{"RotationCutoff", [](Filter::Params& p) { p.head_rotation_rate_of_change_cutoff_freq_hz = 2; }},
    HashFieldCase{"TranslationCutoff",
                  [](Filter::Params& p) { p.head_translation_rate_of_change_cutoff_freq_hz = 2; }},
    HashFieldCase{"GazeCutoff", [](Filter::Params& p) { p.screen_gaze_rate_of_change_cutoff_freq_hz = 2; }},
    HashFieldCase{"RotationDiffMap", [](Filter::Params& p) { p.head_rotation_diff_to_cutoff_freq_map.importance = 3; }},
    HashFieldCase{"TranslationDiffMap",
                  [](Filter::Params& p) { p.head_translation_diff_to_cutoff_freq_map.exponent = 3; }},
    HashFieldCase{"GazeDiffMap", [](Filter::Params& p) { p.screen_gaze_diff_to_cutoff_freq_map.abs_max_input = 3; }},
    HashFieldCase{"Linked", [](Filter::Params& p) { p.camera_position_linked_to_camera_view = true; }},
    HashFieldCase{"EyesOffsetX", [](Filter::Params& p) { p.eyes_offset_in_hcs_x = 0.1f; }},
    HashFieldCase{"EyesOffsetY", [](Filter::Params& p) { p.eyes_offset_in_hcs_y = 0.1f; }},
    HashFieldCase{"EyesOffsetZ", [](Filter::Params& p) { p.eyes_offset_in_hcs_z = 0.1f; }},
    HashFieldCase{"GlobalRoll", [](Filter::Params& p) { p.global_angles_offset_in_gcs_roll = 0.1f; }},
    HashFieldCase{"GlobalPitch", [](Filter::Params& p) { p.global_angles_offset_in_gcs_pitch = 0.1f; }},
    HashFieldCase{"GlobalYaw", [](Filter::Params& p) { p.global_angles_offset_in_gcs_yaw = 0.1f; }},
    HashFieldCase{"GlobalX", [](Filter::Params& p) { p.global_translation_offset_in_hcs_x = 0.1f; }},
    HashFieldCase{"GlobalY", [](Filter::Params& p) { p.global_translation_offset_in_hcs_y = 0.1f; }},
    HashFieldCase{"GlobalZNegativeZero", [](Filter::Params& p) { p.global_translation_offset_in_hcs_z = -0.0f; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimGameCameraRotationTest, RollAloneIsRotationAboutZ)
{
    const Eigen::Matrix3f r = Filter::freetrack_ordered_euler_angles_as_rotation_matrix(0.3f, 0.0f, 0.0f);
    EXPECT_NEAR(r(0, 0), std::cos(0.3f), 1e-6f);
    EXPECT_NEAR(r(1, 1), std::cos(0.3f), 1e-6f);
    EXPECT_NEAR(r(2, 2), 1.0f, 1e-6f);
    EXPECT_NEAR(r(0, 1), -std::sin(0.3f), 1e-6f);
    EXPECT_NEAR(r(1, 0), std::sin(0.3f), 1e-6f);
}

TEST(SimGameCameraRotationTest, AnglesRoundTripThroughTheMatrix)
{
    const Eigen::Vector3f angles = Filter::freetrack_ordered_euler_angles_from_rotation_matrix(
        Filter::freetrack_ordered_euler_angles_as_rotation_matrix(0.3f, -0.5f, 0.7f));
    EXPECT_NEAR(angles[0], 0.3f, 1e-5f);
    EXPECT_NEAR(angles[1], -0.5f, 1e-5f);
    EXPECT_NEAR(angles[2], 0.7f, 1e-5f);
    const Eigen::Vector3f zero = Filter::freetrack_ordered_euler_angles_from_rotation_matrix(Eigen::Matrix3f::Identity());
    EXPECT_NEAR(zero[0], 0.0f, 1e-6f);
    EXPECT_NEAR(zero[1], 0.0f, 1e-6f);
    EXPECT_NEAR(zero[2], 0.0f, 1e-6f);
}

TEST(SimGameCameraRotationTest, InputFromMatrixTakesItsAnglesAndGazeOrder)
{
    const Filter::Input in(Filter::freetrack_ordered_euler_angles_as_rotation_matrix(0.3f, -0.5f, 0.7f), {1, 2, 3},
                           {4, 5}, 9.0);
    EXPECT_NEAR(in.freetrack_ordered_head_rotation_roll_in_radians, 0.3f, 1e-5f);
    EXPECT_NEAR(in.freetrack_ordered_head_rotation_pitch_in_radians, -0.5f, 1e-5f);
    EXPECT_NEAR(in.freetrack_ordered_head_rotation_yaw_in_radians, 0.7f, 1e-5f);
    EXPECT_EQ(in.head_translation_z_in_meters, 3.0f);
    EXPECT_EQ(in.screen_gaze_pitch_input, 4.0f);
    EXPECT_EQ(in.screen_gaze_yaw_input, 5.0f);
    EXPECT_EQ(in.timestamp_in_seconds, 9.0);
}

TEST(SimGameCameraTransformTest, FreetrackMappingFlipsSignsAndScales)
{
    expect_transform(Filter::map_sim_cam_pose_to_freetrack_signs_and_units({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}),
                     {-0.1f, 0.2f, 0.3f, 400.0f, 500.0f, -600.0f});
}

struct TransformCase {
    const char* name;
    std::function<void(Filter::Params&)> params;
    KZ_ORV_SimGameCameraState state;
    float w_eye;
    float w_head;
    KZ_ORV_SimCameraTransform3D want;
};
class SimGameCameraTransformCaseTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(SimGameCameraTransformCaseTest, ComputesTransform)
{
    Filter filter;
    Filter::Params params;
    GetParam().params(params);
    filter.set_params(params);
    expect_transform(filter.compute_sim_game_camera_transform_parameters(GetParam().state, GetParam().w_eye,
                                                                         GetParam().w_head),
                     GetParam().want);
}

const KZ_ORV_SimGameCameraState POSE_STATE{1, 1.0, {0.1f, 0.2f, 0.3f, 0.0f, 0.0f, 0.0f},
                                           {0.05f, -0.1f, 0.15f, 0.01f, 0.02f, 0.03f}, {}};
const KZ_ORV_SimGameCameraState ZERO_STATE{1, 1.0, {}, {}, {}};

INSTANTIATE_TEST_SUITE_P(Cases, SimGameCameraTransformCaseTest, ::testing::Values(
    TransformCase{"EyeWeightOnly", [](Filter::Params&) {}, POSE_STATE, 1.0f, 0.0f, {0.1f, 0.2f, 0.3f, 0, 0, 0}},
    TransformCase{"NegativeEyeWeightCountsAsZero", [](Filter::Params&) {}, POSE_STATE, -1.0f, 1.0f,
                  {0.05f, -0.1f, 0.15f, 0.01f, 0.02f, 0.03f}},
    TransformCase{"NaNWeightCountsAsZero", [](Filter::Params&) {}, POSE_STATE, std::nanf(""), 0.0f, {0, 0, 0, 0, 0, 0}},
    TransformCase{"GlobalTranslationOffsetsOnly",
                  [](Filter::Params& p) {
                      p.global_translation_offset_in_hcs_x = 0.1f;
                      p.global_translation_offset_in_hcs_y = -0.2f;
                      p.global_translation_offset_in_hcs_z = 0.3f;
                  },
                  ZERO_STATE, 1.0f, 1.0f, {0, 0, 0, 0.1f, -0.2f, 0.3f}},
    TransformCase{"EyeOffsetOnlyGivesZeroTranslation",
                  [](Filter::Params& p) {
                      p.eyes_offset_in_hcs_x = 0.1f;
                      p.eyes_offset_in_hcs_y = 0.2f;
                      p.eyes_offset_in_hcs_z = 0.3f;
                  },
                  ZERO_STATE, 1.0f, 1.0f, {0, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimGameCameraTransformTest, LinkedPositionIsRotatedWithTheView)
{
    Filter filter;
    Filter::Params params;
    params.camera_position_linked_to_camera_view = true;
    filter.set_params(params);
    const KZ_ORV_SimGameCameraState state{1, 1.0, {}, {static_cast<float>(M_PI / 2), 0, 0, 1.0f, 0, 0}, {}};
    const auto t = filter.compute_sim_game_camera_transform_parameters(state, 0.0f, 1.0f);
    EXPECT_NEAR(t.x_in_meters, 0.0f, 1e-6f);
    EXPECT_NEAR(t.y_in_meters, 1.0f, 1e-6f);
}

// Filter steps on a fresh State, with the default parameters unless a case says otherwise.
class SimGameCameraFilterStepTest : public ::testing::Test {
protected:
    Filter filter;
    Filter::State state;

    const KZ_ORV_SimCameraTransform3D& head() const { return state.last_filtered_sim_game_camera_state.head_tracking_pose_component; }
    const KZ_ORV_SimCameraTransform3D& eye() const { return state.last_filtered_sim_game_camera_state.eye_tracking_pose_component; }
    double stamp() const { return state.last_filtered_sim_game_camera_state.timestamp_in_seconds; }
};

TEST_F(SimGameCameraFilterStepTest, NewStateIsZeroWithVersionOne)
{
    EXPECT_EQ(state.latest_input_timestamp, 0.0);
    EXPECT_EQ(state.last_filtered_sim_game_camera_state.struct_version, 1u);
    EXPECT_EQ(stamp(), 0.0);
    EXPECT_FALSE(state.recenter_on_next_filtering);
}

TEST_F(SimGameCameraFilterStepTest, NoInputChangesNothing)
{
    filter.compute_smooth_sim_game_camera_state(state, 5.0);
    EXPECT_EQ(stamp(), 0.0);
    EXPECT_EQ(head().roll_in_radians, 0.0f);
}

TEST_F(SimGameCameraFilterStepTest, UpdateOnlyMaps)
{
    filter.update(input_of(0.5f, 2.0f, -0.25f, 0, 0, 0, 0.3f, 0.4f, 3.0), state);
    EXPECT_EQ(state.latest_input_timestamp, 3.0);
    EXPECT_EQ(state.mapped_input[1], 1.0f);
    EXPECT_EQ(state.latest_input[1], 2.0f);
    EXPECT_EQ(stamp(), 0.0);
}

// The filter keeps what only the parameters decide; after new parameters each channel maps exactly as its curve
// computed afresh does.
TEST_F(SimGameCameraFilterStepTest, UpdateMapsEachChannelByItsCurveOfTheNewParameters)
{
    Filter::Params params;
    Filter::CurveMap* maps[] = {&params.head_roll_map, &params.head_pitch_map, &params.head_yaw_map,
                                &params.head_x_map,    &params.head_y_map,     &params.head_z_map,
                                &params.eyes_pitch_map, &params.eyes_yaw_map};
    for (int i = 0; i < Filter::CHANNEL_COUNT; ++i)
        *maps[i] = {1.5f + 0.1f * static_cast<float>(i), 0.01f, 1.2f, 1.3f + 0.2f * static_cast<float>(i),
                    0.4f + 0.3f * static_cast<float>(i)};
    filter.set_params(params);
    const Filter::Input input = input_of(0.5f, -0.3f, 0.2f, 0.1f, -0.05f, 0.7f, 0.3f, -0.4f, 1.0);
    filter.update(input, state);
    const Filter::Channels channels = input.channels();
    for (int i = 0; i < Filter::CHANNEL_COUNT; ++i)
        EXPECT_EQ(state.mapped_input[i], Filter::curve(channels[i], *maps[i])) << "channel " << i;
}

TEST_F(SimGameCameraFilterStepTest, FirstStepInitialisesFromMappedValues)
{
    filter.update(input_of(0.5f, 2.0f, -0.25f, 0.1f, 0.2f, 0.3f, 0.3f, 0.4f, 1.0), state);
    filter.compute_smooth_sim_game_camera_state(state, 10.0);
    EXPECT_EQ(stamp(), 10.0);
    expect_transform(head(), {0.5f, 1.0f, -0.25f, 0.1f, 0.2f, 0.3f});
    expect_transform(eye(), {0.0f, 0.3f, 0.4f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(state.equivalent_input, state.latest_input);
}

TEST_F(SimGameCameraFilterStepTest, ZeroStepLeavesEverythingInPlace)
{
    filter.update(input_of(0.5f, 0, 0, 0, 0, 0, 0, 0, 1.0), state);
    filter.compute_smooth_sim_game_camera_state(state, 10.0);
    filter.update(input_of(0.9f, 0, 0, 0, 0, 0, 0, 0, 2.0), state);
    filter.compute_smooth_sim_game_camera_state(state, 10.0);
    EXPECT_EQ(head().roll_in_radians, 0.5f);
    EXPECT_EQ(state.rate_of_change[0], 0.0f);
}

TEST_F(SimGameCameraFilterStepTest, ConstantInputKeepsOutputExactly)
{
    filter.update(input_of(0.5f, -0.2f, 0.1f, 0.1f, 0.2f, 0.3f, 0.3f, 0.4f, 1.0), state);
    filter.compute_smooth_sim_game_camera_state(state, 1.0);
    const auto before = head();
    for (double t = 1.1; t < 3.0; t += 0.1)
        filter.compute_smooth_sim_game_camera_state(state, t);
    expect_transform(head(), before);
}

TEST_F(SimGameCameraFilterStepTest, ChangedInputMovesTowardTarget)
{
    filter.update(input_of(0.0f, 0, 0, 0, 0, 0, 0, 0, 1.0), state);
    filter.compute_smooth_sim_game_camera_state(state, 1.0);
    filter.update(input_of(0.8f, 0, 0, 0, 0, 0, 0, 0, 2.0), state);
    filter.compute_smooth_sim_game_camera_state(state, 1.1);
    EXPECT_GT(head().roll_in_radians, 0.0f);
    EXPECT_LT(head().roll_in_radians, 0.8f);
    EXPECT_GT(state.rate_of_change[0], 0.0f);
}

TEST_F(SimGameCameraFilterStepTest, EarlierTimeReinitialisesAndKeepsRecentreFlag)
{
    filter.update(input_of(0.0f, 0, 0, 0, 0, 0, 0, 0, 1.0), state);
    filter.compute_smooth_sim_game_camera_state(state, 5.0);
    filter.update(input_of(0.7f, 0, 0, 0, 0, 0, 0, 0, 2.0), state);
    state.recenter_on_next_filtering = true;
    filter.compute_smooth_sim_game_camera_state(state, 4.0);
    EXPECT_EQ(head().roll_in_radians, 0.7f);
    EXPECT_EQ(stamp(), 4.0);
    EXPECT_TRUE(state.recenter_on_next_filtering);
}

TEST_F(SimGameCameraFilterStepTest, RecentreZeroesOutputOnceAndClearsFlag)
{
    filter.update(input_of(0.5f, 0.1f, 0, 0.1f, 0, 0, 0.2f, 0.3f, 1.0), state);
    filter.compute_smooth_sim_game_camera_state(state, 1.0);
    state.recenter_on_next_filtering = true;
    filter.compute_smooth_sim_game_camera_state(state, 1.0);
    expect_transform(head(), {0, 0, 0, 0, 0, 0});
    expect_transform(eye(), {0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(state.recenter_on_next_filtering);
    EXPECT_EQ(state.equivalent_input[0], 0.0f);
}

struct HoldCase {
    const char* name;
    bool paused;
    bool recentering;
};
class SimGameCameraHoldTest : public ::testing::TestWithParam<HoldCase> {};

TEST_P(SimGameCameraHoldTest, FlagHoldsOutputAndClearsRates)
{
    Filter filter;
    Filter::State state;
    filter.update(input_of(0.0f, 0, 0, 0, 0, 0, 0, 0, 1.0), state);
    filter.compute_smooth_sim_game_camera_state(state, 1.0);
    filter.update(input_of(0.8f, 0, 0, 0, 0, 0, 0.5f, 0, 2.0), state);
    filter.compute_smooth_sim_game_camera_state(state, 1.1);
    const auto held = state.last_filtered_sim_game_camera_state;
    filter.set_paused(GetParam().paused);
    filter.set_recentering(GetParam().recentering);
    for (double t = 1.2; t < 2.0; t += 0.1)
        filter.compute_smooth_sim_game_camera_state(state, t);
    EXPECT_NEAR(state.last_filtered_sim_game_camera_state.timestamp_in_seconds, 1.9, 1e-9);
    expect_transform(state.last_filtered_sim_game_camera_state.head_tracking_pose_component,
                     held.head_tracking_pose_component);
    expect_transform(state.last_filtered_sim_game_camera_state.eye_tracking_pose_component,
                     held.eye_tracking_pose_component);
    for (float rate : state.rate_of_change)
        EXPECT_EQ(rate, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimGameCameraHoldTest, ::testing::Values(
    HoldCase{"Paused", true, false},
    HoldCase{"Recentering", false, true},
    HoldCase{"Both", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimGameCameraStateTest, ResetClearsFilteringButKeepsInputs)
{
    Filter filter;
    Filter::State state;
    filter.update(input_of(0.5f, 0, 0, 0, 0, 0, 0, 0, 1.0), state);
    filter.compute_smooth_sim_game_camera_state(state, 1.0);
    state.recenter_on_next_filtering = true;
    state.reset();
    EXPECT_EQ(state.latest_input_timestamp, 0.0);
    EXPECT_EQ(state.last_filtered_sim_game_camera_state.timestamp_in_seconds, 0.0);
    EXPECT_EQ(state.last_filtered_sim_game_camera_state.head_tracking_pose_component.roll_in_radians, 0.0f);
    EXPECT_EQ(state.last_filtered_sim_game_camera_state.struct_version, 1u);
    EXPECT_FALSE(state.recenter_on_next_filtering);
    EXPECT_EQ(state.latest_input[0], 0.5f);
    EXPECT_EQ(state.mapped_input[0], 0.5f);
}
