#include <functional>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"
#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/QtPrinters.h"

namespace {

struct ToastCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;   // a toast given no screen
};

class ToastWithoutAScreenTest : public ::testing::TestWithParam<ToastCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

// A toast given no screen, where no screen holds the origin, stands at the top right of the primary screen, not
// where a new window starts, which may lie on no screen.
TEST_P(ToastWithoutAScreenTest, TakesTheTopRightOfThePrimaryScreen)
{
    ASSERT_EQ(QGuiApplication::screenAt(QPoint(0, 0)), nullptr);
    const std::unique_ptr<QWidget> toast = GetParam().make();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(toast->pos(), QPoint(area.right() - toast->width() - 12, area.top() + 111));
}

INSTANTIATE_TEST_SUITE_P(Cases, ToastWithoutAScreenTest,
    ::testing::Values(ToastCase { "FeatureEnabled",
                          [] {
                              return std::make_unique<FeatureEnabledNotificationWidget>(
                                  "Tracker", QString("client"), nullptr, true, 5000);
                          } },
        ToastCase {
            "PresenceDetection", [] { return std::make_unique<PresenseDetectionNotificationWidget>("Away"); } }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
