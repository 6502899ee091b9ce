// The keyboard back-end state, the in-window key forwarder and the Linux input set-up context.
#include "Common/Utils/OS/GlobalHotkeysManager.h"

#include <cstdlib>
#include <exception>

#include <QApplicationStateChangeEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/os_system_name.h"
#include "Hushlens/Backend/LinuxInputSetup.h"
#include "Hushlens/Runtime/PackageTree.h"

using corvane::input::GameInputDeviceKind;
using corvane::input::GamepadRuntimeStatus;
using corvane::input::KeyboardBackendKind;

namespace {

std::mutex _package_dir_override_lock;   // guards _package_dir_override
std::optional<std::filesystem::path> _package_dir_override;

std::optional<std::filesystem::path> _package_dir_for_testing()
{
    std::lock_guard held(_package_dir_override_lock);
    return _package_dir_override;
}

}   // namespace

KeyboardBackendKind GlobalHotkeysManager::active_keyboard_backend() const
{
    return _hotkeys_detector->active_keyboard_backend();
}

GamepadRuntimeStatus GlobalHotkeysManager::gamepad_runtime_status() const
{
    return _hotkeys_detector->gamepad_runtime_status();
}

bool GlobalHotkeysManager::global_hotkeys_supported() const
{
    return active_keyboard_backend() != KeyboardBackendKind::InApp;
}

bool GlobalHotkeysManager::_should_use_qt_key_event_forwarder() const
{
    // The in-window back-end needs the application's keys, and a capture always wants them; no lock here, the
    // caller may hold it.
    return true;
}

void GlobalHotkeysManager::_refresh_qt_key_event_forwarder()
{
    if (!_should_use_qt_key_event_forwarder())
        return;
    const KeyboardBackendKind backend = _hotkeys_detector->active_keyboard_backend();
    bool should_be_installed = false;
    {
        std::lock_guard held(_lock);
        should_be_installed = _is_keyboard_capture_active || backend == KeyboardBackendKind::InApp;
    }
    if (should_be_installed && !_qt_key_event_forwarder_installed) {
        _install_qt_key_event_forwarder();
    } else if (!should_be_installed && _qt_key_event_forwarder_installed) {
        _remove_qt_key_event_forwarder();
        // Another backend has the keys: the releases of those down in our windows will not come through here.
        try {
            _hotkeys_detector->release_injected_keys();
        } catch (const std::exception& error) {
            Logger::loge("GlobalHotkeysManager._refresh_qt_key_event_forwarder: release_injected_keys failed:",
                         error.what());
        }
    }
}

void GlobalHotkeysManager::_install_qt_key_event_forwarder()
{
    if (_qt_key_event_forwarder_installed)
        return;
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    application->installEventFilter(this);
    _qt_key_event_forwarder_installed = true;
}

void GlobalHotkeysManager::_remove_qt_key_event_forwarder()
{
    if (!_qt_key_event_forwarder_installed)
        return;
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    _qt_key_event_forwarder_installed = false;
}

bool GlobalHotkeysManager::eventFilter(QObject* watched, QEvent* event)
{
    if (!_qt_key_event_forwarder_installed)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ApplicationStateChange) {
        // No window of ours has the keyboard: the releases of the keys down now go to another window. Sent on xcb
        // and Wayland alike; a window's deactivation also comes when focus moves between our own windows.
        const auto* state_event = dynamic_cast<const QApplicationStateChangeEvent*>(event);
        if (state_event != nullptr && state_event->applicationState() != Qt::ApplicationActive) {
            try {
                _hotkeys_detector->release_injected_keys();
            } catch (const std::exception& error) {
                Logger::loge("GlobalHotkeysManager.eventFilter: release_injected_keys failed:", error.what());
            }
        }
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key_event = dynamic_cast<const QKeyEvent*>(event);
    if (key_event == nullptr)
        return QObject::eventFilter(watched, event);
    bool consumed = false;
    try {
        consumed = _hotkeys_detector->inject_qt_key_event(key_event->nativeScanCode(), key_event->nativeVirtualKey(),
                                                          key_event->nativeModifiers(),
                                                          event->type() == QEvent::KeyPress, key_event->isAutoRepeat());
    } catch (const std::exception& error) {
        // A filter must not throw into Qt's dispatch: the key then goes on to the focused widget.
        Logger::loge("GlobalHotkeysManager.eventFilter: inject_qt_key_event failed:", error.what());
    }
    if (consumed)
        return true;
    return QObject::eventFilter(watched, event);
}

bool GlobalHotkeysManager::_has_non_keyboard_hotkey_registered() const
{
    std::lock_guard held(_lock);
    for (const auto& [spec, detection_id] : _hotkey_spec_to_hotkey_detection_id)
        if (spec.kind != GameInputDeviceKind::Keyboard)
            return true;
    return false;
}

void GlobalHotkeysManager::_write_linux_setup_context(const std::filesystem::path& install_dir, KeyboardBackendKind backend,
                                                      const GlobalHotkeysManagerUIStrings& ui_strings)
{
    const char* gamescope = std::getenv("GAMESCOPE_WAYLAND_DISPLAY");
    const bool in_gamescope = gamescope != nullptr && gamescope[0] != '\0';

    LinuxInputSetup::SetupContext context;
    const auto keyboard = [&](const char* slug, const char* default_answer, const char* reason, const QString& message) {
        context.keyboard_backend_slug = slug;
        context.keyboard_default = default_answer;
        context.keyboard_reason = reason;
        context.keyboard_message = message.toStdString();
    };
    if (in_gamescope)
        keyboard("gamescope", "yes", "gamescope", ui_strings.linux_backend_info_gamescope);
    else if (backend == KeyboardBackendKind::LinuxXRecord)
        keyboard("xrecord", "no", "xrecord_active", ui_strings.linux_backend_info_xrecord);
    else if (backend == KeyboardBackendKind::LinuxPortal)
        keyboard("portal", "no", "wayland_portal", ui_strings.linux_backend_info_wayland_portal);
    else if (backend == KeyboardBackendKind::InApp)
        keyboard("inapp", "yes", "wayland_inapp", ui_strings.linux_backend_info_wayland_inapp);
    else
        return;
    Logger::logd("Keyboard backend slug: " + context.keyboard_backend_slug);

    const bool gamepad_available = gamepad_runtime_status() == GamepadRuntimeStatus::Available;
    const bool user_has_gamepad_bindings = _has_non_keyboard_hotkey_registered();
    if (gamepad_available) {
        context.gamepad_default = "no";
        context.gamepad_reason = "already_installed";
    } else if (user_has_gamepad_bindings) {
        context.gamepad_default = "yes";
        context.gamepad_reason = "access_missing_user_uses_gamepad";
        context.gamepad_message = ui_strings.linux_backend_info_gamepad_required.toStdString();
    } else {
        context.gamepad_default = "no";
        context.gamepad_reason = "access_missing_user_no_gamepad";
        context.gamepad_message = ui_strings.linux_backend_info_gamepad_optional.toStdString();
    }
    context.already_installed_reboot_tip = ui_strings.linux_setup_already_installed_reboot_tip.toStdString();
    context.locale = QLocale::system().name().toStdString();
    context.source = "orvel-startup";
    // Every value is written quoted and escaped: the set-up script runs as root.
    LinuxInputSetup::write_setup_context(install_dir, context);
}

void GlobalHotkeysManager::_prepare_linux_install_package_for_startup(const GlobalHotkeysManagerUIStrings& ui_strings)
{
    if (os_system_name() != "Linux")
        return;
    // Start-up goes on whatever happens here: hotkeys work without the set-up script's context.
    try {
        const std::optional<std::filesystem::path> override_dir = _package_dir_for_testing();
        const std::filesystem::path package_dir = override_dir
            ? *override_dir
            : std::filesystem::path(PackageTree::get_linux_input_install_package_dir());
        if (!std::filesystem::is_directory(package_dir)) {
            Logger::logw("GlobalHotkeysManager._prepare_linux_install_package_for_startup: no input install package at",
                         package_dir.string(), "- the set-up context is not written");
            return;
        }
        const std::optional<std::filesystem::path> server_path = override_dir
            ? std::nullopt
            : PackageTree::get_linux_keyinput_server_path();
        const std::filesystem::path install_dir = LinuxInputSetup::prepare_install_package_for_user(
            package_dir, server_path, UserFolderManager::userFolderPath());
        _write_linux_setup_context(install_dir, active_keyboard_backend(), ui_strings);
    } catch (const std::exception& error) {
        Logger::logw("GlobalHotkeysManager._prepare_linux_install_package_for_startup: the set-up context is not written:",
                     error.what());
    }
}

void GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(std::optional<std::filesystem::path> package_dir)
{
    std::lock_guard held(_package_dir_override_lock);
    _package_dir_override = std::move(package_dir);
}
