#include "Common/GUI/FramelessCustomWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Common/GUI/FramelessCustomWindowSizeGrip.h"
#include "Common/GUI/FramelessCustomWindowTitleBar.h"
#include "Common/GUI/TranslucentWindowShape.h"
#include "tests/Common/GUI/AddedTestScreen.h"
#include "tests/support/QtPrinters.h"

namespace {

class FramelessCustomWindowTest : public ::testing::Test
{
protected:
    FramelessCustomWindowTest()
    {
        _central = new QFrame();
        _window.setCentralWidget(_central);
        _window.setGeometry(100, 100, 640, 400);
    }

    QFrame* contentFrame() { return _window.findChild<QFrame*>("FramelessCustomWindowTitleBarAndCentralWidget"); }
    FramelessCustomWindowTitleBar* bar() { return _window.findChild<FramelessCustomWindowTitleBar*>(); }
    QToolButton* button(const char* name) { return bar()->findChild<QToolButton*>(name); }
    QGraphicsDropShadowEffect* shadow()
    {
        return qobject_cast<QGraphicsDropShadowEffect*>(contentFrame()->graphicsEffect());
    }
    QList<FramelessCustomWindowSizeGrip*> grips()
    {
        return _window.findChildren<FramelessCustomWindowSizeGrip*>(Qt::FindDirectChildrenOnly);
    }
    QWidget* overlay() { return _window.findChild<QWidget*>("FramelessCustomWindowGrayedOverlay"); }

    FramelessCustomWindow _window;
    QFrame* _central = nullptr;
};

TEST_F(FramelessCustomWindowTest, StartsNormalWithItsShadowAndNothingElse)
{
    EXPECT_FALSE(_window.customIsMaximized());
    EXPECT_TRUE(_window.shadowEffectEnabled());
    ASSERT_NE(shadow(), nullptr);
    EXPECT_TRUE(shadow()->isEnabled());
    EXPECT_EQ(shadow()->offset(), QPointF(0, 0));
    EXPECT_EQ(shadow()->blurRadius(), 16);
    EXPECT_EQ(shadow()->color(), QColor(16, 16, 16, 128));
    EXPECT_TRUE(grips().isEmpty());
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(_window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(_window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_STREQ(_window.metaObject()->className(), "FramelessCustomWindow");
}

// The title bar's offset inside the content frame: a 1-px border, plus 8 px of padding while the
// window is normal with its shadow on.
TEST_F(FramelessCustomWindowTest, PaddingOfEightPixelsNeedsNormalStateAndShadow)
{
    _window.show();
    EXPECT_EQ(bar()->pos(), QPoint(9, 9));
    _window.setShadowEffectEnabled(false);
    EXPECT_EQ(bar()->pos(), QPoint(1, 1));
    EXPECT_FALSE(shadow()->isEnabled());
    _window.setShadowEffectEnabled(true);
    EXPECT_EQ(bar()->pos(), QPoint(9, 9));
    _window.setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(bar()->pos(), QPoint(1, 1));
}

// The content frame's corners: rounded (a see-through corner pixel) while normal, square while maximized.
TEST_F(FramelessCustomWindowTest, CornersAreSquareOnlyWhileMaximized)
{
    _window.show();
    EXPECT_LT(qAlpha(_window.grab().toImage().pixel(0, 0)), 255);
    _window.setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(qAlpha(_window.grab().toImage().pixel(0, 0)), 255);
    _window.setWindowState(Qt::WindowNoState);
    EXPECT_LT(qAlpha(_window.grab().toImage().pixel(0, 0)), 255);
}

// Unblended, the shadow would be a dark band round the content: it is drawn only while a compositor blends it, and
// only while the window asks for it.
TEST(FramelessCustomWindowShapeTest, DropsItsShadowWhileNoCompositorBlendsItAndTakesItBackWithOne)
{
    TranslucentWindowShape::setDisplayForTesting(
        TranslucentWindowShape::DisplayForTesting{{true, true}, CompositorState::Absent});
    struct Restore {
        ~Restore() { TranslucentWindowShape::setDisplayForTesting(std::nullopt); }
    } restore;
    FramelessCustomWindow window;
    auto* shape = window.findChild<TranslucentWindowShape*>();
    ASSERT_NE(shape, nullptr);
    auto* frame = window.findChild<QFrame*>("FramelessCustomWindowTitleBarAndCentralWidget");
    const auto shadow = [frame] { return frame->graphicsEffect()->isEnabled(); };
    EXPECT_TRUE(shape->shaped());
    EXPECT_FALSE(shadow());
    window.setShadowEffectEnabled(true);
    EXPECT_FALSE(shadow()) << "asked for while cut";
    shape->followCompositor(CompositorState::Present);
    EXPECT_TRUE(shadow());
    window.setShadowEffectEnabled(false);
    shape->followCompositor(CompositorState::Absent);
    shape->followCompositor(CompositorState::Present);
    EXPECT_FALSE(shadow()) << "switched off by the window";
    window.setShadowEffectEnabled(true);
    shape->followCompositor(CompositorState::Absent);
    EXPECT_FALSE(shadow());
    EXPECT_TRUE(window.shadowEffectEnabled()) << "the window's own choice stays, and with it the room round the content";
}

TEST_F(FramelessCustomWindowTest, MaximizeButtonMaximizesAndRestores)
{
    _window.setResizable(true);
    _window.show();
    button("MaximizeButton")->click();
    EXPECT_TRUE(_window.isMaximized());
    EXPECT_TRUE(_window.customIsMaximized());
    EXPECT_FALSE(shadow()->isEnabled());
    for (auto* grip : grips())
        EXPECT_FALSE(grip->isVisible());

    button("MaximizeButton")->click();
    EXPECT_FALSE(_window.isMaximized());
    EXPECT_FALSE(_window.customIsMaximized());
    EXPECT_TRUE(shadow()->isEnabled());
    for (auto* grip : grips())
        EXPECT_TRUE(grip->isVisible());

    _window.setShadowEffectEnabled(false);
    button("MaximizeButton")->click();
    button("MaximizeButton")->click();
    EXPECT_FALSE(shadow()->isEnabled());
}

TEST_F(FramelessCustomWindowTest, StateChangeFromOutsideMovesTheButtonWithoutFeedback)
{
    _window.show();
    QSignalSpy toggled(bar(), &FramelessCustomWindowTitleBar::maximizeToggled);
    _window.setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(button("MaximizeButton")->isChecked());
    _window.setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(button("MaximizeButton")->isChecked());
    EXPECT_EQ(toggled.count(), 0);
}

struct ResizableCase {
    const char* name;
    std::vector<bool> calls;
    int grips_after;
};

class FramelessResizableTest : public ::testing::TestWithParam<ResizableCase> {};

TEST_P(FramelessResizableTest, KeepsExactlyFourGripsOrNone)
{
    FramelessCustomWindow window;
    for (bool resizable : GetParam().calls)
        window.setResizable(resizable);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto grips = window.findChildren<FramelessCustomWindowSizeGrip*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(grips.size(), GetParam().grips_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, FramelessResizableTest, ::testing::Values(
    ResizableCase{"Once", {true}, 4},
    ResizableCase{"Twice", {true, true}, 4},
    ResizableCase{"Removed", {true, false}, 0},
    ResizableCase{"RemovedWithoutGrips", {false}, 0},
    ResizableCase{"Again", {true, false, true}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramelessCustomWindowTest, GripsComeInEdgeOrderAlongTheContent)
{
    _window.show();
    _window.setResizable(true);
    const QRect content = _window.contentGeometry();
    const auto g = grips();
    ASSERT_EQ(g.size(), 4);
    EXPECT_EQ(g[0]->geometry(), QRect(content.topLeft(), QSize(5, content.height())));
    EXPECT_EQ(g[1]->geometry(), QRect(content.right() - 4, content.top(), 5, content.height()));
    EXPECT_EQ(g[2]->geometry(), QRect(content.topLeft(), QSize(content.width(), 5)));
    EXPECT_EQ(g[3]->geometry(), QRect(content.left(), content.bottom() - 4, content.width(), 5));
}

TEST_F(FramelessCustomWindowTest, OverlayFollowsAResizeAtOnceAndGripsOnTheNextPass)
{
    _window.show();
    _window.setResizable(true);
    _window.setGrayedOverlayVisible(true);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->geometry(), _window.centralWidgetGeometry());
    const QRect grip_before = grips()[1]->geometry();

    _window.resize(800, 500);
    EXPECT_EQ(overlay()->geometry(), _window.centralWidgetGeometry());
    EXPECT_EQ(grips()[1]->geometry(), grip_before);
    QCoreApplication::processEvents();
    EXPECT_EQ(grips()[1]->geometry().right(), _window.contentGeometry().right());
}

TEST_F(FramelessCustomWindowTest, OverlayIsNeverMoreThanOne)
{
    _window.setGrayedOverlayVisible(false);
    _window.setGrayedOverlayVisible(true);
    _window.setGrayedOverlayVisible(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(_window.findChildren<QWidget*>("FramelessCustomWindowGrayedOverlay").size(), 1);
    _window.setGrayedOverlayVisible(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(FramelessCustomWindowTest, NewCentralWidgetReplacesTheOldOne)
{
    auto* next = new QLabel("next");
    next->setObjectName("SomeName");
    QPointer<QFrame> old = _central;
    _window.setCentralWidget(next);
    EXPECT_EQ(next->objectName(), "FramelessCustomWindowCentralWidget");
    EXPECT_EQ(next->parentWidget(), contentFrame());
    EXPECT_FALSE(old.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

TEST_F(FramelessCustomWindowTest, SameCentralWidgetAgainIsOnlyRenamed)
{
    QPointer<QFrame> central = _central;
    _central->setObjectName("Renamed");
    _window.setCentralWidget(_central);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(central.isNull());
    EXPECT_EQ(central->objectName(), "FramelessCustomWindowCentralWidget");
    _window.show();
    EXPECT_TRUE(central->isVisible());
    EXPECT_EQ(_window.centralWidgetGeometry().size(), central->size());
}

TEST(FramelessCustomWindowGeometryTest, WithoutCentralWidgetTheWindowAndTheTitleBarStandIn)
{
    FramelessCustomWindow window;
    window.resize(500, 300);
    window.show();
    EXPECT_EQ(window.centralWidgetGeometry(), QRect(0, 0, 500, 300));
    auto* bar = window.findChild<FramelessCustomWindowTitleBar*>();
    EXPECT_EQ(window.contentGeometry(), QRect(bar->mapTo(&window, QPoint(0, 0)), bar->size()));
}

TEST_F(FramelessCustomWindowTest, HideAndCloseAnnounceThemselvesFirst)
{
    _window.show();
    button("CloseButton")->setAttribute(Qt::WA_UnderMouse, true);
    button("MinimizeButton")->setAttribute(Qt::WA_UnderMouse, true);
    QSignalSpy hide(&_window, &FramelessCustomWindow::aboutToHide);
    QSignalSpy close(&_window, &FramelessCustomWindow::aboutToClose);
    _window.hide();
    EXPECT_EQ(hide.count(), 1);
    EXPECT_FALSE(button("CloseButton")->testAttribute(Qt::WA_UnderMouse));
    EXPECT_FALSE(button("MinimizeButton")->testAttribute(Qt::WA_UnderMouse));
    _window.show();
    button("CloseButton")->click();
    EXPECT_EQ(close.count(), 1);
    EXPECT_FALSE(_window.isVisible());
}

TEST_F(FramelessCustomWindowTest, TitleReachesTheBarAlsoThroughAQWidgetPointer)
{
    _window.setWindowTitle("Settings");
    EXPECT_EQ(bar()->findChild<QLabel*>()->text(), "Settings");
    EXPECT_EQ(_window.windowTitle(), "Settings");
    static_cast<QWidget&>(_window).setWindowTitle("Other");
    EXPECT_EQ(bar()->findChild<QLabel*>()->text(), "Other");
}

struct CentreCase {
    const char* name;
    QPoint centre;
    QSize size;
    QPoint top_left;
};

class FramelessCentringTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(FramelessCentringTest, TruncatesTowardZero)
{
    EXPECT_EQ(FramelessCustomWindow::centredTopLeft(GetParam().centre, GetParam().size), GetParam().top_left);
}

INSTANTIATE_TEST_SUITE_P(Cases, FramelessCentringTest, ::testing::Values(
    CentreCase{"Default", {959, 539}, {1280, 720}, {319, 179}},
    CentreCase{"LargerThanScreen", {399, 299}, {1280, 720}, {-241, -61}},
    CentreCase{"OddNegativeTruncatesUp", {399, 299}, {901, 601}, {-51, -1}},
    CentreCase{"OddPositiveTruncatesDown", {959, 539}, {901, 601}, {508, 238}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramelessShowOnPrimaryTest, UsesDefaultsForMissingOrZeroSizes)
{
    const AddedTestScreen primary(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080));   // the sizes fit
    for (auto [w, h, expected] : {std::tuple{std::optional<int>{}, std::optional<int>{}, QSize(1280, 720)},
                                  std::tuple{std::optional<int>{0}, std::optional<int>{0}, QSize(1280, 720)},
                                  std::tuple{std::optional<int>{900}, std::optional<int>{600}, QSize(900, 600)}}) {
        FramelessCustomWindow window;
        window.setWindowState(Qt::WindowMaximized);
        window.attemptShowNormalOnPrimary(w, h);
        EXPECT_EQ(window.size(), expected);
        EXPECT_FALSE(window.isMaximized());
        EXPECT_TRUE(window.isVisible());
        const QRect available = QGuiApplication::screenAt(QPoint(0, 0))->availableGeometry();
        EXPECT_EQ(window.pos(), FramelessCustomWindow::centredTopLeft(available.center(), expected));
    }
}

struct ScreenFitCase {
    const char* name;
    QRect screen;
    QRect available;
    QSize requested;   // 0x0: the default size
    QSize style_sheet_minimum;
    QRect placed;
    QSize minimum;
};

class FramelessShowOnPrimaryScreenTest : public ::testing::TestWithParam<ScreenFitCase> {};

// The window lands inside the primary screen's available area, no larger than it, as a style sheet's minimum that
// exceeds the area would otherwise keep it; where it fits it is centred at its own size, as ever.
TEST_P(FramelessShowOnPrimaryScreenTest, FitsTheWindowIntoTheAvailableArea)
{
    const ScreenFitCase& row = GetParam();
    const AddedTestScreen primary(row.screen, row.available);
    ASSERT_EQ(QGuiApplication::primaryScreen(), primary.screen());
    FramelessCustomWindow window;
    window.setStyleSheet(QString("FramelessCustomWindow { min-width: %1px; min-height: %2px; }")
                             .arg(row.style_sheet_minimum.width())
                             .arg(row.style_sheet_minimum.height()));
    window.attemptShowNormalOnPrimary(row.requested.width(), row.requested.height());
    EXPECT_EQ(QRect(window.pos(), window.size()), row.placed);
    EXPECT_TRUE(row.available.contains(QRect(window.pos(), window.size())));
    EXPECT_EQ(window.minimumSize(), row.minimum);
    EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, FramelessShowOnPrimaryScreenTest, ::testing::Values(
    ScreenFitCase{"FullHdQuickSetup", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {0, 0}, {1120, 720},
                  {319, 159, 1280, 720}, {1120, 720}},
    ScreenFitCase{"FullHdGuidance", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {1280, 790}, {960, 156},
                  {319, 124, 1280, 790}, {960, 156}},
    ScreenFitCase{"LaptopQuickSetup", {0, 0, 1366, 768}, {0, 0, 1366, 728}, {0, 0}, {1120, 720},
                  {42, 3, 1280, 720}, {1120, 720}},
    ScreenFitCase{"LaptopGuidanceAboveTheBottomPanel", {0, 0, 1366, 768}, {0, 0, 1366, 728}, {1280, 790}, {960, 156},
                  {42, 0, 1280, 728}, {960, 156}},
    ScreenFitCase{"LaptopSignInUnderATopPanel", {0, 0, 1280, 720}, {0, 27, 1280, 693}, {1200, 700}, {1200, 700},
                  {39, 27, 1200, 693}, {1200, 693}},
    ScreenFitCase{"NetbookQuickSetup", {0, 0, 1024, 600}, {0, 0, 1024, 600}, {0, 0}, {1120, 720},
                  {0, 0, 1024, 600}, {1024, 600}},
    ScreenFitCase{"NetbookSettings", {0, 0, 1024, 600}, {0, 0, 1024, 600}, {0, 0}, {1228, 600},
                  {0, 0, 1024, 600}, {1024, 600}},
    ScreenFitCase{"NetbookSmallWindowKeepsItsSize", {0, 0, 1024, 600}, {0, 0, 1024, 600}, {800, 500}, {400, 300},
                  {111, 49, 800, 500}, {400, 300}},
    ScreenFitCase{"ScaledHandheldUnderATopPanel", {0, 0, 853, 533}, {0, 24, 853, 509}, {0, 0}, {1120, 720},
                  {0, 24, 853, 509}, {853, 509}}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
