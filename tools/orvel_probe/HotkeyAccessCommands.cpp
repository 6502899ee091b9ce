// hotkey-access --user-folder DIR --backend NAME --gamepad available|missing [--gamepad-bindings]
// [--system Linux|Darwin] [--package-dir DIR] [--close-recovery]: builds the hotkeys settings page over the scripted
// detector and the user settings store in DIR, and prints its input-access box and the two stored flags.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include <QLabel>
#include <QPushButton>

#include <corvane/input/hotkeys.h>
#include <corvane/input/scripted_detector.h>

#include "Common/Utils/Json.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/HotkeysSettingsWidget.h"
#include "Hushlens/GUI/InputAccessInfoBoxWidget.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

using corvane::input::GamepadRuntimeStatus;
using corvane::input::KeyboardBackendKind;
using orvel_json::Value;

int _hotkey_access_usage(const char* problem)
{
    std::fprintf(stderr,
                 "hotkey-access: %s\nusage: orvel_probe hotkey-access --user-folder DIR --backend NAME "
                 "--gamepad available|missing [--gamepad-bindings] [--system Linux|Darwin] [--package-dir DIR] "
                 "[--close-recovery]\n",
                 problem);
    return 2;
}

std::optional<KeyboardBackendKind> _backend_named(const std::string& name)
{
    for (int value = 0; value <= static_cast<int>(KeyboardBackendKind::WindowsRawInput); ++value)
        if (corvane::input::to_string(static_cast<KeyboardBackendKind>(value)) == name)
            return static_cast<KeyboardBackendKind>(value);
    return std::nullopt;
}

Value _text_or_null(const QObject* widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text().toStdString();
    return nullptr;
}

}   // namespace

int probe_hotkey_access(const ProbeArguments& arguments)
{
    std::optional<std::filesystem::path> user_folder;
    std::optional<KeyboardBackendKind> backend;
    std::optional<bool> gamepad_available;
    HotkeysSettingsWidget::AccessEnvironment environment;
    bool gamepad_bindings = false;
    bool close_recovery = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& option = arguments[index];
        const bool has_value = index + 1 < arguments.size();
        if (option == "--gamepad-bindings") {
            gamepad_bindings = true;
        } else if (option == "--close-recovery") {
            close_recovery = true;
        } else if (option == "--user-folder" && has_value) {
            user_folder = arguments[++index];
        } else if (option == "--backend" && has_value) {
            backend = _backend_named(arguments[++index]);
            if (!backend)
                return _hotkey_access_usage("unknown keyboard backend");
        } else if (option == "--gamepad" && has_value) {
            const std::string status = arguments[++index];
            if (status != "available" && status != "missing")
                return _hotkey_access_usage("--gamepad is available or missing");
            gamepad_available = status == "available";
        } else if (option == "--system" && has_value) {
            environment.system_name = arguments[++index];
        } else if (option == "--package-dir" && has_value) {
            environment.linux_input_package_dir = arguments[++index];
        } else {
            return _hotkey_access_usage("bad argument");
        }
    }
    if (!user_folder || !backend || !gamepad_available)
        return _hotkey_access_usage("--user-folder, --backend and --gamepad are required");
    environment.user_folder = *user_folder;
    if (!environment.linux_input_package_dir)
        environment.linux_input_package_dir = *user_folder / "no-linux-input-package";

    // The logger writes to standard output: its lines go to standard error, the one JSON object to the real output.
    std::fflush(stdout);
    const int json_fd = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);

    Info::initialize(AppInfo());
    UIStrings::ensure_built();
    UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
    LocalizedUIStrings texts;
    UserSettingsManager& store = UserSettingsManager::instance(
        user_folder->string(), UserSettingsManager::ConfigureBackwardsCompatibilitySettings(), std::string("probe"));

    namespace script = corvane::input::testing;
    script::use_scripted_backend(true);
    script::set_keyboard_backend(*backend);
    // "missing": the first status that is not Available.
    script::set_gamepad_status(*gamepad_available ? GamepadRuntimeStatus::Available : GamepadRuntimeStatus::AccessMissing);
    script::wait_idle();
    GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(*user_folder / "no-linux-input-package");
    auto manager = std::make_unique<GlobalHotkeysManager>(texts.global_hotkeys_manager_ui_strings);
    if (gamepad_bindings)
        manager->register_hotkeys_for_hotkey_action(
            0, {corvane::input::HotkeySpecification{corvane::input::GameInputDeviceKind::Gamepad, 0,
                                                    corvane::input::KzGameInputLabel::GameInputLabelXboxA, 1}},
            [] {});
    HotkeysSettingsWidget::_setAccessEnvironmentForTesting(environment);

    Value out = Value::object();
    {
        std::unique_ptr<HotkeysSettingsWidget> page(makeSettingsPage<HotkeysSettingsWidget>(&texts));
        InputAccessInfoBoxWidget* box = page->_input_access_info_box;
        const bool recovery = box != nullptr && box->objectName() == "HotkeysInputAccessRecoveryInfoBox";
        if (close_recovery && recovery)
            box->findChild<QPushButton*>("InputAccessCloseButton")->click();
        out["severity"] = box != nullptr && !recovery ? Value(box->property("severity").toString().toStdString())
                                                      : Value(nullptr);
        out["recovery"] = recovery;
        out["object_name"] = box != nullptr ? Value(box->objectName().toStdString()) : Value(nullptr);
        out["message"] = box != nullptr ? Value(box->findChild<QLabel*>("InputAccessMessage")->text().toStdString())
                                        : Value(nullptr);
        Value commands = Value::array();
        if (box != nullptr)
            for (const QLabel* command : box->findChildren<QLabel*>("InputAccessCommand"))
                commands.push_back(command->text().toStdString());
        out["commands"] = commands;
        out["action"] = box != nullptr ? _text_or_null(box->findChild<QPushButton*>("InputAccessActionButton"))
                                       : Value(nullptr);
        out["learn_more"] = box != nullptr ? _text_or_null(box->findChild<QPushButton*>("InputAccessLearnMoreButton"))
                                           : Value(nullptr);
        out["close_button"] = box != nullptr && box->findChild<QPushButton*>("InputAccessCloseButton") != nullptr;
        out["auto_dismiss_ms"] = recovery ? HotkeysSettingsWidget::RECOVERY_INFO_AUTO_DISMISS_MS : 0;
    }
    Value stored = Value::object();
    for (const char* key : {UserSettingsManager::KeyboardGlobalHotkeysUnavailableLastRun,
                            UserSettingsManager::KeyboardGlobalHotkeysRecoveryInfoDismissed}) {
        const UserSettingsManager::ConvertedValue value = store.getProperty(key);
        stored[key] = std::get<Value>(value);
    }
    out["stored"] = stored;
    std::fflush(stdout);
    const bool written = tool_args::write_report("orvel_probe", json_fd, orvel_json::dump(out) + "\n");
    ::close(json_fd);
    manager->stop();
    return written ? 0 : 1;
}
