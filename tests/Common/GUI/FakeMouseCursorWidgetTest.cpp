#include "Common/GUI/FakeMouseCursorWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/GUI/FakeMouseCursorLabelWidget.h"
#include "tests/Common/GUI/FakePointerImageCapture.h"

namespace {

class FakeMouseCursorWindowFixture : public ::testing::Test
{
protected:
    orvel_test::FakePointerImageCaptureInstalled installed;
    const std::shared_ptr<orvel_test::FakePointerImageCapture> capture = installed.capture;
};

TEST_F(FakeMouseCursorWindowFixture, IsAHiddenFramelessClickThroughWindowThatNeverActivates)
{
    QWidget parent;
    auto* window = new FakeMouseCursorWidget(&parent);
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(window->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
    // The native window too: the widget attribute alone lets X11 deliver the click to the window.
    for (Qt::WindowType flag : {Qt::Window, Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint,
                                Qt::X11BypassWindowManagerHint, Qt::WindowTransparentForInput})
        EXPECT_TRUE(window->windowFlags().testFlag(flag)) << flag;
    EXPECT_EQ(window->_fake_cursor_label_widget->parentWidget(), window);
    EXPECT_EQ(window->layout()->spacing(), 0);
    EXPECT_EQ(window->layout()->contentsMargins(), QMargins(0, 0, 0, 0));

    window->show();
    EXPECT_NE(QGuiApplication::focusWindow(), window->windowHandle());
}

TEST_F(FakeMouseCursorWindowFixture, PutsTheHotSpotOnThePointerAndTakesTheImagesSize)
{
    FakeMouseCursorWidget window;
    QCursor::setPos(100, 200);
    EXPECT_TRUE(window.acquire_current_cursor_appearance_and_position());
    EXPECT_EQ(window.pos(), QPoint(95, 197));
    EXPECT_EQ(window.size(), QSize(16, 24));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FakeMouseCursorWindowFixture, WithoutAnImageTheCornerGoesOntoThePointer)
{
    capture->hidden = true;
    FakeMouseCursorWidget window;
    QCursor::setPos(150, 120);
    EXPECT_FALSE(window.acquire_current_cursor_appearance_and_position());
    EXPECT_EQ(window.pos(), QPoint(150, 120));
}

TEST_F(FakeMouseCursorWindowFixture, GoesWhereThePointerWasBeforeTheCopy)
{
    FakeMouseCursorWidget window;
    QCursor::setPos(300, 300);
    capture->move_pointer_to = QPoint(10, 10);
    window.acquire_current_cursor_appearance_and_position();
    EXPECT_EQ(window.pos(), QPoint(295, 297));
}

TEST_F(FakeMouseCursorWindowFixture, ShowsOnlyThePointerOnATransparentBackground)
{
    FakeMouseCursorWidget window;
    QCursor::setPos(100, 100);
    window.acquire_current_cursor_appearance_and_position();
    window.setOpacity(0.3);
    EXPECT_DOUBLE_EQ(window._fake_cursor_label_widget->opacity(), 0.3);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.grab().toImage();
    ASSERT_EQ(picture.size(), QSize(16, 24));
    EXPECT_NEAR(picture.pixelColor(8, 12).alpha(), 77, 3);
    EXPECT_EQ(picture.pixelColor(8, 12).red(), 255);
}

}   // namespace
