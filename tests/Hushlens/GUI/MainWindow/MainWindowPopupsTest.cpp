// The reconfiguration popup and the FreeTrack-not-installed popup, both run blocking in their own event loop.
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Hushlens/GUI/AppInTrayPopupWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/GUI/SettingsTabUnsavedChangesDialog.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

const QString RECONFIGURE = "Your system configuration has changed. Manage the tracker settings to reconfigure";

TEST_F(MainWindowTest, TwoRaisesSwitchOffAndShowOnePopupWithTheFirstText)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    window->_trayMenu()->setTrackerChecked(true);
    ASSERT_TRUE(window->_backend_manager->is_tracker_active_for_features_usage());
    emit window->_reconfigurationMenuRequired("first");
    emit window->_reconfigurationMenuRequired("second");
    std::vector<QString> looks;   // title, buttons, whether it has a box, whether it is modal
    bool settings_dialog_hidden = false;
    answer_popups([&](QuestionPopupDialog* popup) {
        looks = { popup->_title_bar->_title_label->text(), popup->_left_button->text(), popup->_right_button->text(),
            popup->_checkbox == nullptr ? "no box" : "box", popup->isModal() ? "modal" : "modeless" };
        settings_dialog_hidden = !window->_settingsDialog()->isVisible();
        // The second message reaches the slot while this popup runs, and is dropped.
        process_until([&] {
            return window->count("_disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu(second)") == 1;
        });
        popup->_left_button->click();
    });
    window->_settingsDialog()->show();
    ASSERT_TRUE(process_until([&] { return popups_shown.size() == 1 && !window->_reconfiguration_menu; }));
    EXPECT_EQ(popups_shown, (std::vector<QString> { "first" }));
    EXPECT_EQ(window->count("_disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu(second)"), 1u);
    EXPECT_TRUE(settings_dialog_hidden);
    EXPECT_FALSE(window->_trayMenu()->isTrackerChecked());
    EXPECT_FALSE(window->_backend_manager->is_tracker_active_for_features_usage());
    EXPECT_EQ(looks,
        (std::vector<QString> { "Orvel Eye Zevarez is disabled", "Ignore", "Manage", "no box", "modal" }));
}

TEST_F(MainWindowTest, IgnoreIsATrayClickOfReasonUnknownAfterThePopupClosed)
{
    // Unconfigured: the wizard is on screen, and back once the popup closed.
    make_window();
    process_posted();
    ASSERT_TRUE(quick_setup_shown());
    emit window->_reconfigurationMenuRequired(RECONFIGURE);
    answer_popups([](QuestionPopupDialog* popup) { popup->_left_button->click(); });
    ASSERT_TRUE(process_until([&] { return window->count("_onTrayIconClicked(0)") == 1; }));
    const auto ok = std::find(window->calls.begin(), window->calls.end(), "_onReconfigurationMenuOKButtonClicked");
    const auto click = std::find(window->calls.begin(), window->calls.end(), "_onTrayIconClicked(0)");
    EXPECT_LT(ok, click);
    EXPECT_FALSE(window->_reconfiguration_menu);
    // A click while the wizard runs brings the wizard forward, not the quick-access window.
    EXPECT_TRUE(quick_setup_shown());
    EXPECT_FALSE(window->_trayMenu()->isVisible());
}

struct ManageCase {
    const char* name;
    bool camera_there;
    bool screen_there;
    const char* scrolled_to;   // "" when the page does not scroll
};

class MainWindowManageTest : public MainWindowTest, public ::testing::WithParamInterface<ManageCase> {};

TEST_P(MainWindowManageTest, OpensTheTrackerTabScrolledToWhatIsMissing)
{
    const ManageCase& c = GetParam();
    store().setProperty(UserSettingsManager::CameraUid, orvel_json::Value(c.camera_there ? SYNTHETIC_WEBCAM_GUID : "NO-SUCH-CAMERA"));
    store().setProperty(UserSettingsManager::MainScreenUid,
        orvel_json::Value(c.screen_there ? primary_screen_uid() : std::string("NO-SUCH-SCREEN")));
    // Tracking with the main screen gone would raise a popup of its own before the test's one.
    store().setProperty(UserSettingsManager::StartTrackerAtAppLaunch, orvel_json::Value(false));
    make_window();
    // Before the first camera list reaches the tracker page: leaving it afterwards could ask about its changes.
    window->_settingsDialog()->setCurrentTab(SettingsContentTabEnum::About);
    process_posted();
    emit window->_reconfigurationMenuRequired(RECONFIGURE);
    answer_popups([](QuestionPopupDialog* popup) { popup->_right_button->click(); });
    ASSERT_TRUE(process_until([&] { return window->count("_openAndShowSettingsDialog") == 1; }));
    EXPECT_TRUE(window->_settingsDialog()->isVisible());
    EXPECT_EQ(window->_settingsDialog()->currentTab(), SettingsContentTabEnum::Zevarez);
    const std::string prefix = "MainWindow._onReconfigurationMenuManageButtonClicked: to the ";
    EXPECT_EQ(log.count(prefix + "camera input"), std::string(c.scrolled_to) == "camera input" ? 1 : 0);
    EXPECT_EQ(log.count(prefix + "camera placement"), std::string(c.scrolled_to) == "camera placement" ? 1 : 0);
    // The page itself moves: its scroll animation heads for the section's row.
    TrackerSettingsWidget* page = window->_settingsDialog()->_tracker_settings_widget;
    const std::string to(c.scrolled_to);
    QWidget* target = to == "camera input" ? static_cast<QWidget*>(page->_section_input)
                      : to == "camera placement" ? static_cast<QWidget*>(page->_camera_placement_input) : nullptr;
    if (target == nullptr) {
        EXPECT_FALSE(page->_scroll_animation);
    } else {
        ASSERT_TRUE(page->_scroll_animation);
        EXPECT_EQ(page->_scroll_animation->endValue().toInt(), target->pos().y());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowManageTest, ::testing::Values(
    ManageCase{"CameraMissing", false, true, "camera input"},
    ManageCase{"BothMissing", false, false, "camera input"},
    ManageCase{"ScreenMissing", true, false, "camera placement"},
    ManageCase{"NothingMissing", true, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AQuitPostedWhileThePopupRunsEndsItsLoopAndRunsTheQuitOrder)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    ASSERT_TRUE(window->_trayMenu()->isVisible());   // a second window that only hides on close, as in a real run
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.get(), &MainWindow::_onApplicationAboutToQuit);
    QTimer::singleShot(0, window.get(), [this] { emit window->_reconfigurationMenuRequired(RECONFIGURE); });
    answer_popups([](QuestionPopupDialog*) { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    ASSERT_TRUE(run_application_loop()) << "the quit did not end the application's loop";
    EXPECT_EQ(popups_shown.size(), 1u);
    EXPECT_FALSE(window->_reconfiguration_menu);
    EXPECT_EQ(log.count("MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu: done"), 1);
    EXPECT_TRUE(window->is_quitting());
    EXPECT_EQ(log.count("App session duration: "), 1);
}

TEST_F(MainWindowTest, TheQuitOrderClosesAnOpenPopup)
{
    make_window();
    process_posted();
    emit window->_reconfigurationMenuRequired(RECONFIGURE);
    answer_popups([this](QuestionPopupDialog*) { window->_onQuit(); });
    ASSERT_TRUE(process_until([&] { return !popups_shown.empty() && !window->_reconfiguration_menu; }));
    EXPECT_EQ(log.count("MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu: done"), 1);
    EXPECT_EQ(log.count("App session duration: "), 1);
}

TEST_F(MainWindowTest, TheThreeChecksLogTheirLines)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    EXPECT_FALSE(window->_selectedDeviceMissing());
    const int screen_lines = log.count("get_current_screens_configuration: 5");
    EXPECT_FALSE(window->_selectedScreenMissing());
    EXPECT_EQ(log.count("get_current_screens_configuration: 5"), screen_lines + 1);
    EXPECT_FALSE(window->_selectedDeviceOrScreenIsMissing());
    EXPECT_EQ(log.count("_selectedScreenMissing called by 2"), 1);
    store().setProperty(UserSettingsManager::CameraUid, orvel_json::Value(""));
    EXPECT_TRUE(window->_selectedDeviceMissing());
    const int before = log.count("get_current_screens_configuration: 5");
    EXPECT_TRUE(window->_selectedDeviceOrScreenIsMissing());
    EXPECT_EQ(log.count("get_current_screens_configuration: 5"), before) << "the screen is not asked once the camera is missing";
}

// ---- popups over the quick setup ----

// A popup hid the wizard as the user's close of it: the settings dialog opened under the popup, the hotkeys were
// given back, and the wizard never came back.
struct PopupOverTheQuickSetupCase {
    const char* name;
    std::function<void(RecordingMainWindow&)> raise;
};

class MainWindowPopupOverTheQuickSetupTest : public MainWindowTest,
                                             public ::testing::WithParamInterface<PopupOverTheQuickSetupCase>
{
protected:
    // Runs events until a timer started now fires: after whatever was deferred for as long before it.
    static bool process_for(int ms)
    {
        bool fired = false;
        QTimer::singleShot(ms, [&] { fired = true; });
        return process_until([&] { return fired; });
    }
};

TEST_P(MainWindowPopupOverTheQuickSetupTest, OpensNoOtherWindowAndGivesTheWizardBack)
{
    // An unconfigured first start: the wizard is the first window.
    store().setProperty(UserSettingsManager::StartTrackerAtAppLaunch, orvel_json::Value(false));
    make_window();
    ASSERT_TRUE(process_until([&] { return quick_setup_shown(); }));
    ASSERT_NE(window->_settingsDialog(), nullptr);
    ASSERT_TRUE(window->_hotkeys_manager->callbacks_blocked());
    const auto popup_open = [&] {
        return window->_reconfiguration_menu || window->_custom_opentrack_deregistered_window;
    };
    bool settings_dialog_under_the_popup = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        settings_dialog_under_the_popup |= popup_open() && window->_settingsDialog()->isVisible();
    });
    watch.start(5);
    bool wizard_hidden_for_the_popup = false;
    answer_popups([&](QuestionPopupDialog* popup) {
        wizard_hidden_for_the_popup = !quick_setup_shown();
        // Past the delay after which a closed wizard opens the settings dialog.
        EXPECT_TRUE(process_for(QUICK_SETUP_CLOSE_TO_SETTINGS_DIALOG_MS));
        process_posted();
        settings_dialog_under_the_popup |= window->_settingsDialog()->isVisible();
        popup->_left_button->click();
    });
    window->calls.clear();
    GetParam().raise(*window);
    ASSERT_TRUE(process_until([&] { return popups_shown.size() == 1 && !popup_open(); }));
    ASSERT_TRUE(process_for(QUICK_SETUP_CLOSE_TO_SETTINGS_DIALOG_MS));
    process_posted();
    EXPECT_TRUE(wizard_hidden_for_the_popup);
    EXPECT_FALSE(settings_dialog_under_the_popup);
    EXPECT_TRUE(quick_setup_shown()) << "the wizard is back";
    EXPECT_FALSE(window->_settingsDialog()->isVisible());
    EXPECT_EQ(window->count("_openAndShowSettingsDialog"), 0u);
    EXPECT_TRUE(window->_hotkeys_manager->callbacks_blocked()) << "as long as the wizard runs";
}

INSTANTIATE_TEST_SUITE_P(Popups, MainWindowPopupOverTheQuickSetupTest, ::testing::Values(
    PopupOverTheQuickSetupCase{"ReconfigurationIgnored",
        [](RecordingMainWindow& w) { emit w._reconfigurationMenuRequired(RECONFIGURE); }},
    PopupOverTheQuickSetupCase{"FreetrackOk",
        [](RecordingMainWindow& w) { emit w._showCustomOpentrackDeregisteredWindow(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The hide that made room for the popup withdrew the step's tracking; the wizard given back has it again.
struct StepTrackingAfterAPopupCase {
    const char* name;
    PanelIndex step;
    bool tracking;   // for the step's feedback
    bool overlay;
};

class MainWindowStepTrackingAfterAPopupTest : public MainWindowTest,
                                              public ::testing::WithParamInterface<StepTrackingAfterAPopupCase>
{
};

TEST_P(MainWindowStepTrackingAfterAPopupTest, TheWizardGivenBackTracksAsItsStepAsks)
{
    const StepTrackingAfterAPopupCase& row = GetParam();
    store().setProperty(UserSettingsManager::StartTrackerAtAppLaunch, orvel_json::Value(false));
    make_window();
    ASSERT_TRUE(process_until([&] { return quick_setup_shown(); }));
    window->_quickSetup()->quickSetupIndex()->setPanelIndex(row.step);
    // What the wizard asks for; the backend's answer depends on a camera, which this world has not.
    const auto tracks = [&] { return window->_quick_setup_wants_tracking; };
    ASSERT_EQ(tracks(), row.tracking);
    ASSERT_EQ(window->_show_gaze_overlay_activated_by_quick_setup, row.overlay);
    bool tracked_under_the_popup = true;
    answer_popups([&](QuestionPopupDialog* popup) {
        tracked_under_the_popup = tracks();
        popup->_left_button->click();
    });
    emit window->_reconfigurationMenuRequired(RECONFIGURE);
    ASSERT_TRUE(process_until([&] { return popups_shown.size() == 1 && !window->_reconfiguration_menu; }));
    process_posted();
    EXPECT_FALSE(tracked_under_the_popup);
    ASSERT_TRUE(quick_setup_shown());
    EXPECT_EQ(window->_quickSetup()->quickSetupIndex()->panelIndex(), row.step);
    EXPECT_EQ(tracks(), row.tracking);
    EXPECT_EQ(window->_show_gaze_overlay_activated_by_quick_setup, row.overlay);
    EXPECT_FALSE(window->_trayTrackerChecked()) << "the popup switched the tracker off";
}

INSTANTIATE_TEST_SUITE_P(Steps, MainWindowStepTrackingAfterAPopupTest, ::testing::Values(
    StepTrackingAfterAPopupCase{"CalibrationStart", PanelIndex::CALIBRATION_START, true, false},
    StepTrackingAfterAPopupCase{"Recenter", PanelIndex::RECENTER, true, true},
    StepTrackingAfterAPopupCase{"Done", PanelIndex::DONE, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- windows over the settings dialog's leave-tab question ----

// What hides the settings dialog while its leave-tab question runs. It used to leave the question on screen, modal
// over the hidden window and blocking the quick-access window, or to ask about the same changes a second time.
struct QuestionInterruptedCase {
    const char* name;
    std::function<void(RecordingMainWindow&)> interrupt;
    bool edit_kept;   // the hide asks about the edit (answered Save), else it discards it
};

class MainWindowQuestionInterruptedTest : public MainWindowTest,
                                          public ::testing::WithParamInterface<QuestionInterruptedCase>
{
protected:
    static int shown_modal_windows()
    {
        int shown = 0;
        for (const QWidget* top_level : QApplication::topLevelWidgets())
            shown += top_level->isVisible() && top_level->isModal() ? 1 : 0;
        return shown;
    }
};

TEST_P(MainWindowQuestionInterruptedTest, EndsTheQuestionAndAsksAtMostOnce)
{
    const QuestionInterruptedCase& row = GetParam();
    SettingsDialog* dialog = open_settings_window_in_tray();
    ASSERT_NE(dialog, nullptr);
    const std::int64_t stored_before = window->_getTrackerSettingsConfig().gaze_filtering_amount();
    const std::int64_t edited = make_unsaved_edit(*dialog);

    int most_modal_windows = 0;
    bool interrupted = false;
    bool question_outlived_the_hide = false;
    std::set<QWidget*> answered;
    // Every question popup is answered Save, or Ignore for the reconfiguration popup; a leave-tab question still
    // there after the interruption is answered Save, as the user would.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        most_modal_windows = std::max(most_modal_windows, shown_modal_windows());
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* question = qobject_cast<SettingsTabUnsavedChangesDialog*>(modal)) {
            if (!interrupted) {
                interrupted = true;
                // Out of this slot: the interruption may run question loops of its own.
                QTimer::singleShot(0, window.get(), [&] { row.interrupt(*window); });
            } else if (answered.insert(question).second) {
                question_outlived_the_hide = true;
                question->accept();
            }
        } else if (auto* popup = qobject_cast<QuestionPopupDialog*>(modal)) {
            if (popup->isVisible() && answered.insert(popup).second)
                popup->_left_button->click();
        }
    });
    poll.start(5);
    dialog->setCurrentTab(SettingsContentTabEnum::Hotkeys);   // returns once the question is over
    ASSERT_TRUE(process_until([&] { return interrupted && !window->_reconfiguration_menu; }));
    process_posted();
    poll.stop();

    EXPECT_FALSE(question_outlived_the_hide);
    EXPECT_EQ(most_modal_windows, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing blocks the quick-access window";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(window->_getTrackerSettingsConfig().gaze_filtering_amount(), row.edit_kept ? edited : stored_before);
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowQuestionInterruptedTest, ::testing::Values(
    QuestionInterruptedCase{"OpenTrayHotkey", [](RecordingMainWindow& w) { w._onOpenTrayHotkeyPressed(); }, false},
    QuestionInterruptedCase{"TrayClick",
        [](RecordingMainWindow& w) { w._handleTrayIconTriggerReason(QSystemTrayIcon::Trigger); }, true},
    QuestionInterruptedCase{"TrackerFailure",
        [](RecordingMainWindow& w) { emit w._reconfigurationMenuRequired(RECONFIGURE); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- windows over the settings dialog's unsaved-changes question on its close ----

// What the program brings forward while the question of a close runs. The in-tray note used to come 600 ms after
// the close and cover the question, and a show request, a tray click or the hotkey showed the quick-access window
// over it; both stayed on screen, blocked by the question under them. The settings dialog opened again takes the
// focus from the question, which ends it unanswered: the note does not come over the open window.
struct CloseQuestionCase {
    const char* name;
    std::function<void(RecordingMainWindow&)> request;   // while the question runs; empty: none
    bool settings_dialog_back;                           // the request opens the settings dialog again
};

class MainWindowCloseQuestionTest : public MainWindowTest, public ::testing::WithParamInterface<CloseQuestionCase> {};

TEST_P(MainWindowCloseQuestionTest, NothingComesOverTheQuestionAndTheNoteWaitsForItsEnd)
{
    const CloseQuestionCase& row = GetParam();
    SettingsDialog* dialog = open_settings_window_in_tray();
    ASSERT_NE(dialog, nullptr);
    const std::int64_t stored_before = window->_getTrackerSettingsConfig().gaze_filtering_amount();
    const std::int64_t edited = make_unsaved_edit(*dialog);
    window->calls.clear();

    bool note_over_the_question = false;
    bool quick_access_over_the_question = false;
    bool question_shown = false;
    bool question_active = false;
    bool dialog_active = false;
    answer_modal_question([&] {
        if (row.request)
            row.request(*window);
        // The note's 600 ms pass while the question is still open.
        process_until([&] { return window->count("_showUserThatOrvelIsInTrayPopupIfNeeded") > 0; });
        QTest::qWait(50);
        note_over_the_question = window->_app_in_tray_popup && window->_app_in_tray_popup->isVisible();
        quick_access_over_the_question = window->_trayMenu()->isVisible();
        question_shown = modal_question && modal_question->isVisible();
        question_active = modal_question && QApplication::activeWindow() == modal_question;
        dialog_active = QApplication::activeWindow() == dialog;
        if (question_shown)
            modal_question->_left_button->click();   // Save
    });
    dialog->close();   // returns once the question is over
    question_poll->stop();
    ASSERT_TRUE(modal_question_asked);
    process_posted();

    EXPECT_FALSE(note_over_the_question);
    EXPECT_FALSE(quick_access_over_the_question);
    EXPECT_EQ(question_shown, !row.settings_dialog_back);
    EXPECT_EQ(question_active, !row.settings_dialog_back);
    EXPECT_EQ(dialog_active, row.settings_dialog_back);
    EXPECT_EQ(dialog->isVisible(), row.settings_dialog_back);
    if (row.settings_dialog_back) {
        QTest::qWait(100);
        EXPECT_EQ(window->_getTrackerSettingsConfig().gaze_filtering_amount(), stored_before);
        EXPECT_TRUE(dialog->settingsChangedAndUnsaved()) << "the edit is still in the window";
        EXPECT_FALSE(window->_app_in_tray_popup) << "the window is open again: nothing runs in the tray alone";
        EXPECT_FALSE(window->_app_in_tray_popup_showed_once_this_session) << "kept for the next close";
    } else {
        EXPECT_EQ(window->_getTrackerSettingsConfig().gaze_filtering_amount(), edited) << "the answer was Save";
        ASSERT_TRUE(process_until([&] { return window->_app_in_tray_popup != nullptr; }));
        EXPECT_TRUE(window->_app_in_tray_popup->isVisible()) << "once the question has ended";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowCloseQuestionTest, ::testing::Values(
    CloseQuestionCase{"NoRequest", {}, false},
    CloseQuestionCase{"ShowRequest", [](RecordingMainWindow& w) { w._onOSShowMessageReceived(); }, false},
    CloseQuestionCase{"TrayClick",
        [](RecordingMainWindow& w) { w._handleTrayIconTriggerReason(QSystemTrayIcon::Trigger); }, false},
    CloseQuestionCase{"OpenTrayHotkey", [](RecordingMainWindow& w) { w._onOpenTrayHotkeyPressed(); }, false},
    CloseQuestionCase{"TrayDoubleClick",
        [](RecordingMainWindow& w) { w._onTrayIconClicked(QSystemTrayIcon::DoubleClick); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- FreeTrack not installed ----

TEST_F(MainWindowTest, ASecondFreetrackRequestWhileOneIsOpenIsIgnored)
{
    make_window();
    process_posted();
    emit window->_showCustomOpentrackDeregisteredWindow();
    emit window->_showCustomOpentrackDeregisteredWindow();
    int open_popups = 0;
    answer_popups([&](QuestionPopupDialog* popup) {
        process_posted();   // the second request runs inside this popup's loop
        for (QWidget* top_level : QApplication::topLevelWidgets())
            open_popups += qobject_cast<QuestionPopupDialog*>(top_level) != nullptr && top_level->isVisible() ? 1 : 0;
        popup->_left_button->click();
    });
    ASSERT_TRUE(process_until([&] { return popups_shown.size() == 1 && !window->_custom_opentrack_deregistered_window; }));
    process_posted();
    EXPECT_EQ(popups_shown.size(), 1u);
    EXPECT_EQ(open_popups, 1);
}

TEST_F(MainWindowTest, OkWithTheBoxTickedStoresFalse)
{
    make_window();
    process_posted();
    emit window->_showCustomOpentrackDeregisteredWindow();
    QuestionPopupDialog* seen = nullptr;
    answer_popups([&](QuestionPopupDialog* popup) {
        seen = popup;
        EXPECT_FALSE(popup->_checkbox->isChecked());
        popup->_checkbox->setChecked(true);
        popup->_left_button->click();
    });
    ASSERT_TRUE(process_until([&] { return seen != nullptr && !window->_custom_opentrack_deregistered_window; }));
    EXPECT_FALSE(main_window_store::stored_bool(store(), UserSettingsManager::FreetrackDeregisteredShowAgain));
    EXPECT_EQ(popups_shown.front(), "This protocol is currently not installed on your system and thus compatible "
                                    "games will not work with the Orvel Eye Zevarez. ");
}

// Unconfigured, the wizard is on screen: after OK it comes back, and the quick-access window, which comes up only
// with no other window on screen, stays hidden.
TEST_F(MainWindowTest, WithoutATrayTheFreetrackPopupsOkLeavesTheWizardNotTheQuickAccessWindowOnScreen)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    make_window();
    process_posted();
    ASSERT_TRUE(quick_setup_shown());
    emit window->_showCustomOpentrackDeregisteredWindow();
    bool tray_menu_shown_with_it = true;
    answer_popups([&](QuestionPopupDialog* popup) {
        tray_menu_shown_with_it = window->_tray_menu != nullptr && window->_tray_menu->isVisible();
        popup->_left_button->click();
    });
    ASSERT_TRUE(process_until([&] { return !popups_shown.empty() && !window->_custom_opentrack_deregistered_window; }));
    process_posted();
    EXPECT_FALSE(tray_menu_shown_with_it);
    EXPECT_TRUE(quick_setup_shown());
    EXPECT_TRUE(window->_tray_menu == nullptr || !window->_tray_menu->isVisible());
}

TEST_F(MainWindowTest, ReinstallInSettingsOpensTheInGameCameraPageAtItsOutput)
{
    store().setProperty(UserSettingsManager::FreetrackDeregisteredShowAgain, orvel_json::Value(false));
    make_window();
    process_posted();
    InGameCameraSettingsWidget* page = window->_settingsDialog()->_in_game_camera_settings_widget;
    page->setOutputSectionVisible(false);
    emit window->_showCustomOpentrackDeregisteredWindow();
    answer_popups([&](QuestionPopupDialog* popup) {
        EXPECT_EQ(popup->_right_button->text(), "Reinstall in Settings");
        EXPECT_EQ(popup->_left_button->text(), "OK");
        EXPECT_EQ(popup->_checkbox->text(), "Don't show this again");
        EXPECT_EQ(popup->_title_bar->_title_label->text(), "FreeTrack 2.0 is not installed");
        EXPECT_TRUE(popup->_checkbox->isChecked()) << "the negation of the stored setting";
        popup->_checkbox->setChecked(false);
        popup->_right_button->click();
    });
    ASSERT_TRUE(process_until([&] { return !popups_shown.empty() && !window->_custom_opentrack_deregistered_window; }));
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::FreetrackDeregisteredShowAgain));
    EXPECT_TRUE(window->_settingsDialog()->isVisible());
    EXPECT_EQ(window->_settingsDialog()->currentTab(), SettingsContentTabEnum::InGameCamera);
    EXPECT_TRUE(page->isOutputSectionVisible());
}

TEST_F(MainWindowTest, AFreetrackPopupClosedWithoutAButtonStoresNothing)
{
    make_window();
    process_posted();
    const std::string before = ScratchFolder::read_file(UserFolderManager::userFolderPath() + "/settings.bin");
    emit window->_showCustomOpentrackDeregisteredWindow();
    answer_popups([](QuestionPopupDialog* popup) { popup->close(); });
    ASSERT_TRUE(process_until([&] { return !popups_shown.empty() && !window->_custom_opentrack_deregistered_window; }));
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::FreetrackDeregisteredShowAgain));
    EXPECT_EQ(ScratchFolder::read_file(UserFolderManager::userFolderPath() + "/settings.bin"), before);
}

TEST_F(MainWindowTest, TheChecksAtTrackingStartNeverAskForTheFreetrackPopupHere)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    int requests = 0;
    QObject::connect(window.get(), &MainWindow::_showCustomOpentrackDeregisteredWindow, window.get(), [&] { ++requests; });
    for (bool show_again : { true, false }) {
        store().setProperty(UserSettingsManager::FreetrackDeregisteredShowAgain, orvel_json::Value(show_again));
        window->_trayMenu()->setTrackerChecked(true);
        window->_trayMenu()->setTrackerChecked(false);
    }
    EXPECT_EQ(window->count("_checkForDeregistrationOfFreetrackInSystemOnTrackingStart"), 2u);
    EXPECT_EQ(requests, 0);
}

}   // namespace
}   // namespace orvel_test
