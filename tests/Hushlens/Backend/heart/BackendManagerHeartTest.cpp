#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include <corvane/oculith/geometry.h>
#include <corvane/streaming/scenario.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "Common/Utils/OS/os_session_event_test_source.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/comms/ClientCommsSubscriber.h"
#include "tests/support/heart/BackendHeartRun.h"

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using orvel_test::BackendHeartRun;
using orvel_test::ClientCommsSubscriber;

// Sanitizer builds run the same road several times slower; only the normal build holds the frame budget.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool SANITIZED_BUILD = true;
#else
constexpr bool SANITIZED_BUILD = false;
#endif

constexpr char CLIENT_NAME[] = "Heart test client";

// The face of the default scenario holds one pose in every frame.
corvane::oculith::AffineTransform3D synthetic_face_pose()
{
    const auto script = corvane::streaming::default_scenario().script;
    for (const auto& keyframe : script)
        EXPECT_TRUE(std::equal(std::begin(keyframe.head), std::end(keyframe.head), std::begin(script.front().head)));
    const double* head = script.front().head;
    using namespace corvane::oculith;
    return AffineTransform3D(get_rotation_matrix_in_y(head[0]) * get_rotation_matrix_in_x(head[1]) *
                                 get_rotation_matrix_in_z(head[2]),
                             {head[3], head[4], head[5]});
}

void expect_pose(const ClientCommsSubscriber::HeadPose& got, const corvane::oculith::AffineTransform3D& want)
{
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(got.rotation[i], want.rotation.rows[i / 3][i % 3], 1e-5) << "rotation entry " << i;
    EXPECT_NEAR(got.translation[0], want.translation.x, 1e-5);
    EXPECT_NEAR(got.translation[1], want.translation.y, 1e-5);
    EXPECT_NEAR(got.translation[2], want.translation.z, 1e-5);
}

class BackendManagerHeartTest : public orvel_test::ScratchHomeTest
{
protected:
    void SetUp() override
    {
        UserFolderManager::reset_for_testing();
        user_folder = BackendHeartRun::prepare_user_folder();
        ASSERT_FALSE(user_folder.empty());
        // The longest ipc path the transport takes.
        ASSERT_LT(("ipc://" + user_folder + "/comms1").size(), 107u);
        ctx();   // the process-wide camera layer and its thread live as long as the process
        threads_before = BackendHeartRun::thread_names();
        heart = std::make_unique<BackendHeartRun>();
    }

    void TearDown() override
    {
        subscriber.reset();
        heart.reset();
        UserFolderManager::reset_for_testing();
    }

    // Drivers and camera set, the result server listening, a client with its session; the tracker not requested.
    void start_heart_with_subscriber()
    {
        ASSERT_TRUE(heart->activate_drivers());
        heart->apply_synthetic_camera();
        heart->start_result_server();
        subscriber = std::make_unique<ClientCommsSubscriber>(user_folder, CLIENT_NAME);
        ASSERT_TRUE(BackendHeartRun::process_events_until(
            [this] { return subscriber->session_established(); }, orvel_test::load_scaled(20s)))
            << testing::PrintToString(subscriber->errors());
    }

    bool wait_for_updates(std::size_t count)
    {
        return BackendHeartRun::process_events_until(
            [this, count] { return subscriber->tracking_update_count() >= count; }, orvel_test::load_scaled(30s));
    }

    // After terminate: the endpoints are gone and every thread the run started has ended, except the idle
    // worker of the camera device object that the connection manager keeps allocated until it is destroyed.
    void expect_clean_terminate()
    {
        heart->terminate();
        EXPECT_TRUE(heart->terminated());
        subscriber.reset();
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(user_folder) / "comms1"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(user_folder) / "comms2"));
        expect_thread_count(threads_before.size() + 1);
        const std::vector<std::string> names = BackendHeartRun::thread_names();
        EXPECT_EQ(std::count(names.begin(), names.end(), std::string("dev-SYN-WEBCAM-")), 1)
            << testing::PrintToString(names);
        heart.reset();
        expect_thread_count(threads_before.size());
    }

    // Names can lag behind a thread's start, so the count is compared; the names help to read a failure.
    void expect_thread_count(std::size_t expected)
    {
        EXPECT_TRUE(BackendHeartRun::process_events_until(
            [expected] { return BackendHeartRun::thread_names().size() == expected; }, orvel_test::load_scaled(10s)))
            << "before the run: " << testing::PrintToString(threads_before)
            << "\nnow: " << testing::PrintToString(BackendHeartRun::thread_names());
    }

    orvel_test::ScopedEnv scenario{"CORVANE_STREAMING_SCENARIO", ORVEL_SYNTHETIC_WEBCAM_SCENARIO};
    std::string user_folder;
    std::vector<std::string> threads_before;
    std::unique_ptr<BackendHeartRun> heart;
    std::unique_ptr<ClientCommsSubscriber> subscriber;
};

// The tracking road without a result server: camera layer, tracking manager and engine stand-ins behind the
// real manager.
TEST_F(BackendManagerHeartTest, TheSyntheticCameraIsTrackedWhileTheTrackerIsRequested)
{
    ASSERT_TRUE(heart->activate_drivers());
    ASSERT_FALSE(heart->published_guids().empty());
    EXPECT_EQ(heart->published_guids().back(), IOS_DEVICE_KZ_GUID);
    // Before the tracker is requested the camera is not open, so its camera models are unknown and the apply's
    // re-initialisation answers false; the request re-initialises once the camera runs.
    heart->apply_synthetic_camera();
    ASSERT_TRUE(heart->set_tracker_requested(true));
    EXPECT_TRUE(BackendHeartRun::process_events_until(
        [this] { return heart->result_count() >= 10; }, orvel_test::load_scaled(20s)));

    // A session lock stops the camera, so no result arrives while locked; the unlock starts it again.
    OSSessionEventTestSource::deliver_session_lock();
    BackendHeartRun::process_events_for(300ms);
    const std::size_t locked_from = heart->result_count();
    BackendHeartRun::process_events_for(500ms);
    EXPECT_EQ(heart->result_count(), locked_from);
    OSSessionEventTestSource::deliver_session_unlock();
    EXPECT_TRUE(BackendHeartRun::process_events_until(
        [this, locked_from] { return heart->result_count() >= locked_from + 5; }, orvel_test::load_scaled(20s)));

    EXPECT_TRUE(heart->set_tracker_requested(false));
    EXPECT_THAT(heart->usages(), ElementsAre(DeviceUsage::DevicesOpen, DeviceUsage::DevicesOpenAndUsedForTracking,
                                             DeviceUsage::DevicesClosed));
    heart->terminate();
    const std::size_t after_terminate = heart->result_count();
    BackendHeartRun::process_events_for(300ms);
    EXPECT_LE(heart->result_count(), after_terminate + 1);
}

// The tracked webcam unplugged and a camera plugged in: the main window applies the stored camera again only when
// that one connects. Results come again only for the stored camera back while the tracker is still requested and
// no other failure had stopped it.
struct ReplugCase {
    const char* name;
    bool tracked;                   // the tracker requested before the unplug
    bool stream_error;              // the camera failed so before the unplug
    bool switched_off_meanwhile;    // the tracker no longer requested while unplugged
    const char* plugged_guid;       // the camera plugged in after the unplug
    bool tracked_again;
};

TEST_F(BackendManagerHeartTest, TheTrackedCameraPluggedBackIsTrackedAgain)
{
    constexpr const char* STORED = BackendHeartRun::SYNTHETIC_WEBCAM_GUID;
    constexpr const char* OTHER = "SYN-WEBCAM-0002";
    const ReplugCase cases[] = {
        // name                              tracked stream_error switched_off plugged  tracked_again
        {"plugged back into the same port",  true,   false,       false,       STORED,  true},
        {"a stream error before the unplug", true,   true,        false,       STORED,  false},
        {"unplugged while not tracking",     false,  false,       false,       STORED,  false},
        {"another camera plugged",           true,   false,       false,       OTHER,   false},
        {"switched off while unplugged",     true,   false,       true,        STORED,  false},
    };
    corvane::streaming::testing::SyntheticCameras cameras(ctx());
    for (const ReplugCase& row : cases) {
        SCOPED_TRACE(row.name);
        heart = std::make_unique<BackendHeartRun>();
        ASSERT_TRUE(heart->activate_drivers());
        heart->apply_synthetic_camera();
        if (row.tracked) {
            ASSERT_TRUE(heart->set_tracker_requested(true));
            ASSERT_TRUE(BackendHeartRun::process_events_until(
                [this] { return heart->result_count() >= 10; }, orvel_test::load_scaled(20s)));
        }
        if (row.stream_error) {
            cameras.fail(STORED, corvane::streaming::DeviceFailureType::STREAM_ERROR);
            cameras.wait_idle();
        }

        cameras.unplug(STORED);
        cameras.wait_idle();
        BackendHeartRun::process_events_for(300ms);
        const std::size_t unplugged_at = heart->result_count();
        if (row.switched_off_meanwhile) {
            EXPECT_TRUE(heart->set_tracker_requested(false));
        }
        const bool stored_back = std::string(row.plugged_guid) == STORED;
        if (stored_back)
            cameras.plug(std::string(STORED));
        else
            cameras.plug(DeviceDescriptor{Driver::V4L2_WEBCAM, 1, "Other Webcam", OTHER});
        cameras.wait_idle();
        BackendHeartRun::process_events_for(100ms);
        if (stored_back)
            heart->apply_synthetic_camera();

        if (row.tracked_again) {
            EXPECT_TRUE(BackendHeartRun::process_events_until(
                [this, unplugged_at] { return heart->result_count() >= unplugged_at + 5; },
                orvel_test::load_scaled(20s)))
                << "results: " << heart->result_count() << ", at the unplug: " << unplugged_at;
        } else {
            BackendHeartRun::process_events_for(orvel_test::load_scaled(1500ms));
            EXPECT_EQ(heart->result_count(), unplugged_at);
        }
        heart->terminate();
        heart.reset();
        if (!stored_back) {
            cameras.unplug(OTHER);
            cameras.plug(std::string(STORED));
        }
        cameras.wait_idle();
    }
}

TEST_F(BackendManagerHeartTest, AClientReceivesTheSyntheticFacePoseThroughTheResultServer)
{
    ASSERT_TRUE(heart->activate_drivers());
    ASSERT_FALSE(heart->published_guids().empty());
    EXPECT_EQ(heart->published_guids().back(), IOS_DEVICE_KZ_GUID);
    heart->apply_synthetic_camera();
    EXPECT_TRUE(heart->start_result_server());
    subscriber = std::make_unique<ClientCommsSubscriber>(user_folder, CLIENT_NAME);
    ASSERT_TRUE(BackendHeartRun::process_events_until(
        [this] { return subscriber->session_established(); }, orvel_test::load_scaled(20s)))
        << testing::PrintToString(subscriber->errors());

    ASSERT_TRUE(heart->set_tracker_requested(true));
    // Applied again with the camera running, the re-initialisation finds its camera models.
    EXPECT_TRUE(heart->apply_synthetic_camera());
    const std::size_t measured_from = heart->result_count();
    ASSERT_TRUE(wait_for_updates(60));
    const std::vector<BackendHeartRun::Result> results = heart->results();
    const std::vector<ClientCommsSubscriber::TrackingUpdate> updates = subscriber->tracking_updates();
    EXPECT_TRUE(heart->set_tracker_requested(false));
    EXPECT_THAT(heart->usages(), ElementsAre(DeviceUsage::DevicesOpen, DeviceUsage::DevicesOpenAndUsedForTracking,
                                             DeviceUsage::DevicesClosed));

    // Frames the road dropped leave gaps in the camera's frame numbers; a restarted camera counts afresh.
    std::size_t first = measured_from;
    for (std::size_t i = measured_from + 1; i < results.size(); ++i)
        if (results[i].frame_index <= results[i - 1].frame_index)
            first = i;
    ASSERT_GT(results.size(), first + 1);
    const double frames = static_cast<double>(results.back().frame_index - results[first].frame_index + 1);
    const double delivered = static_cast<double>(results.size() - first);
    if (!SANITIZED_BUILD) {
        EXPECT_GE(delivered / frames, 0.8) << delivered << " results for " << frames << " frames";
    }

    const corvane::oculith::AffineTransform3D face = synthetic_face_pose();
    for (std::size_t i = 0; i < updates.size(); ++i) {
        SCOPED_TRACE("update " + std::to_string(i));
        if (i > 0) {
            EXPECT_GT(updates[i].timestamp, updates[i - 1].timestamp);
        }
        const auto result = std::find_if(results.begin(), results.end(), [&](const BackendHeartRun::Result& r) {
            return r.timestamp == updates[i].timestamp;
        });
        ASSERT_NE(result, results.end()) << "no result at " << updates[i].timestamp;
        ASSERT_TRUE(result->head_found);
        EXPECT_TRUE(updates[i].user_valid);
        EXPECT_FALSE(updates[i].head.lost);
        expect_pose(updates[i].head, face);
        expect_pose(updates[i].head, result->head);
    }
    EXPECT_TRUE(subscriber->errors().empty()) << testing::PrintToString(subscriber->errors());
    expect_clean_terminate();
}

TEST_F(BackendManagerHeartTest, AClientThatAsksForTrackingGetsTheTrackerStarted)
{
    start_heart_with_subscriber();
    EXPECT_FALSE(heart->manager().is_tracker_active_for_features_usage());

    subscriber->request_start_tracking();
    ASSERT_TRUE(BackendHeartRun::process_events_until(
        [this] { return subscriber->start_reply().has_value(); }, orvel_test::load_scaled(20s)));
    EXPECT_EQ(subscriber->start_reply(), ClientCommsSubscriber::Reply::OK);
    EXPECT_THAT(heart->client_requests(), ElementsAre(CLIENT_NAME));
    EXPECT_TRUE(heart->manager().is_tracker_active_for_features_usage());
    EXPECT_TRUE(wait_for_updates(10));

    // Asked again while tracking: answered at once.
    subscriber->request_start_tracking();
    ASSERT_TRUE(BackendHeartRun::process_events_until(
        [this] { return subscriber->start_reply().has_value(); }, orvel_test::load_scaled(20s)));
    EXPECT_EQ(subscriber->start_reply(), ClientCommsSubscriber::Reply::OK);
    EXPECT_EQ(heart->client_requests().size(), 2u);
    EXPECT_THAT(heart->usages(), ElementsAre(DeviceUsage::DevicesOpen, DeviceUsage::DevicesOpenAndUsedForTracking));
    expect_clean_terminate();
}

TEST_F(BackendManagerHeartTest, NothingIsPublishedWhileTheSessionIsLocked)
{
    start_heart_with_subscriber();
    ASSERT_TRUE(heart->set_tracker_requested(true));
    ASSERT_TRUE(wait_for_updates(10));

    OSSessionEventTestSource::deliver_session_lock();
    // Frames taken before the lock may still be on their way through the engine.
    std::size_t quiet_at = 0;
    EXPECT_TRUE(BackendHeartRun::process_events_until(
        [&] {
            const std::size_t now = subscriber->tracking_update_count();
            BackendHeartRun::process_events_for(300ms);
            quiet_at = subscriber->tracking_update_count();
            return quiet_at == now;
        },
        orvel_test::load_scaled(10s)));
    const std::size_t results_when_quiet = heart->result_count();
    BackendHeartRun::process_events_for(500ms);
    EXPECT_EQ(subscriber->tracking_update_count(), quiet_at);
    EXPECT_EQ(heart->result_count(), results_when_quiet);

    OSSessionEventTestSource::deliver_session_unlock();
    EXPECT_TRUE(wait_for_updates(quiet_at + 10));
    EXPECT_TRUE(heart->set_tracker_requested(false));
    EXPECT_THAT(heart->usages(), ElementsAre(DeviceUsage::DevicesOpen, DeviceUsage::DevicesOpenAndUsedForTracking,
                                             DeviceUsage::DevicesClosed));
    expect_clean_terminate();
}


// An apply that fails for a main screen that is not there stops the tracking manager; the stored camera and screen
// applied again afterwards are tracked again, whether the tracker stayed requested or was switched off and on
// meanwhile.
TEST_F(BackendManagerHeartTest, TheStoredCameraAppliedAgainAfterAFailedApplyIsTrackedAgain)
{
    for (const bool switched_off_and_on : {false, true}) {
        SCOPED_TRACE(switched_off_and_on ? "switched off and on after the failed apply" : "kept requested");
        heart = std::make_unique<BackendHeartRun>();
        ASSERT_TRUE(heart->activate_drivers());
        heart->apply_synthetic_camera();
        ASSERT_TRUE(heart->set_tracker_requested(true));
        ASSERT_TRUE(BackendHeartRun::process_events_until(
            [this] { return heart->result_count() >= 10; }, orvel_test::load_scaled(20s)));

        EXPECT_FALSE(heart->manager().set_webcam_screen_and_camera_pose_parameters(
            DeviceConfig(BackendHeartRun::SYNTHETIC_WEBCAM_GUID, "Synthetic Webcam", false, "", false,
                         NetworkConnectionMode::USB, ""),
            "NO-SUCH-SCREEN", 0, CameraPosition::Top));
        if (switched_off_and_on) {
            EXPECT_TRUE(heart->set_tracker_requested(false));
        }
        // With the camera closed the apply cannot read its camera models; the request that opens it re-initialises.
        const bool applied = heart->apply_synthetic_camera();
        if (switched_off_and_on) {
            EXPECT_TRUE(heart->set_tracker_requested(true));
        } else {
            EXPECT_TRUE(applied);
        }
        BackendHeartRun::process_events_for(100ms);
        const std::size_t applied_at = heart->result_count();
        EXPECT_TRUE(BackendHeartRun::process_events_until(
            [this, applied_at] { return heart->result_count() >= applied_at + 5; }, orvel_test::load_scaled(10s)))
            << "results: " << heart->result_count() << ", at the apply: " << applied_at;
        heart->terminate();
        heart.reset();
    }
}
}   // namespace
