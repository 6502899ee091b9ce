#include "Common/GUI/OverlayWidget.h"

#include <ostream>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>

#include "tests/Common/GUI/AddedTestScreen.h"
#include "tests/Common/GUI/LogCapture.h"
#include "tests/support/QtPrinters.h"

namespace {

// Reaches the protected geometry rule and names a derived class in the backend line.
class OverlayWidgetTestDerived : public OverlayWidget
{
    Q_OBJECT
public:
    using OverlayWidget::OverlayWidget;
    using OverlayWidget::_isCocoaPlatform;
    using OverlayWidget::_overlayGeometryForScreen;
    using OverlayWidget::_paintedRegionOf;
    using OverlayWidget::_followCompositor;
};

class DisplayOverride
{
public:
    explicit DisplayOverride(OverlayWidget::DisplayForTesting display) { OverlayWidget::setDisplayForTesting(display); }
    ~DisplayOverride() { OverlayWidget::setDisplayForTesting(std::nullopt); }
};

class PlatformNameOverride
{
public:
    explicit PlatformNameOverride(const QString& name) { OverlayWidget::setPlatformNameForTesting(name); }
    ~PlatformNameOverride() { OverlayWidget::setPlatformNameForTesting(std::nullopt); }
};

Qt::WindowFlags _overlayFlags(bool on_top)
{
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::Tool;
    if (on_top)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

TEST(OverlayWidgetTest, DefaultConstructionGivesAHiddenClickThroughToolWindowOnTop)
{
    OverlayWidget overlay;
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_EQ(overlay.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(overlay.windowFlags() & _overlayFlags(true), _overlayFlags(true));
    EXPECT_EQ(overlay.windowType(), Qt::Tool);
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_WState_Created)) << "the native window exists before any show";
    EXPECT_EQ(overlay.layerShellQtBackend(), nullptr);
    EXPECT_TRUE(overlay.windowFlags().testFlag(Qt::WindowTransparentForInput)) << "clicks pass the native window";
}

TEST(OverlayWidgetTest, NotOnTopLeavesOutOnlyTheStaysOnTopHint)
{
    OverlayWidget overlay(false);
    EXPECT_EQ(overlay.windowFlags() & _overlayFlags(true), _overlayFlags(false));
}

TEST(OverlayWidgetTest, SetShowOnTopTogglesOnlyTheStaysOnTopHint)
{
    OverlayWidget overlay(true);
    const Qt::WindowFlags before = overlay.windowFlags();
    overlay.setShowOnTop(false);
    EXPECT_EQ(overlay.windowFlags(), before & ~Qt::WindowFlags(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(overlay.isVisible());
    overlay.setShowOnTop(true);
    EXPECT_EQ(overlay.windowFlags(), before);
}

struct BypassCase
{
    const char* name;
    const char* platform;
    bool off_screen;   // placed off every screen, for capture only
    bool unmanaged;
};

class OverlayWidgetBypassTest : public ::testing::TestWithParam<BypassCase>
{
};

// On X11 a window manager would frame an overlay on a screen, and its frame would take the clicks the overlay lets
// through; one off every screen stays managed, so that window-capture sources list it, and takes no focus.
TEST_P(OverlayWidgetBypassTest, IsLeftUnmanagedOnX11OnlyWhileOnAScreen)
{
    PlatformNameOverride platform(GetParam().platform);
    OverlayWidget overlay;
    overlay.changeScreen(QGuiApplication::primaryScreen(), GetParam().off_screen);
    EXPECT_EQ(overlay.windowFlags().testFlag(Qt::X11BypassWindowManagerHint), GetParam().unmanaged);
    overlay.setShowOnTop(false);
    EXPECT_EQ(overlay.windowFlags().testFlag(Qt::X11BypassWindowManagerHint), GetParam().unmanaged);
    EXPECT_TRUE(overlay.windowFlags().testFlag(Qt::WindowTransparentForInput));
    const bool managed_on_x11 = GetParam().off_screen && std::string(GetParam().platform) == "xcb";
    EXPECT_EQ(overlay.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus), managed_on_x11);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayWidgetBypassTest,
                         ::testing::Values(BypassCase{"X11", "xcb", false, true},
                                           BypassCase{"X11OffEveryScreen", "xcb", true, false},
                                           BypassCase{"Wayland", "wayland", false, false},
                                           BypassCase{"WaylandOffEveryScreen", "wayland", true, false},
                                           BypassCase{"Offscreen", "offscreen", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moved off every screen and back while shown, it is mapped again each time with the flags of where it is.
TEST(OverlayWidgetTest, AShownOverlayMovedOffEveryScreenAndBackIsShownAgainManagedThenNot)
{
    PlatformNameOverride platform("xcb");
    OverlayWidget overlay;
    QScreen* screen = QGuiApplication::primaryScreen();
    overlay.changeScreen(screen);
    overlay.show();
    overlay.changeScreen(screen, true);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_FALSE(overlay.windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_FALSE(screen->geometry().intersects(overlay.geometry()));
    overlay.changeScreen(screen, false);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_TRUE(overlay.windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_EQ(overlay.geometry(), screen->geometry());
    overlay.hide();
    overlay.changeScreen(screen, true);
    EXPECT_FALSE(overlay.isVisible()) << "a hidden overlay is not shown by a move";
}

struct MovedCase
{
    const char* name;
    const char* platform;
    bool off_screen;   // placed off every screen, for capture only
    QPointF moved_to;   // where a window manager moves it, in sizes of the screen
    bool put_back;     // off every screen again, where it was placed
};

void PrintTo(const MovedCase& row, std::ostream* out)
{
    *out << row.name;
}

class OverlayWidgetMovedTest : public ::testing::TestWithParam<MovedCase>
{
};

// A window manager that takes over the windows already mapped (KWin started with --replace) keeps a quarter of one
// on the screen: the overlay for capture only goes back off every screen, the same window, still shown.
TEST_P(OverlayWidgetMovedTest, OneForCaptureOnlyMovedOntoAScreenGoesBackOffEveryScreen)
{
    PlatformNameOverride platform(GetParam().platform);
    OverlayWidget overlay;
    QScreen* screen = QGuiApplication::primaryScreen();
    overlay.changeScreen(screen, GetParam().off_screen);
    overlay.show();
    const QRect placed = overlay.geometry();
    const WId window = overlay.winId();
    const QRect on = screen->geometry();
    const QPoint moved_to(on.x() + qRound(GetParam().moved_to.x() * on.width()),
                          on.y() + qRound(GetParam().moved_to.y() * on.height()));
    overlay.move(moved_to);
    QCoreApplication::processEvents();
    const QRect moved(moved_to, placed.size());
    EXPECT_EQ(overlay.geometry(), GetParam().put_back ? placed : moved);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.winId(), window);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayWidgetMovedTest,
    ::testing::Values(MovedCase{"X11IntoTheScreensCorner", "xcb", true, QPointF(0.75, 0.75), true},
                      MovedCase{"X11OverlappingTheScreenFromAbove", "xcb", true, QPointF(0, -0.5), true},
                      MovedCase{"X11ElsewhereOffEveryScreen", "xcb", true, QPointF(20, 20), false},
                      MovedCase{"X11OnAScreen", "xcb", false, QPointF(0.1, 0.1), false},
                      MovedCase{"OffscreenPlatform", "offscreen", true, QPointF(0.75, 0.75), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverlayGeometryCase
{
    const char* name;
    QRect screen;
    bool render_offscreen;
    QRect expected;
};

class OverlayWidgetGeometryTest : public ::testing::TestWithParam<OverlayGeometryCase>
{
};

TEST_P(OverlayWidgetGeometryTest, ChangeScreenAssignsTheScreenThenItsGeometry)
{
    AddedTestScreen fixture(GetParam().screen);
    ASSERT_NE(fixture.screen(), nullptr);
    OverlayWidgetTestDerived overlay;
    EXPECT_EQ(OverlayWidgetTestDerived::_overlayGeometryForScreen(fixture.screen(), GetParam().render_offscreen),
              GetParam().expected);
    overlay.changeScreen(fixture.screen(), GetParam().render_offscreen);
    EXPECT_EQ(overlay.screen(), fixture.screen());
    EXPECT_EQ(overlay.geometry(), GetParam().expected);
    EXPECT_FALSE(overlay.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayWidgetGeometryTest,
    ::testing::Values(
        OverlayGeometryCase{"OnScreen", QRect(1920, 0, 2560, 1440), false, QRect(1920, 0, 2560, 1440)},
        OverlayGeometryCase{"OffscreenByTenTimesTheSize", QRect(1920, 0, 2560, 1440), true,
                            QRect(25600, 14400, 2560, 1440)},
        OverlayGeometryCase{"OffscreenIgnoresANegativeScreenPosition", QRect(-1280, 0, 1280, 1024), true,
                            QRect(12800, 10240, 1280, 1024)}),
    [](const auto& info) { return std::string(info.param.name); });

struct CocoaNameCase
{
    const char* name;
    const char* platform;
    bool cocoa;
};

class OverlayWidgetCocoaNameTest : public ::testing::TestWithParam<CocoaNameCase>
{
};

TEST_P(OverlayWidgetCocoaNameTest, ComparesThePlatformNameLowerCased)
{
    EXPECT_EQ(OverlayWidgetTestDerived::_isCocoaPlatform(GetParam().platform), GetParam().cocoa);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayWidgetCocoaNameTest,
                         ::testing::Values(CocoaNameCase{"Lower", "cocoa", true},
                                           CocoaNameCase{"Upper", "COCOA", true},
                                           CocoaNameCase{"Mixed", "CoCoa", true},
                                           CocoaNameCase{"Offscreen", "offscreen", false},
                                           CocoaNameCase{"Prefix", "cocoa2", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OverlayWidgetTest, ACocoaNameInAnyCaseReachesTheNativeSetUpWhoseFailureReachesTheCreator)
{
    // Off macOS the runtime cannot be loaded: the failure is the creator's to see, not swallowed.
    PlatformNameOverride cocoa("Cocoa");
    EXPECT_THROW(OverlayWidget overlay, std::runtime_error);
}

TEST(OverlayWidgetTest, ANonCocoaPlatformSkipsTheNativeSetUp)
{
    PlatformNameOverride offscreen("offscreen");
    EXPECT_NO_THROW(OverlayWidget overlay);
}

TEST(OverlayWidgetTest, LogsTheFallbackOnceConstructedNamingTheMostDerivedClass)
{
    LogCapture log;
    {
        OverlayWidgetTestDerived overlay;
        EXPECT_TRUE(log.text().empty()) << "written from the event loop, not the base constructor";
        QCoreApplication::sendPostedEvents(&overlay);
        EXPECT_EQ(overlay.layerShellQtBackend(), nullptr);
    }
    EXPECT_EQ(log.text(),
              "Linux overlay backend: overlay=OverlayWidgetTestDerived qt_platform=" +
                  QGuiApplication::platformName().toStdString() +
                  " requested=layer-shell-qt effective=qt-window-fallback status=not-wayland\n");
}

TEST(OverlayWidgetTest, ShownBeforeItHasAScreenItWaitsUnmappedAndIsMappedOnTheFirstOneOnly)
{
    LogCapture log;
    OverlayWidgetTestDerived overlay;
    overlay.show();
    EXPECT_FALSE(overlay.isVisible()) << "mapped without a screen, it would be a small box at Qt's default size";
    overlay.changeScreen(nullptr);
    EXPECT_FALSE(overlay.isVisible());
    overlay.changeScreen(QGuiApplication::primaryScreen());
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.geometry(), QGuiApplication::primaryScreen()->geometry());
    overlay.hide();
    overlay.changeScreen(QGuiApplication::primaryScreen());
    EXPECT_FALSE(overlay.isVisible()) << "a screen change maps only what its owner showed";
    overlay.changeScreen(nullptr);
    overlay.show();
    EXPECT_TRUE(overlay.isVisible()) << "no screen given later keeps the one it has";
    EXPECT_EQ(QString::fromStdString(log.text()).count("waits for a screen"), 1) << log.text();
}

TEST(OverlayWidgetTest, AWindowGoneBeforeTheEventLoopLogsNothing)
{
    LogCapture log;
    { OverlayWidget overlay; }
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log.text(), "");
}
struct CaptureOnlyCase
{
    const char* name;
    const char* platform;
    bool mapped_off_every_screen;
};

void PrintTo(const CaptureOnlyCase& row, std::ostream* out)
{
    *out << row.name;
}

class OverlayWidgetCaptureOnlyTest : public ::testing::TestWithParam<CaptureOnlyCase>
{
};

// A Wayland compositor puts every window on an output: the overlay meant for capture only would cover the screen it is
// hidden from, so it is not mapped there, and says so once; moved back onto a screen it shows again.
TEST_P(OverlayWidgetCaptureOnlyTest, IsMappedOffEveryScreenOnlyWhereAWindowCanLieThere)
{
    PlatformNameOverride platform(GetParam().platform);
    DisplayOverride display({{true, false}, CompositorState::Present});
    LogCapture log;
    OverlayWidgetTestDerived overlay;
    QScreen* screen = QGuiApplication::primaryScreen();
    overlay.changeScreen(screen, true);
    overlay.show();
    EXPECT_EQ(overlay.isVisible(), GetParam().mapped_off_every_screen);
    overlay.hide();
    overlay.show();
    EXPECT_EQ(overlay.isVisible(), GetParam().mapped_off_every_screen);
    // Shown on a screen, then moved off it while shown.
    overlay.changeScreen(screen, false);
    EXPECT_TRUE(overlay.isVisible());
    overlay.changeScreen(screen, true);
    EXPECT_EQ(overlay.isVisible(), GetParam().mapped_off_every_screen);
    // A compositor's return maps what its owner showed, through the same rule.
    overlay._followCompositor(CompositorState::Absent);
    EXPECT_FALSE(overlay.isVisible());
    overlay._followCompositor(CompositorState::Present);
    EXPECT_EQ(overlay.isVisible(), GetParam().mapped_off_every_screen);
    const QStringList said = QString::fromStdString(log.text()).split('\n').filter("cannot lie off every screen");
    EXPECT_EQ(said.size(), GetParam().mapped_off_every_screen ? 0 : 1) << log.text();
    if (!said.isEmpty()) {
        EXPECT_TRUE(said.first().contains("OverlayWidgetTestDerived is not shown")) << said.first().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayWidgetCaptureOnlyTest,
                         ::testing::Values(CaptureOnlyCase{"X11", "xcb", true},
                                           CaptureOnlyCase{"Wayland", "wayland", false},
                                           CaptureOnlyCase{"WaylandEgl", "wayland-egl", false},
                                           CaptureOnlyCase{"Offscreen", "offscreen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- presentation on an X server ----

const QString NOT_SHOWN_WITHOUT_SHAPE = "OverlayWidget: OverlayWidgetTestDerived is not shown: no compositing manager "
                                        "runs and the X server has no shape extension";

TEST(OverlayWidgetTest, WhereItCannotBeShapedAShownOverlayStaysUnmappedAndSaysWhyOnce)
{
    DisplayOverride display({{true, false}, CompositorState::Absent});
    LogCapture log;
    OverlayWidgetTestDerived overlay;
    EXPECT_EQ(overlay.presentation(), OverlayPresentation::Hidden);
    overlay.show();
    EXPECT_FALSE(overlay.isVisible());
    overlay.hide();
    overlay.show();
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_EQ(QString::fromStdString(log.text()).split('\n').filter("is not shown"),
              QStringList{NOT_SHOWN_WITHOUT_SHAPE});
}

TEST(OverlayWidgetTest, ACompositorStartingMapsWhatItsOwnerShowedAndItsStopUnmapsItAgain)
{
    DisplayOverride display({{true, false}, CompositorState::Absent});
    LogCapture log;
    OverlayWidgetTestDerived overlay;
    overlay.changeScreen(QGuiApplication::primaryScreen());
    overlay.show();
    overlay._followCompositor(CompositorState::Present);
    EXPECT_EQ(overlay.presentation(), OverlayPresentation::Translucent);
    EXPECT_TRUE(overlay.isVisible());
    overlay._followCompositor(CompositorState::Absent);
    EXPECT_FALSE(overlay.isVisible());
    // Once for each time it hides.
    EXPECT_EQ(QString::fromStdString(log.text()).count(NOT_SHOWN_WITHOUT_SHAPE), 2) << log.text();

    overlay.hide();   // the owner's hide holds through the compositor's return
    overlay._followCompositor(CompositorState::Present);
    EXPECT_FALSE(overlay.isVisible());
    overlay.show();
    EXPECT_TRUE(overlay.isVisible());
}

TEST(OverlayWidgetTest, OnAnXServerWithoutACompositorAnOverlayIsShapedAndShows)
{
    DisplayOverride display({{true, true}, CompositorState::Absent});
    OverlayWidgetTestDerived overlay;
    overlay.changeScreen(QGuiApplication::primaryScreen());
    EXPECT_EQ(overlay.presentation(), OverlayPresentation::Shaped);
    overlay.show();
    EXPECT_TRUE(overlay.isVisible());
}

TEST(OverlayWidgetTest, WithoutX11AnOverlayStaysTranslucent)
{
    OverlayWidgetTestDerived overlay;
    EXPECT_EQ(overlay.presentation(), OverlayPresentation::Translucent);
}

// ---- painted region of an image ----

struct PaintedRegionCase
{
    const char* name;
    QRect painted;   // filled at `alpha` on a transparent 40 x 30 image
    int alpha;
    QRegion expected;
};

class OverlayPaintedRegionTest : public ::testing::TestWithParam<PaintedRegionCase>
{
};

TEST_P(OverlayPaintedRegionTest, KeepsThePixelsPaintedMoreThanFaintly)
{
    const PaintedRegionCase& item = GetParam();
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = item.painted.top(); y <= item.painted.bottom(); ++y)
        for (int x = item.painted.left(); x <= item.painted.right(); ++x)
            image.setPixelColor(x, y, QColor(0, 0, 255, item.alpha));
    EXPECT_EQ(OverlayWidgetTestDerived::_paintedRegionOf(image), item.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayPaintedRegionTest,
    ::testing::Values(PaintedRegionCase{"NothingPainted", QRect(), 255, QRegion()},
                      PaintedRegionCase{"AnOpaqueSquare", QRect(5, 4, 10, 8), 255, QRegion(5, 4, 10, 8)},
                      PaintedRegionCase{"AHalfTransparentSquareCounts", QRect(0, 0, 3, 3), 128, QRegion(0, 0, 3, 3)},
                      PaintedRegionCase{"AFaintFringeIsLeftOut", QRect(0, 0, 40, 30), 16, QRegion()},
                      PaintedRegionCase{"TheImageEdgeIsIncluded", QRect(35, 25, 5, 5), 200, QRegion(35, 25, 5, 5)}),
    [](const ::testing::TestParamInfo<PaintedRegionCase>& info) { return std::string(info.param.name); });

}   // namespace

#include "OverlayWidgetTest.moc"
