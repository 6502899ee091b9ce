#include "Hushlens/GUI/TrayMenu.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/InfoBoxWidget.h"
#include "Common/GUI/PushButtonWithTooltip.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/ShadowedInfoWindow.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/EyesIndicatorWidget.h"
#include "Hushlens/GUI/TrackerActivationToggle.h"
#include "Hushlens/GUI/TrayModeWidget.h"
#include "Hushlens/GUI/TrayVisibleAreaWidget.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support_style/PolishCounter.h"

namespace {

TraySettingsConfig tray_settings(bool privacy, bool presence, bool gaze, bool switching, bool jump, bool warping,
                                 PrivacyMode mode = PrivacyMode::Blur, VisibleAreaMode area = VisibleAreaMode::Window)
{
    return TraySettingsConfig(FeaturesEnabledConfig(privacy, presence, gaze, switching, jump, warping), mode, area);
}

// Every signal of the window that carries a feature change, in the order it was emitted.
class TrayMenuSignalLog
{
public:
    explicit TrayMenuSignalLog(TrayMenu& menu)
    {
        const auto note = [this](const char* name) { return [this, name] { names.emplace_back(name); }; };
        QObject::connect(&menu, &TrayMenu::PrivacyViewToggled, &context, note("PrivacyView"));
        QObject::connect(&menu, &TrayMenu::PresenceDetectionToggled, &context, note("PresenceDetection"));
        QObject::connect(&menu, &TrayMenu::GazeOverlayToggled, &context, note("GazeOverlay"));
        QObject::connect(&menu, &TrayMenu::WindowSwitchingToggled, &context, note("WindowSwitching"));
        QObject::connect(&menu, &TrayMenu::MouseJumpToggled, &context, note("MouseJump"));
        QObject::connect(&menu, &TrayMenu::MouseWarpingToggled, &context, note("MouseWarping"));
        QObject::connect(&menu, &TrayMenu::ModeToggled, &context, note("Mode"));
        QObject::connect(&menu, &TrayMenu::VisibleAreaToggled, &context, note("VisibleArea"));
        QObject::connect(&menu, &TrayMenu::TrackerActivationStateChanged, &context, note("Tracker"));
        QObject::connect(&menu, &TrayMenu::ShareSocialsClicked, &context, note("Share"));
    }

    std::vector<std::string> names;

private:
    QObject context;
};

class TrayMenuTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    std::unique_ptr<TrayMenu> owned = makeTrayMenu<TrayMenu>(nullptr);
    TrayMenu& menu = *owned;
};

TEST_F(TrayMenuTest, UnderTheApplicationSheetEveryWidgetIsPolishedOnce)
{
    ASSERT_FALSE(qApp->styleSheet().isEmpty());   // the test program applies the application's sheet
    orvel_test::PolishCounter counter;
    TrayMenu window(nullptr);
    window.setStyle(&counter);   // before the build, so that every child takes it over
    window.initialize();
    window.show();

    EXPECT_EQ(counter.polishedMoreThanOnce(&window), QStringList());
    EXPECT_EQ(counter.count(window._gaze_overlay_row_widget), 1);
    EXPECT_EQ(counter.count(window._mouse_warping_row_widget), 1);   // hidden, polished with the window
    window.hide();
    window.setStyle(nullptr);
}

struct TrackerCase {
    const char* name;
    std::vector<bool> calls;
    std::vector<bool> emitted;
    bool checked;
};

class TrayMenuTrackerTest : public TrayMenuTest, public ::testing::WithParamInterface<TrackerCase> {};

TEST_P(TrayMenuTrackerTest, AnnouncesOnlyChangesOfTheTrackerSwitch)
{
    QSignalSpy changes(&menu, &TrayMenu::TrackerActivationStateChanged);
    for (bool value : GetParam().calls)
        menu.setTrackerChecked(value);
    std::vector<bool> emitted;
    for (const QList<QVariant>& change : changes)
        emitted.push_back(change.at(0).toBool());
    EXPECT_EQ(emitted, GetParam().emitted);
    EXPECT_EQ(menu.isTrackerChecked(), GetParam().checked);
    EXPECT_EQ(menu._tracker_activation_toggle->isTrackerChecked(), GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayMenuTrackerTest, ::testing::Values(
    TrackerCase{"StartsOff", {}, {}, false},
    TrackerCase{"OffAgainIsNoChange", {false}, {}, false},
    TrackerCase{"On", {true}, {true}, true},
    TrackerCase{"OnTwice", {true, true}, {true}, true},
    TrackerCase{"OnOffOn", {true, false, true}, {true, false, true}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayMenuTest, ToggleTrackerTwiceComesBackAndAnnouncesEachFlip)
{
    QSignalSpy changes(&menu, &TrayMenu::TrackerActivationStateChanged);
    menu.toggleTracker();
    menu.toggleTracker();
    ASSERT_EQ(changes.count(), 2);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_FALSE(changes.at(1).at(0).toBool());
    EXPECT_FALSE(menu.isTrackerChecked());
}

TEST_F(TrayMenuTest, AnotherTrackerToggleOfTheApplicationReachesTheWindowOnce)
{
    QSignalSpy changes(&menu, &TrayMenu::TrackerActivationStateChanged);
    TrackerActivationToggle settings_window_toggle;
    settings_window_toggle.setTrackerChecked(true);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_TRUE(menu.isTrackerChecked());
}

TEST_F(TrayMenuTest, FillingFromSettingsEmitsInFieldOrderAndNeverForTheTracker)
{
    TrayMenuSignalLog log(menu);
    menu.setTrackerChecked(true);
    log.names.clear();

    menu.updateWithUserSettings(
        tray_settings(true, true, true, true, true, true, PrivacyMode::Dim, VisibleAreaMode::Circular));
    EXPECT_EQ(log.names, (std::vector<std::string>{"PrivacyView", "PresenceDetection", "GazeOverlay",
                                                   "WindowSwitching", "MouseJump", "MouseWarping", "Mode",
                                                   "VisibleArea"}));
    EXPECT_TRUE(menu.isTrackerChecked());
    EXPECT_TRUE(menu.isGazeOverlayChecked());
    EXPECT_EQ(menu.privacyMode(), PrivacyMode::Dim);
    EXPECT_EQ(menu.visibleAreaMode(), VisibleAreaMode::Circular);
}

TEST_F(TrayMenuTest, TheRecordItShowsAlreadyEmitsNothing)
{
    const TraySettingsConfig shown =
        tray_settings(true, false, true, false, true, false, PrivacyMode::Dim, VisibleAreaMode::Rectangular);
    menu.updateWithUserSettings(shown);
    TrayMenuSignalLog log(menu);
    menu.updateWithUserSettings(shown);
    EXPECT_TRUE(log.names.empty());
}

TEST_F(TrayMenuTest, OnlyTheChangedGazeOverlayFieldIsReported)
{
    menu.updateWithUserSettings(tray_settings(true, false, false, false, true, false));
    QSignalSpy gaze(&menu, &TrayMenu::GazeOverlayToggled);
    TrayMenuSignalLog log(menu);
    menu.updateWithUserSettings(tray_settings(true, false, true, false, true, false));
    EXPECT_EQ(log.names, std::vector<std::string>{"GazeOverlay"});
    ASSERT_EQ(gaze.count(), 1);
    EXPECT_TRUE(gaze.at(0).at(0).toBool());
}

TEST_F(TrayMenuTest, ThePointerWarpingRowStaysHiddenButItsSwitchFollowsAndReports)
{
    menu.show();
    QSignalSpy warping(&menu, &TrayMenu::MouseWarpingToggled);
    menu.updateWithUserSettings(tray_settings(false, false, false, false, false, true));
    EXPECT_EQ(warping.count(), 1);
    EXPECT_TRUE(menu._toggle_mouse_warping->isChecked());
    EXPECT_TRUE(menu._mouse_warping_row_widget->isHidden());
    menu._toggle_mouse_warping->setChecked(false);
    EXPECT_EQ(warping.count(), 2);
    EXPECT_FALSE(menu._mouse_warping_row_widget->isVisible());
}

struct SwitchCase {
    const char* name;
    AnimatedToggle* TrayMenu::*toggle;
    void (TrayMenu::*signal)(bool);
};

class TrayMenuSwitchTest : public TrayMenuTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TrayMenuSwitchTest, EachSwitchReemitsItsNewStateAsTheWindowSignal)
{
    QSignalSpy spy(&menu, GetParam().signal);
    (menu.*GetParam().toggle)->setChecked(true);
    (menu.*GetParam().toggle)->setChecked(true);
    (menu.*GetParam().toggle)->setChecked(false);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayMenuSwitchTest, ::testing::Values(
    SwitchCase{"PrivacyView", &TrayMenu::_toggle_privacy_view, &TrayMenu::PrivacyViewToggled},
    SwitchCase{"PresenceDetection", &TrayMenu::_toggle_presence_detection, &TrayMenu::PresenceDetectionToggled},
    SwitchCase{"WindowSwitching", &TrayMenu::_toggle_window_switching, &TrayMenu::WindowSwitchingToggled},
    SwitchCase{"GazeOverlay", &TrayMenu::_toggle_gaze_overlay, &TrayMenu::GazeOverlayToggled},
    SwitchCase{"MouseJump", &TrayMenu::_toggle_mouse_jump, &TrayMenu::MouseJumpToggled},
    SwitchCase{"MouseWarping", &TrayMenu::_toggle_mouse_warping, &TrayMenu::MouseWarpingToggled}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayMenuTest, TheModeRowsReportThroughTheWindow)
{
    QSignalSpy mode(&menu, &TrayMenu::ModeToggled);
    QSignalSpy area(&menu, &TrayMenu::VisibleAreaToggled);
    menu._tray_mode_widget->setMode(PrivacyMode::Dim);
    menu._visible_area_widget->setMode(VisibleAreaMode::Rectangular);
    ASSERT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).value<PrivacyMode>(), PrivacyMode::Dim);
    ASSERT_EQ(area.count(), 1);
    EXPECT_EQ(area.at(0).at(0).value<VisibleAreaMode>(), VisibleAreaMode::Rectangular);
}

TEST_F(TrayMenuTest, TheContentAndFeatureRowsAreInTheirOrder)
{
    ASSERT_EQ(menu._content_layout->count(), 4);
    EXPECT_EQ(menu._content_layout->itemAt(0)->widget(), menu._widget_eyes_indicator);
    EXPECT_EQ(menu._content_layout->itemAt(1)->widget(), menu._settings_button);
    EXPECT_EQ(menu._content_layout->itemAt(2)->widget(), menu._tracker_activation_widget);
    EXPECT_EQ(menu._content_layout->itemAt(3)->layout(), menu._features_layout);
    EXPECT_EQ(menu._content_layout->contentsMargins(), QMargins(8, 8, 8, 8));
    EXPECT_EQ(menu._content_layout->spacing(), 8);

    const std::vector<QWidget*> expected = {
        menu._privacy_view_row_widget, menu._tray_mode_widget, menu._visible_area_widget,
        menu._presence_detection_row_widget, menu._gaze_overlay_row_widget, menu._mouse_jump_row_widget,
        menu._window_switching_row_widget, menu._mouse_warping_row_widget};
    std::vector<QWidget*> placed;
    for (int i = 0; i < menu._features_layout->count(); ++i)
        placed.push_back(menu._features_layout->itemAt(i)->widget());
    EXPECT_EQ(placed, expected);
}

struct RowTextCase {
    const char* name;
    RowBoxWidget* TrayMenu::*row;
    const char* title;
};

class TrayMenuRowTextTest : public TrayMenuTest, public ::testing::WithParamInterface<RowTextCase> {};

TEST_P(TrayMenuRowTextTest, RowsCarryTheirTitleAsTextAndToolTip)
{
    auto* title = qobject_cast<QLabel*>((menu.*GetParam().row)->layout()->itemAt(0)->widget());
    ASSERT_NE(title, nullptr);
    // The privacy view's name comes from the product facts, which another test may have filled first.
    const QString expected = GetParam().title != nullptr ? QString(GetParam().title)
                                                         : tr_global(UIStrings::PRIVACY_VIEW_FEATURE_NAME());
    EXPECT_EQ(title->toolTip(), expected);
}

// The pointer features' labels cross: mouse jump reads "Multi-Screen Pointer", mouse warping "Mouse Jump".
INSTANTIATE_TEST_SUITE_P(Cases, TrayMenuRowTextTest, ::testing::Values(
    RowTextCase{"PrivacyView", &TrayMenu::_privacy_view_row_widget, nullptr},
    RowTextCase{"PresenceDetection", &TrayMenu::_presence_detection_row_widget, "Presence Detection"},
    RowTextCase{"WindowSwitching", &TrayMenu::_window_switching_row_widget, "Window Selecting"},
    RowTextCase{"GazeOverlay", &TrayMenu::_gaze_overlay_row_widget, "Eye Tracking Overlay"},
    RowTextCase{"MouseJump", &TrayMenu::_mouse_jump_row_widget, "Multi-Screen Pointer"},
    RowTextCase{"MouseWarping", &TrayMenu::_mouse_warping_row_widget, "Mouse Jump"},
    RowTextCase{"Tracker", &TrayMenu::_tracker_activation_widget, "Zevarez"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayMenuTest, OnlyTheWindowSwitchingRowHasASecondaryTextAndOnlyTheGazeRowAnIcon)
{
    const auto secondary = [](RowBoxWidget* row) { return row->findChild<QLabel*>("secondaryTextLabel"); };
    ASSERT_NE(secondary(menu._window_switching_row_widget), nullptr);
    EXPECT_EQ(secondary(menu._window_switching_row_widget)->text(), "Beta");
    EXPECT_EQ(secondary(menu._mouse_jump_row_widget), nullptr);
    EXPECT_EQ(menu._mouse_jump_row_widget->iconWithTooltip(), nullptr);
    EXPECT_NE(menu._gaze_overlay_row_widget->iconWithTooltip(), nullptr);
    EXPECT_EQ(menu._gaze_overlay_row_widget->objectName(), "TrayMenuGazeOverlayRowBoxWidget");
}

TEST_F(TrayMenuTest, TheGazeOverlayReminderShowsOnHoverWithoutFocusOrMouseInput)
{
    menu.show();
    PushButtonWithTooltip* icon = menu._gaze_overlay_row_widget->iconWithTooltip();
    ASSERT_NE(icon, nullptr);
    auto* reminder = menu._gaze_overlay_row_widget->findChild<ShadowedInfoWindow*>();
    ASSERT_NE(reminder, nullptr);
    EXPECT_TRUE(reminder->isWindow());
    EXPECT_TRUE(reminder->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(reminder->focusPolicy(), Qt::NoFocus);
    auto* content = reminder->findChild<InfoBoxWidget*>("GazeOverlayRowBoxWidgetIconTooltip");
    ASSERT_NE(content, nullptr);
    EXPECT_NE(content->findChild<QLabel*>("DescriptionLabel"), nullptr);
    EXPECT_TRUE(content->findChild<QLabel*>("DescriptionLabel")->text().startsWith("Hide overlay for recording"));

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), icon->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(icon, &enter);
    EXPECT_TRUE(reminder->isVisible());
    QSignalSpy gaze(&menu, &TrayMenu::GazeOverlayToggled);
    icon->click();
    EXPECT_EQ(gaze.count(), 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(icon, &leave);
    EXPECT_FALSE(reminder->isVisible());
}

TEST_F(TrayMenuTest, TheReminderWindowGoesWithItsRow)
{
    QPointer<ShadowedInfoWindow> reminder = menu._gaze_overlay_row_widget->findChild<ShadowedInfoWindow*>();
    ASSERT_FALSE(reminder.isNull());
    owned.reset();
    EXPECT_TRUE(reminder.isNull());
}

TEST_F(TrayMenuTest, SettingsAndCalibrateButtonsReportAndTakeNoFocus)
{
    QSignalSpy settings(&menu, &TrayMenu::SettingsDialogCalled);
    QSignalSpy calibration(&menu, &TrayMenu::CalibrationCalled);
    EXPECT_EQ(menu._settings_button->objectName(), "TrayMenuSettingsButton");
    EXPECT_EQ(menu._settings_button->text(), "Open Orvel Eye Zevarez");
    EXPECT_EQ(menu._settings_button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(menu._tray_menu_title_bar->focusPolicy(), Qt::NoFocus);
    menu._settings_button->click();
    EXPECT_EQ(settings.count(), 1);

    auto* calibrate = menu._widget_eyes_indicator->findChild<QPushButton*>("EyesIndicatorCalibrateButton");
    ASSERT_NE(calibrate, nullptr);
    calibrate->click();
    ASSERT_EQ(calibration.count(), 1);
    EXPECT_TRUE(calibration.at(0).isEmpty());
}

TEST_F(TrayMenuTest, ObjectNamesAndTitleForTheStyleSheet)
{
    EXPECT_EQ(menu._main_frame->objectName(), "TrayMenuMainFrame");
    EXPECT_EQ(menu._powered_by_and_logo_widget->objectName(), "TrayPoweredByCorvaneWidget");
    EXPECT_EQ(menu._tray_menu_title_bar->_title_label->text(), "Orvel Eye Zevarez");
    EXPECT_TRUE(menu.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(menu.windowIcon().isNull());
    EXPECT_STREQ(menu.metaObject()->className(), "TrayMenu");
}

TEST_F(TrayMenuTest, TheVisibleBodyIs275PixelsWideWhateverTheTexts)
{
    menu._privacy_view_row_widget->setTitleText(QString(200, 'W'));
    menu.show();
    EXPECT_EQ(menu._main_frame->width(), 275);
    auto* title = qobject_cast<QLabel*>(menu._privacy_view_row_widget->layout()->itemAt(0)->widget());
    ASSERT_NE(title, nullptr);
    EXPECT_LE(title->width(), 275);
}

TEST_F(TrayMenuTest, BuiltWithoutATrayIconItOpensInsideTheScreen)
{
    menu.show();
    EXPECT_TRUE(menu.isVisible());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(available.contains(menu.frameGeometry())) << menu.frameGeometry().x() << "," << menu.frameGeometry().y();
}

TEST_F(TrayMenuTest, MinimiseHidesTheWindowWithoutDestroyingIt)
{
    menu.show();
    menu.setTrackerChecked(true);
    menu._tray_menu_title_bar->_minimize_button->click();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(menu.isTrackerChecked());
}

TEST_F(TrayMenuTest, FocusOutHidesOnlyWhileSignallingIsOn)
{
    QSignalSpy focus_out(&menu, &TrayWidget::FocusOut);
    menu.show();
    menu.setSignalFocusOut(false);
    QFocusEvent lost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&menu, &lost);
    EXPECT_EQ(focus_out.count(), 0);
    EXPECT_TRUE(menu.isVisible());
    menu.setSignalFocusOut(true);
    QFocusEvent lost_again(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&menu, &lost_again);
    EXPECT_EQ(focus_out.count(), 1);
    EXPECT_FALSE(menu.isVisible());
}

// ---- The focus rule where a tray brings the window back ----

// The quick-access window shown and active, beside a plain window of the same program.
class TrayMenuFocusTest : public TrayMenuTest
{
protected:
    void SetUp() override
    {
        other.resize(200, 100);
        menu.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&menu, orvel_test::load_scaled_ms(5000)));
    }
    void TearDown() override
    {
        other.hide();
        menu.hide();
    }
    // What a click beside the program's windows does: the window system reports no active window.
    static void focusLeavesTheProgram()
    {
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr);
        QCoreApplication::processEvents();
    }
    void otherWindowTakesTheFocus()
    {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other, orvel_test::load_scaled_ms(5000)));
    }

    QWidget other;
};

TEST_F(TrayMenuFocusTest, TheFocusLeavingTheProgramHidesIt)
{
    QSignalSpy focus_out(&menu, &TrayWidget::FocusOut);
    focusLeavesTheProgram();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(focus_out.count(), 1);
}

TEST_F(TrayMenuFocusTest, AnotherWindowOfTheProgramTakingTheFocusLeavesItOpenAfterThatWindowCloses)
{
    QSignalSpy focus_out(&menu, &TrayWidget::FocusOut);
    otherWindowTakesTheFocus();
    EXPECT_TRUE(menu.isVisible()) << "the sign-in window at a start is such a window";
    other.hide();
    focusLeavesTheProgram();   // a window manager may hand the focus anywhere once that window is gone
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(focus_out.count(), 0);
}

TEST_F(TrayMenuFocusTest, TheProgramLosingTheFocusFromThatWindowHidesIt)
{
    QSignalSpy focus_out(&menu, &TrayWidget::FocusOut);
    otherWindowTakesTheFocus();
    focusLeavesTheProgram();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(focus_out.count(), 1);
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu, orvel_test::load_scaled_ms(5000)));
    focusLeavesTheProgram();
    EXPECT_FALSE(menu.isVisible()) << "shown again, it follows the rule afresh";
}

TEST_F(TrayMenuFocusTest, WithoutATrayNoFocusChangeHidesIt)
{
    menu.setSignalFocusOut(false);
    otherWindowTakesTheFocus();
    focusLeavesTheProgram();
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(TrayMenuTest, HandsTheHeadPoseToItsIndicatorEvenWhileHidden)
{
    EXPECT_FALSE(menu.lastHeadPose().has_value());
    corvane::oculith::HeadPose pose;
    pose.is_lost = false;
    menu.updateTracking(pose, corvane::oculith::PersonModel{});
    menu.updateTracking(pose, corvane::oculith::PersonModel{});
    EXPECT_EQ(menu.trackingUpdateCount(), 2);
    EXPECT_EQ(menu.lastHeadPose(), pose);
    EXPECT_EQ(menu._widget_eyes_indicator->userIsBeingTracked(), std::optional<bool>(true));
}

TEST_F(TrayMenuTest, ASecondInitializeIsLoggedAndChangesNothing)
{
    orvel_test::LogCapture log;
    RowBoxWidget* row = menu._privacy_view_row_widget;
    menu.initialize();
    EXPECT_EQ(menu._privacy_view_row_widget, row);
    EXPECT_EQ(log.count("TrayMenu.initialize: already built; the call is ignored"), 1) << log.text();
}

// Records what the hook finds when the base construction calls it.
class HookRecordingTrayMenu : public TrayMenu
{
public:
    using TrayMenu::TrayMenu;

    void _addFeaturesWidgetsToLayout(QVBoxLayout* features_layout) override
    {
        ++calls;
        got_features_layout = features_layout == _features_layout;
        every_member_set = _widget_eyes_indicator && _toggle_privacy_view && _tray_mode_widget
                           && _visible_area_widget && _toggle_presence_detection && _toggle_window_switching
                           && _toggle_gaze_overlay && _tray_menu_title_bar && _window_switching_row_widget
                           && _mouse_jump_row_widget && _presence_detection_row_widget && _privacy_view_row_widget
                           && _gaze_overlay_row_widget && _powered_by_and_logo_widget && _content_layout
                           && _settings_button && _tracker_activation_toggle && _toggle_mouse_jump
                           && _mouse_warping_row_widget && _toggle_mouse_warping && _tracker_activation_widget;
        outer_layouts_absent = _main_frame == nullptr && layout() == nullptr;
        features_layout->addWidget(_gaze_overlay_row_widget);
    }

    int calls = 0;
    bool got_features_layout = false;
    bool every_member_set = false;
    bool outer_layouts_absent = false;
};

TEST(TrayMenuHookTest, TheMostDerivedHookRunsOnceWithEveryMemberSet)
{
    orvel_test::ensure_thin_windows_info();
    std::unique_ptr<HookRecordingTrayMenu> menu = makeTrayMenu<HookRecordingTrayMenu>(nullptr);
    EXPECT_EQ(menu->calls, 1);
    EXPECT_TRUE(menu->got_features_layout);
    EXPECT_TRUE(menu->every_member_set);
    EXPECT_TRUE(menu->outer_layouts_absent);
    // The base order was not applied.
    ASSERT_EQ(menu->_features_layout->count(), 1);
    EXPECT_EQ(menu->_features_layout->itemAt(0)->widget(), menu->_gaze_overlay_row_widget);
    EXPECT_NE(menu->_main_frame, nullptr);
}

TEST(TrayMenuHookTest, ConstructionAloneBuildsNothing)
{
    orvel_test::ensure_thin_windows_info();
    HookRecordingTrayMenu menu(nullptr);
    EXPECT_FALSE(menu.isInitialized());
    EXPECT_EQ(menu.calls, 0);
    EXPECT_EQ(menu._main_frame, nullptr);
    EXPECT_FALSE(menu.isTrackerChecked());
    menu.toggleTracker();   // safe before the build
    menu.initialize();
    EXPECT_TRUE(menu.isInitialized());
    EXPECT_EQ(menu.calls, 1);
}

}   // namespace
