#include "Common/GUI/FramelessCustomWindowSizeGrip.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

#include "Common/GUI/FramelessCustomWindow.h"
#include "tests/Common/GUI/RealMouse.h"
#include "tests/Common/GUI/WidgetEvents.h"
#include "tests/support/QtPrinters.h"

namespace {

using P = GripRelativePosition;

struct ZoneCase {
    const char* name;
    Qt::Edge edge;
    QSize grip_size;
    QPoint pos;
    Qt::CursorShape cursor;
};

class GripCursorZoneTest : public ::testing::TestWithParam<ZoneCase> {};

// Hover feedback over a grip of a given size, as mouse tracking delivers it.
TEST_P(GripCursorZoneTest, ShowsTheCursorOfItsZone)
{
    QWidget parent;
    parent.resize(600, 600);
    FramelessCustomWindowSizeGrip grip(GetParam().edge, &parent);
    grip.setGeometry(QRect(QPoint(0, 0), GetParam().grip_size));
    widget_events::send(&grip, QEvent::MouseMove, GetParam().pos, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(grip.cursor().shape(), GetParam().cursor);
    EXPECT_EQ(parent.geometry().size(), QSize(600, 600));
}

INSTANTIATE_TEST_SUITE_P(Cases, GripCursorZoneTest, ::testing::Values(
    ZoneCase{"LeftStartLastPixel", Qt::LeftEdge, {5, 400}, {2, 15}, Qt::SizeFDiagCursor},
    ZoneCase{"LeftMiddleFirstPixel", Qt::LeftEdge, {5, 400}, {2, 16}, Qt::SizeHorCursor},
    ZoneCase{"LeftMiddleLastPixel", Qt::LeftEdge, {5, 400}, {2, 384}, Qt::SizeHorCursor},
    ZoneCase{"LeftEndFirstPixel", Qt::LeftEdge, {5, 400}, {2, 385}, Qt::SizeBDiagCursor},
    ZoneCase{"RightStart", Qt::RightEdge, {5, 400}, {2, 0}, Qt::SizeBDiagCursor},
    ZoneCase{"RightEnd", Qt::RightEdge, {5, 400}, {2, 399}, Qt::SizeFDiagCursor},
    ZoneCase{"TopStart", Qt::TopEdge, {400, 5}, {10, 2}, Qt::SizeFDiagCursor},
    ZoneCase{"TopMiddle", Qt::TopEdge, {400, 5}, {200, 2}, Qt::SizeVerCursor},
    ZoneCase{"TopEnd", Qt::TopEdge, {400, 5}, {385, 2}, Qt::SizeBDiagCursor},
    ZoneCase{"BottomStart", Qt::BottomEdge, {400, 5}, {3, 2}, Qt::SizeBDiagCursor},
    ZoneCase{"BottomEnd", Qt::BottomEdge, {400, 5}, {399, 2}, Qt::SizeFDiagCursor},
    ZoneCase{"ShortGripOverlapIsStart", Qt::LeftEdge, {5, 20}, {2, 10}, Qt::SizeFDiagCursor}),
    [](const auto& info) { return std::string(info.param.name); });

struct EdgesCase {
    const char* name;
    Qt::Edge edge;
    GripRelativePosition position;
    Qt::Edges edges;
};

class GripResizingEdgesTest : public ::testing::TestWithParam<EdgesCase> {};

TEST_P(GripResizingEdgesTest, CornerZonesDragTwoEdges)
{
    EXPECT_EQ(FramelessCustomWindowSizeGrip::resizingEdges(GetParam().edge, GetParam().position), GetParam().edges);
}

INSTANTIATE_TEST_SUITE_P(Cases, GripResizingEdgesTest, ::testing::Values(
    EdgesCase{"LeftStart", Qt::LeftEdge, P::START, Qt::LeftEdge | Qt::TopEdge},
    EdgesCase{"TopStart", Qt::TopEdge, P::START, Qt::LeftEdge | Qt::TopEdge},
    EdgesCase{"RightStart", Qt::RightEdge, P::START, Qt::RightEdge | Qt::TopEdge},
    EdgesCase{"TopEnd", Qt::TopEdge, P::END, Qt::RightEdge | Qt::TopEdge},
    EdgesCase{"RightEnd", Qt::RightEdge, P::END, Qt::RightEdge | Qt::BottomEdge},
    EdgesCase{"BottomEnd", Qt::BottomEdge, P::END, Qt::RightEdge | Qt::BottomEdge},
    EdgesCase{"LeftEnd", Qt::LeftEdge, P::END, Qt::LeftEdge | Qt::BottomEdge},
    EdgesCase{"BottomStart", Qt::BottomEdge, P::START, Qt::LeftEdge | Qt::BottomEdge},
    EdgesCase{"LeftMiddle", Qt::LeftEdge, P::MIDDLE, Qt::LeftEdge},
    EdgesCase{"BottomMiddle", Qt::BottomEdge, P::MIDDLE, Qt::BottomEdge}),
    [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
    const char* name;
    Qt::Edges edges;
    QPoint delta;
    QSize minimum;
    QRect expected;
};

class GripDragGeometryTest : public ::testing::TestWithParam<DragCase> {};

// The window starts at (100, 100) 640x400: right edge x 739, bottom y 499.
TEST_P(GripDragGeometryTest, MovesOnlyTheDraggedEdgesWithinTheMinimum)
{
    const QRect start(100, 100, 640, 400);
    EXPECT_EQ(FramelessCustomWindowSizeGrip::dragGeometry(start, GetParam().delta, GetParam().edges, GetParam().minimum),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GripDragGeometryTest, ::testing::Values(
    DragCase{"TopLeftCorner", Qt::LeftEdge | Qt::TopEdge, {-30, -20}, {0, 0}, QRect(70, 80, 670, 420)},
    DragCase{"RightMiddleIgnoresVertical", Qt::RightEdge, {40, 25}, {0, 0}, QRect(100, 100, 680, 400)},
    DragCase{"LeftPastMinimumKeepsRight", Qt::LeftEdge, {500, 0}, {300, 200}, QRect(440, 100, 300, 400)},
    DragCase{"RightPastMinimumKeepsLeft", Qt::RightEdge, {-500, 0}, {300, 200}, QRect(100, 100, 300, 400)},
    DragCase{"TopPastMinimumKeepsBottom", Qt::TopEdge, {0, 350}, {300, 200}, QRect(100, 300, 640, 200)},
    DragCase{"BottomPastMinimumKeepsTop", Qt::BottomEdge, {0, -350}, {300, 200}, QRect(100, 100, 640, 200)},
    DragCase{"BothClampsAtACorner", Qt::RightEdge | Qt::BottomEdge, {-600, -600}, {300, 200},
             QRect(100, 100, 300, 200)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramelessCustomWindowSizeGripTest, RefusesAnythingButASingleEdge)
{
    QWidget parent;
    EXPECT_THROW(FramelessCustomWindowSizeGrip(static_cast<Qt::Edge>(int(Qt::LeftEdge) | int(Qt::TopEdge)), &parent),
                 std::invalid_argument);
    EXPECT_TRUE(parent.children().isEmpty());
}

// A resizable frameless window at (100, 100), 640x400, shown.
class GripDragTest : public ::testing::Test
{
protected:
    GripDragTest()
    {
        _window.setCentralWidget(new QWidget());
        _window.setResizable(true);
        _window.setGeometry(100, 100, 640, 400);
        _window.show();
        QCoreApplication::processEvents();
    }

    void TearDown() override { releaseSystemMouseButtons(&_window); }

    FramelessCustomWindowSizeGrip* grip(Qt::Edge edge)
    {
        const int index = edge == Qt::LeftEdge ? 0 : edge == Qt::RightEdge ? 1 : edge == Qt::TopEdge ? 2 : 3;
        return _window.findChildren<FramelessCustomWindowSizeGrip*>(Qt::FindDirectChildrenOnly).at(index);
    }

    // Press at `local` on the grip, move by `delta`.
    void drag(FramelessCustomWindowSizeGrip* g, QPoint local, QPoint delta)
    {
        const QPoint global = g->mapToGlobal(local);
        widget_events::press(g, local);
        widget_events::moveGlobal(g, global + delta);
    }

    FramelessCustomWindow _window;
};

TEST_F(GripDragTest, TopEndOfLeftGripMovesLeftAndTopEdges)
{
    const QRect before = _window.geometry();
    drag(grip(Qt::LeftEdge), QPoint(2, 5), QPoint(-30, -20));
    EXPECT_EQ(_window.geometry(), before.adjusted(-30, -20, 0, 0));
}

TEST_F(GripDragTest, MinimumSizeHintBoundsTheDrag)
{
    _window.setMinimumSize(0, 0);
    const QSize hint = _window.minimumSizeHint();
    const QRect before = _window.geometry();
    auto* right = grip(Qt::RightEdge);
    drag(right, QPoint(2, right->height() / 2), QPoint(-2000, 0));
    EXPECT_EQ(_window.geometry(), QRect(before.topLeft(), QSize(hint.width(), before.height())));
}

TEST_F(GripDragTest, OtherButtonsChangeNothingAndAreNotPassedOn)
{
    struct PressCounter : QObject {
        int presses = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            presses += e->type() == QEvent::MouseButtonPress;
            return false;
        }
    } counter;
    _window.installEventFilter(&counter);
    auto* left = grip(Qt::LeftEdge);
    left->unsetCursor();
    const QRect before = _window.geometry();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        widget_events::press(left, QPoint(2, 5), button);
        widget_events::moveGlobal(left, left->mapToGlobal(QPoint(2, 5)) + QPoint(-30, -20), button);
    }
    EXPECT_EQ(_window.geometry(), before);
    EXPECT_EQ(counter.presses, 0);
}

TEST_F(GripDragTest, ReleaseEndsTheDragAndRePlacesTheGripsOnTheNextPass)
{
    auto* bottom = grip(Qt::BottomEdge);
    drag(bottom, QPoint(bottom->width() / 2, 2), QPoint(0, 60));
    const QRect resized = _window.geometry();
    widget_events::release(bottom, QPoint(bottom->width() / 2, 2));
    widget_events::moveGlobal(bottom, bottom->mapToGlobal(QPoint(bottom->width() / 2, 2)) + QPoint(0, 90),
                              Qt::NoButton);
    EXPECT_EQ(_window.geometry(), resized);
    EXPECT_EQ(bottom->cursor().shape(), Qt::SizeVerCursor);

    QCoreApplication::processEvents();
    const QRect content = _window.contentGeometry();
    EXPECT_EQ(bottom->geometry(), QRect(content.left(), content.bottom() - 4, content.width(), 5));
    EXPECT_EQ(grip(Qt::RightEdge)->geometry(), QRect(content.right() - 4, content.top(), 5, content.height()));
}

TEST_F(GripDragTest, LeavingRestoresTheWindowCursor)
{
    auto* left = grip(Qt::LeftEdge);
    widget_events::send(left, QEvent::MouseMove, QPoint(2, 100), Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(left->testAttribute(Qt::WA_SetCursor));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(left, &leave);
    EXPECT_FALSE(left->testAttribute(Qt::WA_SetCursor));
}

// What the pointer does after the window system swallowed the left release of a grip drag.
struct LostReleaseCase {
    const char* name;
    Qt::MouseButton next_button;   // Qt::NoButton: a plain hover
};

void PrintTo(const LostReleaseCase& c, std::ostream* os)
{
    *os << c.name;
}

class GripLostReleaseTest : public GripDragTest, public ::testing::WithParamInterface<LostReleaseCase> {};

TEST_P(GripLostReleaseTest, AMoveWithoutTheLeftButtonEndsTheDrag)
{
    auto* right = grip(Qt::RightEdge);
    const QPoint at(2, right->height() / 2);
    systemMouse(right, at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    systemMouse(right, at + QPoint(30, 0), QEvent::MouseMove, Qt::LeftButton);
    const QRect dragged = _window.geometry();
    ASSERT_EQ(dragged.width(), 670);

    const Qt::MouseButton next = GetParam().next_button;
    if (next != Qt::NoButton)
        systemMouse(right, at, QEvent::MouseButtonPress, next, next);
    systemMouse(right, at - QPoint(200, 0), QEvent::MouseMove, next);
    EXPECT_EQ(_window.geometry(), dragged);
    systemMouse(right, at - QPoint(250, 0), QEvent::MouseMove, next);
    EXPECT_EQ(_window.geometry(), dragged);
}

INSTANTIATE_TEST_SUITE_P(Cases, GripLostReleaseTest, ::testing::Values(
    LostReleaseCase{"Hover", Qt::NoButton},
    LostReleaseCase{"RightButtonDrag", Qt::RightButton},
    LostReleaseCase{"MiddleButtonDrag", Qt::MiddleButton}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GripDragTest, AfterALostReleaseTheHoverShowsItsCursorAndTheNextPressDragsAgain)
{
    auto* left = grip(Qt::LeftEdge);
    const QPoint middle(2, left->height() / 2);
    systemMouse(left, QPoint(2, 5), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    systemMouse(left, middle, QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(left->cursor().shape(), Qt::SizeHorCursor);

    const QRect before = _window.geometry();
    systemMouse(left, middle, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    systemMouse(left, middle - QPoint(40, 0), QEvent::MouseMove, Qt::LeftButton);
    EXPECT_EQ(_window.geometry(), before.adjusted(-40, 0, 0, 0));
}

}   // namespace
