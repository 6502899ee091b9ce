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

// The layouts are as Qt gives them on X11 at a scale: each screen's corner in device pixels, its size in Qt's
// pixels, so a screen beside a scaled one starts where the scaled one ends in device pixels.
TEST_P(MouseCursorPositionTest, ReadsAndPlacesAboutTheCornerOfTheScreenThatHoldsThePointer)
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
// A 1920 x 1080 screen at twice the scale, its corner at device x.
OffscreenScreen _scaled_1080(const char* name, int x)
{
    return OffscreenScreen{name, x, 0, 960, 540, 2.0};
}

INSTANTIATE_TEST_SUITE_P(Layouts, MouseCursorPositionTest, ::testing::Values(
    CursorCase{"RatioTwo", {PRIMARY_2}, {100, 50}, {200, 100}, {100, 50}},
    CursorCase{"RatioOneAndAHalf", {{"P", 0, 0, 1280, 720, 1.5}}, {101, 0}, {151, 0}, {100, 0}},
    CursorCase{"BesideAScaledScreen", {_scaled_1080("P", 0), _scaled_1080("R", 1920)}, {1970, 50}, {2020, 100},
               {1970, 50}},
    CursorCase{"ThirdScreenInARow", {_scaled_1080("P", 0), _scaled_1080("B", 1920), _scaled_1080("C", 3840)},
               {3870, 100}, {3900, 200}, {3870, 100}},
    CursorCase{"LeftOfThePrimaryTruncatesTowardZero", {{"P", 0, 0, 1280, 720, 1.5}, {"L", -1920, 0, 1280, 720, 1.5}},
               {-1917, 3}, {-1915, 4}, {-1916, 2}},
    CursorCase{"MixedRatios", {PRIMARY_2, {"S", 2880, 0, 1920, 1080, 1.0}}, {3000, 300}, {3000, 300}, {3000, 300}},
    CursorCase{"NoScreenUnderThePointer", {{"P", 0, 0, 800, 600, 1.0}}, {900, 700}, {900, 700}, {900, 700}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlacementCase
{
    const char* name;
    QList<OffscreenScreen> screens;
    double x;   // device pixels, not whole yet
    double y;
    QPoint placed_logical;
};

class MouseCursorPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
protected:
    void TearDown() override { orvel_test::reset_offscreen_screens(); }
};

TEST_P(MouseCursorPlacementTest, PlacesUnroundedDevicePixelsTruncatedOnce)
{
    const PlacementCase& c = GetParam();
    orvel_test::set_offscreen_screens(c.screens);
    MouseCursorUtils::set_cursor_pos_unrounded(c.x, c.y);
    EXPECT_EQ(QCursor::pos(), c.placed_logical);
}

INSTANTIATE_TEST_SUITE_P(Points, MouseCursorPlacementTest, ::testing::Values(
    // Truncating before the division would give (0, 0).
    PlacementCase{"TruncatedAfterTheDivision", {{"P", 0, 0, 1280, 720, 1.5}}, 1.7, 1.7, {1, 1}},
    PlacementCase{"OnTheScreenThatHoldsIt", {_scaled_1080("P", 0), _scaled_1080("R", 1920)}, 2020.9, 100.9,
                  {1970, 50}},
    PlacementCase{"OffEveryScreenByThePrimary", {_scaled_1080("P", 0)}, 2500, 100, {1250, 50}}),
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
