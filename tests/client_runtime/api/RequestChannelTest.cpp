#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "client_runtime/api/orvel_eye_tracker_utils.h"
#include "client_runtime/keys/application_curve_keys.h"
#include "client_runtime/keys/client_curve_keys.h"
#include "tests/client_runtime/support/CapturedStdout.h"
#include "tests/client_runtime/support/FakeApplication.h"
#include "tests/client_runtime/support/SignalStorm.h"
#include "tests/client_runtime/support/WireBuilders.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

using namespace corvane::orvel_eye_tracker;
using namespace std::chrono_literals;
namespace wire = orvel_test::wire;
namespace ser = corvane::serialization;
using orvel_test::FakeApplication;

namespace {

constexpr KZ_ORV_ViewportGeometry GEOMETRY{100, 0, 1099, 799};

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + orvel_test::load_scaled(timeout);
    while (Clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

// Records what reaches a listener, in order, as "status N" and "data".
class EventListener : public TrackingListener
{
public:
    void on_tracking_data_reception_status_changed(TrackingDataReceptionStatus status) override
    {
        std::lock_guard held(_lock);
        _events.push_back("status " + std::to_string(static_cast<int>(status)));
    }
    void on_tracking_state_set_update(const TrackingStateSet&, double) override
    {
        std::lock_guard held(_lock);
        if (_events.empty() || _events.back() != "data")
            _events.push_back("data");
    }
    std::vector<std::string> events() const
    {
        std::lock_guard held(_lock);
        return _events;
    }
    std::vector<std::string> statuses() const
    {
        std::vector<std::string> out;
        for (const auto& e : events())
            if (e != "data")
                out.push_back(e);
        return out;
    }

private:
    mutable std::mutex _lock;
    std::vector<std::string> _events;
};

// A runtime talking to a FakeApplication in the scratch folder over ipc:// with CurveZMQ.
class RequestChannelTest : public orvel_test::ScratchHomeTest {
protected:
    RequestChannelTest()
        : _folder(_scratch.path() / "app"),
          _comms("ORV_COMMS_FILE", (_folder / "orv_comms.json").string())
    {
        std::filesystem::create_directories(_folder);
    }
    ~RequestChannelTest() override
    {
        if (api)
            api->stop_receiving_tracking_data_on_listener(_listener_id);
        api.reset();
        testing_api::set_launcher(nullptr);
        private_ext::register_freetrack_program_profile_id(0, nullptr, nullptr);
    }

    void start_application()
    {
        app = std::make_unique<FakeApplication>(_folder);
        _scratch.write_file("app/orv_comms.json", app->contract_text());
    }
    void start_client()
    {
        api = std::make_unique<API>("Channel test", GEOMETRY);
        _listener_id = api->start_receiving_tracking_data_on_listener(&listener);
    }
    bool wait_for_session() { return wait_until([this] { return api->impl().session_established(); }, 10s); }
    TrackingDataReceptionStatus status() const { return api->get_tracking_data_reception_status(); }

    // Publishes frames until the client receives (a subscriber joins a little after connecting).
    bool publish_until_receiving(ser::Update frame = frame_at(1.0))
    {
        return wait_until(
            [&] {
                app->publish({frame});
                return status() == TrackingDataReceptionStatus::RECEIVING_TRACKING_DATA;
            },
            10s);
    }
    static ser::Update frame_at(double t)
    {
        ser::Update update = wire::tracking(t);
        wire::add_valid_user(update, 600, 400);
        return update;
    }

    std::filesystem::path _folder;
    orvel_test::ScopedEnv _comms;
    std::unique_ptr<FakeApplication> app;
    std::unique_ptr<API> api;
    EventListener listener;
    uint64_t _listener_id = 0;
};

}   // namespace

TEST(CurveSupportTest, TransportHasCurve)
{
    EXPECT_TRUE(zmq_has("curve"));
}

TEST_F(RequestChannelTest, HandshakeDescribesTheClient)
{
    start_application();
    start_client();
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_HANDSHAKING, 1, 10s));
    const ser::Request handshake = app->requests().front().request;
    EXPECT_EQ(handshake.client().pid(), ::getpid());
    EXPECT_EQ(handshake.handshake().friendly_name(), "Channel test");
    EXPECT_EQ(handshake.handshake().executable_full_path(), std::filesystem::canonical("/proc/self/exe").string());
    EXPECT_EQ(handshake.handshake().api_version().major(), 2);
    EXPECT_EQ(handshake.handshake().api_version().minor(), 2);
    EXPECT_EQ(handshake.handshake().api_version().patch(), 0);
    EXPECT_EQ(handshake.handshake().api_version().build(), 53089);
    EXPECT_EQ(handshake.handshake().viewport_geometry().point_00_x(), 100);
    EXPECT_EQ(handshake.handshake().viewport_geometry().point_11_y(), 799);
}

TEST_F(RequestChannelTest, StreamBringsStatusOneBeforeDataAndSilenceBringsZero)
{
    start_application();
    start_client();
    ASSERT_TRUE(wait_for_session());
    ASSERT_TRUE(publish_until_receiving());
    ASSERT_TRUE(wait_until([&] { return listener.events().size() >= 2; }, 5s));
    EXPECT_EQ(listener.events()[0], "status 1");
    EXPECT_EQ(listener.events()[1], "data");
    EXPECT_EQ(api->get_latest_tracking_state_set().user_state().timestamp_in_seconds, 1.0);

    const auto silent_since = Clock::now();
    ASSERT_TRUE(wait_until([&] { return status() == TrackingDataReceptionStatus::NOT_RECEIVING_TRACKING_DATA; }, 6s));
    const auto silence = Clock::now() - silent_since;
    EXPECT_GT(silence, 1500ms);
    EXPECT_LT(silence, 3500ms);
    EXPECT_EQ(api->get_latest_tracking_state_set().user_state().timestamp_in_seconds, -1.0);
    EXPECT_EQ(listener.statuses(), (std::vector<std::string>{"status 1", "status 0"}));
}

// Once the stream has gone quiet, the camera a game samples is no longer live either: no last pose with a running
// clock. When the stream comes back the camera starts from the new frames.
struct QuietStreamCase {
    const char* name;
    bool application_ends;   // else it runs on without publishing (tracking stopped)
};
class QuietStreamTest : public RequestChannelTest, public ::testing::WithParamInterface<QuietStreamCase> {};

TEST_P(QuietStreamTest, SampledCameraIsNoLongerLive)
{
    start_application();
    start_client();
    ASSERT_TRUE(wait_for_session());
    ser::Update turned = wire::tracking(1.0);
    wire::add_sim_camera(turned, true, 11, 5, 0.6f);
    ASSERT_TRUE(publish_until_receiving(turned));
    ASSERT_TRUE(wait_until([&] { return api->sample_smooth_sim_game_camera_state().timestamp_in_seconds > 0; }, 5s));

    if (GetParam().application_ends)
        app.reset();
    ASSERT_TRUE(wait_until([&] { return status() == TrackingDataReceptionStatus::NOT_RECEIVING_TRACKING_DATA; }, 6s));
    const KZ_ORV_SimGameCameraState quiet = api->sample_smooth_sim_game_camera_state();
    EXPECT_EQ(quiet.timestamp_in_seconds, -1.0);
    EXPECT_EQ(quiet.head_tracking_pose_component.roll_in_radians, 0.0f);
    EXPECT_EQ(api->get_latest_tracking_state_set().sim_game_camera_state().timestamp_in_seconds, -1.0);

    if (!app) {
        start_application();
        app->set_session_id(2);   // a new run
        ASSERT_TRUE(app->wait_for_requests(ser::RequestType_HANDSHAKING, 1, 20s));
    }
    ser::Update back = wire::tracking(9.0);
    wire::add_sim_camera(back, true, 11, 5, 0.1f);
    ASSERT_TRUE(publish_until_receiving(back));
    ASSERT_TRUE(wait_until([&] { return api->sample_smooth_sim_game_camera_state().timestamp_in_seconds > 0; }, 5s));
    EXPECT_FLOAT_EQ(api->sample_smooth_sim_game_camera_state().head_tracking_pose_component.roll_in_radians, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuietStreamTest, ::testing::Values(
    QuietStreamCase{"TrackingStops", false},
    QuietStreamCase{"ApplicationEnds", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
    const char* name;
    ser::ResponseStatus reply;
    std::vector<std::string> want;
};
class StartTrackingTest : public RequestChannelTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTrackingTest, StartRequestMovesStatus)
{
    start_application();
    app->set_start_status(GetParam().reply);
    start_client();
    ASSERT_TRUE(wait_for_session());
    api->attempt_starting_the_orvel_eye_tracker();
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_START_TRACKING_AND_API, 1, 5s));
    if (GetParam().reply == ser::ResponseStatus_OK) {
        ASSERT_TRUE(wait_until([&] { return listener.statuses().size() >= 1; }, 5s));
        ASSERT_TRUE(publish_until_receiving());
    }
    ASSERT_TRUE(wait_until([&] { return listener.statuses().size() >= 2; }, 5s));
    EXPECT_EQ(listener.statuses(), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartTrackingTest, ::testing::Values(
    StartCase{"Ok", ser::ResponseStatus_OK, {"status 2", "status 1"}},
    StartCase{"Failed", ser::ResponseStatus_FAILED, {"status 2", "status 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestChannelTest, StartWhileReceivingSendsNothing)
{
    start_application();
    start_client();
    ASSERT_TRUE(wait_for_session());
    ASSERT_TRUE(publish_until_receiving());
    api->attempt_starting_the_orvel_eye_tracker();
    api->recenter_sim_game_camera_end();   // queued after the start, so it shows the start was taken
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_END_RECENTER_SIM_GAME_CAMERA, 1, 5s));
    EXPECT_EQ(app->count(ser::RequestType_START_TRACKING_AND_API), 0u);
}

TEST_F(RequestChannelTest, SameTypeQueuedTwiceIsSentOnce)
{
    start_application();
    start_client();
    ASSERT_TRUE(wait_for_session());
    // A slow reply keeps the request thread busy while the same type is queued twice.
    app->set_responder([](const ser::Request& request, ser::Response&) {
        if (request.type() == ser::RequestType_UPDATE_VIEWPORT_GEOMETRY)
            std::this_thread::sleep_for(300ms);
        return true;
    });
    api->update_viewport_geometry({0, 0, 639, 479});
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_UPDATE_VIEWPORT_GEOMETRY, 1, 5s));
    EXPECT_TRUE(api->recenter_sim_game_camera_end());
    EXPECT_TRUE(api->recenter_sim_game_camera_end());
    api->update_viewport_geometry({0, 0, 799, 599});
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_UPDATE_VIEWPORT_GEOMETRY, 2, 5s));
    EXPECT_EQ(app->count(ser::RequestType_END_RECENTER_SIM_GAME_CAMERA), 1u);
    const auto requests = app->requests();
    EXPECT_EQ(requests.back().request.viewport_update().viewport_geometry().point_11_x(), 799);
}

struct MismatchCase {
    const char* name;
    std::function<void(ser::Response&)> spoil;
};
class ReplyMismatchTest : public RequestChannelTest, public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(ReplyMismatchTest, ForeignReplyRebuildsTheConnection)
{
    start_application();
    app->set_responder([](const ser::Request& request, ser::Response& response) {
        if (request.type() == ser::RequestType_END_RECENTER_SIM_GAME_CAMERA)
            GetParam().spoil(response);
        return true;
    });
    start_client();
    ASSERT_TRUE(wait_for_session());
    ASSERT_TRUE(api->recenter_sim_game_camera_end());
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_HANDSHAKING, 2, 5s));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplyMismatchTest, ::testing::Values(
    MismatchCase{"OtherPid", [](ser::Response& r) { r.mutable_client()->set_pid(r.client().pid() + 1); }},
    MismatchCase{"OtherType", [](ser::Response& r) { r.set_type(ser::RequestType_HEARTBEAT); }},
    MismatchCase{"NoClient", [](ser::Response& r) { r.clear_client(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestChannelTest, QueueingWithoutSessionFails)
{
    start_client();   // no application, no contract
    EXPECT_FALSE(api->impl().queue_request_type(ser::RequestType_END_RECENTER_SIM_GAME_CAMERA));
    EXPECT_FALSE(api->recenter_sim_game_camera_end());
}

struct FreetrackCase {
    const char* name;
    std::string table;
    uint64_t want;
};
class FreetrackTableTest : public RequestChannelTest, public ::testing::WithParamInterface<FreetrackCase> {};

TEST_P(FreetrackTableTest, PublishesTableThenGameId)
{
    start_application();
    app->set_responder([](const ser::Request& request, ser::Response& response) {
        if (request.type() == ser::RequestType_GET_FREETRACK_GAME_TABLE) {
            response.mutable_freetrack_game_table_response()->set_game_id(request.freetrack_game_table_request().game_id());
            response.mutable_freetrack_game_table_response()->set_table(GetParam().table);
        }
        return true;
    });
    std::atomic<int32_t> received{0};
    volatile uint64_t table = 0xFFFF;
    private_ext::register_freetrack_program_profile_id(1301, &received, &table);
    start_client();
    ASSERT_TRUE(wait_until([&] { return received.load(std::memory_order_acquire) == 1301; }, 10s));
    EXPECT_EQ(table, GetParam().want);
    EXPECT_EQ(app->requests().back().request.freetrack_game_table_request().game_id(), 1301u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreetrackTableTest, ::testing::Values(
    FreetrackCase{"SevenBytes", std::string("\1\2\3\4\5\6\7", 7), 0},
    FreetrackCase{"EightBytes", std::string("\1\2\3\4\5\6\7\10", 8), 0x0807060504030201ull},
    FreetrackCase{"NineBytes", std::string("\1\2\3\4\5\6\7\10\11", 9), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestChannelTest, BadStreamKeyBacksOffAndGoodHandshakeResumes)
{
    orvel_test::CapturedStdout out;
    start_application();
    app->set_stream_key_override(std::string(39, 'x'));
    start_client();
    ASSERT_TRUE(wait_for_session());
    const auto since = Clock::now();
    const auto cycles = [&] {
        const std::string log = out.text();
        size_t lines = 0;
        for (size_t at = log.find("Error listening to data: "); at != std::string::npos;
             at = log.find("Error listening to data: ", at + 1))
            ++lines;
        return lines;
    };
    std::this_thread::sleep_for(3s);   // the subject is how often the failing cycle repeats over time
    // A busy machine runs the cycles late: the third may need longer, and the growing pauses keep the count low.
    while (cycles() < 3 && Clock::now() < since + orvel_test::load_scaled(3s))
        std::this_thread::sleep_for(10ms);   // polling the captured output
    const size_t lines = cycles();
    EXPECT_GE(lines, 3u);
    EXPECT_LE(lines, 8u) << std::chrono::duration<double>(Clock::now() - since).count();

    // A good key in the next handshake: a foreign reply rebuilds the connection and the stream resumes.
    app->set_stream_key_override(std::nullopt);
    app->set_responder([](const ser::Request& request, ser::Response& response) {
        if (request.type() == ser::RequestType_END_RECENTER_SIM_GAME_CAMERA)
            response.set_type(ser::RequestType_HEARTBEAT);
        return true;
    });
    ASSERT_TRUE(api->recenter_sim_game_camera_end());
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_HANDSHAKING, 2, 5s));
    EXPECT_TRUE(publish_until_receiving());

    for (const std::string& key : {std::string(PUBLIC_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP.begin(),
                                               PUBLIC_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP.end()),
                                   std::string(PRIVATE_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP.begin(),
                                               PRIVATE_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP.end()),
                                   application_keys::COMMS1_PUBLIC_KEY, application_keys::COMMS1_SECRET_KEY})
        EXPECT_EQ(out.text().find(key), std::string::npos);
}

TEST_F(RequestChannelTest, UnauthorizedHandshakeKeepsStatusZeroAndHeartbeats)
{
    start_application();
    app->set_authorized(false);
    start_client();
    ASSERT_TRUE(wait_for_session());
    app->publish({frame_at(1.0)});
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_HEARTBEAT, 1, 7s));
    EXPECT_EQ(status(), TrackingDataReceptionStatus::NOT_RECEIVING_TRACKING_DATA);
    EXPECT_FALSE(api->impl().subscriber().is_receiving_data());
}

TEST_F(RequestChannelTest, IdleHeartbeatsEveryFiveSecondsAndReportConsumption)
{
    start_application();
    start_client();
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_HEARTBEAT, 2, 12s));
    const auto requests = app->requests();
    std::vector<FakeApplication::LoggedRequest> beats;
    for (const auto& logged : requests)
        if (logged.request.type() == ser::RequestType_HEARTBEAT)
            beats.push_back(logged);
    const auto gap = beats[1].at - beats[0].at;
    EXPECT_GT(gap, 4500ms);
    EXPECT_LT(gap, 5500ms);
    EXPECT_FALSE(beats[0].request.heartbeat().consuming_data());
    EXPECT_EQ(beats[0].request.heartbeat().viewport_geometry().point_11_x(), 1099);
}

TEST_F(RequestChannelTest, NewSessionIdBringsHandshakeAndNewRunParameters)
{
    start_application();
    start_client();
    ASSERT_TRUE(wait_for_session());
    ser::Update first_run = wire::tracking(1.0);
    wire::add_sim_camera(first_run, true, 11, 5, 0.6f);
    ASSERT_TRUE(publish_until_receiving(first_run));
    ASSERT_TRUE(wait_until([&] { return api->sample_smooth_sim_game_camera_state().timestamp_in_seconds > 0; }, 5s));
    EXPECT_FLOAT_EQ(api->sample_smooth_sim_game_camera_state().head_tracking_pose_component.roll_in_radians, 0.6f);

    // The application restarts: a new session id, its generations start again from 0.
    app->set_session_id(2);
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_HANDSHAKING, 2, 8s));
    ser::Update second_run = wire::tracking(2.0);
    auto* camera = wire::add_sim_camera(second_run, true, 22, 0, 0.6f);
    camera->mutable_params_container()->mutable_params()->set_global_translation_offset_in_hcs_x(0.5f);
    const KZ_ORV_SimGameCameraState zero_pose{1, 1.0, {}, {}, {}};
    ASSERT_TRUE(wait_until(
        [&] {
            app->publish({second_run});
            return api->compute_smooth_sim_game_camera_transform_parameters(zero_pose, 1, 1).x_in_meters == 0.5f;
        },
        8s));
}

TEST_F(RequestChannelTest, AutoStartLaunchesAfterThreeSecondsAndReachesReceiving)
{
    // A contract whose endpoints nobody serves yet; the fake launcher brings the application up.
    _scratch.write_file("app/orv_comms.json", FakeApplication::contract_text_for(_folder));
    std::mutex launched_lock;
    std::optional<Clock::time_point> launched_at;
    testing_api::set_launcher([&] {
        std::lock_guard held(launched_lock);
        launched_at = Clock::now();
        app = std::make_unique<FakeApplication>(_folder);
        _scratch.write_file("app/orv_comms.json", app->contract_text());
        return true;
    });
    start_client();
    const auto asked_at = Clock::now();
    api->attempt_starting_the_orvel_eye_tracker();
    ASSERT_TRUE(wait_until([&] { std::lock_guard held(launched_lock); return launched_at.has_value(); }, 10s));
    {
        std::lock_guard held(launched_lock);
        EXPECT_GE(*launched_at - asked_at, 3000ms);
        EXPECT_LE(*launched_at - asked_at, 3600ms);
    }
    ASSERT_TRUE(wait_until([&] { return listener.statuses().size() >= 1; }, 2s));
    EXPECT_EQ(listener.statuses()[0], "status 2");
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_START_TRACKING_AND_API, 1, 10s));
    ASSERT_TRUE(publish_until_receiving());
    EXPECT_EQ(listener.statuses(), (std::vector<std::string>{"status 2", "status 1"}));
}

// A game's own timers interrupt the request thread's waits: the handshake still waits for its reply, the launch
// still comes after three seconds, and a slow reply keeps the session.
TEST_F(RequestChannelTest, SignalsToTheRequestThreadLoseNeitherTheHandshakeNorTheLaunchNorTheSession)
{
    _scratch.write_file("app/orv_comms.json", FakeApplication::contract_text_for(_folder));
    std::mutex launched_lock;
    std::optional<Clock::time_point> launched_at;
    testing_api::set_launcher([&] {
        std::lock_guard held(launched_lock);
        launched_at = Clock::now();
        app = std::make_unique<FakeApplication>(_folder);
        app->set_responder([](const ser::Request&, ser::Response&) {
            std::this_thread::sleep_for(700ms);   // longer than one receive attempt
            return true;
        });
        _scratch.write_file("app/orv_comms.json", app->contract_text());
        return true;
    });
    orvel_test::SignalStorm storm("orv-request", 2ms);
    start_client();
    const auto asked_at = Clock::now();
    api->attempt_starting_the_orvel_eye_tracker();
    ASSERT_TRUE(wait_until([&] { std::lock_guard held(launched_lock); return launched_at.has_value(); }, 10s));
    {
        std::lock_guard held(launched_lock);
        EXPECT_GE(*launched_at - asked_at, 3000ms);
        EXPECT_LE(*launched_at - asked_at, 3600ms);
    }
    ASSERT_TRUE(wait_for_session());
    // Requests wait for their replies as heartbeats do; a lost session would clear the queue before the last.
    ASSERT_TRUE(api->impl().queue_request_type(ser::RequestType_START_RECENTER_SIM_GAME_CAMERA));
    ASSERT_TRUE(api->impl().queue_request_type(ser::RequestType_END_RECENTER_SIM_GAME_CAMERA));
    ASSERT_TRUE(api->impl().queue_request_type(ser::RequestType_UPDATE_VIEWPORT_GEOMETRY));
    ASSERT_TRUE(app->wait_for_requests(ser::RequestType_UPDATE_VIEWPORT_GEOMETRY, 1, 10s));
    EXPECT_EQ(app->count(ser::RequestType_HANDSHAKING), 1u);
}

TEST_F(RequestChannelTest, MissingSocketFilesBringTheAlternativeEndpoints)
{
    start_application();
    corvane::orvel_eye_tracker::SdkContract contract;
    contract.comms1_endpoint = (_scratch.path() / "gone/comms1").string();
    contract.comms2_endpoint = (_scratch.path() / "gone/comms2").string();
    contract.comms1_alt_endpoint = "ipc://" + app->comms1_path();
    contract.comms2_alt_endpoint = "ipc://" + app->comms2_path();
    _scratch.write_file("app/orv_comms.json", serialize_sdk_contract(contract));
    start_client();
    ASSERT_TRUE(wait_for_session());
    EXPECT_TRUE(publish_until_receiving());
}

TEST_F(RequestChannelTest, HeartbeatReportsRecentConsumption)
{
    start_application();
    start_client();
    ASSERT_TRUE(wait_for_session());
    // Taking the states every 50 ms keeps the client consuming when the next heartbeat goes out.
    ASSERT_TRUE(wait_until(
        [&] {
            api->get_latest_tracking_state_set();
            return app->count(ser::RequestType_HEARTBEAT) >= 1;
        },
        8s));
    const auto requests = app->requests();
    for (const auto& logged : requests) {
        if (logged.request.type() == ser::RequestType_HEARTBEAT) {
            EXPECT_TRUE(logged.request.heartbeat().consuming_data());
        }
    }
}

TEST_F(RequestChannelTest, FingerprintAsksOnceAndAnOlderReplyOnlyClearsThePendingRequest)
{
    start_application();
    // Shared with the responder, which can still run on the application's thread after this body returns.
    const auto answered_count = std::make_shared<std::atomic<int>>(0);
    std::atomic<int>& answered = *answered_count;
    app->set_responder([answered_count](const ser::Request& request, ser::Response& response) {
        if (request.type() != ser::RequestType_SEND_CURRENT_SIM_GAME_CAMERA_PARAMS)
            return true;
        std::this_thread::sleep_for(300ms);   // frames keep arriving while the request is pending
        auto* container = response.mutable_current_sim_game_camera_params()->mutable_params_container();
        container->mutable_fingerprint()->set_hash(99);
        container->mutable_fingerprint()->set_generation(4);   // older than the applied 5
        wire::fill_params(container->mutable_params());
        container->mutable_params()->set_global_translation_offset_in_hcs_x(0.5f);
        answered_count->fetch_add(1);
        return true;
    });
    start_client();
    ASSERT_TRUE(wait_for_session());
    ser::Update applied = wire::tracking(1.0);
    wire::add_sim_camera(applied, true, 11, 5, 0.6f);
    ASSERT_TRUE(publish_until_receiving(applied));

    ser::Update announced = wire::tracking(2.0);
    wire::add_sim_camera(announced, false, 22, 6, 0.6f);   // newer parameters, announced by fingerprint only
    ASSERT_TRUE(wait_until(
        [&] {
            app->publish({announced});
            return app->count(ser::RequestType_SEND_CURRENT_SIM_GAME_CAMERA_PARAMS) >= 1;
        },
        5s));
    for (int i = 0; i < 10 && answered.load() == 0; ++i) {
        app->publish({announced});
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(wait_until([&] { return answered.load() == 1; }, 5s));
    EXPECT_EQ(app->count(ser::RequestType_SEND_CURRENT_SIM_GAME_CAMERA_PARAMS), 1u);
    const KZ_ORV_SimGameCameraState zero_pose{1, 1.0, {}, {}, {}};
    EXPECT_EQ(api->compute_smooth_sim_game_camera_transform_parameters(zero_pose, 1, 1).x_in_meters, 0.0f);
    // The pending flag is cleared: the next announcement asks again.
    EXPECT_TRUE(wait_until(
        [&] {
            app->publish({announced});
            return app->count(ser::RequestType_SEND_CURRENT_SIM_GAME_CAMERA_PARAMS) >= 2;
        },
        5s));
}
