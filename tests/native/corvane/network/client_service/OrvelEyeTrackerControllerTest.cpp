#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "client_runtime/keys/client_curve_keys.h"
#include "client_runtime/serialization/requests.pb.h"
#include "corvane/network/client_service/orvel_eye_tracker_controller.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

using namespace corvane::network;
using namespace std::chrono_literals;
namespace client = corvane::orvel_eye_tracker;
namespace fs = std::filesystem;

namespace {

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(timeout);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

SimGameCameraMapAndFilter::Params shaped_params()
{
    SimGameCameraMapAndFilter::Params params;
    params.head_roll_map = {2.0f, 0.1f, 1.1f, 2.0f, 1.0f};
    return params;
}

// A controller in a scratch HOME and the client library, in one process, talking over ipc:// with CurveZMQ.
class OrvelEyeTrackerControllerTest : public orvel_test::ScratchHomeTest {
protected:
    fs::path user_folder() const { return home() / ".local/share/Orvel Eye Zevarez"; }

    void start_controller(std::vector<SdkLaunchMethod> methods = {})
    {
        controller = std::make_unique<OrvelEyeTrackerController>(
            "ipc://" + (user_folder() / "comms1").string(), "ipc://" + (user_folder() / "comms2").string(),
            std::move(methods), std::vector<SdkRuntimeVariant>{},
            [this](const std::string& name) {
                std::lock_guard held(lock);
                auto_start_names.push_back(name);
                return true;
            },
            [this](bool started) {
                std::lock_guard held(lock);
                recentres.push_back(started);
                return true;
            },
            [this](const OrvelEyeTrackerViewportGeometry& g) {
                std::lock_guard held(lock);
                viewports.push_back(g);
            },
            [] { return SimGameCameraParamsSnapshot{shaped_params(), 77, 3}; },
            [this](uint32_t game_id) {
                std::lock_guard held(lock);
                table_requests.push_back(game_id);
                return freetrack_table;
            });
    }

    void start_client()
    {
        api = std::make_unique<client::API>("Controller test", KZ_ORV_ViewportGeometry{0, 0, 1919, 1079});
    }

    bool publish_frame(bool full_params, float head_roll_input = 0.6f)
    {
        corvane::oculith::TrackingEvent event;
        event.timestamp = 3.5;
        event.people.emplace_back();
        event.people[0].tracking_info.head_pose.is_lost = false;
        event.people[0].tracking_info.head_pose.transform.translation = {0.25, 0.0, 0.6};
        event.people[0].tracking_info.unified_screen_gaze = {960.0, 540.0, 960.4, 539.6,
                                                              corvane::oculith::TrackingConfidence::HIGH, false};
        SimGameCameraState filtered;
        filtered.timestamp_in_seconds = 3.5;
        filtered.eye_tracking_pose_component.yaw_in_radians = 0.2f;
        auto input = SimGameCameraMapAndFilter::Input::from_freetrack_ordered_head_rotation_angles(
            {head_roll_input, 0, 0}, {0, 0, 0}, {0, 0}, 3.5);
        const auto params = shaped_params();
        return controller->send_message_to_listener(event, filtered, GameImmersiveHUDState{}, FoveatedRenderingState{},
                                                    input, params, SimGameCameraMapAndFilter::compute_params_hash(params),
                                                    1, full_params, false);
    }

    bool publish_until_receiving()
    {
        return wait_until(
            [&] {
                publish_frame(true);
                return api->get_tracking_data_reception_status()
                       == client::TrackingDataReceptionStatus::RECEIVING_TRACKING_DATA;
            },
            10s);
    }

    std::mutex lock;
    std::vector<std::string> auto_start_names;
    std::vector<bool> recentres;
    std::vector<OrvelEyeTrackerViewportGeometry> viewports;
    std::vector<uint32_t> table_requests;
    std::string freetrack_table = std::string("\1\2\3\4\5\6\7\10", 8);
    std::unique_ptr<OrvelEyeTrackerController> controller;
    std::unique_ptr<client::API> api;
};

}   // namespace

TEST(ControllerCurveTest, TransportHasCurve)
{
    EXPECT_TRUE(zmq_has("curve"));
}

TEST_F(OrvelEyeTrackerControllerTest, WritesContractNamingItsEndpoints)
{
    start_controller();
    const fs::path contract_file = user_folder() / "orv_comms.json";
    struct stat info {};
    ASSERT_EQ(::stat(contract_file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(user_folder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const auto contract = client::read_sdk_contract();
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->comms1_endpoint, (user_folder() / "comms1").string());
    EXPECT_EQ(contract->comms2_endpoint, (user_folder() / "comms2").string());
    EXPECT_EQ(contract->comms1_alt_endpoint.rfind("tcp://127.0.0.1:", 0), 0u);
    EXPECT_EQ(contract->comms2_alt_endpoint.rfind("tcp://127.0.0.1:", 0), 0u);
    EXPECT_FALSE(contract->force_alt_endpoints);
    EXPECT_TRUE(contract->launch_methods.empty());

    controller->set_sdk_launch_methods({{client::SdkLaunchMethodKind::URI, "orveleyetracker:start", {}}});
    ASSERT_EQ(client::read_sdk_contract()->launch_methods.size(), 1u);
    controller->set_sdk_runtime_variants({{"linux", "x86_64", "glibc", "/opt/lib.so"}});
    EXPECT_EQ(client::read_sdk_runtime_variants().size(), 1u);
}

TEST_F(OrvelEyeTrackerControllerTest, OverlongSocketPathRaisesAndALaterStartWorks)
{
    const std::string deep = (home() / std::string(120, 'd') / "comms1").string();
    EXPECT_THROW(OrvelEyeTrackerController("ipc://" + deep, "ipc://" + deep + "2", {}, {}, nullptr, nullptr, nullptr,
                                           nullptr, nullptr),
                 NetworkException);
    EXPECT_NO_THROW(start_controller());
}

TEST_F(OrvelEyeTrackerControllerTest, ClientReceivesFramesAndAppliesFullParameters)
{
    start_controller();
    start_client();
    ASSERT_TRUE(wait_until([&] { return api->impl().session_established(); }, 10s));
    ASSERT_TRUE(publish_until_receiving());
    ASSERT_TRUE(wait_until([&] { return api->get_latest_tracking_state_set().user_state().timestamp_in_seconds == 3.5; }, 5s));
    const KZ_ORV_UserState user = api->get_latest_tracking_state_set().user_state();
    EXPECT_EQ(user.head_pose.translation[0], 0.25f);
    EXPECT_EQ(user.head_pose.confidence, KZ_ORV_TRACKING_CONFIDENCE_HIGH);
    EXPECT_EQ(user.unified_screen_gaze.x, 960);
    EXPECT_EQ(user.unified_screen_gaze.y, 540);
    const KZ_ORV_SimGameCameraState sample = api->sample_smooth_sim_game_camera_state();
    EXPECT_NE(sample.timestamp_in_seconds, -1.0);
    EXPECT_EQ(sample.head_tracking_pose_component.roll_in_radians, 1.0f);
    const auto eye = api->compute_smooth_sim_game_camera_transform_parameters(sample, 1.0f, 0.0f);
    EXPECT_EQ(eye.yaw_in_radians, sample.eye_tracking_pose_component.yaw_in_radians);
    std::lock_guard held(lock);
    ASSERT_FALSE(viewports.empty());   // the handshake's viewport
    EXPECT_EQ(viewports.front().point_11, (OrvelEyeTrackerPointF{1919.0, 1079.0}));
}

TEST_F(OrvelEyeTrackerControllerTest, RequestsReachTheCallbacks)
{
    start_controller();
    start_client();
    ASSERT_TRUE(wait_until([&] { return api->impl().session_established(); }, 10s));
    api->attempt_starting_the_orvel_eye_tracker();
    ASSERT_TRUE(wait_until([&] { std::lock_guard held(lock); return !auto_start_names.empty(); }, 5s));
    ASSERT_TRUE(publish_until_receiving());
    EXPECT_TRUE(api->recenter_sim_game_camera_start());
    EXPECT_TRUE(api->recenter_sim_game_camera_end());
    api->update_viewport_geometry({10, 20, 649, 499});
    ASSERT_TRUE(wait_until([&] { std::lock_guard held(lock); return recentres.size() == 2 && viewports.size() >= 2; }, 5s));
    std::lock_guard held(lock);
    EXPECT_EQ(auto_start_names.front(), "Controller test");
    EXPECT_EQ(recentres, (std::vector<bool>{true, false}));
    EXPECT_EQ(viewports.back(), (OrvelEyeTrackerViewportGeometry{{10, 20}, {649, 499}}));
}

TEST_F(OrvelEyeTrackerControllerTest, FreetrackTableOfWrongLengthBecomesZeros)
{
    freetrack_table = "abc";
    start_controller();
    std::atomic<int32_t> received{0};
    volatile uint64_t table = 0xFFFF;
    client::private_ext::register_freetrack_program_profile_id(1301, &received, &table);
    start_client();
    ASSERT_TRUE(wait_until([&] { return received.load(std::memory_order_acquire) == 1301; }, 10s));
    EXPECT_EQ(table, 0u);
    client::private_ext::register_freetrack_program_profile_id(0, nullptr, nullptr);
    std::lock_guard held(lock);
    EXPECT_EQ(table_requests, std::vector<uint32_t>{1301});
}

TEST_F(OrvelEyeTrackerControllerTest, RecentreBroadcastZeroesTheClientsCamera)
{
    start_controller();
    start_client();
    ASSERT_TRUE(wait_until([&] { return api->impl().session_established(); }, 10s));
    ASSERT_TRUE(publish_until_receiving());
    // The status turns to receiving before the first frame reaches the client's filter.
    ASSERT_TRUE(wait_until(
        [&] { return api->sample_smooth_sim_game_camera_state().head_tracking_pose_component.roll_in_radians == 1.0f; },
        5s));
    controller->broadcast_sim_game_camera_recenter_now();
    EXPECT_TRUE(wait_until(
        [&] { return api->sample_smooth_sim_game_camera_state().head_tracking_pose_component.roll_in_radians == 0.0f; },
        5s));
}

TEST_F(OrvelEyeTrackerControllerTest, DestructionRemovesItsSocketFiles)
{
    start_controller();
    ASSERT_TRUE(fs::exists(user_folder() / "comms1"));
    ASSERT_TRUE(fs::exists(user_folder() / "comms2"));
    controller.reset();
    EXPECT_FALSE(fs::exists(user_folder() / "comms1"));
    EXPECT_FALSE(fs::exists(user_folder() / "comms2"));
}

// A controller that outlives its replacement must not take the newer server's endpoints with it.
TEST_F(OrvelEyeTrackerControllerTest, DestructionLeavesAPathBoundAgainByAnotherServer)
{
    start_controller();
    fs::remove(user_folder() / "comms1");
    fs::remove(user_folder() / "comms2");
    auto newer = std::make_unique<OrvelEyeTrackerController>(
        "ipc://" + (user_folder() / "comms1").string(), "ipc://" + (user_folder() / "comms2").string(),
        std::vector<SdkLaunchMethod>{}, std::vector<SdkRuntimeVariant>{}, nullptr, nullptr, nullptr, nullptr, nullptr);
    controller.reset();
    EXPECT_TRUE(fs::exists(user_folder() / "comms1"));
    EXPECT_TRUE(fs::exists(user_folder() / "comms2"));
    newer.reset();
    EXPECT_FALSE(fs::exists(user_folder() / "comms1"));
}

namespace {

// A request socket as the client library sets it up, without the library's request thread.
class RawRequester
{
public:
    RawRequester(zmq::context_t& context, const std::string& endpoint) : _socket(context, zmq::socket_type::req)
    {
        auto text = [](const std::vector<uint8_t>& key) { return std::string(key.begin(), key.end()); };
        _socket.set(zmq::sockopt::rcvtimeo, 5000);
        _socket.set(zmq::sockopt::linger, 0);
        _socket.set(zmq::sockopt::curve_serverkey, text(client::PUBLIC_KEY_AS_BYTES_OF_DESKTOP_NODE_FOR_COMMS_TO_THIRD_PARTY));
        _socket.set(zmq::sockopt::curve_publickey, text(client::PUBLIC_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP));
        _socket.set(zmq::sockopt::curve_secretkey, text(client::PRIVATE_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP));
        _socket.connect(endpoint);
    }
    void send(corvane::serialization::RequestType type, int32_t pid)
    {
        corvane::serialization::Request request;
        request.set_type(type);
        request.mutable_client()->set_pid(pid);
        request.mutable_viewport_update()->mutable_viewport_geometry()->set_point_11_x(99);
        _socket.send(zmq::buffer(request.SerializeAsString()), zmq::send_flags::none);
    }
    // The answered pid, or -1 when no reply came.
    int32_t reply_pid()
    {
        zmq::message_t reply;
        corvane::serialization::Response response;
        if (!_socket.recv(reply, zmq::recv_flags::none)
            || !response.ParseFromArray(reply.data(), static_cast<int>(reply.size())))
            return -1;
        return response.client().pid();
    }

private:
    zmq::socket_t _socket;
};

}   // namespace

// A restarted application is found at once by a client whose request it answered; an unanswered one waits out
// its reply time-out. So a stop answers what reached it: here one request in a callback and one queued behind it.
TEST_F(OrvelEyeTrackerControllerTest, DestructionAnswersTheRequestsItTookIn)
{
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const std::string request_endpoint = "ipc://" + (user_folder() / "comms1").string();
    controller = std::make_unique<OrvelEyeTrackerController>(
        request_endpoint, "ipc://" + (user_folder() / "comms2").string(), std::vector<SdkLaunchMethod>{},
        std::vector<SdkRuntimeVariant>{}, nullptr, nullptr,
        [&](const OrvelEyeTrackerViewportGeometry&) {
            entered.set_value();
            released.wait();
        },
        nullptr, nullptr);
    zmq::context_t context;
    RawRequester in_callback(context, request_endpoint);
    RawRequester queued(context, request_endpoint);
    in_callback.send(corvane::serialization::RequestType_UPDATE_VIEWPORT_GEOMETRY, 11);
    entered.get_future().wait();
    queued.send(corvane::serialization::RequestType_HEARTBEAT, 22);

    std::promise<void> destroying;
    std::thread destroyer([&] {
        destroying.set_value();
        controller.reset();
    });
    destroying.get_future().wait();
    release.set_value();
    EXPECT_EQ(in_callback.reply_pid(), 11);
    EXPECT_EQ(queued.reply_pid(), 22);
    destroyer.join();
}
