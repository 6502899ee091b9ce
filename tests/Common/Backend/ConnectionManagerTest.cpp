#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <corvane/network/network_tracker.h>
#include <corvane/streaming/device_impl.h>
#include <corvane/streaming/streaming.h>

#include "Common/Backend/connection_manager.h"
#include "tests/Common/Backend/LogCapture.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OutsideTextRows.h"
#include "tests/support/ScratchFolder.h"

namespace {

using corvane::streaming::DeviceFailureType;
namespace synthetic = corvane::streaming::testing;
namespace phones = corvane::network::testing;

const std::string WEBCAM = "SYN-WEBCAM-0001";

// What the owner's eight callbacks saw, in order.
struct Owner {
    std::mutex lock;
    std::vector<std::string> events;
    std::vector<std::vector<DeviceInfo>> lists;
    std::vector<KzCameras> frame_cameras;
    std::function<void()> on_frame;
    std::function<void()> on_devices;   // runs inside devices_updated_cb

    void note(const std::string& event)
    {
        std::lock_guard held(lock);
        events.push_back(event);
    }
    std::vector<std::string> snapshot()
    {
        std::lock_guard held(lock);
        return events;
    }

    ConnectionManager::Callbacks callbacks()
    {
        return {
            .devices_updated_cb = [this](const std::vector<DeviceInfo>& list) {
                std::unique_lock held(lock);
                lists.push_back(list);
                events.push_back("devices " + std::to_string(list.size()));
                held.unlock();
                if (on_devices)
                    on_devices();
            },
            .connection_cb = [this](const DeviceInfo& info) { note("connected " + info.descriptor().guid); },
            .new_frame_cb = [this](const KzCameras& cameras, const DeviceFrame&) {
                {
                    std::lock_guard held(lock);
                    frame_cameras.push_back(cameras);
                }
                note("frame");
                if (on_frame)
                    on_frame();
            },
            .failure_cb = [this](const DeviceInfo& info, DeviceFailureType) { note("failure " + info.descriptor().guid); },
            .disconnection_cb = [this](const DeviceInfo& info) { note("disconnected " + info.descriptor().guid); },
            .independent_device_new_frame_cb = [this](const DeviceFrame&) { note("preview frame"); },
            .independent_device_failure_cb = [this](const DeviceInfo& info, DeviceFailureType) {
                note("preview failure " + info.descriptor().guid);
            },
            .independent_device_disconnection_cb = [this](const DeviceInfo& info) {
                note("preview disconnected " + info.descriptor().guid);
            },
        };
    }
};

DeviceConfig config_for(const std::string& guid, const std::string& format = "640x480@30",
                        NetworkConnectionMode mode = NetworkConnectionMode::USB)
{
    return DeviceConfig(guid, guid, false, format, false, mode, "");
}

class ConnectionManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { phones::SimulatedPhones::reset(); }
    void TearDown() override
    {
        _manager.reset();
        _cameras.reset();
        _context.reset();
        phones::SimulatedPhones::reset();
    }

    ConnectionManager& manager(const std::string& scenario = "{\"frames\": \"manual\"}",
                               ConnectionManager::Sleeper sleeper = [](double) {})
    {
        _context = std::make_unique<Context>(_scratch.write_file("scenario.json", scenario));
        _cameras = std::make_unique<synthetic::SyntheticCameras>(*_context);
        _manager = std::make_unique<ConnectionManager>(_owner.callbacks(), std::move(sleeper), _context.get());
        return *_manager;
    }

    ConnectionManager& webcam_working(const std::string& scenario = "{\"frames\": \"manual\"}")
    {
        auto& m = manager(scenario);
        EXPECT_TRUE(m.activate_drivers({Driver::V4L2_WEBCAM}));
        EXPECT_TRUE(m.set_working_devices({config_for(WEBCAM)}, AffineTransform3D()));
        EXPECT_TRUE(m.start_working_devices());
        return m;
    }

    orvel_test::ScratchFolder _scratch;
    LogCapture _log;
    Owner _owner;
    std::unique_ptr<Context> _context;
    std::unique_ptr<synthetic::SyntheticCameras> _cameras;
    std::unique_ptr<ConnectionManager> _manager;
};

TEST_F(ConnectionManagerTest, EveryCallbackIsRequired)
{
    auto callbacks = _owner.callbacks();
    callbacks.failure_cb = nullptr;
    _context = std::make_unique<Context>(_scratch.write_file("s.json", "{}"));
    EXPECT_THROW(ConnectionManager(callbacks, nullptr, _context.get()), std::invalid_argument);
}

// --- frame delivery ---

TEST_F(ConnectionManagerTest, WorkingFramesCarryTheDeviceCamerasWhenTheFrameHasNone)
{
    auto& m = webcam_working("{\"frames\": \"manual\", \"frame_carries_cameras\": false}");
    _cameras->pump(WEBCAM, 2);
    std::lock_guard held(_owner.lock);
    ASSERT_EQ(_owner.frame_cameras.size(), 2u);
    EXPECT_EQ(_owner.frame_cameras[0].texture_cam->resolution.width, 640);
    EXPECT_FALSE(_owner.frame_cameras[0].depth_cam);
    (void)m;
}

TEST_F(ConnectionManagerTest, BusyLockDropsTheFrameWithADebugLine)
{
    auto& m = webcam_working();
    std::promise<void> entered;
    std::promise<void> release;
    auto released = release.get_future().share();
    _owner.on_devices = [&] {
        entered.set_value();
        released.wait();
    };
    std::thread gui([&] { m.refresh_available_devices(); });   // holds the lock inside its callback
    entered.get_future().wait();
    _cameras->pump(WEBCAM, 1);
    release.set_value();
    gui.join();
    const auto during = _owner.snapshot();
    EXPECT_EQ(std::count(during.begin(), during.end(), "frame"), 0);
    EXPECT_EQ(_log.count_containing("DEBUG ConnectionManager: Could not acquire lock for frame: " + WEBCAM), 1u);
    _cameras->pump(WEBCAM, 1);   // the next frame goes through
    const auto events = _owner.snapshot();
    EXPECT_EQ(std::count(events.begin(), events.end(), "frame"), 1);
}

TEST_F(ConnectionManagerTest, FrameWithoutAnyTextureCameraIsDropped)
{
    auto& m = manager("{\"frames\": \"manual\", \"frame_carries_cameras\": false}");
    m.activate_drivers({Driver::V4L2_WEBCAM});
    m.set_working_devices({config_for(WEBCAM)}, AffineTransform3D());
    auto device = _context->create_device(_context->list_devices().front());   // never connected: no camera
    const corvane::streaming::DeviceFrame frame(
        corvane::oculith_utils::Image2d::create(4, 4, corvane::oculith_utils::PixelFormat::R8G8B8_UINT), std::nullopt,
        0.0, std::nullopt, std::nullopt);
    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    m.on_frame_ready(*device, frame);
    Logger::ENABLE_DEBUG_FRAME_LOG = false;
    EXPECT_EQ(_log.count_containing("ConnectionManager: got frame"), 0u);
    const auto events = _owner.snapshot();
    EXPECT_EQ(std::count(events.begin(), events.end(), "frame"), 0);
}

TEST_F(ConnectionManagerTest, SharedDeviceGivesWorkingThenPreviewFrameBeforeDone)
{
    auto& m = webcam_working();
    ASSERT_TRUE(m.set_independent_device(config_for(WEBCAM)));
    EXPECT_EQ(m.independent_device(), m.independent_device());
    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    _cameras->pump(WEBCAM, 1);
    Logger::ENABLE_DEBUG_FRAME_LOG = false;
    const auto events = _owner.snapshot();
    const auto frame = std::find(events.begin(), events.end(), "frame");
    ASSERT_NE(frame, events.end());
    EXPECT_EQ(*std::next(frame), "preview frame");
    const auto lines = _log.lines();
    const auto working = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
        return l.find("working device on_frame_ready") != std::string::npos; });
    const auto preview = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
        return l.find("preview device on_frame_ready") != std::string::npos; });
    const auto done = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
        return l.find("ConnectionManager: done") != std::string::npos; });
    EXPECT_TRUE(working < preview && preview < done);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FRAMEDEBUG ConnectionManager: got frame 640x480"), lines.end());
}

// --- drivers ---

TEST_F(ConnectionManagerTest, WebcamStartsLastAndTheCallersListKeepsItsOrder)
{
    auto& m = manager("{\"frames\": \"manual\", \"drivers\": [\"V4L2_WEBCAM\", \"NETWORK_DEVICE\"]}");
    const std::vector<Driver> drivers = {Driver::V4L2_WEBCAM, Driver::NETWORK_DEVICE};
    ASSERT_TRUE(m.activate_drivers(drivers));
    EXPECT_EQ(drivers, (std::vector<Driver>{Driver::V4L2_WEBCAM, Driver::NETWORK_DEVICE}));
    std::vector<std::string> started;
    for (const auto& call : _cameras->calls()) {
        if (call.call == "start_driver")
            started.push_back(call.subject);
    }
    EXPECT_EQ(started, (std::vector<std::string>{"NETWORK_DEVICE", "V4L2_WEBCAM"}));
    EXPECT_EQ(_log.count_containing("driver activation has waited the first listing for 0.0 seconds"), 1u);
    EXPECT_EQ(_log.count_containing("waiting driver"), 0u);
    EXPECT_EQ(_owner.lists.size(), 1u);   // the listing passed on during the start; none from the activation
}

TEST_F(ConnectionManagerTest, EmptyDriverListSucceedsWithOneEmptyList)
{
    auto& m = manager();
    ASSERT_TRUE(m.activate_drivers({}));
    EXPECT_EQ(_owner.snapshot(), std::vector<std::string>{"devices 0"});
    EXPECT_EQ(_log.count_containing("waiting driver"), 0u);
}

TEST_F(ConnectionManagerTest, FirstFailingDriverStopsThemAll)
{
    auto& m = manager("{\"frames\": \"manual\", \"drivers\": [\"V4L2_WEBCAM\"]}");
    EXPECT_FALSE(m.activate_drivers({Driver::REALSENSE, Driver::V4L2_WEBCAM}));
    std::vector<std::string> calls;
    for (const auto& call : _cameras->calls())
        calls.push_back(call.call + " " + call.subject);
    EXPECT_EQ(calls, (std::vector<std::string>{"start_driver REALSENSE", "stop_driver REALSENSE", "stop_driver V4L2_WEBCAM"}));
    EXPECT_EQ(_log.count_containing("could not start Driver.REALSENSE"), 1u);
    EXPECT_EQ(_log.count_containing("drivers activation failed"), 1u);
    EXPECT_TRUE(_owner.snapshot().empty());
    EXPECT_TRUE(m.get_available_devices().empty());
}

TEST_F(ConnectionManagerTest, NoWebcamWaitsFiftyOneStepsThenTimesOut)
{
    int sleeps = 0;
    auto& m = manager("{\"frames\": \"manual\", \"devices\": []}", [&](double seconds) {
        EXPECT_EQ(seconds, 0.1);
        ++sleeps;
    });
    ASSERT_TRUE(m.activate_drivers({Driver::V4L2_WEBCAM}));
    EXPECT_EQ(sleeps, 51);
    EXPECT_EQ(_log.count_containing("ConnectionManager._activate_drivers_nolock: waiting driver"), 51u);
    EXPECT_EQ(_log.count_containing("driver activation has timed out"), 1u);
    EXPECT_EQ(_owner.snapshot(), std::vector<std::string>{"devices 0"});
    // Held back after the time-out until an update holds a webcam, then passed on.
    _cameras->refresh_listing();
    _cameras->wait_idle();
    EXPECT_EQ(_owner.snapshot().size(), 1u);
    _cameras->plug(DeviceDescriptor{Driver::NETWORK_DEVICE, 0, "Other", "OTHER-1"});
    _cameras->wait_idle();
    EXPECT_EQ(_owner.snapshot().size(), 1u);
    _cameras->plug(DeviceDescriptor{Driver::V4L2_WEBCAM, 0, "Late cam", "LATE-1"});
    _cameras->wait_idle();
    EXPECT_EQ(_owner.snapshot().back(), "devices 1");
}

TEST_F(ConnectionManagerTest, ListingAQuarterSecondLateEndsTheWaitInRealTime)
{
    auto& m = manager("{\"frames\": \"manual\", \"listing\": 250}", nullptr);
    ASSERT_TRUE(m.activate_drivers({Driver::V4L2_WEBCAM}));
    const auto waits = _log.count_containing("waiting driver");
    EXPECT_GE(waits, 2u);
    EXPECT_LT(waits, 51u);
    EXPECT_EQ(_log.count_containing("driver activation has waited the first listing for"), 1u);
}

TEST_F(ConnectionManagerTest, DeactivatingTwiceStopsNothingTheSecondTime)
{
    auto& m = manager();
    m.activate_drivers({Driver::V4L2_WEBCAM});
    m.deactivate_drivers();
    const auto after_first = _cameras->calls().size();
    m.deactivate_drivers();
    EXPECT_EQ(_cameras->calls().size(), after_first);
    EXPECT_FALSE(m.is_device_available(WEBCAM));
}

TEST_F(ConnectionManagerTest, SupportedDriversFallBackToTheirOwnName)
{
    auto& m = manager("{\"drivers\": [\"V4L2_WEBCAM\", \"UNKNOWN\"]}");
    EXPECT_EQ(m.get_supported_drivers(),
              (std::vector<DriverInfo>{DriverInfo("Webcam (V4L2)", Driver::V4L2_WEBCAM), DriverInfo("UNKNOWN", Driver::UNKNOWN)}));
    EXPECT_EQ(_log.count_containing("WARNING"), 1u);
}

// --- discovery and hot-plug ---

TEST_F(ConnectionManagerTest, AvailabilityFollowsTheActiveDrivers)
{
    auto& m = manager("{\"frames\": \"manual\", \"list_unstarted_drivers\": true}");
    EXPECT_FALSE(m.is_device_available(WEBCAM));   // listed by the layer, driver not active
    m.activate_drivers({Driver::V4L2_WEBCAM});
    EXPECT_TRUE(m.is_device_available(WEBCAM));
    const auto devices = m.get_available_devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(record_text(devices), "[DeviceInfo(descriptor=DeviceDescriptor(driver=Driver.V4L2_WEBCAM, device_id=0, "
                                    "friendly_name='Synthetic Webcam', guid='SYN-WEBCAM-0001'), formats=['640x480@30', "
                                    "'1280x720@30', '1280x720@60'])]");
    m.refresh_available_devices();
    m.refresh_available_devices();
    EXPECT_EQ(_owner.lists.at(_owner.lists.size() - 1), _owner.lists.at(_owner.lists.size() - 2));
}

TEST_F(ConnectionManagerTest, UpdatesPassUnfilteredOnceTheWebcamListed)
{
    auto& m = manager("{\"frames\": \"manual\", \"list_unstarted_drivers\": true, \"drivers\": [\"V4L2_WEBCAM\", \"NETWORK_DEVICE\"]}");
    _cameras->refresh_listing();   // before any activation: logged, not passed on
    _cameras->wait_idle();
    EXPECT_TRUE(_owner.snapshot().empty());
    m.activate_drivers({Driver::V4L2_WEBCAM});
    _cameras->plug(DeviceDescriptor{Driver::REALSENSE, 0, "Depth", "DEPTH-1"});
    _cameras->wait_idle();
    std::lock_guard held(_owner.lock);
    EXPECT_EQ(_owner.lists.back().size(), 2u);   // a device of a driver that is not active, passed on
}

TEST_F(ConnectionManagerTest, ReplugMarksTheWorkingDeviceOnceAndTheNextSetRecreatesIt)
{
    auto& m = webcam_working();
    const auto before = m.get_working_device_camera_params();
    _cameras->unplug(WEBCAM);
    _cameras->plug(WEBCAM);
    _cameras->unplug(WEBCAM);
    _cameras->plug(WEBCAM);
    _cameras->wait_idle();
    EXPECT_EQ(m.working_devices_requiring_reinitialization(), std::set<std::string>{WEBCAM});
    const auto events = _owner.snapshot();
    EXPECT_EQ(std::count(events.begin(), events.end(), "connected " + WEBCAM), 2);
    const auto appended = _log.count_containing("Appending working device:");
    ASSERT_TRUE(m.set_working_devices({config_for(WEBCAM)}, AffineTransform3D()));
    EXPECT_EQ(_log.count_containing("Appending working device:"), appended + 1);
    EXPECT_TRUE(m.working_devices_requiring_reinitialization().empty());
    (void)before;
}

TEST_F(ConnectionManagerTest, PreviewUnplugCallsBackThenClearsThenReportsDisconnection)
{
    auto& m = manager();
    m.activate_drivers({Driver::V4L2_WEBCAM});
    ASSERT_TRUE(m.set_independent_device(config_for(WEBCAM)));
    const auto preview = m.independent_device();
    bool set_during_callback = false;
    _owner.on_devices = nullptr;
    auto callbacks = _owner.callbacks();
    _cameras->unplug(WEBCAM);
    _cameras->wait_idle();
    (void)set_during_callback;
    (void)callbacks;
    const auto events = _owner.snapshot();
    const auto first = std::find(events.begin(), events.end(), "preview disconnected " + WEBCAM);
    ASSERT_NE(first, events.end());
    EXPECT_EQ(*std::next(first), "disconnected " + WEBCAM);
    EXPECT_EQ(m.independent_device(), nullptr);
    EXPECT_EQ(m.second_destruction_safety(), preview);
    EXPECT_EQ(_log.count_containing("preview device disconnection event None"), 1u);
}

struct FailureCase { const char* name; bool working; bool preview; std::vector<std::string> events; };
class RuntimeFailureTest : public ConnectionManagerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RuntimeFailureTest, ReachesTheRightCallbacks)
{
    auto& m = manager();
    m.activate_drivers({Driver::V4L2_WEBCAM});
    if (GetParam().working) {
        m.set_working_devices({config_for(WEBCAM)}, AffineTransform3D());
        m.start_working_devices();
    }
    if (GetParam().preview) {
        m.set_independent_device(config_for(WEBCAM));
        m.start_independent_device();
    }
    auto other = _context->create_device(_context->list_devices().front());
    if (!GetParam().working && !GetParam().preview) {
        other->register_listener(&m);
        other->connect();
        other->start();
    }
    const auto before = _owner.snapshot().size();
    _cameras->fail(WEBCAM, DeviceFailureType::STREAM_ERROR);
    _cameras->wait_idle();
    auto events = _owner.snapshot();
    events.erase(events.begin(), events.begin() + static_cast<long>(before));
    EXPECT_EQ(events, GetParam().events);
    EXPECT_FALSE(m.working_devices_start_requested());
    if (GetParam().preview) {
        EXPECT_NE(m.independent_device(), nullptr);
        EXPECT_EQ(m.first_destruction_safety(), m.independent_device());
    }
    EXPECT_EQ(_log.count_containing("ConnectionManager: device encountered runtime failure DeviceFailureType.STREAM_ERROR " + WEBCAM), 1u);
    other->unregister_listener(&m);
}

INSTANTIATE_TEST_SUITE_P(Devices, RuntimeFailureTest, ::testing::Values(
    FailureCase{"Working", true, false, {"failure " + WEBCAM}},
    FailureCase{"Preview", false, true, {"preview failure " + WEBCAM}},
    FailureCase{"Both", true, true, {"failure " + WEBCAM, "preview failure " + WEBCAM}},
    FailureCase{"Neither", false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A working camera that failed at run time is still open; the stop that follows (the tracker switched off) closes
// it, and the next start opens it once.
class FailedThenStoppedTest : public ConnectionManagerTest, public ::testing::WithParamInterface<DeviceFailureType> {};

TEST_P(FailedThenStoppedTest, TheStopClosesTheCameraAndTheNextStartOpensItOnce)
{
    auto& m = webcam_working();
    _cameras->fail(WEBCAM, GetParam());
    _cameras->wait_idle();
    ASSERT_TRUE(m.get_working_device_camera_params().at(0));   // the failure leaves the node open
    m.stop_working_devices();
    EXPECT_FALSE(m.get_working_device_camera_params().at(0));
    const auto count = [&](const std::string& call) {
        const auto calls = _cameras->calls();
        return std::count_if(calls.begin(), calls.end(),
                             [&](const auto& record) { return record.call == call && record.subject == WEBCAM; });
    };
    EXPECT_EQ(count("disconnect"), 1);
    EXPECT_TRUE(m.start_working_devices());
    EXPECT_EQ(count("connect"), 2);
    EXPECT_TRUE(m.get_working_device_camera_params().at(0));
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedThenStoppedTest,
                         ::testing::Values(DeviceFailureType::STREAM_ERROR, DeviceFailureType::UNSUPPORTED_FORMAT),
                         [](const auto& info) {
                             return info.param == DeviceFailureType::STREAM_ERROR ? "StreamError" : "UnsupportedFormat";
                         });

// A device of the test's own behind a handle: it counts every call made after drop() (each one a call a freed device
// would take), and once told to, its next disconnect holds until the test lets it go.
class StandInDevice final : public corvane::streaming::DeviceImpl
{
public:
    explicit StandInDevice(std::string guid = WEBCAM) : _guid(std::move(guid)) {}

    void drop() { _dropped = true; }
    int calls_after_drop() const { return _calls_after_drop; }
    void hold_next_disconnect()
    {
        std::lock_guard held(_hold_lock);
        _hold = true;
    }
    bool wait_until_disconnect_holds()
    {
        std::unique_lock held(_hold_lock);
        return _hold_changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(10)), [&] { return _holding; });
    }
    void let_disconnect_go()
    {
        {
            std::lock_guard held(_hold_lock);
            _hold = false;
        }
        _hold_changed.notify_all();
    }

    DeviceDescriptor descriptor() const override
    {
        _note();
        return DeviceDescriptor{Driver::V4L2_WEBCAM, 0, "Synthetic Webcam", _guid};
    }
    void apply_settings(const DeviceSettings&) override { _note(); }
    DeviceSettings settings() const override { _note(); return {}; }
    void set_transform(const AffineTransform3D&) override { _note(); }
    void add_listener(corvane::streaming::DeviceListener*) override { _note(); }
    void remove_listener(corvane::streaming::DeviceListener*) override { _note(); }
    bool connect() override { _note(); return true; }
    bool start(Device*) override { _note(); return true; }
    void disconnect() override
    {
        _note();
        std::unique_lock held(_hold_lock);
        if (!_hold)
            return;
        _holding = true;
        _hold_changed.notify_all();
        // Bounded, so a test that fails never hangs.
        _hold_changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(20)), [&] { return !_hold; });
        _holding = false;
    }
    bool connected() const override { _note(); return true; }
    bool streaming() const override { _note(); return true; }
    std::optional<KzCamera> texture_camera() const override { _note(); return std::nullopt; }
    std::optional<KzCamera> depth_camera() const override { _note(); return std::nullopt; }
    std::vector<std::string> formats() const override { _note(); return {"640x480@30"}; }

private:
    void _note() const
    {
        if (_dropped)
            ++_calls_after_drop;
    }

    const std::string _guid;
    std::atomic<bool> _dropped{false};
    mutable std::atomic<int> _calls_after_drop{0};
    std::mutex _hold_lock;
    std::condition_variable _hold_changed;
    bool _hold = false;
    bool _holding = false;
};

class FailureDuringCloseTest : public ConnectionManagerTest, public ::testing::WithParamInterface<FailureCase> {};
class FormatsOfAGoneDeviceTest : public ConnectionManagerTest, public ::testing::WithParamInterface<FailureCase> {};

// The GUI thread holds the lock, the failure of the manager's own device comes in meanwhile, and the close drops the
// device before it lets go: the failure still reaches its callbacks, from what was read while the device was there.
TEST_P(FailureDuringCloseTest, ReachesTheCallbacksWithoutTouchingTheDroppedDevice)
{
    auto& m = manager();
    const auto impl = std::make_shared<StandInDevice>();
    _cameras->stand_in(WEBCAM, impl);
    m.activate_drivers({Driver::V4L2_WEBCAM});
    if (GetParam().working) {
        ASSERT_TRUE(m.set_working_devices({config_for(WEBCAM)}, AffineTransform3D()));
    }
    if (GetParam().preview) {
        ASSERT_TRUE(m.set_independent_device(config_for(WEBCAM)));
    }
    ASSERT_NE(impl->owner, nullptr);
    Device& failing = *impl->owner;   // the manager's own device
    _cameras->wait_idle();   // no listing of the activation still on its way to the callbacks
    const auto before = _owner.snapshot().size();

    std::promise<void> holding;
    _owner.on_devices = [&] {
        holding.set_value();
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(5));
        while (_log.count_containing("device encountered runtime failure") == 0
               && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        impl->drop();   // the close gave up waiting for the failure under way and dropped the device
    };
    std::thread gui([&] { m.refresh_available_devices(); });
    holding.get_future().wait();
    std::thread camera([&] { m.on_runtime_device_failure(failing, DeviceFailureType::STREAM_ERROR); });
    gui.join();
    camera.join();

    EXPECT_EQ(_log.count_containing("ConnectionManager: device encountered runtime failure DeviceFailureType.STREAM_ERROR " + WEBCAM), 1u);
    EXPECT_EQ(impl->calls_after_drop(), 0);
    auto events = _owner.snapshot();
    events.erase(events.begin(), events.begin() + static_cast<long>(before));
    events.erase(std::remove_if(events.begin(), events.end(), [](const auto& e) { return e.rfind("devices ", 0) == 0; }),
                 events.end());
    EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Devices, FailureDuringCloseTest, ::testing::Values(
    FailureCase{"Working", true, false, {"failure " + WEBCAM}},
    FailureCase{"Preview", false, true, {"preview failure " + WEBCAM}}),
    [](const auto& info) { return std::string(info.param.name); });

// The working device is being recreated (a replug marked it) when its failure comes in: the failure waits for the
// lock, and by the time it has it a newer device with the same id works. That one is not the failed device.
TEST_F(ConnectionManagerTest, ALateFailureOfADroppedDeviceLeavesTheNewerOneWithItsIdWorking)
{
    auto& m = manager();
    const auto first = std::make_shared<StandInDevice>();
    const auto newer = std::make_shared<StandInDevice>();
    _cameras->stand_in(WEBCAM, first);
    m.activate_drivers({Driver::V4L2_WEBCAM});
    ASSERT_TRUE(m.set_working_devices({config_for(WEBCAM)}, AffineTransform3D()));
    ASSERT_TRUE(m.start_working_devices());
    m.on_device_connection(first->descriptor());   // a replug: the next set recreates the device
    _cameras->stand_in(WEBCAM, newer);
    _cameras->wait_idle();
    const auto before = _owner.snapshot().size();

    first->hold_next_disconnect();
    std::thread gui([&] { m.set_working_devices({config_for(WEBCAM)}, AffineTransform3D()); });
    ASSERT_TRUE(first->wait_until_disconnect_holds());   // under the lock, before the device is dropped
    std::thread camera([&] { m.on_runtime_device_failure(*first->owner, DeviceFailureType::STREAM_ERROR); });
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(5));
    while (_log.count_containing("device encountered runtime failure") == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    first->let_disconnect_go();
    gui.join();
    camera.join();
    ASSERT_NE(newer->owner, nullptr);
    EXPECT_EQ(_log.count_containing("runtime failure of a device not in use " + WEBCAM), 1u);
    EXPECT_TRUE(m.working_devices_start_requested());   // the newer device was started by the set

    m.on_runtime_device_failure(*newer->owner, DeviceFailureType::STREAM_ERROR);
    auto events = _owner.snapshot();
    events.erase(events.begin(), events.begin() + static_cast<long>(before));
    EXPECT_EQ(events, std::vector<std::string>{"failure " + WEBCAM});
    EXPECT_FALSE(m.working_devices_start_requested());
}

struct SlotCase { const char* name; bool by_failure; };
class SlowReleaseTest : public ConnectionManagerTest, public ::testing::WithParamInterface<SlotCase> {};

// A preview device that went is kept in a slot until the next one takes its place there; the old one's disconnect
// then runs (up to a second on a real device), and the working device's frames go on meanwhile.
TEST_P(SlowReleaseTest, AFrameIsDeliveredWhileTheOldPreviewDisconnects)
{
    auto& m = webcam_working();
    const auto old_preview = std::make_shared<StandInDevice>("STAND-IN-1");
    const auto new_preview = std::make_shared<StandInDevice>("STAND-IN-2");
    for (const auto& impl : {old_preview, new_preview}) {
        const DeviceDescriptor descriptor = impl->descriptor();
        _cameras->plug(descriptor);
        _cameras->stand_in(descriptor.guid, impl);
    }
    _cameras->wait_idle();
    const auto into_the_slot = [&](const std::shared_ptr<StandInDevice>& impl) {
        if (GetParam().by_failure)
            m.on_runtime_device_failure(*impl->owner, DeviceFailureType::STREAM_ERROR);
        else
            m.on_device_disconnection(impl->descriptor());
    };
    ASSERT_TRUE(m.set_independent_device(config_for("STAND-IN-1")));
    into_the_slot(old_preview);
    ASSERT_TRUE(m.set_independent_device(config_for("STAND-IN-2")));
    const auto frames_before = _owner.snapshot().size();

    old_preview->hold_next_disconnect();
    std::thread camera([&] { into_the_slot(new_preview); });
    const bool holds = old_preview->wait_until_disconnect_holds();
    _cameras->pump(WEBCAM, 1);
    const auto events = _owner.snapshot();
    old_preview->let_disconnect_go();
    camera.join();
    ASSERT_TRUE(holds);
    EXPECT_EQ(std::count(events.begin() + static_cast<long>(frames_before), events.end(), "frame"), 1);
}

INSTANTIATE_TEST_SUITE_P(Slots, SlowReleaseTest, ::testing::Values(
    SlotCase{"AfterARuntimeFailure", true},
    SlotCase{"AfterADisconnection", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The camera layer may throw when it lists the formats of a device that is gone: the failure and the disconnection
// still reach their callbacks, and nothing goes back into the layer.
TEST_P(FormatsOfAGoneDeviceTest, FailureAndDisconnectionStillReachTheirCallbacks)
{
    const std::string scenario = "{\"frames\": \"manual\", \"formats_after_unplug\": \"throw\"}";
    auto& m = manager(scenario);
    m.activate_drivers({Driver::V4L2_WEBCAM});
    if (GetParam().working) {
        ASSERT_TRUE(m.set_working_devices({config_for(WEBCAM)}, AffineTransform3D()));
        ASSERT_TRUE(m.start_working_devices());
    }
    if (GetParam().preview) {
        ASSERT_TRUE(m.set_independent_device(config_for(WEBCAM)));
        ASSERT_TRUE(m.start_independent_device());
    }
    _cameras->wait_idle();
    const auto before = _owner.snapshot().size();
    _cameras->unplug(WEBCAM);
    _cameras->wait_idle();
    auto events = _owner.snapshot();
    events.erase(events.begin(), events.begin() + static_cast<long>(before));
    events.erase(std::remove_if(events.begin(), events.end(), [](const auto& e) { return e.rfind("devices ", 0) == 0; }),
                 events.end());
    EXPECT_EQ(events, GetParam().events);
    EXPECT_TRUE(_cameras->caught_errors().empty());
    EXPECT_GE(_log.count_containing("ConnectionManager: could not list the formats of device " + WEBCAM + ":"), 2u);
}

INSTANTIATE_TEST_SUITE_P(Devices, FormatsOfAGoneDeviceTest, ::testing::Values(
    FailureCase{"Working", true, false, {"failure " + WEBCAM, "disconnected " + WEBCAM}},
    FailureCase{"Preview", false, true,
                {"preview failure " + WEBCAM, "preview disconnected " + WEBCAM, "disconnected " + WEBCAM}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionManagerTest, PlugStormWhileTheGuiSetsDevices)
{
    auto& m = manager("{\"frames\": \"manual\"}");
    m.activate_drivers({Driver::V4L2_WEBCAM});
    std::atomic<bool> stop{false};
    std::thread storm([&] {
        for (int i = 0; i < 40 && !stop; ++i) {
            _cameras->unplug(WEBCAM);
            _cameras->plug(WEBCAM);
        }
    });
    for (int i = 0; i < 40; ++i) {
        m.set_working_devices({config_for(WEBCAM)}, AffineTransform3D());
        m.set_independent_device(i % 2 == 0 ? std::optional(config_for(WEBCAM)) : std::nullopt);
        m.start_working_devices();
        m.stop_working_devices();
    }
    stop = true;
    storm.join();
    _cameras->wait_idle();
    EXPECT_TRUE(_cameras->caught_errors().empty());
}

// --- working and preview devices ---

TEST_F(ConnectionManagerTest, NetworkVideoDeviceGetsAddressPortTimeoutAndTheRgbdRequestFirst)
{
    phones::SimulatedPhones::add_phone({"127.0.0.1"});
    auto& m = manager("{\"frames\": \"manual\"}");
    m.activate_drivers({Driver::NETWORK_DEVICE});
    m.set_if_ios_device_should_stream_rgbd(true);
    ASSERT_TRUE(m.set_working_devices({config_for(NETWORK_DEVICE_KZ_GUID, "1280x720@30", NetworkConnectionMode::USB)},
                                      AffineTransform3D()));
    ASSERT_TRUE(m.start_working_devices());
    const auto params = m.get_working_device_camera_params();
    ASSERT_EQ(params.size(), 1u);
    ASSERT_TRUE(params[0]);
    EXPECT_TRUE(params[0]->depth_cam);   // the phone streams RGB-D
    EXPECT_TRUE(phones::SimulatedPhones::rgbd_streaming("127.0.0.1"));
    ASSERT_TRUE(m.set_independent_device(config_for(NETWORK_DEVICE_KZ_GUID, "1280x720@30", NetworkConnectionMode::USB)));
    const auto settings = m.independent_device()->get_settings();
    EXPECT_EQ(settings.hostname, "127.0.0.1");
    EXPECT_EQ(settings.port_number, 8890);
    EXPECT_EQ(settings.connection_timeout_in_ms, 500);
    EXPECT_EQ(settings.format, "");   // no webcam settings for the phone's video device
    const auto construction = phones::SimulatedPhones::constructions().back();
    EXPECT_EQ(construction.hostname, "127.0.0.1");
    EXPECT_EQ(construction.result_listener_port, 8888);
    EXPECT_EQ(construction.calibration_port, 8889);
}

TEST_F(ConnectionManagerTest, TwoStartsInARowTakeTheShortcut)
{
    auto& m = webcam_working();
    const auto connects = _log.count_containing("Started working device:");
    EXPECT_TRUE(m.start_working_devices());
    EXPECT_EQ(_log.count_containing("ConnectionManager: No need to start working devices"), 1u);
    EXPECT_EQ(_log.count_containing("Started working device:"), connects);
    m.stop_working_devices();
    EXPECT_FALSE(m.get_working_device_camera_params().at(0));   // set, not connected
}

TEST_F(ConnectionManagerTest, SettingTheSameSetWhileStartedKeepsTheDeviceAndRestarts)
{
    auto& m = webcam_working();
    ASSERT_TRUE(m.set_working_devices({config_for(WEBCAM, "1280x720@60")}, AffineTransform3D()));
    EXPECT_EQ(_log.count_containing("Appending working device:"), 1u);
    EXPECT_EQ(_log.count_containing("Going to also start set working devices"), 1u);
    EXPECT_EQ(m.get_working_device_camera_params().at(0)->texture_cam->resolution.width, 1280);
}

struct FailingDeviceCase { const char* name; std::string device; bool set_result; bool start_result; std::string line; };
class FailingDeviceTest : public ConnectionManagerTest, public ::testing::WithParamInterface<FailingDeviceCase> {};

TEST_P(FailingDeviceTest, ReportsFalse)
{
    auto& m = manager("{\"frames\": \"manual\", \"devices\": [" + GetParam().device + "]}");
    m.activate_drivers({Driver::V4L2_WEBCAM});
    EXPECT_EQ(m.set_working_devices({config_for("A")}, AffineTransform3D()), GetParam().set_result);
    if (GetParam().set_result) {
        EXPECT_EQ(m.start_working_devices(), GetParam().start_result);
    }
    EXPECT_EQ(_log.count_containing(GetParam().line), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingDeviceTest, ::testing::Values(
    FailingDeviceCase{"Create", "{\"guid\": \"A\", \"create\": \"none\"}", false, false, "Failed to create working device: A A"},
    FailingDeviceCase{"Connect", "{\"guid\": \"A\", \"connect\": \"fail\"}", true, false, "Failed to connect to working device A"},
    FailingDeviceCase{"Start", "{\"guid\": \"A\", \"start\": \"fail\"}", true, false, "Failed start working device A"}),
    [](const auto& info) { return std::string(info.param.name); });

// A camera names itself: the debug lines that tell of it stay one line each, whatever the name holds, and the
// listing still carries the real name. Printable names, UTF-8 ones too, are shown as they are.
class DeviceNameLineTest : public ConnectionManagerTest,
                           public ::testing::WithParamInterface<orvel_test::OutsideTextRow> {};

TEST_P(DeviceNameLineTest, StaysInsideEachLine)
{
    const std::string name = GetParam().text;
    const std::string shown = GetParam().shown;
    for (const char* step : {"create", "connect", "start"}) {
        SCOPED_TRACE(step);
        _manager.reset();
        _cameras.reset();
        _context.reset();
        _log.clear();
        nlohmann::json device = {{"guid", "A"}, {"friendly_name", name}};
        device[step] = std::string(step) == "create" ? "none" : "fail";
        auto& m = manager(nlohmann::json({{"frames", "manual"}, {"devices", {device}}}).dump());
        m.activate_drivers({Driver::V4L2_WEBCAM});
        if (m.set_working_devices({config_for("A")}, AffineTransform3D()))
            EXPECT_FALSE(m.start_working_devices());
        const std::string failed = std::string(step) == "create" ? "Failed to create working device: A " + shown
                                   : std::string(step) == "connect" ? "Failed to connect to working device " + shown
                                                                    : "Failed start working device " + shown;
        const auto lines = _log.lines();
        const auto has = [&](const std::string& line) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        EXPECT_TRUE(has("DEBUG ConnectionManager.on_devices_list_updated: Iterating over device: " + shown));
        EXPECT_TRUE(has("DEBUG ConnectionManager: " + failed)) << failed;
        if (std::string(step) != "create")
            EXPECT_TRUE(has("DEBUG ConnectionManager: Appending working device: A " + shown));
        std::lock_guard held(_owner.lock);
        ASSERT_FALSE(_owner.lists.empty());
        ASSERT_EQ(_owner.lists.back().size(), 1u);
        EXPECT_EQ(_owner.lists.back()[0].descriptor().friendly_name, name);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, DeviceNameLineTest,
    ::testing::ValuesIn(orvel_test::outside_text_rows("Cam", "HD Webcam C270", "Caméra «Ünï» 正面")),
    [](const auto& info) { return info.param.name; });

// A camera's id carries the serial the device reports: the lines that tell of it stay one line each, whatever the
// serial holds, and the listing and the devices keep the real id.
class DeviceIdLineTest : public ConnectionManagerTest,
                         public ::testing::WithParamInterface<orvel_test::OutsideTextRow> {};

TEST_P(DeviceIdLineTest, StaysInsideEachLine)
{
    const std::string guid = GetParam().text;
    const std::string shown = GetParam().shown;
    const nlohmann::json device = {{"guid", guid}, {"friendly_name", "Cam"}};
    auto& m = manager(nlohmann::json({{"frames", "manual"}, {"devices", {device}}}).dump());
    m.activate_drivers({Driver::V4L2_WEBCAM});
    ASSERT_TRUE(m.set_working_devices({config_for(guid)}, AffineTransform3D()));
    ASSERT_TRUE(m.start_working_devices());
    m.stop_working_devices();
    const auto lines = _log.lines();
    const std::string stop = "DEBUG ConnectionManager._stop_working_devices_nolock: ";
    for (const std::string& line : {"DEBUG ConnectionManager: Appending working device: " + shown + " Cam",
                                    "DEBUG ConnectionManager: Started working device: " + shown,
                                    stop + "Disconnecting working device: " + shown,
                                    stop + "Disconnected working device: " + shown})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    std::lock_guard held(_owner.lock);
    ASSERT_FALSE(_owner.lists.empty());
    ASSERT_EQ(_owner.lists.back().size(), 1u);
    EXPECT_EQ(_owner.lists.back()[0].descriptor().guid, guid);
}

// The preview camera given up at its second unplug is named in its line as the others are.
TEST_P(DeviceIdLineTest, StaysInsideThePreviewsDisconnectionLine)
{
    const std::string guid = GetParam().text;
    const nlohmann::json device = {{"guid", guid}, {"friendly_name", "Cam"}};
    auto& m = manager(nlohmann::json({{"frames", "manual"}, {"devices", {device}}}).dump());
    m.activate_drivers({Driver::V4L2_WEBCAM});
    for (int unplug = 0; unplug < 2; ++unplug) {
        ASSERT_TRUE(m.set_independent_device(config_for(guid)));
        _cameras->unplug(guid);
        _cameras->wait_idle();
        _cameras->plug(guid);
        _cameras->wait_idle();
    }
    EXPECT_EQ(_log.count_containing("preview device disconnection event <Device " + GetParam().shown + ">"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ids, DeviceIdLineTest,
    ::testing::ValuesIn(orvel_test::outside_text_rows("V4L2:usb-0000:00:14.0-1/SN", "V4L2:usb-0000:00:14.0-1/SN-12/0",
        "V4L2:usb-0000:00:14.0-1/Série-正面/0")),
    [](const auto& info) { return info.param.name; });

TEST_F(ConnectionManagerTest, UnavailableDeviceClearsTheWorkingDevices)
{
    auto& m = webcam_working();
    EXPECT_FALSE(m.set_working_devices({config_for(WEBCAM), config_for("MISSING")}, AffineTransform3D()));
    EXPECT_TRUE(m.get_working_device_camera_params().empty());
}

TEST_F(ConnectionManagerTest, PreviewSelectionKeepsSharesAndReleases)
{
    auto& m = webcam_working();
    EXPECT_TRUE(m.set_independent_device(std::nullopt));
    ASSERT_TRUE(m.set_independent_device(config_for(WEBCAM)));
    EXPECT_EQ(_log.count_containing("picked working device and applying settings"), 1u);
    EXPECT_TRUE(m.set_independent_device(config_for(WEBCAM, "1280x720@30")));
    EXPECT_EQ(_log.count_containing("just applying settings as the device is the same"), 1u);
    EXPECT_TRUE(m.set_independent_device(std::nullopt));   // shared and started: stays connected
    EXPECT_TRUE(m.get_working_device_camera_params().at(0));
    EXPECT_FALSE(m.set_independent_device(config_for("MISSING")));
    EXPECT_FALSE(m.start_independent_device());
    EXPECT_EQ(_log.count_containing("no independent device assigned"), 1u);
}

// --- pause and resume ---

TEST_F(ConnectionManagerTest, PauseAndResume)
{
    auto& m = webcam_working();
    m.pause_drivers();
    EXPECT_TRUE(m.are_active_drivers_paused());
    EXPECT_TRUE(m.get_working_device_camera_params().empty());
    m.pause_drivers();
    EXPECT_EQ(_log.count_containing("skipping because drivers have been paused already"), 1u);
    m.unpause_drivers();
    EXPECT_FALSE(m.are_active_drivers_paused());
    EXPECT_TRUE(m.is_device_available(WEBCAM));
    m.unpause_drivers();
    EXPECT_EQ(_log.count_containing("ConnectionManager::unpause_drivers, skipping because drivers have not been paused yet"), 1u);
    ASSERT_TRUE(m.set_working_devices({config_for(WEBCAM)}, AffineTransform3D()));
    EXPECT_TRUE(m.get_working_device_camera_params().at(0));   // the request from before the pause still stands
    m.pause_drivers();
    m.deactivate_drivers();
    m.unpause_drivers();
    EXPECT_EQ(_log.count_containing("skipping because drivers have not been paused yet"), 2u);
}

}   // namespace
