#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

struct StateCase {
    const char* name;
    bool enabled;
    const char* state;
};

class FeatureToastStateTest : public ::testing::TestWithParam<StateCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_P(FeatureToastStateTest, ShowsNameShortcutAndState)
{
    FeatureEnabledNotificationWidget toast("Privacy View", "Ctrl+Alt+P", nullptr, GetParam().enabled);
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(toast.featureName(), "Privacy View");
    EXPECT_EQ(toast.shortcutText(), "Ctrl+Alt+P");
    EXPECT_EQ(toast.isFeatureEnabled(), GetParam().enabled);
    const QLabel* state = toast.findChild<QLabel*>("StateLabel");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->text(), GetParam().state);
    EXPECT_EQ(toast.durationInMs(), 2000);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeatureToastStateTest, ::testing::Values(
    StateCase{"On", true, "On"},
    StateCase{"Off", false, "Off"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FeatureEnabledNotificationWidgetTest, HidesItselfAndSignalsWhenItsTimeIsOver)
{
    orvel_test::ensure_thin_windows_info();
    FeatureEnabledNotificationWidget toast("Privacy View", "", nullptr, true, 0);
    QSignalSpy timeout(&toast, &FeatureEnabledNotificationWidget::timeout);
    ASSERT_TRUE(timeout.wait(5000));
    EXPECT_EQ(timeout.count(), 1);
    EXPECT_FALSE(toast.isVisible());
}

}   // namespace
