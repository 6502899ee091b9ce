#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "tests/client_runtime/support/CapturedStdout.h"
#include "tests/client_runtime/support/ClosedStandardDescriptors.h"
#include "tests/client_runtime/support/WireBuilders.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

using namespace corvane::orvel_eye_tracker;
namespace wire = orvel_test::wire;
namespace ser = corvane::serialization;

namespace {

constexpr KZ_ORV_ViewportGeometry GEOMETRY{100, 0, 1099, 799};

int thread_count()
{
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(dir))
            count += entry->d_name[0] != '.';
        ::closedir(dir);
    }
    return count;
}

// A joined thread can stay listed in /proc for a moment after its join: waits up to two seconds for the count.
int thread_count_settled_at(int expected)
{
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(2));
    int count = thread_count();
    while (count != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        count = thread_count();
    }
    return count;
}

// A runtime with no contract file: no connection is ever made, so the stream is driven by hand.
class APIImplTest : public orvel_test::ScratchHomeTest {
protected:
    APIImplTest() : _comms("ORV_COMMS_FILE", (_scratch.path() / "none/orv_comms.json").string()) {}

    bool deliver(const std::vector<ser::Update>& parts)
    {
        std::vector<std::string> bytes;
        for (const auto& part : parts)
            bytes.push_back(part.SerializeAsString());
        auto message = wire::multipart(bytes);
        return api->impl().deserialize_zmq_subscriber_multipart_message(message);
    }

    TrackingStateSet latest() { return api->get_latest_tracking_state_set(); }

    orvel_test::ScopedEnv _comms;
    std::unique_ptr<API> api = std::make_unique<API>("Test game", GEOMETRY);
};

}   // namespace

TEST_F(APIImplTest, StartsWithDefaultStates)
{
    const TrackingStateSet set = latest();
    EXPECT_EQ(set.user_state().struct_version, 1u);
    EXPECT_EQ(set.user_state().timestamp_in_seconds, -1.0);
    EXPECT_EQ(set.sim_game_camera_state().timestamp_in_seconds, -1.0);
    EXPECT_EQ(set.game_immersive_hud_state().timestamp_in_seconds, -1.0);
    EXPECT_EQ(set.foveated_rendering_state().timestamp_in_seconds, -1.0);
    EXPECT_EQ(api->get_tracking_data_reception_status(), TrackingDataReceptionStatus::NOT_RECEIVING_TRACKING_DATA);
    EXPECT_EQ(api->get_version().build, 53089);
    EXPECT_EQ(api->impl().pid(), ::getpid());
    EXPECT_EQ(api->impl().friendly_name(), "Test game");
}

struct StreamCase {
    const char* name;
    std::function<std::vector<ser::Update>()> parts;
    bool result;
    double want_user_timestamp;   // -1: nothing applied
};
class APIImplStreamTest : public APIImplTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(APIImplStreamTest, DecodesMessage)
{
    orvel_test::CapturedStdout out;
    EXPECT_EQ(deliver(GetParam().parts()), GetParam().result);
    EXPECT_EQ(latest().user_state().timestamp_in_seconds, GetParam().want_user_timestamp);
}

ser::Update valid_user_at(double t)
{
    ser::Update update = wire::tracking(t);
    wire::add_valid_user(update, 600, 400);
    return update;
}

INSTANTIATE_TEST_SUITE_P(Cases, APIImplStreamTest, ::testing::Values(
    StreamCase{"Tracking", [] { return std::vector{valid_user_at(5.0)}; }, true, 5.0},
    StreamCase{"MarkerForAnotherPid", [] { return std::vector{wire::client_marker(::getpid() + 1), valid_user_at(5.0)}; },
               true, -1.0},
    StreamCase{"MarkerForOwnPid", [] { return std::vector{wire::client_marker(::getpid()), valid_user_at(5.0)}; },
               true, 5.0},
    StreamCase{"MarkerLastAssignsNothing",
               [] { return std::vector{valid_user_at(5.0), wire::client_marker(::getpid())}; }, true, -1.0},
    StreamCase{"LaterTrackingPartWins", [] { return std::vector{valid_user_at(5.0), valid_user_at(6.0)}; }, true, 6.0},
    StreamCase{"InvalidUserState",
               [] {
                   ser::Update update = wire::tracking(5.0);
                   wire::add_valid_user(update, 1, 1)->set_is_valid(false);
                   return std::vector{update};
               },
               true, -1.0},
    StreamCase{"OtherTypeIgnored",
               [] {
                   ser::Update unspecified;
                   return std::vector{valid_user_at(5.0), unspecified};
               },
               true, -1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(APIImplTest, UnparseablePartLogsAndAppliesNothing)
{
    orvel_test::CapturedStdout out;
    auto message = wire::multipart({valid_user_at(5.0).SerializeAsString(), std::string("\x1a\x40\x09", 3)});
    EXPECT_FALSE(api->impl().deserialize_zmq_subscriber_multipart_message(message));
    EXPECT_NE(out.text().find(" ERROR:  ("), std::string::npos);
    EXPECT_NE(out.text().find("): Failed to parse update message\n"), std::string::npos) << out.text();
    EXPECT_EQ(latest().user_state().timestamp_in_seconds, -1.0);
}

TEST_F(APIImplTest, UsesFirstPersonOnly)
{
    ser::Update update = wire::tracking(5.0);
    wire::add_valid_user(update, 600, 400);
    wire::add_valid_user(update, 900, 100);
    ASSERT_TRUE(deliver({update}));
    EXPECT_EQ(latest().user_state().unified_screen_gaze.x, 600);
}

TEST_F(APIImplTest, UserStateFieldsAndViewportGaze)
{
    ser::Update update = wire::tracking(5.0);
    ser::UserState* user = wire::add_valid_user(update, 600, 200, ser::MEDIUM);
    user->mutable_head_pose()->mutable_transform()->mutable_rotation()->set_c_12(0.5f);
    user->mutable_head_pose()->set_track_session_uid(77);
    user->mutable_unified_screen_gaze()->set_unbounded_x(-20);
    ASSERT_TRUE(deliver({update}));
    const KZ_ORV_UserState state = latest().user_state();
    EXPECT_FLOAT_EQ(state.viewport_gaze.normalized_x, 0.5f);
    EXPECT_FLOAT_EQ(state.viewport_gaze.normalized_y, 0.25f);
    EXPECT_EQ(state.viewport_gaze.confidence, KZ_ORV_TRACKING_CONFIDENCE_MEDIUM);
    EXPECT_EQ(state.unified_screen_gaze.confidence, KZ_ORV_TRACKING_CONFIDENCE_MEDIUM);
    EXPECT_EQ(state.head_pose.confidence, KZ_ORV_TRACKING_CONFIDENCE_HIGH);
    EXPECT_EQ(state.head_pose.rotation[5], 0.5f);
    EXPECT_EQ(state.head_pose.translation[0], 0.25f);
    EXPECT_EQ(state.head_pose.track_session_uid, 77u);
    EXPECT_EQ(state.unified_screen_gaze.unbounded_x, -20);
}

struct FarViewportCase {
    const char* name;
    KZ_ORV_ViewportGeometry geometry;
    int gaze_x;
    int gaze_y;
    float want_x;
    float want_y;
};
class APIImplFarViewportTest : public APIImplTest, public ::testing::WithParamInterface<FarViewportCase> {};

// Corners whose distance, or whose distance to the gaze, does not fit in 32 bits.
TEST_P(APIImplFarViewportTest, ViewportGazeIsMeasuredWithoutOverflow)
{
    api->update_viewport_geometry(GetParam().geometry);
    ser::Update update = wire::tracking(5.0);
    wire::add_valid_user(update, GetParam().gaze_x, GetParam().gaze_y, ser::HIGH);
    ASSERT_TRUE(deliver({update}));
    const KZ_ORV_UserState state = latest().user_state();
    EXPECT_NEAR(state.viewport_gaze.normalized_x, GetParam().want_x, 1e-6f * std::fabs(GetParam().want_x) + 1e-6f);
    EXPECT_NEAR(state.viewport_gaze.normalized_y, GetParam().want_y, 1e-6f * std::fabs(GetParam().want_y) + 1e-6f);
}

constexpr int32_t I32_MIN = std::numeric_limits<int32_t>::min();
constexpr int32_t I32_MAX = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(Cases, APIImplFarViewportTest, ::testing::Values(
    FarViewportCase{"WholeRange", {I32_MIN, I32_MIN, I32_MAX, I32_MAX}, 0, 0, 0.5f, 0.5f},
    FarViewportCase{"WideSpan", {-2000000000, 0, 1999999999, 799}, 0, 200, 0.5f, 0.25f},
    FarViewportCase{"GazeFarLeftOfViewport", {2000000000, 0, 2000000999, 799}, -2000000000, 400, -4000000.0f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConfidenceCase {
    const char* name;
    int wire;
    KZ_ORV_TrackingConfidence want;
    bool normalized;
};
class APIImplConfidenceTest : public APIImplTest, public ::testing::WithParamInterface<ConfidenceCase> {};

TEST_P(APIImplConfidenceTest, MapsWireConfidence)
{
    ser::Update update = wire::tracking(5.0);
    wire::add_valid_user(update, 600, 400)->mutable_unified_screen_gaze()->set_confidence(
        static_cast<ser::TrackingConfidence>(GetParam().wire));
    ASSERT_TRUE(deliver({update}));
    EXPECT_EQ(latest().user_state().unified_screen_gaze.confidence, GetParam().want);
    EXPECT_EQ(latest().user_state().viewport_gaze.normalized_x != 0.0f, GetParam().normalized);
}

INSTANTIATE_TEST_SUITE_P(Cases, APIImplConfidenceTest, ::testing::Values(
    ConfidenceCase{"Unspecified", 0, KZ_ORV_TRACKING_CONFIDENCE_LOST_TRACKING, false},
    ConfidenceCase{"Lost", 1, KZ_ORV_TRACKING_CONFIDENCE_LOST_TRACKING, false},
    ConfidenceCase{"Low", 2, KZ_ORV_TRACKING_CONFIDENCE_LOW, true},
    ConfidenceCase{"Medium", 3, KZ_ORV_TRACKING_CONFIDENCE_MEDIUM, true},
    ConfidenceCase{"High", 4, KZ_ORV_TRACKING_CONFIDENCE_HIGH, true},
    ConfidenceCase{"OutOfRange", 9, KZ_ORV_TRACKING_CONFIDENCE_LOST_TRACKING, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(APIImplTest, OlderStatesGoStaleAfterOneSecond)
{
    ser::Update first = wire::tracking(10.0);
    wire::add_valid_user(first, 600, 400);
    wire::add_sim_camera(first, false, 1, 0, 0.0f);
    first.mutable_tracking_update()->mutable_people(0)->mutable_game_immersive_hud()->set_is_valid(true);
    ASSERT_TRUE(deliver({first}));
    ASSERT_TRUE(deliver({valid_user_at(11.0)}));
    EXPECT_EQ(latest().sim_game_camera_state().timestamp_in_seconds, 10.0);
    ASSERT_TRUE(deliver({valid_user_at(11.5)}));
    EXPECT_EQ(latest().user_state().timestamp_in_seconds, 11.5);
    EXPECT_EQ(latest().sim_game_camera_state().timestamp_in_seconds, -1.0);
    EXPECT_EQ(latest().game_immersive_hud_state().timestamp_in_seconds, -1.0);
    EXPECT_EQ(latest().sim_game_camera_state().head_tracking_pose_component.roll_in_radians, 0.4f);
}

// Times that go back (the tracker's camera started afresh) leave the states of before as far behind as ones that
// are older: they go stale after a second either way, not once the new times have caught up.
TEST_F(APIImplTest, StatesGoStaleWhenTimesGoBackMoreThanOneSecond)
{
    struct Case
    {
        const char* name;
        double first;
        double next;
        bool stale;
    };
    const Case cases[] = {
        {"the same time", 10.0, 10.0, false},
        {"half a second back", 10.0, 9.5, false},
        {"a second back", 10.0, 9.0, false},
        {"two seconds back", 10.0, 8.0, true},
        {"an hour back", 3610.0, 10.0, true},
        {"back to zero", 10.0, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        api.reset();
        api = std::make_unique<API>("Test game", GEOMETRY);
        ser::Update first = wire::tracking(c.first);
        wire::add_valid_user(first, 600, 400);
        wire::add_sim_camera(first, false, 1, 0, 0.0f);
        first.mutable_tracking_update()->mutable_people(0)->mutable_game_immersive_hud()->set_is_valid(true);
        ASSERT_TRUE(deliver({first}));
        ASSERT_TRUE(deliver({valid_user_at(c.next)}));
        EXPECT_EQ(latest().user_state().timestamp_in_seconds, c.next);
        EXPECT_EQ(latest().sim_game_camera_state().timestamp_in_seconds, c.stale ? -1.0 : c.first);
        EXPECT_EQ(latest().game_immersive_hud_state().timestamp_in_seconds, c.stale ? -1.0 : c.first);
    }
}

TEST_F(APIImplTest, PeopleWithoutStatesStillAdvanceTimestamp)
{
    ASSERT_TRUE(deliver({valid_user_at(5.0)}));
    double last = 5.0;
    EXPECT_FALSE(api->wait_for_new_tracking_state_set(last, 0));
    ser::Update empty_person = wire::tracking(5.5);
    empty_person.mutable_tracking_update()->add_people();
    ASSERT_TRUE(deliver({empty_person}));
    EXPECT_TRUE(api->wait_for_new_tracking_state_set(last, 0));
    EXPECT_EQ(last, 5.5);
    EXPECT_EQ(latest().user_state().timestamp_in_seconds, 5.0);
}

TEST_F(APIImplTest, WaitTimesOutWithoutUpdateAndWakesOnOne)
{
    double last = -1.0;
    const auto start = Clock::now();
    EXPECT_FALSE(api->wait_for_new_tracking_state_set(last, 100));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(last, -1.0);
    std::thread producer([this] { deliver({valid_user_at(7.0)}); });
    EXPECT_TRUE(api->wait_for_new_tracking_state_set(last, 10000));
    producer.join();
    EXPECT_EQ(last, 7.0);
}

TEST_F(APIImplTest, SampleNeedsParamsAndInput)
{
    EXPECT_EQ(api->sample_smooth_sim_game_camera_state().timestamp_in_seconds, -1.0);
    ser::Update fingerprint_only = wire::tracking(1.0);
    wire::add_sim_camera(fingerprint_only, false, 5, 1, 0.6f);
    ASSERT_TRUE(deliver({fingerprint_only}));
    EXPECT_EQ(api->sample_smooth_sim_game_camera_state().timestamp_in_seconds, -1.0);
}

TEST_F(APIImplTest, ParamsAndInputDriveTheLocalFilter)
{
    ser::Update update = wire::tracking(1.0);
    auto* camera = wire::add_sim_camera(update, true, 5, 1, 0.6f);
    wire::set_curve(camera->mutable_params_container()->mutable_params()->mutable_head_roll_map(), 2, 0.1f, 1.1f, 2, 1);
    ASSERT_TRUE(deliver({update}));
    const KZ_ORV_SimGameCameraState sample = api->sample_smooth_sim_game_camera_state();
    EXPECT_GT(sample.timestamp_in_seconds, 0.0);
    EXPECT_EQ(sample.head_tracking_pose_component.roll_in_radians, 1.0f);
    const auto eye = api->compute_smooth_sim_game_camera_transform_parameters(sample, 1.0f, 0.0f);
    EXPECT_EQ(eye.roll_in_radians, sample.eye_tracking_pose_component.roll_in_radians);
    EXPECT_EQ(eye.yaw_in_radians, sample.eye_tracking_pose_component.yaw_in_radians);

    // An older generation with other parameters is not applied.
    ser::Update older = wire::tracking(1.1);
    auto* older_camera = wire::add_sim_camera(older, true, 6, 0, 0.6f);
    wire::set_curve(older_camera->mutable_params_container()->mutable_params()->mutable_head_roll_map(), 1, 0, 1, 1, 1);
    ASSERT_TRUE(deliver({older}));
    ASSERT_TRUE(deliver({wire::recenter_now()}));
    EXPECT_EQ(api->sample_smooth_sim_game_camera_state().head_tracking_pose_component.roll_in_radians, 0.0f);
}

namespace {

struct RecordingListener : TrackingListener {
    std::vector<TrackingDataReceptionStatus> statuses;
    std::vector<double> timestamps;
    double user_timestamp_in_set = 0.0;
    void on_tracking_data_reception_status_changed(TrackingDataReceptionStatus status) override
    {
        statuses.push_back(status);
    }
    void on_tracking_state_set_update(const TrackingStateSet& set, double timestamp) override
    {
        timestamps.push_back(timestamp);
        user_timestamp_in_set = set.user_state().timestamp_in_seconds;
    }
};

}   // namespace

TEST_F(APIImplTest, ListenersGetUpdatesUntilUnregisteredAndIdsAreNotReused)
{
    RecordingListener first;
    RecordingListener second;
    const uint64_t first_id = api->start_receiving_tracking_data_on_listener(&first);
    const uint64_t second_id = api->start_receiving_tracking_data_on_listener(&second);
    EXPECT_NE(first_id, second_id);
    ASSERT_TRUE(deliver({valid_user_at(3.0)}));
    api->stop_receiving_tracking_data_on_listener(first_id);
    api->stop_receiving_tracking_data_on_listener(first_id);   // unknown now: ignored
    ASSERT_TRUE(deliver({valid_user_at(4.0)}));
    EXPECT_EQ(first.timestamps, std::vector<double>{3.0});
    EXPECT_EQ(second.timestamps, (std::vector<double>{3.0, 4.0}));
    EXPECT_EQ(second.user_timestamp_in_set, 4.0);
    EXPECT_TRUE(first.statuses.empty());   // no status report on registration
    api->stop_receiving_tracking_data_on_listener(second_id);
    EXPECT_GT(api->start_receiving_tracking_data_on_listener(&first), second_id);
}

TEST_F(APIImplTest, SecondApiSharesTheRuntimeAndIgnoresItsName)
{
    const std::string long_name(300, 'x');
    API second(long_name.c_str(), KZ_ORV_ViewportGeometry{0, 0, 199, 99});
    EXPECT_EQ(&second.impl(), &api->impl());
    EXPECT_EQ(api->impl().viewport_geometry().point_11_x, 199);
    EXPECT_EQ(api->impl().friendly_name(), "Test game");
    api.reset();
    ASSERT_TRUE(second.get_latest_tracking_state_set().user_state().struct_version == 1);
    EXPECT_EQ(second.impl().friendly_name(), "Test game");
}

TEST_F(APIImplTest, ViewportOfZeroSizeIsIgnored)
{
    api->update_viewport_geometry({5, 5, 5, 5});
    EXPECT_EQ(api->impl().viewport_geometry().point_11_x, 1099);
}

TEST_F(APIImplTest, RecenterStartNeedsReceivingAndQueueNeedsSession)
{
    EXPECT_FALSE(api->recenter_sim_game_camera_start());
    EXPECT_FALSE(api->recenter_sim_game_camera_end());
    EXPECT_FALSE(api->impl().queue_request_type(ser::RequestType_HEARTBEAT));
}

struct NameCase {
    const char* name;
    std::string friendly_name;
    const char* error;   // nullptr: accepted
};
class APIImplNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(APIImplNameTest, ChecksFriendlyNameOnCreation)
{
    orvel_test::ScopedEnv comms("ORV_COMMS_FILE", "/nonexistent/orv_comms.json");
    if (GetParam().error == nullptr) {
        EXPECT_NO_THROW(API(GetParam().friendly_name.c_str(), GEOMETRY));
        return;
    }
    try {
        API api(GetParam().friendly_name.c_str(), GEOMETRY);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, APIImplNameTest, ::testing::Values(
    NameCase{"Exactly200Bytes", std::string(200, 'n'), nullptr},
    NameCase{"Utf8", "Jeu \xc3\xa9t\xc3\xa9 \xf0\x9f\x8e\xae", nullptr},
    NameCase{"Empty", "", nullptr},
    NameCase{"Over200Bytes", std::string(201, 'n'), "Friendly name exceeds 200 bytes"},
    NameCase{"ByteFF", "bad\xff", "Friendly name is not a valid UTF-8 string"},
    NameCase{"Overlong", "\xc0\xaf", "Friendly name is not a valid UTF-8 string"},
    NameCase{"Surrogate", "\xed\xa0\x80", "Friendly name is not a valid UTF-8 string"},
    NameCase{"AboveMaximum", "\xf4\x90\x80\x80", "Friendly name is not a valid UTF-8 string"},
    NameCase{"CutSequence", "ok\xe2\x82", "Friendly name is not a valid UTF-8 string"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(APIImplLifecycleTest, LastHandleJoinsThreadsAndANewOneStartsAfresh)
{
    orvel_test::ScopedEnv comms("ORV_COMMS_FILE", "/nonexistent/orv_comms.json");
    // ThreadSanitizer starts a helper thread along with a process's first thread: let that happen before counting,
    // and let the joined thread leave the task list (under ThreadSanitizer the count stays one higher).
    const int before_first_thread = thread_count();
    std::thread([] {}).join();
    const int baseline = thread_count_settled_at(before_first_thread);
    {
        API api("first", GEOMETRY);
        EXPECT_GT(thread_count(), baseline);
    }
    EXPECT_EQ(thread_count_settled_at(baseline), baseline);
    EXPECT_FALSE(APIImpl::living());
    API again("second", GEOMETRY);
    EXPECT_EQ(again.impl().friendly_name(), "second");
}

// A game's data callback mixes its camera with the handle-free transform while the game thread destroys its last
// handle: the runtime must be gone when that destroy returns, and never be destroyed inside the callback.
TEST_F(APIImplTest, LastDestroyEndsTheRuntimeWhileACallbackComputesTheStaticTransform)
{
    struct Computing : TrackingListener {
        std::weak_ptr<APIImpl> watched;
        std::atomic<bool> started{false};
        std::atomic<bool> destroyed{false};
        void on_tracking_data_reception_status_changed(TrackingDataReceptionStatus) override {}
        void on_tracking_state_set_update(const TrackingStateSet&, double) override
        {
            const KZ_ORV_SimGameCameraState state{1, 1.0, {0.1f, 0.2f, 0.3f, 1, 2, 3}, {1, 1, 1, 1, 1, 1}, {}};
            started = true;
            while (!destroyed && !watched.expired())
                API::compute_sim_game_camera_transform_parameters(state, 1.0f, 1.0f);
        }
    };
    for (int round = 0; round < 20; ++round) {
        if (!api)
            api = std::make_unique<API>("Test game", GEOMETRY);
        Computing listener;
        listener.watched = APIImpl::living();
        api->start_receiving_tracking_data_on_listener(&listener);
        std::atomic<bool> callback_done{false};
        bool outlived = false;
        std::thread game([&] {
            while (!listener.started)
                std::this_thread::yield();
            api.reset();
            // Held here until the callback ends, so a runtime that outlived its handle ends on this thread.
            const std::shared_ptr<APIImpl> survivor = listener.watched.lock();
            outlived = survivor != nullptr;
            listener.destroyed = true;
            while (!callback_done)
                std::this_thread::yield();
        });
        ser::Update update = wire::tracking(5.0 + round);
        wire::add_valid_user(update, 600, 200, ser::HIGH);
        deliver({update});
        callback_done = true;
        game.join();
        ASSERT_FALSE(outlived) << "round " << round;
    }
}

TEST(APIImplLifecycleTest, StaticTransformWithoutRuntimeMixesWeights)
{
    ASSERT_FALSE(APIImpl::living());
    const KZ_ORV_SimGameCameraState state{1, 1.0, {0.1f, 0.2f, 0.3f, 1, 2, 3}, {1, 1, 1, 1, 1, 1}, {}};
    const auto t = API::compute_sim_game_camera_transform_parameters(state, 2.0f, -1.0f);
    EXPECT_FLOAT_EQ(t.roll_in_radians, 0.2f);
    EXPECT_FLOAT_EQ(t.z_in_meters, 6.0f);
}

// A game started with standard descriptors closed: the runtime's own descriptors (the contract file, the context's
// event descriptors, the sockets) must not take those numbers, or the game's output and error would reach them.
struct GameClosedCase {
    const char* name;
    std::vector<int> closed;
};

class APIImplClosedStandardDescriptorsTest : public ::testing::TestWithParam<GameClosedCase> {};

TEST_P(APIImplClosedStandardDescriptorsTest, RuntimeTakesNoneOfTheirNumbers)
{
    orvel_test::ScratchFolder scratch;
    orvel_test::ScopedEnv comms("ORV_COMMS_FILE", (scratch.path() / "none/orv_comms.json").string());
    std::vector<std::string> seen;
    {
        orvel_test::ClosedStandardDescriptors closed(GetParam().closed);
        API api("Closed streams game", GEOMETRY);
        for (const int fd : GetParam().closed)
            seen.push_back(orvel_test::ClosedStandardDescriptors::target_of(fd));
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], "/dev/null") << "descriptor " << GetParam().closed[i];
}

INSTANTIATE_TEST_SUITE_P(Cases, APIImplClosedStandardDescriptorsTest, ::testing::Values(
    GameClosedCase{"Input", {0}},
    GameClosedCase{"Output", {1}},
    GameClosedCase{"Error", {2}},
    GameClosedCase{"All", {0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });
