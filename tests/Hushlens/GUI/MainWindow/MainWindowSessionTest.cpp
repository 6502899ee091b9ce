// Session lock, sleep and wake: the drivers-paused marker and the saved tracker states.
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/os_session_event_test_source.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowHardwareFixture.h"

namespace orvel_test {
namespace {

// Calibrate and EndCalibration: the tray's calibration, and its Esc; TrackerHotkey: the toggle-tracker hotkey.
enum class SessionEvent { Sleep, Wake, Lock, Unlock, Calibrate, EndCalibration, TrackerHotkey };

// The camera's starts during the step (ConnectionManager's own line), where the row names them.
const std::string CAMERA_START = "ConnectionManager: Going to start working devices";

struct SessionStep {
    SessionEvent event;
    bool tracker_on_after;
    bool drivers_paused_after;
    std::optional<int> camera_starts = std::nullopt;
};

struct SessionSequenceCase {
    const char* name;
    std::vector<SessionStep> steps;
};

class SessionSequenceTest : public MainWindowTest, public ::testing::WithParamInterface<SessionSequenceCase>
{
protected:
    // Delivered as logind would, through the backend's notifications manager; answers once the window's slot ran.
    bool deliver(SessionEvent event)
    {
        if (event == SessionEvent::Calibrate) {
            window->MainWindow::_onCalibrationButtonClicked();
            return window->_multiple_point_calibration_dialog != nullptr;
        }
        if (event == SessionEvent::EndCalibration) {
            window->_onUserClickedEscKeyOnCalibration();
            return process_until([&] { return window->_multiple_point_calibration_dialog == nullptr; });
        }
        if (event == SessionEvent::TrackerHotkey) {
            const bool was_on = window->_trayMenu()->isTrackerChecked();
            emit window->_toggleTrackerHotkeyPressed();   // as the hotkey's callback does, from the input thread
            return process_until([&] {
                return window->_trayMenu()->isTrackerChecked() != was_on
                    && window->_backend_manager->is_tracker_active_for_features_usage() != was_on;
            });
        }
        static const std::map<SessionEvent, std::string> slot_done = {
            { SessionEvent::Sleep, "MainWindow._onSystemSuspended: done" },
            { SessionEvent::Wake, "MainWindow._onSystemResumed: done" },
            { SessionEvent::Lock, "MainWindow._onSystemLock: done" },
            { SessionEvent::Unlock, "MainWindow._onSystemUnlock: done" },
        };
        const int before = log.count(slot_done.at(event));
        switch (event) {
        case SessionEvent::Sleep: OSSessionEventTestSource::deliver_prepare_for_sleep(true); break;
        case SessionEvent::Wake: OSSessionEventTestSource::deliver_prepare_for_sleep(false); break;
        case SessionEvent::Lock: OSSessionEventTestSource::deliver_session_lock(); break;
        case SessionEvent::Unlock: OSSessionEventTestSource::deliver_session_unlock(); break;
        default: break;
        }
        return process_until([&] { return log.count(slot_done.at(event)) > before; });
    }
};

TEST_P(SessionSequenceTest, TheTrackerFollowsTheSequence)
{
    configure_camera_and_screen();
    make_window();
    ASSERT_GT(OSSessionEventTestSource::registered_count(), 0u);
    // The deferred start applies the stored tracker setting: the user's switch comes after it.
    ASSERT_TRUE(process_until(
        [&] { return log.count("MainWindow._init_app_as_access_has_been_granted_and_show: done") > 0; }));
    window->_trayMenu()->setTrackerChecked(true);
    ASSERT_TRUE(process_until([&] { return window->_backend_manager->is_tracker_active_for_features_usage(); }));

    int index = 0;
    for (const SessionStep& step : GetParam().steps) {
        const int camera_starts_before = log.count(CAMERA_START);
        ASSERT_TRUE(deliver(step.event)) << "step " << index;
        EXPECT_EQ(window->_trayMenu()->isTrackerChecked(), step.tracker_on_after) << "step " << index;
        EXPECT_EQ(window->_backend_manager->are_drivers_paused(), step.drivers_paused_after) << "step " << index;
        if (step.camera_starts) {
            EXPECT_EQ(log.count(CAMERA_START) - camera_starts_before, *step.camera_starts) << "step " << index;
        }
        ++index;
    }
    EXPECT_TRUE(window->_stashed_tracker_active_state.empty());
    window->_trayMenu()->hide();
}

INSTANTIATE_TEST_SUITE_P(Sequences, SessionSequenceTest,
    ::testing::Values(
        SessionSequenceCase { "SleepWakeUnlocked",
            { { SessionEvent::Sleep, false, true }, { SessionEvent::Wake, true, false } } },
        SessionSequenceCase { "LockSleepWakeLockedUnlock",
            { { SessionEvent::Lock, true, false }, { SessionEvent::Sleep, false, true },
                { SessionEvent::Wake, false, false }, { SessionEvent::Unlock, true, false } } },
        SessionSequenceCase { "LockUnlock", { { SessionEvent::Lock, true, false }, { SessionEvent::Unlock, true, false } } },
        // Pressed at the lock screen: the switch follows, the camera stays shut until the unlock opens it once.
        SessionSequenceCase { "LockTrackerHotkeyUnlock",
            { { SessionEvent::Lock, true, false, 0 }, { SessionEvent::TrackerHotkey, false, false, 0 },
                { SessionEvent::TrackerHotkey, true, false, 0 }, { SessionEvent::Unlock, true, false, 1 } } },
        SessionSequenceCase { "TwoSleeps",
            { { SessionEvent::Sleep, false, true }, { SessionEvent::Sleep, false, true },
                { SessionEvent::Wake, true, false } } },
        SessionSequenceCase { "WakeWithoutSleep", { { SessionEvent::Wake, true, false } } },
        // Each feature that switched the tracker off gives it back only when the last of them ends.
        SessionSequenceCase { "CalibrationSleepWakeEnd",
            { { SessionEvent::Calibrate, false, false }, { SessionEvent::Sleep, false, true },
                { SessionEvent::Wake, false, false }, { SessionEvent::EndCalibration, true, false } } },
        SessionSequenceCase { "LockSleepWakeLockedCalibrationUnlockEnd",
            { { SessionEvent::Lock, true, false }, { SessionEvent::Sleep, false, true },
                { SessionEvent::Wake, false, false }, { SessionEvent::Calibrate, false, false },
                { SessionEvent::Unlock, false, false }, { SessionEvent::EndCalibration, true, false } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HardwareMainWindowTest, ASecondSleepNeitherStashesNorTouchesThePreviews)
{
    configure_camera_and_screen();
    make_hardware_window();
    switch_tracker(true);
    window->_onSystemSuspended();
    ASSERT_EQ(window->_stashed_tracker_active_state, (std::vector<bool> { true }));
    settings_camera_widgets()->enableVideoPreview(true);

    window->_onSystemSuspended();
    EXPECT_EQ(window->_stashed_tracker_active_state, (std::vector<bool> { true }));
    EXPECT_TRUE(settings_camera_widgets()->isVideoPreviewEnabled());
    EXPECT_EQ(log.count("MainWindow._onSystemSuspended: no action because the drivers are already paused"), 1);
    window->_trayMenu()->hide();
}

TEST_F(HardwareMainWindowTest, SleepStopsThePreviewsAndTheWakeLeavesThemOff)
{
    configure_camera_and_screen();
    make_hardware_window();
    ASSERT_TRUE(window->_backend_manager->request_data_for_consumer(BackendDataConsumer::VideoPreviewFeed, true));
    for (CameraConfigurationWidgets* widgets : { settings_camera_widgets(), quick_setup_camera_widgets() })
        widgets->enableVideoPreview(true);

    window->_onSystemSuspended();
    window->_onSystemResumed(false);

    for (CameraConfigurationWidgets* widgets : { settings_camera_widgets(), quick_setup_camera_widgets() })
        EXPECT_FALSE(widgets->isVideoPreviewEnabled());
    EXPECT_FALSE(
        window->_backend_manager->has_already_requested_data_for_consumer(BackendDataConsumer::VideoPreviewFeed));
}

TEST_F(HardwareMainWindowTest, AWakeWithoutAHandledSleepSelectsNothingAgain)
{
    configure_camera_and_screen();
    make_hardware_window();
    window->_stashed_tracker_active_state = { true };
    const std::size_t before = window->count("_updateSelectedCameraAndScreenInBackendManager");
    window->_onSystemResumed(false);
    EXPECT_EQ(window->count("_updateSelectedCameraAndScreenInBackendManager"), before);
    EXPECT_EQ(window->_stashed_tracker_active_state, (std::vector<bool> { true }));
}

// A sleep during a calibration, or a calibration during a sleep, must give the user's switch back once both end.
TEST_F(HardwareMainWindowTest, CalibrationThenSleepThenWakeThenCloseGivesTheTrackerBack)
{
    configure_camera_and_screen();
    make_hardware_window();
    switch_tracker(true);
    window->MainWindow::_onCalibrationButtonClicked();
    ASSERT_NE(window->_multiple_point_calibration_dialog.data(), nullptr);
    window->_onSystemSuspended();
    window->_onSystemResumed(false);
    EXPECT_FALSE(window->_trayMenu()->isTrackerChecked());   // the calibration still runs

    window->_onUserClickedEscKeyOnCalibration();
    EXPECT_TRUE(window->_trayMenu()->isTrackerChecked());
    EXPECT_TRUE(window->_backend_manager->is_tracker_active_for_features_usage());
    EXPECT_TRUE(window->_stashed_tracker_active_state.empty());
    window->_trayMenu()->hide();
}

TEST_F(HardwareMainWindowTest, SleepThenCalibrationThenWakeThenCloseGivesTheTrackerBack)
{
    configure_camera_and_screen();
    make_hardware_window();
    switch_tracker(true);
    window->_onSystemSuspended();
    window->MainWindow::_onCalibrationButtonClicked();
    ASSERT_NE(window->_multiple_point_calibration_dialog.data(), nullptr);
    window->_onSystemResumed(false);

    window->_onUserClickedEscKeyOnCalibration();
    EXPECT_TRUE(window->_trayMenu()->isTrackerChecked());
    EXPECT_TRUE(window->_stashed_tracker_active_state.empty());
    window->_trayMenu()->hide();
}

// Two reasons to hold the hotkeys back: the quick setup's unblock must not lift the lock's.
TEST_F(HardwareMainWindowTest, TheLockHoldsTheHotkeysBackUntilTheUnlock)
{
    configure_camera_and_screen();
    make_hardware_window();
    window->_onSystemLock();
    window->_onQuickSetupEnableHotkeysRequested(true);
    EXPECT_TRUE(window->_hotkeys_manager->callbacks_blocked_by_session_lock());
    window->_onSystemUnlock();
    EXPECT_FALSE(window->_hotkeys_manager->callbacks_blocked_by_session_lock());
    window->_trayMenu()->hide();
}

TEST_F(HardwareMainWindowTest, TheLockOnlyLogs)
{
    configure_camera_and_screen();
    make_hardware_window();
    switch_tracker(true);
    window->_onSystemLock();
    EXPECT_TRUE(window->_trayMenu()->isTrackerChecked());
    EXPECT_EQ(log.count("MainWindow._onSystemLock: start"), 1);
    EXPECT_EQ(log.count("MainWindow._onSystemLock: done"), 1);
    window->_trayMenu()->hide();
}

}   // namespace
}   // namespace orvel_test
