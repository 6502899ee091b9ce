#include "Common/Utils/OS/mouse_cursor_utils.h"

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/Common/Utils/OS/widgets/OffscreenScreens.h"

namespace {

using orvel_test::OffscreenScreen;

struct CursorCase
{
    const char* name;
    QList<OffscreenScreen> screens;
    QPoint logical;           // where the pointer is
    QPoint read;              // what get_cursor_pos answers
    QPoint placed_logical;    // where set_cursor_pos(read) puts the pointer
};

class MouseCursorPositionTest : public ::testing::TestWithParam<CursorCase>
{
protected:
    void TearDown() override { orvel_test::reset_offscreen_screens(); }
};

TEST_P(MouseCursorPositionTest, ReadsByTheScreenUnderThePointerAndPlacesByThePrimary)
{
    const CursorCase& c = GetParam();
    orvel_test::set_offscreen_screens(c.screens);
    QCursor::setPos(c.logical);
    ASSERT_EQ(QCursor::pos(), c.logical);
    const MouseCursorPoint point = MouseCursorUtils::get_cursor_pos();
    EXPECT_EQ(QPoint(point.x, point.y), c.read);
    MouseCursorUtils::set_cursor_pos(point);
    EXPECT_EQ(QCursor::pos(), c.placed_logical);
}

const OffscreenScreen PRIMARY_2{"P", 0, 0, 1440, 900, 2.0};

INSTANTIATE_TEST_SUITE_P(Layouts, MouseCursorPositionTest, ::testing::Values(
    CursorCase{"RatioTwo", {PRIMARY_2}, {100, 50}, {200, 100}, {100, 50}},
    CursorCase{"RatioOneAndAHalf", {{"P", 0, 0, 1280, 720, 1.5}}, {101, 0}, {151, 0}, {100, 0}},
    CursorCase{"NegativeTruncatesTowardZero", {{"P", 0, 0, 1280, 720, 1.5}, {"L", -1280, 0, 1280, 720, 1.5}},
               {-3, 0}, {-4, 0}, {-2, 0}},
    CursorCase{"MixedRatiosPlaceByThePrimary", {PRIMARY_2, {"S", 1440, 0, 1920, 1080, 1.0}}, {1500, 300},
               {1500, 300}, {750, 150}},
    CursorCase{"NoScreenUnderThePointer", {{"P", 0, 0, 800, 600, 1.0}}, {900, 700}, {900, 700}, {900, 700}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MouseCursorPointTest, KeepsItsValuesUnchanged)
{
    const MouseCursorPoint point(-7, 123456);
    EXPECT_EQ(point.x, -7);
    EXPECT_EQ(point.y, 123456);
    EXPECT_EQ(CONST_NUMBER_OF_ATTEMPTS_TO_MOVE_THE_MOUSE_CURSOR_TO_A_DESIRED_POSITION, 5);
    EXPECT_EQ(CONST_MOUSE_CURSOR_MOVE_TOLERANCE_IN_PIXELS, 50);
}

struct ButtonCase
{
    const char* name;
    Qt::MouseButton held;
    bool left;
    bool right;
    bool middle;
};

class MouseButtonTest : public ::testing::TestWithParam<ButtonCase>
{
};

TEST_P(MouseButtonTest, AnswersForTheHeldButton)
{
    const ButtonCase& c = GetParam();
    QWidget target;
    target.resize(100, 100);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    if (c.held != Qt::NoButton)
        QTest::mousePress(&target, c.held, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(MouseCursorUtils::is_mouse_left_button_pressed(), c.left);
    EXPECT_EQ(MouseCursorUtils::is_mouse_right_button_pressed(), c.right);
    EXPECT_EQ(MouseCursorUtils::is_mouse_middle_button_pressed(), c.middle);
    EXPECT_EQ(MouseCursorUtils::is_any_mouse_button_pressed(), c.left || c.right || c.middle);
    if (c.held != Qt::NoButton)
        QTest::mouseRelease(&target, c.held, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(MouseCursorUtils::is_any_mouse_button_pressed());
}

INSTANTIATE_TEST_SUITE_P(Buttons, MouseButtonTest, ::testing::Values(
    ButtonCase{"None", Qt::NoButton, false, false, false},
    ButtonCase{"Left", Qt::LeftButton, true, false, false},
    ButtonCase{"Right", Qt::RightButton, false, true, false},
    ButtonCase{"MiddleOnly", Qt::MiddleButton, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
