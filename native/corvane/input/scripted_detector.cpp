#include "scripted_detector.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "input_thread.h"
#include "scripted_detector_internal.h"

namespace corvane::input::testing {
namespace {

using Step = std::function<void()>;

struct Script {
    std::mutex lock;   // guards everything below
    std::condition_variable changed;
    bool in_use = false;
    std::vector<DetectorCall> calls;
    bool register_throws = false;
    bool start_throws = false;
    bool inject_throws = false;
    KeyboardBackendKind keyboard = KeyboardBackendKind::LinuxXRecord;
    GamepadRuntimeStatus gamepad = GamepadRuntimeStatus::Available;
    std::vector<std::weak_ptr<HotkeysDetector::Impl>> detectors;
    std::deque<Step> steps;
    bool busy = false;
    bool thread_started = false;
};

Script& _script()
{
    static Script* script = new Script;   // the script thread outlives every test
    return *script;
}

template <typename T>
T _read(T Script::*field)
{
    Script& script = _script();
    std::lock_guard held(script.lock);
    return script.*field;
}

template <typename T>
void _write(T Script::*field, T value)
{
    Script& script = _script();
    std::lock_guard held(script.lock);
    script.*field = value;
}

std::vector<std::shared_ptr<HotkeysDetector::Impl>> _detectors_nolock(Script& script)
{
    std::vector<std::shared_ptr<HotkeysDetector::Impl>> alive;
    for (const auto& weak : script.detectors)
        if (auto detector = weak.lock())
            alive.push_back(std::move(detector));
    return alive;
}

void _run_script()
{
    _set_this_thread_name("CorvaneInputScript");
    Script& script = _script();
    for (;;) {
        Step step;
        {
            std::unique_lock held(script.lock);
            script.busy = false;
            script.changed.notify_all();
            script.changed.wait(held, [&] { return !script.steps.empty(); });
            step = std::move(script.steps.front());
            script.steps.pop_front();
            script.busy = true;
        }
        try {
            step();
        } catch (...) {
        }
    }
}

void _queue(Step step)
{
    Script& script = _script();
    std::lock_guard held(script.lock);
    if (!script.thread_started) {
        std::thread(_run_script).detach();   // process-wide, like the devices it stands for
        script.thread_started = true;
    }
    script.steps.push_back(std::move(step));
    script.changed.notify_all();
}

void _to_detectors(const std::function<void(HotkeysDetector::Impl&)>& action)
{
    std::vector<std::shared_ptr<HotkeysDetector::Impl>> detectors;
    {
        Script& script = _script();
        std::lock_guard held(script.lock);
        detectors = _detectors_nolock(script);
    }
    for (const auto& detector : detectors)
        action(*detector);
}

// The script knows no layout: its modifier keys are the fixed ones, kept away as a backend would.
bool _is_modifier_key(const HotkeySpecification& spec)
{
    return spec.kind == GameInputDeviceKind::Keyboard
        && DetectorCore::is_modifier_key((spec.native_code >> 16) & 0xFFFF);
}

}   // namespace

void use_scripted_backend(bool on)
{
    _write(&Script::in_use, on);
}

bool scripted_backend_in_use()
{
    return _read(&Script::in_use);
}

void press(const HotkeySpecification& spec)
{
    if (_is_modifier_key(spec))
        return;
    _queue([spec] {
        _to_detectors([&](HotkeysDetector::Impl& detector) { detector.deliver(detector._core.process({spec, true})); });
    });
}

void release(const HotkeySpecification& spec)
{
    if (_is_modifier_key(spec))
        return;
    _queue([spec] {
        _to_detectors([&](HotkeysDetector::Impl& detector) { detector.deliver(detector._core.process({spec, false})); });
    });
}

void capture(const HotkeySpecification& spec)
{
    _queue([spec] {
        _to_detectors([&](HotkeysDetector::Impl& detector) {
            detector._core.cancel_capture();
            detector.deliver_capture(CapturedInput{spec});
        });
    });
}

void set_keyboard_backend(KeyboardBackendKind kind)
{
    _queue([kind] { _write(&Script::keyboard, kind); });
}

void set_gamepad_status(GamepadRuntimeStatus status)
{
    _queue([status] { _write(&Script::gamepad, status); });
}

void wait_idle()
{
    Script& script = _script();
    std::unique_lock held(script.lock);
    script.changed.wait(held, [&] { return script.steps.empty() && !script.busy; });
}

std::vector<DetectorCall> calls()
{
    return _read(&Script::calls);
}

void clear_calls()
{
    Script& script = _script();
    std::lock_guard held(script.lock);
    script.calls.clear();
}

void set_register_throws(bool on)
{
    _write(&Script::register_throws, on);
}

void set_start_throws(bool on)
{
    _write(&Script::start_throws, on);
}

void set_inject_throws(bool on)
{
    _write(&Script::inject_throws, on);
}

void reset()
{
    wait_idle();
    Script& script = _script();
    std::lock_guard held(script.lock);
    script.in_use = false;
    script.calls.clear();
    script.register_throws = script.start_throws = script.inject_throws = false;
    script.keyboard = KeyboardBackendKind::LinuxXRecord;
    script.gamepad = GamepadRuntimeStatus::Available;
    script.detectors.clear();
}

void _record(const DetectorCall& call)
{
    Script& script = _script();
    std::lock_guard held(script.lock);
    script.calls.push_back(call);
}

bool _register_throws()
{
    return _read(&Script::register_throws);
}

bool _start_throws()
{
    return _read(&Script::start_throws);
}

bool _inject_throws()
{
    return _read(&Script::inject_throws);
}

KeyboardBackendKind _scripted_keyboard_backend()
{
    return _read(&Script::keyboard);
}

GamepadRuntimeStatus _scripted_gamepad_status()
{
    return _read(&Script::gamepad);
}

void _attach(const std::shared_ptr<HotkeysDetector::Impl>& detector)
{
    Script& script = _script();
    std::lock_guard held(script.lock);
    script.detectors.push_back(detector);
}

void _detach(const HotkeysDetector::Impl* detector)
{
    Script& script = _script();
    std::lock_guard held(script.lock);
    std::erase_if(script.detectors, [&](const std::weak_ptr<HotkeysDetector::Impl>& weak) {
        auto alive = weak.lock();
        return !alive || alive.get() == detector;
    });
}

void _deliver_later(const std::shared_ptr<HotkeysDetector::Impl>& detector, InputOutcome outcome)
{
    _queue([detector, outcome = std::move(outcome)] { detector->deliver(outcome); });
}

}   // namespace corvane::input::testing
