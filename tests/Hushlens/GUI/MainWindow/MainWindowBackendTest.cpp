// The backend manager's connections and the tracking-result mailbox with its routing.
#include <QThread>

#include <atomic>

#include "Common/Backend/mouse_jump_manager.h"
#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

constexpr char WIRING_GUID[] = "WIRING-TEST-DEVICE";

bool _on_gui_thread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Every slot the backend reaches records its name and whether it ran on the GUI thread.
class WiringWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;

    std::vector<std::pair<std::string, bool>> slots_run() const
    {
        std::lock_guard held(_record_lock);
        return _slots_run;
    }

    // The camera layer publishes its own lists and connections meanwhile: only the test's device counts.
    void _onDevicesUpdated(const DevicesInfo& devices_info) override
    {
        if (!devices_info.list().empty() && devices_info.list().front().descriptor().guid == WIRING_GUID)
            _record("_onDevicesUpdated");
    }
    void _onDeviceConnection(const DeviceInfo& device) override
    {
        if (device.descriptor().guid == WIRING_GUID)
            _record("_onDeviceConnection");
    }
    void _onDeviceRuntimeConfigurationFailure(const DeviceInfo&, DeviceFailureType) override
    {
        _record("_onDeviceRuntimeConfigurationFailure");
    }
    void _onPreviewDeviceNewFrameCallback(const DeviceFramePtr&) override
    {
        _record("_onPreviewDeviceNewFrameCallback");
        emit _previewDeviceRgb24FrameAvailableToProcess();
    }
    void _onPreviewDeviceFrameAvailableToProcess() override { _record("_onPreviewDeviceFrameAvailableToProcess"); }
    void _onPreviewDeviceRuntimeConfigurationFailure(const DeviceInfo&, DeviceFailureType) override
    {
        _record("_onPreviewDeviceRuntimeConfigurationFailure");
    }
    void _onPreviewDeviceDisconnection(const DeviceInfo&) override { _record("_onPreviewDeviceDisconnection"); }
    void _onDeviceDisconnection(const DeviceInfo&) override { _record("_onDeviceDisconnection"); }
    void _onTrackingResultCallback(const TrackingInfo&) override
    {
        _record("_onTrackingResultCallback");
        emit _trackingInfoAvailableToProcess();
    }
    void _onTrackingInfoAvailableToProcess() override { _record("_onTrackingInfoAvailableToProcess"); }
    void _processCameraPreviewRequest() override { _record("_processCameraPreviewRequest"); }
    void _onDeviceUsageChanged(DeviceUsage) override { _record("_onDeviceUsageChanged"); }
    void _updateToCurrentScreenConfiguration(const ScreenInfos&) override
    {
        _record("_updateToCurrentScreenConfiguration");
    }
    void _onCalibrationStateChanged(const CalibrationInfo&) override { _record("_onCalibrationStateChanged"); }
    void _onSystemLock() override { _record("_onSystemLock"); }
    void _onSystemUnlock() override { _record("_onSystemUnlock"); }
    void _onSystemSuspended() override { _record("_onSystemSuspended"); }
    void _onSystemResumed(bool) override { _record("_onSystemResumed"); }
    void _onPresenceDetectionCountdown(double, PersonPresenceStatus) override
    {
        _record("_onPresenceDetectionCountdown");
    }
    void _onNetworkTrackerConnectionChanged(bool) override { _record("_onNetworkTrackerConnectionChanged"); }

    void clear()
    {
        std::lock_guard held(_record_lock);
        _slots_run.clear();
    }

private:
    void _record(const std::string& name)
    {
        std::lock_guard held(_record_lock);
        _slots_run.emplace_back(name, _on_gui_thread());
    }

    mutable std::mutex _record_lock;
    std::vector<std::pair<std::string, bool>> _slots_run;
};

DeviceInfo _device()
{
    return DeviceInfo(DeviceDescriptor { Driver::V4L2_WEBCAM, 0, "Wiring Test Device", WIRING_GUID }, {});
}

CalibrationInfo _calibration_info()
{
    return CalibrationInfo(
        CalibrationData(0, ScreenCalibrationInput(0, 0, 10, 20), false, CalibrationPointState::Shown, false, 0, 1),
        CalibrationStatus::ShowPoint, std::nullopt);
}

TEST_F(MainWindowTest, TheTwentyConnectionsRunOnTheirThreads)
{
    WiringWindow wiring(ConfigIni {}, store());
    wiring.initialize();
    process_posted();   // what the construction posted itself
    wiring.clear();
    BackendManager* backend = wiring._backend_manager.get();
    on_worker([&] {
        emit backend->DevicesHaveUpdated(DevicesInfo({ _device() }));
        emit backend->DeviceHasConnected(_device());
        emit backend->DeviceHasRuntimeFailure(_device(), DeviceFailureType::STREAM_ERROR);
        emit backend->PreviewDeviceHasNewFrame(DeviceFramePtr {});
        emit backend->PreviewDeviceHasRuntimeFailure(_device(), DeviceFailureType::DISCONNECTION);
        emit backend->PreviewDeviceHasDisconnected(_device());
        emit backend->DeviceHasDisconnected(_device());
        emit backend->TrackingResultUpdate(TrackingInfo(0, {}, TrackingEvent {}, 0));
        emit wiring._cameraPreviewRequestToProcess();
        emit backend->DeviceUsageChanged(DeviceUsage::DevicesOpen);
        emit backend->ScreenStatusChanged(ScreenInfos::get_invalid_configuration());
        emit backend->CalibrationStateChanged(_calibration_info());
        emit backend->SystemLock();
        emit backend->SystemUnlock();
        emit backend->SystemSuspended();
        emit backend->SystemResumed(true);
        emit backend->remainingTimeBeforeLockBelowThresholdReached(2.5, PersonPresenceStatus::LostForMoreThanDuration);
        emit backend->NetworkTrackerConnectionChanged(true);
    });
    // The two direct ones ran on the worker, before anything reached the GUI thread.
    const std::vector<std::pair<std::string, bool>> on_worker_thread = wiring.slots_run();
    EXPECT_EQ(on_worker_thread,
        (std::vector<std::pair<std::string, bool>> {
            { "_onPreviewDeviceNewFrameCallback", false }, { "_onTrackingResultCallback", false } }));
    process_posted();
    const std::vector<std::pair<std::string, bool>> expected = {
        { "_onPreviewDeviceNewFrameCallback", false },
        { "_onTrackingResultCallback", false },
        { "_onDevicesUpdated", true },
        { "_onDeviceConnection", true },
        { "_onDeviceRuntimeConfigurationFailure", true },
        { "_onPreviewDeviceFrameAvailableToProcess", true },
        { "_onPreviewDeviceRuntimeConfigurationFailure", true },
        { "_onPreviewDeviceDisconnection", true },
        { "_onDeviceDisconnection", true },
        { "_onTrackingInfoAvailableToProcess", true },
        { "_processCameraPreviewRequest", true },
        { "_onDeviceUsageChanged", true },
        { "_updateToCurrentScreenConfiguration", true },
        { "_onCalibrationStateChanged", true },
        { "_onSystemLock", true },
        { "_onSystemUnlock", true },
        { "_onSystemSuspended", true },
        { "_onSystemResumed", true },
        { "_onPresenceDetectionCountdown", true },
        { "_onNetworkTrackerConnectionChanged", true },
    };
    std::vector<std::pair<std::string, bool>> after = wiring.slots_run();
    // Construction's own screen update ran before the emissions.
    after.erase(std::remove(after.begin(), after.end(),
                    std::pair<std::string, bool> { "_updateToCurrentScreenConfiguration", true }),
        after.end());
    std::vector<std::pair<std::string, bool>> expected_without_screen = expected;
    expected_without_screen.erase(std::remove(expected_without_screen.begin(), expected_without_screen.end(),
                                      std::pair<std::string, bool> { "_updateToCurrentScreenConfiguration", true }),
        expected_without_screen.end());
    EXPECT_EQ(after, expected_without_screen);
}

TEST_F(MainWindowTest, TheCountdownIsDeliveredDirectlyOnTheGuiThread)
{
    WiringWindow wiring(ConfigIni {}, store());
    wiring.initialize();
    emit wiring._backend_manager->remainingTimeBeforeLockBelowThresholdReached(1.0, PersonPresenceStatus::Unknown);
    // Automatic: an emission on the GUI thread runs the slot at once.
    EXPECT_EQ(wiring.slots_run().back(), (std::pair<std::string, bool> { "_onPresenceDetectionCountdown", true }));
}

struct DriversCase {
    const char* name;
    const char* system_name;
    std::vector<Driver> drivers;
};

class CameraDriversTest : public ::testing::TestWithParam<DriversCase>
{
};

TEST_P(CameraDriversTest, EachSystemActivatesThePhoneAndItsWebcamDrivers)
{
    EXPECT_EQ(_camera_drivers_to_activate(GetParam().system_name), GetParam().drivers);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraDriversTest,
    ::testing::Values(DriversCase { "Linux", "Linux", { Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM } },
        DriversCase { "MacOS", "Darwin", { Driver::NETWORK_DEVICE, Driver::AVFOUNDATION_WEBCAM } },
        DriversCase {
            "Windows", "Windows", { Driver::NETWORK_DEVICE, Driver::ADVANCED_WEBCAM, Driver::DIRECTSHOW_WEBCAM } }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- mailbox ----

// Privacy view and window switcher that write their gaze calls into one list; the main-screen call can run a hook.
struct GazeCalls {
    std::vector<std::string> calls;
    std::function<void()> on_main_screen_gaze;
};

class RecordingPrivacyView : public corvane::graphics_effects::DesktopOverlayGazeEffect
{
public:
    explicit RecordingPrivacyView(GazeCalls& calls)
        : _calls(calls)
    {
    }
    void start() override { }
    void stop() override { }
    void set_ellipse_view(int, int) override { }
    void set_rectangle_view(int, int, int, int) override { }
    void set_window_view() override { }
    void set_blur_effect() override { }
    void set_blur_effect_std(double) override { }
    void set_darken_effect() override { }
    void set_darken_effect_opacity(double) override { }
    void set_view_shape_blur_std(double) override { }
    void update_main_screen_gaze_info(bool lost, double x, double y) override
    {
        _calls.calls.push_back("main(" + std::string(lost ? "lost" : "seen") + ", " + std::to_string(int(x)) + ", "
            + std::to_string(int(y)) + ")");
        if (_calls.on_main_screen_gaze)
            _calls.on_main_screen_gaze();
    }
    void update_secondary_screen_gaze_info(int position, bool lost) override
    {
        _calls.calls.push_back("secondary(" + std::to_string(position) + ", " + (lost ? "lost" : "seen") + ")");
    }

private:
    GazeCalls& _calls;
};

class RecordingSwitcher : public corvane::graphics_effects::WindowSwitchingGazeEffect
{
public:
    explicit RecordingSwitcher(GazeCalls& calls)
        : _calls(calls)
    {
    }
    void set_minimum_time_gazed_at_window_to_change_focus_in_ms(int) override { }
    void start() override { }
    void stop() override { }
    void update_screen(const corvane::graphics_effects::Screen&) override { }
    void update_gaze_info(bool lost, double x, double y) override
    {
        _calls.calls.push_back("switcher(" + std::string(lost ? "lost" : "seen") + ", " + std::to_string(int(x)) + ", "
            + std::to_string(int(y)) + ")");
    }

private:
    GazeCalls& _calls;
};

struct GazeEntry {
    bool lost;
    double x;
    double y;
};

TrackingInfo _tracking_info(
    std::vector<GazeEntry> gaze, int main_screen_idx, std::vector<int> secondary = {}, bool with_person = true)
{
    TrackingEvent event;
    event.timestamp = 1.5;
    if (with_person) {
        corvane::oculith::TrackedPerson person;
        person.tracking_info.head_pose.is_lost = false;
        for (const GazeEntry& entry : gaze) {
            ScreenGazeInfo info;
            info.is_lost = entry.lost;
            info.x_unclipped = entry.x;
            info.y_unclipped = entry.y;
            person.tracking_info.screen_gaze.push_back(info);
        }
        event.people.push_back(person);
    }
    return TrackingInfo(main_screen_idx, std::move(secondary), event, main_screen_idx);
}

class MailboxTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Logger::ENABLE_DEBUG_FRAME_LOG = true;
        make_window();
        process_posted();
        QObject::connect(
            window.get(), &MainWindow::_trackingInfoAvailableToProcess, window.get(), [this] { ++wake_ups; },
            Qt::DirectConnection);
    }
    void TearDown() override
    {
        Logger::ENABLE_DEBUG_FRAME_LOG = false;
        MainWindowTest::TearDown();
    }

    void install_effects()
    {
        window->_privacy_guard = std::make_unique<RecordingPrivacyView>(gaze);
        window->_window_switcher = std::make_unique<RecordingSwitcher>(gaze);
    }

    std::atomic<int> wake_ups { 0 };
    GazeCalls gaze;
};

TEST_F(MailboxTest, TwoDepositsWakeOnceAndTheNewestIsRouted)
{
    install_effects();
    on_worker([&] {
        window->_onTrackingResultCallback(_tracking_info({ { false, 10, 20 } }, 0));
        window->_onTrackingResultCallback(_tracking_info({ { false, 30, 40 } }, 0));
    });
    EXPECT_EQ(wake_ups.load(), 1);
    EXPECT_EQ(log.count("MainWindow._onTrackingResultCallback: Queuing TrackingInfo"), 1);
    EXPECT_EQ(log.count("MainWindow._onTrackingResultCallback: TrackingInfo was queued already"), 1);
    process_posted();
    EXPECT_EQ(gaze.calls, (std::vector<std::string> { "main(seen, 30, 40)", "switcher(seen, 30, 40)" }));
    EXPECT_FALSE(window->_latest_tracking_info.has_value());
}

TEST_F(MailboxTest, ADepositDuringRoutingWakesAgain)
{
    install_effects();
    gaze.on_main_screen_gaze = [this] {
        gaze.on_main_screen_gaze = nullptr;
        on_worker([&] { window->_onTrackingResultCallback(_tracking_info({ { false, 50, 60 } }, 0)); });
    };
    window->_onTrackingResultCallback(_tracking_info({ { false, 10, 20 } }, 0));
    process_posted();
    EXPECT_EQ(wake_ups.load(), 2);
    EXPECT_EQ(gaze.calls,
        (std::vector<std::string> {
            "main(seen, 10, 20)", "switcher(seen, 10, 20)", "main(seen, 50, 60)", "switcher(seen, 50, 60)" }));
}

TEST_F(MailboxTest, TheWakeUpIsPostedWithTheMailboxUnlocked)
{
    std::vector<bool> free_at_wake_up;
    QObject::connect(
        window.get(), &MainWindow::_trackingInfoAvailableToProcess, window.get(),
        [&] { free_at_wake_up.push_back(free_for_another_thread(window->_tracking_info_lock)); }, Qt::DirectConnection);
    on_worker([&] { window->_onTrackingResultCallback(_tracking_info({ { false, 10, 20 } }, 0)); });
    EXPECT_EQ(free_at_wake_up, (std::vector<bool> { true }));
    EXPECT_TRUE(window->_latest_tracking_info.has_value());
}

TEST_F(MailboxTest, AWakeUpWithoutARecordIsIgnored)
{
    window->_onTrackingInfoAvailableToProcess();
    EXPECT_EQ(log.count("MainWindow._onTrackingInfoAvailableToProcess: None tracking info. Returning"), 1);
}

struct RoutingCase {
    const char* name;
    std::vector<GazeEntry> gaze;
    int main_screen_idx;
    std::vector<int> secondary;
    bool with_person;
    bool with_effects;
    bool overlay_switch_on;
    std::vector<std::string> effect_calls;
    int mouse_jump_updates;
    bool overlay_centre_moved;
};

class RoutingTest : public MailboxTest, public ::testing::WithParamInterface<RoutingCase>
{
};

TEST_P(RoutingTest, RoutesTheRecordToWhatIsThere)
{
    const RoutingCase& c = GetParam();
    if (c.with_effects)
        install_effects();
    window->_gazeOverlay()->changeScreen(QGuiApplication::primaryScreen(), false);
    window->_gazeOverlay()->setCenter(1, 1, false);
    if (c.overlay_switch_on)
        window->_trayMenu()->updateWithUserSettings(
            window->_getTraySettingsConfig(window->_getFeaturesEnabledConfig().with_gaze_overlay_enabled(true)));
    const std::optional<QPointF> centre_before = window->_gazeOverlay()->bubbleCenter();
    const int updates_before = window->_mouse_jump_manager->update_count();
    window->_onTrackingResultCallback(_tracking_info(c.gaze, c.main_screen_idx, c.secondary, c.with_person));
    process_posted();
    EXPECT_EQ(gaze.calls, c.effect_calls);
    EXPECT_EQ(window->_mouse_jump_manager->update_count() - updates_before, c.mouse_jump_updates);
    EXPECT_EQ(window->_gazeOverlay()->bubbleCenter() != centre_before, c.overlay_centre_moved);
    if (!c.with_person || c.gaze.empty()) {
        EXPECT_EQ(log.count("MainWindow._onTrackingInfoAvailableToProcess: no person was found"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutingTest,
    ::testing::Values(RoutingCase { "NoPerson", {}, 0, {}, false, true, true, {}, 0, false },
        RoutingCase { "EmptyGazeList", {}, 0, {}, true, true, true, {}, 0, false },
        RoutingCase { "MainIndexInvalid", { { false, 5, 6 } }, -1, { 0 }, true, true, true,
            { "main(lost, 0, 0)", "secondary(0, seen)" }, 1, false },
        RoutingCase {
            "MainIndexEqualsLength", { { false, 5, 6 } }, 1, {}, true, true, true, { "main(lost, 0, 0)" }, 1, false },
        RoutingCase { "SecondaryOutOfRange", { { false, 5, 6 }, { false, 7, 8 } }, 0, { 1, 4 }, true, true, true,
            { "main(seen, 5, 6)", "switcher(seen, 5, 6)", "secondary(0, seen)", "secondary(1, lost)" }, 1, true },
        RoutingCase { "OverlaySwitchOff", { { false, 5, 6 } }, 0, {}, true, true, false,
            { "main(seen, 5, 6)", "switcher(seen, 5, 6)" }, 1, false },
        RoutingCase { "NoEffects", { { false, 5, 6 } }, 0, { 0 }, true, false, true, {}, 1, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailboxTest, AProducerAt500HzNeverHasTwoWakeUpsInFlight)
{
    std::atomic<int> emitted { 0 };
    std::atomic<int> overlapping { 0 };
    QObject::connect(
        window.get(), &MainWindow::_trackingInfoAvailableToProcess, window.get(),
        [&] {
            // The queued post comes before this check, so the new wake-up may already be taken: at most one ahead.
            if (window->tracking_takes.load() < emitted.load())
                ++overlapping;
            ++emitted;
        },
        Qt::DirectConnection);
    std::atomic<bool> done { false };
    std::thread producer([&] {
        const TrackingInfo info = _tracking_info({ { false, 5, 6 } }, 0);
        for (int i = 0; i < 500; ++i) {
            window->_onTrackingResultCallback(info);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));   // 500 Hz pacing, not synchronisation
        }
        done = true;
    });
    EXPECT_TRUE(process_until([&] { return done.load(); }));
    producer.join();
    process_posted();
    EXPECT_EQ(overlapping.load(), 0) << emitted.load() << " emitted, " << window->tracking_takes.load() << " taken";
    EXPECT_GT(emitted.load(), 0);
    EXPECT_EQ(emitted.load(), window->tracking_takes.load());
}

TEST_F(MailboxTest, AResultTakenAfterTheBackendEndedIsDropped)
{
    window->_onTrackingResultCallback(_tracking_info({ { false, 5, 6 } }, 0));
    window->_onQuit();   // terminates the backend; the wake-up is still queued
    const int updates_before = window->_mouse_jump_manager->update_count();
    process_posted();
    EXPECT_EQ(window->_mouse_jump_manager->update_count(), updates_before);
    EXPECT_FALSE(window->_latest_tracking_info.has_value());
}

}   // namespace
}   // namespace orvel_test

namespace orvel_test {
namespace {

TEST_F(MailboxTest, OnlyVisibleWindowsGetTheHeadPose)
{
    window->_trayMenu()->hide();
    ASSERT_NE(window->_quickSetup(), nullptr);
    window->_quickSetup()->hide();
    const int tray_before = window->_trayMenu()->trackingUpdateCount();
    const int setup_before = window->_quickSetup()->trackingUpdateCount();
    window->_onTrackingResultCallback(_tracking_info({{false, 5, 6}}, 0, {}, true));
    process_posted();
    EXPECT_EQ(window->_trayMenu()->trackingUpdateCount(), tray_before);
    EXPECT_EQ(window->_quickSetup()->trackingUpdateCount(), setup_before);

    window->_trayMenu()->show();
    window->_onTrackingResultCallback(_tracking_info({{false, 5, 6}}, 0, {}, true));
    process_posted();
    EXPECT_EQ(window->_trayMenu()->trackingUpdateCount(), tray_before + 1);
    EXPECT_EQ(window->_quickSetup()->trackingUpdateCount(), setup_before);
    EXPECT_TRUE(window->_trayMenu()->lastHeadPose().has_value());
}


TEST_F(MailboxTest, OnlyAVisibleCalibrationDialogHearsWhetherTheUserIsTracked)
{
    auto* dialog = new MultiplePointCalibrationDialog(nullptr, QGuiApplication::primaryScreen(), false);
    window->_multiple_point_calibration_dialog = dialog;
    TrackingInfo lost = _tracking_info({{false, 5, 6}}, 0, {}, true);
    TrackingEvent event = lost.tracking_event();
    event.people.front().tracking_info.head_pose.is_lost = true;
    lost = TrackingInfo(0, {}, event, 0);

    dialog->hide();
    window->_onTrackingResultCallback(lost);
    process_posted();
    EXPECT_TRUE(dialog->isUserBeingTracked()) << "a hidden dialog is left alone";

    dialog->show();
    window->_onTrackingResultCallback(lost);
    process_posted();
    EXPECT_FALSE(dialog->isUserBeingTracked());
    delete dialog;
}

}   // namespace
}   // namespace orvel_test
