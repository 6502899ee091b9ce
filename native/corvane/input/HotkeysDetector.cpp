#include "HotkeysDetector.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <set>
#include <stdexcept>

#include "Common/Utils/AsciiCase.h"
#include "detector_core.h"
#include "evdev_backend.h"
#include "input_thread.h"
#include "logs.h"
#include "detector_impl.h"
#include "scripted_detector.h"
#include "scripted_detector_internal.h"

namespace corvane::input {

int modifier_flags_from_x11_state(std::uint32_t state)
{
    int flags = 0;
    if (state & 0x01)
        flags |= KEYBOARD_NATIVE_MODIFIER_SHIFT;
    if (state & 0x04)
        flags |= KEYBOARD_NATIVE_MODIFIER_CONTROL;
    if (state & 0x08)
        flags |= KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
    if (state & 0x40)
        flags |= KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META;
    return flags;
}

bool layout_makes_modifier(int evdev_code, std::uint32_t x11_modifiers)
{
    return modifier_flags_from_x11_state(x11_modifiers) != 0
        || (DetectorCore::is_modifier_key(evdev_code) && (x11_modifiers & 0xFF) != 0);
}

namespace {

std::string _env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}   // namespace

HotkeysDetector::Impl::Impl(Callbacks callbacks, HotkeysDetectorOptions options)
    : _callbacks(std::move(callbacks)), _options(std::move(options)), _scripted(testing::scripted_backend_in_use())
{
}

void HotkeysDetector::Impl::deliver(const InputOutcome& outcome) noexcept
{
    for (const auto& [id, pressed] : outcome.events) {
        try {
            if (_callbacks.on_event)
                _callbacks.on_event(id, pressed);
        } catch (const std::exception& error) {
            log_line(logging::LogSeverity::ERROR, std::string("on_event failed: ") + error.what());
        } catch (...) {
            log_line(logging::LogSeverity::ERROR, "on_event failed");
        }
    }
    if (outcome.capture)
        deliver_capture(*outcome.capture);
}

void HotkeysDetector::Impl::deliver_capture(const CapturedInput& capture) noexcept
{
    try {
        if (_callbacks.on_capture)
            _callbacks.on_capture(capture);
    } catch (const std::exception& error) {
        log_line(logging::LogSeverity::ERROR, std::string("on_capture failed: ") + error.what());
    } catch (...) {
        log_line(logging::LogSeverity::ERROR, "on_capture failed");
    }
}

void HotkeysDetector::Impl::_post(InputOutcome outcome)
{
    {
        std::lock_guard held(_queue_lock);
        _queue.push_back(std::move(outcome));
    }
    _queue_changed.notify_all();
}

void HotkeysDetector::Impl::_run_dispatch(const std::shared_ptr<Impl>& self, const std::atomic<bool>& stopping)
{
    for (;;) {
        InputOutcome outcome;
        {
            std::unique_lock held(self->_queue_lock);
            self->_queue_changed.wait(held, [&] { return stopping.load() || !self->_queue.empty(); });
            if (self->_queue.empty())
                return;
            outcome = std::move(self->_queue.front());
            self->_queue.pop_front();
        }
        self->deliver(outcome);
    }
}

bool HotkeysDetector::Impl::start()
{
    std::lock_guard held(_lock);
    if (_started)
        return true;
    if (_scripted) {
        testing::_record({"start"});
        if (testing::_start_throws())
            throw std::runtime_error("HotkeysDetector.start: scripted failure");
        testing::_attach(shared_from_this());
        _started = true;
        return true;
    }
    std::shared_ptr<Impl> self = shared_from_this();
    // Without the dispatch nothing reaches the callbacks: nothing is started and the next start tries again.
    if (!_dispatch.start("CorvaneInputDispatch",
                         [self](const std::atomic<bool>& stopping) { _run_dispatch(self, stopping); }))
        return false;
    const std::weak_ptr<Impl> weak = self;
    const std::string platform = ascii_lowered(_platform_name);
    const bool x11_session = platform == "xcb"
        || (platform.empty() && !_env("DISPLAY").empty() && ascii_lowered(_env("XDG_SESSION_TYPE")) != "wayland");
    // XWayland sees only the keys its own clients get; the input devices see those of every window.
    const std::string session_type = ascii_lowered(_env("XDG_SESSION_TYPE"));
    _x11_sees_every_key = session_type == "x11" || (session_type != "wayland" && _env("WAYLAND_DISPLAY").empty());
    if (_options.use_x11 && x11_session) {
        _x11 = std::make_unique<X11Backend>([weak](const InputEvent& event) {
            std::shared_ptr<Impl> impl = weak.lock();
            if (!impl || impl->_keyboard_source() != KeyboardBackendKind::LinuxXRecord)
                return;
            impl->deliver(impl->_core.process(event));
        });
        _x11->start("");
    }
    _evdev = std::make_unique<EvdevBackend>(_options.evdev, [weak](const InputEvent& event, EvdevInputClass input_class) {
        std::shared_ptr<Impl> impl = weak.lock();
        if (!impl)
            return;
        // Where X11 delivers keys and buttons, evdev only adds the game controllers.
        if (input_class != EvdevInputClass::Controller && impl->_keyboard_source() == KeyboardBackendKind::LinuxXRecord)
            return;
        impl->deliver(impl->_core.process(event));
    }, _options.key_is_level3_shift, _options.key_modifier_state);
    _evdev->start();
    _started = true;
    log_line(logging::LogSeverity::INFO, "detector started on platform \"" + platform + "\"");
    return true;
}

KeyboardBackendKind HotkeysDetector::Impl::_keyboard_source() const
{
    std::lock_guard held(_lock);
    return keyboard_source(_x11 && _x11->healthy(), _x11_sees_every_key, _evdev ? _evdev->keyboard_count() : 0);
}

KeyboardBackendKind keyboard_source(bool x11_healthy, bool x11_sees_every_key, int readable_keyboards)
{
    if (x11_healthy && x11_sees_every_key)
        return KeyboardBackendKind::LinuxXRecord;
    if (readable_keyboards > 0)
        return KeyboardBackendKind::LinuxEvdev;
    if (x11_healthy)
        return KeyboardBackendKind::LinuxXRecord;
    return KeyboardBackendKind::InApp;
}

void HotkeysDetector::Impl::stop()
{
    std::unique_ptr<X11Backend> x11;
    std::unique_ptr<EvdevBackend> evdev;
    const bool scripted = _scripted;
    {
        std::lock_guard held(_lock);
        if (!_started)
            return;
        _started = false;
        x11 = std::move(_x11);
        evdev = std::move(_evdev);
    }
    if (scripted) {
        testing::_record({"stop"});
        testing::_detach(this);
        return;
    }
    // Backend threads take _lock through their sinks: they are stopped outside it.
    if (x11)
        x11->stop();
    if (evdev)
        evdev->stop();
    // Nothing reports the releases of what is down now: they are given here, and the dispatch drains its queue
    // before it ends.
    {
        std::lock_guard held(_lock);
        _injected_held.clear();
    }
    InputOutcome released = _core.release_all();
    if (!released.events.empty())
        _post(std::move(released));
    _dispatch.stop(INPUT_THREAD_STOP_LIMIT_MS, [this] { _queue_changed.notify_all(); });
    log_line(logging::LogSeverity::INFO, "detector stopped");
}

KeyboardBackendKind HotkeysDetector::Impl::active_keyboard_backend() const
{
    if (_scripted)
        return testing::_scripted_keyboard_backend();
    return _keyboard_source();
}

GamepadRuntimeStatus HotkeysDetector::Impl::gamepad_runtime_status() const
{
    std::lock_guard held(_lock);
    if (_scripted)
        return testing::_scripted_gamepad_status();
    if (_evdev)
        return _evdev->status();
    return EvdevBackend(_options.evdev, {}).status();
}

bool HotkeysDetector::Impl::inject(std::uint32_t scan_code, std::uint32_t virtual_key, std::uint32_t modifiers,
                                   bool is_press, bool is_auto_repeat)
{
    const bool scripted = _scripted;
    if (scripted) {
        testing::DetectorCall call{"inject"};
        call.scan_code = scan_code;
        call.virtual_key = virtual_key;
        call.modifiers = modifiers;
        call.press = is_press;
        call.auto_repeat = is_auto_repeat;
        testing::_record(call);
        if (testing::_inject_throws())
            throw std::runtime_error("HotkeysDetector.inject_qt_key_event: scripted failure");
    }
    if (scan_code < 8)
        return false;
    const int code = static_cast<int>(scan_code) - 8;
    InputEvent event;
    event.spec = HotkeySpecification{GameInputDeviceKind::Keyboard,
                                     (code << 16) | modifier_flags_from_x11_state(modifiers)};
    event.pressed = is_press;
    const bool in_window = active_keyboard_backend() == KeyboardBackendKind::InApp;
    // X11 repeats come as release and press pairs: the key stays down.
    if (!is_press && is_auto_repeat)
        return in_window && _core.holds(event.spec);
    // A key the layout makes a modifier (Caps Lock made Control) is none of its own: the state bits carry it.
    if (in_window && is_press && _layout_makes_modifier(code))
        return false;
    {
        std::lock_guard held(_lock);
        // Once another backend has the keys, only the releases of keys pressed here are still ours: the new
        // backend never saw those presses and may never see their releases.
        if (!in_window && (is_press || _injected_held.count(code) == 0))
            return false;
        if (is_press)
            _injected_held.insert(code);
        else
            _injected_held.erase(code);
    }
    InputOutcome outcome = _core.process(event);
    const bool consumed = outcome.consumed;
    if (!outcome.events.empty() || outcome.capture) {
        if (scripted)
            testing::_deliver_later(shared_from_this(), std::move(outcome));
        else
            _post(std::move(outcome));
    }
    return consumed;
}

bool HotkeysDetector::Impl::_layout_makes_modifier(int evdev_code) const
{
    const bool fixed = DetectorCore::is_modifier_key(evdev_code);
    if (!_options.key_modifier_state)
        return fixed;
    try {
        const std::optional<std::uint32_t> bits = _options.key_modifier_state(evdev_code);
        return bits ? layout_makes_modifier(evdev_code, *bits) : fixed;
    } catch (...) {
        log_line(logging::LogSeverity::WARN, "HotkeysDetector.inject_qt_key_event: layout query failed: key "
                                                 + std::to_string(evdev_code)
                                                 + (fixed ? " stays a modifier" : " stays a key"));
        return fixed;
    }
}

void HotkeysDetector::Impl::release_injected_keys()
{
    std::set<int> held;
    {
        std::lock_guard locked(_lock);
        held.swap(_injected_held);
    }
    for (int code : held) {
        const InputEvent release{HotkeySpecification{GameInputDeviceKind::Keyboard, code << 16}, false};
        InputOutcome outcome = _core.process(release);
        if (outcome.events.empty())
            continue;
        if (_scripted)
            testing::_deliver_later(shared_from_this(), std::move(outcome));
        else
            _post(std::move(outcome));
    }
}

HotkeysDetector::HotkeysDetector(Callbacks callbacks, HotkeysDetectorOptions options)
    : _impl(std::make_shared<Impl>(std::move(callbacks), std::move(options)))
{
}

HotkeysDetector::~HotkeysDetector()
{
    try {
        _impl->stop();
    } catch (...) {
    }
}

void HotkeysDetector::set_qt_platform_name(const std::string& name)
{
    std::lock_guard held(_impl->_lock);
    _impl->_platform_name = name;
}

bool HotkeysDetector::start()
{
    return _impl->start();
}

void HotkeysDetector::stop()
{
    _impl->stop();
}

bool HotkeysDetector::register_hotkey(int id, const HotkeySpecification& spec)
{
    if (_impl->scripted()) {
        testing::DetectorCall call{"register", id, spec};
        testing::_record(call);
        if (testing::_register_throws())
            throw std::runtime_error("HotkeysDetector.register_hotkey: scripted failure");
    }
    if (!hotkey_specification_is_well_formed(spec)) {
        log_line(logging::LogSeverity::WARN, "register_hotkey refused " + to_string(spec));
        return false;
    }
    _impl->_core.register_hotkey(id, spec);
    return true;
}

bool HotkeysDetector::unregister_hotkey(int id)
{
    if (_impl->scripted())
        testing::_record({"unregister", id});
    return _impl->_core.unregister_hotkey(id);
}

bool HotkeysDetector::begin_capture_next_input()
{
    if (_impl->scripted())
        testing::_record({"begin_capture"});
    _impl->_core.begin_capture();
    return true;
}

bool HotkeysDetector::cancel_capture()
{
    if (_impl->scripted())
        testing::_record({"cancel_capture"});
    return _impl->_core.cancel_capture();
}

KeyboardBackendKind HotkeysDetector::active_keyboard_backend() const
{
    return _impl->active_keyboard_backend();
}

GamepadRuntimeStatus HotkeysDetector::gamepad_runtime_status() const
{
    return _impl->gamepad_runtime_status();
}

bool HotkeysDetector::inject_qt_key_event(std::uint32_t native_scan_code, std::uint32_t native_virtual_key,
                                          std::uint32_t native_modifiers, bool is_press, bool is_auto_repeat)
{
    return _impl->inject(native_scan_code, native_virtual_key, native_modifiers, is_press, is_auto_repeat);
}

void HotkeysDetector::release_injected_keys()
{
    _impl->release_injected_keys();
}

bool HotkeysDetector::Impl::scripted() const
{
    return _scripted;
}

}   // namespace corvane::input
