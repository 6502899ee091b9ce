#include "Common/Utils/OS/keyboard_display_keymap_x11.h"

#include <cstdio>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "tests/Common/Utils/OS/KeymapTestLog.h"
#include "tests/native/corvane/input/xvfb/XvfbServer.h"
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
