// Test main for backend tests: a QCoreApplication exists so queued signals and timers work.
#include <QCoreApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::setenv("CORVANE_STREAMING_SCENARIO", ORVEL_SYNTHETIC_WEBCAM_SCENARIO, 0);   // a test names its cameras
    // Programs under test, and the ones they start, fetch the OpenTrack files from nowhere but a test's own server.
    if (qEnvironmentVariableIsEmpty("ORVEL_OPENTRACK_RAW_BASE_URL"))
        qputenv("ORVEL_OPENTRACK_RAW_BASE_URL", "http://127.0.0.1:9/");
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
