// Session lock and sleep: the backend has already reacted when these run; the window holds the hotkeys back while
// locked, pauses the drivers around a sleep, switches tracking off meanwhile and gives it back on the wake, or on the
// unlock when it woke locked.
#include "Hushlens/GUI/MainWindow.h"

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"

void MainWindow::_onSystemLock()
{
    // The backend manager stopped its devices before it told us.
    Logger::logd("MainWindow._onSystemLock: start");
    // The lock screen is no desktop of the user's: no hotkey fires there.
    if (_hotkeys_manager)
        _hotkeys_manager->block_hotkeys_callbacks_while_session_locked(true);
    Logger::logd("MainWindow._onSystemLock: done");
}

void MainWindow::_onSystemUnlock()
{
    Logger::logd("MainWindow._onSystemUnlock: start");
    if (_hotkeys_manager)
        _hotkeys_manager->block_hotkeys_callbacks_while_session_locked(false);
    _restoreStashedTrackerActiveState();
    Logger::logd("MainWindow._onSystemUnlock: done");
}

void MainWindow::_onSystemSuspended()
{
    Logger::logd("MainWindow._onSystemSuspended: start");
    if (!_backend_manager) {
        Logger::logd("MainWindow._onSystemSuspended: done");
        return;
    }
    if (_backend_manager->are_drivers_paused()) {
        Logger::logd("MainWindow._onSystemSuspended: no action because the drivers are already paused");
    } else {
        _backend_manager->pause_drivers();
        Logger::logd("MainWindow._onSystemSuspended: drivers have been paused");
        _stashThenDisableTrackingForFeaturesUsage();
        Logger::logd("MainWindow._onSystemSuspended: VideoPreviewFeed");
        for (CameraConfigurationWidgets* widgets : _cameraSetupWidgetSets())
            widgets->enableVideoPreview(false);
        _backend_manager->request_data_for_consumer(BackendDataConsumer::VideoPreviewFeed, false);
    }
    Logger::logd("MainWindow._onSystemSuspended: done");
}

void MainWindow::_onSystemResumed(bool system_locked)
{
    Logger::logd("MainWindow._onSystemResumed: start");
    if (!_backend_manager) {
        Logger::logd("MainWindow._onSystemResumed: done");
        return;
    }
    if (!_backend_manager->are_drivers_paused()) {
        Logger::logd("MainWindow._onSystemResumed: no action because the drivers are already unpaused");
    } else {
        _backend_manager->unpause_drivers();
        Logger::logd("MainWindow._onSystemResumed: drivers have been unpaused");
        // Cameras are invalid after a suspension: they are set up anew.
        _updateSelectedCameraAndScreenInBackendManager();
        // Woken locked: the unlock restores, so no camera light comes on behind the lock screen.
        if (!system_locked) {
            Logger::logd("MainWindow._onSystemResumed: going to restore core settings because the system is not locked");
            _restoreStashedTrackerActiveState();
        }
    }
    Logger::logd("MainWindow._onSystemResumed: done");
}
