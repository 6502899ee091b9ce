#include "Common/Backend/tracking_result_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "Common/Backend/client_endpoint_folder.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "LogCapture.h"
#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"
#include "client_runtime/serialization/tracking_update.pb.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LoopbackTcp.h"
#include "tests/support/LoopbackUdp.h"
#include "tests/support/RefusedSocketFolders.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/comms/ClientCommsSubscriber.h"

namespace {

using corvane::network::NULL_DATA_TIMESTAMP;
using corvane::network::SimGameCameraMapAndFilter;
using corvane::oculith::Matrix3D;
using corvane::oculith::TrackedPerson;
using corvane::oculith::TrackingEvent;
using corvane::oculith::Vector3D;
using Geometry = corvane::network::OrvelEyeTrackerViewportGeometry;

struct SentFrame {
    corvane::network::SimGameCameraState filtered;
    corvane::network::GameImmersiveHUDState hud;
    corvane::network::FoveatedRenderingState foveated;
    SimGameCameraMapAndFilter::Input input;
    SimGameCameraMapAndFilter::Params params;
    uint32_t hash = 0;
    uint32_t generation = 0;
    bool pending_full = false;
    bool recenter_held = false;
};

class RecordingController : public ClientServiceController
{
public:
    void set_sdk_launch_methods(const std::vector<corvane::network::SdkLaunchMethod>& methods) override
    {
        launch_methods = methods;
    }
    void set_sdk_runtime_variants(const std::vector<corvane::network::SdkRuntimeVariant>& variants) override
    {
        runtime_variants = variants;
    }
    void send_message_to_listener(const TrackingEvent&, const corvane::network::SimGameCameraState& filtered,
                                  const corvane::network::GameImmersiveHUDState& hud,
                                  const corvane::network::FoveatedRenderingState& foveated,
                                  const MapAndFilter::Input& input, const MapAndFilter::Params& params, uint32_t hash,
                                  uint32_t generation, bool pending_full, bool recenter_held) override
    {
        if (throw_on_send)
            throw std::runtime_error("send failed");
        std::lock_guard guard(lock);
        frames.push_back({filtered, hud, foveated, input, params, hash, generation, pending_full, recenter_held});
    }
    void broadcast_sim_game_camera_recenter_now() override { ++recenter_broadcasts; }

    std::mutex lock;
    std::vector<SentFrame> frames;
    std::vector<corvane::network::SdkLaunchMethod> launch_methods;
    std::vector<corvane::network::SdkRuntimeVariant> runtime_variants;
    int recenter_broadcasts = 0;
    bool throw_on_send = false;
    std::string request_endpoint;
    std::string tracking_endpoint;
    Callbacks callbacks;
};

OculithScreenConfig screen(int x, int y, int width, int height)
{
    corvane::oculith::ScreenConfig config;
    config.resolution = {width, height};
    config.top_left_on_unified_screen_x = x;
    config.top_left_on_unified_screen_y = y;
    return OculithScreenConfig(OculithScreenDescription("S", "Display S"), config);
}

std::shared_ptr<const ScreenInfos> screens(std::vector<OculithScreenConfig> tracking, int main_idx)
{
    return std::make_shared<const ScreenInfos>(tracking, std::vector<corvane::oculith_utils::Screen>{},
                                               QList<QPointer<QScreen>>{}, std::nullopt, main_idx, -1, main_idx, -1,
                                               std::vector<int>{}, std::vector<int>{}, std::vector<int>{},
                                               std::vector<int>{}, AffineTransform3D(), ScreenLayoutsMm{},
                                               QList<QRect>{}, QList<QRect>{});
}

TrackedPerson person(double gaze_x, double gaze_y, bool gaze_lost = false)
{
    TrackedPerson p;
    p.tracking_info.head_pose.is_lost = false;
    p.tracking_info.head_pose.transform =
        AffineTransform3D(corvane::oculith::get_rotation_matrix_in_y(0.3), Vector3D{0.01, 0.02, 0.6});
    corvane::oculith::ScreenGazeInfo gaze;
    gaze.x_unclipped = gaze_x;
    gaze.y_unclipped = gaze_y;
    gaze.is_lost = gaze_lost;
    p.tracking_info.screen_gaze = {gaze};
    p.tracking_info.unified_screen_gaze.x_unclipped = gaze_x;
    p.tracking_info.unified_screen_gaze.y_unclipped = gaze_y;
    p.tracking_info.unified_screen_gaze.is_lost = gaze_lost;
    p.model.rigid_left_eye_center_in_hcs = {-0.03, 0.0, 0.0};
    p.model.rigid_right_eye_center_in_hcs = {0.03, 0.0, 0.0};
    return p;
}

TrackingInfo frame(std::vector<TrackedPerson> people, double timestamp = 1.0)
{
    TrackingEvent event;
    event.timestamp = timestamp;
    event.people = std::move(people);
    return TrackingInfo(0, {}, event, 0);
}

InGameCameraSensitivities sensitivities(double eyes_responsiveness = 0.5, double head_responsiveness = 0.5)
{
    const SimGameCameraCurveMappingParams curve{1.0, 0.0, 1.0, 2.0, 1.0};
    return InGameCameraSensitivities(curve, curve, curve, curve, curve, curve, curve, curve, eyes_responsiveness,
                                     head_responsiveness, 1.0, 0.5, false);
}

bool all_finite(const SentFrame& f)
{
    const auto channels = f.input.channels();
    for (float c : channels)
        if (!std::isfinite(c))
            return false;
    return std::isfinite(f.foveated.normalized_foveation_center.x) &&
           std::isfinite(f.foveated.normalized_foveation_center.y) &&
           std::isfinite(f.filtered.head_tracking_pose_component.yaw_in_radians) &&
           std::isfinite(f.filtered.eye_tracking_pose_component.pitch_in_radians);
}

class TrackingResultServerTest : public orvel_test::ScratchHomeTest
{
protected:
    // Port 0: the legacy result socket gets a port the system chooses.
    void make_server(std::shared_ptr<const ScreenInfos> screen_infos, int legacy_port = 0)
    {
        controller = std::make_shared<RecordingController>();
        server = std::make_unique<TrackingResultServer>(
            std::move(screen_infos), [](int) { return std::string(8, '\0'); }, legacy_port, std::nullopt, std::nullopt,
            [this](const std::string& request, const std::string& tracking,
                   const std::vector<corvane::network::SdkLaunchMethod>& methods,
                   const std::vector<corvane::network::SdkRuntimeVariant>& variants,
                   ClientServiceController::Callbacks callbacks) {
                controller->request_endpoint = request;
                controller->tracking_endpoint = tracking;
                controller->launch_methods = methods;
                controller->runtime_variants = variants;
                controller->callbacks = std::move(callbacks);
                return controller;
            });
    }
    void SetUp() override
    {
        UserFolderManager::reset_for_testing();
        ASSERT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
        make_server(screens({screen(0, 0, 1920, 1080)}, 0));
    }
    void listen()
    {
        server->start_listening_api_requests([](const std::string&) { return true; }, [](bool) { return true; });
    }

    void TearDown() override { UserFolderManager::reset_for_testing(); }

    std::shared_ptr<RecordingController> controller;
    std::unique_ptr<TrackingResultServer> server;
};

TEST(TrackingResultServerCurvesTest, WorkedValues)
{
    EXPECT_DOUBLE_EQ(HEAD_TRACKING_CUTOFF_FREQ_HZ_QUADRATIC_FACTOR, 7.6);
    EXPECT_EQ(map_head_responsiveness_to_cutoff_freq_hz(1.0), 7.699999999999999);
    EXPECT_EQ(map_head_responsiveness_to_cutoff_freq_hz(0.75), 4.374999999999999);
    EXPECT_DOUBLE_EQ(map_head_responsiveness_to_cutoff_freq_hz(0.0), 0.1);
    EXPECT_DOUBLE_EQ(map_head_responsiveness_to_cutoff_freq_hz(0.5), 2.0);
    EXPECT_EQ(normalized_tunable_sigmoid(0.5, 0.42), 0.2282608695652174);
    EXPECT_EQ(normalized_tunable_sigmoid(1.0, 0.42), 1.0000000000000002);
    EXPECT_DOUBLE_EQ(normalized_tunable_sigmoid(0.5), 0.375);
    EXPECT_DOUBLE_EQ(normalized_tunable_sigmoid(0.5, -1.5), 0.75);
    EXPECT_DOUBLE_EQ(generalized_logistic_s_function(0.25), 0.1);
    EXPECT_DOUBLE_EQ(generalized_logistic_s_function(0.75), 0.9);
    EXPECT_DOUBLE_EQ(generalized_logistic_s_function_derivative(0.25), 0.96);
    EXPECT_DOUBLE_EQ(generalized_logistic_s_function_derivative(0.5), 2.0);

    const auto rotation = map_head_stability_and_responsiveness_to_head_rotation_cutoff_freq_map(1.0, 0.5);
    EXPECT_DOUBLE_EQ(rotation.abs_max_input, 0.3490658503988659);
    EXPECT_DOUBLE_EQ(rotation.max_output, 2.0);
    EXPECT_DOUBLE_EQ(rotation.exponent, 3.0);
    EXPECT_FLOAT_EQ(map_head_stability_and_responsiveness_to_head_translation_cutoff_freq_map(1.0, 0.0).abs_max_input, 0.05f);
    EXPECT_FLOAT_EQ(map_head_stability_and_responsiveness_to_head_translation_cutoff_freq_map(0.0, 0.0).abs_max_input, 0.0f);
    EXPECT_FLOAT_EQ(map_screen_gaze_stability_and_responsiveness_to_screen_gaze_cutoff_freq_map(0.7, 0.0).max_output, 0.0f);
    EXPECT_FLOAT_EQ(map_screen_gaze_stability_and_responsiveness_to_screen_gaze_cutoff_freq_map(0.7, 0.0).abs_max_input, 0.7f);
}

TEST_F(TrackingResultServerTest, StartsWithDefaultsAndEmptyLists)
{
    EXPECT_EQ(server->params_generation(), 0u);
    EXPECT_EQ(server->params_hash(), 0xEB50A7E8u);
    EXPECT_TRUE(server->pending_full_params_broadcast());
    EXPECT_TRUE(server->sdk_launch_methods().empty());
    EXPECT_TRUE(server->sdk_runtime_variants().empty());
    EXPECT_FALSE(server->is_running());
}

TEST_F(TrackingResultServerTest, SameSensitivitiesTwiceKeepTheHashAndBumpTheGenerationTwice)
{
    server->set_sensitivity_parameters(sensitivities());
    const uint32_t hash = server->params_hash();
    server->set_sensitivity_parameters(sensitivities());
    EXPECT_EQ(server->params_hash(), hash);
    EXPECT_EQ(server->params_generation(), 2u);
    EXPECT_NE(hash, 0xEB50A7E8u);
    const auto snapshot = server->_build_current_sim_game_camera_params_snapshot();
    EXPECT_EQ(SimGameCameraMapAndFilter::compute_params_hash(snapshot.params), snapshot.hash);
    EXPECT_FLOAT_EQ(snapshot.params.screen_gaze_rate_of_change_cutoff_freq_hz, 5.0f);
}

TEST_F(TrackingResultServerTest, OverrideStaysAcrossSensitivitiesUntilCleared)
{
    SimGameCameraCurveMappingParams override_map{9.0, 0.0, 1.0, 2.0, 1.0};
    server->set_filter_diff_to_cutoff_freq_map_override(override_map);
    server->set_sensitivity_parameters(sensitivities());
    EXPECT_FLOAT_EQ(server->_build_current_sim_game_camera_params_snapshot().params.head_rotation_diff_to_cutoff_freq_map.max_output, 9.0f);
    server->set_filter_diff_to_cutoff_freq_map_override(std::nullopt);
    EXPECT_FLOAT_EQ(server->_build_current_sim_game_camera_params_snapshot().params.head_rotation_diff_to_cutoff_freq_map.max_output, 2.0f);
    EXPECT_EQ(server->params_generation(), 3u);
}

TEST_F(TrackingResultServerTest, EyesOffsetOfExactlyTheThresholdIsIgnored)
{
    server->_check_and_apply_eyes_offset_to_sim_game_camera_map_and_filter_params({1e-05, 0.0, 0.0});
    EXPECT_EQ(server->params_generation(), 0u);
    server->_check_and_apply_eyes_offset_to_sim_game_camera_map_and_filter_params({2e-05, 0.0, 0.0});
    EXPECT_EQ(server->params_generation(), 1u);
}

struct HudRow {
    friend void PrintTo(const HudRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    double gaze_x;
    double gaze_y;
    std::vector<int> on;   // indexes into the eight anchors
};

class TrackingResultServerHudTest : public ::testing::TestWithParam<HudRow>
{
};

std::vector<float> anchors(const corvane::network::GameImmersiveHUDState& s)
{
    return {s.looking_at_viewport_top_left,     s.looking_at_viewport_top_middle,
            s.looking_at_viewport_top_right,    s.looking_at_viewport_center_left,
            s.looking_at_viewport_center_right, s.looking_at_viewport_bottom_left,
            s.looking_at_viewport_bottom_middle, s.looking_at_viewport_bottom_right};
}

TEST_P(TrackingResultServerHudTest, AnchorsOfAFullHdViewport)
{
    const HudRow& row = GetParam();
    for (const Geometry& g : {Geometry{{0, 0}, {1919, 1079}}, Geometry{{1919, 1079}, {0, 0}}}) {
        const auto state = TrackingResultServer::_generate_game_immersive_hud_state(
            frame({person(row.gaze_x, row.gaze_y)}, 2.5), g);
        EXPECT_EQ(state.timestamp_in_seconds, 2.5);
        std::vector<float> expected(8, 0.0f);
        for (int i : row.on)
            expected[static_cast<size_t>(i)] = 1.0f;
        EXPECT_EQ(anchors(state), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Gazes, TrackingResultServerHudTest,
                         ::testing::Values(HudRow{"TopLeftPixel", 0, 0, {0}}, HudRow{"Centre", 960, 540, {}},
                                           HudRow{"TopMiddle", 960, 0, {1}},
                                           HudRow{"BottomRightPixel", 1919, 1079, {7}},
                                           HudRow{"LeftOfTheViewport", -100, 540, {3}},
                                           HudRow{"QuarterAlongTheTop", 0.25 * 1919, 0, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrackingResultServerStatesTest, NullStatesAndFoveatedExtent)
{
    const Geometry full{{0, 0}, {1919, 1079}};
    const auto foveated = TrackingResultServer::_generate_foveated_rendering_state(frame({person(960, 540)}), full);
    EXPECT_DOUBLE_EQ(foveated.normalized_foveation_center.x, 0.5);
    EXPECT_DOUBLE_EQ(foveated.normalized_foveation_center.y, 0.5);
    EXPECT_EQ(foveated.normalized_radii, (corvane::network::FoveationRadii{0.3f, 0.4f, 0.5f, 0.6f}));

    EXPECT_EQ(TrackingResultServer::_generate_game_immersive_hud_state(frame({}), full).timestamp_in_seconds,
              NULL_DATA_TIMESTAMP);
    EXPECT_EQ(TrackingResultServer::_generate_foveated_rendering_state(frame({person(1, 1, true)}), full)
                  .timestamp_in_seconds,
              NULL_DATA_TIMESTAMP);
    EXPECT_EQ(TrackingResultServer::_generate_foveated_rendering_state(frame({person(1, 1)}), std::nullopt)
                  .timestamp_in_seconds,
              NULL_DATA_TIMESTAMP);
    // One pixel wide: no HUD; zero inclusive extent: no foveated centre rather than an infinity.
    EXPECT_EQ(TrackingResultServer::_generate_game_immersive_hud_state(frame({person(1, 1)}), Geometry{{10, 0}, {9, 500}})
                  .timestamp_in_seconds,
              NULL_DATA_TIMESTAMP);
    EXPECT_EQ(TrackingResultServer::_generate_foveated_rendering_state(frame({person(1, 1)}), Geometry{{10, 0}, {9, 500}})
                  .timestamp_in_seconds,
              NULL_DATA_TIMESTAMP);
    EXPECT_EQ(TrackingResultServer::_compute_looking_at_viewport_corner(0.8, 0.5, 0.5, 0.5), 0.0f);
}

TEST_F(TrackingResultServerTest, ViewportFallsBackToTheMainScreenUntilAClientReports)
{
    make_server(screens({screen(0, 0, 1920, 1080), screen(1920, 0, 2560, 1440)}, 1));
    EXPECT_EQ(server->_get_current_viewport_geometry(), (Geometry{{1920, 0}, {4479, 1439}}));
    server->_on_process_update_viewport_geometry_request(Geometry{{100, 100}, {100, 100}});
    EXPECT_EQ(server->_get_current_viewport_geometry(), (Geometry{{1920, 0}, {4479, 1439}}));
    server->_on_process_update_viewport_geometry_request(Geometry{{100, 100}, {100, 500}});
    EXPECT_EQ(server->_get_current_viewport_geometry(), (Geometry{{100, 100}, {100, 500}}));
    server->update_screen_infos(screens({}, -1));
    EXPECT_EQ(server->_get_current_viewport_geometry(), (Geometry{{100, 100}, {100, 500}}));
    make_server(screens({}, -1));
    EXPECT_EQ(server->_get_current_viewport_geometry(), std::nullopt);
}

TEST_F(TrackingResultServerTest, ListeningCreatesTheControllerOnceWithTheUserFolderEndpoints)
{
    server->set_sdk_runtime_variants({corvane::network::SdkRuntimeVariant{}});
    listen();
    listen();
    const std::string folder = UserFolderManager::userFolderPath();
    EXPECT_EQ(controller->request_endpoint, "ipc://" + folder + "/comms1");
    EXPECT_EQ(controller->tracking_endpoint, "ipc://" + folder + "/comms2");
    EXPECT_EQ(controller->runtime_variants.size(), 1u);
    server->set_sdk_launch_methods({corvane::network::SdkLaunchMethod{}, corvane::network::SdkLaunchMethod{}});
    EXPECT_EQ(controller->launch_methods.size(), 2u);
    EXPECT_EQ(SimGameCameraMapAndFilter::compute_params_hash(controller->callbacks.params_snapshot().params),
              0xEB50A7E8u);
}

TEST_F(TrackingResultServerTest, NothingIsSentBeforeStartAndAfterStop)
{
    listen();
    server->set_capturing_sim_game_camera_center_pose(true);
    server->send_update(frame({person(960, 540)}));
    EXPECT_TRUE(controller->frames.empty());
    EXPECT_TRUE(server->recenter_requested());
    server->start();
    server->stop();
    server->send_update(frame({person(960, 540)}));
    EXPECT_TRUE(controller->frames.empty());
}

TEST_F(TrackingResultServerTest, FramesReachTheControllerAlthoughAnotherProgramHoldsTheLegacyPort)
{
    orvel_test::HeldTcpPort held;
    make_server(screens({screen(0, 0, 1920, 1080)}, 0), held.port());
    listen();
    EXPECT_FALSE(server->start());
    EXPECT_FALSE(server->is_running());
    server->send_update(frame({person(0, 0)}, 1.0));
    server->send_update(frame({person(0, 0)}, 1.1));
    ASSERT_EQ(controller->frames.size(), 2u);
    const SentFrame& first = controller->frames[0];
    EXPECT_TRUE(first.pending_full);
    EXPECT_FALSE(controller->frames[1].pending_full);
    EXPECT_EQ(first.hash, 0xEB50A7E8u);
    // First usable head pose: the centre; gaze at the top-left pixel.
    EXPECT_FLOAT_EQ(first.input.head_translation_x_in_meters, 0.0f);
    EXPECT_NEAR(first.input.freetrack_ordered_head_rotation_yaw_in_radians, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(first.input.screen_gaze_pitch_input, -0.5f);
    EXPECT_FLOAT_EQ(first.input.screen_gaze_yaw_input, 0.5f);
    EXPECT_EQ(first.input.timestamp_in_seconds, 1.0);
}

TEST_F(TrackingResultServerTest, FrameWithoutAPersonCarriesTheSentinelAndConsumesTheRecentre)
{
    listen();
    server->start();
    server->set_capturing_sim_game_camera_center_pose(true);
    server->set_capturing_sim_game_camera_center_pose(false);
    EXPECT_EQ(controller->recenter_broadcasts, 1);
    server->send_update(frame({}, 3.0));
    ASSERT_EQ(controller->frames.size(), 1u);
    EXPECT_EQ(controller->frames[0].input.timestamp_in_seconds, NULL_DATA_TIMESTAMP);
    EXPECT_EQ(controller->frames[0].hud.timestamp_in_seconds, NULL_DATA_TIMESTAMP);
    EXPECT_FALSE(server->recenter_requested());
}

TEST_F(TrackingResultServerTest, ZeroSizedScreensAndViewportsSendNoNonFiniteValue)
{
    make_server(screens({screen(0, 0, 0, 0)}, 0));
    listen();
    server->start();
    server->_on_process_update_viewport_geometry_request(Geometry{{10, 0}, {9, 500}});
    server->send_update(frame({person(5, 5)}, 1.0));
    server->send_update(frame({person(5, 5)}, 1.1));
    ASSERT_EQ(controller->frames.size(), 2u);
    for (const auto& f : controller->frames) {
        EXPECT_TRUE(all_finite(f));
        EXPECT_EQ(f.input.screen_gaze_pitch_input, 0.0f);
    }
}

// Every value of the filtered pose, both components, which the game outputs take as they are.
bool pose_finite(const corvane::network::SimGameCameraState& s)
{
    for (const auto* t : {&s.head_tracking_pose_component, &s.eye_tracking_pose_component})
        for (float v : {t->roll_in_radians, t->pitch_in_radians, t->yaw_in_radians, t->x_in_meters, t->y_in_meters,
                        t->z_in_meters})
            if (!std::isfinite(v))
                return false;
    return true;
}

TrackedPerson turned_person(double yaw)
{
    TrackedPerson p = person(960, 540);
    p.tracking_info.head_pose.transform = AffineTransform3D(corvane::oculith::get_rotation_matrix_in_y(yaw), Vector3D{0, 0, 0.6});
    return p;
}

struct FilterOverrideCase {
    const char* name;
    SimGameCameraCurveMappingParams curve;   // cutoff, dead zone, range, exponent, importance
    const char* named;                       // in the warning
};

class TrackingResultServerFilterOverrideTest : public TrackingResultServerTest,
                                               public ::testing::WithParamInterface<FilterOverrideCase>
{
};

// A still head, then a turning one, then still again: the cutoff curve is met at zero and away from it. A curve
// that would make NaN or let the filter diverge is not taken; the game camera's own one stays.
TEST_P(TrackingResultServerFilterOverrideTest, IsNotTakenAndEverySentFrameIsFinite)
{
    listen();
    server->start();
    server->set_sensitivity_parameters(sensitivities());
    const SimGameCameraMapAndFilter::CurveMap own =
        server->_build_current_sim_game_camera_params_snapshot().params.head_rotation_diff_to_cutoff_freq_map;
    LogCapture log;
    server->set_filter_diff_to_cutoff_freq_map_override(GetParam().curve);
    EXPECT_EQ(log.count_containing("set_filter_diff_to_cutoff_freq_map_override: not applied"), 1u);
    EXPECT_EQ(log.count_containing(GetParam().named), 1u);
    const SimGameCameraMapAndFilter::CurveMap taken =
        server->_build_current_sim_game_camera_params_snapshot().params.head_rotation_diff_to_cutoff_freq_map;
    EXPECT_EQ(taken.max_output, own.max_output);
    EXPECT_EQ(taken.exponent, own.exponent);
    EXPECT_EQ(taken.importance, own.importance);
    const int frames = 120;
    for (int i = 0; i < frames; ++i) {
        const double yaw = i < 10 ? 0.0 : (i < 60 ? 0.01 * (i - 10) : 0.5);
        server->send_update(frame({turned_person(yaw)}, 1.0 + i / 30.0));
    }
    ASSERT_EQ(controller->frames.size(), static_cast<size_t>(frames));
    for (size_t i = 0; i < controller->frames.size(); ++i) {
        EXPECT_TRUE(all_finite(controller->frames[i])) << "frame " << i;
        EXPECT_TRUE(pose_finite(controller->frames[i].filtered)) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, TrackingResultServerFilterOverrideTest, ::testing::Values(
    FilterOverrideCase{"ZeroImportance", {10.0, 0.0, 0.19, 1.8, 0.0}, "importance 0 "},
    FilterOverrideCase{"NegativeImportance", {10.0, 0.0, 0.19, 1.8, -1.0}, "importance -1 "},
    FilterOverrideCase{"ImportanceWhosePowerUnderflows", {10.0, 0.0, 0.19, 1.8, 1e-38}, "importance 1e-38 "},
    FilterOverrideCase{"NegativeExponent", {10.0, 0.0, 0.19, -1.0, 1.0}, "exponent -1 "},
    FilterOverrideCase{"ExponentBeyondSinglePrecision", {10.0, 0.0, 0.19, 1e38, 1.0}, "exponent 1e+38 "},
    FilterOverrideCase{"CutoffBeyondAFloat", {1e39, 0.0, 0.19, 1.8, 1.0}, "cutoff 1e+39 "},
    FilterOverrideCase{"NegativeCutoff", {-5.0, 0.0, 0.19, 1.8, 1.0}, "cutoff -5 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackingResultServerTest, AFailedSendKeepsTheFullRecordAndTheRecentrePending)
{
    listen();
    server->start();
    server->set_capturing_sim_game_camera_center_pose(true);
    server->set_capturing_sim_game_camera_center_pose(false);
    controller->throw_on_send = true;
    EXPECT_THROW(server->send_update(frame({person(1, 1)})), std::runtime_error);
    EXPECT_TRUE(server->recenter_requested());
    EXPECT_TRUE(server->pending_full_params_broadcast());
    controller->throw_on_send = false;
    server->send_update(frame({person(1, 1)}));
    ASSERT_EQ(controller->frames.size(), 1u);
    EXPECT_TRUE(controller->frames[0].pending_full);
    EXPECT_FALSE(server->recenter_requested());
}

TEST_F(TrackingResultServerTest, StartClearsAPauseFromBefore)
{
    listen();
    server->toggle_sim_game_camera_paused_to_zero();
    EXPECT_TRUE(server->sim_game_camera_is_paused());
    server->start();
    EXPECT_FALSE(server->sim_game_camera_is_paused());
}

TEST_F(TrackingResultServerTest, ConcurrentChangesAndFramesStayConsistentAndTheLastChangeArrivesInFull)
{
    listen();
    server->start();
    std::thread changer([this] {
        for (int i = 0; i < 200; ++i)
            server->set_sensitivity_parameters(sensitivities(0.01 * (i % 100), 0.5));
    });
    for (int i = 0; i < 200; ++i) {
        server->send_update(frame({person(960, 540)}, 1.0 + i * 0.01));
        const auto snapshot = server->_build_current_sim_game_camera_params_snapshot();
        EXPECT_EQ(SimGameCameraMapAndFilter::compute_params_hash(snapshot.params), snapshot.hash);
    }
    changer.join();
    server->send_update(frame({person(960, 540)}, 5.0));
    for (const auto& f : controller->frames)
        EXPECT_EQ(SimGameCameraMapAndFilter::compute_params_hash(f.params), f.hash);
    bool last_in_full = false;
    for (const auto& f : controller->frames)
        last_in_full = last_in_full || (f.pending_full && f.generation == 200u);
    EXPECT_TRUE(last_in_full);
}

using UdpReceiver = orvel_test::LoopbackUdpReceiver;

struct OutputRow {
    const char* name;
    bool freetrack;
    bool udp;
};

class TrackingResultServerOutputTest : public TrackingResultServerTest, public ::testing::WithParamInterface<OutputRow>
{
};

TEST_P(TrackingResultServerOutputTest, ProcessorExistsExactlyWhileAnOutputIsOn)
{
    const OutputRow& row = GetParam();
    server->set_game_camera_output_configuration(row.freetrack, row.udp, 4243);
    const auto processor = server->game_camera_output_processor();
    ASSERT_EQ(processor != nullptr, row.freetrack || row.udp);
    if (processor) {
        EXPECT_EQ(processor->freetrack_output_enabled(), row.freetrack);
        EXPECT_EQ(processor->udp_output_enabled(), row.udp);
        EXPECT_EQ(processor->udp_output_port(), 4243);
        server->start_freetrack_output();   // same processor, UDP off, port 4242
        EXPECT_EQ(server->game_camera_output_processor(), processor);
        EXPECT_FALSE(processor->udp_output_enabled());
        EXPECT_EQ(processor->udp_output_port(), 4242);
        server->stop_freetrack_output();
        EXPECT_EQ(server->game_camera_output_processor(), nullptr);
        EXPECT_FALSE(processor->freetrack_output_enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, TrackingResultServerOutputTest,
                         ::testing::Values(OutputRow{"FreeTrack", true, false}, OutputRow{"Udp", false, true},
                                           OutputRow{"Both", true, true}, OutputRow{"None", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackingResultServerTest, UdpGetsOneDatagramPerFrameWhileAnotherProgramHoldsTheLegacyPort)
{
    orvel_test::HeldTcpPort held;
    make_server(screens({screen(0, 0, 1920, 1080)}, 0), held.port());
    UdpReceiver receiver;
    server->set_game_camera_output_configuration(false, true, receiver.port());
    EXPECT_FALSE(server->start());
    std::array<unsigned char, 64> buffer{};
    for (int i = 0; i < 3; ++i) {
        server->send_update(frame({turned_person(0.1 * i)}, 1.0 + 0.1 * i));
        EXPECT_EQ(receiver.receive(buffer), 48);
    }
    server->send_update(frame({}, 2.0));   // no head pose: nothing for the game
    EXPECT_EQ(receiver.receive(buffer, 100), -1);
}

TEST_F(TrackingResultServerTest, AUserFolderTooLongForASocketAddressGivesTheControllerEndpointsThatFit)
{
    // 200 characters of home, as a user may have: the user folder's own endpoints would not fit.
    const std::filesystem::path long_home = home() / std::string(200 - home().string().size() - 1, 'h');
    const std::filesystem::path runtime = home() / "run";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    orvel_test::ScopedEnv home_variable("HOME", long_home.string());
    orvel_test::ScopedEnv runtime_variable("XDG_RUNTIME_DIR", runtime.string());
    ASSERT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
    ASSERT_FALSE(client_endpoint_paths_fit(UserFolderManager::userFolderPath()));

    listen();
    const std::string folder = choose_client_endpoint_folder(UserFolderManager::userFolderPath()).path;
    ASSERT_EQ(std::filesystem::path(folder).parent_path(), runtime);
    EXPECT_EQ(controller->request_endpoint, "ipc://" + folder + "/comms1");
    EXPECT_EQ(controller->tracking_endpoint, "ipc://" + folder + "/comms2");
    EXPECT_LE(controller->request_endpoint.size() - 6, CLIENT_ENDPOINT_PATH_MAXIMUM);
}

TEST_F(TrackingResultServerTest, AClientServiceThatCannotStartIsLoggedOnceAndTheOtherOutputsRunOn)
{
    int attempts = 0;
    server = std::make_unique<TrackingResultServer>(
        screens({screen(0, 0, 1920, 1080)}, 0), [](int) { return std::string(8, '\0'); }, 0, std::nullopt,
        std::nullopt,
        [&attempts](const std::string&, const std::string&, const std::vector<corvane::network::SdkLaunchMethod>&,
                    const std::vector<corvane::network::SdkRuntimeVariant>&,
                    ClientServiceController::Callbacks) -> std::shared_ptr<ClientServiceController> {
            ++attempts;
            throw corvane::network::NetworkException("File name too long");
        });
    LogCapture log;
    EXPECT_NO_THROW(listen());
    EXPECT_NO_THROW(listen());
    EXPECT_EQ(attempts, 2) << "without a controller a later start tries again";
    EXPECT_EQ(log.count_containing("ERROR TrackingResultServer.start_listening_api_requests: the client service did "
                                   "not start, games cannot connect: File name too long"),
              1u);
    EXPECT_EQ(log.count_containing("done creating controller"), 0u);
    server->set_sdk_launch_methods({corvane::network::SdkLaunchMethod{}});   // stored only

    // The legacy socket and the UDP output serve every frame without it.
    UdpReceiver receiver;
    server->set_game_camera_output_configuration(false, true, receiver.port());
    ASSERT_TRUE(server->start());
    const auto legacy = server->tracking_communication_server();
    orvel_test::LoopbackTcpClient client(legacy->port());
    ASSERT_TRUE(legacy->wait_for_clients(1, orvel_test::load_scaled(std::chrono::seconds(5))));
    std::array<unsigned char, 64> buffer{};
    for (int i = 0; i < 3; ++i) {
        server->send_update(frame({turned_person(0.1 * i)}, 1.0 + 0.1 * i));
        EXPECT_EQ(receiver.receive(buffer), 48);
        const auto update = client.read_length_prefixed_message<corvane::serialization::TrackingUpdate>();
        ASSERT_TRUE(update);
        EXPECT_EQ(update->timestamp(), 1.0 + 0.1 * i);
    }
}

TEST_F(TrackingResultServerTest, GameCameraOutputsWithoutASocketAreLoggedOnceAndStartOnTheNextChange)
{
    UdpReceiver receiver;
    ASSERT_TRUE(server->start());
    LogCapture log;
    {
        // No descriptor left for the outputs' socket.
        rlimit kept{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &kept), 0);
        const int next = ::dup(0);
        ::close(next);
        rlimit none = kept;
        none.rlim_cur = static_cast<rlim_t>(next);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
        bool threw = false;
        try {
            server->set_game_camera_output_configuration(false, true, receiver.port());
            server->set_game_camera_output_configuration(true, true, receiver.port());
        } catch (...) {
            threw = true;
        }
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &kept), 0);
        EXPECT_FALSE(threw);
    }
    EXPECT_EQ(log.count_containing("ERROR TrackingResultServer.set_game_camera_output_configuration: the FreeTrack "
                                   "and UDP outputs did not start: game-camera output: Too many open files"),
              1u);
    server->send_update(frame({turned_person(0.1)}, 1.0));   // nothing to send it with, and no failure
    std::array<unsigned char, 64> buffer{};
    EXPECT_EQ(receiver.receive(buffer, 100), -1);

    server->set_game_camera_output_configuration(false, true, receiver.port());
    server->send_update(frame({turned_person(0.2)}, 1.1));
    EXPECT_EQ(receiver.receive(buffer), 48);
}

TEST_F(TrackingResultServerTest, PauseStopStartLetsTheOutputMoveAgain)
{
    UdpReceiver receiver;
    server->set_game_camera_output_configuration(false, true, receiver.port());
    server->start();
    std::array<unsigned char, 64> buffer{};
    server->send_update(frame({turned_person(0.0)}, 1.0));
    ASSERT_EQ(receiver.receive(buffer), 48);
    server->toggle_sim_game_camera_paused();
    server->stop();
    server->start();
    std::array<unsigned char, 64> before{};
    server->send_update(frame({turned_person(0.0)}, 1.1));
    ASSERT_EQ(receiver.receive(before), 48);
    std::array<unsigned char, 64> after{};
    for (int i = 2; i < 20; ++i) {
        server->send_update(frame({turned_person(0.5)}, 1.0 + 0.1 * i));
        ASSERT_EQ(receiver.receive(after), 48);
    }
    EXPECT_NE(before, after);
}

// Frames without a person after a start: a camera from before a stop is no data of this run, while a start of a
// running server (a settings change) keeps the camera it had.
struct RestartCase {
    const char* name;
    bool stop_first;
    bool want_camera;
};
class TrackingResultServerRestartTest : public TrackingResultServerTest,
                                        public ::testing::WithParamInterface<RestartCase> {};

TEST_P(TrackingResultServerRestartTest, CameraOfAnEarlierRunIsNotSentAsThisOnes)
{
    UdpReceiver receiver;
    server->set_game_camera_output_configuration(false, true, receiver.port());
    listen();
    server->start();
    std::array<unsigned char, 64> datagram{};
    for (int i = 0; i < 10; ++i) {
        server->send_update(frame({turned_person(i == 0 ? 0.0 : 0.5)}, 1.0 + 0.1 * i));
        ASSERT_EQ(receiver.receive(datagram), 48);
    }
    ASSERT_NE(controller->frames.back().filtered.timestamp_in_seconds, NULL_DATA_TIMESTAMP);
    ASSERT_GT(std::abs(controller->frames.back().filtered.head_tracking_pose_component.yaw_in_radians), 0.1);
    if (GetParam().stop_first)
        server->stop();
    server->start();
    server->send_update(frame({}, 5.0));
    const SentFrame& sent = controller->frames.back();
    EXPECT_EQ(sent.filtered.timestamp_in_seconds != NULL_DATA_TIMESTAMP, GetParam().want_camera);
    if (!GetParam().want_camera)
        EXPECT_EQ(sent.filtered.head_tracking_pose_component.yaw_in_radians, 0.0);

    // The first head of the new run is the camera's centre, on the stream and on UDP alike.
    server->send_update(frame({turned_person(0.2)}, 5.1));
    ASSERT_EQ(receiver.receive(datagram), 48);
    double udp_yaw_degrees = 0.0;
    std::memcpy(&udp_yaw_degrees, datagram.data() + 24, sizeof udp_yaw_degrees);
    EXPECT_EQ(controller->frames.back().filtered.head_tracking_pose_component.yaw_in_radians == 0.0,
              !GetParam().want_camera);
    EXPECT_EQ(udp_yaw_degrees == 0.0, !GetParam().want_camera) << udp_yaw_degrees;
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingResultServerRestartTest, ::testing::Values(
    RestartCase{"StopThenStart", true, false},
    RestartCase{"StartWhileRunning", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrackingResultServerOldApiTest, CopyCarriesTheClampedGameCameraPoseAndLeavesTheFrameAlone)
{
    corvane::network::SimGameCameraState state;
    state.head_tracking_pose_component.yaw_in_radians = 1.5f;
    state.eye_tracking_pose_component.yaw_in_radians = 0.5f;   // beyond a quarter turn together
    state.head_tracking_pose_component.x_in_meters = 0.1f;
    state.head_tracking_pose_component.y_in_meters = 0.2f;
    state.head_tracking_pose_component.z_in_meters = 0.3f;
    const TrackingInfo info = frame({person(1, 2), person(3, 4)}, 4.0);
    const auto copy = TrackingResultServer::_copy_tracking_event_replacing_head_pose_with_in_game_camera_pose_for_old_api(state, info);
    ASSERT_EQ(copy.people.size(), 1u);
    EXPECT_EQ(copy.timestamp, 4.0);
    const auto expected = SimGameCameraMapAndFilter::freetrack_ordered_euler_angles_as_rotation_matrix(
        0.0f, 0.0f, static_cast<float>(M_PI / 2 - 1e-06));
    const auto& rotation = copy.people[0].tracking_info.head_pose.transform.rotation;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_FLOAT_EQ(static_cast<float>(rotation.rows[i][j]), expected(i, j));
    const auto& translation = copy.people[0].tracking_info.head_pose.transform.translation;
    EXPECT_FLOAT_EQ(static_cast<float>(translation.x), 0.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(translation.y), -0.2f);
    EXPECT_FLOAT_EQ(static_cast<float>(translation.z), -0.3f);
    EXPECT_EQ(info.tracking_event().people[0], person(1, 2));
    EXPECT_TRUE(TrackingResultServer::_copy_tracking_event_replacing_head_pose_with_in_game_camera_pose_for_old_api(
                    state, frame({}, 5.0))
                    .people.empty());
}

struct NonFinitePoseCase {
    const char* name;
    float corvane::network::SimCameraTransform3D::*field;
    bool eye;
    float value;
};

class TrackingResultServerOldApiNonFiniteTest : public ::testing::TestWithParam<NonFinitePoseCase> {};

TEST_P(TrackingResultServerOldApiNonFiniteTest, TheLegacyPoseStaysFinite)
{
    corvane::network::SimGameCameraState state;
    auto& component = GetParam().eye ? state.eye_tracking_pose_component : state.head_tracking_pose_component;
    component.*GetParam().field = GetParam().value;
    const auto copy = TrackingResultServer::_copy_tracking_event_replacing_head_pose_with_in_game_camera_pose_for_old_api(
        state, frame({person(1, 2)}, 4.0));
    ASSERT_EQ(copy.people.size(), 1u);
    const auto& transform = copy.people[0].tracking_info.head_pose.transform;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(std::isfinite(transform.rotation.rows[i][j])) << i << "," << j;
    EXPECT_TRUE(std::isfinite(transform.translation.x));
    EXPECT_TRUE(std::isfinite(transform.translation.y));
    EXPECT_TRUE(std::isfinite(transform.translation.z));
}

using Pose = corvane::network::SimCameraTransform3D;
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
INSTANTIATE_TEST_SUITE_P(Fields, TrackingResultServerOldApiNonFiniteTest, ::testing::Values(
    NonFinitePoseCase{"HeadYaw", &Pose::yaw_in_radians, false, NOT_A_NUMBER},
    NonFinitePoseCase{"EyePitch", &Pose::pitch_in_radians, true, NOT_A_NUMBER},
    NonFinitePoseCase{"HeadRoll", &Pose::roll_in_radians, false, NOT_A_NUMBER},
    NonFinitePoseCase{"InfiniteHeadRoll", &Pose::roll_in_radians, false, std::numeric_limits<float>::infinity()},
    NonFinitePoseCase{"HeadX", &Pose::x_in_meters, false, NOT_A_NUMBER},
    NonFinitePoseCase{"HeadZ", &Pose::z_in_meters, false, std::numeric_limits<float>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackingResultServerTest, LegacyClientGetsTheGameCameraPoseOfEachFrameAfterTheController)
{
    listen();
    ASSERT_TRUE(server->start());
    ASSERT_TRUE(server->is_running());
    const auto legacy = server->tracking_communication_server();
    ASSERT_NE(legacy, nullptr);
    orvel_test::LoopbackTcpClient client(legacy->port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(legacy->wait_for_clients(1, orvel_test::load_scaled(std::chrono::seconds(5))));

    std::vector<TrackingInfo> frames;
    for (int i = 0; i < 10; ++i)
        frames.push_back(frame({turned_person(0.05 * i)}, 1.0 + 0.1 * i));
    frames.push_back(frame({}, 2.5));
    for (const auto& f : frames)
        server->send_update(f);
    ASSERT_EQ(controller->frames.size(), frames.size());
    float last_c00 = 1.0f;
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const auto update = client.read_length_prefixed_message<corvane::serialization::TrackingUpdate>();
        ASSERT_TRUE(update);
        EXPECT_EQ(update->timestamp(), frames[i].tracking_event().timestamp);
        ASSERT_EQ(update->people_size(), 1);
        const auto expected = TrackingResultServer::_copy_tracking_event_replacing_head_pose_with_in_game_camera_pose_for_old_api(
            controller->frames[i].filtered, frames[i]);
        const auto& state = update->people(0).user_state();
        ASSERT_EQ(state.is_valid(), !expected.people.empty());
        if (expected.people.empty())
            continue;
        const auto& r = expected.people[0].tracking_info.head_pose.transform.rotation.rows;
        const auto& wire = state.head_pose().transform().rotation();
        EXPECT_FLOAT_EQ(wire.c_00(), float(r[0][0]));
        EXPECT_FLOAT_EQ(wire.c_02(), float(r[0][2]));
        EXPECT_FLOAT_EQ(wire.c_20(), float(r[2][0]));
        EXPECT_FLOAT_EQ(wire.c_11(), float(r[1][1]));
        last_c00 = wire.c_00();
    }
    // The game camera followed the turning head, not the head pose of the frame.
    EXPECT_LT(last_c00, 0.9999f);
    EXPECT_NE(last_c00, float(corvane::oculith::get_rotation_matrix_in_y(0.45).rows[0][0]));
}

TEST_F(TrackingResultServerTest, StartTwiceKeepsTheSocketAndStopClosesIt)
{
    ASSERT_TRUE(server->start());
    auto legacy = server->tracking_communication_server();
    ASSERT_NE(legacy, nullptr);
    const int port = legacy->port();
    orvel_test::LoopbackTcpClient client(port);
    ASSERT_TRUE(legacy->wait_for_clients(1, orvel_test::load_scaled(std::chrono::seconds(5))));
    EXPECT_TRUE(server->start());
    EXPECT_EQ(server->tracking_communication_server(), legacy);
    server->send_update(frame({person(1, 1)}));   // the legacy socket alone opens the road
    EXPECT_TRUE(client.read_length_prefixed().has_value());

    server->stop();
    EXPECT_FALSE(server->is_running());
    EXPECT_EQ(server->tracking_communication_server(), nullptr);
    legacy.reset();   // nothing else holds it: released, it closes
    EXPECT_TRUE(client.wait_for_end_of_stream());
    EXPECT_FALSE(orvel_test::LoopbackTcpClient(port).connected());
}

// A listening socket of this process on 127.0.0.1 at `port`; fd -1 where it could not be had.
struct ListenerAt {
    explicit ListenerAt(int port) : fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~ListenerAt()
    {
        if (fd >= 0)
            ::close(fd);
    }
    ListenerAt(const ListenerAt&) = delete;
    ListenerAt& operator=(const ListenerAt&) = delete;
    int fd;
};

// The window's prompt says only that a channel is taken: without the debug flag the log names the port and its
// holder, once for a run of failed starts, and again for a failure after the port was open.
TEST_F(TrackingResultServerTest, AStartWhileAnotherProgramHoldsThePortLogsThePortAndItsHolderOnce)
{
    int port = 0;
    std::optional<ListenerAt> held;
    {
        const orvel_test::HeldTcpPort chosen;
        port = chosen.port();
    }
    held.emplace(port);
    ASSERT_GE(held->fd, 0) << "port " << port << " went to another socket";
    make_server(screens({screen(0, 0, 1920, 1080)}, 0), port);
    LogCapture log;
    Logger::ENABLE_DEBUG_LOG = false;
    const std::string told = "ERROR TrackingResultServer: the old API's result port did not open, its clients cannot "
                             "connect: bind 127.0.0.1:" + std::to_string(port) + ": Address already in use (held by "
                             "process " + std::to_string(::getpid()) + " (";
    EXPECT_FALSE(server->start());
    EXPECT_FALSE(server->start());
    EXPECT_EQ(log.count_containing(told), 1u) << (log.lines().empty() ? "no line" : log.lines().back());
    EXPECT_EQ(log.count_containing("DEBUG"), 0u);

    held.reset();   // given back
    EXPECT_TRUE(server->start());
    server->stop();
    held.emplace(port);
    ASSERT_GE(held->fd, 0);
    EXPECT_FALSE(server->start());
    EXPECT_EQ(log.count_containing(told), 2u);
    Logger::ENABLE_DEBUG_LOG = true;
}

std::vector<std::string> life_cycle_lines(const LogCapture& log)
{
    std::vector<std::string> kept;
    for (const std::string& line : log.lines())
        for (const char* step : {"TrackingResultServer.start:", "TrackingResultServer.stop:", "TrackingResultServer.set_port:"})
            if (line.find(step) != std::string::npos)
                kept.push_back(line);
    return kept;
}

TEST_F(TrackingResultServerTest, LifeCycleLogsItsStepsAndTheBindFailure)
{
    orvel_test::HeldTcpPort held;
    make_server(screens({screen(0, 0, 1920, 1080)}, 0), held.port());
    LogCapture log;
    EXPECT_FALSE(server->start());
    const auto started = life_cycle_lines(log);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0], "DEBUG TrackingResultServer.start: start.");
    EXPECT_EQ(started[1].rfind("DEBUG TrackingResultServer.start: exception", 0), 0u) << started[1];
    EXPECT_NE(started[1].find("Address already in use"), std::string::npos) << started[1];
    EXPECT_EQ(started[2], "DEBUG TrackingResultServer.start: returning False");

    log.clear();
    server->set_port(held.port());   // the same port: nothing happens
    EXPECT_EQ(life_cycle_lines(log), std::vector<std::string>{"DEBUG TrackingResultServer.set_port: start."});

    server->stop();
    log.clear();
    server->stop();
    EXPECT_EQ(life_cycle_lines(log), (std::vector<std::string>{"DEBUG TrackingResultServer.stop: start.",
                                                                "DEBUG TrackingResultServer.stop: done."}));
}

TEST_F(TrackingResultServerTest, SetPortRestartsAStartedServerSoFramesKeepFlowing)
{
    listen();
    ASSERT_TRUE(server->start());
    const int first_port = server->tracking_communication_server()->port();
    orvel_test::LoopbackTcpClient old_client(first_port);
    ASSERT_TRUE(server->tracking_communication_server()->wait_for_clients(1, orvel_test::load_scaled(std::chrono::seconds(5))));

    // The port the system gave is a new value for set_port: the socket is reopened on it.
    server->set_port(first_port);
    EXPECT_TRUE(old_client.wait_for_end_of_stream());
    ASSERT_TRUE(server->is_running());
    EXPECT_EQ(server->tracking_communication_server()->port(), first_port);
    server->send_update(frame({person(1, 1)}));
    EXPECT_EQ(controller->frames.size(), 1u);

    // Moved onto a port held elsewhere: no legacy socket, but the road still runs.
    orvel_test::HeldTcpPort held;
    server->set_port(held.port());
    EXPECT_FALSE(server->is_running());
    server->send_update(frame({person(1, 1)}));
    EXPECT_EQ(controller->frames.size(), 2u);

    server->stop();
    server->set_port(first_port);
    EXPECT_FALSE(server->is_running());
    server->send_update(frame({person(1, 1)}));
    EXPECT_EQ(controller->frames.size(), 2u);
}

// Until it is joined the client service's request thread calls back into the server (a late viewport report
// here), so the server ends it while its own state still stands; under AddressSanitizer a store into the
// already destroyed state shows as a leak.
TEST_F(TrackingResultServerTest, DestructionEndsTheClientServiceBeforeItsOwnState)
{
    struct CallingBackController : RecordingController {
        ~CallingBackController() override
        {
            callbacks.viewport(Geometry{{0.0, 0.0}, {639.0, 479.0}});
            *generation_seen = callbacks.params_snapshot().generation;
        }
        std::shared_ptr<uint32_t> generation_seen;
    };
    auto generation_seen = std::make_shared<uint32_t>(0);
    auto calling_back = std::make_unique<TrackingResultServer>(
        screens({screen(0, 0, 1920, 1080)}, 0), [](int) { return std::string(8, '\0'); }, 0, std::nullopt,
        std::nullopt,
        [generation_seen](const std::string&, const std::string&, const std::vector<corvane::network::SdkLaunchMethod>&,
                          const std::vector<corvane::network::SdkRuntimeVariant>&,
                          ClientServiceController::Callbacks callbacks) {
            auto made = std::make_shared<CallingBackController>();
            made->callbacks = std::move(callbacks);
            made->generation_seen = generation_seen;
            return made;
        });
    calling_back->start_listening_api_requests([](const std::string&) { return true; }, [](bool) { return true; });
    calling_back->set_sensitivity_parameters(sensitivities());
    calling_back.reset();
    EXPECT_EQ(*generation_seen, 1u);
}

std::string g_account_home;
std::optional<std::string> _account_home() { return g_account_home; }

// The real client service writes the contract in the user folder it puts its endpoints in, where a game with the
// account's HOME looks: a HOME the program inherited relative (its user folder then lies in the account's home)
// puts nothing below the working folder.
TEST_F(TrackingResultServerTest, TheContractLiesInTheUserFolderWhateverHomeSays)
{
    const std::filesystem::path working = home() / "working";
    std::filesystem::create_directories(working);
    const orvel_test::ScopedWorkingFolder in(working);
    g_account_home = (home() / "account").string();
    UserFolderManager::set_account_home_for_testing(&_account_home);
    std::optional<orvel_test::ScopedEnv> inherited(std::in_place, "HOME", "relative/home");
    ASSERT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
    const std::filesystem::path user_folder = home() / "account/.local/share/Orvel Eye Zevarez";
    ASSERT_EQ(UserFolderManager::userFolderPath(), user_folder.string());

    TrackingResultServer real(screens({screen(0, 0, 1920, 1080)}, 0), [](int) { return std::string(8, '\0'); }, 0);
    real.start_listening_api_requests([](const std::string&) { return true; }, [](bool) { return true; });

    EXPECT_TRUE(std::filesystem::is_empty(working)) << "written below the working folder";
    inherited.reset();
    const orvel_test::ScopedEnv game_home("HOME", g_account_home);
    const orvel_test::ScopedEnv no_override("ORV_COMMS_FILE", std::nullopt);
    EXPECT_EQ(corvane::orvel_eye_tracker::get_sdk_contract_file_path(), user_folder / "orv_comms.json");
    const auto contract = corvane::orvel_eye_tracker::read_sdk_contract();
    ASSERT_TRUE(contract) << "a game finds no contract";
    EXPECT_EQ(contract->comms1_endpoint, (user_folder / "comms1").string());
    EXPECT_EQ(contract->comms2_endpoint, (user_folder / "comms2").string());
}

// A user folder on a vfat stick or a FUSE mount takes the contract file but refuses socket files: the endpoints go to
// the private runtime folder, the contract in the user folder names them, and a client that reads it is served.
TEST_F(TrackingResultServerTest, AUserFolderThatRefusesSocketFilesStillServesAClientThroughTheContract)
{
    const std::filesystem::path runtime = home() / "run";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    const orvel_test::ScopedEnv runtime_variable("XDG_RUNTIME_DIR", runtime.string());
    const orvel_test::ScopedEnv no_override("ORV_COMMS_FILE", std::nullopt);
    const std::filesystem::path user_folder = UserFolderManager::userFolderPath();
    std::filesystem::create_directories(user_folder);
    const orvel_test::RefusedSocketFolders refused({user_folder}, EPERM);
    LogCapture log;

    TrackingResultServer real(screens({screen(0, 0, 1920, 1080)}, 0), [](int) { return std::string(8, '\0'); }, 0);
    real.start_listening_api_requests([](const std::string&) { return true; }, [](bool) { return true; });
    ASSERT_TRUE(real.start());

    EXPECT_EQ(log.count_containing("the client service did not start"), 0u);
    EXPECT_EQ(log.count_containing("WARNING TrackingResultServer.start_listening_api_requests: the endpoints lie in "
                                   + runtime.string() + "/orvel-"),
              1u);
    EXPECT_EQ(log.count_containing(user_folder.string() + " refuses socket files: Operation not permitted"), 1u);
    const auto contract = corvane::orvel_eye_tracker::read_sdk_contract();
    ASSERT_TRUE(contract) << "a game finds no contract";
    EXPECT_EQ(corvane::orvel_eye_tracker::get_sdk_contract_file_path(), user_folder / "orv_comms.json");
    const std::filesystem::path folder = std::filesystem::path(contract->comms1_endpoint).parent_path();
    EXPECT_EQ(folder.parent_path(), runtime);
    EXPECT_EQ(std::filesystem::path(contract->comms2_endpoint), folder / "comms2");
    EXPECT_TRUE(std::filesystem::is_socket(contract->comms1_endpoint));
    EXPECT_TRUE(std::filesystem::is_socket(contract->comms2_endpoint));

    orvel_test::ClientCommsSubscriber client(folder.string(), "refused folder test");
    const auto until = [](const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(10));
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return condition();
    };
    ASSERT_TRUE(until([&] { return client.session_established(); })) << testing::PrintToString(client.errors());
    // The subscription travels on ZeroMQ's threads: frames sent before it arrives are lost.
    EXPECT_TRUE(until([&] {
        real.send_update(frame({}, 1.0));
        return client.tracking_update_count() > 0;
    }));
}

}   // namespace
