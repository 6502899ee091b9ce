#pragma once
#include <mutex>
#include <thread>
#include <vector>

#include <corvane/network/network_tracker.h>
#include <corvane/oculith/engine.h>
#include <corvane/oculith/synthetic_truth.h>
#include <corvane/streaming/streaming.h>

#include "Corvane/Core/engine_utils/oculith_tracker.h"

namespace engine_test {

using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;
namespace phones = corvane::network::testing;
namespace probe = corvane::oculith::testing;

struct RecordingListener : TrackerListener
{
    void on_track_ready(const corvane::oculith::TrackingEvent& event) override
    {
        std::lock_guard held(lock);
        events.push_back(event);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<corvane::oculith::TrackingEvent> snapshot()
    {
        std::lock_guard held(lock);
        return events;
    }
    std::mutex lock;
    std::vector<corvane::oculith::TrackingEvent> events;
    std::vector<std::thread::id> threads;
};

inline corvane::streaming::DeviceFrame frame(corvane::oculith::SyntheticTruth truth, bool depth = false,
                                             double timestamp = 0.0)
{
    Image2d texture = Image2d::create(64, 48, PixelFormat::R8G8B8_UINT);
    corvane::oculith::encode_synthetic_truth(truth, texture.bytes);
    std::optional<Image2d> depth_image;
    if (depth)
        depth_image = Image2d::create(64, 48, PixelFormat::R32_SFLOAT);
    return corvane::streaming::DeviceFrame(texture, depth_image, timestamp, std::nullopt, std::nullopt);
}

inline OculithScreenConfig screen_config(const std::string& uid, int width = 1920, int height = 1080)
{
    return OculithScreenConfig(OculithScreenDescription(uid, "Screen " + uid),
                               corvane::oculith::ScreenConfig{{width, height}, 0.53, 0.30, AffineTransform3D()});
}

inline KzCameras camera_pair(bool depth = false)
{
    KzCameras cameras;
    cameras.texture_cam = corvane::streaming::make_synthetic_kz_camera(64, 48);
    if (depth)
        cameras.depth_cam = corvane::streaming::make_synthetic_kz_camera(64, 48);
    return cameras;
}

inline const char* PHONE = "10.9.8.7";

inline DummyDeviceForRemoteTracker phone_device(NetworkErrorHandler handler = nullptr, const std::string& host = PHONE)
{
    return DummyDeviceForRemoteTracker(NetworkTrackerConfig(host, 8888, 8889, 8890), std::nullopt, std::move(handler));
}

}   // namespace engine_test
