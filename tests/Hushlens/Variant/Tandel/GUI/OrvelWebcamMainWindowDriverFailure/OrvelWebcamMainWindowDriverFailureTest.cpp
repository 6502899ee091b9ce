// The variant window when the camera drivers cannot be activated: no result server, no client API server, and the
// quit step still closes analytics.
#include <mutex>

#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

class OrvelWebcamMainWindowDriverFailureTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        OrvelWebcamMainWindow::set_analytics_sender_for_testing([this](const HttpClient::Request& request) {
            {
                std::lock_guard held(lock);
                sent += request.url + " " + request.body + "\n";
            }
            HttpClient::Response response;
            response.status = 200;
            response.body = "1";
            return response;
        });
    }
    void TearDown() override
    {
        variant.reset();
        OrvelWebcamMainWindow::set_analytics_sender_for_testing({});
        MainWindowTest::TearDown();
    }

    std::string sent_so_far()
    {
        std::lock_guard held(lock);
        return sent;
    }

    std::mutex lock;
    std::string sent;   // guarded by lock
    std::unique_ptr<OrvelWebcamMainWindow> variant;
};

// As the start-up does it: the error is read right after the construction and the quit step runs instead of
// the event loop.
TEST_F(OrvelWebcamMainWindowDriverFailureTest, NoServerOpensAndTheQuitStillEndsTheAnalyticsSession)
{
    ConfigIni config;
    config.anonymous_app_usage_for_analytics_mode = true;
    variant = std::make_unique<OrvelWebcamMainWindow>(config, store(), false);
    variant->initialize();

    EXPECT_EQ(variant->get_critical_initialization_error_preventing_app_startup(), QString("Unable to enable drivers."));
    ASSERT_NE(variant->_backend_manager, nullptr);
    EXPECT_EQ(variant->_backend_manager->tracking_result_server(), nullptr);
    ASSERT_NE(variant->_mixpanel_instance, nullptr);

    variant->_onQuit();
    process_posted();
    variant.reset();

    EXPECT_EQ(log.count("OrvelWebcamMainWindow._init_functionality"), 0) << "the deferred start never ran";
    const std::string all = sent_so_far();
    const auto app_start = all.find("\"App Start\"");
    const auto app_end = all.find("\"App End\"");
    ASSERT_NE(app_start, std::string::npos);
    ASSERT_NE(app_end, std::string::npos);
    EXPECT_LT(app_start, app_end);
    EXPECT_NE(all.find("\"Duration\""), std::string::npos);
}

}   // namespace
}   // namespace orvel_test
