#include "Hushlens/GUI/LocalizedUIStrings.h"

#include "Hushlens/UIStrings.h"

LocalizedUIStrings::LocalizedUIStrings()
    : global_hotkeys_manager_ui_strings{
        tr_global(UIStrings::HOTKEY_LINUX_BACKEND_INFO_WAYLAND_INAPP()),
        tr_global(UIStrings::HOTKEY_LINUX_BACKEND_INFO_WAYLAND_PORTAL()),
        tr_global(UIStrings::HOTKEY_LINUX_BACKEND_INFO_XRECORD()),
        tr_global(UIStrings::HOTKEY_LINUX_BACKEND_INFO_GAMESCOPE()),
        tr_global(UIStrings::HOTKEY_MACOS_BACKEND_INFO_NO_ACCESSIBILITY()),
        tr_global(UIStrings::HOTKEY_LINUX_BACKEND_INFO_GAMEPAD_REQUIRED()),
        tr_global(UIStrings::HOTKEY_LINUX_BACKEND_INFO_GAMEPAD_OPTIONAL()),
        tr_global(UIStrings::HOTKEY_LINUX_SETUP_ALREADY_INSTALLED_REBOOT_TIP()),
        tr_global(UIStrings::HOTKEY_LINUX_BACKEND_INFO_WAYLAND_INAPP_AND_GAMEPAD()),
        tr_global(UIStrings::HOTKEY_LINUX_BACKEND_INFO_WAYLAND_PORTAL_AND_GAMEPAD()),
    }
{
}
