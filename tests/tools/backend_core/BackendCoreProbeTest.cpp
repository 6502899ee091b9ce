#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

class BackendCoreProbeTest : public orvel_test::ScratchHomeTest
{
};

TEST_F(BackendCoreProbeTest, PreviewsTheSyntheticCameraAndPublishesThePhoneAppLast)
{
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.environment["CORVANE_STREAMING_SCENARIO"] = ORVEL_SYNTHETIC_WEBCAM_SCENARIO;
    const orvel_test::ChildResult result = orvel_test::run_child(BACKEND_CORE_PROBE, {}, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    EXPECT_EQ(report["activation"], true);
    EXPECT_EQ(report["preview"], "Success");
    EXPECT_EQ(report["preview_started"], true);
    EXPECT_GT(report["preview_frames"].get<int>(), 5);
    ASSERT_FALSE(report["devices"].empty());
    EXPECT_EQ(report["devices"].back()["guid"], IOS_DEVICE_KZ_GUID);
    EXPECT_EQ(report["devices"].front()["driver"], "V4L2_WEBCAM");
    // Every published device whole; the phone-app entry has the integer device id 0 and no formats.
    EXPECT_EQ(report["devices"].back(), nlohmann::json({{"guid", IOS_DEVICE_KZ_GUID},
                                                        {"device_id", 0},
                                                        {"friendly_name", "Orvel Eye Zevarez iOS app"},
                                                        {"driver", "UNKNOWN"},
                                                        {"formats", nlohmann::json::array()}}));
    EXPECT_EQ(report["devices"].front()["device_id"], 0);
    EXPECT_EQ(report["devices"].front()["formats"],
              nlohmann::json({"640x480@30", "1280x720@30", "1280x720@60"}));
    EXPECT_NE(result.err.find("Creating WindowsOSNotificationsManager"), std::string::npos);
}

// The camera streams until the backend is terminated; nothing of it may still run when the program ends.
TEST_F(BackendCoreProbeTest, APreviewEndsWithStatusZeroEveryTime)
{
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.environment["CORVANE_STREAMING_SCENARIO"] = ORVEL_SYNTHETIC_WEBCAM_SCENARIO;
    for (int run = 0; run < 20; ++run) {
        const orvel_test::ChildResult result = orvel_test::run_child(BACKEND_CORE_PROBE, {"--seconds", "0.5"}, options);
        ASSERT_EQ(result.exit_code, 0) << "run " << run << "\n" << result.err;
        EXPECT_GT(nlohmann::json::parse(result.out)["preview_frames"].get<int>(), 5) << "run " << run;
    }
}

// The tracking heart from the shell: a client of the result server receives what the camera's frames became,
// and the endpoints go with the process.
TEST_F(BackendCoreProbeTest, BackendHeartServesAClientAndRemovesItsEndpoints)
{
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.environment["CORVANE_STREAMING_SCENARIO"] = ORVEL_SYNTHETIC_WEBCAM_SCENARIO;
    const orvel_test::ChildResult result =
        orvel_test::run_child(BACKEND_CORE_PROBE, {"backend-heart", "--seconds", "2", "--home", home().string()}, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    EXPECT_EQ(report["drivers"], true);
    EXPECT_EQ(report["session"], true);
    EXPECT_EQ(report["legacy_socket"], true);
    EXPECT_EQ(report["camera_apply"], true);
    EXPECT_GT(report["results"].get<int>(), 10);
    EXPECT_GT(report["subscriber_updates"].get<int>(), 5);
    EXPECT_LE(report["subscriber_updates"].get<int>(), report["results"].get<int>());
    EXPECT_EQ(report["usages"], nlohmann::json({"DevicesOpen", "DevicesOpenAndUsedForTracking", "DevicesClosed"}));
    EXPECT_EQ(report["last_device_guid"], IOS_DEVICE_KZ_GUID);
    EXPECT_EQ(report["errors"], nlohmann::json::array());
    EXPECT_EQ(report["terminated"], true);
    EXPECT_EQ(report["endpoints_removed"], true);
    const std::filesystem::path user_folder = home() / ".local/share/Orvel Eye Zevarez";
    EXPECT_EQ(report["user_folder"], user_folder.string());
    EXPECT_FALSE(std::filesystem::exists(user_folder / "comms1"));
    EXPECT_FALSE(std::filesystem::exists(user_folder / "comms2"));
    EXPECT_NE(result.err.find("backend-heart: user folder " + user_folder.string()), std::string::npos);
}

// A folder name that is not UTF-8 (the home here, a camera's name or a log line elsewhere) still gives the one
// report line, its bytes replaced, and the run's status.
TEST_F(BackendCoreProbeTest, ANameThatIsNotUtf8StillGetsTheReport)
{
    const std::filesystem::path odd_home = home() / "home-\xff";
    std::filesystem::create_directories(odd_home);
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.environment["CORVANE_STREAMING_SCENARIO"] = ORVEL_SYNTHETIC_WEBCAM_SCENARIO;
    const orvel_test::ChildResult result = orvel_test::run_child(
        BACKEND_CORE_PROBE, {"backend-heart", "--seconds", "0", "--home", odd_home.string()}, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    EXPECT_EQ(report["terminated"], true);
    EXPECT_NE(report["user_folder"].get<std::string>().find("home-\xef\xbf\xbd"), std::string::npos)
        << report["user_folder"];
}

}   // namespace
