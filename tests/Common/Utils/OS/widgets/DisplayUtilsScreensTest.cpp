#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QPointer>
#include <QWindow>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Common/Utils/OS/display_utils.h"
#include "tests/Common/Backend/LogCapture.h"
#include "tests/Common/Utils/OS/widgets/OffscreenScreens.h"
#include "tests/support/ScratchFolder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using orvel_test::OffscreenScreen;

class DisplayScreensTest : public ::testing::Test
{
protected:
    void SetUp() override { set_drm_sysfs_root_for_testing(_no_drm.path()); }   // device id = screen name
    void TearDown() override
    {
        set_monitors_for_testing(std::nullopt);
        reset_drm_sysfs_root_for_testing();
        orvel_test::reset_offscreen_screens();
    }

    static QScreen* screen(const QString& name)
    {
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == name)
                return s;
        return nullptr;
    }

    orvel_test::ScratchFolder _no_drm;
};

TEST_F(DisplayScreensTest, MonitorsHoldTheTruncatedDeviceSizeAndThePrimaryFlag)
{
    orvel_test::set_offscreen_screens({{"A", 0, 0, 1707, 960, 1.5}, {"B", 1707, 0, 1440, 900, 2.0}});
    EXPECT_THAT(get_monitors(), ElementsAre(Monitor{0, 0, 2560, 1440, "A", "A", true},
                                            Monitor{1707, 0, 2880, 1800, "B", "B", false}));
}

TEST_F(DisplayScreensTest, ResolutionComesFromTheMonitorOfTheSameName)
{
    orvel_test::set_offscreen_screens({{"A", 0, 0, 1707, 960, 1.5}, {"B", 1707, 0, 1440, 900, 2.0}});
    LogCapture capture;
    EXPECT_EQ(get_screen_resolution_in_device_pixels(screen("A")), QSize(2560, 1440));
    EXPECT_EQ(get_screen_resolution_in_device_pixels(screen("B")), QSize(2880, 1800));
    EXPECT_THAT(capture.lines(), IsEmpty());
}

TEST_F(DisplayScreensTest, WithoutAMatchingMonitorTheFallbacksRound)
{
    orvel_test::set_offscreen_screens({{"A", 0, 0, 1707, 960, 1.5}});
    set_monitors_for_testing(QList<Monitor>{Monitor{0, 0, 100, 100, "other", "other", true}});
    LogCapture capture;
    EXPECT_EQ(get_screen_resolution_in_device_pixels(screen("A")), QSize(2561, 1440));
    EXPECT_THAT(capture.lines(), ElementsAre("DEBUG logical_resolution_px * dpr QSize(2561, 1440)"));
    EXPECT_THAT(get_screens_os_geometry({screen("A")}), ElementsAre(QRect(0, 0, 2561, 1440)));
}

TEST_F(DisplayScreensTest, GeometriesFollowTheInputOrder)
{
    orvel_test::set_offscreen_screens({{"A", 0, 0, 1707, 960, 1.5}, {"B", 1707, 0, 1440, 900, 2.0}});
    EXPECT_THAT(get_screens_os_geometry({screen("B"), screen("A"), screen("B")}),
                ElementsAre(QRect(1707, 0, 2880, 1800), QRect(0, 0, 2560, 1440), QRect(1707, 0, 2880, 1800)));
    EXPECT_THAT(get_screens_os_geometry({}), IsEmpty());
}

TEST_F(DisplayScreensTest, ARemovedScreenGivesTheDefaultResolutionWithoutALine)
{
    orvel_test::set_offscreen_screens({{"A", 0, 0, 1707, 960, 1.5}, {"B", 1707, 0, 1440, 900, 2.0}});
    QScreen* removed = screen("B");
    QPointer<QScreen> watch(removed);
    orvel_test::set_offscreen_screens({{"A", 0, 0, 1707, 960, 1.5}});
    ASSERT_TRUE(watch.isNull());   // the object is gone; only its address is left
    LogCapture capture;
    EXPECT_EQ(get_screen_resolution_in_device_pixels(removed), QSize(1280, 720));
    EXPECT_EQ(get_screen_resolution_in_device_pixels(nullptr), QSize(1280, 720));
    EXPECT_THAT(capture.lines(), IsEmpty());
}

TEST_F(DisplayScreensTest, FullScreenMoveWritesItsFourLinesInOrder)
{
    orvel_test::set_offscreen_screens({{"A", 0, 0, 1280, 800, 1.0}, {"B", 1280, 0, 1024, 768, 1.0}});
    QWidget window;
    window.setObjectName("calibration");
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(10, 20, 300, 200);
    window.winId();
    LogCapture capture;
    move_frameless_window_to_screen_and_set_fullscreen(&window, screen("B"));
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_EQ(window.windowHandle()->screen(), screen("B"));
    const std::vector<std::string> lines = capture.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "DEBUG move_frameless_window_to_screen_and_set_fullscreen start. widget: QWidget(calibration) "
                        "QRect(10, 20, 300, 200) target screen:  QRect(1280, 0, 1024, 768)");
    EXPECT_EQ(lines[1].rfind("DEBUG move_frameless_window_to_screen_and_set_fullscreen. After invalidating windowstate "
                             "QRect(",
                             0),
              0u);
    EXPECT_EQ(lines[2], "DEBUG move_frameless_window_to_screen_and_set_fullscreen. After moving and assigning screen "
                        "QRect(1280, 0, 300, 200)");
    EXPECT_EQ(lines[3].rfind("DEBUG move_frameless_window_to_screen_and_set_fullscreen. After Qt.WindowFullScreen", 0),
              0u);
}

TEST_F(DisplayScreensTest, FullScreenMoveWithoutAScreenStaysWhereItIs)
{
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.winId();
    LogCapture capture;
    move_frameless_window_to_screen_and_set_fullscreen(&window);
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowFullScreen));
    const std::vector<std::string> lines = capture.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], ::testing::EndsWith("target screen:  None"));
}

}   // namespace
