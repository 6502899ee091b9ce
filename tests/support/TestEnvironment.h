#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <QByteArray>
#include <QtGlobal>

#include "OffscreenScreens.h"

namespace orvel_test {

// What a developer's own desktop session sets that the tests must not inherit, so that they run as they do on a
// machine without one (CI): the interface language and number formats the tests are written for, the session's
// runtime folder and bus (its tray, its notifications, a Wayland compositor named there), the desktop's own name,
// Qt's theme and scaling, the user's own XDG folders (a program given a home of the test's would still write its
// login entry in the developer's XDG_CONFIG_HOME), a Wine or Proton prefix (the program counts itself inside one
// and lists the prefix among the game connection methods), the debug switches of Qt and the libraries beneath it
// (their lines fill the logs the tests measure and the output they read) and the network proxies (the tests' servers
// are local), and the temporary folder, whose path may leave no room for a socket's name in the scratch folders made
// there (the system's own /tmp is short). A test that wants one of them names it for itself or for the program it
// starts.
inline constexpr const char* DEVELOPER_SESSION_VARIABLES[] = { "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME",
    "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT",
    "LC_IDENTIFICATION", "LANGUAGE", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP",
    "XDG_SESSION_TYPE", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
    "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
    "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
    "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS",
    "WINEPREFIX", "STEAM_COMPAT_DATA_PATH", "STEAM_COMPAT_CLIENT_INSTALL_PATH", "PROTON_VERSION", "PROTON_LOG",
    "CX_BOTTLE", "CX_BOTTLE_PATH", "WINEDEBUG", "QT_LOGGING_RULES", "QT_LOGGING_CONF", "QT_MESSAGE_PATTERN",
    "QT_DEBUG_PLUGINS", "OPENCV_LOG_LEVEL", "GST_DEBUG", "G_MESSAGES_DEBUG", "FC_DEBUG", "http_proxy", "https_proxy",
    "ftp_proxy", "all_proxy", "no_proxy", "HTTP_PROXY", "HTTPS_PROXY", "FTP_PROXY", "ALL_PROXY", "NO_PROXY", "TMPDIR" };

// The developer's displays. Offscreen, the program still opens the display named here for its keyboard map, its
// hotkeys and its stacking watch, so a test would read the developer's keys and watch their windows. Kept only where
// the test tree ran the program on an X server of its own (ORVEL_TEST_DISPLAY, set after xvfb-run); elsewhere a
// test program draws offscreen, whatever platform the developer's session names (CTest's listing of the tests runs
// them without the tests' own environment).
inline constexpr const char* DEVELOPER_DISPLAY_VARIABLES[]
    = { "DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "GAMESCOPE_WAYLAND_DISPLAY" };

// The tree's own home (in the build folder) instead of the developer's, which holds what Qt and the libraries read
// as the user's own: Qt's logging rules (~/.config/QtProject/qtlogging.ini), fontconfig's fonts and rules, and the
// caches they write (GStreamer's registry). The program's own folders are given by each test that needs them.
inline void leave_the_developers_home()
{
    std::error_code error;
    std::filesystem::create_directories(ORVEL_TEST_HOME, error);
    if (error)
        std::fprintf(
            stderr, "test environment: cannot make the tests' home %s: %s\n", ORVEL_TEST_HOME, error.message().c_str());
    ::setenv("HOME", ORVEL_TEST_HOME, 1);
}

inline void leave_the_developers_session()
{
    for (const char* name : DEVELOPER_SESSION_VARIABLES)
        ::unsetenv(name);
    leave_the_developers_home();
    if (!qEnvironmentVariableIsSet("ORVEL_TEST_DISPLAY")) {
        for (const char* name : DEVELOPER_DISPLAY_VARIABLES)
            ::unsetenv(name);
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (!platform.startsWith("offscreen") && platform != "minimal")
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    give_the_platform_a_readable_screen_layout();
    ::setenv("LANG", "C.UTF-8", 1);
}

// What a test program sets in its environment before Qt starts, for itself and the programs it starts: none of the
// developer's session, the synthetic webcam unless a test names its cameras, the OpenTrack files and analytics from
// nowhere but a test's own server, and no session bus but the one the test tree ran the program under
// (ORVEL_TEST_SESSION_BUS, a private dbus-daemon) or one a test names: where none is named, libdbus would launch one
// for the display.
inline void set_test_environment(const char* synthetic_webcam_scenario)
{
    const QByteArray tree_bus
        = qEnvironmentVariableIsSet("ORVEL_TEST_SESSION_BUS") ? qgetenv("DBUS_SESSION_BUS_ADDRESS") : QByteArray();
    leave_the_developers_session();
    qputenv("DBUS_SESSION_BUS_ADDRESS", tree_bus.isEmpty() ? QByteArray("disabled:") : tree_bus);
    ::setenv("CORVANE_STREAMING_SCENARIO", synthetic_webcam_scenario, 0);
    if (qEnvironmentVariableIsEmpty("ORVEL_OPENTRACK_RAW_BASE_URL"))
        qputenv("ORVEL_OPENTRACK_RAW_BASE_URL", "http://127.0.0.1:9/");
    if (qEnvironmentVariableIsEmpty("ORVEL_ANALYTICS_API_HOST"))
        qputenv("ORVEL_ANALYTICS_API_HOST", "http://127.0.0.1:9");
}

}   // namespace orvel_test
