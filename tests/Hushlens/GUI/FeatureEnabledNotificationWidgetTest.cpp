#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "tests/Common/GUI/AddedTestScreen.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/Hushlens/GUI/ToastLook.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/TimerRunDown.h"

namespace {

class FeatureToastTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

struct StateCase {
    const char* name;
    bool enabled;
    const char* state;
    const char* label_name;
    const char* absent_name;
};

class FeatureToastStateTest : public ::testing::TestWithParam<StateCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_P(FeatureToastStateTest, ShowsNameShortcutAndStateInTheirNamedLabels)
{
    FeatureEnabledNotificationWidget toast("Privacy View", QString("Ctrl+Alt+P"), nullptr, GetParam().enabled);
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(toast.featureName(), "Privacy View");
    EXPECT_EQ(toast.shortcutText(), "Ctrl+Alt+P");
    EXPECT_EQ(toast.isFeatureEnabled(), GetParam().enabled);
    const QLabel* state = toast.findChild<QLabel*>(GetParam().label_name);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->text(), GetParam().state);
    EXPECT_EQ(state->alignment(), Qt::AlignCenter);
    EXPECT_EQ(toast.findChild<QLabel*>(GetParam().absent_name), nullptr);
    EXPECT_EQ(toast.durationInMs(), 2000);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeatureToastStateTest, ::testing::Values(
    StateCase{"On", true, "On", "EnabledLabel", "DisabledLabel"},
    StateCase{"Off", false, "Off", "DisabledLabel", "EnabledLabel"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SecondLineCase {
    const char* name;
    std::optional<QString> shortcut_text;
    bool has_second_line;
};

class FeatureToastSecondLineTest : public ::testing::TestWithParam<SecondLineCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_P(FeatureToastSecondLineTest, HasASecondLineOnlyForAText)
{
    FeatureEnabledNotificationWidget toast("Privacy View", GetParam().shortcut_text);
    EXPECT_EQ(toast.findChild<QLabel*>("ShortcutLabel") != nullptr, GetParam().has_second_line);
    EXPECT_NE(toast.findChild<QLabel*>("TitleLabel"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeatureToastSecondLineTest, ::testing::Values(
    SecondLineCase{"Absent", std::nullopt, false},
    SecondLineCase{"Empty", QString(""), false},
    SecondLineCase{"Given", QString("Ctrl+Alt+P"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeatureToastTest, BuildsTheLogoAndTextFramesInsideTheCentralFrame)
{
    FeatureEnabledNotificationWidget toast("Privacy View", std::nullopt);
    auto* central = toast.findChild<QFrame*>("CentralWidget", Qt::FindDirectChildrenOnly);
    ASSERT_NE(central, nullptr);
    EXPECT_NE(central->findChild<QFrame*>("LogoIconFrame"), nullptr);
    EXPECT_NE(central->findChild<QFrame*>("TextFrame"), nullptr);
    // The style sheet's fixed sizes reach the toast.
    EXPECT_EQ(central->size(), QSize(309, 56));
}

TEST_F(FeatureToastTest, TakesTheTopRightOfTheAvailableArea)
{
    AddedTestScreen screen(QRect(0, 25, 1440, 900));
    FeatureEnabledNotificationWidget toast("Privacy View", std::nullopt, screen.screen());
    const int w = toast.width();
    EXPECT_EQ(toast.pos(), QPoint(1427 - w, 136));
}

TEST_F(FeatureToastTest, WithoutAScreenTakesTheScreenAtTheOrigin)
{
    FeatureEnabledNotificationWidget toast("Privacy View", std::nullopt);
    const QRect area = QGuiApplication::screenAt(QPoint(0, 0))->availableGeometry();
    EXPECT_EQ(toast.pos(), QPoint(area.right() - toast.width() - 12, area.top() + 111));
}

TEST_F(FeatureToastTest, HidesBeforeTheOwnerHearsTimeout)
{
    FeatureEnabledNotificationWidget toast("Privacy View", std::nullopt, nullptr, true, 50);
    std::vector<bool> visible_at_timeout;
    QObject::connect(&toast, &FeatureEnabledNotificationWidget::timeout,
        [&] { visible_at_timeout.push_back(toast.isVisible()); });
    QSignalSpy timeout(&toast, &FeatureEnabledNotificationWidget::timeout);
    ASSERT_TRUE(timeout.wait(orvel_test::load_scaled_ms(5000)));
    QTest::qWait(100);
    EXPECT_EQ(timeout.count(), 1);
    EXPECT_EQ(visible_at_timeout, std::vector<bool> { false });
}

TEST_F(FeatureToastTest, StaysForItsDurationFromConstruction)
{
    FeatureEnabledNotificationWidget toast("Privacy View", std::nullopt, nullptr, true, 300);
    QSignalSpy timeout(&toast, &FeatureEnabledNotificationWidget::timeout);
    orvel_test::let_timer_run_down(*toast.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly), 150);
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(timeout.count(), 0);
    ASSERT_TRUE(timeout.wait(orvel_test::load_scaled_ms(5000)));
    EXPECT_FALSE(toast.isVisible());
}

struct DurationCase {
    const char* name;
    std::optional<int> duration_in_ms;
    std::optional<int> fade_in_duration_in_ms;
    int close_after_ms;
    int fade_in_ms;
};

class FeatureToastDurationTest : public ::testing::TestWithParam<DurationCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_P(FeatureToastDurationTest, ACallerDurationChangesOnlyWhatItNames)
{
    const DurationCase& c = GetParam();
    std::unique_ptr<FeatureEnabledNotificationWidget> toast;
    if (c.fade_in_duration_in_ms)
        toast = std::make_unique<FeatureEnabledNotificationWidget>(
            "Tracker", QString("Racing Sim"), nullptr, true, *c.duration_in_ms, *c.fade_in_duration_in_ms);
    else if (c.duration_in_ms)
        toast = std::make_unique<FeatureEnabledNotificationWidget>(
            "Tracker", QString("Racing Sim"), nullptr, true, *c.duration_in_ms);
    else
        toast = std::make_unique<FeatureEnabledNotificationWidget>("Tracker", QString("Racing Sim"));
    EXPECT_EQ(toast->durationInMs(), c.close_after_ms);
    const auto animations = toast->findChildren<QPropertyAnimation*>();
    ASSERT_EQ(animations.size(), 1);
    EXPECT_EQ(animations[0]->propertyName(), "windowOpacity");
    EXPECT_EQ(animations[0]->targetObject(), toast.get());
    EXPECT_EQ(animations[0]->duration(), c.fade_in_ms);
    EXPECT_EQ(animations[0]->startValue().toDouble(), 0.0);
    EXPECT_EQ(animations[0]->endValue().toDouble(), 1.0);
    EXPECT_EQ(animations[0]->state(), QAbstractAnimation::Running);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeatureToastDurationTest, ::testing::Values(
    DurationCase{"Defaults", std::nullopt, std::nullopt, 2000, 300},
    DurationCase{"CloseTimerOnly", 5000, std::nullopt, 5000, 300},
    DurationCase{"BothGiven", 5000, 100, 5000, 100}),
    [](const auto& info) { return std::string(info.param.name); });


// As the user sees it with the style sheet: the white logo stands on a coloured tile, and the title is not cut
// with the platform's fonts, the toast widening instead.
TEST(FeatureEnabledNotificationWidgetTest, ShowsTheWhiteLogoOnItsTileAndTheWholeTitle)
{
    orvel_test::ensure_thin_windows_info();
    FeatureEnabledNotificationWidget toast("Eye Tracking Overlay and Privacy View", std::nullopt);
    const orvel_test::LogoTileLook tile = orvel_test::logoTileLook(&toast);
    EXPECT_FALSE(orvel_test::isNearWhite(tile.ground)) << std::hex << tile.ground;
    EXPECT_GT(tile.white_pixels, 40) << "the logo's strokes";
    const auto [room, need] = orvel_test::titleRoomAndNeed(&toast);
    EXPECT_GE(room, need);
}

}   // namespace
