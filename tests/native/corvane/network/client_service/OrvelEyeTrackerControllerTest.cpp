#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <tuple>

#include <gtest/gtest.h>

#include "client_runtime/api/loopback_listener.h"
#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "client_runtime/keys/client_curve_keys.h"
#include "client_runtime/serialization/requests.pb.h"
#include "corvane/network/client_service/orvel_eye_tracker_controller.h"
#include "descriptor_reserve/descriptor_reserve.h"
#include "tests/client_runtime/support/SignalStorm.h"
#include "tests/support/ConnectAndCloseFlood.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LoopbackTcp.h"
#include "tests/support/NetworkLogLines.h"
#include "tests/support/OtherAccountSocket.h"
#include "tests/support/OtherNetworkNamespace.h"
#include "tests/support/PeerInItsOwnProcess.h"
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
            user_folder(), std::move(methods), std::vector<SdkRuntimeVariant>{},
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

class OrvelEyeTrackerControllerMaskTest : public OrvelEyeTrackerControllerTest,
                                          public ::testing::WithParamInterface<mode_t> {};

// Games connect to the socket files, which needs write on them, and read the contract.
TEST_P(OrvelEyeTrackerControllerMaskTest, EndpointsAndContractAreTheOwnersWhateverTheMask)
{
    const mode_t found = ::umask(GetParam());
    start_controller();
    ::umask(found);
    for (const char* name : {"comms1", "comms2", "orv_comms.json"}) {
        struct stat info {};
        ASSERT_EQ(::lstat((user_folder() / name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 07777, 0600u) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Masks, OrvelEyeTrackerControllerMaskTest, ::testing::Values(0777, 0277, 0077, 0022, 0000));

// A home folder named in Latin-1 bytes puts them into the contract's values; the contract is still written, each
// invalid sequence as U+FFFD, and socket paths that cannot be named send games to the loopback ports.
TEST_F(OrvelEyeTrackerControllerTest, ContractValuesInOtherBytesAreWrittenInTheirReplacedForm)
{
    const std::string latin1 = "caf\xe9";
    const std::string replaced = "caf\xef\xbf\xbd";
    struct Case {
        const char* what;
        bool sockets_below_latin1;
        std::vector<SdkLaunchMethod> methods;
        std::vector<SdkRuntimeVariant> variants;
    };
    const std::vector<Case> cases = {
        {"socket paths", true, {}, {}},
        {"launch method", false, {{client::SdkLaunchMethodKind::EXECUTABLE, "/opt/" + latin1 + "/app", {latin1}}}, {}},
        {"runtime variant", false, {}, {{"linux", "x86_64", "glibc", "/home/" + latin1 + "/lib.so"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path sockets = c.sockets_below_latin1 ? home() / latin1 : user_folder();
        controller.reset();
        std::error_code ignored;
        fs::remove(user_folder() / "orv_comms.json", ignored);
        controller = std::make_unique<OrvelEyeTrackerController>(
            "ipc://" + (sockets / "comms1").string(), "ipc://" + (sockets / "comms2").string(), user_folder(),
            c.methods, c.variants, nullptr, nullptr, nullptr, nullptr, nullptr);
        const auto contract = client::read_sdk_contract();
        EXPECT_TRUE(contract);
        if (!contract)
            continue;
        const std::string folder = c.sockets_below_latin1 ? (home() / replaced).string() : user_folder().string();
        EXPECT_EQ(contract->comms1_endpoint, folder + "/comms1");
        EXPECT_EQ(contract->comms2_endpoint, folder + "/comms2");
        EXPECT_EQ(contract->comms1_alt_endpoint, controller->request_alt_endpoint());
        EXPECT_EQ(contract->comms2_alt_endpoint, controller->tracking_alt_endpoint());
        EXPECT_EQ(contract->force_alt_endpoints, c.sockets_below_latin1);
        EXPECT_EQ(contract->launch_methods.size(), c.methods.size());
        if (!c.methods.empty() && !contract->launch_methods.empty()) {
            EXPECT_EQ(contract->launch_methods[0].target, "/opt/" + replaced + "/app");
            EXPECT_EQ(contract->launch_methods[0].argv, std::vector<std::string>{replaced});
        }
        EXPECT_EQ(contract->runtime_variants.size(), c.variants.size());
        if (!c.variants.empty() && !contract->runtime_variants.empty()) {
            EXPECT_EQ(contract->runtime_variants[0].path, "/home/" + replaced + "/lib.so");
        }
    }
}

TEST_F(OrvelEyeTrackerControllerTest, OverlongSocketPathRaisesAndALaterStartWorks)
{
    const std::string deep = (home() / std::string(120, 'd') / "comms1").string();
    EXPECT_THROW(OrvelEyeTrackerController("ipc://" + deep, "ipc://" + deep + "2", user_folder(), {}, {}, nullptr,
                                           nullptr, nullptr, nullptr, nullptr),
                 NetworkException);
    EXPECT_NO_THROW(start_controller());
}

// Something in an endpoint's place that its bind cannot replace (a folder with files in it): the failure names that
// endpoint, the other one's socket file does not stay behind, and a start once the place is free again works.
class OrvelEyeTrackerControllerBlockedEndpointTest : public OrvelEyeTrackerControllerTest,
                                                     public ::testing::WithParamInterface<const char*>
{
};

TEST_P(OrvelEyeTrackerControllerBlockedEndpointTest, IsNamedAndLeavesNoSocketFile)
{
    const fs::path blocked = user_folder() / GetParam();
    fs::create_directories(blocked / "kept");
    try {
        start_controller();
        FAIL() << "bound over " << blocked;
    } catch (const NetworkException& failure) {
        EXPECT_NE(std::string(failure.what()).find("cannot bind ipc://" + blocked.string() + ": "), std::string::npos)
            << failure.what();
    }
    for (const char* name : {"comms1", "comms2"}) {
        if (user_folder() / name != blocked)
            EXPECT_FALSE(fs::exists(fs::symlink_status(user_folder() / name))) << name << " left behind";
    }
    EXPECT_TRUE(fs::is_directory(blocked / "kept")) << "what was in the place stays";
    fs::remove_all(blocked);
    EXPECT_NO_THROW(start_controller());
}

INSTANTIATE_TEST_SUITE_P(Cases, OrvelEyeTrackerControllerBlockedEndpointTest, ::testing::Values("comms1", "comms2"),
    [](const auto& info) { return std::string(info.param); });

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
        "ipc://" + (user_folder() / "comms1").string(), "ipc://" + (user_folder() / "comms2").string(), user_folder(),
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
    RawRequester(zmq::context_t& context, const std::string& endpoint, int reply_wait_ms = 5000,
                 zmq::socket_type type = zmq::socket_type::req)
        : _socket(context, type)
    {
        auto text = [](const std::vector<uint8_t>& key) { return std::string(key.begin(), key.end()); };
        _socket.set(zmq::sockopt::rcvtimeo, reply_wait_ms);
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
    void handshake(int32_t pid, const std::string& name)
    {
        corvane::serialization::Request request;
        request.set_type(corvane::serialization::RequestType_HANDSHAKING);
        request.mutable_client()->set_pid(pid);
        request.mutable_handshake()->set_friendly_name(name);
        _socket.send(zmq::buffer(request.SerializeAsString()), zmq::send_flags::none);
    }
    void send_bytes(const std::string& bytes) { _socket.send(zmq::buffer(bytes), zmq::send_flags::none); }
    void send_parts(const std::vector<std::string>& parts)
    {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto more = i + 1 < parts.size() ? zmq::send_flags::sndmore : zmq::send_flags::none;
            _socket.send(zmq::buffer(parts[i]), more);
        }
    }
    // The parts of the next message; none when no message came.
    std::vector<std::string> reply_parts()
    {
        std::vector<std::string> parts;
        zmq::message_t part;
        while (_socket.recv(part, zmq::recv_flags::none)) {
            parts.push_back(part.to_string());
            if (!part.more())
                break;
        }
        return parts;
    }
    // The stream's server key from a handshake's reply; none when no reply came.
    std::optional<std::string> stream_key()
    {
        zmq::message_t reply;
        corvane::serialization::Response response;
        if (!_socket.recv(reply, zmq::recv_flags::none)
            || !response.ParseFromArray(reply.data(), static_cast<int>(reply.size())))
            return std::nullopt;
        return response.handshake().curve_serverkey();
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

// Games in containers of their own each see themselves as the same small pid: a start asked for by one game is
// told with that game's name, not with the name of another that shook hands later under the same pid.
TEST_F(OrvelEyeTrackerControllerTest, AStartIsToldWithTheAskingGamesNameWhenGamesShareAPid)
{
    start_controller();
    const std::string request_endpoint = "ipc://" + (user_folder() / "comms1").string();
    zmq::context_t context;
    RawRequester first(context, request_endpoint);
    RawRequester second(context, request_endpoint);
    constexpr int32_t CONTAINER_PID = 2;
    first.handshake(CONTAINER_PID, "First game");
    ASSERT_TRUE(first.stream_key());
    second.handshake(CONTAINER_PID, "Second game");
    ASSERT_TRUE(second.stream_key());

    first.send(corvane::serialization::RequestType_START_TRACKING_AND_API, CONTAINER_PID);
    ASSERT_EQ(first.reply_pid(), CONTAINER_PID);
    second.send(corvane::serialization::RequestType_START_TRACKING_AND_API, CONTAINER_PID);
    ASSERT_EQ(second.reply_pid(), CONTAINER_PID);

    std::lock_guard held(lock);
    EXPECT_EQ(auto_start_names, (std::vector<std::string>{"First game", "Second game"}));
}

// What the games of one pid do, each on a connection of its own, numbered: shake hands with a name, leave (close
// the connection), or ask for a start. A start on a connection that never shook hands is told the pid's name only
// when every game that named itself under that pid gave the same one.
struct SharedPidStep
{
    enum Kind { Handshake, Leave, Start } kind;
    int connection;
    std::string friendly_name = {};
};

struct SharedPidCase
{
    const char* name;
    std::vector<SharedPidStep> steps;
    std::vector<std::string> started_with;
    friend void PrintTo(const SharedPidCase& c, std::ostream* out) { *out << c.name; }
};

class OrvelEyeTrackerControllerSharedPidTest : public OrvelEyeTrackerControllerTest,
                                               public ::testing::WithParamInterface<SharedPidCase>
{
};

TEST_P(OrvelEyeTrackerControllerSharedPidTest, AStartIsToldWithTheNameOfTheGameThatAsked)
{
    start_controller();
    const std::string request_endpoint = "ipc://" + (user_folder() / "comms1").string();
    constexpr int32_t CONTAINER_PID = 2;
    zmq::context_t context;
    std::map<int, std::unique_ptr<RawRequester>> connections;
    auto on = [&](int connection) -> RawRequester& {
        auto& requester = connections[connection];
        if (!requester)
            requester = std::make_unique<RawRequester>(context, request_endpoint);
        return *requester;
    };
    for (const SharedPidStep& step : GetParam().steps) {
        switch (step.kind) {
        case SharedPidStep::Handshake:
            on(step.connection).handshake(CONTAINER_PID, step.friendly_name);
            ASSERT_TRUE(on(step.connection).stream_key());
            break;
        case SharedPidStep::Leave:
            connections.erase(step.connection);
            break;
        case SharedPidStep::Start:
            on(step.connection).send(corvane::serialization::RequestType_START_TRACKING_AND_API, CONTAINER_PID);
            ASSERT_EQ(on(step.connection).reply_pid(), CONTAINER_PID);
            break;
        }
    }
    std::lock_guard held(lock);
    EXPECT_EQ(auto_start_names, GetParam().started_with);
}

using Step = SharedPidStep;
INSTANTIATE_TEST_SUITE_P(Cases, OrvelEyeTrackerControllerSharedPidTest, ::testing::Values(
    SharedPidCase{"OneGame", {{Step::Handshake, 0, "Game"}, {Step::Start, 0}}, {"Game"}},
    SharedPidCase{"OneGameAskingAgainOnANewConnection",
                  {{Step::Handshake, 0, "Game"}, {Step::Leave, 0}, {Step::Start, 1}}, {"Game"}},
    SharedPidCase{"TwoGamesAskingTheLaterFirst",
                  {{Step::Handshake, 0, "First game"}, {Step::Handshake, 1, "Second game"}, {Step::Start, 1},
                   {Step::Start, 0}, {Step::Start, 1}},
                  {"Second game", "First game", "Second game"}},
    SharedPidCase{"AGameThatLeftAndAnotherTakingItsPid",
                  {{Step::Handshake, 0, "First game"}, {Step::Start, 0}, {Step::Leave, 0},
                   {Step::Handshake, 1, "Second game"}, {Step::Start, 1}},
                  {"First game", "Second game"}},
    SharedPidCase{"AnUnnamedConnectionAfterAGameLeftAndAnotherTookItsPid",
                  {{Step::Handshake, 0, "First game"}, {Step::Leave, 0}, {Step::Handshake, 1, "Second game"},
                   {Step::Start, 2}},
                  {""}},
    SharedPidCase{"AnUnnamedConnectionBesideTwoGamesOfThePid",
                  {{Step::Handshake, 0, "First game"}, {Step::Handshake, 1, "Second game"}, {Step::Start, 2}}, {""}},
    SharedPidCase{"AnUnnamedConnectionBesideTwoGamesOfOneName",
                  {{Step::Handshake, 0, "Game"}, {Step::Handshake, 1, "Game"}, {Step::Start, 2}}, {"Game"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A peer that frames its requests itself: a message without the empty part that ends the route back goes unanswered,
// as REP leaves it; a request after one gets the route back and one answer, for its first body part.
TEST_F(OrvelEyeTrackerControllerTest, APeerFramingItsOwnRequestsIsAnsweredOnItsRouteBack)
{
    start_controller();
    const std::string request_endpoint = "ipc://" + (user_folder() / "comms1").string();
    zmq::context_t context;
    RawRequester dealer(context, request_endpoint, 1000, zmq::socket_type::dealer);
    corvane::serialization::Request request;
    request.set_type(corvane::serialization::RequestType_START_TRACKING_AND_API);
    request.mutable_client()->set_pid(41);
    dealer.send_parts({request.SerializeAsString()});
    request.mutable_client()->set_pid(42);
    dealer.send_parts({"hop", "", request.SerializeAsString(), "trailing part"});
    const std::vector<std::string> reply = dealer.reply_parts();
    ASSERT_EQ(reply.size(), 3u);
    EXPECT_EQ(reply[0], "hop");
    EXPECT_EQ(reply[1], "");
    corvane::serialization::Response response;
    ASSERT_TRUE(response.ParseFromString(reply[2]));
    EXPECT_EQ(response.client().pid(), 42);
    EXPECT_TRUE(dealer.reply_parts().empty());

    RawRequester requester(context, request_endpoint);
    requester.send(corvane::serialization::RequestType_HEARTBEAT, 7);
    EXPECT_EQ(requester.reply_pid(), 7);
}

// Each part is within the request bound, but a route back of many parts is a message far beyond it: it is held and
// sent back whole, so one peer's message takes the memory of all its parts twice. It goes unanswered instead, a run
// of such messages has one log line, and the controller keeps serving.
struct LongRouteCase {
    const char* name;
    std::size_t hops;
    std::size_t hop_bytes;
    friend void PrintTo(const LongRouteCase& c, std::ostream* out) { *out << c.name; }
};

class ControllerLongRouteTest : public OrvelEyeTrackerControllerTest,
                                public ::testing::WithParamInterface<LongRouteCase> {
};

TEST_P(ControllerLongRouteTest, ARouteBackBeyondTheRequestBoundGoesUnanswered)
{
    start_controller();
    orvel_test::NetworkLogLines lines;
    const std::string request_endpoint = "ipc://" + (user_folder() / "comms1").string();
    zmq::context_t context;
    RawRequester dealer(context, request_endpoint, 2000, zmq::socket_type::dealer);
    corvane::serialization::Request request;
    request.set_type(corvane::serialization::RequestType_HEARTBEAT);
    request.mutable_client()->set_pid(43);
    std::vector<std::string> parts(GetParam().hops, std::string(GetParam().hop_bytes, 'h'));
    parts.emplace_back();
    parts.push_back(request.SerializeAsString());
    dealer.send_parts(parts);
    dealer.send_parts(parts);
    EXPECT_TRUE(dealer.reply_parts().empty());

    RawRequester requester(context, request_endpoint);
    requester.send(corvane::serialization::RequestType_HEARTBEAT, 7);
    EXPECT_EQ(requester.reply_pid(), 7);
    EXPECT_EQ(lines.count("past the request bound"), 1u) << lines.take();
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ControllerLongRouteTest,
    ::testing::Values(LongRouteCase{"FewLargeHops", 64, 60000}, LongRouteCase{"ManySmallHops", 70000, 1},
                      LongRouteCase{"HopsPastTheBound", OrvelEyeTrackerController::MAX_ROUTE_HOPS + 1, 1},
                      LongRouteCase{"RouteAndBodyPastTheBound", 2,
                                    std::size_t(OrvelEyeTrackerController::MAX_REQUEST_BYTES) / 2}),
    [](const auto& info) { return std::string(info.param.name); });

// At the bounds themselves a route back is a real one: all 32 hops, or route and body of exactly the request bound,
// are answered on the route they came by.
TEST_F(OrvelEyeTrackerControllerTest, ARouteBackAtTheBoundsIsAnswered)
{
    start_controller();
    const std::string request_endpoint = "ipc://" + (user_folder() / "comms1").string();
    zmq::context_t context;
    RawRequester dealer(context, request_endpoint, 2000, zmq::socket_type::dealer);
    corvane::serialization::Request request;
    request.set_type(corvane::serialization::RequestType_HEARTBEAT);
    request.mutable_client()->set_pid(44);
    const std::string body = request.SerializeAsString();
    const std::size_t route_bytes = std::size_t(OrvelEyeTrackerController::MAX_REQUEST_BYTES) - body.size();
    const std::vector<std::vector<std::string>> routes = {
        std::vector<std::string>(OrvelEyeTrackerController::MAX_ROUTE_HOPS, "h"),
        {std::string(route_bytes / 2, 'a'), std::string(route_bytes - route_bytes / 2, 'b')},
    };
    for (const std::vector<std::string>& route : routes) {
        SCOPED_TRACE(route.size());
        std::vector<std::string> parts = route;
        parts.emplace_back();
        parts.push_back(body);
        dealer.send_parts(parts);
        const std::vector<std::string> reply = dealer.reply_parts();
        ASSERT_EQ(reply.size(), route.size() + 2);
        EXPECT_TRUE(std::equal(route.begin(), route.end(), reply.begin()));
        corvane::serialization::Response response;
        ASSERT_TRUE(response.ParseFromString(reply.back()));
        EXPECT_EQ(response.client().pid(), 44);
    }
}

// A game that keeps reconnecting, each time on a new connection, does not push out the name of one that stays.
TEST_F(OrvelEyeTrackerControllerTest, AGameReconnectingOverAndOverKeepsTheOthersNames)
{
    start_controller();
    const std::string request_endpoint = "ipc://" + (user_folder() / "comms1").string();
    zmq::context_t context;
    RawRequester steady(context, request_endpoint);
    steady.handshake(7, "Steady game");
    ASSERT_TRUE(steady.stream_key());
    for (std::size_t i = 0; i <= OrvelEyeTrackerController::MAX_NAMED_CLIENTS; ++i) {
        RawRequester restless(context, request_endpoint);
        restless.handshake(2, "Restless game");
        ASSERT_TRUE(restless.stream_key());
    }
    steady.send(corvane::serialization::RequestType_START_TRACKING_AND_API, 7);
    ASSERT_EQ(steady.reply_pid(), 7);
    std::lock_guard held(lock);
    EXPECT_EQ(auto_start_names, (std::vector<std::string>{"Steady game"}));
}

// The heap the process holds in use, small blocks and mapped ones alike.
std::size_t _heap_in_use()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// One stream subscriber that the server has taken in (its CurveZMQ handshake done) and that then leaves.
bool _subscribe_and_leave(zmq::context_t& context, const std::string& endpoint, const std::string& server_key, int n)
{
    auto text = [](const std::vector<uint8_t>& key) { return std::string(key.begin(), key.end()); };
    zmq::socket_t subscriber(context, zmq::socket_type::sub);
    subscriber.set(zmq::sockopt::linger, 0);
    subscriber.set(zmq::sockopt::reconnect_ivl, -1);
    subscriber.set(zmq::sockopt::curve_serverkey, server_key);
    subscriber.set(zmq::sockopt::curve_publickey,
                   text(client::PUBLIC_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP));
    subscriber.set(zmq::sockopt::curve_secretkey,
                   text(client::PRIVATE_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP));
    subscriber.set(zmq::sockopt::subscribe, "");
    const std::string monitor_endpoint = "inproc://subscriber-monitor-" + std::to_string(n);
    if (zmq_socket_monitor(subscriber.handle(), monitor_endpoint.c_str(), ZMQ_EVENT_HANDSHAKE_SUCCEEDED) != 0)
        return false;
    zmq::socket_t monitor(context, zmq::socket_type::pair);
    monitor.set(zmq::sockopt::rcvtimeo, int(orvel_test::load_scaled(std::chrono::milliseconds(5000)).count()));
    monitor.connect(monitor_endpoint);
    subscriber.connect(endpoint);
    zmq::message_t event;
    const bool taken_in = monitor.recv(event).has_value();
    zmq_socket_monitor(subscriber.handle(), nullptr, 0);
    return taken_in;
}

struct LeavingSubscribersCase {
    const char* name;
    bool loopback;   // the contract's TCP endpoint instead of the socket file
};

class OrvelEyeTrackerControllerLeavingSubscribersTest : public OrvelEyeTrackerControllerTest,
                                                        public ::testing::WithParamInterface<LeavingSubscribersCase> {
};

// With the tracker off nothing is published: games that subscribe and leave in that time are let go all the same,
// so a program left running between games does not grow.
TEST_P(OrvelEyeTrackerControllerLeavingSubscribersTest, AreLetGoWhileNothingIsPublished)
{
    constexpr int WARM_UP = 20;
    constexpr int SUBSCRIBERS = 300;
    constexpr std::size_t HELD_AT_MOST = 1024 * 1024;   // each one left held would keep about 50 KiB
    start_controller();
    const auto contract = client::read_sdk_contract();
    ASSERT_TRUE(contract);
    const std::string endpoint
        = GetParam().loopback ? contract->comms2_alt_endpoint : "ipc://" + contract->comms2_endpoint;
    zmq::context_t context;
    RawRequester requester(context, "ipc://" + contract->comms1_endpoint);
    requester.send(corvane::serialization::RequestType_HANDSHAKING, 41);
    const std::optional<std::string> server_key = requester.stream_key();
    ASSERT_TRUE(server_key);
    for (int i = 0; i < WARM_UP; ++i)
        ASSERT_TRUE(_subscribe_and_leave(context, endpoint, *server_key, i));
    const std::size_t before = _heap_in_use();
    for (int i = WARM_UP; i < WARM_UP + SUBSCRIBERS; ++i)
        ASSERT_TRUE(_subscribe_and_leave(context, endpoint, *server_key, i)) << "subscriber " << i << " not taken in";
    EXPECT_TRUE(wait_until([&] { return _heap_in_use() < before + HELD_AT_MOST; }, std::chrono::milliseconds(3000)))
        << "still held: " << (_heap_in_use() - before) / 1024 << " KiB after " << SUBSCRIBERS << " subscribers left";
}

INSTANTIATE_TEST_SUITE_P(Cases, OrvelEyeTrackerControllerLeavingSubscribersTest,
                         ::testing::Values(LeavingSubscribersCase{"OverTheSocketFile", false},
                                           LeavingSubscribersCase{"OverTheLoopbackPort", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A restarted application is found at once by a client whose request it answered; an unanswered one waits out
// its reply time-out. So a stop answers what reached it: here one request in a callback and one queued behind it.
TEST_F(OrvelEyeTrackerControllerTest, DestructionAnswersTheRequestsItTookIn)
{
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const std::string request_endpoint = "ipc://" + (user_folder() / "comms1").string();
    controller = std::make_unique<OrvelEyeTrackerController>(
        request_endpoint, "ipc://" + (user_folder() / "comms2").string(), user_folder(), std::vector<SdkLaunchMethod>{},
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

namespace {

struct ControllerSignalsCase
{
    const char* name;
    zmq::socket_type peer;   // req: a game's; dealer: a peer framing its own requests behind a route back
    int hops;                // the parts of the route back before its empty delimiter (dealer only)
    int games;               // asking at once, each waiting for each reply
    int requests_each;
    friend void PrintTo(const ControllerSignalsCase& c, std::ostream* out) { *out << c.name; }
};

class OrvelEyeTrackerControllerSignalsTest : public OrvelEyeTrackerControllerTest,
                                             public ::testing::WithParamInterface<ControllerSignalsCase>
{
};

}   // namespace

// The application's own handlers restart calls, but zmq's waits come back from every signal (a child's end brings
// one) with EINTR, and libzmq looks at its commands within a receive now and then and before a send. No request is
// lost to it: one lost leaves its game waiting out its reply time-out.
TEST_P(OrvelEyeTrackerControllerSignalsTest, EveryRequestIsAnsweredWhileSignalsReachTheRequestThread)
{
    const ControllerSignalsCase& param = GetParam();
    start_controller();
    const std::string request_endpoint = "ipc://" + (user_folder() / "comms1").string();
    const int reply_wait_ms = orvel_test::load_scaled_ms(1000);
    zmq::context_t context;
    std::atomic<int> unanswered{0};
    const auto ask = [&](RawRequester& requester, int32_t pid) {
        corvane::serialization::Request request;
        request.set_type(corvane::serialization::RequestType_HEARTBEAT);
        request.mutable_client()->set_pid(pid);
        if (param.peer == zmq::socket_type::req) {
            requester.send_bytes(request.SerializeAsString());
            return requester.reply_pid() == pid;
        }
        std::vector<std::string> parts;
        for (int hop = 0; hop < param.hops; ++hop)
            parts.push_back("hop " + std::to_string(hop));
        parts.emplace_back();
        parts.push_back(request.SerializeAsString());
        requester.send_parts(parts);
        const std::vector<std::string> reply = requester.reply_parts();
        corvane::serialization::Response response;
        return reply.size() == parts.size()
               && std::equal(parts.begin(), parts.end() - 1, reply.begin())
               && response.ParseFromString(reply.back()) && response.client().pid() == pid;
    };
    const long delivered_before = orvel_test::SignalStorm::delivered().load();
    {
        orvel_test::SignalStorm storm("orv-comms1", 0us);
        std::vector<std::thread> games;
        for (int game = 0; game < param.games; ++game) {
            games.emplace_back([&, game] {
                auto requester = std::make_unique<RawRequester>(context, request_endpoint, reply_wait_ms, param.peer);
                for (int i = 1; i <= param.requests_each; ++i) {
                    if (ask(*requester, game * param.requests_each + i))
                        continue;
                    unanswered.fetch_add(1);
                    // As a game does: a request socket whose reply never came is of no more use.
                    requester = std::make_unique<RawRequester>(context, request_endpoint, reply_wait_ms, param.peer);
                }
            });
        }
        for (std::thread& game : games)
            game.join();
    }
    EXPECT_EQ(unanswered.load(), 0) << "of " << param.games * param.requests_each << " requests";
    EXPECT_GT(orvel_test::SignalStorm::delivered().load() - delivered_before, 1000);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrvelEyeTrackerControllerSignalsTest, ::testing::Values(
    ControllerSignalsCase{"GamesAskingAtOnce", zmq::socket_type::req, 0, 4, 20000},
    ControllerSignalsCase{"PeersWithALongRouteBack", zmq::socket_type::dealer, 16, 4, 5000}),
    [](const auto& info) { return std::string(info.param.name); });

// A published message is sent whole whatever signals reach the thread that publishes (the GUI thread sends the
// one-off recentre): an interrupted send was not taken, and a message dropped there is one the games never get.
TEST_F(OrvelEyeTrackerControllerTest, EveryPublishIsSentWhileSignalsReachThePublishingThread)
{
    start_controller();
    std::atomic<int> refused{0};
    std::atomic<long> sent{0};
    const long delivered_before = orvel_test::SignalStorm::delivered().load();
    const auto storm_delivered = [&] { return orvel_test::SignalStorm::delivered().load() - delivered_before; };
    std::thread publisher([&] {
        pthread_setname_np(pthread_self(), "orv-publisher");
        orvel_test::SignalStorm storm("orv-publisher", 0us);
        // A fast build sends a million in less time than the storm needs to land a thousand signals: go on until
        // both, within a bound for a machine that cannot deliver them.
        const auto give_up = std::chrono::steady_clock::now() + 60s;
        while ((sent.load() < 1000000 || storm_delivered() <= 1000) && std::chrono::steady_clock::now() < give_up) {
            for (int i = 0; i < 10000; ++i) {
                if (!controller->publish_raw_for_testing({"recentre", "now"}))
                    refused.fetch_add(1);
            }
            sent.fetch_add(10000);
        }
    });
    publisher.join();
    EXPECT_EQ(refused.load(), 0) << "of " << sent.load() << " messages";
    EXPECT_GT(storm_delivered(), 1000);
}

namespace {

// The socket address of an endpoint the contract names: a socket file's path, or tcp://127.0.0.1:<port>.
sockaddr_storage endpoint_address(const std::string& endpoint, socklen_t& length)
{
    sockaddr_storage storage{};
    static constexpr std::string_view TCP = "tcp://";
    if (endpoint.rfind(TCP, 0) == 0) {
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(static_cast<uint16_t>(std::stoi(endpoint.substr(endpoint.rfind(':') + 1))));
        in->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof(sockaddr_in);
    } else {
        auto* local = reinterpret_cast<sockaddr_un*>(&storage);
        local->sun_family = AF_UNIX;
        std::strncpy(local->sun_path, endpoint.c_str(), sizeof local->sun_path - 1);
        length = sizeof(sockaddr_un);
    }
    return storage;
}

// Frames at the tracker's pace while it lives.
class PacedFrames
{
public:
    explicit PacedFrames(std::function<void()> publish)
        : _thread([this, publish = std::move(publish)] {
              while (!_stop.load()) {
                  publish();
                  std::this_thread::sleep_for(16ms);   // the tracker's pace
              }
          })
    {
    }
    ~PacedFrames()
    {
        _stop.store(true);
        _thread.join();
    }

private:
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

struct ControllerPeersCase
{
    const char* name;
    int flood_processes;   // connect and close at the endpoints, from before the client comes
    int silent_peers;      // connections to the endpoints held open from before the client comes, never written
    int pause_ms;          // a subscriber of the stream stops reading this long
};

class OrvelEyeTrackerControllerPeersTest : public OrvelEyeTrackerControllerTest,
                                           public ::testing::WithParamInterface<ControllerPeersCase>
{
};

}   // namespace

// The client library is served within a second whatever came before it, a subscriber that pauses keeps its
// connection, and none of it is logged: nobody holds a place (the transport has none to hold), a connection that ends
// is the transport's to drop, and one that never speaks ends at its handshake's time-out.
TEST_P(OrvelEyeTrackerControllerPeersTest, TheClientIsServedAndASubscriberThatPausesKeepsItsConnection)
{
    const ControllerPeersCase& param = GetParam();
    const auto wait = 10s;   // scaled by wait_until
    const auto served_within = orvel_test::load_scaled(1s);
    const std::optional<long> free = descriptor_reserve::free_descriptors();
    const long needed = 2L * param.silent_peers + 2 * descriptor_reserve::RESERVE;
    if (!free || *free < needed)
        GTEST_SKIP() << "needs " << needed << " open files";
    orvel_test::NetworkLogLines lines;
    start_controller();
    const auto contract = client::read_sdk_contract();
    ASSERT_TRUE(contract);
    const std::vector<std::string> endpoints = {contract->comms1_endpoint, contract->comms1_alt_endpoint,
                                                contract->comms2_endpoint, contract->comms2_alt_endpoint};
    std::vector<std::unique_ptr<orvel_test::ConnectAndCloseFlood>> floods;
    for (int i = 0; i < param.flood_processes; ++i) {
        socklen_t length = 0;
        const sockaddr_storage address = endpoint_address(endpoints[std::size_t(i) % endpoints.size()], length);
        floods.push_back(std::make_unique<orvel_test::ConnectAndCloseFlood>(
            reinterpret_cast<const sockaddr*>(&address), length, 1));
        ASSERT_EQ(floods.back()->processes(), 1u);
    }
    for (const auto& flood : floods)
        ASSERT_TRUE(flood->wait_for_connects(100, orvel_test::load_scaled(wait))) << "the flood did not start";
    std::vector<int> silent;
    for (int i = 0; i < param.silent_peers; ++i) {
        socklen_t length = 0;
        const sockaddr_storage address = endpoint_address(endpoints[std::size_t(i) % endpoints.size()], length);
        const int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        silent.push_back(fd);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), length), 0) << i;
    }
    const PacedFrames frames([this] { publish_frame(true); });

    const auto came = std::chrono::steady_clock::now();
    start_client();
    ASSERT_TRUE(wait_until(
        [&] {
            return api->get_tracking_data_reception_status()
                   == client::TrackingDataReceptionStatus::RECEIVING_TRACKING_DATA;
        },
        wait))
        << "never served";
    EXPECT_LE(std::chrono::steady_clock::now() - came, served_within);

    if (param.pause_ms > 0) {
        zmq::context_t context;
        RawRequester requester(context, "ipc://" + contract->comms1_endpoint);
        requester.send(corvane::serialization::RequestType_HANDSHAKING, 31);
        const std::optional<std::string> server_key = requester.stream_key();
        ASSERT_TRUE(server_key);
        zmq::socket_t subscriber(context, zmq::socket_type::sub);
        auto text = [](const std::vector<uint8_t>& key) { return std::string(key.begin(), key.end()); };
        subscriber.set(zmq::sockopt::linger, 0);
        subscriber.set(zmq::sockopt::rcvtimeo, int(orvel_test::load_scaled(wait).count()));
        subscriber.set(zmq::sockopt::reconnect_ivl, -1);   // a connection let go stays gone
        subscriber.set(zmq::sockopt::curve_serverkey, *server_key);
        subscriber.set(zmq::sockopt::curve_publickey,
                       text(client::PUBLIC_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP));
        subscriber.set(zmq::sockopt::curve_secretkey,
                       text(client::PRIVATE_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP));
        subscriber.set(zmq::sockopt::subscribe, "");
        subscriber.connect("ipc://" + contract->comms2_endpoint);
        zmq::message_t frame;
        ASSERT_TRUE(subscriber.recv(frame)) << "the subscriber was never served";
        std::this_thread::sleep_for(std::chrono::milliseconds(param.pause_ms));   // the pause itself
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(subscriber.recv(frame)) << "let go in its pause, after " << i << " frames";
    }
    EXPECT_EQ(lines.take(), "");
    floods.clear();
    for (const int fd : silent)
        ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrvelEyeTrackerControllerPeersTest,
    ::testing::Values(ControllerPeersCase{"PausesALittleOverASecond", 0, 0, 1200},
                      ControllerPeersCase{"PausesThreeSeconds", 0, 0, 3000},
                      ControllerPeersCase{"ComesDuringAConnectAndCloseFloodFromFourProcesses", 4, 0, 1200},
                      ControllerPeersCase{"ComesAfterSixThousandSilentPeers", 0, 6000, 1200}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

using orvel_test::PeerFinds;

// A port's peer may come from a dual-stack socket, at the mapped address.
PeerFinds peer_finds(const std::string& endpoint, bool other_account, bool dual_stack)
{
    socklen_t length = 0;
    sockaddr_storage address = endpoint_address(endpoint, length);
    if (dual_stack) {
        const sockaddr_in6 mapped = orvel_test::v4_mapped(reinterpret_cast<const sockaddr_in&>(address));
        std::memcpy(&address, &mapped, sizeof mapped);
        length = sizeof mapped;
    }
    return orvel_test::peer_in_its_own_process_finds(reinterpret_cast<const sockaddr*>(&address), length,
                                                     other_account, orvel_test::load_scaled_ms(5000));
}

enum class Endpoint { RequestPort, StreamPort, RequestFile };

struct ControllerAccountsCase
{
    const char* name;
    Endpoint endpoint;
    bool other_account;
    PeerFinds finds;
    bool dual_stack = false;
};

class OrvelEyeTrackerControllerAccountsTest : public OrvelEyeTrackerControllerTest,
                                              public ::testing::WithParamInterface<ControllerAccountsCase>
{
};

}   // namespace

// Every account reaches the loopback ports, and a socket file whose folders are opened: a connection from another
// account is closed before a byte of the handshake, with one line, and this user's requester is served all the same.
TEST_P(OrvelEyeTrackerControllerAccountsTest, AnotherAccountIsClosedAtItsAcceptAndThisUserIsServed)
{
    const ControllerAccountsCase& param = GetParam();
    if (param.other_account && !orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to make a process of another account";
    orvel_test::NetworkLogLines lines;
    start_controller();
    const auto contract = client::read_sdk_contract();
    ASSERT_TRUE(contract);
    std::string endpoint = param.endpoint == Endpoint::RequestPort  ? contract->comms1_alt_endpoint
                           : param.endpoint == Endpoint::StreamPort ? contract->comms2_alt_endpoint
                                                                    : contract->comms1_endpoint;
    if (param.endpoint == Endpoint::RequestFile) {
        for (fs::path folder = user_folder(); folder != home().parent_path(); folder = folder.parent_path())
            ASSERT_EQ(::chmod(folder.c_str(), 0711), 0) << folder;
        ASSERT_EQ(::chmod(endpoint.c_str(), 0777), 0);
    }

    EXPECT_EQ(peer_finds(endpoint, param.other_account, param.dual_stack), param.finds);

    zmq::context_t context;
    RawRequester requester(context, contract->comms1_alt_endpoint);
    requester.send(corvane::serialization::RequestType_HEARTBEAT, 41);
    EXPECT_EQ(requester.reply_pid(), 41);
    const std::string line = "closing connections from another account (uid "
                             + std::to_string(orvel_test::OtherAccountSocket::ACCOUNT) + ") to "
                             + (param.endpoint == Endpoint::RequestFile ? "ipc://" : "") + endpoint;
    EXPECT_EQ(lines.count(line), param.other_account ? 1u : 0u) << lines.take();
    EXPECT_EQ(lines.count("OrvelEyeTrackerController"), param.other_account ? 1u : 0u) << lines.take();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrvelEyeTrackerControllerAccountsTest,
    ::testing::Values(
        ControllerAccountsCase{"AnotherAccountsRequesterAtTheRequestPort", Endpoint::RequestPort, true, PeerFinds::Close},
        ControllerAccountsCase{"AnotherAccountsSubscriberAtTheStreamPort", Endpoint::StreamPort, true, PeerFinds::Close},
        ControllerAccountsCase{"AnotherAccountsRequesterAtAnOpenedRequestFile", Endpoint::RequestFile, true,
                               PeerFinds::Close},
        ControllerAccountsCase{"AnotherAccountsDualStackRequesterAtTheRequestPort", Endpoint::RequestPort, true,
                               PeerFinds::Close, true},
        ControllerAccountsCase{"AnotherAccountsDualStackSubscriberAtTheStreamPort", Endpoint::StreamPort, true,
                               PeerFinds::Close, true},
        ControllerAccountsCase{"ThisUsersRequesterAtTheRequestPort", Endpoint::RequestPort, false, PeerFinds::Bytes},
        ControllerAccountsCase{"ThisUsersDualStackRequesterAtTheRequestPort", Endpoint::RequestPort, false,
                               PeerFinds::Bytes, true}),
    [](const auto& info) { return std::string(info.param.name); });

// What a peer sends is kept within bounds: a message past the request's size ends its connection unanswered, a name
// past the client library's limit is not kept, and of many clients only the latest names are; the service serves on.
struct PeerMessagesCase
{
    const char* name;
    std::function<void(RawRequester&)> send;   // answered or not, then a start is asked for as pid 7
    bool answered;
    std::string started_with;
};

class OrvelEyeTrackerControllerPeerMessagesTest : public OrvelEyeTrackerControllerTest,
                                                  public ::testing::WithParamInterface<PeerMessagesCase>
{
};

TEST_P(OrvelEyeTrackerControllerPeerMessagesTest, AreKeptWithinBoundsAndTheServiceServesOn)
{
    start_controller();
    const auto contract = client::read_sdk_contract();
    ASSERT_TRUE(contract);
    zmq::context_t context;
    {
        // An answer comes at once where one comes; a second without one is none.
        RawRequester peer(context, contract->comms1_alt_endpoint, GetParam().answered ? 5000 : 1000);
        GetParam().send(peer);
        EXPECT_EQ(peer.reply_pid() != -1, GetParam().answered);
    }
    RawRequester requester(context, contract->comms1_alt_endpoint);
    requester.send(corvane::serialization::RequestType_START_TRACKING_AND_API, 7);
    EXPECT_EQ(requester.reply_pid(), 7);
    std::lock_guard held(lock);
    ASSERT_FALSE(auto_start_names.empty());
    EXPECT_EQ(auto_start_names.back(), GetParam().started_with);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrvelEyeTrackerControllerPeerMessagesTest, ::testing::Values(
    PeerMessagesCase{"ANameAtTheLimit", [](RawRequester& peer) { peer.handshake(7, std::string(200, 'a')); }, true,
                     std::string(200, 'a')},
    PeerMessagesCase{"ANameOverTheLimit", [](RawRequester& peer) { peer.handshake(7, std::string(201, 'a')); }, true,
                     ""},
    PeerMessagesCase{"AMessageOverTheRequestsSize",
                     [](RawRequester& peer) {
                         // Bytes the request's reader would take, as unknown fields, and keep.
                         peer.send_bytes(std::string(OrvelEyeTrackerController::MAX_REQUEST_BYTES + 1, 'x'));
                     },
                     false, ""},
    PeerMessagesCase{"ANamedClientPastTheBound",
                     [](RawRequester& peer) {
                         peer.handshake(7, "first");
                         (void)peer.reply_pid();
                         for (int pid = 1000; pid < 1000 + int(OrvelEyeTrackerController::MAX_NAMED_CLIENTS); ++pid) {
                             peer.handshake(pid, "later");
                             (void)peer.reply_pid();
                         }
                         peer.handshake(8, "last");
                     },
                     true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

int port_of(const std::string& endpoint)
{
    return std::stoi(endpoint.substr(endpoint.rfind(':') + 1));
}

// Whether a ZeroMQ endpoint listens at the loopback port: it greets at once with its signature.
bool zeromq_listens_at(int port)
{
    orvel_test::LoopbackTcpClient peer(port);
    const std::optional<std::string> signature = peer.read_exact(10);
    return signature && (*signature)[0] == '\xff' && (*signature)[9] == '\x7f';
}

// The kernel's socket tables as the client library reads them, from a folder of the test's: they show no listener
// until the real ones are handed over, and each look of the library at them is counted.
class TablesForTheGame
{
public:
    explicit TablesForTheGame(const fs::path& folder) : _folder(folder), _fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        fs::create_directories(folder / "net");
        for (const char* table : {"tcp", "tcp6"})
            std::ofstream(folder / "net" / table) << "  sl  local_address rem_address   st\n";
        if (_fd >= 0)
            ::inotify_add_watch(_fd, (folder / "net").c_str(), IN_OPEN);
        client::testing_api::set_kernel_tables_folder(folder.string());
    }
    ~TablesForTheGame()
    {
        client::testing_api::set_kernel_tables_folder({});
        if (_fd >= 0)
            ::close(_fd);
    }
    TablesForTheGame(const TablesForTheGame&) = delete;
    TablesForTheGame& operator=(const TablesForTheGame&) = delete;

    // How often the library has looked at the tables so far.
    int looks()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::string_view(event->name) == "tcp")
                    ++_looks;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return _looks;
    }
    // The machine's tables as they are now take the place of the empty ones.
    void show_the_real_ones()
    {
        for (const char* table : {"tcp", "tcp6"}) {
            const fs::path next = _folder / "net" / (std::string(table) + ".next");
            {
                std::ifstream real(fs::path("/proc/net") / table);
                std::ofstream(next) << real.rdbuf();
            }
            fs::rename(next, _folder / "net" / table);
        }
    }

private:
    const fs::path _folder;
    const int _fd;
    int _looks = 0;
};

// The contract file of a folder as inotify sees it: each open ('o') and each new contract taking its place ('r'),
// in order. The client library opens the contract at the start of each connection cycle, and only then.
class ContractFileWatch
{
public:
    explicit ContractFileWatch(const fs::path& folder) : _fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (_fd >= 0)
            ::inotify_add_watch(_fd, folder.c_str(), IN_OPEN | IN_MOVED_TO);
    }
    ~ContractFileWatch()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    ContractFileWatch(const ContractFileWatch&) = delete;
    ContractFileWatch& operator=(const ContractFileWatch&) = delete;

    // Waits for one more open than those waited for so far.
    bool wait_for_open(std::chrono::milliseconds bound)
    {
        const bool opened = wait_until(
            [&] {
                _collect();
                return std::size_t(std::count(_events.begin(), _events.end(), 'o')) > _opens_waited_for;
            },
            bound);
        _opens_waited_for += opened ? 1 : 0;
        return opened;
    }
    // Waits for an open after the `seen` opens counted before.
    bool wait_for_open_after(std::size_t seen, std::chrono::milliseconds bound)
    {
        return wait_until([&] { return opens() > seen; }, bound);
    }
    std::size_t opens()
    {
        _collect();
        return std::size_t(std::count(_events.begin(), _events.end(), 'o'));
    }
    // Whether the contract was opened after a new one last took its place.
    bool opened_since_replaced()
    {
        _collect();
        const std::size_t replaced = _events.rfind('r');
        return replaced != std::string::npos && _events.find('o', replaced) != std::string::npos;
    }
    const std::string& events()
    {
        _collect();
        return _events;
    }

private:
    void _collect()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::string_view(event->name) == client::SDK_CONTRACT_FILE_NAME)
                    _events += (event->mask & IN_OPEN) != 0 ? 'o' : 'r';
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    const int _fd;
    std::string _events;
    std::size_t _opens_waited_for = 0;
};

struct LastRunPortsCase
{
    const char* name;
    // The last run's loopback endpoints as its contract names them: %R and %T stand for two free ports, %H for one
    // another socket holds.
    const char* request_alt;
    const char* tracking_alt;
    bool request_port_again;    // the new run takes the named port again
    bool tracking_port_again;
    std::size_t told = 0;       // lines telling that a named port was taken
    enum class File { Contract, NotJson, Fifo, None } file = File::Contract;
};

class OrvelEyeTrackerControllerLastRunPortsTest : public OrvelEyeTrackerControllerTest,
                                                   public ::testing::WithParamInterface<LastRunPortsCase>
{
};

struct RestartCase
{
    const char* name;
    bool asks_for_tracking;   // the game asked to start the tracker before any program answered
};

class OrvelEyeTrackerControllerRestartTest : public OrvelEyeTrackerControllerTest,
                                             public ::testing::WithParamInterface<RestartCase>
{
};

}   // namespace

// A game that read the last run's contract while no program ran waits at its loopback ports: a new run takes them
// again where they are free and named in the one form it writes, else ports the system chooses; the new contract
// names what was bound.
TEST_P(OrvelEyeTrackerControllerLastRunPortsTest, TakesTheLastRunsPortsAgainWhereTheyAreFree)
{
    const LastRunPortsCase& param = GetParam();
    const orvel_test::HeldTcpPort held;
    ASSERT_NE(held.port(), 0);
    const std::vector<int> free_ports = orvel_test::unclaimed_loopback_ports(2);
    ASSERT_EQ(free_ports.size(), 2u);
    const int request_port = free_ports[0];
    const int tracking_port = free_ports[1];
    // The text with its port, and the port it names.
    const auto named = [&](std::string text) {
        int port = 0;
        for (const auto& [mark, value] : std::initializer_list<std::pair<const char*, int>>{
                 {"%R", request_port}, {"%T", tracking_port}, {"%H", held.port()}}) {
            if (const std::size_t at = text.find(mark); at != std::string::npos) {
                text.replace(at, 2, std::to_string(value));
                port = value;
            }
        }
        return std::pair{text, port};
    };
    const auto [request_text, request_named] = named(param.request_alt);
    const auto [tracking_text, tracking_named] = named(param.tracking_alt);
    fs::create_directories(user_folder());
    const fs::path file = user_folder() / client::SDK_CONTRACT_FILE_NAME;
    if (param.file == LastRunPortsCase::File::Contract) {
        client::SdkContract last_run;
        last_run.comms1_endpoint = (user_folder() / "comms1").string();
        last_run.comms2_endpoint = (user_folder() / "comms2").string();
        last_run.comms1_alt_endpoint = request_text;
        last_run.comms2_alt_endpoint = tracking_text;
        ASSERT_TRUE(client::write_sdk_contract(user_folder(), last_run));
    } else if (param.file == LastRunPortsCase::File::NotJson) {
        _scratch.write_file(fs::relative(file, home()).string(), request_text + "\n" + tracking_text + "\n");
    } else if (param.file == LastRunPortsCase::File::Fifo) {
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    }
    orvel_test::NetworkLogLines lines;

    start_controller();

    const std::string request_bound = controller->request_alt_endpoint();
    const std::string tracking_bound = controller->tracking_alt_endpoint();
    for (const auto& [bound, named_port, again] : {std::tuple{request_bound, request_named, param.request_port_again},
                                                   std::tuple{tracking_bound, tracking_named, param.tracking_port_again}}) {
        ASSERT_EQ(bound.rfind("tcp://127.0.0.1:", 0), 0u) << bound;
        EXPECT_NE(port_of(bound), held.port());
        if (again) {
            EXPECT_EQ(port_of(bound), named_port) << bound;
        } else if (named_port != 0) {
            EXPECT_NE(port_of(bound), named_port) << bound;
        }
    }
    const auto contract = client::read_sdk_contract();
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->comms1_alt_endpoint, request_bound);
    EXPECT_EQ(contract->comms2_alt_endpoint, tracking_bound);
    zmq::context_t context;
    RawRequester requester(context, request_bound);
    requester.send(corvane::serialization::RequestType_HEARTBEAT, 41);
    EXPECT_EQ(requester.reply_pid(), 41);
    EXPECT_TRUE(zeromq_listens_at(port_of(tracking_bound)));
    // Only a named port that is taken is told: the games waiting there are served late.
    EXPECT_EQ(lines.count("of the last run is taken"), param.told) << lines.take();
    // Each is held by a socket of this process, which the line names.
    EXPECT_EQ(lines.count("(held by process " + std::to_string(::getpid()) + " ("), param.told) << lines.take();
}

INSTANTIATE_TEST_SUITE_P(Cases, OrvelEyeTrackerControllerLastRunPortsTest, ::testing::Values(
    LastRunPortsCase{"FreePorts", "tcp://127.0.0.1:%R", "tcp://127.0.0.1:%T", true, true},
    LastRunPortsCase{"APortHeldByAnotherSocket", "tcp://127.0.0.1:%H", "tcp://127.0.0.1:%T", false, true, 1},
    LastRunPortsCase{"BothOnOnePort", "tcp://127.0.0.1:%R", "tcp://127.0.0.1:%R", true, false, 1},
    LastRunPortsCase{"AnotherHost", "tcp://10.1.2.3:%R", "tcp://0.0.0.0:%T", false, false},
    LastRunPortsCase{"AHostName", "tcp://localhost:%R", "tcp://127.0.0.1:%T", false, true},
    LastRunPortsCase{"AnotherTransport", "ipc://127.0.0.1:%R", "tcp://[::1]:%T", false, false},
    LastRunPortsCase{"TextAroundThePort", "tcp://127.0.0.1:%R/", "tcp://127.0.0.1:%T ", false, false},
    LastRunPortsCase{"SignedOrPadded", "tcp://127.0.0.1:+%R", "tcp://127.0.0.1:0%T", false, false},
    LastRunPortsCase{"NoPort", "tcp://127.0.0.1:", "tcp://127.0.0.1:*", false, false},
    LastRunPortsCase{"OutOfRange", "tcp://127.0.0.1:65536", "tcp://127.0.0.1:4294967337", false, false},
    LastRunPortsCase{"PortZero", "tcp://127.0.0.1:0", "tcp://127.0.0.1:00", false, false},
    LastRunPortsCase{"NotAContract", "tcp://127.0.0.1:%R", "tcp://127.0.0.1:%T", false, false, 0,
                     LastRunPortsCase::File::NotJson},
    LastRunPortsCase{"AFifoInItsPlace", "", "", false, false, 0, LastRunPortsCase::File::Fifo},
    LastRunPortsCase{"NoContract", "", "", false, false, 0, LastRunPortsCase::File::None}),
    [](const auto& info) { return std::string(info.param.name); });

// After a clean quit the socket files are gone and the contract stays: a game then waits at the last run's loopback
// ports, its handshake queued. The next run is found by that handshake, within its wait and without another look at
// the contract, and a start the game asked for meanwhile reaches it.
TEST_P(OrvelEyeTrackerControllerRestartTest, AGameThatCameWhileNoProgramRanIsServedByTheHandshakeItQueued)
{
    // The last run served peers at its loopback ports: the ends it closed stay behind it for a while.
    start_controller();
    {
        orvel_test::LoopbackTcpClient request_peer(port_of(controller->request_alt_endpoint()));
        orvel_test::LoopbackTcpClient stream_peer(port_of(controller->tracking_alt_endpoint()));
        ASSERT_TRUE(request_peer.read_exact(10));
        ASSERT_TRUE(stream_peer.read_exact(10));
        controller.reset();
        EXPECT_TRUE(request_peer.wait_for_end_of_stream());
        EXPECT_TRUE(stream_peer.wait_for_end_of_stream());
    }
    ASSERT_FALSE(fs::exists(user_folder() / "comms1"));
    ASSERT_TRUE(fs::exists(user_folder() / client::SDK_CONTRACT_FILE_NAME));

    const auto launched = std::make_shared<std::atomic<bool>>(false);
    client::testing_api::set_launcher([launched] {
        launched->store(true);
        return true;
    });
    ContractFileWatch watch(user_folder());
    TablesForTheGame tables(home() / "kernel");
    start_client();
    if (GetParam().asks_for_tracking)
        api->attempt_starting_the_orvel_eye_tracker();
    ASSERT_TRUE(watch.wait_for_open(10s));
    if (GetParam().asks_for_tracking) {
        // It waits a while for an answer, launches the program and, after a pause, reads the contract again while
        // that starts (each look opens it more than once).
        ASSERT_TRUE(wait_until([&] { return launched->load(); }, 10s));
        ASSERT_TRUE(watch.wait_for_open_after(watch.opens(), 10s)) << watch.events();
    }
    // Past its look at the contract, the game looks for a listener of this account at the cycle's start and again
    // in its handshake's wait: two looks from here put it inside that wait.
    const int looks = tables.looks();
    ASSERT_TRUE(wait_until([&] { return tables.looks() >= looks + 2; }, 10s));

    start_controller();
    tables.show_the_real_ones();

    EXPECT_TRUE(wait_until([&] { return api->impl().session_established(); }, 15s));
    EXPECT_FALSE(watch.opened_since_replaced()) << watch.events();
    if (GetParam().asks_for_tracking) {
        EXPECT_TRUE(wait_until([&] { std::lock_guard held(lock); return !auto_start_names.empty(); }, 15s));
        std::lock_guard held(lock);
        EXPECT_EQ(auto_start_names, std::vector<std::string>{"Controller test"});
    }
    EXPECT_TRUE(publish_until_receiving());
    api.reset();
    client::testing_api::set_launcher(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrvelEyeTrackerControllerRestartTest, ::testing::Values(
    RestartCase{"AGameWaiting", false},
    RestartCase{"AGameThatAskedForTracking", true}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct LoopbackCase
{
    orvel_test::Loopback shape;
    const char* alt_prefix;   // how the contract's alternates begin
    std::size_t told;         // lines telling that 127.0.0.1 has no port to give
    bool last_run = false;    // the last run's contract names loopback ports to take again
};

void PrintTo(const LoopbackCase& param, std::ostream* out)
{
    *out << orvel_test::loopback_name(param.shape) << (param.last_run ? " after a last run" : "");
}

class OrvelEyeTrackerControllerLoopbackTest : public OrvelEyeTrackerControllerTest,
                                              public ::testing::WithParamInterface<LoopbackCase>
{
};

}   // namespace

// The socket files serve games whatever the loopback holds: a machine offline, or whose loopback has lost
// 127.0.0.1, still has the client service; its contract then names the socket files in place of the loopback ports.
TEST_P(OrvelEyeTrackerControllerLoopbackTest, GamesAreServedAtTheSocketFilesWhateverTheLoopbackHolds)
{
    const LoopbackCase& param = GetParam();
    if (param.last_run) {
        client::SdkContract last_run;
        last_run.comms1_endpoint = (user_folder() / "comms1").string();
        last_run.comms2_endpoint = (user_folder() / "comms2").string();
        last_run.comms1_alt_endpoint = "tcp://127.0.0.1:41001";
        last_run.comms2_alt_endpoint = "tcp://127.0.0.1:41002";
        ASSERT_TRUE(client::write_sdk_contract(user_folder(), last_run));
    }
    const auto result = orvel_test::run_in_another_network_namespace(param.shape, [&](int out) {
        orvel_test::NetworkLogLines lines;
        try {
            start_controller();
        } catch (const std::exception& error) {
            orvel_test::tell(out, std::string("start failed: ") + error.what());
            return 2;
        }
        const auto contract = client::read_sdk_contract();
        if (!contract) {
            orvel_test::tell(out, "no contract");
            return 3;
        }
        orvel_test::tell(out, contract->comms1_alt_endpoint + "\n" + contract->comms2_alt_endpoint + "\n");
        if (contract->comms1_alt_endpoint.rfind(param.alt_prefix, 0) != 0
            || contract->comms2_alt_endpoint.rfind(param.alt_prefix, 0) != 0)
            return 4;
        const std::size_t told = lines.count("no port on 127.0.0.1");
        if (told != param.told || lines.count("of the last run is taken") != 0) {
            orvel_test::tell(out, "told " + std::to_string(told) + ": " + lines.take());
            return 5;
        }
        start_client();
        const bool received = publish_until_receiving();
        api.reset();
        controller.reset();
        return received ? 0 : 6;
    });
    if (!result)
        GTEST_SKIP() << "this account gets no network namespace of its own";
    EXPECT_EQ(result->status, 0) << result->out;
}

INSTANTIATE_TEST_SUITE_P(Cases, OrvelEyeTrackerControllerLoopbackTest, ::testing::Values(
    LoopbackCase{orvel_test::Loopback::Both, "tcp://127.0.0.1:", 0},
    LoopbackCase{orvel_test::Loopback::Down, "tcp://127.0.0.1:", 0},
    LoopbackCase{orvel_test::Loopback::Ipv4Only, "tcp://127.0.0.1:", 0},
    LoopbackCase{orvel_test::Loopback::Ipv6Only, "ipc://", 2},
    LoopbackCase{orvel_test::Loopback::Both, "tcp://127.0.0.1:", 0, true},
    LoopbackCase{orvel_test::Loopback::Ipv6Only, "ipc://", 2, true}),
    [](const auto& info) {
        return std::string(orvel_test::loopback_name(info.param.shape)) + (info.param.last_run ? "AfterALastRun" : "");
    });
