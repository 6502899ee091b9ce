#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "Common/GUI/FakeMouseCursorLabelWidget.h"
#include "Common/GUI/FakeMouseCursorWidget.h"
#include "Common/GUI/MultiScreenPointerWidget.h"
#include "Common/GUI/PointerImageCapture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/XWindows.h"

namespace {

TEST(PointerClonesXvfbTest, CopiesTheServersPointerWithItsHotSpot)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const std::optional<PointerImage> pointer = PointerImageCapture::current().capture();
    ASSERT_TRUE(pointer.has_value());
    EXPECT_FALSE(pointer->image.isNull());
    EXPECT_TRUE(QRect(QPoint(0, 0), pointer->image.size()).contains(pointer->hotspot));
    bool any_opaque = false;
    for (int y = 0; y < pointer->image.height() && !any_opaque; ++y)
        for (int x = 0; x < pointer->image.width() && !any_opaque; ++x)
            any_opaque = pointer->image.pixelColor(x, y).alpha() == 255;
    EXPECT_TRUE(any_opaque);
}

TEST(PointerClonesXvfbTest, ACloneShowsThePointerWithItsHotSpotOnThePointer)
{
    QWidget main_window;
    MultiScreenPointerWidget pointer(&main_window);
    QList<QPointer<QScreen>> screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens.append(screen);
    pointer.reinitialize(ScreenInfos({}, {}, screens, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt, {}, {}, {}, {}, std::nullopt, {}, {}, {}));
    pointer.show(MouseJumpVisualizationMode::PointerClone);
    // The clean-up hides the clone on the pointer's own screen every 50 ms; on a loaded server it would win the race
    // against the clone's first exposure, so this case holds it while it looks at the clone.
    QTimer* clean_up = pointer.findChild<QTimer*>();
    ASSERT_NE(clean_up, nullptr);
    clean_up->stop();
    QCursor::setPos(400, 300);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), QPoint(400, 300), orvel_test::load_scaled_ms(5000));
    EXPECT_TRUE(pointer.update_for_upcoming_mouse_position());

    FakeMouseCursorWidget* clone = pointer.cloneForScreenName(QGuiApplication::primaryScreen()->name());
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(clone, orvel_test::load_scaled_ms(5000)));
    const QPointF hotspot = clone->_fake_cursor_label_widget->getHotspot();
    EXPECT_EQ(clone->pos(), (QPointF(400, 300) - hotspot).toPoint());
    EXPECT_EQ(clone->size(), clone->_fake_cursor_label_widget->pixmap().size());
    const QImage shown = clone->grab().toImage();
    bool any_opaque = false;
    for (int y = 0; y < shown.height() && !any_opaque; ++y)
        for (int x = 0; x < shown.width() && !any_opaque; ++x)
            any_opaque = shown.pixelColor(x, y).alpha() == 255;
    EXPECT_TRUE(any_opaque);
}

// Qt's scale is fixed before its application exists, so each row's clone is the gallery's, read off the server.
struct CloneScaleCase {
    const char* scale;
    // Qt keeps a window's logical size and place whole: at 1.5 a 16-pixel image takes 17 device pixels, and at 2 an
    // odd hot spot puts the corner a device pixel off.
    int rounding_px;
};

void PrintTo(const CloneScaleCase& row, std::ostream* out)
{
    *out << "QT_SCALE_FACTOR=" << row.scale;
}

class PointerCloneScaleXvfbTest : public ::testing::TestWithParam<CloneScaleCase> {};

TEST_P(PointerCloneScaleXvfbTest, TheCloneCoversTheServersPointerPixelForPixel)
{
    QCursor::setPos(400, 300);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), QPoint(400, 300), orvel_test::load_scaled_ms(5000));
    const std::optional<PointerImage> pointer = PointerImageCapture::current().capture();
    ASSERT_TRUE(pointer.has_value());
    const QRect expected(QPoint(400, 300) - pointer->hotspot, pointer->image.size());

    // The page shows a clone at the pointer every 500 ms and hides it at once; its window keeps the place it had.
    const pid_t gallery = orvel_test::spawn_program(
        WIDGET_GALLERY,
        {"--page", "pointer-clones", "--quit-after-ms", std::to_string(orvel_test::load_scaled_ms(1300))},
        {{"QT_QPA_PLATFORM", "xcb"}, {"QT_SCALE_FACTOR", GetParam().scale}});
    ASSERT_GT(gallery, 0);
    std::optional<QRect> shown;
    while (!shown && orvel_test::still_running(gallery)) {
        for (const orvel_test::x11::TopLevelWindow& window : orvel_test::x11::top_level_windows())
            if (window.pid == static_cast<std::uint32_t>(gallery) && window.override_redirect)
                shown = window.geometry;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(orvel_test::wait_for_exit(gallery, std::chrono::seconds(30)), 0);
    ASSERT_TRUE(shown.has_value()) << "no clone window of the gallery on the server";
    const int rounding = GetParam().rounding_px;
    EXPECT_NEAR(shown->width(), expected.width(), rounding) << "clone " << shown->width() << "x" << shown->height();
    EXPECT_NEAR(shown->height(), expected.height(), rounding);
    EXPECT_NEAR(shown->x(), expected.x(), rounding) << "clone at " << shown->x() << "," << shown->y();
    EXPECT_NEAR(shown->y(), expected.y(), rounding);
}

INSTANTIATE_TEST_SUITE_P(Scales, PointerCloneScaleXvfbTest,
                         ::testing::Values(CloneScaleCase{"1", 0}, CloneScaleCase{"1.5", 1}, CloneScaleCase{"2", 1}));

TEST(PointerClonesXvfbTest, TheGalleryPageReportsAVisiblePointer)
{
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "xcb";
    options.timeout = orvel_test::load_scaled(std::chrono::seconds(30));
    const std::string quit_after_ms = std::to_string(orvel_test::load_scaled_ms(1300));
    const auto result =
        orvel_test::run_child(WIDGET_GALLERY, {"--page", "pointer-clones", "--quit-after-ms", quit_after_ms}, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.out.find("pre-jump visible=true"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("pre-jump visible=false"), std::string::npos) << result.out;
}

}   // namespace
