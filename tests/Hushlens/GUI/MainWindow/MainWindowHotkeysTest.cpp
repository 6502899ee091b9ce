// The hotkey actions: presses from the input thread, the GUI-thread slots and the pointer-jump callbacks.
#include <thread>

#include <corvane/input/scripted_detector.h>

#include "Common/Backend/mouse_jump_manager.h"
#include "Common/GUI/MultiScreenPointerWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Hushlens/Backend/backend_components.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

// A result server with the game camera's pause: one paused state, and the recentres the zeroed pause asked for.
class PausableResultServerForHotkeysTest : public TrackingResultServerPort
{
public:
    bool paused = false;
    int recentres = 0;

    void toggle_sim_game_camera_paused() override { paused = !paused; }
    void toggle_sim_game_camera_paused_to_zero() override
    {
        toggle_sim_game_camera_paused();
        if (paused)
            ++recentres;
    }

    void set_sdk_launch_methods(const std::vector<corvane::network::SdkLaunchMethod>&) override { }
    void set_sdk_runtime_variants(const std::vector<corvane::network::SdkRuntimeVariant>&) override { }
    void start_listening_api_requests(AutoStartClientRequestCallback, RecenterRequestedCallback) override { }
    void set_game_camera_output_configuration(bool, bool, int) override { }
    void start_freetrack_output() override { }
    void stop_freetrack_output() override { }
    void set_sensitivity_parameters(const InGameCameraSensitivities&) override { }
    bool start() override { return true; }
    void stop() override { }
    void send_update(const TrackingInfo&) override { }
    void update_screen_infos(const ScreenInfosPtr&) override { }
    void set_filter_diff_to_cutoff_freq_map_override(const std::optional<SimGameCameraCurveMappingParams>&) override { }
    void set_capturing_sim_game_camera_center_pose(bool) override { }
};

// The scripted input devices in place of the system's, for one test.
struct ScriptedInputDevices {
    ScriptedInputDevices()
    {
        corvane::input::testing::reset();
        corvane::input::testing::use_scripted_backend(true);
    }
    ~ScriptedInputDevices()
    {
        corvane::input::testing::wait_idle();
        corvane::input::testing::reset();
    }
};

int _register_calls_for(int detection_id)
{
    int found = 0;
    for (const corvane::input::testing::DetectorCall& call : corvane::input::testing::calls())
        found += call.op == "register" && call.id == detection_id ? 1 : 0;
    return found;
}

TEST_F(MainWindowTest, InputDevicesThatRefuseBindingsLeaveTheProgramRunningAndTheBindingsStored)
{
    const ScriptedInputDevices devices;
    make_window();
    process_posted();
    const HotkeySpecification key_a { GameInputDeviceKind::Keyboard, 30 << 16 };
    const int tracker_id = toInt(HotkeyActionId::TOGGLE_TRACKER) * MAX_BINDINGS_PER_ACTION;
    const HotkeysSettingsConfig edited = window->_getHotkeysSettingsConfig().with_toggle_tracker_hotkeys(
        HotkeyActionHotkeys(key_a, HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION));
    const auto save = [&](const HotkeysSettingsConfig& hotkeys) {
        window->_onSaveModifiedSettings(SettingsConfig(std::nullopt, std::nullopt, hotkeys, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt));
    };

    corvane::input::testing::set_register_throws(true);
    corvane::input::testing::clear_calls();
    EXPECT_NO_THROW(save(edited));
    // Each refusal is logged, and the actions after it were still offered to the devices.
    EXPECT_GE(log.count("MainWindow._updateHotkeys: the hotkeys of action"), 1);
    EXPECT_EQ(log.count("the hotkeys of action " + std::to_string(toInt(HotkeyActionId::TOGGLE_TRACKER))
                  + " cannot be registered: HotkeysDetector.register_hotkey: scripted failure"),
        1);
    EXPECT_EQ(_register_calls_for(tracker_id), 1);
    EXPECT_EQ(window->_getHotkeysSettingsConfig().toggle_tracker_hotkeys().hotkey_1(), key_a);

    // Once the devices take bindings again, the next registration binds the stored one.
    corvane::input::testing::set_register_throws(false);
    corvane::input::testing::clear_calls();
    window->_updateHotkeys();
    EXPECT_EQ(_register_calls_for(tracker_id), 1);
    window.reset();   // its detector goes before the script does
}

TEST_F(MainWindowTest, SeveralPrivacyPressesBeforeTheGuiThreadRunsToggleOnce)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    on_worker([&] {
        for (int i = 0; i < 5; ++i)
            window->_onPrivacyViewHotkeyPressedCallback();
    });
    process_posted();
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::PrivacyViewEnabled));
    EXPECT_TRUE(window->_trayMenu()->_toggle_privacy_view->isChecked());
    EXPECT_EQ(window->count("_onPrivacyGuardToggledOnTrayMenu"), 1u);
    EXPECT_FALSE(window->_privacy_view_toggling_in_progress.load());
    // The next press after the first has been handled toggles again.
    on_worker([&] { window->_onPrivacyViewHotkeyPressedCallback(); });
    process_posted();
    EXPECT_FALSE(main_window_store::stored_bool(store(), UserSettingsManager::PrivacyViewEnabled));
}

TEST_F(MainWindowTest, APrivacyPressThatFindsTheSwitchShowingTheNewValueStoresWithoutAnnouncing)
{
    make_window();
    process_posted();
    const QSignalBlocker quiet(window->_trayMenu());
    window->_trayMenu()->_toggle_privacy_view->setChecked(true);   // the switch already shows "on"
    window->calls.clear();
    window->_onPrivacyViewHotkeyPressed();
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::PrivacyViewEnabled));
    EXPECT_EQ(window->count("_onPrivacyGuardToggledOnTrayMenu"), 0u);
    EXPECT_EQ(window->count("_toastNotifyPrivacyViewEnabled"), 0u);
}

TEST_F(MainWindowTest, TheOpenTrayActionTogglesTheTrayMenu)
{
    make_window();
    process_posted();
    window->_trayMenu()->hide();
    on_worker([&] { emit window->_openTrayHotkeyPressed(); });
    process_posted();
    EXPECT_TRUE(window->_trayMenu()->isVisible());
    on_worker([&] { emit window->_openTrayHotkeyPressed(); });
    process_posted();
    EXPECT_FALSE(window->_trayMenu()->isVisible());
}

TEST_F(MainWindowTest, TheTwoGameCameraPauseActionsShareOnePausedState)
{
    make_window();
    process_posted();
    auto server = std::make_shared<PausableResultServerForHotkeysTest>();
    window->_backend_manager->set_tracking_result_server_for_testing(server);
    window->_onToggleInGameCameraActiveHotkeyPressed();
    EXPECT_TRUE(server->paused);
    EXPECT_EQ(server->recentres, 0);
    window->_onToggleInGameCameraZeroedHotkeyPressed();
    EXPECT_FALSE(server->paused) << "the other action resumes";
    EXPECT_EQ(server->recentres, 0);
    window->_onToggleInGameCameraZeroedHotkeyPressed();
    EXPECT_TRUE(server->paused);
    EXPECT_EQ(server->recentres, 1) << "only a pause of the zeroed action recentres";
}

TEST_F(MainWindowTest, GameCameraActionsWithoutAResultServerDoNothing)
{
    make_window();
    process_posted();
    window->_backend_manager->set_tracking_result_server_for_testing(nullptr);
    window->_onToggleInGameCameraActiveHotkeyPressed();
    window->_onToggleInGameCameraZeroedHotkeyPressed();
    SUCCEED();
}

TEST_F(MainWindowTest, TheOverlayActionFlipsOnlyTheTraysOverlaySwitch)
{
    store().setProperty(UserSettingsManager::PrivacyViewEnabled, orvel_json::Value(true));
    make_window();
    process_posted();
    window->calls.clear();
    window->_onToggleEyeTrackingOverlayHotkeyPressed();
    EXPECT_TRUE(window->_trayMenu()->isGazeOverlayChecked());
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::GazeOverlayEnabled));
    EXPECT_EQ(window->count("_onGazeOverlayToggledOnTrayMenu"), 1u);
    EXPECT_EQ(window->count("_onPrivacyGuardToggledOnTrayMenu"), 0u);
}

TEST_F(MainWindowTest, EyeAndHeadActionsBeforeTheDialogExistsDoNothingAfterwardsFlipThePage)
{
    RecordingMainWindow unbuilt(ConfigIni {}, store());
    unbuilt._onToggleInGameCameraEyeTrackingEnabledHotkeyPressed();
    unbuilt._onToggleInGameCameraHeadTrackingEnabledHotkeyPressed();

    make_window();
    InGameCameraSettingsWidget& page = *window->_settingsDialog()->_in_game_camera_settings_widget;
    const bool eye = page.isEyeTrackingResponseEnabled();
    const bool head = page.isHeadTrackingResponseEnabled();
    window->_onToggleInGameCameraEyeTrackingEnabledHotkeyPressed();
    window->_onToggleInGameCameraHeadTrackingEnabledHotkeyPressed();
    EXPECT_EQ(page.isEyeTrackingResponseEnabled(), !eye);
    EXPECT_EQ(page.isHeadTrackingResponseEnabled(), !head);
}

TEST_F(MainWindowTest, TheTrackerHotkeyAndTheTrayIconEntryBehaveAlike)
{
    make_window();
    process_posted();
    // Unconfigured, the tracker cannot start: each switch-on raises the reconfiguration popup, answered Ignore.
    answer_popups([](QuestionPopupDialog* popup) { popup->_left_button->click(); });
    window->calls.clear();
    on_worker([&] { emit window->_toggleTrackerHotkeyPressed(); });
    process_posted();
    const std::vector<std::string> by_hotkey = window->calls;
    process_until([&] { return !window->_reconfiguration_menu; });
    window->_trayMenu()->setTrackerChecked(false);
    process_until([&] { return !window->_reconfiguration_menu; });
    window->calls.clear();
    emit window->_tray_icon->ToggleTrackerRequested();
    process_posted();
    ASSERT_FALSE(by_hotkey.empty());
    EXPECT_EQ(by_hotkey.front(), "_onTrackerActivationStateChanged(true)");
    EXPECT_EQ(window->calls.front(), "_onTrackerActivationStateChanged(true)");
}

TEST_F(MainWindowTest, ThePointerCallbacksAnswerWhatTheCloneWidgetAnswers)
{
    make_window();
    process_posted();
    EXPECT_EQ(window->_onMultiScreenMouseIsAboutToJump(),
        window->_multiScreenPointerWidget()->update_for_upcoming_mouse_position());
    window->_onMultiScreenMouseJumped();
    SUCCEED();
}

TEST_F(MainWindowTest, TheWarpActionArmsAJumpOnlyWhenWarpingIsOn)
{
    make_window();
    process_posted();
    window->_onMouseWarpHotkeyPressed();   // warping off: nothing is armed
    EXPECT_FALSE(window->_mouse_jump_manager->jump_to_gaze_armed());
    window->_mouse_jump_manager->set_mouse_jump_to_gaze_enabled(true, false);
    on_worker([&] { emit window->_mouseWarpHotkeyPressed(); });
    process_posted();
    EXPECT_TRUE(window->_mouse_jump_manager->jump_to_gaze_armed());
}

}   // namespace
}   // namespace orvel_test
