#include "Hushlens/GUI/LocalizedUIStrings.h"

#include "Hushlens/UIStrings.h"

namespace {

HotkeyLabelWidgetUIStrings _hotkey_label_texts()
{
    return HotkeyLabelWidgetUIStrings{
        tr_global(UIStrings::HOTKEY_GAMEPAD_DEVICE_TYPE_DISPLAY_TEXT()),
        tr_global(UIStrings::HOTKEY_ARCADE_STICK_DEVICE_TYPE_DISPLAY_TEXT()),
        tr_global(UIStrings::HOTKEY_FLIGHT_STICK_DEVICE_TYPE_DISPLAY_TEXT()),
        tr_global(UIStrings::HOTKEY_RACING_WHEEL_DEVICE_TYPE_DISPLAY_TEXT()),
        tr_global(UIStrings::HOTKEY_MOUSE_DEVICE_TYPE_DISPLAY_TEXT()),
        tr_global(UIStrings::HOTKEY_CONTROLLER_DEVICE_TYPE_DISPLAY_TEXT()),
        tr_global(UIStrings::HOTKEY_BUTTON_DISPLAY_TEXT()),
        tr_global(UIStrings::HOTKEY_DEVICE_LOCKED_INFO_TOOLTIP()),
    };
}

ModifiableHotkeyWidgetUIStrings _modifiable_hotkey_texts()
{
    return ModifiableHotkeyWidgetUIStrings{
        tr_global(UIStrings::PRESS_A_KEY()),
        tr_global(UIStrings::HOTKEY_ADD_BUTTON_TOOLTIP_TITLE()),
        tr_global(UIStrings::HOTKEY_ADD_BUTTON_TOOLTIP_DESCRIPTION()),
        tr_global(UIStrings::HOTKEY_SET_DEFAULT_BUTTON_TOOLTIP_TITLE()),
        tr_global(UIStrings::HOTKEY_SET_DEFAULT_BUTTON_TOOLTIP_DESCRIPTION()),
        tr_global(UIStrings::HOTKEY_UNASSIGN_BUTTON_TOOLTIP_TITLE()),
        tr_global(UIStrings::HOTKEY_UNASSIGN_BUTTON_TOOLTIP_DESCRIPTION()),
    };
}

GlobalHotkeysManagerUIStrings _manager_texts()
{
    return GlobalHotkeysManagerUIStrings{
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
    };
}

}   // namespace

LocalizedUIStrings::LocalizedUIStrings()
    : LocalizedCommonUIStrings(_hotkey_label_texts(), _modifiable_hotkey_texts(), _manager_texts())
{
}
