#include "Common/GUI/SinglePointCalibrationDialog.h"

#include <QCloseEvent>
#include <qpa/qwindowsysteminterface.h>
#include <QGuiApplication>
#include <QImage>
#include <QParallelAnimationGroup>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "Common/GUI/WaylandHideGate.h"
#include "tests/support/LoadScaledWait.h"

namespace {

using Dialog = SinglePointCalibrationDialog;

Dialog* make_dialog(QWidget* parent)
{
    return new Dialog(nullptr, true, QColor(255, 255, 255), QColor(155, 255, 155), QColor(155, 155, 155), parent);
}

void finish_animation(Dialog& dialog)
{
    if (QParallelAnimationGroup* group = dialog.animationGroup())
        group->setCurrentTime(group->duration());
}

// Counts the paints the dialog gets.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

class CalibrationOverlayFixture : public ::testing::Test
{
protected:
    CalibrationOverlayFixture() : dialog(make_dialog(&parent)), finished(dialog, &Dialog::Finished) {}

    QWidget parent;
    Dialog* dialog;
    QSignalSpy finished;
};

// ---- construction and window ----

TEST_F(CalibrationOverlayFixture, IsAHiddenIdleClickThroughOverlayWithATimerAndNoAnimation)
{
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->calibrationScreen(), nullptr);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(dialog->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(dialog->isCalibrationOverlayActive());
    EXPECT_EQ(dialog->visualOpacity(), 0.0);
    EXPECT_EQ(dialog->calibrationConvergence(), 0.0);
    EXPECT_EQ(dialog->maximumOverlayOpacity(), 1.0);
    EXPECT_EQ(dialog->animationGroup(), nullptr);
    ASSERT_NE(dialog->feedbackTimer(), nullptr);
    EXPECT_TRUE(dialog->feedbackTimer()->isSingleShot());
    EXPECT_FALSE(dialog->feedbackTimer()->isActive());
    EXPECT_EQ(Dialog::_fade_in_duration_ms, 150);
    EXPECT_EQ(Dialog::_fade_out_duration_ms, 150);
    EXPECT_EQ(Dialog::_feedback_duration_ms, 600);
}

TEST(SinglePointCalibrationDialogTest, CoversTheScreenItIsGiven)
{
    QWidget parent;
    QScreen* screen = QGuiApplication::primaryScreen();
    auto* dialog = new Dialog(screen, false, QColor(255, 255, 255), QColor(155, 255, 155), QColor(155, 155, 155),
                              &parent);
    EXPECT_EQ(dialog->calibrationScreen(), screen);
    EXPECT_EQ(dialog->geometry(), screen->geometry());
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(dialog->showsOnTop());
}

TEST_F(CalibrationOverlayFixture, AWindowSystemCloseIsRefusedButTheApplicationsQuitClosesIt)
{
    dialog->changeScreen(QGuiApplication::primaryScreen());   // an overlay is mapped on a screen only
    dialog->preparePassiveOverlay();
    dialog->beginCalibrationOverlay();
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(dialog->windowHandle());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isCalibrationOverlayActive());
    // What Qt's quit does to every mapped window before the event loop may end.
    EXPECT_TRUE(dialog->windowHandle()->close());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->isCalibrationOverlayActive());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(CalibrationOverlayFixture, NoScreenLeavesTheWindowWhereItIs)
{
    dialog->setGeometry(10, 20, 300, 200);
    dialog->changeScreen(nullptr);
    EXPECT_EQ(dialog->geometry(), QRect(10, 20, 300, 200));
    EXPECT_EQ(dialog->calibrationScreen(), nullptr);
}

// ---- show, hide and the passive overlay ----

TEST_F(CalibrationOverlayFixture, PreparingMapsAHiddenWindowIdleAndWipesAVisibleOne)
{
    dialog->changeScreen(QGuiApplication::primaryScreen());   // an overlay is mapped on a screen only
    dialog->preparePassiveOverlay();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isCalibrationOverlayActive());
    EXPECT_TRUE(dialog->isPassiveOverlayPrepared());
    dialog->beginCalibrationOverlay();
    finish_animation(*dialog);
    dialog->preparePassiveOverlay();
    EXPECT_FALSE(dialog->isCalibrationOverlayActive());
    EXPECT_EQ(dialog->visualOpacity(), 0.0);
    EXPECT_TRUE(dialog->isClearScreenPending());
    EXPECT_EQ(finished.count(), 0);
}

// On Wayland a hide waits for the window's last frame, and it still shows meanwhile: a show asked then maps it again.
struct ShownWhileItsHideWaitsCase
{
    const char* name;
    std::function<void(Dialog&)> show;
    bool calibrating;
};

void PrintTo(const ShownWhileItsHideWaitsCase& row, std::ostream* out)
{
    *out << row.name;
}

class ShownWhileItsHideWaitsTest : public CalibrationOverlayFixture,
                                   public ::testing::WithParamInterface<ShownWhileItsHideWaitsCase>
{
protected:
    void SetUp() override { WaylandHideGate::setOnWaylandForTesting(true); }
    void TearDown() override { WaylandHideGate::setOnWaylandForTesting(std::nullopt); }
};

TEST_P(ShownWhileItsHideWaitsTest, IsShownAgainOnceHidden)
{
    dialog->changeScreen(QGuiApplication::primaryScreen());
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->hide();
    ASSERT_TRUE(dialog->hideWaits());
    GetParam().show(*dialog);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->hideWaits(); }, orvel_test::load_scaled_ms(5000)));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->isCalibrationOverlayActive(), GetParam().calibrating);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownWhileItsHideWaitsTest,
                         ::testing::Values(ShownWhileItsHideWaitsCase{"Show", [](Dialog& d) { d.show(); }, true},
                                           ShownWhileItsHideWaitsCase{"PassiveOverlay",
                                                                      [](Dialog& d) { d.preparePassiveOverlay(); },
                                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalibrationOverlayFixture, WithoutAScreenThePassiveOverlayWaitsUnmappedAndIsMappedIdleOnItsFirstScreen)
{
    // A first start knows no main screen yet: the overlay would be mapped as a small box at Qt's default size.
    dialog->preparePassiveOverlay();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->testAttribute(Qt::WA_Mapped));
    dialog->changeScreen(QGuiApplication::primaryScreen());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_FALSE(dialog->isCalibrationOverlayActive());
    EXPECT_EQ(dialog->visualOpacity(), 0.0);
}

// Counts how often the window is shown.
class ShowCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
    int shows = 0;
};

TEST_F(CalibrationOverlayFixture, ShowStartsARunAndMapsOnlyAHiddenWindow)
{
    dialog->changeScreen(QGuiApplication::primaryScreen());   // an overlay is mapped on a screen only
    ShowCounter counter;
    dialog->installEventFilter(&counter);
    dialog->show();
    EXPECT_EQ(counter.shows, 1);
    EXPECT_TRUE(dialog->isCalibrationOverlayActive());
    ASSERT_NE(dialog->animationGroup(), nullptr);
    dialog->show();
    EXPECT_EQ(counter.shows, 1);
    EXPECT_TRUE(dialog->isCalibrationOverlayActive());
}

TEST_F(CalibrationOverlayFixture, HideEndsARunWithoutFinishedAndKeepsTheLook)
{
    dialog->preparePassiveOverlay();
    dialog->beginCalibrationOverlay();
    finish_animation(*dialog);
    dialog->setSuccessStatus(false);
    dialog->hide();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->isCalibrationOverlayActive());
    EXPECT_EQ(dialog->visualOpacity(), 1.0);
    EXPECT_EQ(dialog->calibrationConvergence(), 1.0);
    EXPECT_TRUE(dialog->isCalibrationFeedbackVisible());
    EXPECT_EQ(dialog->successStatus(), false);
    EXPECT_FALSE(dialog->feedbackTimer()->isActive());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(CalibrationOverlayFixture, IdleOnAHiddenWindowDropsTheValuesWithoutAWipe)
{
    dialog->resize(200, 100);
    dialog->beginCalibrationOverlay();
    finish_animation(*dialog);
    QImage picture(200, 100, QImage::Format_ARGB32_Premultiplied);
    dialog->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);   // takes the run's wipe
    ASSERT_FALSE(dialog->isClearScreenPending());
    dialog->returnToIdleTransparent();
    EXPECT_EQ(dialog->visualOpacity(), 0.0);
    EXPECT_EQ(dialog->calibrationConvergence(), 0.0);
    EXPECT_FALSE(dialog->isClearScreenPending());
    EXPECT_FALSE(dialog->isCalibrationOverlayActive());
}

// ---- properties and the maximum opacity ----

TEST_F(CalibrationOverlayFixture, PropertyWritesClampAndRepaint)
{
    dialog->changeScreen(QGuiApplication::primaryScreen());   // an overlay is mapped on a screen only
    dialog->preparePassiveOverlay();
    QCoreApplication::processEvents();
    PaintCounter counter;
    dialog->installEventFilter(&counter);
    dialog->setProperty("visualOpacity", 1.7);
    EXPECT_EQ(dialog->visualOpacity(), 1.0);
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    counter.paints = 0;
    dialog->setProperty("calibrationConvergence", -0.2);
    EXPECT_EQ(dialog->calibrationConvergence(), 0.0);
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    EXPECT_EQ(dialog->property("visualOpacity").toDouble(), 1.0);
}

struct MaximumCase {
    const char* name;
    int percentage;
    double maximum;
    bool visual;
};

void PrintTo(const MaximumCase& row, std::ostream* out)
{
    *out << row.name;
}

class CalibrationOverlayMaximumTest : public CalibrationOverlayFixture,
                                      public ::testing::WithParamInterface<MaximumCase> {};

TEST_P(CalibrationOverlayMaximumTest, FadesInToTheClampedMaximumOrShowsNothing)
{
    dialog->setMaximumOverlayOpacityPercentage(GetParam().percentage);
    EXPECT_DOUBLE_EQ(dialog->maximumOverlayOpacity(), GetParam().maximum);
    dialog->beginCalibrationOverlay();
    EXPECT_TRUE(dialog->isCalibrationOverlayActive());
    EXPECT_EQ(dialog->animationGroup() != nullptr, GetParam().visual);
    finish_animation(*dialog);
    EXPECT_DOUBLE_EQ(dialog->visualOpacity(), GetParam().maximum);
    EXPECT_DOUBLE_EQ(dialog->calibrationConvergence(), GetParam().visual ? 1.0 : 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalibrationOverlayMaximumTest, ::testing::Values(
    MaximumCase{"ThirtyFive", 35, 0.35, true},
    MaximumCase{"AboveHundred", 150, 1.0, true},
    MaximumCase{"Zero", 0, 0.0, false},
    MaximumCase{"Negative", -10, 0.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalibrationOverlayFixture, AMaximumChangedDuringTheFadeInCountsFromTheNextRun)
{
    dialog->setMaximumOverlayOpacityPercentage(80);
    dialog->beginCalibrationOverlay();
    dialog->animationGroup()->setCurrentTime(50);
    dialog->setMaximumOverlayOpacityPercentage(30);
    finish_animation(*dialog);
    EXPECT_DOUBLE_EQ(dialog->visualOpacity(), 0.8);
    dialog->beginCalibrationOverlay();
    finish_animation(*dialog);
    EXPECT_DOUBLE_EQ(dialog->visualOpacity(), 0.3);
}

TEST_F(CalibrationOverlayFixture, WithTheVisualOffARunIsInvisibleAndTheReleaseFinishesIt)
{
    dialog->preparePassiveOverlay();
    dialog->setMaximumOverlayOpacityPercentage(0);
    QCoreApplication::processEvents();
    PaintCounter counter;
    dialog->installEventFilter(&counter);
    dialog->beginCalibrationOverlay();
    EXPECT_TRUE(dialog->isCalibrationOverlayActive());
    EXPECT_EQ(dialog->animationGroup(), nullptr);
    EXPECT_FALSE(dialog->feedbackTimer()->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    dialog->setSuccessStatus(true);
    EXPECT_EQ(dialog->successStatus(), true);
    EXPECT_FALSE(dialog->isCalibrationFeedbackVisible());
    EXPECT_FALSE(dialog->feedbackTimer()->isActive());

    bool wipe_pending_at_finish = false;
    QObject context;
    QObject::connect(dialog, &Dialog::Finished, &context,
                     [&] { wipe_pending_at_finish = dialog->isClearScreenPending(); });
    dialog->activateCalibration(false);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(wipe_pending_at_finish);
    EXPECT_FALSE(dialog->isCalibrationOverlayActive());
}

TEST_F(CalibrationOverlayFixture, TurningTheVisualOffDuringTheFeedbackKeepsTheRunActiveUntilTheRelease)
{
    dialog->beginCalibrationOverlay();
    finish_animation(*dialog);
    dialog->setSuccessStatus(true);
    ASSERT_TRUE(dialog->feedbackTimer()->isActive());
    dialog->setMaximumOverlayOpacityPercentage(0);
    EXPECT_FALSE(dialog->feedbackTimer()->isActive());
    EXPECT_EQ(dialog->visualOpacity(), 0.0);
    EXPECT_EQ(dialog->calibrationConvergence(), 0.0);
    EXPECT_FALSE(dialog->isCalibrationFeedbackVisible());
    EXPECT_TRUE(dialog->isClearScreenPending());
    EXPECT_TRUE(dialog->isCalibrationOverlayActive());
    dialog->activateCalibration(false);
    EXPECT_EQ(finished.count(), 1);
}

// ---- triggers that do nothing ----

TEST_F(CalibrationOverlayFixture, APressNeverActsAndAReleaseWhileIdleDoesNothing)
{
    dialog->activateCalibration(true);
    dialog->activateCalibration(false);
    EXPECT_FALSE(dialog->feedbackTimer()->isActive());
    dialog->beginCalibrationOverlay();
    finish_animation(*dialog);
    dialog->activateCalibration(true);
    EXPECT_FALSE(dialog->isCalibrationFeedbackVisible());
    EXPECT_FALSE(dialog->feedbackTimer()->isActive());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(CalibrationOverlayFixture, AResultWhileIdleIsOnlyStoredAndTheNextRunForgetsIt)
{
    dialog->setSuccessStatus(false);
    EXPECT_EQ(dialog->successStatus(), false);
    EXPECT_FALSE(dialog->isCalibrationFeedbackVisible());
    EXPECT_FALSE(dialog->feedbackTimer()->isActive());
    dialog->beginCalibrationOverlay();
    EXPECT_EQ(dialog->successStatus(), std::nullopt);
    dialog->setSuccessStatus();
    EXPECT_EQ(dialog->successStatus(), true);
}

// ---- the timeline ----

// Virtual time over the dialog's real animation and timer: animations are stepped, the feedback timer is expired
// at the virtual moment it was last started for plus 600 ms.
class OverlayTimeline
{
public:
    explicit OverlayTimeline(Dialog& dialog) : _dialog(dialog)
    {
        QObject::connect(&dialog, &Dialog::Finished, &_context, [this] { finished_at.push_back(_now); });
    }

    void at(int time_ms, const std::function<void(Dialog&)>& event)
    {
        advance_to(time_ms);
        QTimer* timer = _dialog.feedbackTimer();
        // A running timer gets an interval no start of the dialog's uses: after the event, the interval says
        // whether the event started it over.
        if (timer->isActive())
            timer->start(UNTOUCHED_INTERVAL_MS);
        event(_dialog);
        if (!timer->isActive())
            _deadline.reset();
        else if (timer->interval() == Dialog::_feedback_duration_ms)
            _deadline = _now + Dialog::_feedback_duration_ms;
        _follow_group();
    }

    void advance_to(int time_ms)
    {
        for (;;) {
            std::optional<int> group_end;
            if (_group)
                group_end = _group_started_at + _group->duration();
            if (group_end && *group_end <= time_ms && (!_deadline || *group_end <= *_deadline)) {
                _now = *group_end;
                _group->setCurrentTime(_group->duration());
                _follow_group();
            } else if (_deadline && *_deadline <= time_ms) {
                _now = *_deadline;
                if (_group)
                    _group->setCurrentTime(_now - _group_started_at);
                QTimer* timer = _dialog.feedbackTimer();
                QSignalSpy expired(timer, &QTimer::timeout);
                timer->start(0);
                if (!expired.wait(orvel_test::load_scaled_ms(2000)))
                    ADD_FAILURE() << "the feedback timer did not expire";
                _deadline.reset();
                _follow_group();
                if (_group) {
                    fade_out_started_at.push_back(_now);
                    opacity_at_fade_out.push_back(_dialog.visualOpacity());
                }
            } else {
                _now = time_ms;
                if (_group)
                    _group->setCurrentTime(_now - _group_started_at);
                return;
            }
        }
    }

    std::vector<int> finished_at;
    std::vector<int> fade_out_started_at;
    std::vector<double> opacity_at_fade_out;

private:
    static constexpr int UNTOUCHED_INTERVAL_MS = 24 * 3600 * 1000;

    void _follow_group()
    {
        QParallelAnimationGroup* group = _dialog.animationGroup();
        if (group != _group.data()) {
            _group = group;
            _group_started_at = _now;
        }
    }

    Dialog& _dialog;
    QObject _context;
    int _now = -10000;
    QPointer<QParallelAnimationGroup> _group;
    int _group_started_at = 0;
    std::optional<int> _deadline;
};

struct TimelineEvent {
    int at_ms;
    std::function<void(Dialog&)> event;
};

struct TimelineCase {
    const char* name;
    int maximum_percentage;
    std::vector<TimelineEvent> events;
    int run_until_ms;
    std::vector<int> fade_out_started_at;
    std::vector<int> finished_at;
};

void PrintTo(const TimelineCase& row, std::ostream* out)
{
    *out << row.name;
}

const auto begin = [](Dialog& d) { d.beginCalibrationOverlay(); };
const auto release = [](Dialog& d) { d.activateCalibration(false); };
const auto success = [](Dialog& d) { d.setSuccessStatus(true); };

class CalibrationOverlayTimelineTest : public CalibrationOverlayFixture,
                                       public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(CalibrationOverlayTimelineTest, FadesOutSixHundredMillisecondsAfterTheLaterTrigger)
{
    dialog->setMaximumOverlayOpacityPercentage(GetParam().maximum_percentage);
    OverlayTimeline timeline(*dialog);
    for (const TimelineEvent& event : GetParam().events)
        timeline.at(event.at_ms, event.event);
    timeline.advance_to(GetParam().run_until_ms);
    EXPECT_EQ(timeline.fade_out_started_at, GetParam().fade_out_started_at);
    EXPECT_EQ(timeline.finished_at, GetParam().finished_at);
    for (double opacity : timeline.opacity_at_fade_out)
        EXPECT_DOUBLE_EQ(opacity, dialog->maximumOverlayOpacity());
}

INSTANTIATE_TEST_SUITE_P(Cases, CalibrationOverlayTimelineTest, ::testing::Values(
    TimelineCase{"ReleaseThenResult", 100, {{-150, begin}, {0, release}, {400, success}}, 2000, {1000}, {1150}},
    TimelineCase{"ResultBeforeRelease", 100, {{-350, begin}, {-200, success}, {0, release}}, 2000, {600}, {750}},
    TimelineCase{"ReleaseDuringTheFadeIn", 100, {{-50, begin}, {0, release}}, 2000, {600}, {750}},
    TimelineCase{"BeginDuringTheFadeOut", 100, {{-150, begin}, {0, release}, {650, begin}, {800, release}}, 3000,
                 {600, 1400}, {1550}},
    TimelineCase{"VisualOffAtZero", 0, {{-150, begin}, {0, release}}, 2000, {}, {0}},
    TimelineCase{"VisualOffBelowZero", -10, {{-150, begin}, {0, success}, {100, release}}, 2000, {}, {100}},
    TimelineCase{"AboveHundredIsFull", 150, {{-150, begin}, {0, release}}, 2000, {600}, {750}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalibrationOverlayFixture, BeginningDuringTheFadeOutStartsFromZeroAndDropsTheOldRun)
{
    OverlayTimeline timeline(*dialog);
    timeline.at(-150, begin);
    timeline.at(0, release);
    timeline.advance_to(650);   // 50 ms into the fade-out
    const QPointer<QParallelAnimationGroup> fade_out = dialog->animationGroup();
    ASSERT_FALSE(fade_out.isNull());
    EXPECT_LT(dialog->visualOpacity(), 1.0);
    EXPECT_GT(dialog->visualOpacity(), 0.0);
    dialog->beginCalibrationOverlay();
    EXPECT_EQ(dialog->visualOpacity(), 0.0);
    EXPECT_EQ(dialog->calibrationConvergence(), 0.0);
    EXPECT_NE(dialog->animationGroup(), fade_out.data());
    EXPECT_FALSE(fade_out.isNull());   // deleted by the event loop, not inside the call
    EXPECT_EQ(fade_out->state(), QAbstractAnimation::Stopped);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fade_out.isNull());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(CalibrationOverlayFixture, ALateResultShowsForTheRestOfTheFadeOutAndItsTimerIsTheOwnersToStop)
{
    OverlayTimeline timeline(*dialog);
    timeline.at(-150, begin);
    timeline.at(0, release);
    timeline.advance_to(650);
    ASSERT_NE(dialog->animationGroup(), nullptr);
    dialog->setSuccessStatus(true);
    EXPECT_TRUE(dialog->isCalibrationFeedbackVisible());
    EXPECT_TRUE(dialog->feedbackTimer()->isActive());
    finish_animation(*dialog);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(dialog->feedbackTimer()->isActive());
    dialog->returnToIdleTransparent();
    EXPECT_FALSE(dialog->feedbackTimer()->isActive());
}

// ---- geometry and drawing ----

struct GeometryCase {
    const char* name;
    int width;
    int height;
    double convergence;
    int radius;
    int half_radius;
    QRectF outer_box;
    QRectF inner_box;
    double radial_limit;
};

void PrintTo(const GeometryCase& row, std::ostream* out)
{
    *out << row.name;
}

class CalibrationOverlayGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(CalibrationOverlayGeometryTest, TakesTheIntegerPartsOfTheRadii)
{
    const auto geometry = Dialog::targetGeometry(GetParam().width, GetParam().height, GetParam().convergence);
    EXPECT_EQ(geometry.radius, GetParam().radius);
    EXPECT_EQ(geometry.half_radius, GetParam().half_radius);
    EXPECT_EQ(geometry.outer_box, GetParam().outer_box);
    EXPECT_EQ(geometry.inner_box, GetParam().inner_box);
    EXPECT_DOUBLE_EQ(geometry.radial_limit, GetParam().radial_limit);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalibrationOverlayGeometryTest, ::testing::Values(
    GeometryCase{"FullHdFull", 1920, 1080, 1.0, 34, 17, QRectF(926, 506, 68, 68), QRectF(943, 523, 34, 34), 0.5},
    GeometryCase{"FullHdHalf", 1920, 1080, 0.5, 17, 8, QRectF(943, 523, 34, 34), QRectF(952, 532, 16, 16), 0.75},
    GeometryCase{"Width1440", 1440, 900, 1.0, 25, 12, QRectF(695, 425, 50, 50), QRectF(708, 438, 24, 24), 0.5},
    GeometryCase{"AlmostNothing", 1920, 1080, 0.02, 0, 0, QRectF(960, 540, 0, 0), QRectF(960, 540, 0, 0), 0.99}),
    [](const auto& info) { return std::string(info.param.name); });

// A dialog of a given size painted onto a picture that starts opaque blue, so a wipe shows.
class CalibrationOverlayPaintFixture : public CalibrationOverlayFixture
{
protected:
    void size_to(int width, int height)
    {
        dialog->resize(width, height);
        QResizeEvent resize(QSize(width, height), QSize());
        QCoreApplication::sendEvent(dialog, &resize);
        picture = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(0, 0, 255));
    }

    void paint() { dialog->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren); }

    void full_run_holding()
    {
        dialog->beginCalibrationOverlay();
        finish_animation(*dialog);
    }

    QColor at(int dx, int dy = 0) const
    {
        return picture.pixelColor(picture.width() / 2 + dx, picture.height() / 2 + dy);
    }

    QImage picture;
};

TEST_F(CalibrationOverlayPaintFixture, DrawsTheTargetAndTheDimmingOnAFullHdWindow)
{
    size_to(1920, 1080);
    full_run_holding();
    picture.fill(Qt::transparent);
    paint();
    EXPECT_EQ(at(0), QColor(255, 255, 255));
    EXPECT_EQ(at(15), QColor(255, 255, 255));
    EXPECT_EQ(at(25), QColor(155, 155, 155));
    EXPECT_EQ(at(40).red(), 0);
    EXPECT_LT(at(40).alpha(), 60);
    // Beyond the rim (a quarter of the width) and in the corners: the end colour.
    EXPECT_EQ(at(700).alpha(), 205);
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 205);
    EXPECT_EQ(picture.pixelColor(0, 0).red(), 0);
}

TEST_F(CalibrationOverlayPaintFixture, TheDiscsOfA1440WideWindowAreSmaller)
{
    size_to(1440, 900);
    full_run_holding();
    picture.fill(Qt::transparent);
    paint();
    EXPECT_EQ(at(10), QColor(255, 255, 255));
    EXPECT_EQ(at(15), QColor(155, 155, 155));
    EXPECT_EQ(at(28).red(), 0);
    EXPECT_LT(at(28).alpha(), 60);
}

struct CentreCase {
    const char* name;
    std::function<void(Dialog&)> arrange;
    QColor centre;
};

void PrintTo(const CentreCase& row, std::ostream* out)
{
    *out << row.name;
}

class CalibrationOverlayCentreTest : public CalibrationOverlayPaintFixture,
                                     public ::testing::WithParamInterface<CentreCase> {};

TEST_P(CalibrationOverlayCentreTest, PaintsTheInnerDiscInTheColourOfTheState)
{
    size_to(1920, 1080);
    full_run_holding();
    GetParam().arrange(*dialog);
    picture.fill(Qt::transparent);
    paint();
    EXPECT_EQ(at(0), GetParam().centre);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalibrationOverlayCentreTest, ::testing::Values(
    CentreCase{"Holding", [](Dialog&) {}, QColor(255, 255, 255)},
    CentreCase{"Success", [](Dialog& d) { d.setSuccessStatus(true); }, QColor(155, 255, 155)},
    CentreCase{"Failure", [](Dialog& d) { d.setSuccessStatus(false); }, QColor(221, 3, 51)},
    CentreCase{"FeedbackWithoutResult", [](Dialog& d) { d.activateCalibration(false); }, QColor(255, 255, 255)},
    CentreCase{"ResultWithoutFeedback",
               [](Dialog& d) {
                   d.setSuccessStatus(true);
                   // The feedback ends when its timer expires; the fade-out then starts from the full values.
                   QSignalSpy expired(d.feedbackTimer(), &QTimer::timeout);
                   d.feedbackTimer()->start(0);
                   ASSERT_TRUE(expired.wait(orvel_test::load_scaled_ms(2000)));
                   d.animationGroup()->setCurrentTime(0);
               },
               QColor(255, 255, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalibrationOverlayPaintFixture, TheFadeOutRimFollowsTheConvergenceDown)
{
    size_to(1920, 1080);
    full_run_holding();
    paint();   // a paint at convergence 1.0: the rim at half the radius
    dialog->setProperty("calibrationConvergence", 0.5);
    picture.fill(Qt::transparent);
    paint();
    // The rim now lies at 0.75 of the radius (720 px): 600 px out is still on the ramp, 840 px out past it.
    EXPECT_NEAR(at(600).alpha(), 25 + (205 - 25) * (600.0 / 960.0) / 0.75, 3);
    EXPECT_EQ(at(840).alpha(), 205);
}

TEST_F(CalibrationOverlayPaintFixture, HalfTheOpacityDrawsEverythingAtHalfStrength)
{
    size_to(1920, 1080);
    full_run_holding();
    dialog->setProperty("visualOpacity", 0.5);
    picture.fill(Qt::transparent);
    paint();
    // The dimming alone, and three layers (dimming, outer disc, inner disc) each at half strength.
    EXPECT_NEAR(at(700).alpha(), 205 / 2, 2);
    EXPECT_NEAR(at(0).alpha(), 255 * (1 - 0.5 * 0.5 * (1 - 0.5 * 25 / 255.0 * 1.0)), 3);
}

TEST_F(CalibrationOverlayPaintFixture, AClearWipesOnceAndNothingElseIsDrawnAtZero)
{
    size_to(400, 300);
    dialog->clear();
    paint();
    EXPECT_EQ(picture.pixelColor(10, 10).alpha(), 0);
    EXPECT_FALSE(dialog->isClearScreenPending());
    picture.fill(QColor(0, 0, 255));
    paint();
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(0, 0, 255));

    // Opacity without convergence, and convergence without opacity, draw nothing.
    dialog->setProperty("visualOpacity", 1.0);
    paint();
    EXPECT_EQ(picture.pixelColor(200, 150), QColor(0, 0, 255));
    dialog->setProperty("visualOpacity", 0.0);
    dialog->setProperty("calibrationConvergence", 1.0);
    paint();
    EXPECT_EQ(picture.pixelColor(200, 150), QColor(0, 0, 255));
}

// Paints the dialog from inside its own resize, as a window system may while the screen changes.
class PaintDuringResize : public QObject
{
public:
    PaintDuringResize(Dialog& dialog, QImage& picture) : _dialog(dialog), _picture(picture) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && !painted) {
            painted = true;
            _dialog.render(&_picture, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        return false;
    }
    bool painted = false;

private:
    Dialog& _dialog;
    QImage& _picture;
};

TEST_F(CalibrationOverlayPaintFixture, NothingIsPaintedWhileTheWindowMovesToAnotherScreen)
{
    dialog->preparePassiveOverlay();
    size_to(100, 80);
    dialog->clear();
    picture = QImage(100, 80, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0, 0, 255));
    PaintDuringResize painter(*dialog, picture);
    dialog->installEventFilter(&painter);
    dialog->changeScreen(QGuiApplication::primaryScreen());
    dialog->removeEventFilter(&painter);
    ASSERT_TRUE(painter.painted);
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(0, 0, 255));
    EXPECT_TRUE(dialog->isClearScreenPending());
    EXPECT_EQ(dialog->geometry(), QGuiApplication::primaryScreen()->geometry());
    // Moved: the next paint wipes.
    picture = QImage(dialog->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0, 0, 255));
    paint();
    EXPECT_EQ(picture.pixelColor(10, 10).alpha(), 0);
}

// Leaves the shape each of its paints set, to compare with the window's shape between paints.
class ShapeRecordingDialog : public Dialog
{
public:
    using Dialog::Dialog;

    QRegion painted_shape;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Dialog::paintEvent(event);
        painted_shape = shapedRegion();
        ++paints;
    }
};

// Unblended, a part of the window shaped in before its paint shows what the window held there before.
TEST(SinglePointCalibrationShapeTest, WithoutACompositorTheTargetIsCutOnlyInItsPaints)
{
    OverlayWidget::setDisplayForTesting(OverlayWidget::DisplayForTesting{{true, true}, CompositorState::Absent});
    struct Restore
    {
        ~Restore() { OverlayWidget::setDisplayForTesting(std::nullopt); }
    } restore;
    QWidget parent;
    auto* dialog = new ShapeRecordingDialog(nullptr, true, QColor(255, 255, 255), QColor(155, 255, 155),
                                            QColor(155, 155, 155), &parent);
    ASSERT_EQ(dialog->presentation(), OverlayPresentation::Shaped);
    dialog->changeScreen(QGuiApplication::primaryScreen());
    dialog->setGeometry(0, 0, 1920, 1080);
    dialog->show();   // the target grows in
    int ahead = 0;
    const bool converged = QTest::qWaitFor(
        [&] {
            if (dialog->shapedRegion() != dialog->painted_shape)
                ++ahead;
            return dialog->calibrationConvergence() == 1.0 && dialog->painted_shape.contains(QPoint(960, 540));
        },
        orvel_test::load_scaled_ms(5000));
    ASSERT_TRUE(converged);
    EXPECT_GT(dialog->paints, 1);
    EXPECT_EQ(ahead, 0) << "cut between paints";
    dialog->hide();
    dialog->preparePassiveOverlay();   // wiped to nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->painted_shape.isEmpty(); }, orvel_test::load_scaled_ms(5000)));
    EXPECT_TRUE(dialog->shapedRegion().isEmpty());
}

}   // namespace
