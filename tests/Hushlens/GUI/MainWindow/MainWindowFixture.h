#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <corvane/graphics_effects/recording_graphics_effects.h>

#include "Common/Backend/screen_manager.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/AppPrepare.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/MainWindow.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppVariantOrvelStandalone.h"
#include "Hushlens/Variant/Tandel/AppVariantPrepare.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {

inline constexpr char SYNTHETIC_WEBCAM_GUID[] = "SYN-WEBCAM-0001";

// Records, in order, the overridable steps and appliers it runs; each runs the base step too.
class RecordingMainWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;

    std::vector<std::string> calls;
    std::vector<std::pair<std::string, bool>> slot_threads;   // slot name, ran on the GUI thread

    void record(const std::string& name) { calls.push_back(name); }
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
};

// Each test in a scratch home with the variant loaded, the settings store in the user folder, no graphics
// effects unless a test installs them, and a fresh decision about them.
class MainWindowTest : public ScratchHomeTest
{
protected:
    void SetUp() override
    {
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
    }
    void TearDown() override
    {
        window.reset();
        MainWindow::set_construction_step_hook_for_testing({});
        corvane::graphics_effects::install_graphics_effects_module_for_testing(std::nullopt);
        _reset_graphics_effects_decision_for_testing();
        UserSettingsManager::reset_for_testing();
        UserFolderManager::reset_for_testing();
        ScreenManager::set_device_id_lookup_for_testing({});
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

    RecordingMainWindow& make_window(bool start_minimized = false)
    {
        window = std::make_unique<RecordingMainWindow>(ConfigIni {}, store(), start_minimized);
        window->initialize();
        return *window;
    }

    // Runs the GUI thread's events until the condition holds or 10 s passed; answers the condition.
    static bool process_until(const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    // Runs what is queued now (posted events, zero-delay timers) without waiting for anything new.
    static void process_posted()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Runs `body` on a thread of its own and waits for it.
    static void on_worker(const std::function<void()>& body) { std::thread(body).join(); }

    LogCapture log;
    std::unique_ptr<RecordingMainWindow> window;
};

}   // namespace orvel_test
