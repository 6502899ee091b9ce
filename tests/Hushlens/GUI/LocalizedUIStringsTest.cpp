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

}   // namespace
