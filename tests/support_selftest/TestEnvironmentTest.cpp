// What a test program, or a test script through orvel_test_env, keeps of a developer's desktop session.
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"

using namespace orvel_test;

namespace {

using Variables = std::map<std::string, std::optional<std::string>>;   // nullopt: not set

struct SessionCase {
    const char* name;
    Variables given;
    Variables kept;
};

void PrintTo(const SessionCase& c, std::ostream* out)
{
    *out << c.name;
}

std::map<std::string, std::string> environment_of(const std::string& env_output)
{
    std::map<std::string, std::string> values;
    std::istringstream lines(env_output);
    for (std::string line; std::getline(lines, line);) {
        if (const auto equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

// A Wayland desktop with XWayland, a game developer's home, XDG folders and Wine prefix, a French number format.
const Variables DEVELOPER_DESKTOP = {
    { "HOME", "/home/dev" },
    { "DISPLAY", ":0" },
    { "XAUTHORITY", "/run/user/1000/xauth_dev" },
    { "WAYLAND_DISPLAY", "wayland-0" },
    { "GAMESCOPE_WAYLAND_DISPLAY", "gamescope-0" },
    { "QT_QPA_PLATFORM", "wayland" },
    { "XDG_SESSION_TYPE", "wayland" },
    { "XDG_RUNTIME_DIR", "/run/user/1000" },
    { "DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus" },
    { "XDG_CONFIG_HOME", "/home/dev/.config" },
    { "XDG_DATA_HOME", "/home/dev/.local/share" },
    { "XDG_CACHE_HOME", "/home/dev/.cache" },
    { "WINEPREFIX", "/home/dev/.wine" },
    { "STEAM_COMPAT_DATA_PATH", "/home/dev/.steam/steam/steamapps/compatdata/620" },
    { "LC_NUMERIC", "fr_FR.UTF-8" },
    { "LANG", "de_DE.UTF-8" },
};

Variables with(Variables base, const Variables& more)
{
    for (const auto& [name, value] : more)
        base[name] = value;
    return base;
}

class TestEnvironmentSessionTest : public ::testing::TestWithParam<SessionCase>
{
};

}   // namespace

TEST_P(TestEnvironmentSessionTest, LeavesTheDevelopersSessionOutAndKeepsTheTreesOwn)
{
    const SessionCase& c = GetParam();
    ChildOptions options;
    options.environment = c.given;
    const ChildResult result = run_child(ORVEL_TEST_ENV_PROGRAM, { "/usr/bin/env" }, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const auto seen = environment_of(result.out);
    for (const auto& [name, expected] : c.kept) {
        const auto found = seen.find(name);
        if (expected)
            EXPECT_TRUE(found != seen.end() && found->second == *expected) << name << " should be " << *expected;
        else
            EXPECT_TRUE(found == seen.end()) << name << " should be left out, is " << found->second;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TestEnvironmentSessionTest,
    ::testing::Values(
        SessionCase { "DevelopersDesktop", DEVELOPER_DESKTOP,
            { { "HOME", ORVEL_TEST_HOME }, { "DISPLAY", std::nullopt }, { "XAUTHORITY", std::nullopt },
                { "WAYLAND_DISPLAY", std::nullopt }, { "GAMESCOPE_WAYLAND_DISPLAY", std::nullopt },
                { "QT_QPA_PLATFORM", "offscreen" }, { "XDG_SESSION_TYPE", std::nullopt },
                { "XDG_RUNTIME_DIR", std::nullopt }, { "DBUS_SESSION_BUS_ADDRESS", std::nullopt },
                { "XDG_CONFIG_HOME", std::nullopt }, { "XDG_DATA_HOME", std::nullopt },
                { "XDG_CACHE_HOME", std::nullopt }, { "WINEPREFIX", std::nullopt },
                { "STEAM_COMPAT_DATA_PATH", std::nullopt }, { "LC_NUMERIC", std::nullopt }, { "LANG", "C.UTF-8" } } },
        // After xvfb-run: its display stays, and the platform the tree named for it.
        SessionCase { "TheTreesXServer",
            with(DEVELOPER_DESKTOP,
                { { "ORVEL_TEST_DISPLAY", "1" }, { "DISPLAY", ":7" }, { "QT_QPA_PLATFORM", "xcb" } }),
            { { "DISPLAY", ":7" }, { "QT_QPA_PLATFORM", "xcb" }, { "HOME", ORVEL_TEST_HOME },
                { "XDG_CONFIG_HOME", std::nullopt }, { "WINEPREFIX", std::nullopt } } },
        // A developer debugging Qt, the camera and the model, behind a company proxy.
        SessionCase { "DebugSwitchesAndAProxy",
            with(DEVELOPER_DESKTOP,
                { { "QT_LOGGING_RULES", "qt.*.debug=true" }, { "QT_LOGGING_CONF", "/home/dev/qtlogging.ini" },
                    { "QT_MESSAGE_PATTERN", "%{category}: %{message}" }, { "OPENCV_LOG_LEVEL", "DEBUG" },
                    { "GST_DEBUG", "4" }, { "http_proxy", "http://proxy:3128" }, { "HTTPS_PROXY", "http://proxy:3128" },
                    { "no_proxy", "intranet" } }),
            { { "QT_LOGGING_RULES", std::nullopt }, { "QT_LOGGING_CONF", std::nullopt },
                { "QT_MESSAGE_PATTERN", std::nullopt }, { "OPENCV_LOG_LEVEL", std::nullopt },
                { "GST_DEBUG", std::nullopt }, { "http_proxy", std::nullopt }, { "HTTPS_PROXY", std::nullopt },
                { "no_proxy", std::nullopt } } },
        SessionCase { "OffscreenWithAScreenLayout",
            with(DEVELOPER_DESKTOP, { { "QT_QPA_PLATFORM", "offscreen:configfile=/tmp/two_screens.json" } }),
            { { "QT_QPA_PLATFORM", "offscreen:configfile=/tmp/two_screens.json" }, { "DISPLAY", std::nullopt } } },
        SessionCase { "Minimal", with(DEVELOPER_DESKTOP, { { "QT_QPA_PLATFORM", "minimal" } }),
            { { "QT_QPA_PLATFORM", "minimal" } } },
        SessionCase { "XcbOnTheDevelopersDisplay", with(DEVELOPER_DESKTOP, { { "QT_QPA_PLATFORM", "xcb" } }),
            { { "QT_QPA_PLATFORM", "offscreen" }, { "DISPLAY", std::nullopt } } },
        SessionCase { "NoPlatformNamed", with(DEVELOPER_DESKTOP, { { "QT_QPA_PLATFORM", std::nullopt } }),
            { { "QT_QPA_PLATFORM", "offscreen" } } }),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });
