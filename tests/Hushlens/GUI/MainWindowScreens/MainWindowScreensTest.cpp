// A new screen configuration reaches every screen-bound part in order; outdated ones are rejected whole.
// Runs under an offscreen layout of two screens, "Left" and "Right".
#include <QEvent>
#include <QTest>

#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"
#include "Hushlens/UIStrings.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowHardwareFixture.h"
#include "tests/support/LoadScaledWait.h"

namespace orvel_test {
namespace {

constexpr char PREFIX[] = "MainWindow._updateToCurrentScreenConfiguration:";

// Counts the show and hide events of one widget.
class ShowHideCounterForScreensTest : public QObject
{
public:
    int shows = 0;
    int hides = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        else if (event->type() == QEvent::Hide)
            ++hides;
        return QObject::eventFilter(watched, event);
    }
};

// A configuration of these Qt screens, the main one (or none) at `main_index`, with this main screen id.
ScreenInfos _screens(const QList<QScreen*>& screens, std::optional<int> main_index,
    std::optional<std::string> main_uid = std::string("TEST-SCREEN-0"))
{
    QList<QPointer<QScreen>> qt_screens;
    for (QScreen* screen : screens)
        qt_screens.append(screen);
    return ScreenInfos({}, {}, qt_screens, std::move(main_uid), main_index, main_index, main_index, main_index, {}, {},
        {}, {}, AffineTransform3D {}, ScreenLayoutsMm {}, {}, {});
}

class ScreensTest : public HardwareMainWindowTest
{
protected:
    void SetUp() override
    {
        HardwareMainWindowTest::SetUp();
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        left = QGuiApplication::screens().at(0);
        right = QGuiApplication::screens().at(1);
        configure_camera_and_screen();
        make_hardware_window();
        window->calls.clear();
        log_start = log.text().size();
    }

    // Counts only what the test itself logged.
    int count(const std::string& part) const
    {
        const std::string text = log.text().substr(log_start);
        int found = 0;
        for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + part.size()))
            ++found;
        return found;
    }
    int screen_lines() const { return count(PREFIX); }

    std::size_t log_start = 0;

    QScreen* left = nullptr;
    QScreen* right = nullptr;
};

struct OutdatedCase {
    const char* name;
    bool right_first;   // the configured order
    bool right_unplugged;
};

class OutdatedScreensTest : public ScreensTest, public ::testing::WithParamInterface<OutdatedCase>
{
};

TEST_P(OutdatedScreensTest, AnOutdatedConfigurationWritesOnlyTheTwoLines)
{
    QList<QScreen*> configured = GetParam().right_first ? QList<QScreen*> { right, left } : QList<QScreen*> { left, right };
    if (GetParam().right_unplugged)
        configured = { left };   // computed before the Right screen came back: Qt lists two now

    window->_updateToCurrentScreenConfiguration(_screens(configured, 0));

    EXPECT_EQ(screen_lines(), 2);
    EXPECT_EQ(count(std::string(PREFIX) + " Rejecting as current config is [QRect(0, 0, 1920, 1080), QRect(1920, 0, "
                                              "1280, 1024)]"),
        1);
    EXPECT_EQ(count(std::string(PREFIX) + " Rejecting as screens are outdated"), 1);
    EXPECT_EQ(window->count("_updateGazeOverlay"), 0u);
    EXPECT_EQ(window->count("_updateExtensionsAPI"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutdatedScreensTest,
    ::testing::Values(OutdatedCase { "OneScreenFewer", false, true }, OutdatedCase { "Reordered", true, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTest, AnAcceptedConfigurationRunsEveryStepInOrder)
{
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 0));

    const std::vector<std::string> steps = { "Rejecting as current config is", "GazeOverlay", "PrivacyGuard",
        "WindowSwitcher", "MouseJumpManager", "MultiScreenPointerWidget", "SinglePointCalibration", "SettingsDialog",
        "_updateConfigurationRequiredInfo", "done" };
    const std::string text = log.text().substr(log_start);
    std::size_t position = 0;
    for (const std::string& step : steps) {
        const std::size_t found = text.find(std::string(PREFIX) + " " + step, position);
        ASSERT_NE(found, std::string::npos) << step;
        position = found;
    }
    EXPECT_EQ(count("Rejecting as screens are outdated"), 0);
    EXPECT_EQ(window->calls, (std::vector<std::string> { "_updateToCurrentScreenConfiguration", "_updateGazeOverlay",
                                 "_updateExtensionsAPI" }));
    EXPECT_EQ(window->_singlePointCalibrationDialog()->calibrationScreen(), left);
}

class AbortCountingWindowForScreensTest : public RecordingMainWindow
{
public:
    using RecordingMainWindow::RecordingMainWindow;
    int aborts = 0;
    void _abortMultiplePointCalibration() override
    {
        ++aborts;
        RecordingMainWindow::_abortMultiplePointCalibration();
    }
};

TEST_F(ScreensTest, WithoutAMainScreenTheCalibrationIsAbortedAndTheOverlayStays)
{
    // A window that counts the aborts, over the same fakes.
    window.reset();
    window = std::make_unique<AbortCountingWindowForScreensTest>(ConfigIni {}, store(), false);
    window->initialize();
    use_fake_backend();
    auto* counting = static_cast<AbortCountingWindowForScreensTest*>(window.get());
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 1));
    ASSERT_EQ(window->_singlePointCalibrationDialog()->calibrationScreen(), right);

    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, std::nullopt, std::nullopt));

    EXPECT_EQ(counting->aborts, 1);
    EXPECT_EQ(count(std::string(PREFIX) + " no main screen for single or multiple point"), 1);
    EXPECT_EQ(window->_singlePointCalibrationDialog()->calibrationScreen(), right);
}

TEST_F(ScreensTest, OnlyAVisibleCalibrationDialogMovesToTheNewMainScreen)
{
    auto* dialog = new MultiplePointCalibrationDialog(window.get(), left, false);
    window->_multiple_point_calibration_dialog = dialog;
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 1));
    EXPECT_EQ(dialog->calibrationScreen(), left);   // hidden: left where it is

    dialog->show();
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 1));
    EXPECT_EQ(dialog->calibrationScreen(), right);
    EXPECT_EQ(count(std::string(PREFIX) + " MultiplePointCalibration"), 1);
    dialog->hide();
    window->_multiple_point_calibration_dialog = nullptr;
    delete dialog;
}

TEST_F(ScreensTest, AVisibleGazeOverlayIsHiddenAndShownOnce)
{
    ShowHideCounterForScreensTest counter;
    window->_gazeOverlay()->installEventFilter(&counter);
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 0));
    EXPECT_EQ(counter.shows + counter.hides, 0);   // hidden: untouched

    // The overlay applier keeps it shown while the quick setup asks for it.
    window->_show_gaze_overlay_activated_by_quick_setup = true;
    window->_gazeOverlay()->show();
    counter.shows = 0;
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 0));
    EXPECT_EQ(counter.hides, 1);
    EXPECT_EQ(counter.shows, 1);
    EXPECT_TRUE(window->_gazeOverlay()->isVisible());
    window->_gazeOverlay()->removeEventFilter(&counter);
    window->_show_gaze_overlay_activated_by_quick_setup = false;
    window->_gazeOverlay()->hide();
}

// On Wayland a hide waits for the overlay's last frame: the cycle ends shown, and an overlay whose hide waits is
// left to go.
class ScreensOnWaylandTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        WaylandHideGate::setOnWaylandForTesting(true);
        window->_show_gaze_overlay_activated_by_quick_setup = true;
        window->_gazeOverlay()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->_gazeOverlay()));
        window->_gazeOverlay()->installEventFilter(&counter);
    }

    void TearDown() override
    {
        window->_gazeOverlay()->removeEventFilter(&counter);
        window->_show_gaze_overlay_activated_by_quick_setup = false;
        WaylandHideGate::setOnWaylandForTesting(std::nullopt);
        ScreensTest::TearDown();
    }

    bool _waitForTheHide()
    {
        return QTest::qWaitFor([this] { return !window->_gazeOverlay()->hideWaits(); },
                               orvel_test::load_scaled_ms(5000));
    }

    ShowHideCounterForScreensTest counter;
};

TEST_F(ScreensOnWaylandTest, AVisibleGazeOverlayIsHiddenAndShownAgainOnceItsFrameIsShown)
{
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 0));
    EXPECT_TRUE(window->_gazeOverlay()->hideWaits());
    ASSERT_TRUE(_waitForTheHide());
    EXPECT_EQ(counter.hides, 1);
    EXPECT_EQ(counter.shows, 1);
    EXPECT_TRUE(window->_gazeOverlay()->isVisible());
}

TEST_F(ScreensOnWaylandTest, AGazeOverlayWhoseHideWaitsStaysHidden)
{
    window->_show_gaze_overlay_activated_by_quick_setup = false;
    window->_gazeOverlay()->hide();
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 0));
    ASSERT_TRUE(_waitForTheHide());
    EXPECT_EQ(counter.hides, 1);
    EXPECT_EQ(counter.shows, 0);
    EXPECT_FALSE(window->_gazeOverlay()->isVisible());
}

struct MainScreenGoneCase {
    const char* name;
    bool tracker_on;
    bool reported;
};

class MainScreenGoneTest : public ScreensTest, public ::testing::WithParamInterface<MainScreenGoneCase>
{
};

TEST_P(MainScreenGoneTest, AnotherMainScreenDuringTrackingAsksForThePopup)
{
    if (GetParam().tracker_on) {
        ASSERT_TRUE(window->_backend_manager->set_tracker_active_for_features_usage(true));
    }

    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 1, std::string("TEST-SCREEN-1")));

    EXPECT_EQ(count("Main tracking screen has disconnected"), GetParam().reported ? 1 : 0);
    EXPECT_EQ(requested_popups().size(), GetParam().reported ? 1u : 0u);
    EXPECT_EQ(count(std::string(PREFIX) + " done"), 1);
}

INSTANTIATE_TEST_SUITE_P(Tracker, MainScreenGoneTest,
    ::testing::Values(MainScreenGoneCase { "On", true, true }, MainScreenGoneCase { "Off", false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTest, TheSameMainScreenWithTheTrackerOnAsksForNothing)
{
    ASSERT_TRUE(window->_backend_manager->set_tracker_active_for_features_usage(true));
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 0));
    EXPECT_TRUE(requested_popups().empty());
}

// A consumer asked for while the main screen is missing is refused (and withdrawn); what stands once it is back.
using Asker = TrackingAsker;
using RefusedWithoutMainScreenCase = RefusedAskerCase;

class RefusedWithoutMainScreenTest : public ScreensTest,
                                     public ::testing::WithParamInterface<RefusedWithoutMainScreenCase>
{
};

TEST_P(RefusedWithoutMainScreenTest, TheMainScreenComingBackStartsOnlyWhatIsStillAskedFor)
{
    const RefusedWithoutMainScreenCase& row = GetParam();
    fakes->screen_manager->screen_infos = std::make_shared<const ScreenInfos>(ScreenInfos::get_invalid_configuration());
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, std::nullopt, std::nullopt));
    ask_for_tracking(row.asker);
    process_posted();
    ASSERT_FALSE(window->_backend_manager->has_already_requested_data_for_consumer(row.consumer));
    EXPECT_EQ(requested_popups().size(), row.popup ? 1u : 0u);

    // Back as the backend sees it first, then as the windows do.
    fakes->screen_manager->screen_infos = make_single_screen_infos();
    fakes->screen_manager->screens_changed_cb(
        fakes->screen_manager->screen_infos, ScreenManagerEventReason::ScreenConnection, true);
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 0));
    process_posted();

    EXPECT_EQ(window->_backend_manager->has_already_requested_data_for_consumer(row.consumer), row.runs_once_back);
    EXPECT_EQ(requested_popups().size(), row.popup ? 1u : 0u);
    // Once running, the next configuration leaves it as it is.
    window->_updateToCurrentScreenConfiguration(_screens({ left, right }, 0));
    EXPECT_EQ(window->_backend_manager->has_already_requested_data_for_consumer(row.consumer), row.runs_once_back);
}

using C = BackendDataConsumer;
INSTANTIATE_TEST_SUITE_P(Askers, RefusedWithoutMainScreenTest,
    ::testing::Values(
        RefusedWithoutMainScreenCase { "QuickSetupCalibrationStep", Asker::CalibrationStep, C::QuickStartMenu, true,
            false },
        RefusedWithoutMainScreenCase { "QuickSetupRecenterStep", Asker::RecenterStep, C::QuickStartMenu, true, false },
        RefusedWithoutMainScreenCase { "QuickSetupBackToTiltStep", Asker::BackToTiltStep, C::QuickStartMenu, false,
            false },
        RefusedWithoutMainScreenCase { "TrackerSwitch", Asker::TrackerSwitch, C::Zevarez, false, true },
        RefusedWithoutMainScreenCase { "CalibrateButton", Asker::CalibrateButton, C::GazeCalibrationMultiPoint, false,
            true }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace orvel_test
