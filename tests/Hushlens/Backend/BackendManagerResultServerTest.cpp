#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "tests/Common/Backend/LogCapture.h"
#include "tests/Hushlens/Backend/BackendManagerFixture.h"

namespace {

using ::testing::ElementsAre;
using orvel_test::FakeTrackingResultServer;

class BackendManagerResultServerTest : public BackendManagerFixture
{
protected:
    static std::string table(int) { return std::string(8, '\0'); }
    FakeTrackingResultServer& server(std::size_t i = 0) { return *fakes->result_servers.at(i); }
    const std::vector<OrvelSdkLaunchMethod> METHODS{
        {OrvelSdkLaunchMethodKind::URI, "steam://run/1", {}},
        {OrvelSdkLaunchMethodKind::APP_BUNDLE, "/Applications/X.app", {}},
        {OrvelSdkLaunchMethodKind::EXECUTABLE, "/opt/x/run", {"--a", "b"}}};
};

TEST_F(BackendManagerResultServerTest, LaunchMethodsAndVariantsAreConvertedInOrder)
{
    const std::vector<ControllerSdkLaunchMethod> methods = BackendManager::_build_controller_sdk_launch_methods(METHODS);
    ASSERT_EQ(methods.size(), 3u);
    EXPECT_EQ(methods[0].kind, ControllerSdkLaunchMethodKind::URI);
    EXPECT_TRUE(methods[0].argv.empty());
    EXPECT_EQ(methods[1].kind, ControllerSdkLaunchMethodKind::APP_BUNDLE);
    EXPECT_EQ(methods[1].target, "/Applications/X.app");
    EXPECT_EQ(methods[2].kind, ControllerSdkLaunchMethodKind::EXECUTABLE);
    EXPECT_THAT(methods[2].argv, ElementsAre("--a", "b"));
    const auto variants = BackendManager::_build_controller_sdk_runtime_variants(
        {OrvelSdkRuntimeVariant{"linux", "x86_64", "", "/lib/a.so"}, OrvelSdkRuntimeVariant{"windows", "x64", "ucrt", "C:\\\\a.dll"}});
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_EQ(variants[1].os, "windows");
    EXPECT_EQ(variants[1].crt, "ucrt");
    EXPECT_EQ(variants[1].path, "C:\\\\a.dll");
}

TEST_F(BackendManagerResultServerTest, StoredListsReachAServerCreatedLater)
{
    make();
    manager->set_tracking_result_server_sdk_runtime_variants({OrvelSdkRuntimeVariant{"linux", "x86_64", "", "/lib/a.so"}});
    manager->set_tracking_result_server_sdk_launch_methods(METHODS);
    manager->init_tracking_result_server(table);
    EXPECT_EQ(server().runtime_variants.size(), 1u);
    EXPECT_EQ(server().launch_methods.size(), 3u);
    EXPECT_EQ(server().screen_infos, fakes->screen_manager->screen_infos);
    EXPECT_EQ(server().get_freetrack_game_table_callback(3), std::string(8, '\0'));
    manager->init_tracking_result_server(table, std::vector<OrvelSdkLaunchMethod>{});
    EXPECT_TRUE(server(1).launch_methods.empty());
}

TEST_F(BackendManagerResultServerTest, AReplacedServerIsStoppedAndReleased)
{
    make();
    manager->init_tracking_result_server(table);
    std::weak_ptr<FakeTrackingResultServer> first = fakes->result_servers.at(0);
    fakes->result_servers.clear();
    manager->init_tracking_result_server(table);
    EXPECT_TRUE(first.expired());
    EXPECT_THAT(calls_of({"server.", "factory."}),
                ElementsAre("factory.make_tracking_result_server", "server.stop", "factory.make_tracking_result_server"));
}

TEST_F(BackendManagerResultServerTest, WithoutAServerEverythingIsANoOp)
{
    LogCapture capture;
    make();
    manager->start_listening_api_requests([](bool) { return true; });
    manager->start_freetrack_output();
    manager->stop_freetrack_output();
    manager->set_tracking_result_server_game_camera_output_configuration(true, true, 4343);
    manager->stop_tracking_result_server();
    EXPECT_FALSE(manager->tracking_result_server_exists());
    EXPECT_EQ(capture.count_containing("start_listening_api_requests"), 0u);
    // Created by the first start, started by the second.
    EXPECT_FALSE(manager->start_tracking_result_server(table));
    EXPECT_TRUE(manager->tracking_result_server_exists());
    EXPECT_EQ(fakes->log.count("server.start"), 0u);
    EXPECT_TRUE(manager->start_tracking_result_server(table));
    EXPECT_EQ(fakes->log.count("server.start"), 1u);
    EXPECT_TRUE(server().auto_start_client_request_callback == nullptr);   // never listened
}

TEST_F(BackendManagerResultServerTest, ForwardsOutputsListeningAndTheWindowId)
{
    LogCapture capture;
    make();
    manager->init_tracking_result_server(table);
    fakes->log.clear();
    manager->start_listening_api_requests([](bool) { return true; });
    manager->start_freetrack_output();
    manager->stop_freetrack_output();
    manager->set_tracking_result_server_game_camera_output_configuration(false, true, 4343);
    manager->stop_tracking_result_server();
    manager->update_main_window_id(77);
    EXPECT_THAT(calls(), ElementsAre("server.start_listening_api_requests", "server.start_freetrack_output",
                                     "server.stop_freetrack_output",
                                     "server.set_game_camera_output_configuration(False, True, 4343)", "server.stop",
                                     "os.update_window_id"));
    EXPECT_TRUE(manager->tracking_result_server_exists());
    EXPECT_EQ(fakes->os_notifications_manager->win_id, 77);
    EXPECT_TRUE(server().recenter_requested_cb(true));
    EXPECT_EQ(capture.count_containing("DEBUG BackendManager.start_listening_api_requests: done starting listening api requests"),
              1u);
}

TEST_F(BackendManagerResultServerTest, AfterTerminateNoServerIsHeld)
{
    make();
    manager->init_tracking_result_server(table);
    manager->terminate();
    EXPECT_FALSE(manager->tracking_result_server_exists());
    fakes->log.clear();
    manager->start_freetrack_output();
    EXPECT_TRUE(calls().empty());
}

TEST_F(BackendManagerResultServerTest, TerminateStopsTrackingBeforeTheServer)
{
    make();
    manager->init_tracking_result_server(table);
    manager->terminate();
    EXPECT_THAT(calls_of({"tm.stop", "server.stop"}), ElementsAre("tm.stop", "server.stop"));
}

TEST_F(BackendManagerResultServerTest, AClientAnsweredAfterOneSecondStartsTracking)
{
    LogCapture capture;
    make();
    std::vector<QString> asked;
    QObject::connect(manager.get(), &BackendManager::TrackingRequestedByClient, manager.get(),
                     [&asked](const QString& name) { asked.push_back(name); }, Qt::DirectConnection);
    fakes->on_sleep = [this] {
        if (fakes->sleeps.load() == 5)   // 1.0 s of virtual time
            manager->set_tracking_request_from_client_status(true);
    };
    bool result = false;
    std::thread controller([&] { result = manager->_process_tracking_auto_start_request_by_client("Sim Game"); });
    controller.join();
    EXPECT_TRUE(result);
    EXPECT_EQ(fakes->sleeps.load(), 5);
    EXPECT_THAT(asked, ElementsAre(QString("Sim Game")));
    EXPECT_EQ(capture.count_containing("DEBUG BackendManager._process_tracking_auto_start_request_by_client: start"), 1u);
    EXPECT_EQ(capture.count_containing("DEBUG BackendManager._process_tracking_auto_start_request_by_client: succeeded"), 1u);
}

TEST_F(BackendManagerResultServerTest, AnUnansweredClientFailsAfterEightSecondsAndStaysPending)
{
    LogCapture capture;
    make();
    const std::int64_t start = fakes->now_ns.load();
    EXPECT_FALSE(manager->_process_tracking_auto_start_request_by_client("Sim Game"));
    const double waited = (fakes->now_ns.load() - start) * 1e-9;
    EXPECT_GE(waited, 8.0);
    EXPECT_LE(waited, 8.2 + 1e-9);
    EXPECT_EQ(manager->tracking_request_from_client_status(), std::nullopt);
    EXPECT_EQ(capture.count_containing("DEBUG BackendManager._process_tracking_auto_start_request_by_client: failed"), 1u);
}

TEST_F(BackendManagerResultServerTest, TheStatusStartsFalse)
{
    make();
    EXPECT_EQ(manager->tracking_request_from_client_status(), std::optional<bool>(false));
}

}   // namespace
