// Calibration handling: the five-point dialog and its calling window, the state reports, the quick recalibration
// with the recentre hold, and the privacy information overlay.
#include <QScopeGuard>
#include <QTest>

#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/UIStrings.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowHardwareFixture.h"

namespace orvel_test {
namespace {

CalibrationInfo _report(CalibrationStatus status, std::optional<CalibrationFailureReason> reason = std::nullopt,
    int u = 0, int v = 0)
{
    return CalibrationInfo(
        CalibrationData(0, ScreenCalibrationInput(0, 0, u, v), false, CalibrationPointState::Shown, false, 0, 1),
        status, reason);
}

class CalibrationTest : public HardwareMainWindowTest
{
protected:
    void SetUp() override
    {
        HardwareMainWindowTest::SetUp();
        configure_camera_and_screen();
        make_hardware_window();
    }
    void TearDown() override
    {
        if (window && window->_multiple_point_calibration_dialog)
            window->_multiple_point_calibration_dialog->hide();
        HardwareMainWindowTest::TearDown();
    }

    // The base slot: the recording window's own override only records.
    void press_calibrate() { window->MainWindow::_onCalibrationButtonClicked(); }

    MultiplePointCalibrationDialog* dialog() const { return window->_multiple_point_calibration_dialog.data(); }
    SinglePointCalibrationDialog* overlay() const { return window->_singlePointCalibrationDialog(); }
    std::size_t advances() const { return fakes->log.count("tm.attempt_advance_calibration"); }
};

TEST_F(CalibrationTest, PressedTwiceMakesOneDialog)
{
    press_calibrate();
    MultiplePointCalibrationDialog* first = dialog();
    ASSERT_NE(first, nullptr);
    press_calibrate();
    EXPECT_EQ(dialog(), first);
    EXPECT_EQ(window->findChildren<MultiplePointCalibrationDialog*>().size(), 1);
    EXPECT_EQ(log.count("MainWindow._onCalibrationButtonClicked: start"), 2);
    EXPECT_EQ(log.count("MainWindow._onCalibrationButtonClicked: done"), 2);
    EXPECT_EQ(advances(), 1u);
    EXPECT_TRUE(first->isVisible());
}

struct CallingWindowCase {
    const char* name;
    bool tray_visible;
    bool settings_visible;
    bool quick_setup_visible;
    const char* calling;   // "tray", "settings", "quick_setup" or "none"
};

class CallingWindowTest : public CalibrationTest, public ::testing::WithParamInterface<CallingWindowCase>
{
};

TEST_P(CallingWindowTest, TheFirstVisibleWindowHidesAndComesBackAfterEsc)
{
    const CallingWindowCase& row = GetParam();
    std::map<std::string, QWidget*> windows = { { "tray", window->_trayMenu() },
        { "settings", window->_settingsDialog() }, { "quick_setup", window->_quickSetup() } };
    windows["tray"]->setVisible(row.tray_visible);
    windows["settings"]->setVisible(row.settings_visible);
    windows["quick_setup"]->setVisible(row.quick_setup_visible);

    press_calibrate();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->isCalibrationFromQuickSetup(), std::string(row.calling) == "quick_setup");
    const QWidget* expected_calling = std::string(row.calling) == "none" ? nullptr : windows[row.calling];
    EXPECT_EQ(window->_multiple_point_calibration_dialog_calling_widget.data(), expected_calling);
    for (const auto& [name, widget] : windows) {
        const bool was_visible = name == "tray" ? row.tray_visible
                               : name == "settings" ? row.settings_visible : row.quick_setup_visible;
        EXPECT_EQ(widget->isVisible(), was_visible && name != row.calling) << name;
    }

    window->_onUserClickedEscKeyOnCalibration();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(window->_multiple_point_calibration_dialog_calling_widget.data(), nullptr);
    if (expected_calling != nullptr) {
        EXPECT_TRUE(windows[row.calling]->isVisible());
    }
    EXPECT_FALSE(window->_backend_manager->has_already_requested_data_for_consumer(
        BackendDataConsumer::GazeCalibrationMultiPoint));
    for (QWidget* widget : { windows["tray"], windows["settings"], windows["quick_setup"] })
        widget->hide();
}

INSTANTIATE_TEST_SUITE_P(Precedence, CallingWindowTest,
    ::testing::Values(CallingWindowCase { "TrayMenuBeforeSettings", true, true, false, "tray" },
        CallingWindowCase { "SettingsBeforeQuickSetup", false, true, true, "settings" },
        CallingWindowCase { "QuickSetupLast", false, false, true, "quick_setup" },
        CallingWindowCase { "NoneVisible", false, false, false, "none" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalibrationTest, ARefusedStartClosesTheDialogKeepsTheCallerAndAsksForThePopup)
{
    fakes->tracking_manager->calibration_start_result = false;
    window->_settingsDialog()->show();

    press_calibrate();

    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(window->_settingsDialog()->isVisible());
    EXPECT_EQ(window->_multiple_point_calibration_dialog_calling_widget.data(), nullptr);
    EXPECT_EQ(log.count("MainWindow._onCalibrationButtonClicked: failed because of request_data_for_consumer"), 1);
    EXPECT_EQ(requested_popups(),
        (std::vector<QString> { tr_global(UIStrings::SYSTEM_CONFIGURATION_RECONFIGURATION_NEEDED_TEXT()) }));
    // The refused dialog is gone once the events ran.
    process_posted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->findChildren<MultiplePointCalibrationDialog*>().empty());
    window->_settingsDialog()->hide();
}

TEST_F(CalibrationTest, NoMainTrackingScreenStartsNothing)
{
    fakes->screen_manager->screen_infos = std::make_shared<const ScreenInfos>(ScreenInfos::get_invalid_configuration());
    press_calibrate();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(log.count("MainWindow._onCalibrationButtonClicked: failed because of has_valid_main_tracking_screen"), 1);
    EXPECT_EQ(requested_popups().size(), 1u);
}

TEST_F(CalibrationTest, EscGivesTheTrackerSwitchItsStateBack)
{
    switch_tracker(true);
    press_calibrate();
    EXPECT_FALSE(window->_trayMenu()->isTrackerChecked());
    window->_onUserClickedEscKeyOnCalibration();
    EXPECT_TRUE(window->_trayMenu()->isTrackerChecked());
    EXPECT_TRUE(window->_stashed_tracker_active_state.empty());
    EXPECT_EQ(log.count("MainWindow._onUserClickedEscKeyOnCalibration: start"), 1);
    window->_trayMenu()->hide();
}

// Why the wizard's Next on its calibration step opens no calibration.
enum class RefusedStart { RequestRefused, NoMainTrackingScreen, AnotherCalibrationRuns };

struct RefusedQuickSetupCalibrationCase {
    const char* name;
    RefusedStart refusal;
};

class RefusedQuickSetupCalibrationTest : public CalibrationTest,
                                         public ::testing::WithParamInterface<RefusedQuickSetupCalibrationCase>
{
};

// The wizard stays on screen with no calibration to wait for: its close is its end, as without the Next.
TEST_P(RefusedQuickSetupCalibrationTest, ClosingTheWizardAfterwardsGivesTheHotkeysBackAndOpensTheSettings)
{
    const RefusedQuickSetupCalibrationCase& row = GetParam();
    if (row.refusal == RefusedStart::AnotherCalibrationRuns) {
        window->_trayMenu()->show();
        press_calibrate();   // from the tray, which it hides
        ASSERT_NE(dialog(), nullptr);
    }
    window->_showQuickSetupDialog();
    QuickSetupDialog* wizard = window->_quickSetup();
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(wizard->isVisible());
    ASSERT_TRUE(window->_hotkeys_manager->callbacks_blocked());
    wizard->quickSetupIndex()->setPanelIndex(PanelIndex::CALIBRATION_START);
    if (row.refusal == RefusedStart::RequestRefused)
        fakes->tracking_manager->calibration_start_result = false;
    if (row.refusal == RefusedStart::NoMainTrackingScreen)
        fakes->screen_manager->screen_infos
            = std::make_shared<const ScreenInfos>(ScreenInfos::get_invalid_configuration());
    QPointer<MultiplePointCalibrationDialog> running = dialog();

    wizard->quickSetupIndex()->onNextButtonClicked();   // the recording window only records the call
    press_calibrate();
    EXPECT_EQ(dialog(), running.data()) << "no calibration of the wizard's";
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_FALSE(wizard->isCalibrationOngoing());

    window->calls.clear();
    wizard->hide();
    EXPECT_EQ(window->count("_onQuickSetupClosed"), 1u);
    EXPECT_FALSE(window->_hotkeys_manager->callbacks_blocked());
    EXPECT_TRUE(process_until([&] { return window->_settingsDialog()->isVisible(); }));
    window->_settingsDialog()->hide();
    if (running) {
        window->_onUserClickedEscKeyOnCalibration();
        window->_trayMenu()->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedQuickSetupCalibrationTest,
    ::testing::Values(RefusedQuickSetupCalibrationCase { "RequestRefused", RefusedStart::RequestRefused },
        RefusedQuickSetupCalibrationCase { "NoMainTrackingScreen", RefusedStart::NoMainTrackingScreen },
        RefusedQuickSetupCalibrationCase { "AnotherCalibrationRuns", RefusedStart::AnotherCalibrationRuns }),
    [](const auto& info) { return std::string(info.param.name); });

struct MultiPointReportCase {
    const char* name;
    CalibrationStatus status;
    std::optional<CalibrationFailureReason> reason;
    bool camera_missing;
    // What follows.
    bool dialog_open;
    MultiplePointCalibrationDialog::ResultScreen screen;
    QString (*failure_message)();
    bool mirror_flipped;
    std::size_t saves;
    bool popup;
};

class MultiPointReportTest : public CalibrationTest, public ::testing::WithParamInterface<MultiPointReportCase>
{
};

TEST_P(MultiPointReportTest, EachReportActsAsItsRowSays)
{
    const MultiPointReportCase& row = GetParam();
    press_calibrate();
    ASSERT_NE(dialog(), nullptr);
    if (row.camera_missing)
        fakes->connection_manager->available_guids.clear();

    window->_onCalibrationStateChanged(_report(row.status, row.reason, 120, 340));

    EXPECT_EQ(dialog() != nullptr, row.dialog_open);
    if (dialog() != nullptr) {
        EXPECT_EQ(dialog()->resultScreen(), row.screen);
        if (row.failure_message != nullptr) {
            EXPECT_EQ(dialog()->failureMessage(), tr_global(row.failure_message()));
        }
        if (row.status == CalibrationStatus::ShowPoint) {
            EXPECT_EQ(dialog()->calibrationTarget(), std::optional<QPointF>(QPointF(120, 340)));
        }
    }
    EXPECT_EQ(main_window_store::stored_bool(store(), UserSettingsManager::RevertMirroring), row.mirror_flipped);
    EXPECT_EQ(fakes->log.count("tm.save_calibration_file_if_needed"), row.saves);
    EXPECT_EQ(requested_popups().size(), row.popup ? 1u : 0u);
    EXPECT_EQ(log.count("MainWindow._onCalibrationStateChanged: handled"), 1);
}

using ResultScreen = MultiplePointCalibrationDialog::ResultScreen;
INSTANTIATE_TEST_SUITE_P(Rows, MultiPointReportTest,
    ::testing::Values(
        MultiPointReportCase { "ShowPoint", CalibrationStatus::ShowPoint, std::nullopt, false, true,
            ResultScreen::None, nullptr, false, 0, false },
        MultiPointReportCase { "PointAddFailed", CalibrationStatus::CalibrationPointAddFailed, std::nullopt, false,
            true, ResultScreen::None, nullptr, false, 0, false },
        MultiPointReportCase { "PersonLost", CalibrationStatus::CalibrationFailed, CalibrationFailureReason::PersonLost,
            false, true, ResultScreen::Failure, &UIStrings::CALIBRATION_DIALOG_FAILED_PERSON_LOST_MESSAGE, false, 0,
            false },
        MultiPointReportCase { "MirroredWebcam", CalibrationStatus::CalibrationFailed,
            CalibrationFailureReason::MirroredWebcam, false, true, ResultScreen::Failure,
            &UIStrings::CALIBRATION_DIALOG_FAILED_MIRRORED_WEB_CAM_MESSAGE, true, 0, false },
        MultiPointReportCase { "PersonLostCameraMissing", CalibrationStatus::CalibrationFailed,
            CalibrationFailureReason::PersonLost, true, true, ResultScreen::Failure,
            &UIStrings::CALIBRATION_DIALOG_FAILED_PERSON_LOST_MESSAGE, false, 0, true },
        MultiPointReportCase { "Unknown", CalibrationStatus::CalibrationFailed, CalibrationFailureReason::Unknown,
            false, false, ResultScreen::None, nullptr, false, 0, false },
        MultiPointReportCase { "MainScreenChanged", CalibrationStatus::CalibrationFailed,
            CalibrationFailureReason::MainScreenChanged, false, false, ResultScreen::None, nullptr, false, 0, false },
        MultiPointReportCase { "CameraDisconnectedAndMissing", CalibrationStatus::CalibrationFailed,
            CalibrationFailureReason::CameraDisconnected, true, false, ResultScreen::None, nullptr, false, 0, true },
        MultiPointReportCase { "Succeeded", CalibrationStatus::CalibrationSucceeded, std::nullopt, false, true,
            ResultScreen::Success, nullptr, false, 1, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalibrationTest, TheMirroredTextNamesTheMirrorSetting)
{
    const QString text = tr_global(UIStrings::CALIBRATION_DIALOG_FAILED_MIRRORED_WEB_CAM_MESSAGE());
    EXPECT_EQ(text,
        "This webcam's video feed was detected to be mirrored.\nThe \"" + tr_global(UIStrings::MIRROR_VIDEO_LABEL())
            + "\" setting has been toggled automatically to the correct value. Please try again to calibrate.");
}

TEST_F(CalibrationTest, AReportAfterTheDialogClosedStillChecksTheSetUp)
{
    fakes->connection_manager->available_guids.clear();
    window->_onCalibrationStateChanged(_report(CalibrationStatus::ShowPoint));
    window->_onCalibrationStateChanged(_report(CalibrationStatus::CalibrationFailed, CalibrationFailureReason::PersonLost));
    EXPECT_EQ(requested_popups().size(), 1u);
    EXPECT_EQ(log.count("_onCalibrationStateChanged, Calibrationfailed due to PersonLost"), 1);
}

struct SinglePointReportCase {
    const char* name;
    CalibrationStatus status;
    bool camera_missing;
    std::optional<bool> success_status;
    bool popup;
};

class SinglePointReportTest : public CalibrationTest, public ::testing::WithParamInterface<SinglePointReportCase>
{
};

TEST_P(SinglePointReportTest, TheOverlayTakesTheVerdictAndNothingIsSaved)
{
    const SinglePointReportCase& row = GetParam();
    ASSERT_TRUE(
        window->_backend_manager->request_data_for_consumer(BackendDataConsumer::GazeCalibrationSinglePoint, true));
    if (row.camera_missing)
        fakes->connection_manager->available_guids.clear();

    window->_onCalibrationStateChanged(_report(row.status, CalibrationFailureReason::PersonLost));

    EXPECT_EQ(overlay()->successStatus(), row.success_status);
    EXPECT_EQ(fakes->log.count("tm.save_calibration_file_if_needed"), 0u);
    EXPECT_EQ(requested_popups().size(), row.popup ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, SinglePointReportTest,
    ::testing::Values(SinglePointReportCase { "ShowPoint", CalibrationStatus::ShowPoint, false, std::nullopt, false },
        SinglePointReportCase { "PointAddFailed", CalibrationStatus::CalibrationPointAddFailed, true, false, false },
        SinglePointReportCase { "Failed", CalibrationStatus::CalibrationFailed, false, false, false },
        SinglePointReportCase { "FailedCameraMissing", CalibrationStatus::CalibrationFailed, true, false, true },
        SinglePointReportCase { "Succeeded", CalibrationStatus::CalibrationSucceeded, false, true, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalibrationTest, TheQuickRecalibrationRunsWhileTheKeyIsHeld)
{
    switch_tracker(true);
    window->_onQuickRecalibrationHotkeyPressed();
    EXPECT_TRUE(overlay()->isCalibrationOverlayActive());
    EXPECT_TRUE(window->_wait_for_user_to_release_single_calibration_key);
    EXPECT_TRUE(window->_backend_manager->has_already_requested_data_for_consumer(
        BackendDataConsumer::GazeCalibrationSinglePoint));
    EXPECT_EQ(advances(), 1u);
    EXPECT_EQ(log.count("MainWindow.Single: Point Calibration started."), 1);

    window->_onQuickRecalibrationHotkeyReleased();
    EXPECT_EQ(advances(), 2u);
    EXPECT_FALSE(window->_wait_for_user_to_release_single_calibration_key);
    EXPECT_EQ(recentre_server->recentre_calls, (std::vector<bool> { true, false }));

    // Still fading out: a new press only holds the recentre, and its release confirms nothing.
    ASSERT_TRUE(overlay()->isCalibrationOverlayActive());
    window->_onQuickRecalibrationHotkeyPressed();
    window->_onQuickRecalibrationHotkeyReleased();
    EXPECT_EQ(advances(), 2u);
    EXPECT_EQ(recentre_server->recentre_calls, (std::vector<bool> { true, false, true, false }));

    window->_onSinglePointCalibrationDialogFinished();
    EXPECT_FALSE(overlay()->isCalibrationOverlayActive());
    EXPECT_FALSE(window->_backend_manager->has_already_requested_data_for_consumer(
        BackendDataConsumer::GazeCalibrationSinglePoint));
    window->_trayMenu()->hide();
}

// On Wayland the five-point calibration's close waits for its last frame: its end comes once it is hidden.
TEST_F(CalibrationTest, OnWaylandTheFivePointCalibrationAbortedEndsOnceHidden)
{
    WaylandHideGate::setOnWaylandForTesting(true);
    const auto off_wayland_after = qScopeGuard([] { WaylandHideGate::setOnWaylandForTesting(std::nullopt); });
    switch_tracker(true);
    press_calibrate();
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog()));
    window->_abortMultiplePointCalibration();
    EXPECT_TRUE(dialog() != nullptr && dialog()->isVisible()) << "its close waits";
    EXPECT_EQ(log.count("MainWindow._onCalibrationDialogClosed: start"), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.count("MainWindow._onCalibrationDialogClosed: start") == 1; }));
    EXPECT_TRUE(dialog() == nullptr || !dialog()->isVisible());
    EXPECT_TRUE(window->_backend_manager->is_tracker_active_for_features_usage()) << "tracking given back";
}

TEST_F(CalibrationTest, WithTheTrackerOffTheKeyOnlyHoldsTheRecentre)
{
    window->_onQuickRecalibrationHotkeyPressed();
    EXPECT_FALSE(overlay()->isCalibrationOverlayActive());
    EXPECT_FALSE(window->_backend_manager->has_already_requested_data_for_consumer(
        BackendDataConsumer::GazeCalibrationSinglePoint));
    window->_onQuickRecalibrationHotkeyReleased();
    EXPECT_EQ(advances(), 0u);
    EXPECT_EQ(recentre_server->recentre_calls, (std::vector<bool> { true, false }));
}

TEST_F(CalibrationTest, TheQuickSetupOverlayAlsoAllowsTheQuickRecalibration)
{
    window->_show_gaze_overlay_activated_by_quick_setup = true;
    ASSERT_TRUE(window->_backend_manager->request_data_for_consumer(BackendDataConsumer::QuickStartMenu, true));
    window->_onQuickRecalibrationHotkeyPressed();
    EXPECT_TRUE(overlay()->isCalibrationOverlayActive());
    window->_onQuickRecalibrationHotkeyReleased();
}

TEST_F(CalibrationTest, ARefusedQuickRecalibrationOnlyWarns)
{
    switch_tracker(true);
    fakes->tracking_manager->calibration_start_result = false;
    window->_onQuickRecalibrationHotkeyPressed();
    EXPECT_FALSE(overlay()->isCalibrationOverlayActive());
    EXPECT_EQ(log.count("Cannot advance calibration. Camera or main monitor is not connected."), 1);
    EXPECT_EQ(recentre_server->recentre_calls, (std::vector<bool> { true }));
    window->_trayMenu()->hide();
}

TEST_F(CalibrationTest, AfterTerminateThereIsNoRecentreToHold)
{
    window->_backend_manager->terminate();
    window->_onQuickRecalibrationHotkeyPressed();
    window->_onQuickRecalibrationHotkeyReleased();
    EXPECT_TRUE(recentre_server->recentre_calls.empty());
}

TEST_F(CalibrationTest, CalibratePressedDuringAQuickRecalibrationEndsItFirst)
{
    switch_tracker(true);
    window->_onQuickRecalibrationHotkeyPressed();
    ASSERT_TRUE(overlay()->isCalibrationOverlayActive());
    press_calibrate();
    EXPECT_FALSE(overlay()->isCalibrationOverlayActive());
    EXPECT_FALSE(window->_backend_manager->has_already_requested_data_for_consumer(
        BackendDataConsumer::GazeCalibrationSinglePoint));
    EXPECT_NE(dialog(), nullptr);
    // A visible multi-point dialog blocks the quick recalibration.
    window->_onQuickRecalibrationHotkeyPressed();
    EXPECT_FALSE(overlay()->isCalibrationOverlayActive());
    window->_onUserClickedEscKeyOnCalibration();
    window->_trayMenu()->hide();
}

TEST_F(CalibrationTest, ClosingThePrivacyOverlayStoresOnlyADontShowAgain)
{
    window->_onClosePrivacyInfoOverlayRequested(false);
    EXPECT_FALSE(main_window_store::stored_bool(store(), UserSettingsManager::DontShowAgainPrivacyInfo));
    window->_onClosePrivacyInfoOverlayRequested(true);
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::DontShowAgainPrivacyInfo));
}

}   // namespace
}   // namespace orvel_test
