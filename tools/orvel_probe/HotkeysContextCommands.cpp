// hotkeys-context --install-dir DIR --backend NAME --gamepad STATUS [--gamepad-binding]: the hotkeys manager over the
// scripted detector (reporting that keyboard backend and gamepad status) writes the Linux set-up context into DIR
// with the application's texts, as it does at start.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <corvane/input/hotkeys.h>
#include <corvane/input/scripted_detector.h>

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"
#include "tools/orvel_probe/ProbeCommands.h"

namespace {

using corvane::input::GamepadRuntimeStatus;
using corvane::input::KeyboardBackendKind;

// By the member names the input module prints.
template <typename Enum>
std::optional<Enum> _member_named(const std::string& name, int last)
{
    for (int value = 0; value <= last; ++value)
        if (corvane::input::to_string(static_cast<Enum>(value)) == name)
            return static_cast<Enum>(value);
    return std::nullopt;
}

int _usage(const char* problem)
{
    std::fprintf(stderr,
                 "hotkeys-context: %s\nusage: orvel_probe hotkeys-context --install-dir DIR --backend NAME "
                 "--gamepad STATUS [--gamepad-binding]\n",
                 problem);
    return 2;
}

}   // namespace

int probe_hotkeys_context(const ProbeArguments& arguments)
{
    std::optional<std::filesystem::path> install_dir;
    std::optional<KeyboardBackendKind> backend;
    std::optional<GamepadRuntimeStatus> gamepad;
    bool gamepad_binding = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& option = arguments[index];
        const bool has_value = index + 1 < arguments.size();
        if (option == "--gamepad-binding") {
            gamepad_binding = true;
        } else if (option == "--install-dir" && has_value) {
            install_dir = arguments[++index];
        } else if (option == "--backend" && has_value) {
            backend = _member_named<KeyboardBackendKind>(arguments[++index], static_cast<int>(KeyboardBackendKind::WindowsRawInput));
            if (!backend)
                return _usage("unknown keyboard backend");
        } else if (option == "--gamepad" && has_value) {
            gamepad = _member_named<GamepadRuntimeStatus>(arguments[++index], static_cast<int>(GamepadRuntimeStatus::NoSupport));
            if (!gamepad)
                return _usage("unknown gamepad status");
        } else {
            return _usage("bad argument");
        }
    }
    if (!install_dir || !backend || !gamepad)
        return _usage("--install-dir, --backend and --gamepad are required");

    Info::initialize(AppInfo());
    UIStrings::ensure_built();
    UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
    const LocalizedUIStrings texts;

    namespace script = corvane::input::testing;
    script::use_scripted_backend(true);
    script::set_keyboard_backend(*backend);
    script::set_gamepad_status(*gamepad);
    script::wait_idle();
    GlobalHotkeysManager manager(texts.global_hotkeys_manager_ui_strings);
    if (gamepad_binding)
        manager.register_hotkeys_for_hotkey_action(
            0, {corvane::input::HotkeySpecification{corvane::input::GameInputDeviceKind::Gamepad, 0,
                                                    corvane::input::KzGameInputLabel::GameInputLabelXboxA, 1}},
            [] {});
    manager._write_linux_setup_context(*install_dir, manager.active_keyboard_backend(),
                                       texts.global_hotkeys_manager_ui_strings);
    manager.stop();
    return 0;
}
