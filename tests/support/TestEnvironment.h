#pragma once
#include <cstdlib>

#include <QtGlobal>

namespace orvel_test {

// What a test program sets in its environment before Qt starts, for itself and the programs it starts: the synthetic
// webcam unless a test names its cameras, the OpenTrack files and analytics from nowhere but a test's own server, and
// no session bus but one a test names (a private dbus-daemon): where none is named, libdbus would launch one for the
// display.
inline void set_test_environment(const char* synthetic_webcam_scenario)
{
    ::setenv("CORVANE_STREAMING_SCENARIO", synthetic_webcam_scenario, 0);
    if (qEnvironmentVariableIsEmpty("ORVEL_OPENTRACK_RAW_BASE_URL"))
        qputenv("ORVEL_OPENTRACK_RAW_BASE_URL", "http://127.0.0.1:9/");
    if (qEnvironmentVariableIsEmpty("ORVEL_ANALYTICS_API_HOST"))
        qputenv("ORVEL_ANALYTICS_API_HOST", "http://127.0.0.1:9");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}   // namespace orvel_test
