#include "Hushlens/GUI/LocalizedUIStrings.h"

#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

TEST(LocalizedUIStringsTest, FillsTheHotkeysManagerTextsFromTheTable)
{
    orvel_test::ensure_thin_windows_info();
    const LocalizedUIStrings strings;
    const GlobalHotkeysManagerUIStrings& texts = strings.global_hotkeys_manager_ui_strings;
    EXPECT_EQ(texts.linux_backend_info_wayland_inapp, UIStrings::HOTKEY_LINUX_BACKEND_INFO_WAYLAND_INAPP());
    EXPECT_EQ(texts.macos_backend_info_no_accessibility,
              "Hotkeys won't work in games or other apps. Granting Accessibility access in System Settings enables "
              "system-wide hotkeys.");
    EXPECT_EQ(texts.linux_setup_already_installed_reboot_tip,
              UIStrings::HOTKEY_LINUX_SETUP_ALREADY_INSTALLED_REBOOT_TIP());
    EXPECT_EQ(texts.linux_backend_info_wayland_portal_and_gamepad,
              UIStrings::HOTKEY_LINUX_BACKEND_INFO_WAYLAND_PORTAL_AND_GAMEPAD());
    for (const QString* text : {&texts.linux_backend_info_wayland_portal, &texts.linux_backend_info_xrecord,
                                &texts.linux_backend_info_gamescope, &texts.linux_backend_info_gamepad_required,
                                &texts.linux_backend_info_gamepad_optional,
                                &texts.linux_backend_info_wayland_inapp_and_gamepad})
        EXPECT_FALSE(text->isEmpty());
}

TEST(LocalizedUIStringsTest, WidgetTextsAreTheEnglishTextsWithPlaceholdersLeft)
{
    orvel_test::ensure_thin_windows_info();
    const LocalizedUIStrings strings;
    const HotkeyLabelWidgetUIStrings& label = strings.hotkey_label_widget_ui_strings;
    EXPECT_EQ(label.gamepad_display_text, "GAMEPAD");
    EXPECT_EQ(label.arcade_stick_display_text, "ARCADE STICK");
    EXPECT_EQ(label.flight_stick_display_text, "FLIGHT STICK");
    EXPECT_EQ(label.racing_wheel_display_text, "RACING WHEEL");
    EXPECT_EQ(label.mouse_display_text, "MOUSE");
    EXPECT_EQ(label.controller_display_text, "CONTROLLER");
    EXPECT_EQ(label.button_display_text, "Button");
    EXPECT_EQ(label.device_locked_info_tooltip,
              "This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}");
    const ModifiableHotkeyWidgetUIStrings& editor = strings.modifiable_hotkey_widget_ui_strings;
    EXPECT_EQ(editor.display_text_for_waiting_input, "PRESS A KEY OR SHORTCUT");
    EXPECT_EQ(editor.add_button_tooltip_title, "Add Hotkey");
    EXPECT_EQ(editor.add_button_tooltip_description, "Assign an additional hotkey to this action.");
    EXPECT_EQ(editor.set_default_button_tooltip_title, "Set Default");
    EXPECT_EQ(editor.set_default_button_tooltip_description, "Assign the default hotkey for this action.");
    EXPECT_EQ(editor.unassign_shortcut_button_tooltip_title, "Unassign");
    EXPECT_EQ(editor.unassign_shortcut_button_tooltip_description, "Unassign the hotkey from this action.");
    const GlobalHotkeysManagerUIStrings& manager = strings.global_hotkeys_manager_ui_strings;
    EXPECT_EQ(manager.linux_backend_info_gamepad_optional,
              "If you bind a controller button as a hotkey, you'll need gamepad access. Installing it now is optional.");
    EXPECT_EQ(manager.linux_backend_info_wayland_inapp_and_gamepad,
              "Hotkeys only work while Orvel is in focus, and Orvel can't read your controller's buttons. Installing "
              "keyboard and gamepad access makes both work everywhere.");
}

TEST(LocalizedUIStringsTest, IsTheCommonHolderOfTheThreeRecords)
{
    orvel_test::ensure_thin_windows_info();
    const LocalizedUIStrings strings;
    const LocalizedCommonUIStrings& common = strings;
    EXPECT_EQ(&common.hotkey_label_widget_ui_strings, &strings.hotkey_label_widget_ui_strings);
    EXPECT_FALSE(common.modifiable_hotkey_widget_ui_strings.unassign_shortcut_button_tooltip_description.isEmpty());
    EXPECT_FALSE(common.global_hotkeys_manager_ui_strings.linux_backend_info_xrecord.isEmpty());
}

}   // namespace
