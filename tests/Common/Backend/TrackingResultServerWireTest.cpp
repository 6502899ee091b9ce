// Every byte that each output of the result server sends for a recorded run of frames (the SDK clients' stream,
// the OpenTrack datagrams, the legacy socket's records) against what it sent when the run was recorded, so a
// change to the per-frame road that peers would see fails here. ORVEL_RECORD_WIRE_BYTES=FILE records a new run
// into FILE instead.
#include "Common/Backend/tracking_result_server.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LoopbackTcp.h"
#include "tests/support/LoopbackUdp.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/comms/ClientCommsSubscriber.h"

namespace {

using corvane::oculith::TrackedPerson;
using corvane::oculith::TrackingEvent;
using corvane::oculith::Vector3D;
using namespace std::chrono_literals;

constexpr double FRAME_PERIOD_SEC = 1.0 / 30.0;   // the frames' timestamps
constexpr auto FRAME_SPACING = std::chrono::milliseconds(5);   // how fast they are sent

OculithScreenConfig screen(int width, int height)
{
    corvane::oculith::ScreenConfig config;
    config.resolution = {width, height};
    return OculithScreenConfig(OculithScreenDescription("W", "Display W"), config);
}

std::shared_ptr<const ScreenInfos> screens(int main_idx)
{
    return std::make_shared<const ScreenInfos>(
        std::vector<OculithScreenConfig>{screen(1920, 1080)}, std::vector<corvane::oculith_utils::Screen>{},
        QList<QPointer<QScreen>>{}, std::nullopt, main_idx, -1, main_idx, -1, std::vector<int>{}, std::vector<int>{},
        std::vector<int>{}, std::vector<int>{}, AffineTransform3D(), ScreenLayoutsMm{}, QList<QRect>{}, QList<QRect>{});
}

// Frame n of a head that turns and leans while the gaze sweeps the screen.
TrackedPerson person(int n, double eye_half_distance = 0.031)
{
    TrackedPerson p;
    p.tracking_info.head_pose.is_lost = false;
    const double turn = 0.02 * n - 0.3;
    p.tracking_info.head_pose.transform = AffineTransform3D(
        corvane::oculith::get_rotation_matrix_in_y(turn) * corvane::oculith::get_rotation_matrix_in_x(0.01 * (n % 7)),
        Vector3D{0.002 * n, -0.001 * n, 0.6 + 0.003 * (n % 5)});
    p.model.rigid_left_eye_center_in_hcs = {-eye_half_distance, 0.002, 0.0};
    p.model.rigid_right_eye_center_in_hcs = {eye_half_distance, 0.002, 0.0};
    const double x = 100.0 + 31.0 * n;
    const double y = 900.0 - 13.0 * n;
    corvane::oculith::ScreenGazeInfo gaze{0, x, y, x, y, corvane::oculith::TrackingConfidence::HIGH, false};
    p.tracking_info.screen_gaze = {gaze};
    p.tracking_info.unified_screen_gaze = {x, y, x, y, corvane::oculith::TrackingConfidence::MEDIUM, false};
    return p;
}

TrackingInfo frame(std::vector<TrackedPerson> people, double timestamp)
{
    TrackingEvent event;
    event.frame_index = static_cast<int64_t>(timestamp * 30.0);
    event.timestamp = timestamp;
    event.people = std::move(people);
    return TrackingInfo(0, {}, event, 0);
}

InGameCameraSensitivities sensitivities(double exponent, double stability)
{
    const SimGameCameraCurveMappingParams curve{1.2, 0.01, 0.8, exponent, 0.9};
    const SimGameCameraCurveMappingParams flat{0.5, 0.0, 1.0, 1.0, 1.0};
    return InGameCameraSensitivities(curve, curve, flat, curve, flat, curve, curve, flat, 0.6, 0.4, stability, 0.7,
                                     false);
}

std::string digest(const std::optional<std::string>& bytes)
{
    if (!bytes)
        return "none";
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : *bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%zu:%016llx", bytes->size(), static_cast<unsigned long long>(hash));
    return text;
}

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds idle_limit)
{
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(idle_limit);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

class TrackingResultServerWireTest : public orvel_test::ScratchHomeTest
{
protected:
    void SetUp() override
    {
        UserFolderManager::reset_for_testing();
        ASSERT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
        server = std::make_unique<TrackingResultServer>(screens(0), [](int) { return std::string(8, '\0'); }, 0);
        server->start_listening_api_requests([](const std::string&) { return true; }, [](bool) { return true; });
        ASSERT_TRUE(server->start());
        subscriber = std::make_unique<orvel_test::ClientCommsSubscriber>(
            UserFolderManager::userFolderPath(), "wire test");
        ASSERT_TRUE(wait_until([this] { return subscriber->session_established(); }, 10s))
            << testing::PrintToString(subscriber->errors());
        legacy = std::make_unique<orvel_test::LoopbackTcpClient>(server->tracking_communication_server()->port());
        ASSERT_TRUE(legacy->connected());
        ASSERT_TRUE(server->tracking_communication_server()->wait_for_clients(1, orvel_test::load_scaled(5s)));
        // The stream's subscription travels on ZeroMQ's threads: frames before it arrives are lost.
        for (int i = 0; i < 200 && subscriber->tracking_update_count() == 0; ++i) {
            server->send_update(frame({}, 0.0));
            (void)legacy->read_length_prefixed(5000);
            wait_until([this] { return subscriber->tracking_update_count() > 0; }, 20ms);
        }
        ASSERT_GT(subscriber->tracking_update_count(), 0u);
        _stream_seen = subscriber->tracking_update_count();
    }
    void TearDown() override
    {
        subscriber.reset();
        server.reset();
        UserFolderManager::reset_for_testing();
    }

    // Sends one frame and notes what each output sent for it.
    void send(const TrackingInfo& info)
    {
        // At a fast camera's pace: while sending, ZeroMQ takes in how far its readers got at most about once a
        // millisecond, so frames back to back would find the stream's short queue full and be dropped.
        std::this_thread::sleep_until(_next_send);
        _next_send = std::chrono::steady_clock::now() + FRAME_SPACING;
        server->send_update(info);
        std::optional<std::string> sdk;
        if (wait_until([this] { return subscriber->tracking_update_count() > _stream_seen; }, 5s))
            sdk = subscriber->tracking_update_bytes().at(_stream_seen);
        _stream_seen = subscriber->tracking_update_count();
        const auto record = legacy->read_length_prefixed(5000);
        std::ostringstream line;
        line << _frames++ << " sdk=" << digest(sdk) << " udp=" << digest(udp.receive_bytes(0)) << " legacy=" << digest(record);
        lines.push_back(line.str());
    }

    std::unique_ptr<TrackingResultServer> server;
    std::unique_ptr<orvel_test::ClientCommsSubscriber> subscriber;
    std::unique_ptr<orvel_test::LoopbackTcpClient> legacy;
    orvel_test::LoopbackUdpReceiver udp;
    std::vector<std::string> lines;

private:
    std::size_t _stream_seen = 0;
    int _frames = 0;
    std::chrono::steady_clock::time_point _next_send;
};

TEST_F(TrackingResultServerWireTest, EveryOutputSendsTheRecordedBytes)
{
    double t = 1.0;
    int n = 0;
    auto next = [&](std::vector<TrackedPerson> people) {
        send(frame(std::move(people), t));
        t += FRAME_PERIOD_SEC;
        ++n;
    };
    auto tracked = [&](int count) {
        for (int i = 0; i < count; ++i)
            next({person(n), person(n + 40)});   // only the first person counts
    };
    TrackedPerson lost_head = person(0);
    lost_head.tracking_info.head_pose.is_lost = true;
    TrackedPerson lost_gaze = person(3);
    lost_gaze.tracking_info.screen_gaze[0].is_lost = true;
    lost_gaze.tracking_info.unified_screen_gaze.is_lost = true;

    tracked(3);   // the SDK stream and the legacy socket only
    server->set_sensitivity_parameters(sensitivities(2.0, 0.8));
    tracked(3);
    next({lost_head});
    next({});
    next({lost_gaze});
    tracked(2);
    server->set_game_camera_output_configuration(true, true, udp.port());   // outputs join a running filter
    tracked(4);
    next({});   // the server's filter moves on, the outputs' waits
    next({lost_head});
    tracked(4);
    server->set_capturing_sim_game_camera_center_pose(true);
    tracked(3);
    server->set_capturing_sim_game_camera_center_pose(false);
    tracked(3);
    server->toggle_sim_game_camera_paused();
    tracked(2);
    server->toggle_sim_game_camera_paused();
    tracked(2);
    server->toggle_sim_game_camera_paused_to_zero();
    tracked(2);
    server->toggle_sim_game_camera_paused_to_zero();
    tracked(3);
    next({person(n, 0.034)});   // the eyes offset moves: a full parameter record
    tracked(2);
    server->_on_process_update_viewport_geometry_request({{100.0, 50.0}, {1100.0, 850.0}});
    tracked(3);
    server->update_screen_infos(screens(-1));   // no main screen: no gaze input
    tracked(2);
    server->update_screen_infos(screens(0));
    server->set_filter_diff_to_cutoff_freq_map_override(SimGameCameraCurveMappingParams{3.0, 0.0, 0.2, 3.0, 1.0});
    tracked(3);
    t -= 1.0;   // the clock steps back: the filters start again
    tracked(2);
    server->set_game_camera_output_configuration(false, false, udp.port());
    tracked(2);
    server->set_game_camera_output_configuration(false, true, udp.port());   // a new processor, a fresh state
    server->set_sensitivity_parameters(sensitivities(3.0, 0.5));
    tracked(4);
    next({});
    tracked(2);

    if (const char* record = std::getenv("ORVEL_RECORD_WIRE_BYTES")) {
        std::ofstream out(record);
        for (const auto& line : lines)
            out << line << '\n';
        GTEST_SKIP() << "recorded into " << record;
    }
    std::ifstream in(WIRE_BYTES_FILE);
    ASSERT_TRUE(in) << WIRE_BYTES_FILE;
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);)
        recorded.push_back(line);
    ASSERT_EQ(lines.size(), recorded.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], recorded[i]);
}

}   // namespace
