#include <algorithm>
#include <QApplication>
#include <QMenu>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppVariantOrvelStandalone.h"
#include "Hushlens/Variant/Tandel/AppVariantPrepare.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindowStandalone.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"
#include "native/crash_client/crash_client.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

const std::vector<std::string> LOAD_LINES = {"Starting load... initializing colors", "Setting up vcam",
                                             "Replace strings", "Replace constants", "Finished load..."};

// Start-up lines on, crash breadcrumbs on, each test in a scratch home with fresh shared tables.
class AppVariantTest : public orvel_test::ScratchHomeTest
{
protected:
    void SetUp() override
    {
        crash_client::testing::reset();
        crash_client::init(crash_client::Options{});
        Logger::SENTRY_ENABLED = true;
        Logger::ENABLE_DEBUG_STARTUP_LOG = true;
        Info::reset_for_testing();
        UIStrings::reset_for_testing();
        SettingsConstants::reset_for_testing();
        UserFolderManager::reset_for_testing();
    }
    void TearDown() override
    {
        AppVariant::set_step_hook_for_testing({});
        AppVariant::set_virtual_camera_implementation_factory_for_testing({});
        VirtualCamera::virtual_camera_implementation.reset();
        UserSettingsManager::reset_for_testing();
        Logger::ENABLE_DEBUG_STARTUP_LOG = false;
        Logger::SENTRY_ENABLED = false;
        crash_client::testing::reset();
        UserFolderManager::reset_for_testing();
    }

    void prepareAndLoad()
    {
        AppVariantPrepare::prepare(false, false, "OrvelEyeTracker");
        // The preparation sets the switches from an absent config.ini; these tests read start-up lines.
        Logger::SENTRY_ENABLED = true;
        Logger::ENABLE_DEBUG_STARTUP_LOG = true;
        AppVariantOrvelStandalone::register_resources();
        AppVariantOrvelStandalone::load();
    }

    UserSettingsManager& store()
    {
        return UserSettingsManager::instance((_scratch / "store").string(),
                                             UserSettingsManager::ConfigureBackwardsCompatibilitySettings(), "test-id");
    }

    orvel_test::LogCapture log;
};

std::vector<std::string> _startup_breadcrumbs()
{
    std::vector<std::string> out;
    for (const auto& crumb : crash_client::testing::breadcrumbs()) {
        if (crumb.category == "startup")
            out.push_back(crumb.message);
    }
    return out;
}

class CountingImplementation : public VirtualCameraImplementation
{
public:
    static inline int instances = 0;
    static inline int writers = 0;
    CountingImplementation() { ++instances; }
    std::unique_ptr<FrameQueueWriter> createFrameQueueWriter() override
    {
        ++writers;
        return nullptr;
    }
};

}   // namespace

TEST_F(AppVariantTest, PrepareFillsInfoBeforeNamingTheUserFolder)
{
    AppVariantPrepare::prepare(false, false, "OrvelEyeTracker");
    EXPECT_EQ(UserFolderManager::userFolderPath(), (home() / ".local/share/Orvel Eye Zevarez").string());
    EXPECT_TRUE(std::filesystem::is_directory(UserFolderManager::userFolderPath()));
    EXPECT_NE(log.text().find("-> Version:        2.06.0003+53112"), std::string::npos);
}

TEST_F(AppVariantTest, LoadAnnouncesItsStepsInOrderEachAlsoABreadcrumb)
{
    prepareAndLoad();
    EXPECT_EQ(_startup_breadcrumbs(), LOAD_LINES);
    const std::string text = log.text();
    std::size_t at = 0;
    for (const std::string& line : LOAD_LINES) {
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        EXPECT_EQ(text.rfind("(STARTUP ", found), text.rfind('\n', found) + 1) << line;
        at = found;
    }
}

TEST_F(AppVariantTest, LoadInstallsColoursAndTexts)
{
    prepareAndLoad();
    EXPECT_EQ(Info::Colors().QuickSetupProgressBarActiveColor(), "#7B61FF");
    EXPECT_EQ(UIStrings::SAVE_BUTTON_TEXT(), "Save");
    EXPECT_EQ(UIStrings::names().size(), 939u);
}

TEST_F(AppVariantTest, NoVirtualCameraImplementationInThisBuild)
{
    prepareAndLoad();
    EXPECT_EQ(VirtualCamera::virtual_camera_implementation, nullptr);
    VirtualCamera camera;
    camera.start_streaming();
    EXPECT_FALSE(camera.is_streaming());
}

TEST_F(AppVariantTest, AnImplementationIsCreatedOnceAndServesEveryCamera)
{
    CountingImplementation::instances = 0;
    CountingImplementation::writers = 0;
    AppVariant::set_virtual_camera_implementation_factory_for_testing(
        [] { return std::make_unique<CountingImplementation>(); });
    prepareAndLoad();
    EXPECT_EQ(CountingImplementation::instances, 1);
    VirtualCamera first;
    VirtualCamera second;
    first.start_streaming();
    second.start_streaming();
    EXPECT_EQ(CountingImplementation::instances, 1);
    EXPECT_EQ(CountingImplementation::writers, 2);
}

TEST_F(AppVariantTest, EmptyVariantConstantsChangeNoConstant)
{
    Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")}});
    SettingsConstants::replace_with_variant_constants({{"SOME_LIMIT", std::int64_t{7}}});
    const auto before = SettingsConstants::live().names();
    const std::int64_t dim_fade = SettingsConstants::live().DIM_FADE_DEFAULT_VALUE();
    prepareAndLoad();
    EXPECT_EQ(SettingsConstants::live().names(), before);
    EXPECT_EQ(SettingsConstants::live().get<std::int64_t>("SOME_LIMIT"), 7);
    EXPECT_EQ(SettingsConstants::live().DIM_FADE_DEFAULT_VALUE(), dim_fade);
}

TEST_F(AppVariantTest, FailureAtStepSixLeavesEarlierStepsDoneAndLaterUndone)
{
    AppVariantPrepare::prepare(false, false, "OrvelEyeTracker");
    Logger::SENTRY_ENABLED = true;
    Logger::ENABLE_DEBUG_STARTUP_LOG = true;
    AppVariant::set_step_hook_for_testing([](int step) {
        if (step == 6)
            throw std::runtime_error("replacing failed");
    });
    EXPECT_THROW(AppVariantOrvelStandalone::load(), std::runtime_error);
    EXPECT_TRUE(Info::has_colors());                         // step 2
    EXPECT_TRUE(UIStrings::contains("APP_NAME"));           // step 5
    EXPECT_FALSE(UIStrings::contains("TRAY_GAMING_TAB_NAME"));
    EXPECT_EQ(_startup_breadcrumbs(),
              (std::vector<std::string>{LOAD_LINES[0], LOAD_LINES[1], LOAD_LINES[2]}));   // not 7 and 8
}

TEST_F(AppVariantTest, NoWindowUntilACallbackRuns)
{
    const int before = OrvelWebcamMainWindow::constructions();
    prepareAndLoad();
    EXPECT_EQ(OrvelWebcamMainWindow::constructions(), before);
    const auto window = AppVariantOrvelStandalone::create_orvel_webcam_main_window_callback(
        AppPrepare::config(), store(), true, "/opt/orvel/OrvelEyeTracker");
    EXPECT_EQ(OrvelWebcamMainWindow::constructions(), before + 1);
    EXPECT_FALSE(window->get_critical_initialization_error_preventing_app_startup().has_value());
    EXPECT_TRUE(window->start_minimized());
}

TEST_F(AppVariantTest, StandaloneCallbackPassesThePathAndLogsNothing)
{
    prepareAndLoad();
    const auto window = AppVariantOrvelStandalone::create_orvel_webcam_main_window_callback(
        AppPrepare::config(), store(), false, "/opt/orvel/OrvelEyeTracker");
    const auto* standalone = dynamic_cast<const OrvelWebcamMainWindowStandalone*>(window.get());
    ASSERT_NE(standalone, nullptr);
    EXPECT_EQ(standalone->application_executable_path(), "/opt/orvel/OrvelEyeTracker");
    // The window's components log plenty of their own (more than the breadcrumb ring keeps); the factory's line
    // is not among them.
    EXPECT_EQ(log.text().find("Creating mainwindow"), std::string::npos);
}

// The product's quick-access windows among the application's windows, newest last.
std::vector<VimraTrayMenu*> _product_tray_windows()
{
    std::vector<VimraTrayMenu*> out;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<VimraTrayMenu*>(widget))
            out.push_back(menu);
    return out;
}

bool _offers_sign_out(const VimraTrayMenu& menu)
{
    for (const QAction* action : menu._user_menu->actions())
        if (action->text() == "Sign Out")
            return true;
    return false;
}

TEST_F(AppVariantTest, BothWindowsUseTheProductTrayWindowAndOnlyTheStandaloneOffersTheAccount)
{
    prepareAndLoad();
    {
        const auto window = AppVariant::create_orvel_webcam_main_window_callback(AppPrepare::config(), store(), true, "");
        // A first start builds its quick-access window when it is first needed.
        ASSERT_NE(window->_trayMenu(), nullptr);
        const auto menus = _product_tray_windows();
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_FALSE(_offers_sign_out(*menus[0]));
    }
    {
        const auto window = AppVariantOrvelStandalone::create_orvel_webcam_main_window_callback(
            AppPrepare::config(), store(), true, "/opt/orvel/OrvelEyeTracker");
        ASSERT_NE(window->_trayMenu(), nullptr);
        const auto menus = _product_tray_windows();
        ASSERT_FALSE(menus.empty());
        EXPECT_TRUE(_offers_sign_out(*menus.back()));
    }
}

TEST_F(AppVariantTest, VariantCallbackLogsAndIgnoresThePath)
{
    prepareAndLoad();
    for (const char* path : {"", "/opt/orvel/OrvelEyeTracker"}) {
        const auto window = AppVariant::create_orvel_webcam_main_window_callback(AppPrepare::config(), store(), false,
                                                                                 path);
        EXPECT_EQ(dynamic_cast<const OrvelWebcamMainWindowStandalone*>(window.get()), nullptr);
    }
    // A start-up line each time (its tag says so), whatever the window logs after it.
    const std::string text = log.text();
    std::size_t lines = 0;
    for (auto at = text.find(") Creating mainwindow"); at != std::string::npos;
         at = text.find(") Creating mainwindow", at + 1)) {
        EXPECT_EQ(text.rfind("(STARTUP ", at), text.rfind('(', at)) << text.substr(text.rfind('\n', at) + 1, 60);
        ++lines;
    }
    EXPECT_EQ(lines, 2u);
}
