#include "detector_core.h"

#include <algorithm>

namespace corvane::input {

int DetectorCore::modifier_flag(int evdev_code)
{
    switch (evdev_code) {
    case 29: case 97: return KEYBOARD_NATIVE_MODIFIER_CONTROL;
    case 42: case 54: return KEYBOARD_NATIVE_MODIFIER_SHIFT;
    case 56: case 100: return KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
    case 125: case 126: return KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META;
    default: return 0;
    }
}

bool DetectorCore::is_modifier_key(int evdev_code)
{
    return modifier_flag(evdev_code) != 0;
}

DetectorCore::InputKey DetectorCore::_key_of(const HotkeySpecification& spec)
{
    if (spec.kind == GameInputDeviceKind::Keyboard)
        return {to_int(spec.kind), (spec.native_code >> 16) & 0xFFFF, 0, 0};
    if (spec.kind == GameInputDeviceKind::Mouse)
        return {to_int(spec.kind), spec.buttonMask, 0, 0};
    return {to_int(spec.kind), spec.buttonMask, spec.vendorId, spec.productId};
}

bool DetectorCore::_matches(const HotkeySpecification& binding, const HotkeySpecification& input)
{
    if (binding.kind != input.kind)
        return false;
    if (binding.kind == GameInputDeviceKind::Keyboard)
        return binding.native_code == input.native_code && ((binding.native_code >> 16) & 0xFFFF) != 0;
    if (binding.kind == GameInputDeviceKind::Mouse)
        return binding.buttonMask == input.buttonMask && binding.buttonMask != 0;
    return binding.buttonMask == input.buttonMask && binding.buttonMask != 0 && binding.vendorId == input.vendorId
        && binding.productId == input.productId;
}

void DetectorCore::register_hotkey(int id, const HotkeySpecification& spec)
{
    std::lock_guard held(_lock);
    _bindings[id] = spec;
}

bool DetectorCore::unregister_hotkey(int id)
{
    std::lock_guard held(_lock);
    for (auto& [key, ids] : _held)
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    return _bindings.erase(id) != 0;
}

void DetectorCore::begin_capture()
{
    std::lock_guard held(_lock);
    _capture_pending = true;
}

bool DetectorCore::cancel_capture()
{
    std::lock_guard held(_lock);
    return std::exchange(_capture_pending, false);
}

bool DetectorCore::capture_pending() const
{
    std::lock_guard held(_lock);
    return _capture_pending;
}

bool DetectorCore::holds(const HotkeySpecification& spec) const
{
    const InputKey key = _key_of(spec);
    std::lock_guard held(_lock);
    if (_captured_held.count(key) != 0)
        return true;
    auto found = _held.find(key);
    return found != _held.end() && !found->second.empty();
}

InputOutcome DetectorCore::release_all()
{
    InputOutcome outcome;
    std::lock_guard held(_lock);
    for (const auto& [key, ids] : _held)
        for (int id : ids)
            outcome.events.emplace_back(id, false);
    outcome.consumed = !outcome.events.empty();
    _held.clear();
    _captured_held.clear();
    return outcome;
}

InputOutcome DetectorCore::process(const InputEvent& event)
{
    InputOutcome outcome;
    const HotkeySpecification& spec = event.spec;
    const bool keyboard = spec.kind == GameInputDeviceKind::Keyboard;
    const int key_code = (spec.native_code >> 16) & 0xFFFF;
    // Which keys are modifiers is the layout's to say: the backends keep them away.
    if (keyboard && key_code == 0)
        return outcome;
    const InputKey key = _key_of(spec);
    std::lock_guard held(_lock);
    if (!event.pressed) {
        if (_captured_held.erase(key) != 0) {
            outcome.consumed = true;
            return outcome;
        }
        auto found = _held.find(key);
        if (found == _held.end())
            return outcome;
        for (int id : found->second)
            outcome.events.emplace_back(id, false);
        outcome.consumed = !found->second.empty();
        _held.erase(found);
        return outcome;
    }
    // The left button is how the user clicks the binding editor itself.
    const bool left_click = spec.kind == GameInputDeviceKind::Mouse && spec.buttonMask == 1;
    if (_capture_pending && !left_click) {
        if (_captured_held.count(key) == 0 && _held.count(key) == 0) {
            _capture_pending = false;
            _captured_held.insert(key);
            outcome.capture = CapturedInput{spec};
        }
        outcome.consumed = true;
        return outcome;
    }
    if (_captured_held.count(key) != 0) {
        outcome.consumed = true;   // the captured key repeats
        return outcome;
    }
    auto found = _held.find(key);
    if (found == _held.end()) {
        std::vector<int> ids;
        for (const auto& [id, binding] : _bindings)
            if (_matches(binding, spec))
                ids.push_back(id);
        found = _held.emplace(key, std::move(ids)).first;
    }
    for (int id : found->second)
        outcome.events.emplace_back(id, true);
    outcome.consumed = !found->second.empty();
    return outcome;
}

}   // namespace corvane::input
