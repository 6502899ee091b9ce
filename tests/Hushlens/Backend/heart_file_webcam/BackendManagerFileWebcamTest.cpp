#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "Common/Utils/OS/UserFolderManager.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/heart/BackendHeartRun.h"

namespace {

using namespace std::chrono_literals;
using orvel_test::BackendHeartRun;

constexpr char FILE_WEBCAM_GUID[] = "FILE-WEBCAM-0001";

class BackendManagerFileWebcamTest : public orvel_test::ScratchHomeTest
{
protected:
    void SetUp() override
    {
        UserFolderManager::reset_for_testing();
        ASSERT_FALSE(BackendHeartRun::prepare_user_folder().empty());
        ctx();
        heart = std::make_unique<BackendHeartRun>();
    }

    void TearDown() override
    {
        heart.reset();
        UserFolderManager::reset_for_testing();
    }

    std::unique_ptr<BackendHeartRun> heart;
};

// Video frames carry no truth block: what reaches the tracking manager is what the engine made of the picture.
TEST_F(BackendManagerFileWebcamTest, TheClipsFramesReachTheTrackingManagersResults)
{
    ASSERT_TRUE(heart->activate_drivers());
    const auto guids = heart->published_guids();
    EXPECT_NE(std::find(guids.begin(), guids.end(), FILE_WEBCAM_GUID), guids.end());
    EXPECT_EQ(std::find(guids.begin(), guids.end(), BackendHeartRun::SYNTHETIC_WEBCAM_GUID), guids.end());
    heart->apply_camera(FILE_WEBCAM_GUID, "Video File Webcam");
    ASSERT_TRUE(heart->set_tracker_requested(true));
    ASSERT_TRUE(BackendHeartRun::process_events_until([this] { return heart->result_count() >= 20; }, 30s));
    // The clip fades in from black; the face shows within its first seconds.
    const auto found = [this] {
        const auto results = heart->results();
        return std::any_of(results.begin(), results.end(), [](const auto& result) { return result.head_found; });
    };
    EXPECT_TRUE(BackendHeartRun::process_events_until(found, 30s));
    EXPECT_TRUE(heart->set_tracker_requested(false));
    const auto results = heart->results();
    for (std::size_t i = 1; i < results.size(); ++i)
        EXPECT_GT(results[i].timestamp, results[i - 1].timestamp) << "result " << i;
    heart->terminate();
}

}   // namespace
