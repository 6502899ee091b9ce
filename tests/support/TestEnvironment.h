#pragma once
#include <cstdlib>

#include <QByteArray>
#include <QtGlobal>

namespace orvel_test {

// What a developer's own desktop session sets that the tests must not inherit, so that they run as they do on a
// machine without one (CI): the interface language and number formats the tests are written for, the session's
// runtime folder and bus (its tray, its notifications, a Wayland compositor named there), the desktop's own name and
// Qt's theme and scaling. A test that wants one of them names it for itself or for the program it starts.
inline constexpr const char* DEVELOPER_SESSION_VARIABLES[] = { "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME",
    "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT",
    "LC_IDENTIFICATION", "LANGUAGE", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP",
    "XDG_SESSION_TYPE", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
    "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
    "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI" };

inline void leave_the_developers_session()
{
    for (const char* name : DEVELOPER_SESSION_VARIABLES)
        ::unsetenv(name);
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
