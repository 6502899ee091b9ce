#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <corvane/graphics_effects/recording_graphics_effects.h>

#include "Common/Backend/screen_manager.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "Hushlens/AppPrepare.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/MainWindow.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/QuestionPopupDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppVariantOrvelStandalone.h"
#include "Hushlens/Variant/Tandel/AppVariantPrepare.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextOrder.h"

namespace orvel_test {

inline constexpr char SYNTHETIC_WEBCAM_GUID[] = "SYN-WEBCAM-0001";

// Records, in order, the overridable steps and appliers it runs; each runs the base step too.
class RecordingMainWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;

    std::vector<std::string> calls;
    std::vector<std::pair<std::string, bool>> slot_threads;   // slot name, ran on the GUI thread

    std::function<void(const std::string&)> on_call;   // runs at each recorded call, before its base step
    void record(const std::string& name)
    {
        calls.push_back(name);
        if (on_call)
            on_call(name);
    }
    std::size_t count(const std::string& name) const
    {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), name));
    }

    std::optional<QString> _createBackendManager() override
    {
        record("_createBackendManager");
        return MainWindow::_createBackendManager();
    }
    void _initTrayMenu() override
    {
        record("_initTrayMenu");
        MainWindow::_initTrayMenu();
    }
    void _initSettingsDialog() override
    {
        record("_initSettingsDialog");
        MainWindow::_initSettingsDialog();
    }
    SystemSettingsWidgetType _systemSettingsWidgetType() override
    {
        record("_systemSettingsWidgetType");
        return MainWindow::_systemSettingsWidgetType();
    }
    GameConnectionRuntimeAssetsManager* _initOpentrackAndGameInstallScopeManagers() override
    {
        record("_initOpentrackAndGameInstallScopeManagers");
        return MainWindow::_initOpentrackAndGameInstallScopeManagers();
    }
    void _updateHotkeys() override
    {
        record("_updateHotkeys");
        MainWindow::_updateHotkeys();
    }
    void _updateGraphicsDevice() override
    {
        record("_updateGraphicsDevice");
        MainWindow::_updateGraphicsDevice();
    }
    void _updatePowerMode() override
    {
        record("_updatePowerMode");
        MainWindow::_updatePowerMode();
    }
    void _updateSelectedCameraAndScreenInBackendManager() override
    {
        record("_updateSelectedCameraAndScreenInBackendManager");
        MainWindow::_updateSelectedCameraAndScreenInBackendManager();
    }
    void _updateToCurrentScreenConfiguration(const ScreenInfos& screen_infos) override
    {
        record("_updateToCurrentScreenConfiguration");
        MainWindow::_updateToCurrentScreenConfiguration(screen_infos);
    }
    void _updateFiltering() override
    {
        record("_updateFiltering");
        MainWindow::_updateFiltering();
    }
    void _updateEyesSelection() override
    {
        record("_updateEyesSelection");
        MainWindow::_updateEyesSelection();
    }
    void _updateRunAtStartup() override
    {
        record("_updateRunAtStartup");
        MainWindow::_updateRunAtStartup();
    }
    void _disableAllShadowEffects(bool disable) override
    {
        record("_disableAllShadowEffects");
        MainWindow::_disableAllShadowEffects(disable);
    }
    void _showQuickSetupDialog() override
    {
        record("_showQuickSetupDialog");
        MainWindow::_showQuickSetupDialog();
    }
    void _init_app_as_access_has_been_granted_and_show() override
    {
        record("_init_app_as_access_has_been_granted_and_show");
        MainWindow::_init_app_as_access_has_been_granted_and_show();
        if (icon_embedded_once_the_start_decided.has_value())
            icon_embedded = icon_embedded_once_the_start_decided;
    }
    void _startOnceFirstWindowIsOnScreen() override
    {
        record("_startOnceFirstWindowIsOnScreen");
        MainWindow::_startOnceFirstWindowIsOnScreen();
    }
    void _onTrackerActivationStateChanged(bool tracker_enabled) override
    {
        record(std::string("_onTrackerActivationStateChanged(") + (tracker_enabled ? "true" : "false") + ")");
        MainWindow::_onTrackerActivationStateChanged(tracker_enabled);
    }
    bool _updateGazeOverlay(const std::optional<ScreenInfos>& screen_infos) override
    {
        record("_updateGazeOverlay");
        return MainWindow::_updateGazeOverlay(screen_infos);
    }
    bool _updateExtensionsAPI() override
    {
        record("_updateExtensionsAPI");
        return MainWindow::_updateExtensionsAPI();
    }
    void _updateMouseJump() override
    {
        record("_updateMouseJump");
        MainWindow::_updateMouseJump();
    }
    void _updateMouseWarping() override
    {
        record("_updateMouseWarping");
        MainWindow::_updateMouseWarping();
    }
    void _updateCurrentGameConnectionStatusCard(
        const std::optional<InGameCameraProfileSettingsConfig>& profile_settings_config) override
    {
        record("_updateCurrentGameConnectionStatusCard");
        MainWindow::_updateCurrentGameConnectionStatusCard(profile_settings_config);
    }
    void _updatePrivacyGuardEnabled() override
    {
        record("_updatePrivacyGuardEnabled");
        MainWindow::_updatePrivacyGuardEnabled();
    }
    void _updatePresenceDetectionConfig() override
    {
        record("_updatePresenceDetectionConfig");
        MainWindow::_updatePresenceDetectionConfig();
    }
    void _updateWindowSwitcherFromUserSettings() override
    {
        record("_updateWindowSwitcherFromUserSettings");
        MainWindow::_updateWindowSwitcherFromUserSettings();
    }
    void _checkForDeregistrationOfFreetrackInSystemOnTrackingStart() override
    {
        record("_checkForDeregistrationOfFreetrackInSystemOnTrackingStart");
        MainWindow::_checkForDeregistrationOfFreetrackInSystemOnTrackingStart();
    }
    void _disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu(const QString& label_text) override
    {
        record(
            "_disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu(" + label_text.toStdString() + ")");
        MainWindow::_disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu(label_text);
    }
    void _onTrayIconClicked(QSystemTrayIcon::ActivationReason reason) override
    {
        record("_onTrayIconClicked(" + std::to_string(static_cast<int>(reason)) + ")");
        MainWindow::_onTrayIconClicked(reason);
    }
    void _onPrivacyGuardToggledOnTrayMenu(bool checked) override
    {
        record("_onPrivacyGuardToggledOnTrayMenu");
        MainWindow::_onPrivacyGuardToggledOnTrayMenu(checked);
    }
    bool _onGazeOverlayToggledOnTrayMenu(bool checked) override
    {
        record("_onGazeOverlayToggledOnTrayMenu");
        return MainWindow::_onGazeOverlayToggledOnTrayMenu(checked);
    }
    void _onMouseWarpingToggledOnTrayMenu(bool checked) override
    {
        record("_onMouseWarpingToggledOnTrayMenu");
        MainWindow::_onMouseWarpingToggledOnTrayMenu(checked);
    }
    std::optional<bool> system_tray_available;   // replaces the platform's answer when set (offscreen has no tray)
    bool _systemTrayAvailable() const override
    {
        return system_tray_available.value_or(MainWindow::_systemTrayAvailable());
    }
    std::optional<bool> icon_embedded;   // whether a panel holds the icon, where Qt docks it through the X tray
    // The icon's window made only after the start's decision (a tray that came during the start): icon_embedded then.
    std::optional<bool> icon_embedded_once_the_start_decided;
    std::optional<bool> _trayIconTakenIn() const override
    {
        return icon_embedded.has_value() ? icon_embedded : MainWindow::_trayIconTakenIn();
    }
    std::optional<bool> quick_setup_calibration_ongoing;   // replaces the wizard's answer when set
    bool _isQuickSetupCalibrationOngoing() override
    {
        return quick_setup_calibration_ongoing.value_or(MainWindow::_isQuickSetupCalibrationOngoing());
    }
    void _onQuickSetupClosed() override
    {
        record("_onQuickSetupClosed");
        MainWindow::_onQuickSetupClosed();
    }
    // Counted before the take, so a deposit can only follow a counted take.
    std::atomic<int> tracking_takes { 0 };
    void _onTrackingInfoAvailableToProcess() override
    {
        ++tracking_takes;
        MainWindow::_onTrackingInfoAvailableToProcess();
    }
    void _applyPendingGameInstallScopeModeChanges() override
    {
        record("_applyPendingGameInstallScopeModeChanges");
        MainWindow::_applyPendingGameInstallScopeModeChanges();
    }

    // The settings dialog's and its pages' slots, the tray toggles' appliers and the first-run chain.
    void _onCalibrationButtonClicked() override { record("_onCalibrationButtonClicked"); }
    void _onClosePrivacyInfoOverlayRequested(bool dont_show_again) override
    {
        record("_onClosePrivacyInfoOverlayRequested");
        MainWindow::_onClosePrivacyInfoOverlayRequested(dont_show_again);
    }
    void _onSaveModifiedSettingsDialogSettings() override
    {
        record("_onSaveModifiedSettingsDialogSettings");
        MainWindow::_onSaveModifiedSettingsDialogSettings();
    }
    void _onSaveModifiedSettings(const SettingsConfig& settings_config) override
    {
        record("_onSaveModifiedSettings");
        MainWindow::_onSaveModifiedSettings(settings_config);
    }
    void _onInGameCameraSelectedProfileSettingsChanged(const InGameCameraProfileId& profile_id) override
    {
        record("_onInGameCameraSelectedProfileSettingsChanged");
        MainWindow::_onInGameCameraSelectedProfileSettingsChanged(profile_id);
    }
    void _onProfileModificationRequested(const ProfileEditResult& result) override
    {
        record("_onProfileModificationRequested");
        MainWindow::_onProfileModificationRequested(result);
    }
    void _onOpenProfilesFolderRequested() override
    {
        record("_onOpenProfilesFolderRequested");
        MainWindow::_onOpenProfilesFolderRequested();
    }
    void _onInGameCameraProfileListRefreshRequested() override
    {
        record("_onInGameCameraProfileListRefreshRequested");
        MainWindow::_onInGameCameraProfileListRefreshRequested();
    }
    void _onGameInstallScopesRefreshRequested() override
    {
        record("_onGameInstallScopesRefreshRequested");
        MainWindow::_onGameInstallScopesRefreshRequested();
    }
    void _onGameInstallScopeModeChanged(const QString& install_scope_id, NPClientInterfaceMode mode) override
    {
        record("_onGameInstallScopeModeChanged");
        MainWindow::_onGameInstallScopeModeChanged(install_scope_id, mode);
    }
    void _onGameInstallScopeInstallRequested(const QString& install_scope_id) override
    {
        record("_onGameInstallScopeInstallRequested");
        MainWindow::_onGameInstallScopeInstallRequested(install_scope_id);
    }
    void _onGameInstallScopeRunnerChanged(const QString& install_scope_id, const QString& display_name,
        const QString& runner, NPClientInterfaceMode mode) override
    {
        record("_onGameInstallScopeRunnerChanged");
        MainWindow::_onGameInstallScopeRunnerChanged(install_scope_id, display_name, runner, mode);
    }
    void _onGameInstallScopeRemoveRequested(const QString& install_scope_id) override
    {
        record("_onGameInstallScopeRemoveRequested");
        MainWindow::_onGameInstallScopeRemoveRequested(install_scope_id);
    }
    void _onCompatibilityEnvironmentAddRequested(
        const QString& location, const QString& display_name, const QString& runner, const QVariant& mode) override
    {
        record("_onCompatibilityEnvironmentAddRequested");
        MainWindow::_onCompatibilityEnvironmentAddRequested(location, display_name, runner, mode);
    }
    void _onCameraPreviewRequest(const std::optional<DeviceConfig>& device) override
    {
        record("_onCameraPreviewRequest");
        MainWindow::_onCameraPreviewRequest(device);
    }
    void _onAnyChangeOnTrayMenu() override
    {
        record("_onAnyChangeOnTrayMenu");
        MainWindow::_onAnyChangeOnTrayMenu();
    }
    void _openAndShowSettingsDialog(bool open_in_game_camera_tab) override
    {
        record("_openAndShowSettingsDialog");
        MainWindow::_openAndShowSettingsDialog(open_in_game_camera_tab);
    }
    void _showUserThatOrvelIsInTrayPopupIfNeeded() override
    {
        record("_showUserThatOrvelIsInTrayPopupIfNeeded");
        MainWindow::_showUserThatOrvelIsInTrayPopupIfNeeded();
    }
    void _onPrivacyModeToggledOnTrayMenu(PrivacyMode value) override
    {
        record("_onPrivacyModeToggledOnTrayMenu");
        MainWindow::_onPrivacyModeToggledOnTrayMenu(value);
    }
    void _onVisibleAreaModeToggledOnTrayMenu(VisibleAreaMode value) override
    {
        record("_onVisibleAreaModeToggledOnTrayMenu");
        MainWindow::_onVisibleAreaModeToggledOnTrayMenu(value);
    }
    void _onPresenceDetectionToggledOnTrayMenu(bool checked) override
    {
        record("_onPresenceDetectionToggledOnTrayMenu");
        MainWindow::_onPresenceDetectionToggledOnTrayMenu(checked);
    }
    void _onWindowSwitchingToggledOnTrayMenu(bool checked) override
    {
        record("_onWindowSwitchingToggledOnTrayMenu");
        MainWindow::_onWindowSwitchingToggledOnTrayMenu(checked);
    }
    void _onMouseJumpToggledOnTrayMenu(bool checked) override
    {
        record("_onMouseJumpToggledOnTrayMenu");
        MainWindow::_onMouseJumpToggledOnTrayMenu(checked);
    }
    void _updatePrivacyGuardModeAndParameters() override
    {
        record("_updatePrivacyGuardModeAndParameters");
        MainWindow::_updatePrivacyGuardModeAndParameters();
    }
    void _updatePrivacyGuardGeometry() override
    {
        record("_updatePrivacyGuardGeometry");
        MainWindow::_updatePrivacyGuardGeometry();
    }
    void _toastNotifyPrivacyViewEnabled() override
    {
        record("_toastNotifyPrivacyViewEnabled");
        MainWindow::_toastNotifyPrivacyViewEnabled();
    }
    void _closeAndDeletePresenceDetectionNotificationWidget() override
    {
        record("_closeAndDeletePresenceDetectionNotificationWidget");
        MainWindow::_closeAndDeletePresenceDetectionNotificationWidget();
    }
    void _onReconfigurationMenuOKButtonClicked() override
    {
        record("_onReconfigurationMenuOKButtonClicked");
        MainWindow::_onReconfigurationMenuOKButtonClicked();
    }
    void _onReconfigurationMenuManageButtonClicked() override
    {
        record("_onReconfigurationMenuManageButtonClicked");
        MainWindow::_onReconfigurationMenuManageButtonClicked();
    }
    void _updateUIInGameCameraToCurrentProfileSettings() override
    {
        record("_updateUIInGameCameraToCurrentProfileSettings");
        MainWindow::_updateUIInGameCameraToCurrentProfileSettings();
    }
    void _updateUIWithCurrentInGameCameraProfilesList() override
    {
        record("_updateUIWithCurrentInGameCameraProfilesList");
        MainWindow::_updateUIWithCurrentInGameCameraProfilesList();
    }
};

// Each test in a scratch home with the variant loaded, the settings store in the user folder, no graphics
// effects unless a test installs them, and a fresh decision about them.
class MainWindowTest : public ScratchHomeTest
{
protected:
    void SetUp() override
    {
        // Each test's camera scenario is read when its window first uses the camera layer.
        _reset_kz_stream_module_for_testing();
        Info::reset_for_testing();
        UIStrings::reset_for_testing();
        SettingsConstants::reset_for_testing();
        UserFolderManager::reset_for_testing();
        AppVariantPrepare::prepare(false, false, "OrvelEyeTracker");
        Logger::ENABLE_DEBUG_LOG = true;
        AppVariantOrvelStandalone::register_resources();
        AppVariantOrvelStandalone::load();
        UserFolderManager::createUserFolderIfNonExisting();
        // The offscreen screen has no name: give every screen an id, so an empty stored id names none.
        ScreenManager::set_device_id_lookup_for_testing([](const QScreen* screen) {
            return QString("TEST-SCREEN-%1").arg(QGuiApplication::screens().indexOf(const_cast<QScreen*>(screen)));
        });
        corvane::graphics_effects::install_graphics_effects_module_for_testing(std::nullopt);
        _reset_graphics_effects_decision_for_testing();
        // Windows of other tests run beside this one: the legacy socket takes any free port.
        set_default_legacy_result_port_for_testing(0);
        clear_quit_flag();
    }
    void TearDown() override
    {
        popup_answerer.reset();
        question_poll.reset();
        window.reset();
        _reset_kz_stream_module_for_testing();
        MainWindow::set_construction_step_hook_for_testing({});
        corvane::graphics_effects::install_graphics_effects_module_for_testing(std::nullopt);
        _reset_graphics_effects_decision_for_testing();
        UserSettingsManager::reset_for_testing();
        UserFolderManager::reset_for_testing();
        ScreenManager::set_device_id_lookup_for_testing({});
        set_default_legacy_result_port_for_testing(std::nullopt);
    }

    UserSettingsManager& store()
    {
        return UserSettingsManager::instance(UserFolderManager::userFolderPath(),
            UserSettingsManager::ConfigureBackwardsCompatibilitySettings(), "test-id");
    }

    static std::string primary_screen_uid()
    {
        return ScreenManager::get_screen_uid(QGuiApplication::primaryScreen()).toStdString();
    }

    // The synthetic webcam and the offscreen screen as the stored choice.
    void configure_camera_and_screen()
    {
        store().setProperty(UserSettingsManager::CameraUid, orvel_json::Value(SYNTHETIC_WEBCAM_GUID));
        store().setProperty(UserSettingsManager::CameraName, orvel_json::Value("Synthetic Webcam"));
        store().setProperty(UserSettingsManager::MainScreenUid, orvel_json::Value(primary_screen_uid()));
    }

    // Without building a quick setup that a configured start has not built yet.
    bool quick_setup_shown() const { return window->_quick_setup && window->_quick_setup->isVisible(); }

    RecordingMainWindow& make_window(bool start_minimized = false)
    {
        window = std::make_unique<RecordingMainWindow>(ConfigIni {}, store(), start_minimized);
        window->initialize();
        return *window;
    }

    // Runs the GUI thread's events until the condition holds or 10 s (scaled by the load) passed; answers the
    // condition.
    static bool process_until(const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < orvel_test::load_scaled_ms(10000))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    // Runs what is queued now (posted events, zero-delay timers) without waiting for anything new.
    static void process_posted()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Runs a configured start's deferred steps to their end, each waited for by its own sign: the first window
    // shown and the watchdog started, the windows built once it is on screen (the quick setup last), and the camera
    // preview request their building queued taken. However slow the machine, none of them lands in a test's own
    // steps afterwards. Answers whether they ended within the load-scaled bound.
    bool finish_configured_start()
    {
        return process_until([this] {
            if (!window->_ui_watchdog || !window->_quick_setup || window->count("_onCameraPreviewRequest") == 0)
                return false;
            std::lock_guard held(window->_camera_preview_request_lock);
            return !window->_latest_camera_preview_request_valid;
        });
    }

    // A quit order run outside QCoreApplication::exec() leaves Qt's quit flag set, and every later exec() of a
    // dialog would return at once; one short application loop clears it.
    static void clear_quit_flag()
    {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // Runs the application's own event loop until something quits it, at most 20 s scaled by the load; answers
    // whether it was quit.
    static bool run_application_loop()
    {
        bool timed_out = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            timed_out = true;
            QCoreApplication::exit(1);
        });
        guard.start(orvel_test::load_scaled_ms(20000));
        QCoreApplication::exec();
        return !timed_out;
    }

    // Runs `body` on a thread of its own and waits for it.
    static void on_worker(const std::function<void()>& body) { std::thread(body).join(); }

    // Whether another thread can take `lock` now: false while this thread, or any other, holds it.
    static bool free_for_another_thread(std::mutex& lock)
    {
        bool taken = false;
        on_worker([&] {
            taken = lock.try_lock();
            if (taken)
                lock.unlock();
        });
        return taken;
    }

    // Answers each question popup of the window once it is on screen. Polled from the GUI thread's events, so
    // the answer runs inside the popup's own exec(); each popup is answered once.
    void answer_popups(std::function<void(QuestionPopupDialog*)> answer)
    {
        popup_answerer = std::make_unique<QTimer>();
        QObject::connect(popup_answerer.get(), &QTimer::timeout, [this, answer] {
            for (QuestionPopupDialog* popup :
                { window->_reconfiguration_menu.data(), window->_custom_opentrack_deregistered_window.data() }) {
                if (popup == nullptr)
                    continue;
                // A popup shown again, or a new one made where a deleted one was, is a new question.
                if (!popup->isVisible()) {
                    answered_popups.erase(popup);
                    continue;
                }
                if (answered_popups.insert(popup).second) {
                    QObject::connect(popup, &QObject::destroyed, popup_answerer.get(),
                                     [this, popup] { answered_popups.erase(popup); });
                    popups_shown.push_back(popup->_text_label->text());
                    answer(popup);
                }
            }
        });
        popup_answerer->start(5);
    }

    // What hides or closes the settings window while it holds an edit is tested from one starting point, so that
    // the tests differ only in what comes then: a configured start in a tray, its quick-access window hidden as a
    // click elsewhere leaves it, and the settings window opened from there. Null, the failure said, where the
    // start did not end.
    SettingsDialog* open_settings_window_in_tray()
    {
        configure_camera_and_screen();
        make_window();
        if (!finish_configured_start()) {
            ADD_FAILURE() << "the configured start did not end";
            return nullptr;
        }
        window->system_tray_available = true;
        window->_trayMenu()->setSignalFocusOut(true);
        window->_trayMenu()->hide();
        SettingsDialog* dialog = window->_settingsDialog();
        window->_openAndShowSettingsDialog(false);
        return dialog;
    }

    // One unsaved edit on the tracker page, the gaze filtering a step above the stored amount, as its slider
    // gives it; answers the edited amount.
    std::int64_t make_unsaved_edit(SettingsDialog& dialog)
    {
        const std::int64_t edited = window->_getTrackerSettingsConfig().gaze_filtering_amount() + 1;
        const SettingsConfig reference = *dialog.referenceSettingsConfig();
        dialog._tracker_settings_widget->updateWithUserSettings(
            reference.tracker_settings()->with_gaze_filtering_amount(edited), *reference.hotkeys_settings());
        emit dialog._tracker_settings_widget->settingsModified();
        return edited;
    }

    // Notes the first question popup on screen modal over the program (the settings window's unsaved-changes
    // question, where a test closes it with an edit) in modal_question, and runs `answer` once. A question runs in
    // an exec() of its own, hence the poll; the answer runs out of the poll's slot, so that the waits in it run the
    // question's events. Polls until the test stops question_poll.
    void answer_modal_question(std::function<void()> answer)
    {
        question_poll = std::make_unique<QTimer>();
        QObject::connect(question_poll.get(), &QTimer::timeout, [this, answer] {
            auto* modal = qobject_cast<QuestionPopupDialog*>(QApplication::activeModalWidget());
            if (modal_question_asked || modal == nullptr || !modal->isVisible())
                return;
            modal_question_asked = true;
            modal_question = modal;
            QTimer::singleShot(0, window.get(), answer);
        });
        question_poll->start(5);
    }

    LogCapture log;
    std::unique_ptr<RecordingMainWindow> window;
    std::unique_ptr<QTimer> popup_answerer;
    std::set<QuestionPopupDialog*> answered_popups;
    std::vector<QString> popups_shown;   // the question of each popup answered, in order
    std::unique_ptr<QTimer> question_poll;
    QPointer<QuestionPopupDialog> modal_question;   // the one answer_modal_question found, while it lives
    bool modal_question_asked = false;
};

}   // namespace orvel_test
