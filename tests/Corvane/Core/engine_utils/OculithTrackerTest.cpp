#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "corvane/oculith/engine.h"
#include "tests/Corvane/Core/engine_utils/EngineTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace engine_test;
namespace fs = std::filesystem;

class OculithTrackerTest : public orvel_test::ScratchHomeTest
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
        probe::EngineProbe::wait_idle();
        phones::SimulatedPhones::wait_idle();
        phones::SimulatedPhones::reset();
        probe::EngineProbe::reset();
        corvane::oculith::testing::use_head_tracker_module("");
    }

    std::string path(const std::string& name) const { return (home() / name).string(); }

    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(home()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::vector<std::string> phone_calls_named(const std::string& name)
    {
        std::vector<std::string> found;
        for (const auto& call : phones::SimulatedPhones::calls()) {
            if (call == name)
                found.push_back(call);
        }
        return found;
    }
};

TEST_F(OculithTrackerTest, CreatesTheLocalEngineTrackerWithTheEngineArgumentOrder)
{
    std::vector<OculithScreenConfig> screens = {screen_config("a"), screen_config("b", 1280, 720)};
    PreferredAcceleratorInfo accelerator{corvane::oculith::PreferredAccelerator::GPU, 1};
    auto context = std::make_shared<OculithContext>();
    const int contexts = probe::EngineProbe::contexts_created();
    OculithTracker single(camera_pair(true), screens, 1, true, context, TrackingProfile::DESKTOP, accelerator);
    OculithTracker multi(camera_pair(), screens, 3);
    EXPECT_EQ(probe::EngineProbe::contexts_created(), contexts + 1);   // only the second made its own

    const auto creations = probe::EngineProbe::creations();
    ASSERT_EQ(creations.size(), 2u);
    EXPECT_EQ(creations[0].kind, "single");
    EXPECT_EQ(creations[0].context_id, context->id());
    EXPECT_TRUE(creations[0].has_depth);
    EXPECT_EQ(creations[0].screens.size(), 2u);
    EXPECT_TRUE(creations[0].calibrate_synchronously);
    EXPECT_EQ(creations[0].preferred_accelerator_info, accelerator);
    EXPECT_EQ(creations[1].kind, "multi");
    EXPECT_EQ(creations[1].max_num_people, 3);
    EXPECT_FALSE(creations[1].calibrate_synchronously);

    screens[0] = screen_config("changed");   // copies were taken
    EXPECT_EQ(single.get_screen_descriptions()[0].uid(), "a");
    EXPECT_EQ(single.get_screen_descriptions()[1].uid(), "b");
    EXPECT_EQ(single.convert_screen_coords_to_meters(1, 640, 360), std::make_pair(0.265, 0.15));
    EXPECT_EQ(single.convert_screen_coords_to_meters(2, 1, 1), std::make_pair(0.0, 0.0));
    EXPECT_EQ(single.convert_screen_coords_to_meters(-1, 1, 1), std::make_pair(0.0, 0.0));
    EXPECT_TRUE(OculithTracker(camera_pair()).get_screen_descriptions().empty());
}

TEST_F(OculithTrackerTest, FewerThanOnePersonFailsBeforeAnyEngineObject)
{
    EXPECT_THROW(OculithTracker(camera_pair(), std::nullopt, 0), std::invalid_argument);
    EXPECT_TRUE(probe::EngineProbe::creations().empty());
    probe::EngineProbe::fail_creation(true);
    EXPECT_THROW(OculithTracker{camera_pair()}, std::runtime_error);
}

TEST_F(OculithTrackerTest, AnEngineThatCannotBeLoadedFailsTheStartAsAFailedCreationDoes)
{
    corvane::oculith::testing::use_head_tracker_module(path("libcorvane_head_tracker.so"));
    try {
        OculithTracker tracker(camera_pair());
        ADD_FAILURE() << "created";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the tracking engine cannot be loaded: " + path("libcorvane_head_tracker.so") + ": no such file");
    }
    EXPECT_EQ(probe::EngineProbe::creations().size(), 1u);
    corvane::oculith::testing::use_head_tracker_module("");   // the usual module again
    OculithTracker tracker(camera_pair());
    EXPECT_EQ(probe::EngineProbe::creations().size(), 2u);
}

struct FallbackCase {
    const char* name;
    std::string kind;   // "single", "multi", "remote-down", "remote-up"
    bool calibration_possible;
    bool asks_engine;   // state, count and timestamp come from the tracker
};
class CalibrationQueryTest : public OculithTrackerTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(CalibrationQueryTest, AnswersOrFallsBack)
{
    const auto& row = GetParam();
    std::unique_ptr<OculithTracker> tracker;
    if (row.kind == "single" || row.kind == "multi") {
        tracker = std::make_unique<OculithTracker>(camera_pair(), std::nullopt, row.kind == "single" ? 1 : 2);
    } else {
        if (row.kind == "remote-down")
            phones::SimulatedPhones::remove_phone(PHONE);
        tracker = std::make_unique<OculithTracker>(phone_device());
    }
    EXPECT_EQ(tracker->is_calibration_possible(), row.calibration_possible);
    EXPECT_EQ(tracker->get_calibration_state(), CalibrationState::COMMON_BASIC);
    EXPECT_EQ(tracker->get_last_calibration_result(), CalibrationResult::SUCCEEDED);
    EXPECT_EQ(tracker->get_calibration_sample_count(), 0);
    EXPECT_EQ(tracker->get_calibration_timestamp(), 0.0);
    EXPECT_EQ(tracker->get_calibration_stats().per_point_stats().size(), 0u);
    tracker->set_power_mode(corvane::oculith::PowerMode::BALANCED);
    tracker->set_filtering(Filtering{});
    tracker->set_tracked_eyes_usage(TrackedEyesUsage::USE_BOTH_EYES);
    const auto calls = probe::EngineProbe::calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "set_power_mode"), row.kind == "single" ? 1 : 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "set_filtering"), row.kind == "single" ? 1 : 0);
    if (row.asks_engine) {
        tracker->submit_data_to_tracker(nullptr, ScreenCalibrationInput(0, 0, 10, 20), true);
        EXPECT_EQ(tracker->get_calibration_sample_count(), 1);
        EXPECT_EQ(tracker->get_calibration_state(), CalibrationState::COMPLETE);
        EXPECT_EQ(tracker->get_calibration_stats().per_point_stats().size(), 1u);
    }
    tracker->reset_calibration();
    EXPECT_FALSE(tracker->loaded_person_calibration_file());
}

INSTANTIATE_TEST_SUITE_P(Kinds, CalibrationQueryTest, ::testing::Values(
    FallbackCase{"Single", "single", true, false},
    FallbackCase{"Multi", "multi", false, false},
    FallbackCase{"RemoteBeforeLink", "remote-down", true, false},
    FallbackCase{"RemoteWithLink", "remote-up", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase { const char* name; bool point; bool depth; int people; std::string overload; };
class SubmitShapeTest : public OculithTrackerTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SubmitShapeTest, ChoosesTheEngineCall)
{
    const auto& row = GetParam();
    OculithTracker tracker(camera_pair(row.depth), std::vector<OculithScreenConfig>{screen_config("a")}, row.people);
    const auto submitted = frame({}, row.depth, 0.25);
    tracker.submit_data_to_tracker(&submitted,
                                   row.point ? std::optional(ScreenCalibrationInput(0, 0, 640, 360)) : std::nullopt, true);
    const auto calls = probe::EngineProbe::frame_calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].overload, row.overload);
    EXPECT_EQ(calls[0].has_depth, row.depth);
    EXPECT_EQ(calls[0].timestamp, 0.25);
    if (row.overload == "process_frame_with_calibration") {
        EXPECT_EQ(calls[0].point, (CalibrationPoint{0, 640.0, 360.0, true}));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SubmitShapeTest, ::testing::Values(
    ShapeCase{"PointAndDepth", true, true, 1, "process_frame_with_calibration"},
    ShapeCase{"PointOnly", true, false, 1, "process_frame_with_calibration"},
    ShapeCase{"DepthOnly", false, true, 1, "process_frame"},
    ShapeCase{"TextureOnly", false, false, 1, "process_frame"},
    ShapeCase{"MultiPersonDropsThePoint", true, false, 2, "process_frame"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OculithTrackerTest, EngineErrorsReachTheCallerAndTheNextFrameGoesOn)
{
    OculithTracker tracker(camera_pair());
    probe::EngineProbe::fail_frames(true);
    const auto submitted = frame({});
    EXPECT_THROW(tracker.submit_data_to_tracker(&submitted), std::runtime_error);
    probe::EngineProbe::fail_frames(false);
    EXPECT_NO_THROW(tracker.submit_data_to_tracker(&submitted));
}

TEST_F(OculithTrackerTest, ListenerIsKeptAndRegisteredWhenAnEngineTrackerExists)
{
    phones::SimulatedPhones::remove_phone(PHONE);
    OculithTracker remote(phone_device());
    RecordingListener listener;
    remote.set_tracking_listener(&listener);
    EXPECT_EQ(remote.get_tracking_listener(), &listener);
    EXPECT_TRUE(phone_calls_named("register_tracker_listener").empty());
    phones::SimulatedPhones::add_phone({PHONE});
    ASSERT_TRUE(remote.start_network_tracker_connection());
    EXPECT_EQ(phone_calls_named("register_tracker_listener").size(), 1u);
    phones::SimulatedPhones::pump_results(PHONE, 2);
    EXPECT_EQ(listener.snapshot().size(), 2u);
    remote.unregister_tracking_listener();
    remote.unregister_tracking_listener();
    EXPECT_EQ(phone_calls_named("unregister_tracker_listener").size(), 2u);
    EXPECT_EQ(remote.get_tracking_listener(), nullptr);
}

struct SplitCase { const char* name; std::string path; std::string calibration; std::string pose; };
class SplitPathTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPathTest, DerivesThePhoneFiles)
{
    EXPECT_EQ(OculithTracker::_split_filepath_for_network_tracker(GetParam().path),
              std::make_pair(GetParam().calibration, GetParam().pose));
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitPathTest, ::testing::Values(
    SplitCase{"Extension", "/u/calibration.bin", "/u/calibration_nt.bin", "/u/calibration_sp.bin"},
    SplitCase{"NoExtension", "/u/calib", "/u/calib_nt", "/u/calib_sp"},
    SplitCase{"DotFile", "/u/.bin", "/u/.bin_nt", "/u/.bin_sp"},
    SplitCase{"TwoDots", "/u/a.tar.gz", "/u/a.tar_nt.gz", "/u/a.tar_sp.gz"},
    SplitCase{"DotInFolder", "/u.d/calib", "/u.d/calib_nt", "/u.d/calib_sp"},
    SplitCase{"OnlyDotsBefore", "/u/..bin", "/u/..bin_nt", "/u/..bin_sp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OculithTrackerTest, LocalCalibrationFileRoundTrip)
{
    OculithTracker tracker(camera_pair(), std::vector<OculithScreenConfig>{screen_config("a")});
    const auto base = path("calibration.bin");
    EXPECT_FALSE(tracker.calibration_file_exists(base));
    EXPECT_TRUE(tracker.load_calibration(base));   // missing file: the engine is reset
    EXPECT_EQ(tracker.loaded_person_calibration_file(), base);
    ASSERT_TRUE(tracker.save_calibration(base));
    EXPECT_EQ(files(), std::vector<std::string>{"calibration.bin"});   // no temporary, no phone files
    EXPECT_TRUE(tracker.calibration_file_exists(base));

    OculithTracker again(camera_pair());
    EXPECT_TRUE(again.load_calibration(base));
    std::ofstream(base, std::ios::trunc) << "garbage";
    EXPECT_FALSE(again.load_calibration(base));   // swallowed, reported
    EXPECT_FALSE(again.loaded_person_calibration_file());
}

TEST_F(OculithTrackerTest, FailedSaveLeavesNoTemporaryAndTheOldFileUnchanged)
{
    OculithTracker tracker(camera_pair());
    const auto base = path("calibration.bin");
    ASSERT_TRUE(tracker.save_calibration(base));
    const auto before = orvel_test::ScratchFolder::read_file(base);
    probe::EngineProbe::fail_calibration_files(true);
    EXPECT_THROW(tracker.save_calibration(base), std::runtime_error);
    EXPECT_EQ(files(), std::vector<std::string>{"calibration.bin"});
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(base), before);
    EXPECT_EQ(tracker.loaded_person_calibration_file(), base);
    EXPECT_THROW(tracker.save_calibration(path("missing/calibration.bin")), fs::filesystem_error);
}

// A name beside the calibration: the temporary of a save the program was killed in goes at the next save; what only
// looks like one, another writer's temporary and a link of that form stay.
struct CalibrationLeftoverCase {
    const char* name;
    bool phone;
    const char* planted;
    bool removed;
    bool as_link = false;
};

class CalibrationLeftoverTest : public OculithTrackerTest,
                                public ::testing::WithParamInterface<CalibrationLeftoverCase> {};

TEST_P(CalibrationLeftoverTest, OnlyAKilledSavesTemporaryIsRemoved)
{
    const CalibrationLeftoverCase& c = GetParam();
    orvel_test::ScratchFolder elsewhere;
    const fs::path aim = elsewhere.write_file("aim", "precious");
    if (c.as_link)
        fs::create_symlink(aim, path(c.planted));
    else
        std::ofstream(path(c.planted)) << "half a calib";
    OculithTracker tracker(c.phone ? DeviceDescription(phone_device()) : DeviceDescription(camera_pair()));
    ASSERT_TRUE(tracker.save_calibration(path("calibration.bin")));
    EXPECT_EQ(fs::exists(fs::symlink_status(path(c.planted))), !c.removed);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(aim), "precious");
    std::vector<std::string> expected = c.phone ? std::vector<std::string>{"calibration_nt.bin", "calibration_sp.bin"}
                                                : std::vector<std::string>{"calibration.bin"};
    if (!c.removed)
        expected.emplace_back(c.planted);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalibrationLeftoverTest, ::testing::Values(
    CalibrationLeftoverCase{"KilledSave", false, ".calibration.bin.aZ09Qx.tmp", true},
    CalibrationLeftoverCase{"KilledPhoneSave", true, ".calibration_nt.bin.aZ09Qx.tmp", true},
    CalibrationLeftoverCase{"KilledPoseSave", true, ".calibration_sp.bin.aZ09Qx.tmp", true},
    CalibrationLeftoverCase{"FiveCharacters", false, ".calibration.bin.aZ09Q.tmp", false},
    CalibrationLeftoverCase{"SevenCharacters", false, ".calibration.bin.aZ09Qxy.tmp", false},
    CalibrationLeftoverCase{"NotOfTheAlphabet", false, ".calibration.bin.aZ_9Qx.tmp", false},
    CalibrationLeftoverCase{"NotHidden", false, "calibration.bin.aZ09Qx.tmp", false},
    CalibrationLeftoverCase{"AnotherFilesTemporary", false, ".calibration_nt.bin.aZ09Qx.tmp", false},
    CalibrationLeftoverCase{"ADownloadsTemporary", false, ".calibration.bin.tmp-aZ09Qx", false},
    CalibrationLeftoverCase{"LinkOfThatForm", false, ".calibration.bin.aZ09Qx.tmp", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OculithTrackerTest, MultiPersonTrackerNeitherSavesNorLoads)
{
    OculithTracker tracker(camera_pair(), std::nullopt, 2);
    EXPECT_FALSE(tracker.save_calibration(path("calibration.bin")));
    EXPECT_FALSE(tracker.load_calibration(path("calibration.bin")));
    EXPECT_TRUE(files().empty());
}

TEST_F(OculithTrackerTest, PhoneFilesAndScreenPoseRoundTrip)
{
    OculithTracker tracker(phone_device());
    ASSERT_TRUE(tracker.is_network_tracker_connected());
    const auto base = path("calibration.bin");
    ASSERT_TRUE(tracker.save_calibration(base));
    EXPECT_EQ(files(), (std::vector<std::string>{"calibration_nt.bin", "calibration_sp.bin"}));
    EXPECT_EQ(fs::file_size(path("calibration_sp.bin")), 108u);
    EXPECT_TRUE(tracker.calibration_file_exists(base));
    const auto saved_pose = tracker._get_screen_pose(0);

    OculithTracker other(phone_device());
    auto remote = other._current_tracker()->remote_tracker;
    remote->set_screen_pose_scs_to_wcs(0, AffineTransform3D());
    ASSERT_TRUE(other.load_calibration(base));
    EXPECT_EQ(other._get_screen_pose(0), saved_pose);

    fs::remove(path("calibration_nt.bin"));
    EXPECT_FALSE(other.calibration_file_exists(base));
    std::ofstream(path("calibration_sp.bin"), std::ios::trunc) << "short";
    EXPECT_FALSE(other.load_calibration(base));   // corrupt pose: nothing loaded, nothing remembered
    EXPECT_FALSE(other.loaded_person_calibration_file());
}

TEST_F(OculithTrackerTest, SaveWithoutAPoseKeepsThePreviousPoseFile)
{
    OculithTracker tracker(phone_device());
    const auto base = path("calibration.bin");
    ASSERT_TRUE(tracker.save_calibration(base));
    const auto pose_before = orvel_test::ScratchFolder::read_file(path("calibration_sp.bin"));
    phones::SimulatedPhones::fail_call("get_screen_pose_scs_to_wcs", true);
    ASSERT_TRUE(tracker.save_calibration(base));
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(path("calibration_sp.bin")), pose_before);
    EXPECT_EQ(files(), (std::vector<std::string>{"calibration_nt.bin", "calibration_sp.bin"}));
    phones::SimulatedPhones::fail_call("get_screen_pose_scs_to_wcs", false);
    EXPECT_TRUE(OculithTracker(phone_device()).load_calibration(base));
}

// How the first link went: the phone answered at start, or was away and came to the keep-alive's reopening. Either
// way the link that comes up gets the stored calibration and screen pose the manager loads at start.
struct FirstLinkCase {
    const char* name;
    bool phone_at_start;
};
class FirstLinkTest : public OculithTrackerTest, public ::testing::WithParamInterface<FirstLinkCase> {};

TEST_P(FirstLinkTest, LinkPassesElevenArgumentsAndReappliesItsState)
{
    const auto base = path("calibration.bin");
    const AffineTransform3D stored_pose(Matrix3D{{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}}, {0.05, 0.2, 0.01});
    {
        OculithTracker earlier(phone_device());   // the run before this one calibrated
        earlier._current_tracker()->remote_tracker->set_screen_pose_scs_to_wcs(0, stored_pose);
        earlier.submit_data_to_tracker(nullptr, ScreenCalibrationInput(0, 0, 10, 20), true);
        ASSERT_TRUE(earlier.save_calibration(base));
    }
    phones::SimulatedPhones::reset();
    if (GetParam().phone_at_start)
        phones::SimulatedPhones::add_phone({PHONE});

    const AffineTransform3D pose(Matrix3D{{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}}, {0.0, 0.1, 0.0});
    OculithTracker tracker(DummyDeviceForRemoteTracker(NetworkTrackerConfig(PHONE, 8888, 8889, 8890), pose),
                           std::vector<OculithScreenConfig>{screen_config("a")});
    auto constructions = phones::SimulatedPhones::constructions();
    ASSERT_EQ(constructions.size(), 1u);
    const auto& c = constructions[0];
    EXPECT_EQ(c.camera_pose, pose);
    EXPECT_EQ(c.hostname, PHONE);
    EXPECT_EQ(c.result_listener_port, 8888);
    EXPECT_EQ(c.calibration_port, 8889);
    EXPECT_EQ(c.connection_timeout_ms, 3000);
    EXPECT_EQ(c.tracking_info_timeout_ms, 7000);
    EXPECT_EQ(c.calibration_timeout_ms, 5000);
    EXPECT_TRUE(c.has_error_callback);
    EXPECT_EQ(c.screen_watchlist.size(), 1u);
    EXPECT_TRUE(c.tenth_absent);
    EXPECT_FALSE(c.eleventh);
    // No calibration in force before the manager's load: a link up at start is reset.
    EXPECT_EQ(phone_calls_named("reset_calibration").size(), GetParam().phone_at_start ? 1u : 0u);
    EXPECT_TRUE(phone_calls_named("register_tracker_listener").empty());
    EXPECT_EQ(phones::SimulatedPhones::readers_status(PHONE),
              GetParam().phone_at_start ? std::optional(false) : std::nullopt);

    ASSERT_TRUE(tracker.calibration_file_exists(base));
    EXPECT_TRUE(tracker.load_calibration(base));   // as the manager does with a new tracker
    if (!GetParam().phone_at_start) {
        EXPECT_TRUE(phone_calls_named("load_calibration").empty());
        phones::SimulatedPhones::add_phone({PHONE});
        ASSERT_TRUE(tracker.start_network_tracker_connection());   // the keep-alive's reopening
    }
    EXPECT_EQ(phone_calls_named("load_calibration").size(), 1u);
    EXPECT_EQ(phone_calls_named("reset_calibration").size(), GetParam().phone_at_start ? 1u : 0u);
    EXPECT_EQ(tracker.get_calibration_state(), CalibrationState::COMPLETE);
    EXPECT_EQ(tracker._get_screen_pose(0), stored_pose);
    EXPECT_EQ(tracker.loaded_person_calibration_file(), base);
    EXPECT_EQ(phones::SimulatedPhones::readers_status(PHONE), false);

    RecordingListener listener;
    tracker.set_tracking_listener(&listener);
    tracker.notify_virtual_cam_readers_status(true);
    ASSERT_TRUE(tracker.save_calibration(base));
    const auto links_made = phones::SimulatedPhones::constructions().size();
    ASSERT_TRUE(tracker.start_network_tracker_connection());   // a new link, the same state
    EXPECT_EQ(phones::SimulatedPhones::constructions().size(), links_made + 1);
    EXPECT_EQ(phone_calls_named("register_tracker_listener").size(), 2u);
    EXPECT_EQ(phone_calls_named("load_calibration").size(), 2u);
    EXPECT_EQ(tracker.get_calibration_state(), CalibrationState::COMPLETE);
    EXPECT_EQ(phones::SimulatedPhones::readers_status(PHONE), true);
    EXPECT_EQ(phones::SimulatedPhones::live_links(PHONE), 1);
    const auto disconnects = phone_calls_named("disconnect").size();
    EXPECT_GE(disconnects, 1u);   // the previous link was closed first

}

INSTANTIATE_TEST_SUITE_P(Cases, FirstLinkTest, ::testing::Values(
    FirstLinkCase{"UpAtStart", true},
    FirstLinkCase{"AwayAtStartThenBack", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OculithTrackerTest, LinkFailuresLeaveTheAdapterFailed)
{
    phones::SimulatedPhones::fail_call("send_virtual_cam_readers_status", true);
    OculithTracker tracker(phone_device());
    EXPECT_FALSE(tracker.is_network_tracker_connected());
    phones::SimulatedPhones::fail_call("send_virtual_cam_readers_status", false);
    EXPECT_TRUE(tracker.start_network_tracker_connection());
    EXPECT_FALSE(tracker.start_network_tracker_connection(NetworkTrackerConfig("192.0.2.1", 8888, 8889, 8890)));
    EXPECT_FALSE(tracker.start_network_tracker_connection());   // the stored configuration is the new one
}

TEST_F(OculithTrackerTest, LinkErrorMarksItDownAndTellsTheOwnerOutsideTheLock)
{
    std::mutex lock;
    std::vector<std::string> errors;
    OculithTracker* self = nullptr;
    bool connected_inside = true;
    OculithTracker tracker(phone_device([&](const std::string& error) {
        connected_inside = self->is_network_tracker_connected();   // would block if called under _lock
        std::lock_guard held(lock);
        errors.push_back(error);
        throw std::runtime_error("owner handler broke");   // caught by the adapter
    }));
    self = &tracker;
    ASSERT_TRUE(tracker.is_network_tracker_connected());
    phones::SimulatedPhones::break_link(PHONE, "wifi lost");
    phones::SimulatedPhones::wait_idle();
    EXPECT_FALSE(tracker.is_network_tracker_connected());
    EXPECT_FALSE(connected_inside);
    {
        std::lock_guard held(lock);
        EXPECT_EQ(errors, std::vector<std::string>{"wifi lost"});
    }
    EXPECT_TRUE(tracker.start_network_tracker_connection());   // the keep-alive's reopening
}

TEST_F(OculithTrackerTest, LateErrorOfAReplacedLinkLeavesTheNewOneUp)
{
    int handled = 0;
    OculithTracker tracker(phone_device([&](const std::string&) { ++handled; }));
    const auto old_link = tracker._current_tracker()->remote_tracker;   // keeps the first link alive
    ASSERT_TRUE(tracker.start_network_tracker_connection());
    ASSERT_EQ(phones::SimulatedPhones::live_links(PHONE), 2);
    phones::SimulatedPhones::break_link(PHONE, "late", 0);   // only the replaced link
    phones::SimulatedPhones::wait_idle();
    EXPECT_TRUE(tracker.is_network_tracker_connected());
    EXPECT_EQ(handled, 0);
    phones::SimulatedPhones::break_link(PHONE, "now", 1);
    phones::SimulatedPhones::wait_idle();
    EXPECT_FALSE(tracker.is_network_tracker_connected());
    EXPECT_EQ(handled, 1);
}

TEST_F(OculithTrackerTest, DisconnectIsFinal)
{
    OculithTracker tracker(phone_device());
    ASSERT_TRUE(tracker.is_network_tracker_connected());
    tracker.disconnect_network_tracker();
    EXPECT_FALSE(tracker.is_network_tracker_connected());
    EXPECT_FALSE(tracker._current_tracker());
    const auto links = phones::SimulatedPhones::constructions().size();
    EXPECT_FALSE(tracker.start_network_tracker_connection());
    EXPECT_EQ(phones::SimulatedPhones::constructions().size(), links);   // no link opened
    tracker.submit_data_to_tracker(nullptr, ScreenCalibrationInput(0, 0, 1, 1));   // dropped, no error
}

TEST_F(OculithTrackerTest, LocalAdapterIgnoresLinkOperations)
{
    OculithTracker tracker(camera_pair());
    EXPECT_FALSE(tracker.start_network_tracker_connection(NetworkTrackerConfig(PHONE, 8888, 8889, 8890)));
    EXPECT_FALSE(tracker.is_network_tracker_connected());
    tracker.notify_virtual_cam_readers_status(true);
    tracker.disconnect_network_tracker();   // keeps its engine tracker
    const auto submitted = frame({});
    EXPECT_NO_THROW(tracker.submit_data_to_tracker(&submitted));
    EXPECT_TRUE(phones::SimulatedPhones::constructions().empty());
}

TEST_F(OculithTrackerTest, RgbdRequestNeedsAReachablePhone)
{
    EXPECT_TRUE(attempt_to_set_ios_device_in_rgbd_streaming_mode(PHONE, 8888, 8889));
    EXPECT_TRUE(phones::SimulatedPhones::rgbd_streaming(PHONE));
    const auto c = phones::SimulatedPhones::constructions().back();
    EXPECT_EQ(c.screen_watchlist.at(0).resolution, (corvane::oculith::Resolution{1920, 1080}));
    EXPECT_EQ(c.camera_pose, AffineTransform3D());
    EXPECT_FALSE(attempt_to_set_ios_device_in_rgbd_streaming_mode("192.0.2.1", 8888, 8889));
    testing::internal::CaptureStdout();
    dummy_on_network_tracker_error("boom");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Network tracker error: boom\n");
}

// Synthetic frames from the camera layer through a local adapter to its listener.
TEST_F(OculithTrackerTest, RoadTestFramesCalibrationSaveAndLoad)
{
    ASSERT_TRUE(ctx().start_driver(Driver::V4L2_WEBCAM));
    auto device = create_device_from_source(ctx().list_devices().front());
    ASSERT_NE(device, nullptr);
    struct Forwarder : corvane::streaming::DeviceListener {
        OculithTracker* tracker = nullptr;
        std::optional<ScreenCalibrationInput> point;
        bool final = false;
        void on_frame_ready(Device&, const corvane::streaming::DeviceFrame& frame) override
        {
            tracker->submit_data_to_tracker(&frame, point, final);
        }
        void on_runtime_device_failure(Device&, corvane::streaming::DeviceFailureType) override {}
    } forwarder;
    device->register_listener(&forwarder);
    ASSERT_TRUE(device->connect());
    ASSERT_TRUE(device->start());

    KzCameras cameras;
    cameras.texture_cam = *device->get_texture_camera();
    const std::vector<OculithScreenConfig> screens = {screen_config("a")};
    OculithTracker tracker(cameras, screens, 1, true);
    RecordingListener listener;
    tracker.set_tracking_listener(&listener);
    forwarder.tracker = &tracker;
    corvane::streaming::testing::SyntheticCameras cameras_api(ctx());
    cameras_api.pump("SYN-WEBCAM-0001", 3);
    forwarder.point = ScreenCalibrationInput(0, 0, 960, 540);
    forwarder.final = true;
    cameras_api.pump("SYN-WEBCAM-0001", 1);   // frame 3: the truth is (960.3, 540.15) drifting
    forwarder.point.reset();
    cameras_api.pump("SYN-WEBCAM-0001", 1);
    probe::EngineProbe::wait_idle();
    auto events = listener.snapshot();
    ASSERT_EQ(events.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(events[i].frame_index, i);
    const auto before = events[0].people[0].tracking_info.screen_gaze[0];
    EXPECT_EQ(before.x, 1000.0);
    EXPECT_EQ(before.y, 515.0);
    const auto after = events[4].people[0].tracking_info.screen_gaze[0];
    // Calibrated on the target of frame 3, frame 4 shows its own truth shifted by the truth's drift of one frame.
    EXPECT_NEAR(after.x, 960.0 + 0.1, 1e-3);
    EXPECT_NEAR(after.y, 540.0 + 0.05, 1e-3);

    ASSERT_TRUE(tracker.save_calibration(path("calibration.bin")));
    OculithTracker restored(cameras, screens, 1, true);
    RecordingListener second;
    restored.set_tracking_listener(&second);
    ASSERT_TRUE(restored.load_calibration(path("calibration.bin")));
    forwarder.tracker = &restored;
    cameras_api.pump("SYN-WEBCAM-0001", 1);
    probe::EngineProbe::wait_idle();
    const auto restored_gaze = second.snapshot().at(0).people[0].tracking_info.screen_gaze[0];
    EXPECT_NEAR(restored_gaze.x, after.x + 0.1, 1e-3);
    device->unregister_listener(&forwarder);
    device->disconnect();
    ctx().stop_driver(Driver::V4L2_WEBCAM);
}

}   // namespace
