#include "Common/Utils/OS/keyboard_display_keymap_x11.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Common/Utils/OS/KeymapTestLog.h"
#include "tests/native/corvane/input/xvfb/XTestKeys.h"
#include "tests/native/corvane/input/xvfb/XvfbServer.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ShellQuote.h"

namespace {

TEST(X11KeymapProviderXvfbTest, ReadsTheServerLayoutAndRereadsOnlyAfterTheInterval)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    KeymapTestLog log;
    double now = 100.0;
    _X11KeymapProvider provider([&] { return now; });
    EXPECT_EQ(provider.key_label(21), "");
    provider.refresh();
    ASSERT_TRUE(provider.ready());
    EXPECT_EQ(provider.key_label(21), "y");
    EXPECT_EQ(provider.key_label(59), "F1");
    EXPECT_EQ(provider.key_label(1), "Escape");
    EXPECT_EQ(provider.key_label(29), "");
    now = 100.1;
    provider.refresh();
    EXPECT_EQ(provider.last_refresh(), 100.0);
    now = 100.3;
    provider.refresh();
    EXPECT_EQ(provider.last_refresh(), 100.3);
    EXPECT_EQ(provider.key_label(21), "y");
    EXPECT_EQ(log.text().find("WARNING"), std::string::npos);
}

TEST(X11KeymapProviderXvfbTest, GivesTheModifiersTheServerLayoutMakesAKeySet)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    ASSERT_EQ(x.run("setxkbmap us -option ctrl:nocaps"), 0);
    KeymapTestLog log;
    _X11KeymapProvider provider;
    EXPECT_EQ(provider.key_modifier_state(58), std::nullopt);   // no keymap read yet
    provider.refresh();
    ASSERT_TRUE(provider.ready());
    EXPECT_EQ(provider.key_modifier_state(58), std::optional(0x04u));   // Caps Lock made Control
    EXPECT_EQ(provider.key_modifier_state(29), std::optional(0x04u));
    EXPECT_EQ(provider.key_modifier_state(69), std::optional(0x10u));   // NumLock: Mod2, no flag of ours
    EXPECT_EQ(provider.key_modifier_state(16), std::optional(0x00u));
}

// The hotkeys' layout questions come from the input threads, with no refresh before them: the answers follow the
// server's keymap and group as they change.
struct LayoutChangeCase {
    const char* name;
    const char* layout;
    const char* command;      // nullptr: none
    std::vector<int> chord;   // X key codes pressed after the command; empty: none
    int evdev_code;
    std::uint32_t modifiers_before;
    std::uint32_t modifiers_after;
    bool level3_after;
};

void PrintTo(const LayoutChangeCase& row, std::ostream* out)
{
    *out << row.name;
}

class X11KeymapProviderLayoutChangeTest : public ::testing::TestWithParam<LayoutChangeCase>
{
};

// Shift then Alt: the next group where grp:alt_shift_toggle is on.
const std::vector<int> NEXT_GROUP{50, 64};

TEST_P(X11KeymapProviderLayoutChangeTest, AnswersFollowTheServerWithoutARefresh)
{
    const LayoutChangeCase& row = GetParam();
    XvfbServer x;
    ASSERT_TRUE(x.running());
    XTestKeys keys{x.display};
    ASSERT_TRUE(keys.usable());
    ASSERT_EQ(x.run(std::string("setxkbmap ") + row.layout), 0);
    KeymapTestLog log;
    _X11KeymapProvider provider;
    provider.refresh();
    ASSERT_TRUE(provider.ready());
    EXPECT_EQ(provider.key_modifier_state(row.evdev_code), std::optional(row.modifiers_before));
    EXPECT_EQ(provider.key_is_level3_shift(row.evdev_code), std::optional(false));
    if (row.command != nullptr) {
        ASSERT_EQ(x.run(row.command), 0);
    }
    if (!row.chord.empty()) {
        ASSERT_TRUE(keys.chord(row.chord));
    }
    // The server's news comes on the provider's own connection, some time after the change.
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(5));
    while (provider.key_modifier_state(row.evdev_code) != std::optional(row.modifiers_after)
           && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(provider.key_modifier_state(row.evdev_code), std::optional(row.modifiers_after));
    EXPECT_EQ(provider.key_is_level3_shift(row.evdev_code), std::optional(row.level3_after));
    EXPECT_EQ(log.text().find("WARNING"), std::string::npos) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, X11KeymapProviderLayoutChangeTest, ::testing::Values(
    LayoutChangeCase{"SetxkbmapMakesCapsLockControl", "us", "setxkbmap us -option ctrl:nocaps", {}, 58, 0x02, 0x04,
                     false},
    LayoutChangeCase{"GroupSwitchMakesRightAltAltGr", "-layout us,de -option grp:alt_shift_toggle", nullptr,
                     NEXT_GROUP, 100, 0x08, 0x80, true},
    LayoutChangeCase{"SetxkbmapMakesRightAltAltGr", "us", "setxkbmap de", {}, 100, 0x08, 0x80, true},
    LayoutChangeCase{"XmodmapMakesRightAltAltGr", "us",
                     "xmodmap -e 'remove mod1 = Alt_R' -e 'keycode 108 = ISO_Level3_Shift' "
                     "-e 'add mod5 = ISO_Level3_Shift'",
                     {}, 100, 0x08, 0x80, true}),
    [](const auto& info) { return std::string(info.param.name); });

std::string _run(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[512];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        out += buffer;
    if (pipe != nullptr)
        ::pclose(pipe);
    return out;
}

TEST(InputProbeXvfbTest, ShowsTheLayoutLabelsAndTheBoundHotkey)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    const std::string probe = orvel_test::shell_quoted(ORVEL_INPUT_PROBE_PATH);
    const std::string keymap = _run("env -u QT_QPA_PLATFORM DISPLAY=" + x.display + " " + probe + " keymap 1376256 3866626 2>/dev/null");
    EXPECT_EQ(keymap, "1376256 \"y\"\n3866626 \"\xE2\x8C\x83" "F1\"\nprovider _X11KeymapProvider ready True\n");
    // The backend line comes once the probe listens; the keys go only after it.
    FILE* listen = ::popen(("env -u QT_QPA_PLATFORM DISPLAY=" + x.display + " " + probe + " listen --seconds 3 --bind 4=keyboard:2949124 2>/dev/null").c_str(), "r");
    ASSERT_NE(listen, nullptr);
    char line[512];
    ASSERT_NE(std::fgets(line, sizeof line, listen), nullptr);
    EXPECT_STREQ(line, "{\"event\":\"backend\",\"keyboard\":\"LinuxXRecord\",\"gamepad\":\"NoSupport\"}\n");
    EXPECT_EQ(x.run("xdotool key alt+x"), 0);
    std::string rest;
    while (std::fgets(line, sizeof line, listen) != nullptr)
        rest += line;
    ::pclose(listen);
    EXPECT_EQ(rest, "{\"event\":\"hotkey\",\"id\":4,\"pressed\":true,\"thread\":\"CorvaneInputX11\"}\n"
                    "{\"event\":\"hotkey\",\"id\":4,\"pressed\":false,\"thread\":\"CorvaneInputX11\"}\n");
}

TEST(InputProbeXvfbTest, WithoutAnyDisplayLabelsAreEmptyAndTheProviderIsNull)
{
    const std::string probe = orvel_test::shell_quoted(ORVEL_INPUT_PROBE_PATH);
    EXPECT_EQ(_run("env -u DISPLAY -u WAYLAND_DISPLAY XDG_SESSION_TYPE=tty " + probe + " keymap 1376256 2>/dev/null"),
              "1376256 \"\"\nprovider _NullKeymapProvider ready False\n");
}

}   // namespace
