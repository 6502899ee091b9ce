#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "Common/GUI/FakeMouseCursorLabelWidget.h"
#include "Common/GUI/FakeMouseCursorWidget.h"
#include "Common/GUI/MultiScreenPointerWidget.h"
#include "Common/GUI/PointerImageCapture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"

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
    const QPoint hotspot = clone->_fake_cursor_label_widget->getHotspot();
    EXPECT_EQ(clone->pos(), QPoint(400, 300) - hotspot);
    EXPECT_EQ(clone->size(), clone->_fake_cursor_label_widget->pixmap().size());
    const QImage shown = clone->grab().toImage();
    bool any_opaque = false;
    for (int y = 0; y < shown.height() && !any_opaque; ++y)
        for (int x = 0; x < shown.width() && !any_opaque; ++x)
            any_opaque = shown.pixelColor(x, y).alpha() == 255;
    EXPECT_TRUE(any_opaque);
}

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
