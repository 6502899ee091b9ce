#pragma once
#include <memory>

#include "detector_impl.h"
#include "scripted_detector.h"

// What the detector needs of the script.
namespace corvane::input::testing {

void _record(const DetectorCall& call);
bool _register_throws();
bool _start_throws();
bool _inject_throws();
KeyboardBackendKind _scripted_keyboard_backend();
GamepadRuntimeStatus _scripted_gamepad_status();
void _attach(const std::shared_ptr<HotkeysDetector::Impl>& detector);
void _detach(const HotkeysDetector::Impl* detector);
// Delivers an outcome of an injected key from the script thread.
void _deliver_later(const std::shared_ptr<HotkeysDetector::Impl>& detector, InputOutcome outcome);

}   // namespace corvane::input::testing
