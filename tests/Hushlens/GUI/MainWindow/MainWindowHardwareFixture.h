#pragma once
#include <QSignalSpy>

#include <cstdlib>
#include <fstream>

#include "Common/GUI/VideoPreviewWidget.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/backend/FakeBackendComponents.h"

namespace orvel_test {

// The result server of the hardware tests; it records each recentre hold and release.
using RecentreResultServerForHardwareTests = FakeTrackingResultServer;

// What asks the backend for tracking: a step of the quick setup (or one left at once), the tracker switch, the
// calibrate button.
enum class TrackingAsker { CalibrationStep, RecenterStep, BackToTiltStep, TrackerSwitch, CalibrateButton };

// An asker refused for something missing, and what stands once that is back.
struct RefusedAskerCase {
    const char* name;
    TrackingAsker asker;
    BackendDataConsumer consumer;
    bool runs_once_back;   // only the wizard's step, still shown, asks again by itself
    bool popup;            // the others told the user at once
};

inline void PrintTo(const RefusedAskerCase& row, std::ostream* out)
{
    *out << row.name;
}

// The main window over a backend manager of recording fakes (swapped in after construction, so the construction
// itself ran over the stand-ins), with the reconfiguration popup's own reaction cut off: tests see the request.
class HardwareMainWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The stand-in camera layer lists nothing by itself: only the devices a test hands over count.
        const std::filesystem::path scenario = std::filesystem::path(std::getenv("HOME")) / "no_listing.json";
        std::ofstream(scenario) << R"({"listing": "never", "devices": []})";
        _scenario = std::make_unique<orvel_test::ScopedEnv>("CORVANE_STREAMING_SCENARIO", scenario.string());
    }
    void TearDown() override
    {
        // A shown preview asks its owner to save or to stop the feed when it is hidden, also while the owner is
        // being destroyed: cut both sets off from their owners first.
        if (window && window->_quick_setup && window->_quick_setup->_panels._camera_setup_panel != nullptr)
            QObject::disconnect(quick_setup_camera_widgets(), nullptr, nullptr, nullptr);
        if (window && window->_settings_dialog && window->_settingsDialog()->_tracker_settings_widget != nullptr)
            QObject::disconnect(settings_camera_widgets(), nullptr, nullptr, nullptr);
        MainWindowTest::TearDown();
        _scenario.reset();
    }

    RecordingMainWindow& make_hardware_window(ConfigIni config_ini = {})
    {
        window = std::make_unique<RecordingMainWindow>(config_ini, store(), false);
        window->initialize();
        use_fake_backend();
        return *window;
    }

    void use_fake_backend()
    {
        // The camera layer's context is made once per process: a window made earlier may have left its devices
        // listed, and the real backend's first list could store one of them. The test's stored camera stays.
        std::vector<std::pair<const char*, orvel_json::Value>> camera;
        for (const char* property : { UserSettingsManager::CameraUid, UserSettingsManager::CameraName,
                 UserSettingsManager::CameraExclusiveControl, UserSettingsManager::CameraFormat })
            camera.emplace_back(property, main_window_store::stored(store(), property));
        process_posted();
        window->_backend_manager->terminate();
        process_posted();
        for (const auto& [property, value] : camera)
            store().setProperty(property, value);
        process_posted();   // what the widgets asked for meanwhile goes to the old backend
        window->calls.clear();
        fakes = std::make_shared<FakeBackendComponents>();
        window->_backend_manager = std::make_unique<BackendManager>(TrackingProfile::DESKTOP,
            (std::filesystem::path(std::getenv("HOME")) / "calibration").string(), 0,
            make_fake_backend_component_factory(fakes));
        ASSERT_TRUE(window->_backend_manager->activate_drivers({ Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM }));
        fakes->connection_manager->available_guids = { SYNTHETIC_WEBCAM_GUID };
        recentre_server = std::make_shared<RecentreResultServerForHardwareTests>(fakes->log);
        window->_backend_manager->set_tracking_result_server_for_testing(recentre_server);
        QObject::disconnect(window.get(), &MainWindow::_reconfigurationMenuRequired, window.get(), nullptr);
        popup_requests = std::make_unique<QSignalSpy>(window.get(), &MainWindow::_reconfigurationMenuRequired);
        fakes->log.clear();
    }

    // The texts of the reconfiguration popups asked for so far.
    std::vector<QString> requested_popups() const
    {
        std::vector<QString> texts;
        for (const QList<QVariant>& arguments : *popup_requests)
            texts.push_back(arguments.at(0).toString());
        return texts;
    }

    CameraConfigurationWidgets* settings_camera_widgets() const
    {
        return window->_settingsDialog()->_tracker_settings_widget->cameraSetupWidgets();
    }
    CameraConfigurationWidgets* quick_setup_camera_widgets() const
    {
        return window->_quickSetup()->_panels._camera_setup_panel->cameraSetupWidgets();
    }

    // The settings dialog on its tracker page and the quick setup on its camera step, both shown: a preview that
    // is not on screen ignores warnings. What the widgets ask for on showing is done and forgotten.
    void show_both_camera_views()
    {
        window->_settingsDialog()->setCurrentTab(SettingsContentTabEnum::Zevarez);
        window->_settingsDialog()->show();
        window->_quickSetup()->show();
        process_posted();
        ASSERT_TRUE(settings_camera_widgets()->_video_preview_widget->isVisible());
        ASSERT_TRUE(quick_setup_camera_widgets()->_video_preview_widget->isVisible());
        fakes->log.clear();
    }

    void ask_for_tracking(TrackingAsker asker)
    {
        QuickSetupIndex* steps = window->_quickSetup()->quickSetupIndex();
        switch (asker) {
        case TrackingAsker::CalibrationStep: steps->setPanelIndex(PanelIndex::CALIBRATION_START); break;
        case TrackingAsker::RecenterStep: steps->setPanelIndex(PanelIndex::RECENTER); break;
        case TrackingAsker::BackToTiltStep:
            steps->setPanelIndex(PanelIndex::CALIBRATION_START);
            steps->previous();
            break;
        case TrackingAsker::TrackerSwitch: window->MainWindow::_onTrackerActivationStateChanged(true); break;
        case TrackingAsker::CalibrateButton: window->MainWindow::_onCalibrationButtonClicked(); break;
        }
    }

    void switch_tracker(bool on)
    {
        window->_trayMenu()->setTrackerChecked(on);
        process_posted();
    }

    std::shared_ptr<FakeBackendComponents> fakes;
    std::shared_ptr<RecentreResultServerForHardwareTests> recentre_server;
    std::unique_ptr<QSignalSpy> popup_requests;
    std::unique_ptr<orvel_test::ScopedEnv> _scenario;   // restores the program's own camera world
};

}   // namespace orvel_test
