#include <gtest/gtest.h>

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
    options.environment["CORVANE_STREAMING_SCENARIO"] = std::nullopt;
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
    EXPECT_NE(result.err.find("Creating WindowsOSNotificationsManager"), std::string::npos);
}

}   // namespace
