// On an X server that lacks XFIXES: the click-through windows, which Qt would give their empty input shape through
// it, still let the pointer through where they draw, and the pointer's image, copied through it, is not.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/GUI/FakeMouseCursorWidget.h"
#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/PointerImageCapture.h"
#include "Common/GUI/ShadowedInfoWindow.h"
#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/GUI/X11Extensions.h"
#include "tests/Common/GUI/FakePointerImageCapture.h"
#include "tests/Common/GUI/LogCapture.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/x11/XWindows.h"

namespace {

namespace x11 = orvel_test::x11;

// Such a server aborts as clients leave: the overlays' second connection, closed before Qt's own at the end, takes
// Qt's down with it, and Qt's end of a broken connection would turn a run whose tests passed into a failure. Once the
// tests have run, the run ends with their result and without its teardown.
class EndWithTheTestsResult : public ::testing::Environment
{
public:
    void TearDown() override
    {
        std::fflush(nullptr);
        orvel_test::remove_death_test_scratch();
        std::_Exit(::testing::UnitTest::GetInstance()->Passed() ? 0 : 1);
    }
};

[[maybe_unused]] ::testing::Environment* const g_end = ::testing::AddGlobalTestEnvironment(new EndWithTheTestsResult);

bool _waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, orvel_test::load_scaled_ms(10000));
}

bool _viewable(const QWidget& window)
{
    for (const x11::TopLevelWindow& shown : x11::top_level_windows())
        if (shown.id == window.winId())
            return shown.viewable;
    return false;
}

struct ClickThroughCase {
    const char* name;
    enum { GazeOverlay, CalibrationTarget, Toast, PointerClone } window;
};

void PrintTo(const ClickThroughCase& row, std::ostream* out)
{
    *out << row.name;
}

class ClickThroughWithoutXFixesXvfbTest : public ::testing::TestWithParam<ClickThroughCase>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_FALSE(x11_extensions::xfixes_ready(x11_extensions::application_connection()))
            << "the test server still offers XFIXES";
        _desktop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&_desktop, orvel_test::load_scaled_ms(5000)));
    }

    // Shows the row's window with something drawn near the middle of the screen.
    std::unique_ptr<QWidget> _showWindow()
    {
        switch (GetParam().window) {
        case ClickThroughCase::GazeOverlay: {
            auto overlay = std::make_unique<GazeOverlayWidget>("Eye Tracking Overlay");
            overlay->changeScreen(QGuiApplication::primaryScreen());
            overlay->setBubbleAppearance(0, 0, 255, 255, 5.0);
            overlay->show();
            overlay->setCenter(640, 360);
            return overlay;
        }
        case ClickThroughCase::CalibrationTarget: {
            auto overlay = std::make_unique<SinglePointCalibrationDialog>(QGuiApplication::primaryScreen());
            overlay->preparePassiveOverlay();
            overlay->show();
            return overlay;
        }
        case ClickThroughCase::Toast: {
            auto* tile = new QLabel("Tracking paused");
            tile->setStyleSheet("QLabel { background: #c03030; color: white; padding: 8px; }");
            auto toast = std::make_unique<ShadowedInfoWindow>(tile, nullptr);
            toast->setGeometry(540, 330, 200, 60);
            toast->show();
            return toast;
        }
        case ClickThroughCase::PointerClone: {
            QCursor::setPos(640, 360);
            auto clone = std::make_unique<FakeMouseCursorWidget>();
            clone->acquire_current_cursor_appearance_and_position();
            clone->show();
            return clone;
        }
        }
        return nullptr;
    }

    x11::WhiteDesktop _desktop;
    // The server cannot hand its pointer's image over without XFIXES either; the clone draws a stand-in.
    orvel_test::FakePointerImageCaptureInstalled _pointer_image;
};

TEST_P(ClickThroughWithoutXFixesXvfbTest, WhatTheWindowDrawsLetsThePointerThroughToTheWindowBeneath)
{
    const std::unique_ptr<QWidget> window = _showWindow();
    ASSERT_TRUE(_waitFor([&] { return _viewable(*window); }));
    ASSERT_TRUE(_waitFor([&] { return !x11::bounding_shape(window->winId()).region.isEmpty(); }))
        << "the window drew nothing";
    // A drawn pixel: a ring's middle is none.
    const QPoint drawn = x11::bounding_shape(window->winId()).region.begin()->center();
    const QPoint on_screen = window->geometry().topLeft() + drawn;
    QCursor::setPos(on_screen);
    ASSERT_TRUE(_waitFor([&] { return QCursor::pos() == on_screen; }));
    EXPECT_TRUE(x11::input_region(window->winId()).isEmpty())
        << "input shape " << x11::input_region(window->winId()).boundingRect().width() << "x"
        << x11::input_region(window->winId()).boundingRect().height();
    EXPECT_EQ(x11::top_level_under_pointer(), _desktop.winId())
        << "a click at " << on_screen.x() << "," << on_screen.y() << " reaches window "
        << x11::top_level_under_pointer() << ", the click-through window is " << window->winId();
}

INSTANTIATE_TEST_SUITE_P(Windows, ClickThroughWithoutXFixesXvfbTest,
    ::testing::Values(ClickThroughCase { "GazeOverlay", ClickThroughCase::GazeOverlay },
        ClickThroughCase { "CalibrationTarget", ClickThroughCase::CalibrationTarget },
        ClickThroughCase { "Toast", ClickThroughCase::Toast },
        ClickThroughCase { "PointerClone", ClickThroughCase::PointerClone }),
    [](const ::testing::TestParamInfo<ClickThroughCase>& info) { return info.param.name; });

// The server cannot hand its pointer's image over: the clones stay empty, which the log says once.
TEST(PointerImageWithoutXFixesXvfbTest, IsNotCopiedAndTheLogSaysWhyOnce)
{
    LogCapture log;
    XFixesPointerImageCapture capture;
    EXPECT_FALSE(capture.capture().has_value());
    EXPECT_FALSE(capture.capture().has_value());
    const QStringList said = log.lines().filter("no XFIXES extension");
    ASSERT_EQ(said.size(), 1) << log.text();
    EXPECT_TRUE(said.front().startsWith("PointerImageCapture: ")) << said.front().toStdString();
}

}   // namespace
