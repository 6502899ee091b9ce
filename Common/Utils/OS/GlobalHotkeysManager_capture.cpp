// Capture of the next input for a new binding: one pending receiver, the hand-over to the GUI thread and the Escape
// answer to a superseded receiver.
#include "Common/Utils/OS/GlobalHotkeysManager.h"

#include <exception>

#include "Common/Utils/OS/Logger.h"

using corvane::input::CapturedInput;
using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;

namespace {

CapturedInput _escape_capture()
{
    return CapturedInput{HotkeySpecification{GameInputDeviceKind::Keyboard, corvane::input::KEYBOARD_ESCAPE_NATIVE_CODE}};
}

}   // namespace

void GlobalHotkeysManager::start_capture(HotkeyCaptureCallback capture_callback)
{
    HotkeyCaptureCallback previous;
    {
        std::lock_guard held(_lock);
        if (!(capture_callback == _hotkey_capture_callback))
            previous = _hotkey_capture_callback;
        _hotkey_capture_callback = std::move(capture_callback);
        _is_keyboard_capture_active = _should_use_qt_key_event_forwarder();
    }
    // The superseded requester ends as if Escape had been pressed, before the detector starts the new capture.
    if (previous)
        previous(_escape_capture());
    _refresh_qt_key_event_forwarder();
    (void)_hotkeys_detector->begin_capture_next_input();
}

void GlobalHotkeysManager::cancel_capture()
{
    {
        std::lock_guard held(_lock);
        _hotkey_capture_callback = HotkeyCaptureCallback();
        _is_keyboard_capture_active = false;
    }
    _refresh_qt_key_event_forwarder();
    (void)_hotkeys_detector->cancel_capture();
}

void GlobalHotkeysManager::_on_hotkey_capture(const CapturedInput& capture)
{
    emit _hotkey_capture_received_signal(capture);
}

void GlobalHotkeysManager::_deliver_hotkey_capture_on_qt_thread(const CapturedInput& capture)
try {
    _finish_capture(capture);
} catch (const std::exception& error) {
    Logger::loge("GlobalHotkeysManager._deliver_hotkey_capture_on_qt_thread: capture callback failed:", error.what());
}

void GlobalHotkeysManager::_finish_capture(const CapturedInput& capture)
{
    HotkeyCaptureCallback taken;
    {
        std::lock_guard held(_lock);
        taken = std::move(_hotkey_capture_callback);
        _hotkey_capture_callback = HotkeyCaptureCallback();
        _is_keyboard_capture_active = false;
    }
    _refresh_qt_key_event_forwarder();
    if (taken)
        taken(capture);
}

bool GlobalHotkeysManager::_is_keyboard_capture_active_now() const
{
    std::lock_guard held(_lock);
    return _is_keyboard_capture_active;
}
