// The toasts placed at the screen's top right, where no window manager publishes a work area and a panel (a dock
// window that sets no strut) stands along the top or the right edge: each keeps off the band the panel keeps.
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"
#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/XWindows.h"

namespace {

namespace x11 = orvel_test::x11;

struct ToastCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(QScreen*)> make;
    QRect dock;   // on the 1920 x 1080 screen
};

void PrintTo(const ToastCase& row, std::ostream* out)
{
    *out << row.name;
}

std::unique_ptr<QWidget> _feature_toast(QScreen* screen)
{
    // Kept up well past its usual 2 s, so that a busy machine still maps it before it hides.
    constexpr int SHOWN_FOR_MS = 600000;
    return std::make_unique<FeatureEnabledNotificationWidget>("Privacy View", QString("Ctrl+Alt+P"), screen, true,
                                                              SHOWN_FOR_MS);
}

std::unique_ptr<QWidget> _presence_toast(QScreen* screen)
{
    return std::make_unique<PresenseDetectionNotificationWidget>("Locking in", screen);
}

class ToastsBesideADockXvfbTest : public ::testing::TestWithParam<ToastCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_P(ToastsBesideADockXvfbTest, KeepsOffThePanel)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const x11::BareDesktopWithADock desktop(GetParam().dock);
    ASSERT_EQ(desktop.failure(), "");

    QScreen* screen = QGuiApplication::primaryScreen();
    const std::unique_ptr<QWidget> toast = GetParam().make(screen);   // shows itself
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toast.get(), orvel_test::load_scaled_ms(10000)));
    // To look at it as a user sees it: ORVEL_KEEP_SCREENSHOT=folder.
    if (const char* folder = std::getenv("ORVEL_KEEP_SCREENSHOT"))
        x11::grab_root().save(QString::fromLocal8Bit(folder) + "/" + GetParam().name + ".png");
    const QRect placed = toast->frameGeometry();
    EXPECT_TRUE(screen->geometry().contains(placed)) << placed.x() << "," << placed.y();
    EXPECT_FALSE(placed.intersects(GetParam().dock))
        << "the toast at " << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height()
        << " covers the panel";
    // Still in the top-right corner the panel leaves.
    EXPECT_GT(placed.center().x(), screen->geometry().center().x());
    EXPECT_LT(placed.center().y(), screen->geometry().center().y());
}

INSTANTIATE_TEST_SUITE_P(Docks, ToastsBesideADockXvfbTest,
    ::testing::Values(ToastCase { "FeatureUnderATallTopPanel", _feature_toast, { 0, 0, 1920, 160 } },
        ToastCase { "FeatureBesideARightPanel", _feature_toast, { 1800, 0, 120, 1080 } },
        ToastCase { "PresenceUnderATallTopPanel", _presence_toast, { 0, 0, 1920, 160 } },
        ToastCase { "PresenceBesideARightPanel", _presence_toast, { 1800, 0, 120, 1080 } }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
