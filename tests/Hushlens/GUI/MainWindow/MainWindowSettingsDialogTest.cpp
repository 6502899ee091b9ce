// The settings dialog's wiring to the main window and the first-run chain around it and the quick setup.
#include <QCheckBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolButton>
#include <QVariant>
#include <QWindow>

#include "Common/GUI/WaylandHideGate.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/GUI/AppInTrayPopupWidget.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/GazeOverlaySettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/ProductivityAndPrivacySettingsWidget.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "Hushlens/GUI/TrayWidgetTitleBar.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowHardwareFixture.h"

namespace orvel_test {
namespace {

struct SettingsConnectionCase {
    const char* name;
    std::function<void(MainWindow&)> emit_signal;
    const char* slot;
    bool queued;
};

class MainWindowSettingsConnectionTest : public MainWindowTest,
                                         public ::testing::WithParamInterface<SettingsConnectionCase> {};

TEST_P(MainWindowSettingsConnectionTest, ReachesItsSlotWithItsConnectionType)
{
    const SettingsConnectionCase& c = GetParam();
    make_window();
    process_posted();
    window->calls.clear();
    c.emit_signal(*window);
    EXPECT_EQ(window->count(c.slot), c.queued ? 0u : 1u) << "right after the emission";
    process_posted();
    EXPECT_EQ(window->count(c.slot), 1u) << "once the event loop ran";
}

SettingsDialog& _dialog(MainWindow& w) { return *w._settingsDialog(); }
InGameCameraSettingsWidget& _camera_page(MainWindow& w) { return *w._settingsDialog()->_in_game_camera_settings_widget; }
GameConnectionsSettingsWidget& _games_page(MainWindow& w)
{
    return *w._settingsDialog()->_game_connections_settings_widget;
}
const InGameCameraProfileId MY_PROFILE(InGameCameraProfileSource::LOCAL, std::string("Mine"));

INSTANTIATE_TEST_SUITE_P(Connections, MainWindowSettingsConnectionTest, ::testing::Values(
    SettingsConnectionCase{"Calibration", [](MainWindow& w) { emit _dialog(w).calibrationButtonClicked(); },
        "_onCalibrationButtonClicked", false},
    SettingsConnectionCase{"PrivacyInfoClose", [](MainWindow& w) { emit _dialog(w).closePrivacyInfoOverlayRequested(true); },
        "_onClosePrivacyInfoOverlayRequested", false},
    SettingsConnectionCase{"QuickSetup", [](MainWindow& w) { emit _dialog(w).quickSetupCalled(); },
        "_showQuickSetupDialog", false},
    SettingsConnectionCase{"Save", [](MainWindow& w) { emit _dialog(w).saveModifiedSettings(); },
        "_onSaveModifiedSettingsDialogSettings", false},
    SettingsConnectionCase{"ProfileSettingsChanged",
        [](MainWindow& w) { emit _dialog(w).inGameCameraSelectedProfileSettingsChanged(MY_PROFILE); },
        "_onInGameCameraSelectedProfileSettingsChanged", false},
    SettingsConnectionCase{"ProfileEdit",
        [](MainWindow& w) {
            emit _camera_page(w).profileModificationRequested(
                ProfileEditResult(ProfileEditAction::DELETE, std::nullopt, std::nullopt));
        },
        "_onProfileModificationRequested", true},
    SettingsConnectionCase{"ProfilesFolder", [](MainWindow& w) { emit _camera_page(w).requestOpenProfilesFolder(); },
        "_onOpenProfilesFolderRequested", true},
    SettingsConnectionCase{"ProfileListRefresh", [](MainWindow& w) { emit _camera_page(w).requestProfileListRefresh(); },
        "_onInGameCameraProfileListRefreshRequested", true},
    SettingsConnectionCase{"ScopesRefresh", [](MainWindow& w) { emit _dialog(w).gameInstallScopesRefreshRequested(); },
        "_onGameInstallScopesRefreshRequested", true},
    SettingsConnectionCase{"ScopeMode",
        [](MainWindow& w) { emit _games_page(w).installScopeModeChanged("system", NPClientInterfaceMode::OPTIMIZED); },
        "_onGameInstallScopeModeChanged", true},
    SettingsConnectionCase{"ScopeInstall", [](MainWindow& w) { emit _games_page(w).installScopeInstallRequested("system"); },
        "_onGameInstallScopeInstallRequested", true},
    SettingsConnectionCase{"ScopeRunner",
        [](MainWindow& w) {
            emit _games_page(w).installScopeRunnerChanged("p", "Prefix", "/usr/bin/wine", NPClientInterfaceMode::COMPATIBILITY);
        },
        "_onGameInstallScopeRunnerChanged", true},
    SettingsConnectionCase{"ScopeRemove", [](MainWindow& w) { emit _games_page(w).installScopeRemoveRequested("p"); },
        "_onGameInstallScopeRemoveRequested", true},
    SettingsConnectionCase{"CompatibilityEnvironment",
        [](MainWindow& w) { emit _games_page(w).compatibilityEnvironmentAddRequested("/pfx", "Mine", "", QVariant()); },
        "_onCompatibilityEnvironmentAddRequested", true},
    SettingsConnectionCase{"CameraPreview",
        [](MainWindow& w) {
            emit w._settingsDialog()->_tracker_settings_widget->cameraSetupWidgets()->requestCameraPreview(std::nullopt);
        },
        "_onCameraPreviewRequest", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ANewUserSeesTheDemoProfilesBoxAndClosingItStoresFalse)
{
    ASSERT_FALSE(store().settings_file_existed_at_startup());
    make_window();
    InGameCameraSettingsWidget& page = *window->_settingsDialog()->_in_game_camera_settings_widget;
    EXPECT_TRUE(page.isInfoBoxAboutDemoProfilesShown());
    emit page.profilesInfoBoxClosed();
    EXPECT_FALSE(main_window_store::stored_bool(
        store(), UserSettingsManager::ShowInGameCameraInfoBoxAboutDemoProfilesForNewUsers));
}

TEST_F(MainWindowTest, WithTheSettingFalseThereIsNoDemoProfilesBox)
{
    store().setProperty(UserSettingsManager::ShowInGameCameraInfoBoxAboutDemoProfilesForNewUsers, orvel_json::Value(false));
    make_window();
    InGameCameraSettingsWidget& page = *window->_settingsDialog()->_in_game_camera_settings_widget;
    EXPECT_FALSE(page.isInfoBoxAboutDemoProfilesShown());
    // Not connected: a later close of a box (shown by anyone) writes nothing.
    store().setProperty(UserSettingsManager::ShowInGameCameraInfoBoxAboutDemoProfilesForNewUsers, orvel_json::Value(true));
    emit page.profilesInfoBoxClosed();
    EXPECT_TRUE(main_window_store::stored_bool(
        store(), UserSettingsManager::ShowInGameCameraInfoBoxAboutDemoProfilesForNewUsers));
}

TEST_F(MainWindowTest, TheDialogStartsAt1280By720)
{
    make_window();
    EXPECT_EQ(window->_settingsDialog()->size(), QSize(1280, 720));
}

TEST_F(MainWindowTest, TwoClosesWithin600MsShowTheInTrayPopupOnce)
{
    configure_camera_and_screen();
    make_window();
    window->system_tray_available = true;
    process_posted();
    window->calls.clear();
    window->_settingsDialog()->show();
    window->_settingsDialog()->close();
    window->_settingsDialog()->show();
    window->_settingsDialog()->close();
    process_posted();
    EXPECT_EQ(window->count("_showUserThatOrvelIsInTrayPopupIfNeeded"), 0u) << "not before 600 ms";
    ASSERT_TRUE(process_until([&] { return window->count("_showUserThatOrvelIsInTrayPopupIfNeeded") == 2; }));
    ASSERT_TRUE(window->_app_in_tray_popup);
    EXPECT_TRUE(window->_app_in_tray_popup->isVisible());
    EXPECT_EQ(window->findChildren<AppInTrayPopupWidget*>().size(), 0);   // it has no parent
    EXPECT_TRUE(window->_app_in_tray_popup_showed_once_this_session);
}

TEST_F(MainWindowTest, TrayTogglesReachTheirStoringSlotBeforeTheDialogRefresh)
{
    make_window();
    process_posted();
    TrayMenu& tray = *window->_trayMenu();
    const std::vector<std::pair<std::string, std::function<void()>>> toggles = {
        { "_onPrivacyGuardToggledOnTrayMenu", [&] { emit tray.PrivacyViewToggled(true); } },
        { "_onPrivacyModeToggledOnTrayMenu", [&] { emit tray.ModeToggled(PrivacyMode::Dim); } },
        { "_onVisibleAreaModeToggledOnTrayMenu", [&] { emit tray.VisibleAreaToggled(VisibleAreaMode::Window); } },
        { "_onPresenceDetectionToggledOnTrayMenu", [&] { emit tray.PresenceDetectionToggled(true); } },
        { "_onWindowSwitchingToggledOnTrayMenu", [&] { emit tray.WindowSwitchingToggled(true); } },
        { "_onGazeOverlayToggledOnTrayMenu", [&] { emit tray.GazeOverlayToggled(true); } },
        { "_onMouseJumpToggledOnTrayMenu", [&] { emit tray.MouseJumpToggled(true); } },
    };
    for (const auto& [slot, toggle] : toggles) {
        window->calls.clear();
        toggle();
        const auto stored = std::find(window->calls.begin(), window->calls.end(), slot);
        const auto refreshed = std::find(window->calls.begin(), window->calls.end(), "_onAnyChangeOnTrayMenu");
        ASSERT_NE(stored, window->calls.end()) << slot;
        ASSERT_NE(refreshed, window->calls.end()) << slot;
        EXPECT_LT(stored, refreshed) << slot;
    }
    // The dialog shows what the last toggle stored.
    EXPECT_TRUE(window->_settingsDialog()->referenceSettingsConfig()->productivity_and_privacy_settings()->mouse_jump_enabled());
}

// A hotkey pressed while the window holds an edit not yet saved: the edit stays, and a Save then stores both.
TEST_F(MainWindowTest, APrivacyHotkeyLeavesTheDialogsUnsavedTrackerEdit)
{
    make_window();
    process_posted();
    SettingsDialog& dialog = _dialog(*window);
    const SettingsConfig before = *dialog.referenceSettingsConfig();
    const std::int64_t edited = before.tracker_settings()->gaze_filtering_amount() == 70 ? 71 : 70;
    dialog._tracker_settings_widget->updateWithUserSettings(
        before.tracker_settings()->with_gaze_filtering_amount(edited), *before.hotkeys_settings());
    emit dialog._tracker_settings_widget->settingsModified();
    ASSERT_TRUE(dialog.settingsChangedAndUnsaved());

    window->_onPrivacyViewHotkeyPressed();
    process_posted();
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::PrivacyViewEnabled));
    EXPECT_EQ(dialog.getUserSettingsConfig().tracker_settings()->gaze_filtering_amount(), edited);
    EXPECT_TRUE(dialog.referenceSettingsConfig()->productivity_and_privacy_settings()->privacy_view_enabled());

    dialog._onSaveChangesClicked();
    process_posted();
    EXPECT_EQ(dialog.referenceSettingsConfig()->tracker_settings()->gaze_filtering_amount(), edited);
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::PrivacyViewEnabled));
    EXPECT_FALSE(dialog.settingsChangedAndUnsaved());
}

// A setting the program stores by itself while the window holds an edit not yet saved on another page: the edit
// stays on its page, and a Save then stores it without writing the window's older copy over the new value.
struct StoredElsewhereCase {
    const char* name;
    bool camera_stored;
    std::function<void(MainWindow&)> store_elsewhere;
    std::function<bool(MainWindow&)> stored_elsewhere;
};

void PrintTo(const StoredElsewhereCase& row, std::ostream* out) { *out << row.name; }

class MainWindowStoredElsewhereTest : public HardwareMainWindowTest,
                                      public ::testing::WithParamInterface<StoredElsewhereCase> {};

TEST_P(MainWindowStoredElsewhereTest, LeavesTheDialogsUnsavedEditOfAnotherPage)
{
    const StoredElsewhereCase& c = GetParam();
    if (c.camera_stored)
        configure_camera_and_screen();
    make_hardware_window();
    process_posted();
    SettingsDialog& dialog = _dialog(*window);
    const GazeOverlaySettingsConfig overlay = *dialog.referenceSettingsConfig()->gaze_overlay_settings();
    const std::int64_t edited = overlay.gaze_overlay_radius_percentage() == 30 ? 31 : 30;
    dialog._gaze_overlay_settings_widget->updateWithUserSettings(overlay.with_gaze_overlay_radius_percentage(edited));
    emit dialog._gaze_overlay_settings_widget->settingsModified();
    ASSERT_TRUE(dialog.settingsChangedAndUnsaved());

    c.store_elsewhere(*window);
    process_posted();
    ASSERT_TRUE(c.stored_elsewhere(*window));
    EXPECT_EQ(dialog.getUserSettingsConfig().gaze_overlay_settings()->gaze_overlay_radius_percentage(), edited);
    EXPECT_TRUE(dialog.getModifiedUserSettingsConfig().gaze_overlay_settings().has_value());

    dialog._onSaveChangesClicked();
    process_posted();
    EXPECT_EQ(main_window_store::stored_int(store(), UserSettingsManager::GazeOverlayRadiusPercentage), edited);
    EXPECT_TRUE(c.stored_elsewhere(*window));
    EXPECT_FALSE(dialog.settingsChangedAndUnsaved());
}

INSTANTIATE_TEST_SUITE_P(Writers, MainWindowStoredElsewhereTest, ::testing::Values(
    StoredElsewhereCase { "TheFirstCameraListed", false,
        [](MainWindow& w) {
            w._onDevicesUpdated(DevicesInfo({ DeviceInfo(
                DeviceDescriptor { Driver::V4L2_WEBCAM, 0, "Synthetic Webcam", SYNTHETIC_WEBCAM_GUID },
                { "640x480@30" }) }));
        },
        [](MainWindow& w) {
            return main_window_store::stored_text(w._user_settings_manager, UserSettingsManager::CameraUid)
                == SYNTHETIC_WEBCAM_GUID;
        } },
    StoredElsewhereCase { "TheMirrorFlipOfACalibration", true, [](MainWindow& w) { w._mirrorWebcam(); },
        [](MainWindow& w) {
            return main_window_store::stored_bool(w._user_settings_manager, UserSettingsManager::RevertMirroring);
        } },
    StoredElsewhereCase { "AProfileSwitch", true,
        [](MainWindow& w) {
            w._changeSelectedProfile(w._in_game_camera_profiles_manager->DEFAULT_PROFILE_ID_FOR_OPENTRACK);
        },
        [](MainWindow& w) {
            const InGameCameraProfileId& opentrack =
                w._in_game_camera_profiles_manager->DEFAULT_PROFILE_ID_FOR_OPENTRACK;
            return w._currentInGameCameraProfileId() == opentrack;
        } }),
    [](const ::testing::TestParamInfo<StoredElsewhereCase>& info) { return std::string(info.param.name); });

// A hotkey or a tray switch that changes one switch of the page holding an edit not yet saved: the page shows the
// new switch and keeps the edit, and a Save stores the edit without turning the switch back.
struct SwitchBesideEditCase {
    const char* name;
    std::function<void(SettingsDialog&)> edit;
    std::function<std::int64_t(const SettingsConfig&)> edited_value;
    std::int64_t edited;
    std::function<void(MainWindow&)> flip;
    const char* switch_property;
};

void PrintTo(const SwitchBesideEditCase& row, std::ostream* out) { *out << row.name; }

class MainWindowSwitchBesideEditTest : public MainWindowTest,
                                       public ::testing::WithParamInterface<SwitchBesideEditCase> {};

TEST_P(MainWindowSwitchBesideEditTest, KeepsTheEditAndShowsTheSwitch)
{
    const SwitchBesideEditCase& c = GetParam();
    make_window();
    process_posted();
    SettingsDialog& dialog = _dialog(*window);
    ASSERT_NE(c.edited_value(*dialog.referenceSettingsConfig()), c.edited);
    c.edit(dialog);
    ASSERT_EQ(c.edited_value(dialog.getUserSettingsConfig()), c.edited);
    ASSERT_FALSE(main_window_store::stored_bool(store(), c.switch_property));

    c.flip(*window);
    process_posted();
    ASSERT_TRUE(main_window_store::stored_bool(store(), c.switch_property));
    EXPECT_EQ(c.edited_value(dialog.getUserSettingsConfig()), c.edited);
    EXPECT_EQ(window->_getSettingsConfig(), *dialog.referenceSettingsConfig());
    ASSERT_TRUE(dialog.settingsChangedAndUnsaved());

    dialog._onSaveChangesClicked();
    process_posted();
    EXPECT_EQ(c.edited_value(window->_getSettingsConfig()), c.edited);
    EXPECT_TRUE(main_window_store::stored_bool(store(), c.switch_property));
    EXPECT_TRUE(window->_trayMenu()->_toggle_privacy_view->isChecked()
        == main_window_store::stored_bool(store(), UserSettingsManager::PrivacyViewEnabled));
    EXPECT_FALSE(dialog.settingsChangedAndUnsaved());
}

void _edit_overlay_radius(SettingsDialog& dialog)
{
    const GazeOverlaySettingsConfig overlay = *dialog.referenceSettingsConfig()->gaze_overlay_settings();
    dialog._gaze_overlay_settings_widget->updateWithUserSettings(overlay.with_gaze_overlay_radius_percentage(30));
    emit dialog._gaze_overlay_settings_widget->settingsModified();
}

std::int64_t _overlay_radius(const SettingsConfig& config)
{
    return config.gaze_overlay_settings()->gaze_overlay_radius_percentage();
}

void _edit_lock_timeout(SettingsDialog& dialog)
{
    const SettingsConfig& shown = *dialog.referenceSettingsConfig();
    dialog._productivity_and_privacy_settings_widget->updateWithUserSettings(
        shown.productivity_and_privacy_settings()->with_system_lock_timeout(42), *shown.hotkeys_settings());
    emit dialog._productivity_and_privacy_settings_widget->settingsModified();
}

std::int64_t _lock_timeout(const SettingsConfig& config)
{
    return config.productivity_and_privacy_settings()->system_lock_timeout();
}

INSTANTIATE_TEST_SUITE_P(Switches, MainWindowSwitchBesideEditTest, ::testing::Values(
    SwitchBesideEditCase { "TheOverlayHotkeyBesideARadiusEdit", _edit_overlay_radius, _overlay_radius, 30,
        [](MainWindow& w) { w._onToggleEyeTrackingOverlayHotkeyPressed(); }, UserSettingsManager::GazeOverlayEnabled },
    SwitchBesideEditCase { "ThePrivacyHotkeyBesideALockTimeoutEdit", _edit_lock_timeout, _lock_timeout, 42,
        [](MainWindow& w) { w._onPrivacyViewHotkeyPressed(); }, UserSettingsManager::PrivacyViewEnabled },
    SwitchBesideEditCase { "ThePresenceSwitchBesideALockTimeoutEdit", _edit_lock_timeout, _lock_timeout, 42,
        [](MainWindow& w) { w._trayMenu()->_toggle_presence_detection->setChecked(true); },
        UserSettingsManager::PresenceDetectionEnabled }),
    [](const ::testing::TestParamInfo<SwitchBesideEditCase>& info) { return std::string(info.param.name); });

// A setting the program stores by itself while the page it changes holds an edit not yet saved in another field:
// the page shows the new value and keeps the edit, and a Save stores the edit without turning the new value back.
struct ChangeBesideEditCase {
    const char* name;
    bool camera_stored;
    std::function<TrackerSettingsConfig(const TrackerSettingsConfig&)> edit;
    std::function<bool(const TrackerSettingsConfig&)> edit_shown;
    std::function<void(MainWindow&)> store_elsewhere;
    std::function<bool(const TrackerSettingsConfig&)> change_shown;
};

void PrintTo(const ChangeBesideEditCase& row, std::ostream* out) { *out << row.name; }

class MainWindowChangeBesideEditTest : public HardwareMainWindowTest,
                                       public ::testing::WithParamInterface<ChangeBesideEditCase> {};

TEST_P(MainWindowChangeBesideEditTest, ShowsTheChangeAndKeepsTheEditOfTheSamePage)
{
    const ChangeBesideEditCase& c = GetParam();
    if (c.camera_stored)
        configure_camera_and_screen();
    make_hardware_window();
    process_posted();
    SettingsDialog& dialog = _dialog(*window);
    const SettingsConfig before = *dialog.referenceSettingsConfig();
    ASSERT_FALSE(c.edit_shown(*before.tracker_settings()));
    dialog._tracker_settings_widget->updateWithUserSettings(c.edit(*before.tracker_settings()),
                                                            *before.hotkeys_settings());
    emit dialog._tracker_settings_widget->settingsModified();
    ASSERT_TRUE(c.edit_shown(*dialog.getUserSettingsConfig().tracker_settings()));
    ASSERT_FALSE(c.change_shown(*dialog.getUserSettingsConfig().tracker_settings()));
    ASSERT_TRUE(dialog.settingsChangedAndUnsaved());

    c.store_elsewhere(*window);
    process_posted();
    ASSERT_TRUE(c.change_shown(window->_getTrackerSettingsConfig())) << "stored elsewhere";
    EXPECT_TRUE(c.change_shown(*dialog.getUserSettingsConfig().tracker_settings())) << "the change is shown";
    EXPECT_TRUE(c.edit_shown(*dialog.getUserSettingsConfig().tracker_settings())) << "the edit is kept";
    EXPECT_EQ(window->_getSettingsConfig(), *dialog.referenceSettingsConfig());
    ASSERT_TRUE(dialog.settingsChangedAndUnsaved());

    dialog._onSaveChangesClicked();
    process_posted();
    EXPECT_TRUE(c.edit_shown(window->_getTrackerSettingsConfig())) << "the edit is stored";
    EXPECT_TRUE(c.change_shown(window->_getTrackerSettingsConfig())) << "the change stays stored";
    EXPECT_FALSE(dialog.settingsChangedAndUnsaved());
}

constexpr double EDITED_TILT = 20.0;
constexpr std::int64_t EDITED_FILTERING = 73;

TrackerSettingsConfig _with_tilt(const TrackerSettingsConfig& tracker)
{
    return tracker.with_camera_settings(tracker.camera_settings()->with_camera_tilt(EDITED_TILT));
}

bool _tilt_shown(const TrackerSettingsConfig& tracker)
{
    return tracker.camera_settings() && tracker.camera_settings()->camera_tilt() == EDITED_TILT;
}

TrackerSettingsConfig _with_filtering(const TrackerSettingsConfig& tracker)
{
    return tracker.with_gaze_filtering_amount(EDITED_FILTERING);
}

bool _filtering_shown(const TrackerSettingsConfig& tracker)
{
    return tracker.gaze_filtering_amount() == EDITED_FILTERING;
}

bool _mirrored(const TrackerSettingsConfig& tracker)
{
    return tracker.camera_settings() && tracker.camera_settings()->device().mirror();
}

bool _webcam_chosen(const TrackerSettingsConfig& tracker)
{
    return tracker.camera_settings() && tracker.camera_settings()->device().unique_id() == SYNTHETIC_WEBCAM_GUID;
}

void _list_the_webcam(MainWindow& w)
{
    w._onDevicesUpdated(DevicesInfo({ DeviceInfo(
        DeviceDescriptor { Driver::V4L2_WEBCAM, 0, "Synthetic Webcam", SYNTHETIC_WEBCAM_GUID }, { "640x480@30" }) }));
}

INSTANTIATE_TEST_SUITE_P(Writers, MainWindowChangeBesideEditTest, ::testing::Values(
    ChangeBesideEditCase { "TheMirrorFlipBesideATiltEdit", true, _with_tilt, _tilt_shown,
        [](MainWindow& w) { w._mirrorWebcam(); }, _mirrored },
    ChangeBesideEditCase { "TheMirrorFlipBesideAFilteringEdit", true, _with_filtering, _filtering_shown,
        [](MainWindow& w) { w._mirrorWebcam(); }, _mirrored },
    ChangeBesideEditCase { "TheFirstCameraListedBesideATiltEdit", false, _with_tilt, _tilt_shown, _list_the_webcam,
        _webcam_chosen },
    ChangeBesideEditCase { "TheFirstCameraListedBesideAFilteringEdit", false, _with_filtering, _filtering_shown,
        _list_the_webcam, _webcam_chosen }),
    [](const ::testing::TestParamInfo<ChangeBesideEditCase>& info) { return std::string(info.param.name); });

// ---- Quick setup ----

TEST_F(MainWindowTest, OpeningTheWizardBlocksHotkeysSwitchesOffResetsAndHidesTheOthers)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    window->_trayMenu()->setTrackerChecked(true);
    window->_settingsDialog()->show();
    window->_showQuickSetupDialog();
    EXPECT_TRUE(window->_hotkeys_manager->callbacks_blocked());
    EXPECT_FALSE(window->_trayMenu()->isTrackerChecked());
    EXPECT_FALSE(window->_backend_manager->is_tracker_active_for_features_usage());
    EXPECT_EQ(window->_quickSetup()->currentStepIndex(), 0);
    EXPECT_FALSE(window->_settingsDialog()->isVisible());
    EXPECT_TRUE(quick_setup_shown());
    // Its default size, fitted into the screen.
    EXPECT_EQ(window->_quickSetup()->size(),
              QSize(1280, 720).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window->_quickSetup()->geometry().center()));
}

TEST_F(MainWindowTest, AHideForTheCalibrationKeepsHotkeysBlockedAndOpensNothing)
{
    make_window();
    process_posted();
    ASSERT_TRUE(quick_setup_shown());
    window->quick_setup_calibration_ongoing = true;   // the wizard hides to let its calibration run
    window->calls.clear();
    window->_quickSetup()->hide();
    EXPECT_EQ(window->count("_onQuickSetupClosed"), 1u);
    EXPECT_TRUE(window->_hotkeys_manager->callbacks_blocked());
    window->quick_setup_calibration_ongoing = false;   // after the calibration the wizard is back; its final hide
    window->_quickSetup()->show();
    window->_quickSetup()->hide();
    ASSERT_TRUE(process_until([&] { return window->_settingsDialog()->isVisible(); }));
    EXPECT_EQ(window->count("_openAndShowSettingsDialog"), 1u) << "only the final hide opens the dialog";
}

TEST_F(MainWindowTest, TheFinalHideOpensTheSettingsDialog600MsLater)
{
    make_window();
    process_posted();
    ASSERT_TRUE(quick_setup_shown());
    window->calls.clear();
    window->_quickSetup()->hide();
    EXPECT_EQ(window->count("_onQuickSetupClosed"), 1u);
    EXPECT_FALSE(window->_hotkeys_manager->callbacks_blocked());
    process_posted();
    EXPECT_FALSE(window->_settingsDialog()->isVisible());
    ASSERT_TRUE(process_until([&] { return window->_settingsDialog()->isVisible(); }));
    EXPECT_EQ(window->count("_openAndShowSettingsDialog"), 1u);
}

struct TrackingRequestCase {
    const char* name;
    TrackingRequest request;
    bool tracker_checked_after;
    const char* consumer_request;   // the wizard's consumer as the backend is asked for it
    int popup_requests;
};

class MainWindowTrackingRequestTest : public MainWindowTest,
                                      public ::testing::WithParamInterface<TrackingRequestCase> {};

TEST_P(MainWindowTrackingRequestTest, ServesTheWizardsRequest)
{
    const TrackingRequestCase& c = GetParam();
    make_window();   // nothing configured: the backend refuses tracking for the features
    process_posted();
    window->_show_gaze_overlay_activated_by_quick_setup = !c.request.show_overlay;
    int popup_requests = 0;
    QObject::connect(window.get(), &MainWindow::_reconfigurationMenuRequired, window.get(),
        [&](const QString&) { ++popup_requests; });
    const std::string consumer_line
        = std::string("BackendManager.request_data_for_consumer: calling for BackendDataConsumer.QuickStartMenu ")
        + c.consumer_request;
    const int consumer_lines_before = log.count(consumer_line);
    window->calls.clear();
    window->_onTrackingRequestedOnQuickSetup(c.request);
    EXPECT_EQ(popup_requests, c.popup_requests);
    EXPECT_EQ(window->_show_gaze_overlay_activated_by_quick_setup, c.request.show_overlay);
    EXPECT_EQ(log.count(consumer_line), consumer_lines_before + 1);
    EXPECT_EQ(window->_trayMenu()->isTrackerChecked(), c.tracker_checked_after);
    EXPECT_EQ(window->calls.back(), "_updateGazeOverlay");
    answer_popups([](QuestionPopupDialog* popup) { popup->_left_button->click(); });
    process_until([&] { return static_cast<int>(popups_shown.size()) == c.popup_requests; });
}

INSTANTIATE_TEST_SUITE_P(Requests, MainWindowTrackingRequestTest, ::testing::Values(
    // The switch goes on and the refused start raises one popup request; the wizard's own consumer still follows.
    TrackingRequestCase{"ForGamingWithARefusingBackend", {true, true, false}, true, "True", 1},
    TrackingRequestCase{"AllFalse", {false, false, false}, false, "False", 0},
    TrackingRequestCase{"OverlayOnly", {false, false, true}, false, "False", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TheInTrayPopupClosedWithItsBoxStoresFalseWithoutKeepsTrue)
{
    make_window();
    window->system_tray_available = true;
    process_posted();
    window->_showUserThatOrvelIsInTrayPopupIfNeeded();
    ASSERT_TRUE(window->_app_in_tray_popup);
    emit window->_app_in_tray_popup->closeClicked(false);
    EXPECT_FALSE(window->_app_in_tray_popup);
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::ShowOrvelInTrayPopup));

    window->_showUserThatOrvelIsInTrayPopupIfNeeded();
    EXPECT_FALSE(window->_app_in_tray_popup) << "once per run";

    window->_app_in_tray_popup_showed_once_this_session = false;   // as in the next run
    window->_showUserThatOrvelIsInTrayPopupIfNeeded();
    ASSERT_TRUE(window->_app_in_tray_popup);
    emit window->_app_in_tray_popup->closeClicked(true);
    EXPECT_FALSE(window->_app_in_tray_popup);
    EXPECT_FALSE(main_window_store::stored_bool(store(), UserSettingsManager::ShowOrvelInTrayPopup));
    window->_app_in_tray_popup_showed_once_this_session = false;
    window->_showUserThatOrvelIsInTrayPopupIfNeeded();
    EXPECT_FALSE(window->_app_in_tray_popup) << "declined for good";
}

struct InTrayNoteCase {
    const char* name;
    bool tray_host;
    bool note_shown;
    bool quick_access_window_shown;   // while the note is up, or at once without one
};

class MainWindowInTrayNoteTest : public MainWindowTest, public ::testing::WithParamInterface<InTrayNoteCase> {};

// The note says the program keeps running in the tray: where no tray host shows the icon it is untrue, and the
// quick-access window, the way back in there, comes at once.
TEST_P(MainWindowInTrayNoteTest, AfterTheSettingsCloseTheNoteShowsOnlyWhereATrayHostIs)
{
    const InTrayNoteCase& c = GetParam();
    configure_camera_and_screen();
    make_window();
    window->system_tray_available = c.tray_host;
    process_posted();
    window->_trayMenu()->hide();
    window->_openAndShowSettingsDialog(false);
    window->_settingsDialog()->close();
    ASSERT_TRUE(process_until([&] { return window->count("_showUserThatOrvelIsInTrayPopupIfNeeded") == 1; }));
    EXPECT_EQ(window->_app_in_tray_popup && window->_app_in_tray_popup->isVisible(), c.note_shown);
    EXPECT_EQ(window->_trayMenu()->isVisible(), c.quick_access_window_shown);
    EXPECT_EQ(window->_app_in_tray_popup_showed_once_this_session, c.note_shown) << "kept for a later tray host";
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::ShowOrvelInTrayPopup));
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowInTrayNoteTest, ::testing::Values(
    InTrayNoteCase{"WithATrayHost", true, true, false},
    InTrayNoteCase{"WithoutATrayHost", false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ATrayHostThatComesLaterInTheRunGetsTheNoteAtTheNextSettingsClose)
{
    configure_camera_and_screen();
    make_window();
    window->system_tray_available = false;
    process_posted();
    window->_showUserThatOrvelIsInTrayPopupIfNeeded();
    EXPECT_FALSE(window->_app_in_tray_popup);
    window->system_tray_available = true;
    window->_showUserThatOrvelIsInTrayPopupIfNeeded();
    ASSERT_TRUE(window->_app_in_tray_popup);
    EXPECT_TRUE(window->_app_in_tray_popup->isVisible());
}

// A note still up when the tray host goes away: closing it leaves the quick-access window on screen.
TEST_F(MainWindowTest, WithoutATrayClosingTheInTrayPopupLeavesTheQuickAccessWindowOnScreen)
{
    configure_camera_and_screen();
    make_window();
    window->system_tray_available = true;
    process_posted();
    window->_trayMenu()->hide();
    window->_showUserThatOrvelIsInTrayPopupIfNeeded();
    ASSERT_TRUE(window->_app_in_tray_popup);
    window->system_tray_available = false;
    EXPECT_FALSE(window->_trayMenu()->isVisible()) << "the popup alone while it is up";
    window->_app_in_tray_popup->_close_button->click();
    EXPECT_FALSE(window->_app_in_tray_popup);
    EXPECT_TRUE(window->_trayMenu()->isVisible());
}

TEST_F(MainWindowTest, WithoutATrayALaterSettingsCloseWithNoPopupDueShowsTheQuickAccessWindow)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    window->_app_in_tray_popup_showed_once_this_session = true;
    window->_trayMenu()->hide();
    window->_openAndShowSettingsDialog(false);
    window->_settingsDialog()->close();
    EXPECT_FALSE(window->_trayMenu()->isVisible()) << "not before 600 ms";
    ASSERT_TRUE(process_until([&] { return window->_trayMenu()->isVisible(); }));
    EXPECT_FALSE(window->_app_in_tray_popup);
}

// On Wayland a window's hide waits for its last frame (the quick-access window draws at every pose while tracking):
// one going counts as hidden, so the hotkey that opens it opens it again.
TEST_F(MainWindowTest, OnWaylandTheTrayHotkeyWhileTheQuickAccessWindowGoesOpensItAgain)
{
    struct OnWayland {
        OnWayland() { WaylandHideGate::setOnWaylandForTesting(true); }
        ~OnWayland() { WaylandHideGate::setOnWaylandForTesting(std::nullopt); }
    } on_wayland;
    configure_camera_and_screen();
    make_window();
    process_posted();
    struct Hides : QObject {
        int count = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            count += event->type() == QEvent::Hide ? 1 : 0;
            return false;
        }
    } hides;
    TrayMenu* tray = window->_trayMenu();
    tray->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tray));
    tray->installEventFilter(&hides);
    tray->hide();
    ASSERT_TRUE(tray->isVisible()) << "its last frame may be on its way";
    EXPECT_FALSE(WaylandHideGate::shows(tray));
    window->_onOpenTrayHotkeyPressed();
    // Hidden first, then shown on a new surface.
    EXPECT_TRUE(process_until([&] { return hides.count == 1 && WaylandHideGate::shows(tray); })) << hides.count;
    tray->removeEventFilter(&hides);
}

TEST_F(MainWindowTest, WithoutATrayTheQuickAccessWindowNeitherMinimisesNorHidesOnFocusOut)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    TrayMenu* tray = window->_trayMenu();
    EXPECT_TRUE(tray->_tray_menu_title_bar->_minimize_button->isHidden());
    tray->show();
    QFocusEvent focus_out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(tray, &focus_out);
    EXPECT_TRUE(tray->isVisible());
}

TEST_F(MainWindowTest, ATrayClickClosesAnOpenInTrayPopupWithoutTouchingTheSetting)
{
    make_window();
    window->system_tray_available = true;
    process_posted();
    window->_showUserThatOrvelIsInTrayPopupIfNeeded();
    ASSERT_TRUE(window->_app_in_tray_popup);
    window->_onTrayIconClicked(QSystemTrayIcon::Unknown);
    EXPECT_FALSE(window->_app_in_tray_popup);
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::ShowOrvelInTrayPopup));
}

}   // namespace
}   // namespace orvel_test
