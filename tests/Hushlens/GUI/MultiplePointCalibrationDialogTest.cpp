#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include "Common/GUI/NextBackPushButton.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/display_utils.h"
#include "Hushlens/UIStrings.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/Common/Utils/OS/KeymapTestLog.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/QtPrinters.h"

namespace {

// Opens the dialog's protected helpers to the tests.
class OpenCalibrationDialog : public MultiplePointCalibrationDialog
{
public:
    using MultiplePointCalibrationDialog::MultiplePointCalibrationDialog;
    using MultiplePointCalibrationDialog::_localDevicePixelRatioF;
};

void send_resize(QWidget& widget, const QSize& size)
{
    widget.resize(size);
    QResizeEvent event(widget.size(), QSize());
    QCoreApplication::sendEvent(&widget, &event);
}

void press_key(QWidget& widget, int key, bool auto_repeat = false)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), auto_repeat);
    QCoreApplication::sendEvent(&widget, &press);
}

void click(QWidget& widget, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget.mapToGlobal(QPointF(at)), button, button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

// Lets a single-shot timer expire now, as the event loop would once its interval has passed.
void expire(const QTimer* timer)
{
    ASSERT_TRUE(timer->isActive());
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(const_cast<QTimer*>(timer), &event);
}

// Waits until every timer due within `ms` has fired: one started now fires after them.
void let_timers_due_within(int ms)
{
    QTimer sentinel;
    sentinel.setSingleShot(true);
    QSignalSpy fired(&sentinel, &QTimer::timeout);
    sentinel.start(ms);
    ASSERT_TRUE(fired.wait(ms + orvel_test::load_scaled_ms(5000)));
}

class MultiplePointCalibrationDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    // A hidden dialog of `logical` size whose screen is `device` pixels large.
    static void place(MultiplePointCalibrationDialog& dialog, const QSize& device, const QSize& logical)
    {
        dialog.resize(device);
        dialog.changeScreen(nullptr);
        send_resize(dialog, logical);
    }

    static QLabel* label(MultiplePointCalibrationDialog& dialog, const char* name)
    {
        return dialog.findChild<QLabel*>(name);
    }
};

// --- the window ---

TEST_F(MultiplePointCalibrationDialogTest, CoversTheGivenScreenModally)
{
    QWidget parent;
    QScreen* screen = QGuiApplication::primaryScreen();
    auto* dialog = new MultiplePointCalibrationDialog(&parent, screen, true);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->calibrationScreen(), screen);
    EXPECT_EQ(dialog->geometry(), screen->geometry());
    EXPECT_TRUE(dialog->isCalibrationFromQuickSetup());
    EXPECT_EQ(dialog->windowTitle(), "Orvel Eye Zevarez - Calibration");
}

TEST_F(MultiplePointCalibrationDialogTest, FramelessFullScreenOnTopWithItsTexts)
{
    MultiplePointCalibrationDialog dialog;
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Window));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::MaximizeUsingFullscreenGeometryHint));
    EXPECT_TRUE(dialog.windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_TRUE(dialog.hasMouseTracking());
    EXPECT_EQ(label(dialog, "CalibrationTop")->text(), "Calibrate Orvel Eye Zevarez");
    EXPECT_EQ(label(dialog, "CalibrationBottom")->text(),
              "1. Fix your eyes on the center of the dot.\n2. Move your head if needed, but let your eyes do most of "
              "the work.\n3. Use your mouse to click the center of the dot.\n");
    QLabel* image = label(dialog, "CalibrationImage");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isHidden());
    EXPECT_EQ(image->height(), 64);
    EXPECT_FALSE(dialog.isCalibrationFromQuickSetup());
    EXPECT_EQ(dialog.findChild<NextBackPushButton*>(), nullptr);
    EXPECT_EQ(dialog.centerScreenCoordinate(), std::nullopt) << "no centre before the first resize";
}

struct CalibrationScreenCase {
    const char* name;
    QSize screen;
    bool full_margins;   // otherwise they shrink where a text needs their room
};

enum class CalibrationText { Instructions, Success, PersonLost, MirroredWebcam };

std::string calibration_text_name(CalibrationText text)
{
    switch (text) {
    case CalibrationText::Instructions: return "Instructions";
    case CalibrationText::Success: return "Success";
    case CalibrationText::PersonLost: return "PersonLost";
    case CalibrationText::MirroredWebcam: return "MirroredWebcam";
    }
    return "Unknown";
}

class MultiplePointCalibrationLayoutTest
    : public MultiplePointCalibrationDialogTest,
      public ::testing::WithParamInterface<std::tuple<CalibrationScreenCase, CalibrationText>> {};

// Every text the window shows fits on the screen at any size: it wraps at the window's width, and the margins,
// full where the screen has room for them (as on every screen 768 px high or higher), shrink on a lower one.
TEST_P(MultiplePointCalibrationLayoutTest, LayoutHoldsHeaderStretchInstructionsAndTheQuickSetupButton)
{
    const auto& [screen, text] = GetParam();
    MultiplePointCalibrationDialog plain;
    QLayout* layout = plain.layout();
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 215, 0, 194));
    EXPECT_EQ(layout->spacing(), 0);
    ASSERT_EQ(layout->count(), 3);
    EXPECT_EQ(layout->itemAt(0)->widget(), label(plain, "CalibrationTop"));
    EXPECT_NE(layout->itemAt(1)->spacerItem(), nullptr);
    EXPECT_EQ(layout->itemAt(2)->widget(), label(plain, "CalibrationBottom"));
    EXPECT_EQ(layout->indexOf(label(plain, "CalibrationImage")), -1) << "the centre image floats";

    MultiplePointCalibrationDialog quick(nullptr, nullptr, true);
    auto* next = quick.findChild<NextBackPushButton*>();
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(quick.layout()->count(), 4);
    EXPECT_EQ(quick.layout()->itemAt(3)->widget(), next);
    EXPECT_EQ(quick.layout()->itemAt(3)->alignment(), Qt::AlignHCenter);
    EXPECT_TRUE(next->isHidden());
    EXPECT_EQ(next->text(), "Next");
    EXPECT_TRUE(next->configuredAsANextButton());

    if (text == CalibrationText::Success)
        quick.showSuccessScreen();
    else if (text == CalibrationText::PersonLost)
        quick.showFailureScreen(tr_global(UIStrings::CALIBRATION_DIALOG_FAILED_PERSON_LOST_MESSAGE()));
    else if (text == CalibrationText::MirroredWebcam)
        quick.showFailureScreen(tr_global(UIStrings::CALIBRATION_DIALOG_FAILED_MIRRORED_WEB_CAM_MESSAGE()));
    quick.ensurePolished();
    place(quick, screen.screen, screen.screen);
    quick.layout()->activate();
    const QMargins margins = quick.layout()->contentsMargins();
    if (screen.full_margins) {
        EXPECT_EQ(margins, QMargins(0, 215, 0, 194));
    } else {
        EXPECT_LE(margins.top(), 215);
        EXPECT_LE(margins.bottom(), 194);
    }
    const QRect window = quick.rect();
    QLabel* bottom = label(quick, "CalibrationBottom");
    ASSERT_FALSE(bottom->text().isEmpty());
    const QRect needed = bottom->fontMetrics().boundingRect(QRect(0, 0, bottom->contentsRect().width(), 10000),
                                                             Qt::AlignCenter | Qt::TextWordWrap, bottom->text());
    EXPECT_LE(needed.width(), bottom->contentsRect().width());
    // An unwrapped label has no height for a width: it needs its hint's.
    const int needed_height = bottom->hasHeightForWidth() ? bottom->heightForWidth(bottom->width())
                                                          : bottom->sizeHint().height();
    EXPECT_LE(needed_height, bottom->height());
    EXPECT_TRUE(window.contains(bottom->geometry())) << ::testing::PrintToString(bottom->geometry());
    EXPECT_TRUE(window.contains(label(quick, "CalibrationTop")->geometry()));
    EXPECT_EQ(next->isHidden(), text == CalibrationText::Instructions);
    if (!next->isHidden())
        EXPECT_TRUE(window.contains(next->geometry())) << ::testing::PrintToString(next->geometry());

    if (text != CalibrationText::Instructions)
        return;
    QSignalSpy finished(&quick, &QDialog::finished);
    quick.show();
    next->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(quick.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplePointCalibrationLayoutTest, ::testing::Combine(
    ::testing::Values(
        CalibrationScreenCase{"Uhd", {3840, 2160}, true},
        CalibrationScreenCase{"FullHd", {1920, 1080}, true},
        CalibrationScreenCase{"Laptop", {1366, 768}, true},
        CalibrationScreenCase{"LaptopLargeFont", {911, 512}, false},
        CalibrationScreenCase{"Netbook", {1024, 600}, false},
        CalibrationScreenCase{"ScaledHandheld", {853, 533}, false}),
    ::testing::Values(CalibrationText::Instructions, CalibrationText::Success, CalibrationText::PersonLost,
                      CalibrationText::MirroredWebcam)),
    [](const auto& info) { return std::get<0>(info.param).name + calibration_text_name(std::get<1>(info.param)); });

struct EscapeCase {
    const char* name;
    bool auto_repeat;
};
class MultiplePointCalibrationEscapeTest : public MultiplePointCalibrationDialogTest,
                                           public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(MultiplePointCalibrationEscapeTest, EscapeIsAnnouncedOncePerPressAndDoesNotCloseTheDialog)
{
    MultiplePointCalibrationDialog dialog;
    QSignalSpy escape(&dialog, &MultiplePointCalibrationDialog::UserPressedEscKey);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    press_key(dialog, Qt::Key_Escape, GetParam().auto_repeat);
    press_key(dialog, Qt::Key_Escape, GetParam().auto_repeat);
    EXPECT_EQ(escape.count(), 2);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_EQ(finished.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplePointCalibrationEscapeTest, ::testing::Values(
    EscapeCase{"Press", false},
    EscapeCase{"AutoRepeat", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiplePointCalibrationDialogTest, EnterAndReturnNeverPressTheDefaultButton)
{
    MultiplePointCalibrationDialog dialog(nullptr, nullptr, true);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QSignalSpy escape(&dialog, &MultiplePointCalibrationDialog::UserPressedEscKey);
    dialog.show();
    dialog.showSuccessScreen();   // the Next button is shown and would be the default one
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A})
        press_key(dialog, key);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(escape.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(MultiplePointCalibrationDialogTest, ResizeKeepsTheCentreImageAtTheCentre)
{
    MultiplePointCalibrationDialog dialog;
    QLabel* image = label(dialog, "CalibrationImage");
    image->resize(64, 64);
    send_resize(dialog, QSize(801, 601));
    EXPECT_EQ(dialog.centerScreenCoordinate(), QPointF(400, 300));
    EXPECT_EQ(image->pos(), QPoint(368, 268));
}

TEST_F(MultiplePointCalibrationDialogTest, PixelRatioComesFromTheRecordedResolution)
{
    OpenCalibrationDialog dialog;
    place(dialog, QSize(960, 540), QSize(480, 270));
    EXPECT_DOUBLE_EQ(dialog._localDevicePixelRatioF(), 2.0);
    dialog.setMinimumSize(0, 0);
    dialog.resize(0, 270);
    ASSERT_EQ(dialog.width(), 0);
    EXPECT_DOUBLE_EQ(dialog._localDevicePixelRatioF(), 1.0);
}

TEST_F(MultiplePointCalibrationDialogTest, ChangeScreenRecordsTheDeviceResolutionAndSaysWhereItCameFrom)
{
    KeymapTestLog log;
    Logger::ENABLE_DEBUG_LOG.store(true);
    QScreen* screen = QGuiApplication::primaryScreen();
    set_monitors_for_testing(QList<Monitor>{{0, 0, 1600, 1200, screen->name(), "0123456789abcdef", true}});
    MultiplePointCalibrationDialog dialog(nullptr, screen, false);
    set_monitors_for_testing(std::nullopt);
    EXPECT_EQ(dialog.screenResolutionInDevicePixels(), QSize(1600, 1200));
    EXPECT_EQ(log.count("MultiplePointCalibrationDialog.changeScreen: setting screen_resolution_in_device_pixels from "
                        "screen instance QSize(1600, 1200)"),
              1);
    EXPECT_EQ(dialog.geometry(), screen->geometry());

    dialog.resize(700, 500);
    dialog.changeScreen(nullptr);
    EXPECT_EQ(dialog.screenResolutionInDevicePixels(), QSize(700, 500));
    EXPECT_EQ(log.count("MultiplePointCalibrationDialog.changeScreen: setting screen_resolution_in_device_pixels from "
                        "dialog size QSize(700, 500)"),
              1);
    EXPECT_EQ(dialog.calibrationScreen(), nullptr);
}

// --- targets ---

TEST_F(MultiplePointCalibrationDialogTest, TargetIsKeptAsFractionsOfTheDeviceScreen)
{
    MultiplePointCalibrationDialog dialog;
    place(dialog, QSize(1920, 1080), QSize(960, 540));
    dialog.setCalibrationTarget(480, 270);
    EXPECT_EQ(dialog.normalizedCalibrationTarget(), std::make_pair(0.25, 0.25));
    EXPECT_EQ(dialog.calibrationTarget(), QPointF(480, 270));
    // Drawn at (240, 135): the hit area is centred there.
    QSignalSpy clicks(&dialog, &MultiplePointCalibrationDialog::CalibrationPointClicked);
    click(dialog, QPoint(240 + 31, 135));
    EXPECT_TRUE(dialog.isTargetConfirmed());
}

TEST_F(MultiplePointCalibrationDialogTest, KeepsTargetTrackingStatusAndResult)
{
    MultiplePointCalibrationDialog dialog(nullptr, nullptr, false);
    dialog.setCalibrationTarget(100.5, 200);
    EXPECT_EQ(dialog.calibrationTarget(), QPointF(100.5, 200));
    dialog.setTrackingStatus(false);
    EXPECT_FALSE(dialog.isUserBeingTracked());
    EXPECT_EQ(dialog.resultScreen(), MultiplePointCalibrationDialog::ResultScreen::None);
    dialog.showFailureScreen("Camera lost");
    EXPECT_EQ(dialog.resultScreen(), MultiplePointCalibrationDialog::ResultScreen::Failure);
    EXPECT_EQ(dialog.failureMessage(), "Camera lost");
    dialog.showSuccessScreen();
    EXPECT_EQ(dialog.resultScreen(), MultiplePointCalibrationDialog::ResultScreen::Success);
}

TEST_F(MultiplePointCalibrationDialogTest, WithoutAnyPositiveSizeTheTargetIsDividedByOne)
{
    MultiplePointCalibrationDialog dialog;
    dialog.setMinimumSize(0, 0);
    place(dialog, QSize(0, 0), QSize(0, 0));
    ASSERT_EQ(dialog.screenResolutionInDevicePixels(), QSize(0, 0));
    dialog.setCalibrationTarget(3, 4);
    EXPECT_EQ(dialog.normalizedCalibrationTarget(), std::make_pair(3.0, 4.0));

    // A zero recorded resolution falls back to the dialog's size.
    send_resize(dialog, QSize(200, 100));
    dialog.setCalibrationTarget(50, 50);
    EXPECT_EQ(dialog.normalizedCalibrationTarget(), std::make_pair(0.25, 0.5));
}

struct NonFiniteCase {
    const char* name;
    double x;
    double y;
};
class MultiplePointCalibrationNonFiniteTest : public MultiplePointCalibrationDialogTest,
                                              public ::testing::WithParamInterface<NonFiniteCase> {};

TEST_P(MultiplePointCalibrationNonFiniteTest, NonFiniteTargetIsIgnoredAndThePreviousOneStays)
{
    KeymapTestLog log;
    Logger::ENABLE_DEBUG_LOG.store(true);
    MultiplePointCalibrationDialog dialog;
    place(dialog, QSize(1920, 1080), QSize(960, 540));
    dialog.setCalibrationTarget(480, 270);
    const std::optional<double> angle = dialog.arrowAngleDegrees();
    dialog.setCalibrationTarget(GetParam().x, GetParam().y);
    EXPECT_EQ(dialog.normalizedCalibrationTarget(), std::make_pair(0.25, 0.25));
    EXPECT_EQ(dialog.calibrationTarget(), QPointF(480, 270));
    EXPECT_EQ(dialog.arrowAngleDegrees(), angle);
    EXPECT_EQ(log.count("MultiplePointCalibrationDialog.setCalibrationTarget: ignoring non-finite target"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplePointCalibrationNonFiniteTest, ::testing::Values(
    NonFiniteCase{"NaNX", std::numeric_limits<double>::quiet_NaN(), 10.0},
    NonFiniteCase{"InfiniteY", 10.0, std::numeric_limits<double>::infinity()},
    NonFiniteCase{"NegativeInfiniteX", -std::numeric_limits<double>::infinity(), 10.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiplePointCalibrationDialogTest, NonFiniteTargetKeepsTheConfirmation)
{
    MultiplePointCalibrationDialog dialog;
    place(dialog, QSize(2048, 1024), QSize(1024, 512));
    dialog.setCalibrationTarget(600, 400);
    click(dialog, QPoint(300, 200));
    ASSERT_TRUE(dialog.isTargetConfirmed());
    dialog.setCalibrationTarget(std::nan(""), 1.0);
    EXPECT_TRUE(dialog.isTargetConfirmed());
}

struct ArrowCase {
    const char* name;
    QPointF widget_target;   // in a 1024 x 512 dialog on a 2048 x 1024 screen, centre (512, 256)
    std::optional<double> angle;   // none: the arrow is hidden
};
class MultiplePointCalibrationArrowTest : public MultiplePointCalibrationDialogTest,
                                          public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(MultiplePointCalibrationArrowTest, ArrowPointsFromTheCentreTowardTheTarget)
{
    MultiplePointCalibrationDialog dialog;
    place(dialog, QSize(2048, 1024), QSize(1024, 512));
    QLabel* image = label(dialog, "CalibrationImage");
    dialog.setCalibrationTarget(GetParam().widget_target.x() * 2, GetParam().widget_target.y() * 2);
    if (!GetParam().angle) {
        EXPECT_TRUE(image->isHidden());
        return;
    }
    EXPECT_FALSE(image->isHidden());
    ASSERT_TRUE(dialog.arrowAngleDegrees().has_value());
    EXPECT_NEAR(*dialog.arrowAngleDegrees(), *GetParam().angle, 1e-9);
    ASSERT_FALSE(image->pixmap().isNull());
    EXPECT_EQ(image->size(), image->pixmap().size());
    EXPECT_EQ(image->pos(), QPoint(512 - image->width() / 2, 256 - image->height() / 2));
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplePointCalibrationArrowTest, ::testing::Values(
    ArrowCase{"Left", {100, 256}, 180.0},
    ArrowCase{"Right", {900, 256}, 360.0},
    ArrowCase{"Below", {512, 500}, 90.0},
    ArrowCase{"Above", {512, 10}, 270.0},
    ArrowCase{"AtTheCentre", {512, 256}, std::nullopt},
    ArrowCase{"JustInsideTheCentre", {512 + 31.5, 256}, std::nullopt},
    ArrowCase{"ExactlyThirtyTwoAway", {512 + 32, 256}, 360.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiplePointCalibrationDialogTest, TargetNearTheCentreHidesAnArrowShownBefore)
{
    MultiplePointCalibrationDialog dialog;
    place(dialog, QSize(2048, 1024), QSize(1024, 512));
    dialog.setCalibrationTarget(200, 200);
    ASSERT_FALSE(label(dialog, "CalibrationImage")->isHidden());
    dialog.setCalibrationTarget(1024, 512);
    EXPECT_TRUE(label(dialog, "CalibrationImage")->isHidden());
}

// --- confirmation ---

class MultiplePointCalibrationClickTest : public MultiplePointCalibrationDialogTest
{
protected:
    void SetUp() override
    {
        place(dialog, QSize(2048, 1024), QSize(1024, 512));
        dialog.setCalibrationTarget(600, 400);   // drawn at (300, 200)
    }

    MultiplePointCalibrationDialog dialog;
    QSignalSpy clicks{&dialog, &MultiplePointCalibrationDialog::CalibrationPointClicked};
};

TEST_F(MultiplePointCalibrationClickTest, ClickWithinThirtyOnePixelsConfirmsAndReportsLater)
{
    click(dialog, QPoint(331, 200));
    EXPECT_TRUE(dialog.isTargetConfirmed());
    EXPECT_EQ(clicks.count(), 0) << "the confirmed colour shows first";
    EXPECT_TRUE(clicks.wait(orvel_test::load_scaled_ms(5000)));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(MultiplePointCalibrationClickTest, ClickThirtyTwoPixelsAwayMisses)
{
    click(dialog, QPoint(332, 200));
    click(dialog, QPoint(300, 232));
    EXPECT_FALSE(dialog.isTargetConfirmed());
    let_timers_due_within(250);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(MultiplePointCalibrationClickTest, SecondClickOnAConfirmedTargetDoesNothing)
{
    click(dialog, QPoint(300, 200));
    click(dialog, QPoint(300, 200));
    let_timers_due_within(250);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(MultiplePointCalibrationClickTest, NewTargetClearsTheConfirmationButKeepsThePendingReport)
{
    click(dialog, QPoint(300, 200));
    dialog.setCalibrationTarget(1800, 800);
    EXPECT_FALSE(dialog.isTargetConfirmed());
    let_timers_due_within(250);
    EXPECT_EQ(clicks.count(), 1);
    click(dialog, QPoint(900, 400));
    let_timers_due_within(250);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(MultiplePointCalibrationClickTest, ClicksWhileNotTrackedAreRefused)
{
    dialog.setTrackingStatus(false);
    click(dialog, QPoint(300, 200));
    EXPECT_FALSE(dialog.isTargetConfirmed());
    let_timers_due_within(250);
    EXPECT_EQ(clicks.count(), 0);
}

struct ButtonCase {
    const char* name;
    Qt::MouseButton button;
};
class MultiplePointCalibrationButtonTest : public MultiplePointCalibrationClickTest,
                                           public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MultiplePointCalibrationButtonTest, OnlyTheLeftButtonConfirms)
{
    click(dialog, QPoint(300, 200), GetParam().button);
    EXPECT_FALSE(dialog.isTargetConfirmed());
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplePointCalibrationButtonTest, ::testing::Values(
    ButtonCase{"Right", Qt::RightButton},
    ButtonCase{"Middle", Qt::MiddleButton}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiplePointCalibrationDialogTest, PendingReportDiesWithTheDialog)
{
    auto* dialog = new MultiplePointCalibrationDialog();
    place(*dialog, QSize(2048, 1024), QSize(1024, 512));
    dialog->setCalibrationTarget(600, 400);
    int reports = 0;
    QObject receiver;
    QObject::connect(dialog, &MultiplePointCalibrationDialog::CalibrationPointClicked, &receiver, [&] { ++reports; });
    click(*dialog, QPoint(300, 200));
    delete dialog;
    let_timers_due_within(250);
    EXPECT_EQ(reports, 0);
}

struct ColourCase {
    const char* name;
    bool tracked;
    bool confirmed;
    const char* outer;   // "external", "external-disabled"
    const char* inner;   // "internal", "internal-confirmed", "internal-disabled"
};
class MultiplePointCalibrationColourTest : public MultiplePointCalibrationClickTest,
                                           public ::testing::WithParamInterface<ColourCase> {};

QColor table_colour(const std::string& role)
{
    if (role == "external-disabled")
        return QColor(221, 3, 51, 64);
    if (role == "internal-disabled")
        return QColor(221, 3, 51, 255);
    if (!Info::has_colors()) {
        if (role == "external")
            return QColor("#FFFFFF");
        return role == "internal" ? QColor("#A0A0A0") : QColor("#7B61FF");
    }
    if (role == "external")
        return QColor(Info::Colors().CalibrationExternalCircleColor());
    return role == "internal" ? QColor(Info::Colors().CalibrationInternalCircleColor())
                              : QColor(Info::Colors().CalibrationInternalCircleConfirmedColor());
}

TEST_P(MultiplePointCalibrationColourTest, BrushesFollowTrackingAndConfirmation)
{
    if (GetParam().confirmed)
        click(dialog, QPoint(300, 200));
    dialog.setTrackingStatus(GetParam().tracked);
    const auto [outer, inner] = dialog.targetColors();
    EXPECT_EQ(outer, table_colour(GetParam().outer));
    EXPECT_EQ(inner, table_colour(GetParam().inner));
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplePointCalibrationColourTest, ::testing::Values(
    ColourCase{"TrackedUnconfirmed", true, false, "external", "internal"},
    ColourCase{"TrackedConfirmed", true, true, "external", "internal-confirmed"},
    ColourCase{"LostUnconfirmed", false, false, "external-disabled", "internal-disabled"},
    ColourCase{"LostConfirmed", false, true, "external-disabled", "internal-disabled"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiplePointCalibrationClickTest, RegainedTrackingShowsTheConfirmedColourAgain)
{
    click(dialog, QPoint(300, 200));
    dialog.setTrackingStatus(false);
    dialog.setTrackingStatus(true);
    EXPECT_EQ(dialog.targetColors().second, table_colour("internal-confirmed"));
}

TEST_F(MultiplePointCalibrationDialogTest, TrackingLossSwapsTheInstructionOnlyOnAChange)
{
    MultiplePointCalibrationDialog dialog;
    QLabel* bottom = label(dialog, "CalibrationBottom");
    bottom->setText("marker");
    dialog.setTrackingStatus(true);
    EXPECT_EQ(bottom->text(), "marker") << "the current value changes nothing";
    dialog.setTrackingStatus(false);
    EXPECT_EQ(bottom->text(), "Not tracking you.\nPlease make sure your face is visible and well illuminated.\n\n");
    dialog.setTrackingStatus(true);
    EXPECT_TRUE(bottom->text().startsWith("1. Fix your eyes on the center of the dot."));
}

// --- result screens ---

TEST_F(MultiplePointCalibrationDialogTest, SuccessOutsideTheQuickSetupClosesByItself)
{
    MultiplePointCalibrationDialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.showSuccessScreen();
    EXPECT_EQ(label(dialog, "CalibrationTop")->text(), "Calibration Complete");
    EXPECT_EQ(label(dialog, "CalibrationBottom")->text(),
              "Your eye tracking has been updated. Click anywhere to proceed.");
    QLabel* image = label(dialog, "CalibrationImage");
    EXPECT_TRUE(image->isVisible());
    EXPECT_FALSE(image->pixmap().isNull());
    EXPECT_TRUE(dialog.showsNoTargets());
    EXPECT_TRUE(dialog.isFinishSequence());
    const QTimer* timer = dialog.autoCloseTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 3500);
    expire(timer);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(MultiplePointCalibrationDialogTest, FailureOutsideTheQuickSetupClosesAfterTenSeconds)
{
    MultiplePointCalibrationDialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.showFailureScreen("The calibration failed because you were not being tracked.");
    EXPECT_EQ(label(dialog, "CalibrationTop")->text(), "Calibration Failed");
    EXPECT_EQ(label(dialog, "CalibrationBottom")->text(), "The calibration failed because you were not being tracked.");
    EXPECT_EQ(dialog.autoCloseTimer()->interval(), 10000);
    expire(dialog.autoCloseTimer());
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(MultiplePointCalibrationDialogTest, FailureWithoutReasonShowsAnEmptyMessage)
{
    MultiplePointCalibrationDialog dialog;
    dialog.showFailureScreen();
    EXPECT_EQ(label(dialog, "CalibrationBottom")->text(), "");
}

TEST_F(MultiplePointCalibrationDialogTest, ClickAnywhereWhileTrackedClosesAResultScreenAtOnce)
{
    MultiplePointCalibrationDialog dialog;
    place(dialog, QSize(1024, 512), QSize(1024, 512));
    QSignalSpy finished(&dialog, &QDialog::finished);
    QSignalSpy clicks(&dialog, &MultiplePointCalibrationDialog::CalibrationPointClicked);
    dialog.show();
    dialog.showSuccessScreen();
    click(dialog, QPoint(5, 5));
    EXPECT_FALSE(dialog.autoCloseTimer()->isActive());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(MultiplePointCalibrationDialogTest, ResultScreenWhileNotTrackedIgnoresClicksButStillTimesOut)
{
    MultiplePointCalibrationDialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.setTrackingStatus(false);
    dialog.showSuccessScreen();
    click(dialog, QPoint(5, 5));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(dialog.autoCloseTimer()->isActive());
    dialog.setTrackingStatus(true);
    EXPECT_EQ(label(dialog, "CalibrationBottom")->text(),
              "Your eye tracking has been updated. Click anywhere to proceed.")
        << "the result keeps its message";
    expire(dialog.autoCloseTimer());
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(MultiplePointCalibrationDialogTest, ASecondResultCallStartsTheTimerOverWithItsOwnDelay)
{
    MultiplePointCalibrationDialog dialog;
    dialog.showSuccessScreen();
    const QTimer* timer = dialog.autoCloseTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer->remainingTime() < 3000; }, orvel_test::load_scaled_ms(5000)));
    dialog.showSuccessScreen();
    EXPECT_GT(timer->remainingTime(), 3000) << "started over";
    dialog.showFailureScreen("again");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10000);
    EXPECT_GT(timer->remainingTime(), 9000);
}

TEST_F(MultiplePointCalibrationDialogTest, QuickSetupSuccessWaitsForNext)
{
    MultiplePointCalibrationDialog dialog(nullptr, nullptr, true);
    place(dialog, QSize(2048, 1024), QSize(1024, 512));
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.setCalibrationTarget(600, 400);
    click(dialog, QPoint(300, 200));   // the last target, confirmed
    dialog.showSuccessScreen();
    auto* next = dialog.findChild<NextBackPushButton*>();
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->text(), "Next");
    EXPECT_EQ(label(dialog, "CalibrationBottom")->text(),
              "The eye tracking overlay shows where you're looking. Use it for recordings or real-time feedback.\n"
              "Don't worry if it's not perfect, you'll still get a great gaming experience.");
    EXPECT_FALSE(dialog.autoCloseTimer()->isActive());
    click(dialog, QPoint(5, 5));
    EXPECT_EQ(finished.count(), 0) << "a click after a confirmed last target does nothing";
    next->click();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(MultiplePointCalibrationDialogTest, QuickSetupFailureClosesOnAClickWhileTheTargetWasUnconfirmed)
{
    MultiplePointCalibrationDialog dialog(nullptr, nullptr, true);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.showFailureScreen("mirrored");
    auto* next = dialog.findChild<NextBackPushButton*>();
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->text(), "Ok");
    EXPECT_FALSE(dialog.autoCloseTimer()->isActive());
    click(dialog, QPoint(5, 5));
    EXPECT_EQ(finished.count(), 1);
}

// On Wayland the dialog draws as the pointer moves, and Qt destroys a closed window's native window at once, with the
// frame on its way: its own ends wait for its last frame. The close Qt's quit sends goes at once.
TEST_F(MultiplePointCalibrationDialogTest, OnWaylandItsOwnEndsWaitForItsLastFrame)
{
    struct End {
        const char* name;
        bool from_quick_setup;
        std::function<void(MultiplePointCalibrationDialog&)> end;
        bool waits;
    };
    const End ends[] = {
        { "the success screen's time out", false, [](MultiplePointCalibrationDialog& dialog) {
              dialog.showSuccessScreen();
              expire(dialog.autoCloseTimer());
          }, true },
        { "a click on the success screen", false, [](MultiplePointCalibrationDialog& dialog) {
              dialog.showSuccessScreen();
              click(dialog, QPoint(5, 5));
          }, true },
        { "the quick setup's next", true, [](MultiplePointCalibrationDialog& dialog) {
              dialog.showFailureScreen("mirrored");
              dialog.findChild<NextBackPushButton*>()->click();
          }, true },
        { "the program's close (Esc, the tray)", false, [](MultiplePointCalibrationDialog& dialog) {
              EXPECT_TRUE(dialog.close());
          }, true },
        { "Qt's quit", false, [](MultiplePointCalibrationDialog& dialog) {
              EXPECT_TRUE(dialog.windowHandle()->close());
          }, false },
    };
    WaylandHideGate::setOnWaylandForTesting(true);
    const auto off_wayland_after = qScopeGuard([] { WaylandHideGate::setOnWaylandForTesting(std::nullopt); });
    for (const End& row : ends) {
        SCOPED_TRACE(row.name);
        MultiplePointCalibrationDialog dialog(nullptr, nullptr, row.from_quick_setup);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        row.end(dialog);
        if (row.waits) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_NE(dialog.windowHandle()->handle(), nullptr) << "destroyed while the hide waits";
            EXPECT_EQ(finished.count(), 0);
        } else {
            EXPECT_EQ(finished.count(), 1);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, orvel_test::load_scaled_ms(5000)));
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(dialog.windowHandle()->handle(), nullptr);
    }
}

TEST_F(MultiplePointCalibrationDialogTest, ResultIconShowsEvenWhenTheLastTargetHidTheArrow)
{
    MultiplePointCalibrationDialog dialog;
    place(dialog, QSize(2048, 1024), QSize(1024, 512));
    dialog.setCalibrationTarget(1024, 512);
    ASSERT_TRUE(label(dialog, "CalibrationImage")->isHidden());
    dialog.showSuccessScreen();
    EXPECT_FALSE(label(dialog, "CalibrationImage")->isHidden());
    EXPECT_FALSE(label(dialog, "CalibrationImage")->pixmap().isNull());
}

}   // namespace
