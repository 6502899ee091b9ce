#include "Common/GUI/TrayWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include "Common/GUI/WaylandHideGate.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/QtPrinters.h"
#include "tests/Common/GUI/LogCapture.h"

namespace {

using Corner = TrayWidget::Corner;

struct IconCase {
    const char* name;
    QRect screen;
    QRect available;
    QRect icon;
    QPoint expected;
};

class TrayIconPlacementTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(TrayIconPlacementTest, GoesToTheCornerOfTheIconsQuadrant)
{
    const IconCase& c = GetParam();
    const Corner corner = TrayWidget::iconCorner(c.icon.center(), c.screen.center());
    EXPECT_EQ(TrayWidget::cornerPoint(corner, c.available, QSize(300, 400), 2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayIconPlacementTest, ::testing::Values(
    IconCase{"MenuBarIconTopRight", {0, 0, 800, 600}, {0, 25, 800, 575}, {700, 0, 24, 24}, {497, 27}},
    IconCase{"CentreOnBothLinesIsBottomRight", {0, 0, 800, 600}, {0, 0, 800, 560}, {389, 289, 21, 21}, {497, 157}},
    IconCase{"BottomLeftIcon", {0, 0, 800, 600}, {0, 0, 800, 560}, {10, 570, 24, 24}, {2, 157}},
    IconCase{"TopLeftIcon", {0, 0, 800, 600}, {50, 0, 750, 600}, {10, 10, 24, 24}, {52, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FallbackCase {
    const char* name;
    QRect screen;
    QRect available;
    double angle;
    QPoint expected;
};

class TrayFallbackPlacementTest : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(TrayFallbackPlacementTest, PointsAwayFromTheTaskBar)
{
    const FallbackCase& c = GetParam();
    const double angle = TrayWidget::fallbackAngleDegrees(c.screen, c.available);
    EXPECT_DOUBLE_EQ(angle, c.angle);
    EXPECT_EQ(TrayWidget::cornerPoint(TrayWidget::fallbackCorner(angle), c.available, QSize(300, 400), 2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayFallbackPlacementTest, ::testing::Values(
    FallbackCase{"TaskBarBottom", {0, 0, 800, 600}, {0, 0, 800, 560}, 0.0, {497, 157}},
    FallbackCase{"MenuBarTop", {0, 0, 800, 600}, {0, 25, 800, 575}, 180.0, {497, 27}},
    FallbackCase{"TaskBarLeft", {0, 0, 800, 600}, {50, 0, 750, 600}, -90.0, {52, 197}},
    FallbackCase{"TaskBarRight", {0, 0, 800, 600}, {0, 0, 750, 600}, 90.0, {447, 197}},
    FallbackCase{"NoTaskBar", {0, 0, 800, 600}, {0, 0, 800, 600}, 0.0, {497, 197}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AngleCase {
    const char* name;
    double angle;
    Corner corner;
};

class TrayFallbackCornerTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(TrayFallbackCornerTest, BoundsAreInclusive)
{
    EXPECT_EQ(TrayWidget::fallbackCorner(GetParam().angle), GetParam().corner);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayFallbackCornerTest, ::testing::Values(
    AngleCase{"MinusFortyFive", -45.0, Corner::BottomRight},
    AngleCase{"HundredThirtyFive", 135.0, Corner::BottomRight},
    AngleCase{"MinusHundredThirtyFive", -135.0, Corner::BottomLeft},
    AngleCase{"JustPastHundredThirtyFive", 135.5, Corner::TopRight},
    AngleCase{"JustBelowMinusHundredThirtyFive", -135.5, Corner::TopRight}),
    [](const auto& info) {
        std::string name = info.param.name;
        return name;
    });

class TrayWidgetTest : public ::testing::Test
{
protected:
    TrayWidgetTest()
    {
        _popup = std::make_unique<TrayWidget>(&_icon);
        _popup->setFixedSize(300, 400);
    }

    QStringList logLines() const { return _log.lines(); }

    LogCapture _log;
    QSystemTrayIcon _icon;   // never shown: its geometry is a null rectangle
    std::unique_ptr<TrayWidget> _popup;
};

TEST_F(TrayWidgetTest, NullIconRectangleLogsBothLinesThenFallsBack)
{
    _popup->setBoundPositionToTaskbar(true);
    _popup->_reposition();
    EXPECT_EQ(logLines(), (QStringList{
        "TrayWidget._reposition: tray icon geometry=(0, 0, 0x0), valid=False, empty=True",
        "TrayWidget._reposition: icon geometry invalid, using fallback"}));
    const QScreen* screen = QGuiApplication::screenAt(QPoint(0, 0));
    const Corner corner = TrayWidget::fallbackCorner(
        TrayWidget::fallbackAngleDegrees(screen->geometry(), screen->availableGeometry()));
    EXPECT_EQ(_popup->pos(), TrayWidget::cornerPoint(corner, screen->availableGeometry(), QSize(300, 400), 2));
}

TEST_F(TrayWidgetTest, NoTimerWakesThePopupWhileItWaitsShownOrHidden)
{
    const auto running_timers = [this] {
        int running = 0;
        for (const QTimer* timer : _popup->findChildren<QTimer*>())
            running += timer->isActive() ? 1 : 0;
        return running;
    };
    EXPECT_EQ(running_timers(), 0);
    _popup->show();
    EXPECT_EQ(running_timers(), 0);
}

TEST_F(TrayWidgetTest, NoPlacementWhileNotBound)
{
    _popup->move(33, 44);
    _popup->_reposition();
    _popup->show();
    EXPECT_EQ(_popup->pos(), QPoint(33, 44));
    EXPECT_TRUE(_popup->isVisible());
}

TEST_F(TrayWidgetTest, ShowConnectsToThePrimaryScreenOnce)
{
    _popup->show();
    _popup->hide();
    _popup->show();
    const QStringList lines = logLines();
    const QRect g = QGuiApplication::screenAt(QPoint(0, 0))->geometry();
    EXPECT_EQ(lines.count(QString("TrayWidget - Assigned a new primary screen. (%1, %2, %3x%4)")
                              .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())), 1);
    EXPECT_EQ(lines.count("TrayWidget - Done assigning primary screen"), 1);

    // One connection: one placement per change of the available area.
    _popup->setBoundPositionToTaskbar(true);
    _popup->hide();
    _popup->move(5, 5);
    QScreen* screen = QGuiApplication::screenAt(QPoint(0, 0));
    const auto before = logLines().size();
    emit screen->availableGeometryChanged(screen->availableGeometry());
    EXPECT_EQ(logLines().size(), before + 2);   // the geometry line and the fallback line
    EXPECT_NE(_popup->pos(), QPoint(5, 5));   // a hidden popup is moved too
}

TEST_F(TrayWidgetTest, ShowCalledOnlyForAHiddenPopup)
{
    QSignalSpy shown(_popup.get(), &TrayWidget::showCalled);
    _popup->show();
    EXPECT_EQ(shown.count(), 1);
    _popup->setBoundPositionToTaskbar(true);
    _popup->show();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(logLines().filter("_reposition").size(), 2);   // placement still ran
    static_cast<QWidget*>(_popup.get())->hide();
    static_cast<QWidget*>(_popup.get())->show();
    EXPECT_EQ(shown.count(), 2);
}

TEST_F(TrayWidgetTest, FocusLossHidesAndSignals)
{
    _popup->show();
    QSignalSpy focus_out(_popup.get(), &TrayWidget::FocusOut);
    QFocusEvent event(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(_popup.get(), &event);
    EXPECT_EQ(focus_out.count(), 1);
    EXPECT_FALSE(_popup->isVisible());
}

// On Wayland a popup hidden and shown again at once is a new surface; the focus the surface before loses may come
// after the show, before the new one is exposed.
TEST_F(TrayWidgetTest, OnWaylandAFocusLossBeforeTheSurfaceIsExposedIsTheSurfaceBeforesAndLeavesItOpen)
{
    struct OnWayland {
        OnWayland() { WaylandHideGate::setOnWaylandForTesting(true); }
        ~OnWayland() { WaylandHideGate::setOnWaylandForTesting(std::nullopt); }
    } on_wayland;
    // Exposed only once the window system's word on the new surface has come.
    _popup->show();
    QWindow* native = _popup->windowHandle();
    ASSERT_NE(native, nullptr);
    ASSERT_FALSE(native->isExposed());
    QSignalSpy focus_out(_popup.get(), &TrayWidget::FocusOut);
    QFocusEvent event(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(_popup.get(), &event);
    EXPECT_EQ(focus_out.count(), 0);
    EXPECT_TRUE(_popup->isVisible());

    ASSERT_TRUE(QTest::qWaitForWindowExposed(native));
    QCoreApplication::sendEvent(_popup.get(), &event);
    EXPECT_EQ(focus_out.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !_popup->isVisible(); }, orvel_test::load_scaled_ms(5000)));
}

TEST_F(TrayWidgetTest, FocusLossWithSignallingOffOrOfAChildChangesNothing)
{
    auto* child = new QLineEdit(_popup.get());
    child->installEventFilter(_popup.get());
    _popup->show();
    QSignalSpy focus_out(_popup.get(), &TrayWidget::FocusOut);

    QFocusEvent child_event(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(child, &child_event);
    _popup->setSignalFocusOut(false);
    QFocusEvent event(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(_popup.get(), &event);
    EXPECT_EQ(focus_out.count(), 0);
    EXPECT_TRUE(_popup->isVisible());
}

// Real focus moves in an active popup: the synthetic events above cannot tell where the focus went.
struct FocusMoveCase {
    const char* name;
    std::function<void(QLineEdit& child, QWidget& elsewhere)> move;
    bool shown;
};

class TrayWidgetFocusMoveTest : public TrayWidgetTest, public ::testing::WithParamInterface<FocusMoveCase> {};

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, orvel_test::load_scaled_ms(5000)));
}

TEST_P(TrayWidgetFocusMoveTest, HidesOnlyWhenTheFocusLeavesItsWindow)
{
    auto* child = new QLineEdit(_popup.get());
    QWidget elsewhere;
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    _popup->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(_popup.get(), orvel_test::load_scaled_ms(5000)));
    ASSERT_EQ(QApplication::focusWidget(), _popup.get());
    QSignalSpy focus_out(_popup.get(), &TrayWidget::FocusOut);

    GetParam().move(*child, elsewhere);
    EXPECT_EQ(_popup->isVisible(), GetParam().shown);
    EXPECT_EQ(focus_out.count(), GetParam().shown ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayWidgetFocusMoveTest, ::testing::Values(
    FocusMoveCase{"ItsChildTakesItByTab", [](QLineEdit& child, QWidget&) { child.setFocus(Qt::TabFocusReason); },
                  true},
    FocusMoveCase{"ItsChildTakesItByAClick", [](QLineEdit& child, QWidget&) { child.setFocus(Qt::MouseFocusReason); },
                  true},
    FocusMoveCase{"ItsFocusedChildIsDisabled",
                  [](QLineEdit& child, QWidget&) {
                      child.setFocus(Qt::TabFocusReason);
                      child.setEnabled(false);
                  },
                  true},
    FocusMoveCase{"AnotherWindowTakesIt", [](QLineEdit&, QWidget& elsewhere) { activate(elsewhere); }, false},
    FocusMoveCase{"AnotherWindowTakesItFromItsChild",
                  [](QLineEdit& child, QWidget& elsewhere) {
                      child.setFocus(Qt::TabFocusReason);
                      EXPECT_TRUE(child.window()->isVisible());
                      activate(elsewhere);
                  },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayWidgetTest, AWindowSystemCloseOnlyHidesAndTheApplicationsOwnCloseGoesThrough)
{
    _popup->show();
    ASSERT_NE(_popup->windowHandle(), nullptr);
    // The user's or the window system's close: refused, the window only hides and can come back.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(_popup->windowHandle());
    EXPECT_FALSE(_popup->isVisible());
    _popup->show();
    EXPECT_TRUE(_popup->isVisible());
    // The application's own close, as its quit sends it to every mapped window: accepted, so the quit goes on.
    EXPECT_TRUE(_popup->windowHandle()->close());
    EXPECT_FALSE(_popup->isVisible());
}

TEST_F(TrayWidgetTest, IsAFramelessStayOnTopDialog)
{
    const Qt::WindowFlags flags = _popup->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_TRUE(_popup->isHidden());
}

// A popup whose subclass answers the focus loss: only that answer keeps it open, whatever another filter made of
// the event.
class AnsweringPopup : public TrayWidget
{
public:
    using TrayWidget::FocusLoss;
    explicit AnsweringPopup(FocusLoss answer) : TrayWidget(nullptr), _answer(answer) {}

    int asked = 0;

protected:
    FocusLoss _answerFocusLoss() override
    {
        ++asked;
        return _answer;
    }

private:
    FocusLoss _answer;
};

struct FocusAnswerCase
{
    const char* name;
    bool stay_open;
    bool event_ignored_before;   // another filter ignored the event on its way
    bool hides;
};

class TrayWidgetFocusAnswerTest : public ::testing::TestWithParam<FocusAnswerCase> {};

TEST_P(TrayWidgetFocusAnswerTest, OnlyTheSubclassesAnswerKeepsItOpen)
{
    const FocusAnswerCase& row = GetParam();
    AnsweringPopup popup(row.stay_open ? AnsweringPopup::FocusLoss::StayOpen : AnsweringPopup::FocusLoss::Hide);
    popup.show();
    QSignalSpy focus_out(&popup, &TrayWidget::FocusOut);
    QFocusEvent event(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    event.setAccepted(!row.event_ignored_before);
    QCoreApplication::sendEvent(&popup, &event);
    EXPECT_EQ(popup.asked, 1);
    EXPECT_EQ(popup.isVisible(), !row.hides);
    EXPECT_EQ(focus_out.count(), row.hides ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayWidgetFocusAnswerTest, ::testing::Values(
    FocusAnswerCase{"HideAnswered", false, false, true},
    FocusAnswerCase{"HideAnsweredAfterAnotherFilterIgnoredIt", false, true, true},
    FocusAnswerCase{"StayOpenAnswered", true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
