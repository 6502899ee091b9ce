#include "Common/Backend/tracking_manager.h"

#include <dirent.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Common/Backend/LogCapture.h"
#include "tests/Corvane/Core/engine_utils/EngineTestSupport.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OddFiles.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchFolder.h"

using namespace engine_test;
using corvane::oculith::PreferredAccelerator;
using corvane::oculith::SyntheticTruth;
using corvane::oculith::TrackedPerson;
using corvane::oculith::TrackingConfidence;
using corvane::oculith::TrackingEvent;

struct TrackingManagerTestPeer
{
    static std::unique_lock<std::mutex> hold(TrackingManager& manager) { return std::unique_lock(manager._lock); }
    static bool requires_initialization(TrackingManager& manager, const DeviceDescription& device,
                                        const ScreenInfos& screens,
                                        const std::optional<PreferredAcceleratorInfo>& accelerator, bool reset)
    {
        std::unique_lock held(manager._lock);
        return manager._requires_initialization(device, screens, accelerator, reset, held);
    }
    static bool pending(TrackingManager& manager)
    {
        std::unique_lock held(manager._lock);
        return manager._calibration_pending_to_be_saved;
    }
    static void join_worker(TrackingManager& manager) { manager._join_network_tracker_calibrate_point_thread(); }
    // The tracker stays; the test runs the keep-alive's passes itself, at its own times.
    static void end_keep_alive_thread(TrackingManager& manager)
    {
        std::unique_lock held(manager._lock);
        manager._join_keep_alive_thread_bounded_no_lock(held);
    }
    static void set_pending(TrackingManager& manager)
    {
        std::unique_lock held(manager._lock);
        manager._calibration_pending_to_be_saved = true;
    }
};
using Peer = TrackingManagerTestPeer;

namespace {

std::shared_ptr<const ScreenInfos> make_screens(std::vector<OculithScreenConfig> list, int main_idx = 0)
{
    QList<QRect> geometries;
    std::vector<int> secondary;
    int left = 100;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& resolution = list[i].screen_config().resolution;
        geometries.append(QRect(left, 50, resolution.width, resolution.height));
        left += resolution.width;
        if (static_cast<int>(i) != main_idx)
            secondary.push_back(static_cast<int>(i));
    }
    return std::make_shared<const ScreenInfos>(std::move(list), std::vector<corvane::oculith_utils::Screen>{},
                                               QList<QPointer<QScreen>>{}, std::nullopt, main_idx, std::nullopt,
                                               std::nullopt, std::nullopt, secondary, std::vector<int>{},
                                               std::vector<int>{}, std::vector<int>{}, std::nullopt, ScreenLayoutsMm{},
                                               geometries, QList<QRect>{});
}

std::shared_ptr<const ScreenInfos> two_screens(int main_idx = 0)
{
    return make_screens({screen_config("a"), screen_config("b", 1280, 720)}, main_idx);
}

int count_of(const std::vector<std::string>& calls, const std::string& name)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

int threads_named(const std::string& name)
{
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
            std::string text;
            std::getline(comm, text);
            count += text == name ? 1 : 0;
        }
        ::closedir(dir);
    }
    return count;
}

// A new thread names itself and a joined one leaves /proc a moment later: wait for the count to settle.
int threads_named_once_settled(const std::string& name, int expected)
{
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(5));
    int count = threads_named(name);
    while (count != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
        count = threads_named(name);
    }
    return count;
}

TrackingEvent event_with_gaze(std::vector<ScreenGazeInfo> gaze, bool head_lost = false)
{
    TrackingEvent event;
    TrackedPerson person;
    person.tracking_info.head_pose.is_lost = head_lost;
    person.tracking_info.screen_gaze = std::move(gaze);
    person.tracking_info.unified_screen_gaze = {7, 8, 9, 10, TrackingConfidence::HIGH, false};
    event.people.push_back(person);
    return event;
}

ScreenGazeInfo gaze_at(int id, double x, double y, TrackingConfidence confidence = TrackingConfidence::HIGH,
                       bool lost = false)
{
    return ScreenGazeInfo{id, std::clamp(x, 0.0, 1919.0), std::clamp(y, 0.0, 1079.0), x, y, confidence, lost};
}

}   // namespace

class TrackingManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        probe::EngineProbe::reset();
        phones::SimulatedPhones::reset();
        phones::SimulatedPhones::add_phone({PHONE});
    }
    void TearDown() override
    {
        manager.reset();
        probe::EngineProbe::reset();
        phones::SimulatedPhones::reset();
    }

    TrackingManager& make(double keep_alive_period_sec = 3600.0)
    {
        manager = std::make_unique<TrackingManager>(
            calibration_file.string(), TrackingProfile::DESKTOP,
            [this](const TrackingInfo& info) {
                std::lock_guard held(lock);
                results.push_back(info);
            },
            [this](const CalibrationInfo& info) {
                std::lock_guard held(lock);
                calibrations.push_back(info);
            },
            [this](bool connected) {
                {
                    std::lock_guard held(lock);
                    connections.push_back(connected);
                }
                if (on_connection_change)
                    on_connection_change(connected);
            },
            TrackingManager::Timing{[this] { return now.load() + (clock_ahead ? clock_ahead() : 0.0); },
                                    keep_alive_period_sec});
        return *manager;
    }

    // The phone tracker at 10.0 with the keep-alive's own period, whose passes the test runs at its own times;
    // `lost_at` gets the time of the first false report.
    TrackingManager& make_phone_whose_passes_the_test_runs(std::optional<double>& lost_at)
    {
        on_connection_change = [this, &lost_at](bool connected) {
            if (!connected && !lost_at)
                lost_at = now.load();
        };
        now = 10.0;
        auto& m = make(NETWORK_TRACKER_KEEP_ALIVE_PERIOD_IN_SECONDS);
        m.initialize_tracking(phone_device(), two_screens());
        Peer::end_keep_alive_thread(m);
        return m;
    }

    std::vector<TrackingInfo> results_snapshot()
    {
        std::lock_guard held(lock);
        return results;
    }
    std::vector<CalibrationInfo> calibrations_snapshot()
    {
        std::lock_guard held(lock);
        return calibrations;
    }
    std::vector<bool> connections_snapshot()
    {
        std::lock_guard held(lock);
        return connections;
    }
    int statuses(CalibrationStatus status)
    {
        int n = 0;
        for (const auto& info : calibrations_snapshot())
            n += info.status() == status ? 1 : 0;
        return n;
    }

    void track(TrackingManager& m, double timestamp, SyntheticTruth truth = {}, const KzCameras& cameras = camera_pair())
    {
        const auto f = frame(truth, false, timestamp);
        m.track(&f, cameras);
        probe::EngineProbe::wait_idle();
    }

    LogCapture log;
    orvel_test::ScratchFolder scratch;
    std::filesystem::path calibration_file = scratch / "calibration.json";
    std::atomic<double> now{1000.0};
    std::mutex lock;
    std::vector<TrackingInfo> results;
    std::vector<CalibrationInfo> calibrations;
    std::vector<bool> connections;
    std::function<void(bool)> on_connection_change;   // set before make()
    std::function<double()> clock_ahead;               // set before make(): how far the manager's clock is past `now`
    std::unique_ptr<TrackingManager> manager;
};

// ---- The decision ----------------------------------------------------------------------------------------

struct Request
{
    DeviceDescription device;
    std::vector<OculithScreenConfig> screens;
    int main_idx = 0;
    std::optional<PreferredAcceleratorInfo> accelerator;
    bool timestamps_reset = false;
};

struct DecisionCase
{
    const char* name;
    bool remote_base;
    std::function<void(Request&)> change;
    bool expected;
};

class TrackingManagerDecisionTest : public TrackingManagerTest, public ::testing::WithParamInterface<DecisionCase>
{
};

namespace {

KzCamera& texture(Request& r) { return *std::get<KzCameras>(r.device).texture_cam; }
corvane::oculith::ScreenConfig& screen0(Request& r)
{
    return const_cast<corvane::oculith::ScreenConfig&>(r.screens[0].screen_config());
}
DummyDeviceForRemoteTracker& phone(Request& r) { return std::get<DummyDeviceForRemoteTracker>(r.device); }

}   // namespace

TEST_P(TrackingManagerDecisionTest, AnswersWhetherANewEngineTrackerIsNeeded)
{
    auto& m = make();
    Request base{GetParam().remote_base ? DeviceDescription(phone_device()) : DeviceDescription(camera_pair()),
                 {screen_config("a"), screen_config("b", 1280, 720)}, 0, std::nullopt, false};
    ASSERT_TRUE(m.initialize_tracking(base.device, make_screens(base.screens, base.main_idx)));
    Request changed = base;
    GetParam().change(changed);
    const auto screens = make_screens(changed.screens, changed.main_idx);
    EXPECT_EQ(Peer::requires_initialization(m, changed.device, *screens, changed.accelerator, changed.timestamps_reset),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerDecisionTest, ::testing::Values(
    DecisionCase{"Unchanged", false, [](Request&) {}, false},
    DecisionCase{"ScreensInAnotherOrder", false, [](Request& r) { std::swap(r.screens[0], r.screens[1]); }, true},
    DecisionCase{"ScreenAdded", false, [](Request& r) { r.screens.push_back(screen_config("c")); }, true},
    DecisionCase{"ScreenRemoved", false, [](Request& r) { r.screens.pop_back(); }, true},
    DecisionCase{"MainIndexChanged", false, [](Request& r) { r.main_idx = 1; }, true},
    DecisionCase{"OnePixelWider", false, [](Request& r) { screen0(r).resolution.width += 1; }, true},
    DecisionCase{"HeightInMetres", false, [](Request& r) { screen0(r).height_in_meters += 0.001; }, true},
    DecisionCase{"PoseWithinTolerance", false, [](Request& r) { screen0(r).transform_scs_to_wcs.translation.x += 1e-12; }, false},
    DecisionCase{"PoseBeyondTolerance", false, [](Request& r) { screen0(r).transform_scs_to_wcs.translation.x += 1e-3; }, true},
    DecisionCase{"RotationBeyondTolerance", false, [](Request& r) { screen0(r).transform_scs_to_wcs.rotation.rows[0][1] = 0.01; }, true},
    DecisionCase{"CameraResolution", false, [](Request& r) { texture(r).resolution.height += 1; }, true},
    DecisionCase{"CameraIntrinsics", false, [](Request& r) { texture(r).intrinsics.cy += 0.5; }, true},
    DecisionCase{"DistortionType", false, [](Request& r) { texture(r).distortion_type = KzLensDistortionType::KZ_FISHEYE_LENS_DISTORTION; }, true},
    DecisionCase{"CoefficientInUse", false, [](Request& r) { texture(r).rectilinear_distortion.p2 = 0.1; }, true},
    DecisionCase{"CoefficientNotInUse", false, [](Request& r) { texture(r).fisheye_distortion.k4 = 0.1; }, false},
    DecisionCase{"ExtrinsicsWhileBothInvalid", false, [](Request& r) { texture(r).extrinsics.translation.z = 3.0; }, false},
    DecisionCase{"ExtrinsicsBecomeValid", false, [](Request& r) { texture(r).valid_extrinsics = true; }, true},
    DecisionCase{"DepthResolution", false, [](Request& r) { texture(r).depth_resolution_in_meters = 0.001; }, true},
    DecisionCase{"BufferFormat", false, [](Request& r) { texture(r).buffer_format = corvane::streaming::KzBufferFormat::KZ_BUFFER_FORMAT_GRAY8; }, true},
    DecisionCase{"DepthCameraAdded", false, [](Request& r) { r.device = camera_pair(true); }, true},
    DecisionCase{"FirstAcceleratorRequest", false, [](Request& r) { r.accelerator = PreferredAcceleratorInfo{}; }, true},
    DecisionCase{"TimestampsReset", false, [](Request& r) { r.timestamps_reset = true; }, true},
    DecisionCase{"LocalWithoutMainScreenEvenWithReset", false, [](Request& r) { r.main_idx = -1; r.timestamps_reset = true; }, false},
    DecisionCase{"LocalToRemote", false, [](Request& r) { r.device = phone_device(); }, true},
    DecisionCase{"RemoteUnchanged", true, [](Request&) {}, false},
    DecisionCase{"RemoteHandlerOnly", true, [](Request& r) { phone(r).network_error_handler = [](const std::string&) {}; }, false},
    DecisionCase{"RemoteHostName", true, [](Request& r) { phone(r).network_config.hostname = "10.0.0.2"; }, true},
    DecisionCase{"RemotePort", true, [](Request& r) { phone(r).network_config.video_streaming_port = 9000; }, true},
    DecisionCase{"RemotePose", true, [](Request& r) { phone(r).transform_from_texture_cam_cs_to_wcs = AffineTransform3D(corvane::oculith::identity_matrix3d(), {0.0, 0.1, 0.0}); }, true},
    DecisionCase{"RemoteAcceleratorNotCompared", true, [](Request& r) { r.accelerator = PreferredAcceleratorInfo{PreferredAccelerator::GPU, 2}; }, false},
    DecisionCase{"RemoteLosesMainScreen", true, [](Request& r) { r.main_idx = -1; }, true},
    DecisionCase{"RemoteWithoutAnyScreen", true, [](Request& r) { r.main_idx = -1; r.screens.clear(); }, false},
    DecisionCase{"RemoteToLocal", true, [](Request& r) { r.device = camera_pair(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Re-initialisation -----------------------------------------------------------------------------------

TEST_F(TrackingManagerTest, EqualRequestsCreateOneTrackerAndLogOnlyOnce)
{
    auto& m = make();
    const auto screens = two_screens();
    EXPECT_TRUE(m.initialize_tracking(camera_pair(), screens));
    const auto lines = log.lines();
    EXPECT_TRUE(m.initialize_tracking(camera_pair(), two_screens()));
    EXPECT_EQ(probe::EngineProbe::creations().size(), 1u);
    EXPECT_EQ(log.lines(), lines);
    EXPECT_EQ(probe::EngineProbe::creations()[0].screens.size(), 2u);
    EXPECT_TRUE(probe::EngineProbe::creations()[0].calibrate_synchronously);
}

TEST_F(TrackingManagerTest, MissingCalibrationFileResetsTheNewTracker)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    const auto calls = probe::EngineProbe::calls();
    EXPECT_EQ(count_of(calls, "reset_calibration"), 1);
    EXPECT_EQ(count_of(calls, "load_calibration"), 0);
    EXPECT_EQ(log.count_containing("TrackingManager: OLT requires initialization"), 1u);
    EXPECT_EQ(log.count_containing("TrackingManager: Calibration file verified"), 1u);
}

namespace {

// A screen pose file the tracker reads: the identity pose.
std::string _screen_pose_file()
{
    std::string bytes("ORVSPOSE", 8);
    const std::uint32_t version = 1;
    bytes.append(reinterpret_cast<const char*>(&version), sizeof version);
    for (const double value : {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0})
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    return bytes;
}

// Content that does not load in each file a calibration is kept in: the debug line stays, a warning names the file
// and the engine's reason, the calibration is not reset, the file is kept, and the calibration counts as missing.
struct BrokenCalibrationFileCase
{
    const char* name;
    bool phone;
    const char* broken;   // the file given the content
    const char* other;    // the other file of a phone calibration, one that loads; or none
    const char* content;
    const char* reason;   // "<file>" stands for the broken file's path
};

class TrackingManagerBrokenCalibrationFileTest : public TrackingManagerTest,
                                                 public ::testing::WithParamInterface<BrokenCalibrationFileCase>
{
};

TEST_P(TrackingManagerBrokenCalibrationFileTest, WarnsWithTheFileAndTheReasonAndCountsItMissing)
{
    const BrokenCalibrationFileCase& row = GetParam();
    const std::filesystem::path broken = scratch.write_file(row.broken, row.content);
    if (row.other != nullptr)
        scratch.write_file(row.other, std::string(row.other) == "calibration_sp.json" ? _screen_pose_file() : "{}");
    auto& m = make();
    m.initialize_tracking(row.phone ? DeviceDescription(phone_device()) : DeviceDescription(camera_pair()),
                          two_screens());

    std::string reason = row.reason;
    if (const std::size_t at = reason.find("<file>"); at != std::string::npos)
        reason.replace(at, 6, broken.string());
    EXPECT_EQ(log.count_containing("WARNING TrackingManager: calibration file " + broken.string() + " cannot be loaded ("
                                   + reason + ")"),
              1u)
        << ::testing::PrintToString(log.lines());
    EXPECT_EQ(log.count_containing("cannot be loaded"), 1u);
    EXPECT_EQ(log.count_containing("DEBUG TrackingManager: Unable to load user calibration!"), 1u);
    EXPECT_EQ(log.lines().back(), "DEBUG TrackingManager: Calibration file verified");
    if (!row.phone) {
        EXPECT_EQ(count_of(probe::EngineProbe::calls(), "reset_calibration"), 0);
    }
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(broken), row.content);
    EXPECT_FALSE(m.calibration_file_exists()) << "the configuration notice asks for a calibration";
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerBrokenCalibrationFileTest, ::testing::Values(
    BrokenCalibrationFileCase{"CameraGarbage", false, "calibration.json", nullptr, "not a calibration at all",
                              "calibration file is invalid: <file>"},
    BrokenCalibrationFileCase{"CameraOpenBrace", false, "calibration.json", nullptr, "{",
                              "calibration file is too short: <file>"},
    BrokenCalibrationFileCase{"CameraEmptyList", false, "calibration.json", nullptr, "[]",
                              "calibration file is too short: <file>"},
    BrokenCalibrationFileCase{"PhoneCalibrationGarbage", true, "calibration_nt.json", "calibration_sp.json",
                              "not a calibration at all", "phone calibration is invalid: <file>"},
    BrokenCalibrationFileCase{"PhoneCalibrationOpenBrace", true, "calibration_nt.json", "calibration_sp.json", "{",
                              "phone calibration is invalid: <file>"},
    BrokenCalibrationFileCase{"PhoneCalibrationEmptyList", true, "calibration_nt.json", "calibration_sp.json", "[]",
                              "phone calibration is invalid: <file>"},
    BrokenCalibrationFileCase{"PhoneScreenPoseGarbage", true, "calibration_sp.json", "calibration_nt.json",
                              "not a calibration at all", "screen pose file is not a screen pose"},
    BrokenCalibrationFileCase{"PhoneScreenPoseOpenBrace", true, "calibration_sp.json", "calibration_nt.json", "{",
                              "screen pose file is not a screen pose"},
    BrokenCalibrationFileCase{"PhoneScreenPoseEmptyList", true, "calibration_sp.json", "calibration_nt.json", "[]",
                              "screen pose file is not a screen pose"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

TEST_F(TrackingManagerTest, AnUnloadableCalibrationCountsAsMissingUntilACalibrationIsSavedOverIt)
{
    scratch.write_file("calibration.json", "not a calibration at all");
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    EXPECT_FALSE(m.calibration_file_exists());
    Peer::set_pending(m);
    m.save_calibration_file_if_needed();
    EXPECT_NE(orvel_test::ScratchFolder::read_file(calibration_file), "not a calibration at all");
    EXPECT_TRUE(m.calibration_file_exists());
    m.initialize_tracking(camera_pair(true), two_screens());   // a new tracker loads the saved one
    EXPECT_TRUE(m.calibration_file_exists());
    EXPECT_EQ(log.count_containing("cannot be loaded"), 1u);
}

namespace {

// Each kind of file other than a regular one at each file a calibration is kept in: the tracker starts without a
// calibration at once, the log names the file and what stood there, and that is left as it was.
struct OddCalibrationFileCase
{
    const char* name;
    bool phone;
    const char* odd;       // the file given the odd kind
    const char* regular;   // another file of the calibration, a regular one, or none
    orvel_test::OddFile kind;
};

class TrackingManagerOddCalibrationFileTest : public TrackingManagerTest,
                                              public ::testing::WithParamInterface<OddCalibrationFileCase>
{
};

TEST_P(TrackingManagerOddCalibrationFileTest, StartsWithoutACalibrationAndSaysWhichFileItRefused)
{
    const OddCalibrationFileCase& row = GetParam();
    const std::filesystem::path odd = scratch / row.odd;
    orvel_test::make_odd_file(odd, row.kind);
    if (row.regular != nullptr)
        scratch.write_file(row.regular, "{}");
    auto& m = make();
    m.initialize_tracking(row.phone ? DeviceDescription(phone_device()) : DeviceDescription(camera_pair()),
                          two_screens());

    EXPECT_EQ(log.count_containing("TrackingManager: calibration file " + odd.string() + " refused ("
                                   + orvel_test::odd_file_refusal(row.kind).message()
                                   + "); starting without a calibration"),
              1u);
    EXPECT_EQ(log.count_containing("refused ("), 1u) << "only the odd file is named";
    EXPECT_EQ(log.count_containing("TrackingManager: Calibration file verified"), 1u);
    if (!row.phone) {
        EXPECT_EQ(count_of(probe::EngineProbe::calls(), "reset_calibration"), 1);
        EXPECT_EQ(count_of(probe::EngineProbe::calls(), "load_calibration"), 0);
    }
    EXPECT_EQ(std::filesystem::symlink_status(odd).type(), orvel_test::odd_file_type(row.kind));
}

std::vector<OddCalibrationFileCase> _odd_calibration_file_cases()
{
    const OddCalibrationFileCase places[] = {
        {"Camera", false, "calibration.json", nullptr, {}},
        {"PhoneCalibration", true, "calibration_nt.json", "calibration_sp.json", {}},
        {"PhoneScreenPose", true, "calibration_sp.json", "calibration_nt.json", {}},
    };
    std::vector<OddCalibrationFileCase> cases;
    for (const OddCalibrationFileCase& place : places)
        for (const orvel_test::OddFile kind : orvel_test::EVERY_ODD_FILE) {
            OddCalibrationFileCase row = place;
            row.kind = kind;
            cases.push_back(row);
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerOddCalibrationFileTest, ::testing::ValuesIn(_odd_calibration_file_cases()),
                         [](const auto& info) {
                             return std::string(info.param.name) + orvel_test::odd_file_name(info.param.kind);
                         });

}   // namespace

TEST_F(TrackingManagerTest, EarlyTuningValuesReachTheNextTrackerInOrderBeforeTheListener)
{
    auto& m = make();
    m.set_power_mode(corvane::oculith::PowerMode::BALANCED);
    Filtering filtering;
    filtering.gaze_tracking = 0.8;
    m.set_filtering(filtering);
    m.set_tracked_eyes_usage(TrackedEyesUsage::USE_LEFT_EYE_ONLY);
    EXPECT_TRUE(probe::EngineProbe::calls().empty());
    m.initialize_tracking(camera_pair(), two_screens());
    const auto calls = probe::EngineProbe::calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
              (std::vector<std::string>{"set_power_mode", "set_filtering", "set_tracked_eyes_usage",
                                        "register_tracker_listener"}));
}

TEST_F(TrackingManagerTest, AFailingTuningCallKeepsTheStoredValueAndReachesTheCaller)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    probe::EngineProbe::fail_tuning(true);
    EXPECT_THROW(m.set_power_mode(corvane::oculith::PowerMode::POWER_SAVING), std::runtime_error);
    probe::EngineProbe::fail_tuning(false);
    // The lock was released on the way out.
    m.set_power_mode(corvane::oculith::PowerMode::BALANCED);
}

struct AcceleratorCase
{
    const char* name;
    std::optional<PreferredAcceleratorInfo> first;
    PreferredAcceleratorInfo second;
    std::size_t creations_after_second;
};

class TrackingManagerAcceleratorTest : public TrackingManagerTest,
                                       public ::testing::WithParamInterface<AcceleratorCase>
{
};

TEST_P(TrackingManagerAcceleratorTest, RebuildsOnlyForADifferentRequest)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    if (GetParam().first)
        m.attempt_set_preferred_accelerator_info(*GetParam().first);
    const auto before = probe::EngineProbe::creations().size();
    PreferredAcceleratorInfo second = GetParam().second;
    m.attempt_set_preferred_accelerator_info(second);
    second.gpu_device_id = 99;   // the caller's object is not the stored one
    EXPECT_EQ(probe::EngineProbe::creations().size() - before, GetParam().creations_after_second);
    if (GetParam().creations_after_second > 0) {
        EXPECT_EQ(probe::EngineProbe::creations().back().preferred_accelerator_info, GetParam().second.clone());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerAcceleratorTest, ::testing::Values(
    AcceleratorCase{"FirstRequestEvenForTheCpu", std::nullopt, {PreferredAccelerator::CPU, -1}, 1},
    AcceleratorCase{"EqualRequest", PreferredAcceleratorInfo{PreferredAccelerator::GPU, 1}, {PreferredAccelerator::GPU, 1}, 0},
    AcceleratorCase{"CpuWithAnotherDeviceId", PreferredAcceleratorInfo{PreferredAccelerator::CPU, -1}, {PreferredAccelerator::CPU, 3}, 0},
    AcceleratorCase{"AnotherGpu", PreferredAcceleratorInfo{PreferredAccelerator::GPU, 1}, {PreferredAccelerator::GPU, 2}, 1},
    AcceleratorCase{"GpuToCpu", PreferredAcceleratorInfo{PreferredAccelerator::GPU, 1}, {PreferredAccelerator::CPU, 1}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackingManagerTest, AnAcceleratorRequestBeforeAnyCameraIsOnlyStored)
{
    auto& m = make();
    m.attempt_set_preferred_accelerator_info({PreferredAccelerator::GPU, 4});
    EXPECT_TRUE(probe::EngineProbe::creations().empty());
    m.initialize_tracking(camera_pair(), two_screens());
    ASSERT_EQ(probe::EngineProbe::creations().size(), 1u);
    EXPECT_EQ(probe::EngineProbe::creations()[0].preferred_accelerator_info,
              (PreferredAcceleratorInfo{PreferredAccelerator::GPU, 4}));
    m.attempt_set_preferred_accelerator_info({PreferredAccelerator::GPU, 4});
    EXPECT_EQ(probe::EngineProbe::creations().size(), 1u);
    m.attempt_set_preferred_accelerator_info({PreferredAccelerator::GPU, 5});
    EXPECT_EQ(probe::EngineProbe::creations().size(), 2u);
    // A stopped manager has no tracker left: a request, even an equal one, builds one again.
    m.stop();
    m.attempt_set_preferred_accelerator_info({PreferredAccelerator::GPU, 5});
    EXPECT_EQ(probe::EngineProbe::creations().size(), 3u);
}

TEST_F(TrackingManagerTest, RemoteToLocalDisconnectsThePhoneAndStopsTheKeepAlive)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    EXPECT_TRUE(m.is_configured_for_network_tracking_and_actively_connected());
    EXPECT_EQ(threads_named_once_settled("orvel-keepalive", 1), 1);
    m.initialize_tracking(camera_pair(), two_screens());
    EXPECT_FALSE(m.is_configured_for_network_tracking());
    EXPECT_EQ(count_of(phones::SimulatedPhones::calls(), "disconnect"), 1);
    EXPECT_EQ(threads_named_once_settled("orvel-keepalive", 0), 0);
    EXPECT_EQ(probe::EngineProbe::creations().size(), 1u);
}

TEST_F(TrackingManagerTest, StopDuringACalibrationReportsPersonLostAndTheSameConfigurationTracksAgain)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    m.attempt_advance_calibration();
    m.stop();
    const auto infos = calibrations_snapshot();
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back().status(), CalibrationStatus::CalibrationFailed);
    EXPECT_EQ(infos.back().failure_reason(), CalibrationFailureReason::PersonLost);
    track(m, 1.0);   // a frame still on its way builds no tracker
    EXPECT_EQ(probe::EngineProbe::creations().size(), 1u);
    EXPECT_TRUE(probe::EngineProbe::frame_calls().empty());
    // Nothing changed since, but the tracker is gone: asked for again (a failed apply undone), it tracks again.
    m.initialize_tracking(camera_pair(), two_screens());
    EXPECT_EQ(probe::EngineProbe::creations().size(), 2u);
    track(m, 2.0);
    EXPECT_FALSE(probe::EngineProbe::frame_calls().empty());
}

TEST_F(TrackingManagerTest, StopWithoutATrackerCompletes)
{
    auto& m = make();
    m.stop();
    EXPECT_FALSE(m.is_configured_for_network_tracking());
}

// The owner stops the result server right after stop(): a result the engine is delivering when stop() runs reaches
// the callback before stop() returns, and the engine's later results reach it no more.
TEST_F(TrackingManagerTest, AResultOnItsWayWhenStopRunsEndsBeforeStopReturnsAndNoneFollows)
{
    std::mutex order_lock;
    std::vector<std::string> order;
    const auto note = [&](const char* what) {
        std::lock_guard held(order_lock);
        order.push_back(what);
    };
    std::atomic<int> delivered{0};
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    TrackingManager m(calibration_file.string(), TrackingProfile::DESKTOP, [&](const TrackingInfo&) {
        ++delivered;
        entered = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        note("delivered");
    });
    m.initialize_tracking(camera_pair(), two_screens());
    std::thread engine([&] { m.on_track_ready(event_with_gaze({gaze_at(0, 10, 10)})); });
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(10));
    while (!entered && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool was_entered = entered;
    std::thread stopper([&] {
        m.stop();
        note("stopped");
    });
    // Room for a stop() that does not wait to return while the delivery is held.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    release = true;
    engine.join();
    stopper.join();
    ASSERT_TRUE(was_entered) << "the result never reached the callback";
    EXPECT_EQ(order, (std::vector<std::string>{"delivered", "stopped"}));

    m.on_track_ready(event_with_gaze({gaze_at(0, 20, 20)}));
    EXPECT_EQ(delivered.load(), 1) << "a result after stop() reached the callback";
    EXPECT_EQ(log.count_containing("still being delivered"), 0u);
}

// A stop() asked for from inside a delivery (the callback's own chain) does not wait for that delivery.
TEST_F(TrackingManagerTest, AStopFromInsideADeliveryReturnsWithoutWaitingForItself)
{
    TrackingManager* self = nullptr;
    bool stopped = false;
    TrackingManager m(calibration_file.string(), TrackingProfile::DESKTOP, [&](const TrackingInfo&) {
        self->stop();
        stopped = true;
    });
    self = &m;
    m.initialize_tracking(camera_pair(), two_screens());
    std::thread engine([&] { m.on_track_ready(event_with_gaze({gaze_at(0, 10, 10)})); });
    engine.join();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(log.count_containing("still being delivered"), 0u);
}

// A delivery held past the wait's bound: stop() and destruction say so and wait on, so what the delivery still
// uses (the manager's own members, what the owner stops after stop()) is not let go under it.
struct LongDeliveryCase
{
    const char* name;
    bool destroy;   // else stop()
};

class TrackingManagerLongDeliveryTest : public TrackingManagerTest, public ::testing::WithParamInterface<LongDeliveryCase>
{
};

TEST_P(TrackingManagerLongDeliveryTest, WaitsPastTheBoundForTheDeliveryAndSaysSo)
{
    std::mutex order_lock;
    std::vector<std::string> order;
    const auto note = [&](const char* what) {
        std::lock_guard held(order_lock);
        order.push_back(what);
    };
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    TrackingManager::Timing timing{[this] { return now.load(); }, 3600.0};
    timing.delivery_wait_log_after_sec = 0.05;
    auto m = std::make_unique<TrackingManager>(
        calibration_file.string(), TrackingProfile::DESKTOP,
        [&](const TrackingInfo&) {
            entered.set_value();
            released.wait();
            note("delivered");
        },
        nullptr, nullptr, timing);
    m->initialize_tracking(camera_pair(), two_screens());
    std::thread engine([&] { m->on_track_ready(event_with_gaze({gaze_at(0, 10, 10)})); });
    if (entered.get_future().wait_for(orvel_test::load_scaled(std::chrono::seconds(10))) != std::future_status::ready) {
        release.set_value();
        engine.join();
        FAIL() << "the result never reached the callback";
    }

    const bool destroy = GetParam().destroy;
    auto ended = std::async(std::launch::async, [&] {
        if (destroy)
            m.reset();
        else
            m->stop();
        note("ended");
    });
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(10));
    while (log.count_containing("still being delivered after 0.05 s; waiting for it") == 0
           && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));   // polling the log file
    EXPECT_EQ(log.count_containing("still being delivered after 0.05 s; waiting for it"), 1u);
    // Past its bound the wait goes on while the delivery is held.
    EXPECT_EQ(ended.wait_for(orvel_test::load_scaled(std::chrono::milliseconds(300))), std::future_status::timeout);

    release.set_value();
    engine.join();
    ended.get();
    EXPECT_EQ(order, (std::vector<std::string>{"delivered", "ended"}));
    if (m) {
        m->on_track_ready(event_with_gaze({gaze_at(0, 20, 20)}));
        EXPECT_EQ(order.size(), 2u) << "a result after stop() reached the callback";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerLongDeliveryTest,
                         ::testing::Values(LongDeliveryCase{"Stop", false}, LongDeliveryCase{"Destruction", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new engine tracker opens the way again.
TEST_F(TrackingManagerTest, ResultsFlowAgainOnceANewEngineTrackerIsBuiltAfterAStop)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    m.stop();
    m.on_track_ready(event_with_gaze({gaze_at(0, 10, 10)}));
    EXPECT_TRUE(results_snapshot().empty());
    m.initialize_tracking(camera_pair(), make_screens({screen_config("c")}));
    ASSERT_EQ(probe::EngineProbe::creations().size(), 2u);
    m.on_track_ready(event_with_gaze({gaze_at(0, 10, 10)}));
    EXPECT_EQ(results_snapshot().size(), 1u);
}

// ---- Frame path ------------------------------------------------------------------------------------------

TEST_F(TrackingManagerTest, FramesBeforeTheFirstInitialisationAreIgnored)
{
    auto& m = make();
    track(m, 5.0);
    EXPECT_TRUE(probe::EngineProbe::creations().empty());
    m.initialize_tracking(camera_pair(), two_screens());
    track(m, 1.0);   // not compared against the ignored 5.0
    EXPECT_EQ(probe::EngineProbe::creations().size(), 1u);
    EXPECT_EQ(probe::EngineProbe::frame_calls().size(), 1u);
}

TEST_F(TrackingManagerTest, AFrameDuringAHeldLockIsDroppedAndTheNextProcessed)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    {
        auto held = Peer::hold(m);
        const auto f = frame({}, false, 1.0);
        m.track(&f, camera_pair());
    }
    EXPECT_TRUE(probe::EngineProbe::frame_calls().empty());
    track(m, 2.0);
    ASSERT_EQ(probe::EngineProbe::frame_calls().size(), 1u);
    EXPECT_EQ(probe::EngineProbe::frame_calls()[0].timestamp, 2.0);
}

TEST_F(TrackingManagerTest, OnlyALowerTimestampRecreatesTheTracker)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    track(m, 2.0);
    track(m, 2.0);
    EXPECT_EQ(probe::EngineProbe::creations().size(), 1u);
    track(m, 1.0);
    EXPECT_EQ(probe::EngineProbe::creations().size(), 2u);
    track(m, 0.5);   // the frame that re-created is not compared against
    EXPECT_EQ(probe::EngineProbe::creations().size(), 2u);
    EXPECT_EQ(probe::EngineProbe::frame_calls().size(), 4u);
}

// The stored calibration's timestamp against this run's frame times: frames count from boot, so after a reboot
// they start below a calibration stored late in an earlier, longer boot.
struct EndToEndCalibrationCase
{
    const char* name;
    double stored_timestamp;
    double first_frame_time;
};

class TrackingManagerEndToEndCalibrationTest : public TrackingManagerTest,
                                               public ::testing::WithParamInterface<EndToEndCalibrationCase>
{
};

TEST_P(TrackingManagerEndToEndCalibrationTest, AFivePointCalibrationRunsEndToEndOnTheEngine)
{
    const auto& row = GetParam();
    // A loaded calibration with a timestamp: the initial timestamp is read before the reset.
    scratch.write_file("calibration.json", R"({"format":"synthetic-calibration","version":1,"state":"COMPLETE",)"
                                           R"("correction":[0,0],"samples":3,"timestamp":)"
                                               + std::to_string(row.stored_timestamp) + "}");
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    double timestamp = row.first_frame_time;
    m.attempt_advance_calibration();   // shows the first point; the flow shows each next one itself
    for (int point = 0; point < 5; ++point) {
        m.attempt_advance_calibration();   // the user confirms
        for (int sample = 0; sample < 5; ++sample)
            track(m, timestamp++);
    }
    EXPECT_EQ(statuses(CalibrationStatus::ShowPoint), 5);
    EXPECT_EQ(statuses(CalibrationStatus::CalibrationSucceeded), 1);
    EXPECT_EQ(statuses(CalibrationStatus::CalibrationFailed), 0);
    const auto calls = probe::EngineProbe::frame_calls();
    int with_point = 0;
    int finals = 0;
    for (const auto& call : calls) {
        with_point += call.point ? 1 : 0;
        finals += call.point && call.point->final ? 1 : 0;
    }
    EXPECT_EQ(with_point, 25);
    EXPECT_EQ(finals, 1);
    ASSERT_TRUE(calls.back().point.has_value());
    EXPECT_TRUE(calls.back().point->final);
    EXPECT_EQ(log.count_containing(logger_detail::message("Initial calibration timestamp:", row.stored_timestamp)), 1u);
    EXPECT_EQ(log.count_containing("TrackingManager: Calibration was reset!"), 1u);
    EXPECT_TRUE(Peer::pending(m));
    m.save_calibration_file_if_needed();
    m.save_calibration_file_if_needed();
    EXPECT_EQ(count_of(probe::EngineProbe::calls(), "save_calibration"), 1);
    EXPECT_NE(orvel_test::ScratchFolder::read_file(calibration_file).find("\"samples\":25"), std::string::npos);
    EXPECT_FALSE(Peer::pending(m));
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerEndToEndCalibrationTest, ::testing::Values(
    EndToEndCalibrationCase{"StoredBeforeThisRun", 100.0, 101.0},
    EndToEndCalibrationCase{"StoredOnALongerEarlierBoot", 18000.0, 600.0}),
    [](const auto& info) { return std::string(info.param.name); });

// How a five-point run ends once its first target's samples have reset the engine.
enum class RunEnd
{
    StoppedByTheDialog,
    PersonLost,
    CameraDisconnected,
    FinalFitFailed,
    ReplacedByAQuickCalibration,
    Succeeded,
};

struct AbortedCalibrationCase
{
    const char* name;
    bool file_before;
    RunEnd end;
    double gaze_x;   // for the truth (960, 540) after the run
    double gaze_y;
};

// Calibration runs driven as a user does them: looking at each target while its samples are taken.
class CalibrationRunsTest : public TrackingManagerTest
{
protected:
    static constexpr SyntheticTruth LOOKING_AT_THE_CENTRE{.u = 960.0F, .v = 540.0F};

    // Looks at the target while its samples are taken: the fit takes the engine's gaze bias away.
    void confirm_and_sample(TrackingManager& m, int point)
    {
        const auto targets = CalibrationFlowController::_generate_all_calibration_data_points(
            CalibrationNPointMode::FivePoint, 1920, 1080, 0, DEFAULT_NUMBER_OF_FRAMES_PER_CALIBRATION_POINT);
        const auto& target = targets[static_cast<std::size_t>(point)].screen_calibration_input();
        const SyntheticTruth truth{.u = static_cast<float>(target.u()), .v = static_cast<float>(target.v())};
        m.attempt_advance_calibration();
        for (int sample = 0; sample < DEFAULT_NUMBER_OF_FRAMES_PER_CALIBRATION_POINT; ++sample)
            track(m, timestamp++, truth);
    }

    // A quick (one-point) calibration, looking at its target for `samples` frames (all it takes by default).
    void quick_calibration(TrackingManager& m, int samples = DEFAULT_NUMBER_OF_FRAMES_PER_CALIBRATION_POINT)
    {
        const auto targets = CalibrationFlowController::_generate_all_calibration_data_points(
            CalibrationNPointMode::OnePoint, 1920, 1080, 0, DEFAULT_NUMBER_OF_FRAMES_PER_CALIBRATION_POINT);
        const auto& target = targets.at(0).screen_calibration_input();
        ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::OnePoint));
        m.attempt_advance_calibration();
        m.attempt_advance_calibration();
        for (int sample = 0; sample < samples; ++sample)
            track(m, timestamp++,
                  SyntheticTruth{.u = static_cast<float>(target.u()), .v = static_cast<float>(target.v())});
    }

    std::pair<double, double> gaze_for_the_centre(TrackingManager& m)
    {
        track(m, timestamp++, LOOKING_AT_THE_CENTRE);
        const auto results = results_snapshot();
        if (results.empty() || results.back().tracking_event().people.empty())
            return {-1.0, -1.0};
        const auto& gaze = results.back().tracking_event().people[0].tracking_info.screen_gaze.at(0);
        return {gaze.x_unclipped, gaze.y_unclipped};
    }

    double timestamp = 1.0;
};

class TrackingManagerAbortedCalibrationTest : public CalibrationRunsTest,
                                              public ::testing::WithParamInterface<AbortedCalibrationCase>
{
};

TEST_P(TrackingManagerAbortedCalibrationTest, AFivePointCalibrationEndedWithoutSuccessKeepsTheLoadedCorrection)
{
    const auto& row = GetParam();
    if (row.file_before)
        scratch.write_file("calibration.json", R"({"format":"synthetic-calibration","version":1,"state":"COMPLETE",)"
                                               R"("correction":[100,-50],"samples":25,"timestamp":50})");
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    // The engine's gaze bias (40, -25) makes the raw gaze (1000, 515).
    const auto before = gaze_for_the_centre(m);
    ASSERT_EQ(before, row.file_before ? std::pair(1100.0, 465.0) : std::pair(1000.0, 515.0));

    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    m.attempt_advance_calibration();   // shows the first target
    confirm_and_sample(m, 0);
    ASSERT_EQ(log.count_containing("TrackingManager: Calibration was reset!"), 1u);
    switch (row.end) {
    case RunEnd::StoppedByTheDialog:
        m.stop_calibration();
        break;
    case RunEnd::PersonLost:
        // Frames keep coming while the person is away: a pause without frames counts for nothing.
        for (double away = 0.0; away <= DEFAULT_PERSON_LOST_DURATION_TO_INVALIDATE_CALIBRATION_IN_SEC + 1.0;
             away += 0.5, now = now + 0.5)
            track(m, timestamp++, SyntheticTruth{.face = false});
        EXPECT_EQ(calibrations_snapshot().back().failure_reason(), CalibrationFailureReason::PersonLost);
        break;
    case RunEnd::CameraDisconnected:
        m.invalidate_calibration(CalibrationFailureReason::CameraDisconnected);
        break;
    case RunEnd::FinalFitFailed:
        probe::EngineProbe::report_mirrored_webcam(true);   // the engine refuses the fit of a mirrored picture
        for (int point = 1; point < 5; ++point)
            confirm_and_sample(m, point);
        EXPECT_EQ(calibrations_snapshot().back().failure_reason(), CalibrationFailureReason::MirroredWebcam);
        break;
    case RunEnd::ReplacedByAQuickCalibration:
        ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::OnePoint));
        break;
    case RunEnd::Succeeded:
        for (int point = 1; point < 5; ++point)
            confirm_and_sample(m, point);
        break;
    }
    EXPECT_EQ(statuses(CalibrationStatus::CalibrationSucceeded), row.end == RunEnd::Succeeded ? 1 : 0);

    EXPECT_EQ(gaze_for_the_centre(m), std::pair(row.gaze_x, row.gaze_y));
    EXPECT_EQ(Peer::pending(m), row.end == RunEnd::Succeeded);
    EXPECT_EQ(m.calibration_file_exists(), row.file_before);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerAbortedCalibrationTest, ::testing::Values(
    AbortedCalibrationCase{"StoppedByTheDialog", true, RunEnd::StoppedByTheDialog, 1100.0, 465.0},
    AbortedCalibrationCase{"PersonLost", true, RunEnd::PersonLost, 1100.0, 465.0},
    AbortedCalibrationCase{"CameraDisconnected", true, RunEnd::CameraDisconnected, 1100.0, 465.0},
    AbortedCalibrationCase{"FinalFitFailed", true, RunEnd::FinalFitFailed, 1100.0, 465.0},
    AbortedCalibrationCase{"ReplacedByAQuickCalibration", true, RunEnd::ReplacedByAQuickCalibration, 1100.0, 465.0},
    AbortedCalibrationCase{"NoFileBeforeFinalFitFailed", false, RunEnd::FinalFitFailed, 1000.0, 515.0},
    AbortedCalibrationCase{"NoFileBeforeStoppedByTheDialog", false, RunEnd::StoppedByTheDialog, 1000.0, 515.0},
    AbortedCalibrationCase{"Succeeded", true, RunEnd::Succeeded, 960.0, 540.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The flow counts the samples of the calibration under way; a quick calibration resets nothing, so the engine's
// count must start again after a calibration loaded, finished or left unfinished.
enum class BeforeTheQuickOne { LoadedFile, FinishedFivePoint, StoppedQuick, InvalidatedQuick, ReplacedQuick };

std::string _name_of(BeforeTheQuickOne before)
{
    switch (before) {
    case BeforeTheQuickOne::LoadedFile: return "LoadedFile";
    case BeforeTheQuickOne::FinishedFivePoint: return "FinishedFivePoint";
    case BeforeTheQuickOne::StoppedQuick: return "StoppedQuick";
    case BeforeTheQuickOne::InvalidatedQuick: return "InvalidatedQuick";
    case BeforeTheQuickOne::ReplacedQuick: return "ReplacedQuick";
    }
    return "Unknown";
}

class QuickCalibrationAfterTest : public CalibrationRunsTest,
                                  public ::testing::WithParamInterface<BeforeTheQuickOne>
{
};

TEST_P(QuickCalibrationAfterTest, Succeeds)
{
    const BeforeTheQuickOne before = GetParam();
    if (before == BeforeTheQuickOne::LoadedFile)
        scratch.write_file("calibration.json", R"({"format":"synthetic-calibration","version":1,"state":"COMPLETE",)"
                                               R"("correction":[100,-50],"samples":25,"timestamp":50})");
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    switch (before) {
    case BeforeTheQuickOne::LoadedFile:
        break;
    case BeforeTheQuickOne::FinishedFivePoint:
        ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
        m.attempt_advance_calibration();
        for (int point = 0; point < 5; ++point)
            confirm_and_sample(m, point);
        ASSERT_EQ(statuses(CalibrationStatus::CalibrationSucceeded), 1);
        break;
    case BeforeTheQuickOne::StoppedQuick:
    case BeforeTheQuickOne::InvalidatedQuick:
    case BeforeTheQuickOne::ReplacedQuick:
        quick_calibration(m, 3);   // three of its five samples
        if (before == BeforeTheQuickOne::StoppedQuick)
            m.stop_calibration();
        else if (before == BeforeTheQuickOne::InvalidatedQuick)
            m.invalidate_calibration(CalibrationFailureReason::CameraDisconnected);
        break;
    }
    const int succeeded = statuses(CalibrationStatus::CalibrationSucceeded);
    quick_calibration(m);
    EXPECT_EQ(statuses(CalibrationStatus::CalibrationSucceeded), succeeded + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickCalibrationAfterTest, ::testing::Values(
    BeforeTheQuickOne::LoadedFile, BeforeTheQuickOne::FinishedFivePoint, BeforeTheQuickOne::StoppedQuick,
    BeforeTheQuickOne::InvalidatedQuick, BeforeTheQuickOne::ReplacedQuick),
    [](const auto& info) { return _name_of(info.param); });

// A quick calibration is saved only at the stop: a five-point run that resets the engine keeps it first, so the
// run's end gives back the calibration the engine had, not the older file.
TEST_F(CalibrationRunsTest, AnUnfinishedRunGivesBackAnUnsavedQuickCalibration)
{
    scratch.write_file("calibration.json", R"({"format":"synthetic-calibration","version":1,"state":"COMPLETE",)"
                                           R"("correction":[100,-50],"samples":25,"timestamp":50})");
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    ASSERT_EQ(gaze_for_the_centre(m), std::pair(1100.0, 465.0));

    quick_calibration(m);
    ASSERT_EQ(statuses(CalibrationStatus::CalibrationSucceeded), 1);
    ASSERT_TRUE(Peer::pending(m));
    const auto after_the_quick_one = gaze_for_the_centre(m);
    ASSERT_NE(after_the_quick_one, std::pair(1100.0, 465.0));

    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    m.attempt_advance_calibration();
    confirm_and_sample(m, 0);
    m.stop_calibration();

    EXPECT_EQ(gaze_for_the_centre(m), after_the_quick_one);
    EXPECT_FALSE(Peer::pending(m));
}

TEST_F(TrackingManagerTest, AStoredCalibrationBrokenDuringAnUnfinishedRunLeavesTheDefaultAndCountsMissing)
{
    scratch.write_file("calibration.json", R"({"format":"synthetic-calibration","version":1,"state":"COMPLETE",)"
                                           R"("correction":[100,-50],"samples":25,"timestamp":50})");
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    m.attempt_advance_calibration();
    m.attempt_advance_calibration();
    for (int sample = 0; sample < DEFAULT_NUMBER_OF_FRAMES_PER_CALIBRATION_POINT; ++sample)
        track(m, 1.0 + sample);
    scratch.write_file("calibration.json", "not a calibration at all");
    m.stop_calibration();
    track(m, 10.0, SyntheticTruth{.u = 960.0F, .v = 540.0F});
    const auto results = results_snapshot();
    ASSERT_FALSE(results.empty());
    const auto& gaze = results.back().tracking_event().people.at(0).tracking_info.screen_gaze.at(0);
    EXPECT_EQ(std::pair(gaze.x_unclipped, gaze.y_unclipped), std::pair(1000.0, 515.0));
    EXPECT_EQ(log.count_containing("TrackingManager: calibration file " + calibration_file.string()
                                   + " cannot be loaded"),
              1u);
    EXPECT_FALSE(m.calibration_file_exists());
    EXPECT_FALSE(Peer::pending(m));
}

TEST_F(TrackingManagerTest, AMirroredWebcamFailsTheCalibrationWithItsReason)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    probe::EngineProbe::report_mirrored_webcam(true);
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::OnePoint));
    m.attempt_advance_calibration();
    m.attempt_advance_calibration();
    for (int sample = 0; sample < 5; ++sample)
        track(m, 1.0 + sample);
    const auto infos = calibrations_snapshot();
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back().status(), CalibrationStatus::CalibrationFailed);
    EXPECT_EQ(infos.back().failure_reason(), CalibrationFailureReason::MirroredWebcam);
    EXPECT_FALSE(Peer::pending(m));
}

TEST_F(TrackingManagerTest, ARefusedSampleShowsThePointAgain)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    m.attempt_advance_calibration();
    m.attempt_advance_calibration();
    probe::EngineProbe::refuse_calibration_samples(true);
    track(m, 1.0);
    EXPECT_EQ(statuses(CalibrationStatus::CalibrationPointAddFailed), 1);
}

// ---- Remote calibration ----------------------------------------------------------------------------------

TEST_F(TrackingManagerTest, ARemotePointTakesOneSampleAndAShownPointStartsNoWorker)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::OnePoint));
    m.attempt_advance_calibration();   // shows the point
    Peer::join_worker(m);
    EXPECT_EQ(count_of(phones::SimulatedPhones::calls(), "send_calibration_point"), 0);
    m.attempt_advance_calibration();   // confirms it: a worker samples
    Peer::join_worker(m);
    EXPECT_EQ(count_of(phones::SimulatedPhones::calls(), "send_calibration_point"), 1);
    EXPECT_EQ(log.count_containing("External network tracker calibration for point started"), 1u);
    EXPECT_EQ(statuses(CalibrationStatus::CalibrationSucceeded), 1);
    EXPECT_TRUE(Peer::pending(m));
}

// The phone session a run fed holds its samples: with the link down, or replaced by a new session without them,
// the run ends however many confirmations follow, and the stored calibration is kept and given back.
struct CalibrationLinkLossCase {
    const char* name;
    int points_taken_before;   // confirmed points the phone took before the link went
    bool reopened;             // the keep-alive opened a new link before the next confirmation
};
class TrackingManagerCalibrationLinkLossTest : public TrackingManagerTest,
                                               public ::testing::WithParamInterface<CalibrationLinkLossCase> {};

TEST_P(TrackingManagerCalibrationLinkLossTest, AConfirmationWithTheLinkDownFailsWithCameraDisconnected)
{
    const auto stored_file = scratch / "calibration_nt.json";
    {
        OculithTracker earlier(phone_device());   // a calibration saved before this run
        earlier.submit_data_to_tracker(nullptr, ScreenCalibrationInput(0, 0, 10, 20), true);
        ASSERT_TRUE(earlier.save_calibration(calibration_file.string()));
    }
    const std::string stored = orvel_test::ScratchFolder::read_file(stored_file);
    const int sent_before = count_of(phones::SimulatedPhones::calls(), "send_calibration_point");
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    m.attempt_advance_calibration();
    for (int point = 0; point < GetParam().points_taken_before; ++point) {
        m.attempt_advance_calibration();
        Peer::join_worker(m);
    }
    ASSERT_EQ(statuses(CalibrationStatus::ShowPoint), GetParam().points_taken_before + 1);
    phones::SimulatedPhones::break_link(PHONE, "gone");
    phones::SimulatedPhones::wait_idle();
    if (GetParam().reopened) {
        m._keep_network_tracker_connection_alive_pass(now);
        ASSERT_TRUE(m.is_configured_for_network_tracking_and_actively_connected());
    }
    for (int confirmation = 0; confirmation < 6; ++confirmation) {
        m.attempt_advance_calibration();
        Peer::join_worker(m);
    }
    EXPECT_EQ(count_of(phones::SimulatedPhones::calls(), "send_calibration_point"),
              sent_before + GetParam().points_taken_before);
    const auto infos = calibrations_snapshot();
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back().status(), CalibrationStatus::CalibrationFailed);
    EXPECT_EQ(infos.back().failure_reason(), CalibrationFailureReason::CameraDisconnected);
    EXPECT_EQ(statuses(CalibrationStatus::CalibrationSucceeded), 0);
    EXPECT_EQ(statuses(CalibrationStatus::CalibrationPointAddFailed), 0);
    EXPECT_FALSE(Peer::pending(m));

    const int loads = count_of(phones::SimulatedPhones::calls(), "load_calibration");
    m.stop_calibration();
    m._keep_network_tracker_connection_alive_pass(now);   // a link still down opens with the stored calibration
    ASSERT_TRUE(m.is_configured_for_network_tracking_and_actively_connected());
    EXPECT_EQ(count_of(phones::SimulatedPhones::calls(), "load_calibration"), loads + 1);
    m.stop();
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(stored_file), stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerCalibrationLinkLossTest, ::testing::Values(
    CalibrationLinkLossCase{"LinkDownAtConfirmation", 0, false},
    CalibrationLinkLossCase{"LinkBrokenAndReopenedBetweenPoints", 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A new engine tracker starts from the stored calibration and counts samples from zero: a run that fed the one
// before can only end, however many confirmations follow, and the stored calibration is kept and given back.
enum class TrackerReplacement { SecondaryScreenAdded, OtherCameraParameters, FrameTimeGoingBack, OtherAccelerator };

struct TrackerReplacedCase {
    const char* name;
    TrackerReplacement replacement;
    bool file_before;
};
class TrackingManagerTrackerReplacedDuringCalibrationTest : public CalibrationRunsTest,
                                                           public ::testing::WithParamInterface<TrackerReplacedCase> {};

TEST_P(TrackingManagerTrackerReplacedDuringCalibrationTest, ARunWhoseTrackerIsReplacedFailsAndKeepsTheStoredCalibration)
{
    const auto& row = GetParam();
    const std::string stored = R"({"format":"synthetic-calibration","version":1,"state":"COMPLETE",)"
                               R"("correction":[100,-50],"samples":25,"timestamp":50})";
    if (row.file_before)
        scratch.write_file("calibration.json", stored);
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    m.attempt_advance_calibration();   // shows the first target
    confirm_and_sample(m, 0);
    confirm_and_sample(m, 1);
    ASSERT_EQ(statuses(CalibrationStatus::ShowPoint), 3);
    switch (row.replacement) {
    case TrackerReplacement::SecondaryScreenAdded:
        m.initialize_tracking(camera_pair(), make_screens({screen_config("a"), screen_config("b", 1280, 720),
                                                           screen_config("c", 1024, 768)}));
        break;
    case TrackerReplacement::OtherCameraParameters:
        track(m, timestamp++, {}, camera_pair(true));
        break;
    case TrackerReplacement::FrameTimeGoingBack:
        track(m, 0.5);
        timestamp = 1.0;
        break;
    case TrackerReplacement::OtherAccelerator:
        m.attempt_set_preferred_accelerator_info({PreferredAccelerator::GPU, 1});
        break;
    }
    ASSERT_EQ(probe::EngineProbe::creations().size(), 2u);
    for (int confirmation = 0; confirmation < 20; ++confirmation)
        confirm_and_sample(m, std::min(confirmation + 2, 4));

    EXPECT_EQ(statuses(CalibrationStatus::CalibrationFailed), 1);
    EXPECT_EQ(statuses(CalibrationStatus::CalibrationSucceeded), 0);
    EXPECT_EQ(statuses(CalibrationStatus::CalibrationPointAddFailed), 0);
    EXPECT_EQ(calibrations_snapshot().back().failure_reason(), CalibrationFailureReason::Unknown);
    EXPECT_EQ(gaze_for_the_centre(m), row.file_before ? std::pair(1100.0, 465.0) : std::pair(1000.0, 515.0));
    EXPECT_FALSE(Peer::pending(m));
    m.save_calibration_file_if_needed();
    m.stop();
    if (row.file_before)
        EXPECT_EQ(orvel_test::ScratchFolder::read_file(calibration_file), stored);
    else
        EXPECT_FALSE(std::filesystem::exists(calibration_file));
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerTrackerReplacedDuringCalibrationTest, ::testing::Values(
    TrackerReplacedCase{"SecondaryScreenAdded", TrackerReplacement::SecondaryScreenAdded, true},
    TrackerReplacedCase{"OtherCameraParameters", TrackerReplacement::OtherCameraParameters, true},
    TrackerReplacedCase{"FrameTimeGoingBack", TrackerReplacement::FrameTimeGoingBack, true},
    TrackerReplacedCase{"NoFileSecondaryScreenAdded", TrackerReplacement::SecondaryScreenAdded, false},
    TrackerReplacedCase{"NoFileOtherCameraParameters", TrackerReplacement::OtherCameraParameters, false},
    TrackerReplacedCase{"NoFileFrameTimeGoingBack", TrackerReplacement::FrameTimeGoingBack, false},
    TrackerReplacedCase{"OtherAccelerator", TrackerReplacement::OtherAccelerator, true},
    TrackerReplacedCase{"NoFileOtherAccelerator", TrackerReplacement::OtherAccelerator, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A thread the system refuses is said once and ends in a state the callers know: a confirmation fails as with
// the link down, and a phone start fails as a failed start does, leaving no tracker without its keep-alive.
struct RefusedThreadCase {
    const char* name;
    bool at_confirmation;   // else at the phone start
    const char* warning;
};
class TrackingManagerRefusedThreadTest : public TrackingManagerTest,
                                         public ::testing::WithParamInterface<RefusedThreadCase> {};

TEST_P(TrackingManagerRefusedThreadTest, IsSaidOnceAndEndsAsTheCallersExpect)
{
    auto& m = make();
    bool started = false;
    if (GetParam().at_confirmation) {
        ASSERT_TRUE(m.initialize_tracking(phone_device(), two_screens()));
        ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::OnePoint));
        m.attempt_advance_calibration();   // shows the point
    } else {
        phones::SimulatedPhones::remove_phone(PHONE);   // away at the start: only the keep-alive would reopen it
    }
    {
        orvel_test::RefusedThreads refused(1);
        if (GetParam().at_confirmation)
            EXPECT_NO_THROW(m.attempt_advance_calibration());
        else
            EXPECT_NO_THROW(started = m.initialize_tracking(phone_device(), two_screens()));
        EXPECT_EQ(refused.refused(), 1);
    }
    Peer::join_worker(m);
    EXPECT_EQ(log.count_containing("WARNING "), 1u);
    EXPECT_EQ(log.count_containing(GetParam().warning), 1u);
    if (GetParam().at_confirmation) {
        EXPECT_EQ(count_of(phones::SimulatedPhones::calls(), "send_calibration_point"), 0);
        const auto infos = calibrations_snapshot();
        ASSERT_FALSE(infos.empty());
        EXPECT_EQ(infos.back().status(), CalibrationStatus::CalibrationFailed);
        EXPECT_EQ(infos.back().failure_reason(), CalibrationFailureReason::CameraDisconnected);
        EXPECT_EQ(statuses(CalibrationStatus::CalibrationSucceeded), 0);
    } else {
        EXPECT_FALSE(started);
        EXPECT_FALSE(m.is_configured_for_network_tracking_and_actively_connected());
        EXPECT_EQ(threads_named_once_settled("orvel-keepalive", 0), 0);
        phones::SimulatedPhones::add_phone({PHONE});
        EXPECT_TRUE(m.initialize_tracking(phone_device(), two_screens()));   // the next start tries again
        EXPECT_TRUE(m.is_configured_for_network_tracking_and_actively_connected());
        EXPECT_EQ(threads_named_once_settled("orvel-keepalive", 1), 1);
    }
    m.stop();
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerRefusedThreadTest, ::testing::Values(
    RefusedThreadCase{"PointWorkerAtAConfirmation", true,
                      "WARNING TrackingManager: the phone calibration point thread did not start"},
    RefusedThreadCase{"KeepAliveAtAPhoneStart", false,
                      "WARNING TrackingManager: the phone's keep-alive thread did not start"}),
    [](const auto& info) { return std::string(info.param.name); });

// The phone sends no frames to give the calibration back on: the stop does it.
TEST_F(TrackingManagerTest, AStoppedFivePointCalibrationGivesThePhoneItsCalibrationBackAtOnce)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    const int resets_at_start = count_of(phones::SimulatedPhones::calls(), "reset_calibration");   // no file
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    m.attempt_advance_calibration();
    m.attempt_advance_calibration();
    Peer::join_worker(m);
    ASSERT_EQ(log.count_containing("TrackingManager: Calibration was reset!"), 1u);
    ASSERT_EQ(count_of(phones::SimulatedPhones::calls(), "reset_calibration"), resets_at_start + 1);
    m.stop_calibration();
    EXPECT_EQ(count_of(phones::SimulatedPhones::calls(), "reset_calibration"), resets_at_start + 2);   // no file
    EXPECT_FALSE(Peer::pending(m));
}

TEST_F(TrackingManagerTest, APhoneThatNeverCountsTimesOutAndThePointIsShownAgain)
{
    phones::SimulatedPhones::set_calibration_counting(PHONE, 0, 0);
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    m.attempt_advance_calibration();
    m.attempt_advance_calibration();
    Peer::join_worker(m);
    EXPECT_EQ(log.count_containing("TrackingManager: Network calibration for point timeout!"), 1u);
    EXPECT_EQ(statuses(CalibrationStatus::CalibrationPointAddFailed), 1);
}

TEST_F(TrackingManagerTest, ALateCountWithinTheWaitIsAccepted)
{
    phones::SimulatedPhones::set_calibration_counting(PHONE, 1, 50);
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    m.attempt_advance_calibration();
    m.attempt_advance_calibration();
    m.attempt_advance_calibration();   // waits for the first worker, then finds the next point only shown
    EXPECT_EQ(count_of(phones::SimulatedPhones::calls(), "send_calibration_point"), 1);
    EXPECT_EQ(statuses(CalibrationStatus::ShowPoint), 2);
    EXPECT_EQ(log.count_containing("timeout"), 0u);
}

TEST_F(TrackingManagerTest, ARunawayPointEndsTheWorkerWithAnError)
{
    phones::SimulatedPhones::set_calibration_counting(PHONE, 2, 0);
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    ASSERT_TRUE(m.start_or_reset_calibration(CalibrationNPointMode::FivePoint));
    m.attempt_advance_calibration();
    m.attempt_advance_calibration();
    Peer::join_worker(m);
    EXPECT_EQ(log.count_containing("Remote calibration point failed"), 1u);
    EXPECT_EQ(count_of(phones::SimulatedPhones::calls(), "send_calibration_point"), 11);
}

// ---- Results ---------------------------------------------------------------------------------------------

TEST_F(TrackingManagerTest, RemoteResultsNotInUseOnlyRaiseTheReceivingFlag)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    phones::SimulatedPhones::pump_results(PHONE, 3);
    EXPECT_TRUE(m.is_network_tracker_receiving_tracking_events());
    EXPECT_EQ(connections_snapshot(), std::vector<bool>{true});
    EXPECT_TRUE(results_snapshot().empty());
}

TEST_F(TrackingManagerTest, RemoteGazeIsFilteredClippedAndRebuiltPerScreen)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    m.enable_tracking_events_in_case_of_network_tracker(true);
    phones::SimulatedPhones::push_event(PHONE, event_with_gaze({gaze_at(5, -50, 2000, TrackingConfidence::HIGH)}));
    const auto results = results_snapshot();
    ASSERT_EQ(results.size(), 1u);
    const auto& info = results[0].tracking_event().people[0].tracking_info;
    ASSERT_EQ(info.screen_gaze.size(), 2u);
    EXPECT_EQ(info.screen_gaze[0], (ScreenGazeInfo{0, 0, 1079, -50, 2000, TrackingConfidence::HIGH, false}));
    EXPECT_EQ(info.screen_gaze[1], (ScreenGazeInfo{1, 0, 0, 0, 0, TrackingConfidence::UNRELIABLE, true}));
    EXPECT_EQ(info.unified_screen_gaze,
              (corvane::oculith::UnifiedScreenGazeInfo{100, 1129, 50, 2050, TrackingConfidence::HIGH, false}));
    EXPECT_EQ(results[0].screen_being_looked_at_idx(), 0);
    EXPECT_EQ(results[0].secondary_screen_idxs(), std::vector<int>{1});
}

// The phone's gaze is smoothed from its previous point only while its stream goes on: after the phone was said gone,
// or its results were not in use, the first point is where the phone puts it, not pulled back to one from before.
struct RemoteGazeBreak {
    const char* name;
    std::function<void(TrackingManager&, std::atomic<double>& now)> between;
    bool fresh;   // the second point passes as it is
};
class TrackingManagerRemoteGazeBreakTest : public TrackingManagerTest,
                                           public ::testing::WithParamInterface<RemoteGazeBreak> {};

TEST_P(TrackingManagerRemoteGazeBreakTest, TheFirstPointAfterABreakIsNotPulledToTheOneBefore)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    m.enable_tracking_events_in_case_of_network_tracker(true);
    now = 10.0;
    phones::SimulatedPhones::push_event(PHONE, event_with_gaze({gaze_at(0, 900, 500)}));
    GetParam().between(m, now);
    phones::SimulatedPhones::push_event(PHONE, event_with_gaze({gaze_at(0, 1000, 500)}));
    const auto results = results_snapshot();
    ASSERT_EQ(results.size(), 2u);
    const double x = results[1].tracking_event().people[0].tracking_info.screen_gaze[0].x_unclipped;
    if (GetParam().fresh)
        EXPECT_EQ(x, 1000.0);
    else
        EXPECT_EQ(x, 946.0) << "900 + (100 / 216) * 100, damped as the stream goes on";
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, TrackingManagerRemoteGazeBreakTest,
    ::testing::Values(RemoteGazeBreak{"NextResult",
                                      [](TrackingManager&, std::atomic<double>& now) { now += 0.033; }, false},
                      RemoteGazeBreak{"PhoneSaidGone",
                                      [](TrackingManager& m, std::atomic<double>& now) {
                                          now += 30.0;
                                          m._keep_network_tracker_connection_alive_pass(now);
                                          ASSERT_FALSE(m.is_network_tracker_receiving_tracking_events());
                                      },
                                      true},
                      RemoteGazeBreak{"ResultsNotInUse",
                                      [](TrackingManager& m, std::atomic<double>&) {
                                          m.enable_tracking_events_in_case_of_network_tracker(false);
                                          phones::SimulatedPhones::push_event(
                                              PHONE, event_with_gaze({gaze_at(0, 950, 500)}));
                                          m.enable_tracking_events_in_case_of_network_tracker(true);
                                      },
                                      true}),
    [](const ::testing::TestParamInfo<RemoteGazeBreak>& info) { return std::string(info.param.name); });

TEST_F(TrackingManagerTest, ARemoteGazeNoScreenCouldHoldDropsOnlyThatEvent)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    m.enable_tracking_events_in_case_of_network_tracker(true);
    phones::SimulatedPhones::push_event(PHONE, event_with_gaze({ScreenGazeInfo{0, 0, 0, std::nan(""), 5e12,
                                                                               TrackingConfidence::HIGH, false}}));
    EXPECT_TRUE(results_snapshot().empty());
    phones::SimulatedPhones::push_event(PHONE, event_with_gaze({gaze_at(0, 300, 200)}));
    EXPECT_EQ(results_snapshot().size(), 1u);
}

TEST_F(TrackingManagerTest, RemoteWithoutMainScreenGetsScreenZeroAndPlaceholders)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens(-1));
    const auto constructions = phones::SimulatedPhones::constructions();
    ASSERT_EQ(constructions.size(), 1u);
    ASSERT_EQ(constructions[0].screen_watchlist.size(), 1u);
    EXPECT_EQ(constructions[0].screen_watchlist[0].resolution.width, 1920);
    m.initialize_tracking(phone_device(), two_screens(-1));
    EXPECT_EQ(phones::SimulatedPhones::constructions().size(), 1u);

    m.enable_tracking_events_in_case_of_network_tracker(true);
    phones::SimulatedPhones::push_event(PHONE, event_with_gaze({gaze_at(0, 300, 200)}));
    const auto results = results_snapshot();
    ASSERT_EQ(results.size(), 1u);
    const auto& info = results[0].tracking_event().people[0].tracking_info;
    ASSERT_EQ(info.screen_gaze.size(), 2u);
    for (const auto& gaze : info.screen_gaze) {
        EXPECT_TRUE(gaze.is_lost);
        EXPECT_EQ(gaze.confidence, TrackingConfidence::UNRELIABLE);
    }
    EXPECT_EQ(results[0].main_screen_idx(), -1);
}

struct UnifiedCase
{
    const char* name;
    std::vector<ScreenGazeInfo> gaze;
    int main_idx;
    corvane::oculith::UnifiedScreenGazeInfo expected;
};

class TrackingManagerUnifiedGazeTest : public TrackingManagerTest, public ::testing::WithParamInterface<UnifiedCase>
{
};

TEST_P(TrackingManagerUnifiedGazeTest, ComesFromTheLookedAtScreen)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens(GetParam().main_idx));
    probe::EngineProbe::set_scripted_event(event_with_gaze(GetParam().gaze));
    track(m, 1.0);
    const auto results = results_snapshot();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].tracking_event().people[0].tracking_info.unified_screen_gaze, GetParam().expected);
}

// Screen 0 is 1920 x 1080 at (100, 50); screen 1 is 1280 x 720 at (2020, 50). The looked-at screen is 0.
INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerUnifiedGazeTest, ::testing::Values(
    UnifiedCase{"InsideTheLookedAtScreen", {gaze_at(0, 300, 200), gaze_at(1, 0, 0, TrackingConfidence::LOW, true)}, 0,
                {400, 250, 400, 250, TrackingConfidence::HIGH, false}},
    UnifiedCase{"OutsideWhileAnotherScreenHasIt", {gaze_at(0, 2000, 200), ScreenGazeInfo{1, 80, 200, 80, 200, TrackingConfidence::HIGH, false}}, 0,
                {2019, 250, 2019, 250, TrackingConfidence::HIGH, false}},
    UnifiedCase{"OutsideWhileTheOtherEntryIsLost", {gaze_at(0, 2000, 200), ScreenGazeInfo{1, 80, 200, 80, 200, TrackingConfidence::HIGH, true}}, 0,
                {2019, 250, 2100, 250, TrackingConfidence::HIGH, false}},
    UnifiedCase{"OutsideEveryScreen", {gaze_at(0, -10, 200), ScreenGazeInfo{1, 0, 200, -1930, 200, TrackingConfidence::HIGH, false}}, 0,
                {100, 250, 90, 250, TrackingConfidence::HIGH, false}},
    UnifiedCase{"NotTheMainScreenCapsHighAtMedium", {gaze_at(0, 300, 200, TrackingConfidence::HIGH), gaze_at(1, 0, 0)}, 1,
                {400, 250, 400, 250, TrackingConfidence::MEDIUM, false}},
    UnifiedCase{"NotTheMainScreenKeepsLow", {gaze_at(0, 300, 200, TrackingConfidence::LOW), gaze_at(1, 0, 0)}, 1,
                {400, 250, 400, 250, TrackingConfidence::LOW, false}},
    UnifiedCase{"MainScreenPassesHigh", {gaze_at(0, 300, 200, TrackingConfidence::HIGH), gaze_at(1, 0, 0)}, 0,
                {400, 250, 400, 250, TrackingConfidence::HIGH, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackingManagerTest, AnEmptyGazeListMarksTheUnifiedGazeLostAndStillDelivers)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    probe::EngineProbe::set_scripted_event(event_with_gaze({}));
    track(m, 1.0);
    const auto results = results_snapshot();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].tracking_event().people[0].tracking_info.unified_screen_gaze,
              (corvane::oculith::UnifiedScreenGazeInfo{7, 8, 9, 10, TrackingConfidence::HIGH, true}));
}

TEST_F(TrackingManagerTest, AnEventWithoutAPersonIsDelivered)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    probe::EngineProbe::set_scripted_event(TrackingEvent{});
    track(m, 1.0);
    const auto results = results_snapshot();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].tracking_event().people.empty());
    EXPECT_EQ(results[0].screen_being_looked_at_idx(), 0);
}

TEST_F(TrackingManagerTest, AConfigurationShorterThanTheLookedAtIndexDropsOnlyThatEvent)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), make_screens({screen_config("a")}));
    probe::EngineProbe::set_scripted_event(event_with_gaze({gaze_at(0, 1, 1)}));
    track(m, 1.0);
    ASSERT_EQ(results_snapshot().size(), 1u);

    // A configuration whose geometry list is shorter than the screen list: the looked-at entry is missing.
    auto broken = std::make_shared<const ScreenInfos>(
        std::vector<OculithScreenConfig>{screen_config("a")}, std::vector<corvane::oculith_utils::Screen>{},
        QList<QPointer<QScreen>>{}, std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt, std::vector<int>{},
        std::vector<int>{}, std::vector<int>{}, std::vector<int>{}, std::nullopt, ScreenLayoutsMm{}, QList<QRect>{},
        QList<QRect>{});
    m.initialize_tracking(camera_pair(true), broken);
    track(m, 2.0, {}, camera_pair(true));
    track(m, 3.0, {}, camera_pair(true));
    EXPECT_EQ(results_snapshot().size(), 1u);
    EXPECT_EQ(log.count_containing("TrackingManager: on_track_ready dropped an event"), 1u);   // once per 5 s

    m.initialize_tracking(camera_pair(), make_screens({screen_config("a")}));
    track(m, 4.0);
    EXPECT_EQ(results_snapshot().size(), 2u);
}

// ---- Remote link -----------------------------------------------------------------------------------------

// With the link down each pass also tries to reopen it, and an unreachable phone makes that wait its connection
// time-out: the silence is said before that wait, not a pass later.
struct ReceivingDropCase {
    const char* name;
    bool link_down;
    std::size_t attempts_before_the_drop;   // reopening attempts logged when the false report comes
};
class TrackingManagerReceivingDropTest : public TrackingManagerTest,
                                         public ::testing::WithParamInterface<ReceivingDropCase> {};

TEST_P(TrackingManagerReceivingDropTest, TheReceivingFlagDropsOnlyAfterMoreThanOneSecond)
{
    std::optional<std::size_t> attempts_at_drop;
    on_connection_change = [&](bool connected) {
        if (!connected && !attempts_at_drop)
            attempts_at_drop = log.count_containing("TrackingManager: start_network_tracker_connection...");
    };
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    now = 10.0;
    phones::SimulatedPhones::pump_results(PHONE, 1);
    if (GetParam().link_down) {
        phones::SimulatedPhones::remove_phone(PHONE);
        phones::SimulatedPhones::set_unreachable_delay_ms(20);
        phones::SimulatedPhones::break_link(PHONE, "gone");
        phones::SimulatedPhones::wait_idle();
    }
    m._keep_network_tracker_connection_alive_pass(11.0);
    EXPECT_TRUE(m.is_network_tracker_receiving_tracking_events());
    m._keep_network_tracker_connection_alive_pass(11.001);
    EXPECT_FALSE(m.is_network_tracker_receiving_tracking_events());
    m._keep_network_tracker_connection_alive_pass(50.0);
    EXPECT_EQ(connections_snapshot(), (std::vector<bool>{true, false}));
    EXPECT_EQ(attempts_at_drop, GetParam().attempts_before_the_drop);
    EXPECT_EQ(log.count_containing("TrackingManager: start_network_tracker_connection..."),
              GetParam().link_down ? 3u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerReceivingDropTest, ::testing::Values(
    ReceivingDropCase{"LinkUp", false, 0},
    ReceivingDropCase{"LinkDownAndPhoneUnreachable", true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole process stood still (a stopped process, swap, steal time): what the phone sent meanwhile waits in the
// link and is read only after the keep-alive's first pass. That pass cannot judge the silence; it starts a fresh
// window, so a phone truly gone is said one window after the wake at the latest.
enum class SilenceFrom { Never, LastResult, Wake };
struct HeldProcessCase {
    const char* name;
    double hold_sec;                        // how long the process stood, on the manager's clock
    std::optional<double> results_for_sec;  // how long results come after the wake; none: the phone is gone
    SilenceFrom silence_from;               // where the silence that is said begins
};
class TrackingManagerHeldProcessTest : public TrackingManagerTest,
                                       public ::testing::WithParamInterface<HeldProcessCase> {};

TEST_P(TrackingManagerHeldProcessTest, APassThatWakesLateStartsAFreshWindow)
{
    const double period = NETWORK_TRACKER_KEEP_ALIVE_PERIOD_IN_SECONDS;
    std::optional<double> reported_lost_at;
    auto& m = make_phone_whose_passes_the_test_runs(reported_lost_at);
    phones::SimulatedPhones::pump_results(PHONE, 1);
    now = 10.0 + period;
    double last_result_at = now;
    phones::SimulatedPhones::pump_results(PHONE, 1);
    m._keep_network_tracker_connection_alive_pass(now);

    const double wake = now + period + GetParam().hold_sec;
    const auto results_come_at = [&](double t) {
        return GetParam().results_for_sec && t - wake <= *GetParam().results_for_sec + 1e-9;
    };
    for (int k = 0; wake + k * period <= wake + 3.0; ++k) {
        now = wake + k * period;
        if (k > 0 && results_come_at(now)) {
            last_result_at = now;
            phones::SimulatedPhones::pump_results(PHONE, 1);
        }
        m._keep_network_tracker_connection_alive_pass(now);
        if (k == 0 && results_come_at(now)) {   // held in the link until after the wake's pass
            last_result_at = now;
            phones::SimulatedPhones::pump_results(PHONE, 3);
        }
    }

    EXPECT_EQ(log.count_containing("; starting a fresh window"), GetParam().hold_sec > 0 ? 1u : 0u);
    if (GetParam().silence_from == SilenceFrom::Never) {
        EXPECT_EQ(connections_snapshot(), (std::vector<bool>{true}));
        EXPECT_TRUE(m.is_network_tracker_receiving_tracking_events());
        return;
    }
    EXPECT_EQ(connections_snapshot(), (std::vector<bool>{true, false}));
    ASSERT_TRUE(reported_lost_at);
    const double silent_since = GetParam().silence_from == SilenceFrom::Wake ? wake : last_result_at;
    EXPECT_GT(*reported_lost_at - silent_since, NETWORK_TRACKER_CONNECTION_DROP_TIMEOUT_IN_SECONDS);
    EXPECT_LE(*reported_lost_at - silent_since, NETWORK_TRACKER_CONNECTION_DROP_TIMEOUT_IN_SECONDS + period + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerHeldProcessTest, ::testing::Values(
    HeldProcessCase{"ResultsSentDuringTheHoldArriveAfterTheWake", 5.0, 3.0, SilenceFrom::Never},
    HeldProcessCase{"PhoneGoneDuringTheHold", 5.0, std::nullopt, SilenceFrom::Wake},
    HeldProcessCase{"PhoneGoneAfterTheHold", 5.0, 0.6, SilenceFrom::LastResult},
    HeldProcessCase{"HeldForLessThanAWindow", 0.9, 3.0, SilenceFrom::Never},
    HeldProcessCase{"NoHoldPhoneGone", 0.0, std::nullopt, SilenceFrom::LastResult}),
    [](const auto& info) { return std::string(info.param.name); });

// A pass woken a little late, by less than a period, may have come out of a short hold of the whole process, and the
// result path with it: what the phone sent during the hold is still to be read, so a silence that crossed the window
// only while the pass was held is judged a pass later. A phone truly gone is still said, at most a period later, also
// when every pass wakes a little late.
struct LateJudgeCase {
    const char* name;
    double hold_sec;          // how late the first pass due past 0.85 s of silence wakes; 0: no hold
    double every_late_sec;    // how late every pass wakes (a busy machine)
    bool phone_gone;          // no result comes after the wake
    double said_by_silence;   // the longest silence the false report may come at
};
class TrackingManagerLateJudgeTest : public TrackingManagerTest,
                                     public ::testing::WithParamInterface<LateJudgeCase> {};

TEST_P(TrackingManagerLateJudgeTest, APassWokenALittleLateLetsTheHeldResultsInFirst)
{
    const double period = NETWORK_TRACKER_KEEP_ALIVE_PERIOD_IN_SECONDS;
    std::optional<double> reported_lost_at;
    auto& m = make_phone_whose_passes_the_test_runs(reported_lost_at);   // the last pass ended at 10.0
    now = 10.1;
    const double last_result_at = now;
    phones::SimulatedPhones::pump_results(PHONE, 1);

    double last_pass_end = 10.0;
    bool woke = false;
    while (now - last_result_at < 3.0) {
        const double due = last_pass_end + period;
        const bool held = GetParam().hold_sec > 0 && !woke && due - last_result_at > 0.85;
        now = due + GetParam().every_late_sec + (held ? GetParam().hold_sec : 0.0);
        if (woke && !GetParam().phone_gone)
            phones::SimulatedPhones::pump_results(PHONE, 1);
        m._keep_network_tracker_connection_alive_pass(now);
        if (held && !GetParam().phone_gone)   // held in the link until after the wake's pass
            phones::SimulatedPhones::pump_results(PHONE, 3);
        woke = woke || held || GetParam().hold_sec == 0;
        last_pass_end = now;
    }

    EXPECT_EQ(log.count_containing("; starting a fresh window"), 0u);
    if (!GetParam().phone_gone) {
        EXPECT_EQ(connections_snapshot(), (std::vector<bool>{true}));
        EXPECT_TRUE(m.is_network_tracker_receiving_tracking_events());
        return;
    }
    EXPECT_EQ(connections_snapshot(), (std::vector<bool>{true, false}));
    ASSERT_TRUE(reported_lost_at);
    EXPECT_GT(*reported_lost_at - last_result_at, NETWORK_TRACKER_CONNECTION_DROP_TIMEOUT_IN_SECONDS);
    EXPECT_LE(*reported_lost_at - last_result_at, GetParam().said_by_silence + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingManagerLateJudgeTest, ::testing::Values(
    LateJudgeCase{"HeldAcrossTheWindowsEnd", 0.15, 0.0, false, 0.0},
    LateJudgeCase{"HeldUntilJustAfterTheWindowsEnd", 0.101, 0.0, false, 0.0},
    LateJudgeCase{"HeldAcrossTheWindowsEndOnABusyMachine", 0.15, 0.01, false, 0.0},
    LateJudgeCase{"GoneOnTime", 0.0, 0.0, true, 1.0 + 0.2},
    LateJudgeCase{"GoneAfterAHoldAcrossTheWindowsEnd", 0.15, 0.0, true, 1.05 + 0.2},   // the wake, then a period
    LateJudgeCase{"GoneOnABusyMachine", 0.0, 0.01, true, 1.0 + 2 * (0.2 + 0.01)}),
    [](const auto& info) { return std::string(info.param.name); });

// A silence the keep-alive had watched fill the window before the process was held is said at the wake.
TEST_F(TrackingManagerTest, ALatePassSaysASilenceThatFilledTheWindowBeforeTheHold)
{
    std::optional<double> reported_lost_at;
    auto& m = make_phone_whose_passes_the_test_runs(reported_lost_at);
    phones::SimulatedPhones::pump_results(PHONE, 1);
    now = 10.9;
    m._keep_network_tracker_connection_alive_pass(now);   // due again at 11.1, 1.1 s into the silence
    now = 16.1;
    m._keep_network_tracker_connection_alive_pass(now);

    EXPECT_EQ(connections_snapshot(), (std::vector<bool>{true, false}));
    EXPECT_EQ(reported_lost_at, 16.1);
    EXPECT_EQ(log.count_containing("; starting a fresh window"), 0u);
}

// Reopening the link to an unreachable phone waits out the link's connection time-out inside a pass; the pass after
// it is on time, and the silence is said there, not put off by a fresh window every time.
TEST_F(TrackingManagerTest, ASilenceIsSaidThoughEachPassWaitsOutAnAttemptToReachThePhone)
{
    const double period = NETWORK_TRACKER_KEEP_ALIVE_PERIOD_IN_SECONDS;
    const double connection_timeout_sec = 3.0;
    std::atomic<int> opened_before{-1};
    clock_ahead = [&] {   // each attempt after the first link takes the time-out
        const int opened = static_cast<int>(phones::SimulatedPhones::constructions().size());
        return opened_before < 0 ? 0.0 : connection_timeout_sec * (opened - opened_before);
    };
    int pass = 0;
    std::optional<int> reported_lost_at_pass;
    on_connection_change = [&](bool connected) {
        if (!connected && !reported_lost_at_pass)
            reported_lost_at_pass = pass;
    };
    now = 10.0;
    auto& m = make(period);
    m.initialize_tracking(phone_device(), two_screens());
    Peer::end_keep_alive_thread(m);
    opened_before = static_cast<int>(phones::SimulatedPhones::constructions().size());
    phones::SimulatedPhones::pump_results(PHONE, 1);
    phones::SimulatedPhones::remove_phone(PHONE);
    phones::SimulatedPhones::break_link(PHONE, "gone");
    phones::SimulatedPhones::wait_idle();

    for (pass = 1; pass <= 6; ++pass) {
        now = 10.0 + pass * period;
        m._keep_network_tracker_connection_alive_pass(now + clock_ahead());
    }

    EXPECT_EQ(connections_snapshot(), (std::vector<bool>{true, false}));
    EXPECT_EQ(reported_lost_at_pass, 2);   // the first pass finds 0.2 s of silence, then waits out its attempt
    EXPECT_EQ(log.count_containing("TrackingManager: start_network_tracker_connection..."), 6u);
    EXPECT_EQ(log.count_containing("; starting a fresh window"), 0u);
}

TEST_F(TrackingManagerTest, AHeldLockSkipsTheLinkCheckButNotTheDropTest)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    now = 10.0;
    phones::SimulatedPhones::pump_results(PHONE, 1);
    phones::SimulatedPhones::break_link(PHONE, "gone");
    phones::SimulatedPhones::wait_idle();
    {
        auto held = Peer::hold(m);
        m._keep_network_tracker_connection_alive_pass(12.0);
    }
    EXPECT_EQ(log.count_containing("TrackingManager: start_network_tracker_connection..."), 0u);
    EXPECT_FALSE(m.is_network_tracker_receiving_tracking_events());
    m._keep_network_tracker_connection_alive_pass(12.2);
    EXPECT_EQ(log.count_containing("TrackingManager: start_network_tracker_connection..."), 1u);
    EXPECT_TRUE(m.is_configured_for_network_tracking_and_actively_connected());
}

TEST_F(TrackingManagerTest, AnUpLinkIsLeftAloneAndAnUnreachablePhoneIsTriedEveryPass)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    m._keep_network_tracker_connection_alive_pass(1.0);
    EXPECT_EQ(phones::SimulatedPhones::constructions().size(), 1u);
    phones::SimulatedPhones::remove_phone(PHONE);
    phones::SimulatedPhones::break_link(PHONE, "gone");
    phones::SimulatedPhones::wait_idle();
    for (double t : {1.2, 1.4, 1.6})
        m._keep_network_tracker_connection_alive_pass(t);
    EXPECT_EQ(log.count_containing("TrackingManager: start_network_tracker_connection..."), 3u);
    EXPECT_EQ(phones::SimulatedPhones::constructions().size(), 4u);
}

TEST_F(TrackingManagerTest, ThereIsOnlyOneKeepAliveThread)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    m.initialize_tracking(phone_device(nullptr, "10.9.8.6"), two_screens());
    EXPECT_EQ(threads_named_once_settled("orvel-keepalive", 1), 1);
    m.stop();
    EXPECT_EQ(threads_named_once_settled("orvel-keepalive", 0), 0);
}

// Opening the phone link takes up to the link's own 3 s connection time-out; a stop waits 2 s at most for the
// keep-alive thread, which then ends on its own without touching the manager.
TEST_F(TrackingManagerTest, AStopWaitsAtMostTwoSecondsForAKeepAliveThatOpensThePhoneLink)
{
    auto& m = make(0.01);
    m.initialize_tracking(phone_device(), two_screens());
    phones::SimulatedPhones::set_unreachable_delay_ms(60000);   // the link's time-out ends each attempt
    phones::SimulatedPhones::remove_phone(PHONE);
    phones::SimulatedPhones::break_link(PHONE, "gone");
    phones::SimulatedPhones::wait_idle();
    const auto attempting = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(10));
    while (log.count_containing("TrackingManager: start_network_tracker_connection...") == 0
           && std::chrono::steady_clock::now() < attempting)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));   // polling the log for the pass's attempt
    ASSERT_GT(log.count_containing("TrackingManager: start_network_tracker_connection..."), 0u);
    const auto stopping = std::chrono::steady_clock::now();
    m.stop();
    manager.reset();   // the destructor has nothing left to wait for
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::milliseconds(2500));
    EXPECT_EQ(log.count_containing("TrackingManager: the keep-alive thread did not end within"), 1u);
    EXPECT_EQ(threads_named_once_settled("orvel-keepalive", 0), 0);   // its attempt is over
}

TEST_F(TrackingManagerTest, AThrowingAdapterCallInAPassIsLoggedOnceAndRetried)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    phones::SimulatedPhones::break_link(PHONE, "gone");
    phones::SimulatedPhones::wait_idle();
    phones::SimulatedPhones::fail_call("disconnect", true);
    m._keep_network_tracker_connection_alive_pass(1.0);
    m._keep_network_tracker_connection_alive_pass(1.2);
    EXPECT_EQ(log.count_containing("TrackingManager: keeping the phone link failed"), 1u);
    phones::SimulatedPhones::fail_call("disconnect", false);
    m._keep_network_tracker_connection_alive_pass(1.4);
    EXPECT_TRUE(m.is_configured_for_network_tracking_and_actively_connected());
}

TEST_F(TrackingManagerTest, LeavingThePhoneWhileReceivingReportsFalseOnce)
{
    auto& m = make();
    m.initialize_tracking(phone_device(), two_screens());
    phones::SimulatedPhones::pump_results(PHONE, 2);
    m.initialize_tracking(camera_pair(), two_screens());
    EXPECT_FALSE(m.is_network_tracker_receiving_tracking_events());
    m.stop();
    EXPECT_EQ(connections_snapshot(), (std::vector<bool>{true, false}));
}

TEST_F(TrackingManagerTest, TheVideoRequestReachesOnlyThePhone)
{
    auto& m = make();
    m.set_video_feed_request_in_case_of_network_tracker(true);
    EXPECT_FALSE(m.is_configured_for_network_tracking());
    m.initialize_tracking(phone_device(), two_screens());
    EXPECT_EQ(phones::SimulatedPhones::readers_status(PHONE), false);
    m.set_video_feed_request_in_case_of_network_tracker(true);
    EXPECT_EQ(phones::SimulatedPhones::readers_status(PHONE), true);
}

// ---- Mends -----------------------------------------------------------------------------------------------

TEST_F(TrackingManagerTest, AFailedCreationIsRetriedWithTheSameConfiguration)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    track(m, 1.0);
    probe::EngineProbe::fail_creation(true);
    EXPECT_THROW(m.initialize_tracking(camera_pair(true), two_screens()), std::runtime_error);
    const auto frames_before = probe::EngineProbe::frame_calls().size();
    now = 1000.5;
    track(m, 2.0, {}, camera_pair(true));   // within a second of the failure: dropped, no attempt
    EXPECT_EQ(probe::EngineProbe::creations().size(), 2u);
    EXPECT_EQ(probe::EngineProbe::frame_calls().size(), frames_before);   // never the old tracker
    now = 1001.5;
    EXPECT_THROW(track(m, 3.0, {}, camera_pair(true)), std::runtime_error);
    EXPECT_EQ(probe::EngineProbe::creations().size(), 3u);
    probe::EngineProbe::fail_creation(false);
    EXPECT_TRUE(m.initialize_tracking(camera_pair(true), two_screens()));
    EXPECT_EQ(probe::EngineProbe::creations().size(), 4u);
    track(m, 4.0, {}, camera_pair(true));
    EXPECT_EQ(probe::EngineProbe::frame_calls().size(), frames_before + 1);
    EXPECT_TRUE(probe::EngineProbe::creations().back().has_depth);
}

// A stop ends the retries of a failed creation: a frame the camera still delivers (the quit stops the camera after
// the tracker) builds no engine tracker and feeds no result to the stopped owner; the next start still tries again.
TEST_F(TrackingManagerTest, AFrameAfterAStopDoesNotRetryAFailedCreation)
{
    auto& m = make();
    probe::EngineProbe::fail_creation(true);
    EXPECT_THROW(m.initialize_tracking(camera_pair(), two_screens()), std::runtime_error);
    probe::EngineProbe::fail_creation(false);
    m.stop();
    now = 1001.5;
    track(m, 1.0);
    EXPECT_EQ(probe::EngineProbe::creations().size(), 1u) << "a frame after stop() built an engine tracker";
    EXPECT_TRUE(probe::EngineProbe::frame_calls().empty());
    m.on_track_ready(event_with_gaze({gaze_at(0, 10, 10)}));
    EXPECT_TRUE(results_snapshot().empty()) << "a result after stop() reached the callback";
    EXPECT_TRUE(m.initialize_tracking(camera_pair(), two_screens()));
    EXPECT_EQ(probe::EngineProbe::creations().size(), 2u);
    track(m, 2.0);
    EXPECT_EQ(probe::EngineProbe::frame_calls().size(), 1u);
}

TEST_F(TrackingManagerTest, AFailedSaveOnRequestKeepsTheCalibrationForTheNextSave)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    Peer::set_pending(m);
    probe::EngineProbe::fail_calibration_files(true);
    m.save_calibration_file_if_needed();
    EXPECT_EQ(log.count_containing("TrackingManager: Unable to save user calibration! ("), 1u);
    EXPECT_FALSE(std::filesystem::exists(calibration_file));
    probe::EngineProbe::fail_calibration_files(false);
    m.save_calibration_file_if_needed();
    m.save_calibration_file_if_needed();
    EXPECT_TRUE(std::filesystem::exists(calibration_file));
    EXPECT_EQ(count_of(probe::EngineProbe::calls(), "save_calibration"), 2);   // one failed, one written
}

TEST_F(TrackingManagerTest, AFailedFlushAtRecreationNeverWritesTheNewTrackersCalibration)
{
    auto& m = make();
    m.initialize_tracking(camera_pair(), two_screens());
    Peer::set_pending(m);
    probe::EngineProbe::fail_calibration_files(true);
    m.initialize_tracking(camera_pair(true), two_screens());
    probe::EngineProbe::fail_calibration_files(false);
    EXPECT_FALSE(Peer::pending(m));
    m.save_calibration_file_if_needed();
    m.stop();
    EXPECT_FALSE(std::filesystem::exists(calibration_file));
}

TEST_F(TrackingManagerTest, ASaveWithoutATrackerWarnsAndDropsTheCalibration)
{
    auto& m = make();
    Peer::set_pending(m);
    m.save_calibration_file_if_needed();
    EXPECT_EQ(log.count_containing("TrackingManager: No OLT tracker to save calibration!"), 1u);
    EXPECT_FALSE(Peer::pending(m));
}

TEST_F(TrackingManagerTest, CalibrationFileExistsWithoutATrackerFollowsTheFile)
{
    auto& m = make();
    EXPECT_FALSE(m.calibration_file_exists());
    scratch.write_file("calibration.json", "x");
    EXPECT_TRUE(m.calibration_file_exists());
    // With a tracker the file is also loaded: one that does not load counts as missing.
    m.initialize_tracking(camera_pair(), two_screens());
    EXPECT_FALSE(m.calibration_file_exists());
}

TEST_F(TrackingManagerTest, CalibrationFileExistsAnswersFalseWithAWarningOnError)
{
    manager = std::make_unique<TrackingManager>((scratch.path() / std::string(300, 'n')).string(),
                                                TrackingProfile::DESKTOP, nullptr);
    EXPECT_FALSE(manager->calibration_file_exists());
    EXPECT_EQ(log.count_containing("WARNING TrackingManager: Unable to check the calibration file"), 1u);
}

TEST(CooordinatesInsideTrackingScreenTest, BoundsAreHalfOpen)
{
    const auto screen = screen_config("a", 100, 50);
    EXPECT_TRUE(cooordinates_inside_tracking_screen(0, 0, screen));
    EXPECT_TRUE(cooordinates_inside_tracking_screen(99.5, 49.5, screen));
    EXPECT_FALSE(cooordinates_inside_tracking_screen(100, 10, screen));
    EXPECT_FALSE(cooordinates_inside_tracking_screen(10, 50, screen));
    EXPECT_FALSE(cooordinates_inside_tracking_screen(-0.5, 10, screen));
}

TEST(DeepCopyKzCameraTest, CopiesBothDistortionSets)
{
    KzCamera camera = corvane::streaming::make_synthetic_kz_camera(64, 48);
    camera.rectilinear_distortion.k3 = 0.3;
    camera.fisheye_distortion.k4 = 0.4;
    camera.depth_resolution_in_meters = 0.002;
    EXPECT_EQ(TrackingManager::_deep_copy_kzcamera(camera), camera);
    EXPECT_FALSE(TrackingManager::_deep_copy_kzcamera(std::nullopt).has_value());
}
