// Test main for backend tests: a QCoreApplication exists so queued signals and timers work.
#include <QCoreApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::setenv("CORVANE_STREAMING_SCENARIO", ORVEL_SYNTHETIC_WEBCAM_SCENARIO, 0);   // a test names its cameras
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
