// The overlays as the X server shows them without a compositing manager, and while one runs.
#include <algorithm>
#include <cmath>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include <QColor>
#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QAbstractNativeEventFilter>
#include <QLabel>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "Common/GUI/FakeMouseCursorLabelWidget.h"
#include "Common/GUI/FakeMouseCursorWidget.h"
#include "Common/GUI/FramelessCustomWindow.h"
#include "Common/GUI/GazeEffects/GazeOverlaySVGWidget.h"
#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/ShadowedInfoWindow.h"
#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/GUI/X11CompositorWatch.h"
#include "Common/GUI/X11Extensions.h"
#include "Common/GUI/X11StackingWatch.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/GUI/AddCompatibilityEnvironmentDialog.h"
#include "Hushlens/GUI/AppInTrayPopupWidget.h"
#include "Hushlens/GUI/ProfileEditDialog.h"
#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"
#include "Hushlens/GUI/QuestionPopupDialog.h"
#include "Hushlens/GUI/SettingsTabUnsavedChangesDialog.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Common/GUI/LogCapture.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/XWindows.h"
#include "tests/support_style/AppStyleSheet.h"

namespace {

namespace x11 = orvel_test::x11;

bool _viewable(const QWidget& window)
{
    for (const x11::TopLevelWindow& shown : x11::top_level_windows())
        if (shown.id == window.winId())
            return shown.viewable;
    return false;
}

class OverlaysXvfbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_NE(X11CompositorWatch::instance(), nullptr);
        ASSERT_EQ(X11CompositorWatch::instance()->state(), CompositorState::Absent);
        _desktop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&_desktop, orvel_test::load_scaled_ms(5000)));
        ASSERT_TRUE(QTest::qWaitFor([] { return x11::white_share_outside(x11::grab_root(), {}) == 1.0; },
                                    orvel_test::load_scaled_ms(5000)));
    }

    static bool _waitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, orvel_test::load_scaled_ms(10000));
    }

    x11::WhiteDesktop _desktop;
};

TEST_F(OverlaysXvfbTest, AnIdleCalibrationOverlayIsMappedButCutToNothing)
{
    SinglePointCalibrationDialog overlay(QGuiApplication::primaryScreen());
    EXPECT_EQ(overlay.presentation(), OverlayPresentation::Shaped);
    overlay.preparePassiveOverlay();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay, orvel_test::load_scaled_ms(5000)));
    ASSERT_TRUE(_viewable(overlay));
    const x11::BoundingShape shape = x11::bounding_shape(overlay.winId());
    EXPECT_TRUE(shape.shaped);
    EXPECT_TRUE(shape.region.isEmpty()) << shape.region.boundingRect().width();
    EXPECT_EQ(x11::white_share_outside(x11::grab_root(), {}), 1.0);
}

TEST_F(OverlaysXvfbTest, ACalibrationRunShowsOnlyItsTarget)
{
    SinglePointCalibrationDialog overlay(QGuiApplication::primaryScreen());
    overlay.preparePassiveOverlay();
    ASSERT_TRUE(_waitFor([&] { return _viewable(overlay); }));
    overlay.show();
    ASSERT_TRUE(_waitFor([&] { return overlay.calibrationConvergence() == 1.0; }));
    ASSERT_TRUE(_waitFor([&] { return !x11::bounding_shape(overlay.winId()).region.isEmpty(); }));
    const QRect target = x11::bounding_shape(overlay.winId()).region.boundingRect();
    const QPoint centre = overlay.rect().center();
    EXPECT_TRUE(target.contains(centre)) << target.x() << "," << target.y();
    EXPECT_LT(target.width() * target.height(), overlay.width() * overlay.height() / 100);
    QImage shown;
    ASSERT_TRUE(_waitFor([&] {
        shown = x11::grab_root();
        return x11::white_share_outside(shown, QRegion(shown.rect()) - QRegion(target)) < 0.9;
    }));
    EXPECT_EQ(x11::white_share_outside(shown, QRegion(target)), 1.0);
}

TEST_F(OverlaysXvfbTest, TheGazeOverlayShowsOnlyItsBubble)
{
    GazeOverlayWidget overlay("Eye Tracking Overlay");
    overlay.changeScreen(QGuiApplication::primaryScreen());
    overlay.setBubbleAppearance(0, 0, 255, 200, 5.0);
    overlay.show();
    ASSERT_TRUE(_waitFor([&] { return _viewable(overlay); }));
    EXPECT_TRUE(x11::bounding_shape(overlay.winId()).region.isEmpty());
    overlay.setCenter(640, 360);
    ASSERT_TRUE(_waitFor([&] { return !x11::bounding_shape(overlay.winId()).region.isEmpty(); }));
    const QRegion drawn = x11::bounding_shape(overlay.winId()).region;
    EXPECT_TRUE(overlay.bubble()->geometry().contains(drawn.boundingRect()));
    EXPECT_LT(drawn.boundingRect().width(), overlay.width() / 4);
    QImage shown;
    ASSERT_TRUE(_waitFor([&] {
        shown = x11::grab_root();
        return x11::white_share_outside(shown, QRegion(shown.rect()) - drawn) < 0.5;
    }));
    EXPECT_EQ(x11::white_share_outside(shown, drawn), 1.0);
}

struct BubbleColourCase {
    const char* name;
    QColor colour;   // with the alpha the user chose
};

class GazeBubbleRimXvfbTest : public OverlaysXvfbTest, public ::testing::WithParamInterface<BubbleColourCase> {};

// Without a compositor nothing blends: each pixel the shape keeps shows its colour channels as they are. A ring
// that fades by its alpha would show there as a ring fading to black.
TEST_P(GazeBubbleRimXvfbTest, TheScreenAroundTheBubbleHoldsOnlyTheDesktopAndTheBubblesColour)
{
    const QColor colour = GetParam().colour;
    GazeOverlayWidget overlay("Eye Tracking Overlay");
    overlay.changeScreen(QGuiApplication::primaryScreen());
    overlay.setBubbleAppearance(colour.red(), colour.green(), colour.blue(), colour.alpha(), 5.0);
    overlay.show();
    ASSERT_TRUE(_waitFor([&] { return _viewable(overlay); }));
    // Gaze samples keep coming, circling a little, as while the user looks around.
    int sample = 0;
    QTimer samples;
    QObject::connect(&samples, &QTimer::timeout, [&] {
        ++sample;
        overlay.setCenter(640 + 20 * std::cos(sample / 5.0), 360 + 20 * std::sin(sample / 5.0));
    });
    samples.start(30);
    ASSERT_TRUE(_waitFor([&] { return sample > 10 && !x11::bounding_shape(overlay.winId()).region.isEmpty(); }));
    const QRect around = overlay.bubble()->geometry().adjusted(-4, -4, 4, 4);
    QImage shown;
    ASSERT_TRUE(_waitFor([&] {
        shown = x11::grab_root();
        return x11::white_share_outside(shown.copy(around), {}) < 0.99;
    }));
    const QImage bubble = shown.copy(around);
    int of_the_bubble = 0;
    int other = 0;
    QString first_other;
    for (int y = 0; y < bubble.height(); ++y) {
        for (int x = 0; x < bubble.width(); ++x) {
            const QColor pixel = bubble.pixelColor(x, y);
            if (pixel == Qt::white)
                continue;
            const bool bubbles = std::abs(pixel.red() - colour.red()) <= 8
                && std::abs(pixel.green() - colour.green()) <= 8 && std::abs(pixel.blue() - colour.blue()) <= 8;
            (bubbles ? of_the_bubble : other) += 1;
            if (!bubbles && first_other.isEmpty())
                first_other = QString("%1 at %2,%3").arg(pixel.name()).arg(x).arg(y);
        }
    }
    EXPECT_GT(of_the_bubble, 100) << "the ring is drawn";
    EXPECT_EQ(other, 0) << "a darker rim: " << first_other.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Colours, GazeBubbleRimXvfbTest, ::testing::Values(
    BubbleColourCase{"OpaqueViolet", QColor(123, 97, 255, 255)},
    BubbleColourCase{"TranslucentBlue", QColor(0, 0, 255, 200)},
    BubbleColourCase{"FaintGreen", QColor(40, 200, 90, 90)}),
    [](const auto& info) { return std::string(info.param.name); });

// A translucent window of the program's own, shown over the white desktop, and where it holds nothing of its own:
// there the screen must show the desktop, or with a compositor a blend with it, never black.
struct TranslucentWindowCase {
    const char* name;
    bool compositor;   // picom blends the screen
    enum { PointerClone, Toast, TrayMenu, FramelessWindow, QuestionPopup, UnsavedChanges, CompatibilityEnvironment,
           ProfileEdit, ProfileUpload, AppInTrayPopup } window;
};

void PrintTo(const TranslucentWindowCase& row, std::ostream* out)
{
    *out << row.name;
}

// Runs picom until the compositor watch sees it; skips where it is not installed.
void _startPicom(QProcess& compositor)
{
    if (::access(ORVEL_PICOM, X_OK) != 0)
        GTEST_SKIP() << "not installed: picom";
    compositor.start(ORVEL_PICOM, {"--backend", "xrender"});
    ASSERT_TRUE(compositor.waitForStarted(orvel_test::load_scaled_ms(5000)));
    ASSERT_TRUE(QTest::qWaitFor([] { return X11CompositorWatch::instance()->state() == CompositorState::Present; },
                                orvel_test::load_scaled_ms(10000)))
        << compositor.readAllStandardError().toStdString();
}

class TranslucentWindowXvfbTest : public OverlaysXvfbTest, public ::testing::WithParamInterface<TranslucentWindowCase>
{
protected:
    void SetUp() override
    {
        OverlaysXvfbTest::SetUp();
        if (HasFatalFailure() || !GetParam().compositor)
            return;
        _startPicom(_compositor);
    }

    void TearDown() override
    {
        UserFolderManager::reset_for_testing();
        if (_compositor.state() == QProcess::NotRunning)
            return;
        _compositor.terminate();
        _compositor.waitForFinished(orvel_test::load_scaled_ms(5000));
        (void)_waitFor([] { return X11CompositorWatch::instance()->state() == CompositorState::Absent; });
    }

    QProcess _compositor;
};

// One of the program's windows with rounded corners, as the program builds it.
std::unique_ptr<QWidget> _programWindow(decltype(TranslucentWindowCase::window) kind)
{
    orvel_test::ensure_thin_windows_info();
    switch (kind) {
    case TranslucentWindowCase::TrayMenu: {
        std::unique_ptr<TrayMenu> menu = makeTrayMenu<TrayMenu>(nullptr);
        menu->setSignalFocusOut(false);
        return menu;
    }
    case TranslucentWindowCase::FramelessWindow: {
        auto window = std::make_unique<FramelessCustomWindow>();
        window->setCentralWidget(new QLabel("Settings"));
        window->setResizable(true);
        window->resize(400, 300);
        return window;
    }
    case TranslucentWindowCase::QuestionPopup: {
        auto popup = std::make_unique<QuestionPopupDialog>(nullptr, "The camera was unplugged", "Camera", "Ignore",
                                                           "Manage", std::nullopt, false);
        popup->setSignalFocusOut(false);
        return popup;
    }
    case TranslucentWindowCase::UnsavedChanges:
        return std::make_unique<SettingsTabUnsavedChangesDialog>(nullptr);
    case TranslucentWindowCase::CompatibilityEnvironment:
        // It lists the environments found in the user folder; the fixture forgets the folder again.
        UserFolderManager::setName("Orvel Eye Zevarez");
        return std::make_unique<AddCompatibilityEnvironmentDialog>(nullptr);
    case TranslucentWindowCase::ProfileEdit:
        return std::make_unique<ProfileEditDialog>(ProfileEditAction::ADD, QStringList{"Default Profile"},
                                                   QStringList{"DCS World"}, QStringList{"Flight"}, std::nullopt,
                                                   std::nullopt, std::nullopt);
    case TranslucentWindowCase::ProfileUpload:
        return std::make_unique<ProfileUploadPreviewDialog>(
            InGameCameraProfileInfo(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Race")),
                                    "Race", true, InGameCameraProfileMetadata("Calm.", "Orvel", {}, {}),
                                    std::nullopt),
            false);
    case TranslucentWindowCase::AppInTrayPopup:
        return std::make_unique<AppInTrayPopupWidget>(nullptr);
    default:
        return nullptr;
    }
}

// Where a pixel is neither the desktop nor a blend with it: the dark of an unblended transparent pixel.
bool _dark(const QColor& pixel)
{
    return std::min({pixel.red(), pixel.green(), pixel.blue()}) < 96;
}

TEST_P(TranslucentWindowXvfbTest, TheScreenAroundAWindowHoldsOnlyTheDesktopAndWhatItPaints)
{
    const TranslucentWindowCase row = GetParam();
    std::unique_ptr<QWidget> window;
    QRegion around;   // in the window's coordinates
    if (row.window == TranslucentWindowCase::PointerClone) {
        QCursor::setPos(400, 300);
        ASSERT_TRUE(_waitFor([] { return QCursor::pos() == QPoint(400, 300); }));
        auto clone = std::make_unique<FakeMouseCursorWidget>();
        clone->acquire_current_cursor_appearance_and_position();
        const QImage pointer = clone->_fake_cursor_label_widget->pixmap().toImage();
        ASSERT_FALSE(pointer.isNull());
        for (int y = 0; y < pointer.height(); ++y)
            for (int x = 0; x < pointer.width(); ++x)
                if (pointer.pixelColor(x, y).alpha() == 0)
                    around += QRect(x, y, 1, 1);
        window = std::move(clone);
    } else if (row.window == TranslucentWindowCase::Toast) {
        // A tile with rounded corners inside a clear margin, as the toasts have, where the shadow falls.
        auto* tile = new QLabel("Tracking paused");
        tile->setStyleSheet("QLabel { background: #c03030; color: white; border-radius: 6px; margin: 6px;"
                            " padding: 8px; }");
        auto toast = std::make_unique<ShadowedInfoWindow>(tile, nullptr);
        toast->setShadowParams(0, 2, 8, QColor(0, 0, 0, 160));
        toast->setGeometry(400, 300, 220, 60);
        around = QRegion(toast->rect()) - QRegion(toast->rect().adjusted(6, 6, -6, -6));
        window = std::move(toast);
    } else {
        window = _programWindow(row.window);
        ASSERT_NE(window, nullptr);
        // The application's sheet rounds the windows' frames by several pixels: the outermost corner pixels are
        // outside them (taken once the window is shown).
        window->setStyleSheet(orvel_test::app_style_sheet());
        window->adjustSize();
        window->move(300, 150);
    }
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), orvel_test::load_scaled_ms(5000)));
    QImage shown;
    // Until the window's pixels reach the screen.
    ASSERT_TRUE(_waitFor([&] {
        shown = x11::grab_root();
        return x11::white_share_outside(shown.copy(window->geometry()), {}) < 0.9;
    }));
    QTest::qWait(orvel_test::load_scaled_ms(200));
    shown = x11::grab_root();
    // Some dialogs settle their size and place once shown; one taller than the screen is put at its top.
    if (window->y() < 0) {
        window->move(window->x(), 0);
        ASSERT_TRUE(_waitFor([&] { return window->y() == 0; }));
        QTest::qWait(orvel_test::load_scaled_ms(200));
        shown = x11::grab_root();
    }
    const QPoint origin = window->pos();
    if (around.isEmpty()) {
        for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)})
            for (const bool right : {false, true})
                for (const bool bottom : {false, true})
                    around += QRect(right ? window->width() - 1 - corner.x() : corner.x(),
                                    bottom ? window->height() - 1 - corner.y() : corner.y(), 1, 1);
        around &= shown.rect().translated(-origin);
    }
    ASSERT_FALSE(around.isEmpty());
    int dark = 0;
    int blended = 0;
    QString first_dark;
    for (const QRect& rect : around)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor pixel = shown.pixelColor(origin + QPoint(x, y));
                if (_dark(pixel) && first_dark.isEmpty())
                    first_dark = QString("%1 at %2,%3").arg(pixel.name()).arg(x).arg(y);
                dark += _dark(pixel) ? 1 : 0;
                blended += pixel != Qt::white ? 1 : 0;
            }
    EXPECT_EQ(dark, 0) << "black where the window holds nothing: " << first_dark.toStdString();
    const bool shadowed = row.compositor && (row.window == TranslucentWindowCase::Toast
                                           || row.window == TranslucentWindowCase::FramelessWindow);
    if (shadowed)
        EXPECT_GT(blended, 0) << "the compositor blends the window's shadow";
    else
        EXPECT_EQ(blended, 0) << "only the desktop shows where the window holds nothing";
    EXPECT_EQ(x11::bounding_shape(window->winId()).shaped, !row.compositor);
}

INSTANTIATE_TEST_SUITE_P(Windows, TranslucentWindowXvfbTest, ::testing::Values(
    TranslucentWindowCase{"PointerClone", false, TranslucentWindowCase::PointerClone},
    TranslucentWindowCase{"Toast", false, TranslucentWindowCase::Toast},
    TranslucentWindowCase{"PointerCloneWithACompositor", true, TranslucentWindowCase::PointerClone},
    TranslucentWindowCase{"ToastWithACompositor", true, TranslucentWindowCase::Toast},
    TranslucentWindowCase{"TrayMenu", false, TranslucentWindowCase::TrayMenu},
    TranslucentWindowCase{"TrayMenuWithACompositor", true, TranslucentWindowCase::TrayMenu},
    TranslucentWindowCase{"FramelessWindow", false, TranslucentWindowCase::FramelessWindow},
    TranslucentWindowCase{"FramelessWindowWithACompositor", true, TranslucentWindowCase::FramelessWindow},
    TranslucentWindowCase{"QuestionPopup", false, TranslucentWindowCase::QuestionPopup},
    TranslucentWindowCase{"UnsavedChanges", false, TranslucentWindowCase::UnsavedChanges},
    TranslucentWindowCase{"CompatibilityEnvironment", false, TranslucentWindowCase::CompatibilityEnvironment},
    TranslucentWindowCase{"ProfileEdit", false, TranslucentWindowCase::ProfileEdit},
    TranslucentWindowCase{"ProfileUpload", false, TranslucentWindowCase::ProfileUpload},
    TranslucentWindowCase{"AppInTrayPopup", false, TranslucentWindowCase::AppInTrayPopup},
    TranslucentWindowCase{"QuestionPopupWithACompositor", true, TranslucentWindowCase::QuestionPopup}),
    [](const auto& info) { return std::string(info.param.name); });

// Pixels of `image` inside `region` farther than a rounding from `colour`.
int _pixelsOtherThan(const QImage& image, const QRegion& region, const QColor& colour)
{
    int other = 0;
    for (const QRect& rect : region)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (std::abs(pixel.red() - colour.red()) > 8 || std::abs(pixel.green() - colour.green()) > 8
                    || std::abs(pixel.blue() - colour.blue()) > 8)
                    ++other;
            }
    return other;
}

// The X shape of a window as the server holds it when the window's next paint begins.
class ShapeAtPaint : public QObject
{
public:
    explicit ShapeAtPaint(QWidget* window) : _window(window) { window->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !shape)
            shape = x11::bounding_shape(_window->winId()).region;
        return false;
    }

    std::optional<QRegion> shape;

private:
    const QWidget* _window;
};

// Without a compositor the X server shows a part shaped in from what the window held there before: black where it
// was never drawn, an earlier bubble elsewhere. So the shape moves with the bubble's paint, and the desktop the
// bubble leaves is drawn again.
TEST_F(OverlaysXvfbTest, AMovingBubbleShowsOnlyWhatItHasDrawn)
{
    const QColor colour(0, 0, 255);
    GazeOverlayWidget overlay("Eye Tracking Overlay");
    overlay.changeScreen(QGuiApplication::primaryScreen());
    overlay.setBubbleAppearance(colour.red(), colour.green(), colour.blue(), 200, 5.0);
    overlay.show();
    ASSERT_TRUE(_waitFor([&] { return _viewable(overlay); }));
    // Jumps across the screen, each far from the one before, as the gaze of a user looking around; between jumps
    // the gaze rests, so the bubble stays.
    const QPoint path[] = {{200, 150}, {1000, 500}, {300, 560}, {1080, 160}, {640, 360}, {150, 600}};
    QPoint gaze = path[0];
    QTimer resting;
    QObject::connect(&resting, &QTimer::timeout, [&] { overlay.setCenter(gaze.x(), gaze.y()); });
    QRegion painted;
    for (const QPoint& at : path) {
        const std::string where = std::to_string(at.x()) + "," + std::to_string(at.y());
        ShapeAtPaint at_paint(&overlay);
        const QRegion before = painted;
        gaze = at;
        overlay.setCenter(at.x(), at.y());
        resting.start(30);
        // Until the move's paint has begun: the bubble's new geometry can hold the old shape already (its trail
        // still reaches back), and a busy machine can let that be seen before the paint comes.
        ASSERT_TRUE(_waitFor([&] {
            painted = x11::bounding_shape(overlay.winId()).region;
            return at_paint.shape && !painted.isEmpty()
                   && overlay.bubble()->geometry().contains(painted.boundingRect());
        })) << where;
        ASSERT_TRUE(at_paint.shape.has_value()) << where;
        EXPECT_TRUE((*at_paint.shape - before).isEmpty()) << "shaped in before its paint, going to " << where;
        QImage shown;
        int other = 0;
        double white = 0.0;
        EXPECT_TRUE(_waitFor([&] {
            painted = x11::bounding_shape(overlay.winId()).region;
            shown = x11::grab_root();
            other = _pixelsOtherThan(shown, painted, colour);
            white = x11::white_share_outside(shown, painted);
            return !painted.isEmpty() && other == 0 && white == 1.0;
        })) << where << ": " << other << " pixels of the bubble's place not its colour, " << white
            << " of the rest white";
        resting.stop();
    }
    // Off the right edge the bubble gets no paint of its own, and its last place is cut away with the desktop's.
    gaze = QPoint(overlay.width() + 400, 300);
    overlay.setCenter(gaze.x(), gaze.y());
    resting.start(30);
    EXPECT_TRUE(_waitFor([&] {
        return x11::bounding_shape(overlay.winId()).region.isEmpty()
            && x11::white_share_outside(x11::grab_root(), {}) == 1.0;
    })) << "a bubble that left the screen still shows";
}

TEST_F(OverlaysXvfbTest, ACompositorStartingBlendsTheOverlayAndItsStopCutsItAgain)
{
    if (::access(ORVEL_XCOMPMGR, X_OK) != 0)
        GTEST_SKIP() << "not installed: xcompmgr";
    SinglePointCalibrationDialog overlay(QGuiApplication::primaryScreen());
    overlay.preparePassiveOverlay();
    ASSERT_TRUE(_waitFor([&] { return _viewable(overlay); }));

    QProcess compositor;
    compositor.start(ORVEL_XCOMPMGR, QStringList());
    ASSERT_TRUE(compositor.waitForStarted(orvel_test::load_scaled_ms(5000)));
    EXPECT_TRUE(_waitFor([&] { return overlay.presentation() == OverlayPresentation::Translucent; }));
    EXPECT_TRUE(_waitFor([&] { return !x11::bounding_shape(overlay.winId()).shaped; }));
    EXPECT_EQ(X11CompositorWatch::instance()->state(), CompositorState::Present);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_TRUE(_waitFor([] { return x11::white_share_outside(x11::grab_root(), {}) >= 0.99; }));

    compositor.terminate();
    ASSERT_TRUE(compositor.waitForFinished(orvel_test::load_scaled_ms(5000)));
    EXPECT_TRUE(_waitFor([&] { return overlay.presentation() == OverlayPresentation::Shaped; }));
    EXPECT_TRUE(_waitFor([&] {
        const x11::BoundingShape shape = x11::bounding_shape(overlay.winId());
        return shape.shaped && shape.region.isEmpty();
    }));
    EXPECT_TRUE(_viewable(overlay));
}

// Shows the idle overlay, then a plain window (of the kind a window manager would manage) over a part of it.
void _showThenMapAWindowOverIt(SinglePointCalibrationDialog& overlay, QWidget& window)
{
    overlay.preparePassiveOverlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return _viewable(overlay); }, orvel_test::load_scaled_ms(10000)));
    window.setGeometry(100, 100, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, orvel_test::load_scaled_ms(5000)));
}

// Asks the watch for a look at the stacking and waits until it is over.
bool _restackNow()
{
    X11StackingWatch* watch = X11StackingWatch::instance();
    QSignalSpy checked(watch, &X11StackingWatch::stackingChecked);
    watch->restack();
    return QTest::qWaitFor([&] { return !checked.isEmpty(); }, orvel_test::load_scaled_ms(10000));
}

// Where a window stands among the root's children, bottom first; -1 when it is none of them.
long _levelOf(std::uint32_t window)
{
    const std::vector<x11::TopLevelWindow> stacking = x11::top_level_windows();
    for (std::size_t i = 0; i < stacking.size(); ++i)
        if (stacking[i].id == window)
            return static_cast<long>(i);
    return -1;
}

long _level(const QWidget& window)
{
    return _levelOf(static_cast<std::uint32_t>(window.winId()));
}

// No window manager stacks an unmanaged overlay: a window mapped or raised later covers it until it is put back over
// that window, and only over that one, so a popup above stays above.
TEST_F(OverlaysXvfbTest, AnOverlayOnTopIsPutBackOverAWindowMappedOrRaisedLaterButNotOverAPopup)
{
    SinglePointCalibrationDialog overlay(QGuiApplication::primaryScreen());
    QWidget window;
    _showThenMapAWindowOverIt(overlay, window);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(_waitFor([&] { return _level(overlay) > _level(window); })) << "the overlay stays below";

    // Unmanaged, as the program's quick-access window and other programs' menus are.
    QWidget popup(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    popup.setGeometry(150, 150, 100, 40);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup, orvel_test::load_scaled_ms(5000)));
    ASSERT_TRUE(_restackNow());
    EXPECT_GT(_level(popup), _level(overlay)) << "the overlay was put over a popup";

    window.raise();
    EXPECT_TRUE(_waitFor([&] { return _level(overlay) > _level(window); })) << "the overlay stays below";
}

// How a window manager names the client it holds in an unmanaged frame of its own, as i3 and icewm do.
enum class NamedBy
{
    Nothing,      // no client: another program's unmanaged window with a child of its own
    WmState,      // WM_STATE on the client
    ClientList,   // the client in the root's _NET_CLIENT_LIST
};

struct HeldClientCase
{
    const char* name;
    int depth;   // how far below the frame the client is
    NamedBy named_by;
    bool overlay_goes_over;
};

void PrintTo(const HeldClientCase& row, std::ostream* out)
{
    *out << row.name;
}

class OverlaysOverAnUnmanagedFrameXvfbTest : public OverlaysXvfbTest,
                                             public ::testing::WithParamInterface<HeldClientCase>
{
};

TEST_P(OverlaysOverAnUnmanagedFrameXvfbTest, GoOverItOnlyWhenItHoldsAManagedClient)
{
    const HeldClientCase& row = GetParam();
    SinglePointCalibrationDialog overlay(QGuiApplication::primaryScreen());
    overlay.preparePassiveOverlay();
    ASSERT_TRUE(_waitFor([&] { return _viewable(overlay); }));

    int number = 0;
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(xcb_connect(nullptr, &number),
                                                                                   &xcb_disconnect);
    xcb_connection_t* other = connection.get();
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
    const auto atom = [&](const char* name) {
        const x11_extensions::Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            other, xcb_intern_atom(other, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    };
    const xcb_window_t frame = xcb_generate_id(other);
    const uint32_t unmanaged[] = {1};
    xcb_create_window(other, XCB_COPY_FROM_PARENT, frame, screen->root, 100, 100, 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT, unmanaged);
    std::vector<xcb_window_t> inside;   // outermost first
    for (int level = 0; level < row.depth; ++level) {
        const xcb_window_t inner = xcb_generate_id(other);
        xcb_create_window(other, XCB_COPY_FROM_PARENT, inner, inside.empty() ? frame : inside.back(), 0, 0, 300, 200,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        inside.push_back(inner);
    }
    const xcb_window_t client = inside.back();
    if (row.named_by == NamedBy::WmState) {
        const xcb_atom_t wm_state = atom("WM_STATE");
        const uint32_t normal[] = {1, XCB_NONE};
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, client, wm_state, wm_state, 32, 2, normal);
    } else if (row.named_by == NamedBy::ClientList) {
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, screen->root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW,
                            32, 1, &client);
    }
    for (const xcb_window_t inner : inside)
        xcb_map_window(other, inner);
    xcb_map_window(other, frame);
    xcb_flush(other);
    ASSERT_TRUE(_waitFor([&] { return _levelOf(frame) > _level(overlay); }));

    if (row.overlay_goes_over) {
        EXPECT_TRUE(_waitFor([&] { return _level(overlay) > _levelOf(frame); })) << "the overlay stays below";
    } else {
        ASSERT_TRUE(_restackNow());
        EXPECT_GT(_levelOf(frame), _level(overlay)) << "the overlay was put over a window holding no client";
    }
    xcb_delete_property(other, screen->root, atom("_NET_CLIENT_LIST"));
    xcb_destroy_window(other, frame);
    xcb_flush(other);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, OverlaysOverAnUnmanagedFrameXvfbTest,
    ::testing::Values(HeldClientCase{"ClientNamedByWmState", 1, NamedBy::WmState, true},
                      HeldClientCase{"ClientInTheClientList", 1, NamedBy::ClientList, true},
                      HeldClientCase{"ClientTwoWindowsDown", 2, NamedBy::WmState, true},
                      HeldClientCase{"NoClient", 1, NamedBy::Nothing, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlaysXvfbTest, AnOverlayNotOnTopIsLeftWhereWindowsPutIt)
{
    SinglePointCalibrationDialog overlay(QGuiApplication::primaryScreen(), false);
    QWidget window;
    _showThenMapAWindowOverIt(overlay, window);
    if (HasFatalFailure())
        return;
    const int restacks = X11StackingWatch::instance()->restackCount();
    ASSERT_TRUE(_restackNow());
    EXPECT_EQ(X11StackingWatch::instance()->restackCount(), restacks);
    EXPECT_LT(_level(overlay), _level(window));
}

// Raises a window each time an overlay is stacked anew, as a program or window manager that wants its window on top
// would: the two would put each other back for ever.
class StackingFighter : public QAbstractNativeEventFilter
{
public:
    StackingFighter(const QWidget& overlay, QWidget& window) : _overlay(overlay.winId()), _window(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~StackingFighter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_configure_notify_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY
            && event->window == _overlay)
            QMetaObject::invokeMethod(&_window, [this] { _window.raise(); }, Qt::QueuedConnection);
        return false;
    }

private:
    WId _overlay;
    QWidget& _window;
};

TEST_F(OverlaysXvfbTest, AWindowThatKeepsRisingOverAnOverlayIsPutBelowItOnlySoOftenASecond)
{
    LogCapture log;
    SinglePointCalibrationDialog overlay(QGuiApplication::primaryScreen());
    QWidget window;
    _showThenMapAWindowOverIt(overlay, window);
    if (HasFatalFailure())
        return;
    const int before = X11StackingWatch::instance()->restackCount();
    StackingFighter fighter(overlay, window);
    window.raise();
    QElapsedTimer fight;
    fight.start();
    ASSERT_TRUE(_waitFor([&] { return log.text().find("keeps stacking windows over the overlays") != std::string::npos; }))
        << X11StackingWatch::instance()->restackCount() - before << " restacks";
    // Put back at most ten times in each second of the watch's own: no spin, however fast the two could go. Its
    // second may have begun before the fight (the first put-back) and end within it, so a fight shorter than a
    // second can meet two of them.
    const int restacks = X11StackingWatch::instance()->restackCount() - before;
    EXPECT_LE(restacks, 10 * (fight.elapsed() / 1000 + 2)) << fight.elapsed() << " ms";
}

// A toast over a full-screen overlay: both go back over a window raised over them, the toast still on top.
TEST_F(OverlaysXvfbTest, AToastStaysOverTheFullScreenOverlayWhenBothArePutBackOverARaisedWindow)
{
    SinglePointCalibrationDialog overlay(QGuiApplication::primaryScreen());
    QWidget window;
    _showThenMapAWindowOverIt(overlay, window);
    if (HasFatalFailure())
        return;
    ShadowedInfoWindow toast(new QLabel("Tracking paused"), nullptr);
    toast.setGeometry(400, 300, 200, 60);
    toast.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toast, orvel_test::load_scaled_ms(5000)));
    // Raised last, the overlay stands over the toast until it is put back.
    overlay.raise();
    const auto in_order = [&] { return _level(window) < _level(overlay) && _level(overlay) < _level(toast); };
    EXPECT_TRUE(_waitFor(in_order)) << _level(window) << " " << _level(overlay) << " " << _level(toast);
    window.raise();
    EXPECT_TRUE(_waitFor(in_order)) << _level(window) << " " << _level(overlay) << " " << _level(toast);
}

// What the program does while a screen locker of another program covers the screen.
enum class WhileLocked
{
    OverlayRaised,   // the gaze overlay shown again (the tracker switched back on)
    ToastRaised,     // a toast already up raised again
    NewToastShown,   // a toast made and shown for the first time (the presence countdown)
};

// Who covers the screen.
enum class Locker
{
    BareWindow,   // an unmanaged window over the whole root, of another connection
    I3lock,
};

struct LockedCase
{
    const char* name;
    WhileLocked action;
    Locker locker;
    bool compositor;   // picom runs: nothing raises the locker again
};

void PrintTo(const LockedCase& row, std::ostream* out)
{
    *out << row.name;
}

class OverlaysUnderAScreenLockerXvfbTest : public OverlaysXvfbTest, public ::testing::WithParamInterface<LockedCase>
{
protected:
    void TearDown() override
    {
        for (QProcess* program : {&_locker, &_compositor}) {
            if (program->state() == QProcess::NotRunning)
                continue;
            program->kill();
            program->waitForFinished(orvel_test::load_scaled_ms(5000));
        }
        (void)_waitFor([] { return X11CompositorWatch::instance()->state() == CompositorState::Absent; });
    }

    QProcess _compositor;
    QProcess _locker;
};

// The highest viewable unmanaged window over the whole root that another client made; 0 when there is none.
std::uint32_t _lockerWindow()
{
    const xcb_setup_t* ours = xcb_get_setup(x11_extensions::application_connection());
    const std::vector<x11::TopLevelWindow> stacking = x11::top_level_windows();
    const QRect root = QGuiApplication::primaryScreen()->virtualGeometry();
    for (auto window = stacking.rbegin(); window != stacking.rend(); ++window) {
        const bool other = (window->id & ~ours->resource_id_mask) != ours->resource_id_base;
        if (other && window->viewable && window->override_redirect && window->geometry.contains(root))
            return window->id;
    }
    return 0;
}

// The highest viewable child of the root.
std::uint32_t _topmost()
{
    const std::vector<x11::TopLevelWindow> stacking = x11::top_level_windows();
    const auto top = std::find_if(stacking.rbegin(), stacking.rend(), [](const auto& window) { return window.viewable; });
    return top == stacking.rend() ? 0 : top->id;
}

// A locker (i3lock, xsecurelock) maps an unmanaged window over every screen and holds no client; under a compositor
// nothing raises it again. Whatever the program shows or raises meanwhile stays under it: where the user looks and
// what the toasts say are not for a locked screen.
TEST_P(OverlaysUnderAScreenLockerXvfbTest, NothingOfTheProgramComesOverIt)
{
    const LockedCase& row = GetParam();
    if (row.compositor) {
        _startPicom(_compositor);
        if (IsSkipped() || HasFatalFailure())
            return;
    }
    if (row.locker == Locker::I3lock && ::access(ORVEL_I3LOCK, X_OK) != 0)
        GTEST_SKIP() << "not installed: i3lock";
    SinglePointCalibrationDialog overlay(QGuiApplication::primaryScreen());
    overlay.preparePassiveOverlay();
    ASSERT_TRUE(_waitFor([&] { return _viewable(overlay); }));
    ShadowedInfoWindow toast(new QLabel("Tracking paused"), nullptr);
    toast.setGeometry(400, 300, 200, 60);
    toast.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toast, orvel_test::load_scaled_ms(5000)));

    int number = 0;
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(xcb_connect(nullptr, &number),
                                                                                   &xcb_disconnect);
    xcb_connection_t* other = connection.get();
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    std::uint32_t locker = 0;
    if (row.locker == Locker::BareWindow) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
        locker = xcb_generate_id(other);
        const uint32_t unmanaged[] = {1};
        xcb_create_window(other, XCB_COPY_FROM_PARENT, locker, screen->root, 0, 0, screen->width_in_pixels,
                          screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_OVERRIDE_REDIRECT, unmanaged);
        xcb_map_window(other, locker);
        xcb_flush(other);
    } else {
        _locker.start(ORVEL_I3LOCK, {"--nofork", "--color", "203040"});
        ASSERT_TRUE(_locker.waitForStarted(orvel_test::load_scaled_ms(5000)));
        ASSERT_TRUE(_waitFor([&] { return (locker = _lockerWindow()) != 0; }))
            << _locker.readAllStandardError().toStdString();
    }
    ASSERT_TRUE(_waitFor([&] { return _levelOf(locker) > _level(toast) && _levelOf(locker) > _level(overlay); }));

    std::unique_ptr<ShadowedInfoWindow> later;
    switch (row.action) {
    case WhileLocked::OverlayRaised:
        overlay.raise();
        break;
    case WhileLocked::ToastRaised:
        toast.raise();
        break;
    case WhileLocked::NewToastShown:
        later = std::make_unique<ShadowedInfoWindow>(new QLabel("Session will lock in 4 seconds"), nullptr);
        later->setGeometry(900, 100, 200, 60);
        later->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(later.get(), orvel_test::load_scaled_ms(5000)));
        break;
    }
    // A round trip on Qt's connection puts the raise on the server. The first look may have begun before it; the
    // restacks of the second are on the server once a third has read the stack.
    xcb_connection_t* own = x11_extensions::application_connection();
    std::free(xcb_get_input_focus_reply(own, xcb_get_input_focus(own), nullptr));
    for (int look = 0; look < 3; ++look)
        ASSERT_TRUE(_restackNow());
    EXPECT_GT(_levelOf(locker), _level(overlay)) << "the overlay stands over the locker";
    EXPECT_GT(_levelOf(locker), _level(toast)) << "the toast stands over the locker";
    if (later) {
        EXPECT_GT(_levelOf(locker), _level(*later)) << "the new toast stands over the locker";
    }
    EXPECT_EQ(_topmost(), locker) << "the locker is not on top";
    if (row.locker == Locker::I3lock) {
        EXPECT_EQ(_locker.state(), QProcess::Running) << _locker.readAllStandardError().toStdString();
    }
    if (row.locker == Locker::BareWindow) {
        xcb_destroy_window(other, locker);
        xcb_flush(other);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, OverlaysUnderAScreenLockerXvfbTest,
    ::testing::Values(LockedCase{"OverlayRaised", WhileLocked::OverlayRaised, Locker::BareWindow, false},
                      LockedCase{"ToastRaised", WhileLocked::ToastRaised, Locker::BareWindow, false},
                      LockedCase{"NewToastShown", WhileLocked::NewToastShown, Locker::BareWindow, false},
                      LockedCase{"OverlayRaisedOverI3lockUnderPicom", WhileLocked::OverlayRaised, Locker::I3lock,
                                 true},
                      LockedCase{"ToastRaisedOverI3lockUnderPicom", WhileLocked::ToastRaised, Locker::I3lock, true},
                      LockedCase{"NewToastShownOverI3lockUnderPicom", WhileLocked::NewToastShown, Locker::I3lock,
                                 true},
                      LockedCase{"OverlayRaisedOverI3lock", WhileLocked::OverlayRaised, Locker::I3lock, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Collects what Qt says on its own categories: an X error it is sent is a warning there.
class QtWarnings
{
public:
    QtWarnings() { _previous = qInstallMessageHandler(&QtWarnings::_handle); }
    ~QtWarnings() { qInstallMessageHandler(_previous); }
    static QStringList& seen()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void _handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            seen() << message;
    }
    QtMessageHandler _previous = nullptr;
};

// Windows of another program that appear and vanish at once, on a connection of their own, while the watch reads
// and restacks: what it meets of them is expected, not a fault to warn about.
TEST_F(OverlaysXvfbTest, WindowsThatVanishWhileTheOverlaysAreRestackedAreNoWarning)
{
    LogCapture log;
    QtWarnings warnings;
    SinglePointCalibrationDialog overlay(QGuiApplication::primaryScreen());
    overlay.preparePassiveOverlay();
    ASSERT_TRUE(_waitFor([&] { return _viewable(overlay); }));
    int number = 0;
    xcb_connection_t* other = xcb_connect(nullptr, &number);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
    QSignalSpy checked(X11StackingWatch::instance(), &X11StackingWatch::stackingChecked);
    for (int round = 0; round < 40; ++round) {
        const xcb_window_t window = xcb_generate_id(other);
        xcb_create_window(other, XCB_COPY_FROM_PARENT, window, screen->root, 50, 50, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(other, window);
        xcb_flush(other);
        // Gone at the moment the watch may be asking about it or stacking over it.
        const int before = static_cast<int>(checked.size());
        (void)QTest::qWaitFor([&] { return checked.size() > before; }, orvel_test::load_scaled_ms(2000));
        xcb_destroy_window(other, window);
        xcb_flush(other);
    }
    xcb_disconnect(other);
    ASSERT_TRUE(_restackNow());
    EXPECT_TRUE(warnings.seen().filter("XCB error").isEmpty()) << warnings.seen().join('\n').toStdString();
    // Forty windows in a few seconds may well be a fight over the stacking; an X error is no warning.
    EXPECT_EQ(log.text().find("refused a restack"), std::string::npos) << log.text();
}

// A component of the application that follows the root's children itself, with a filter made before the watch
// began and a selection made after it: it sees every one of those events.
class RootChildrenCounter : public QAbstractNativeEventFilter
{
public:
    RootChildrenCounter() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~RootChildrenCounter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    void select()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11->connection();
        _root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t values[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY
                                   | XCB_EVENT_MASK_PROPERTY_CHANGE};
        xcb_change_window_attributes(connection, _root, XCB_CW_EVENT_MASK, values);
        xcb_flush(connection);
    }
    int mapsOf(WId window) const { return window == _mapped_window ? _maps : 0; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_map_notify_event_t*>(message);
        if (type == "xcb_generic_event_t" && _root != 0 && (event->response_type & 0x7f) == XCB_MAP_NOTIFY
            && event->event == _root) {
            _mapped_window = event->window;
            ++_maps;
        }
        return false;
    }

private:
    xcb_window_t _root = 0;
    WId _mapped_window = 0;
    int _maps = 0;
};

TEST_F(OverlaysXvfbTest, TheRootsChildrenEventsStillReachTheApplicationsOtherFilters)
{
    RootChildrenCounter counter;
    SinglePointCalibrationDialog overlay(QGuiApplication::primaryScreen());
    overlay.preparePassiveOverlay();
    ASSERT_TRUE(_waitFor([&] { return _viewable(overlay); }));
    counter.select();
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, orvel_test::load_scaled_ms(5000)));
    EXPECT_TRUE(_waitFor([&] { return counter.mapsOf(window.winId()) > 0; }));
}

std::optional<x11::TopLevelWindow> _topLevel(const QWidget& window)
{
    for (const x11::TopLevelWindow& shown : x11::top_level_windows())
        if (shown.id == window.winId())
            return shown;
    return std::nullopt;
}

// Hidden for streaming, the gaze overlay is mapped off every screen as a window a window manager would manage, out of
// taskbars and pagers; back on a screen it is mapped again outside any window manager. Shown at each step.
TEST_F(OverlaysXvfbTest, TheGazeOverlayIsManagedOffEveryScreenAndUnmanagedOnOne)
{
    GazeOverlayWidget overlay("Eye Tracking Overlay");
    QScreen* screen = QGuiApplication::primaryScreen();
    struct Step
    {
        const char* name;
        bool off_screen;
    };
    for (const Step step : {Step{"off every screen", true}, Step{"on the screen", false}, Step{"off again", true}}) {
        SCOPED_TRACE(step.name);
        overlay.changeScreen(screen, step.off_screen);
        overlay.show();
        ASSERT_TRUE(_waitFor([&] {
            const std::optional<x11::TopLevelWindow> window = _topLevel(overlay);
            return window && window->viewable && window->override_redirect != step.off_screen;
        }));
        const x11::TopLevelWindow window = *_topLevel(overlay);
        EXPECT_EQ(window.geometry.intersects(screen->geometry()), !step.off_screen);
        if (step.off_screen) {
            const QStringList states = x11::net_wm_states(window.id);
            EXPECT_TRUE(states.contains("_NET_WM_STATE_SKIP_TASKBAR")) << states.join(' ').toStdString();
            EXPECT_TRUE(states.contains("_NET_WM_STATE_SKIP_PAGER")) << states.join(' ').toStdString();
            EXPECT_EQ(window.type, "_NET_WM_WINDOW_TYPE_DOCK");
        }
    }
}

// A full-screen window of another program under the desktops users have: the window manager raises its frame over
// every window, and the overlays go back over that frame. Some window managers (i3, icewm) make their frames
// override-redirect windows themselves: what such a frame holds is still a window the window manager manages.
class OverlaysOverAFullScreenWindowXvfbTest : public ::testing::TestWithParam<x11::Desktop>
{
};

// Where the frame that holds `window` stands among the root's children, bottom first; -1 when it is none of them.
long _frameLevel(const QWidget& window)
{
    std::uint32_t frame = 0;
    for (const x11::TopLevelWindow& client : x11::client_windows())
        if (client.id == window.winId())
            frame = client.frame;
    const std::vector<x11::TopLevelWindow> stacking = x11::top_level_windows();
    for (std::size_t i = 0; i < stacking.size(); ++i)
        if (frame != 0 && stacking[i].id == frame)
            return static_cast<long>(i);
    return -1;
}

TEST_P(OverlaysOverAFullScreenWindowXvfbTest, TheOverlaysStandOverIt)
{
    x11::WindowManagerSession session(GetParam());
    if (!session.missing().empty())
        GTEST_SKIP() << "not installed: " << session.missing();
    ASSERT_TRUE(session.ready()) << session.failure();
    QScreen* screen = QGuiApplication::primaryScreen();
    SinglePointCalibrationDialog calibration(screen);
    calibration.preparePassiveOverlay();
    GazeOverlayWidget gaze("Eye Tracking Overlay");
    gaze.changeScreen(screen);
    gaze.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return _viewable(calibration) && _viewable(gaze); },
                                orvel_test::load_scaled_ms(10000)));

    QWidget game;
    game.setWindowTitle("Fullscreen Game");
    game.showFullScreen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return _frameLevel(game) >= 0; }, orvel_test::load_scaled_ms(10000)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.windowHandle()->geometry() == screen->geometry(); },
                                orvel_test::load_scaled_ms(10000)));
    const auto over_the_game = [&] {
        return _level(calibration) > _frameLevel(game) && _level(gaze) > _frameLevel(game);
    };
    EXPECT_TRUE(QTest::qWaitFor(over_the_game, orvel_test::load_scaled_ms(10000)))
        << "game frame " << _frameLevel(game) << ", calibration " << _level(calibration) << ", gaze "
        << _level(gaze);
}

INSTANTIATE_TEST_SUITE_P(Desktops, OverlaysOverAFullScreenWindowXvfbTest,
                         ::testing::Values(x11::Desktop::OpenboxPicom, x11::Desktop::Xfwm4, x11::Desktop::KWin,
                                           x11::Desktop::Icewm, x11::Desktop::I3),
                         [](const ::testing::TestParamInfo<x11::Desktop>& info) {
                             return std::string(x11::desktop_name(info.param));
                         });

}   // namespace
