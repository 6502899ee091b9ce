// The real client service under a home of 200 characters: its user folder cannot hold a socket address, so the
// endpoints lie in a short private folder, the contract file names them, and a client that reads the contract gets
// its session and the tracking stream.
#include "Common/Backend/tracking_result_server.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "Common/Backend/client_endpoint_folder.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/comms/ClientCommsSubscriber.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(limit);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::shared_ptr<const ScreenInfos> one_screen()
{
    corvane::oculith::ScreenConfig config;
    config.resolution = {1920, 1080};
    return std::make_shared<const ScreenInfos>(
        std::vector<OculithScreenConfig>{OculithScreenConfig(OculithScreenDescription("S", "Display S"), config)},
        std::vector<corvane::oculith_utils::Screen>{}, QList<QPointer<QScreen>>{}, std::nullopt, 0, -1, 0, -1,
        std::vector<int>{}, std::vector<int>{}, std::vector<int>{}, std::vector<int>{}, AffineTransform3D(),
        ScreenLayoutsMm{}, QList<QRect>{}, QList<QRect>{});
}

bool is_socket(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

class TrackingResultServerLongHomeTest : public orvel_test::ScratchHomeTest
{
protected:
    void SetUp() override
    {
        fs::create_directories(long_home);
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        UserFolderManager::reset_for_testing();
        ASSERT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
    }
    void TearDown() override { UserFolderManager::reset_for_testing(); }

    const fs::path long_home = home() / std::string(200 - home().string().size() - 1, 'h');
    const fs::path runtime = home() / "run";
    orvel_test::ScopedEnv _home_variable{"HOME", long_home.string()};
    orvel_test::ScopedEnv _runtime_variable{"XDG_RUNTIME_DIR", runtime.string()};
};

TEST_F(TrackingResultServerLongHomeTest, AClientThatReadsTheContractGetsItsSessionAndTheTrackingStream)
{
    ASSERT_EQ(long_home.string().size(), 200u);
    TrackingResultServer server(one_screen(), [](int) { return std::string(8, '\0'); }, 0);
    server.start_listening_api_requests([](const std::string&) { return true; }, [](bool) { return true; });
    ASSERT_TRUE(server.start());

    // Games read the contract in the user folder, as they always did; it names the short folder's sockets.
    const auto contract = corvane::orvel_eye_tracker::read_sdk_contract();
    ASSERT_TRUE(contract);
    EXPECT_EQ(corvane::orvel_eye_tracker::get_sdk_contract_file_path(),
              fs::path(UserFolderManager::userFolderPath()) / "orv_comms.json");
    const fs::path folder = fs::path(contract->comms1_endpoint).parent_path();
    EXPECT_EQ(folder.parent_path(), runtime);
    EXPECT_EQ(fs::path(contract->comms2_endpoint), folder / "comms2");
    EXPECT_TRUE(client_endpoint_paths_fit(folder.string()));
    EXPECT_TRUE(is_socket(contract->comms1_endpoint));
    EXPECT_TRUE(is_socket(contract->comms2_endpoint));
    EXPECT_FALSE(contract->force_alt_endpoints);

    orvel_test::ClientCommsSubscriber client(folder.string(), "long home test");
    ASSERT_TRUE(wait_until([&] { return client.session_established(); }, 10s)) << testing::PrintToString(client.errors());
    // The subscription travels on ZeroMQ's threads: frames sent before it arrives are lost.
    ASSERT_TRUE(wait_until(
        [&] {
            corvane::oculith::TrackingEvent event;
            event.timestamp = 1.0;
            server.send_update(TrackingInfo(0, {}, event, 0));
            return client.tracking_update_count() > 0;
        },
        10s));
    EXPECT_EQ(client.tracking_updates().front().timestamp, 1.0);
}

}   // namespace
