// Test main for backend tests: a QCoreApplication exists so queued signals and timers work.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "TestEnvironment.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    orvel_test::set_test_environment(ORVEL_SYNTHETIC_WEBCAM_SCENARIO);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
