#include "Hushlens/GUI/EyesIndicatorWidget.h"

#include <cmath>
#include <stdexcept>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

#include "Common/GUI/PushButtonWithTooltip.h"
#include "Common/GUI/ShadowedInfoWindow.h"
#include "tests/Common/Utils/OS/KeymapTestLog.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/LoadScaledWait.h"

namespace {

namespace oc = corvane::oculith;
namespace oc_utils = corvane::oculith_utils;

constexpr double TOLERANCE = 0.005;

// Opens the protected geometry and drawing to the tests.
class OpenEyesIndicatorWidget : public EyesIndicatorWidget
{
public:
    using EyesIndicatorWidget::EyesIndicatorWidget;
    using EyesIndicatorWidget::_computeEyeCirclePointsInEyesIndicatorCamera;
    using EyesIndicatorWidget::_drawIndicatorImage;
};

// A projection that fails the way an engine operation may.
class ThrowingEyesIndicatorWidget : public EyesIndicatorWidget
{
public:
    using EyesIndicatorWidget::EyesIndicatorWidget;

protected:
    std::pair<QList<QPointF>, QList<QPointF>> _computeEyeCirclePointsInEyesIndicatorCamera(
        const oc::Matrix3D&, const oc::Vector3D&) const override
    {
        throw std::runtime_error("engine refused the projection");
    }
};

oc::HeadPoseInfo tracked_pose(const oc::Vector3D& translation = {0.0, 0.0, 0.5})
{
    oc::HeadPoseInfo pose;
    pose.is_lost = false;
    pose.transform = oc::AffineTransform3D(oc_utils::identity_matrix3d(), translation);
    return pose;
}

oc::HeadPoseInfo lost_pose()
{
    oc::HeadPoseInfo pose;
    pose.is_lost = true;
    return pose;
}

oc::PersonModelInfo nose_model()
{
    oc::PersonModelInfo model;
    model.rigid_nose_tip_point_in_hcs = {0.0, 0.0, 0.03};
    return model;
}

QTimer* clear_timer(EyesIndicatorWidget& widget)
{
    return widget.findChild<QTimer*>();
}

// Lets the clear timer expire now, as the event loop would once its interval has passed.
void expire(QTimer* timer)
{
    ASSERT_TRUE(timer->isActive());
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

QPointF centre_of(const QList<QPointF>& points)
{
    QPointF sum;
    for (const QPointF& point : points)
        sum += point;
    return sum / points.size();
}

class EyesIndicatorWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

// --- geometry ---

TEST_F(EyesIndicatorWidgetTest, VirtualCameraLooksFromHalfAMetreBehindTheTrackingCamera)
{
    const oc_utils::Camera camera = EyeIndicatorCamera::camera();
    EXPECT_EQ(camera.get_size(), (oc_utils::Size2D{1920, 1080}));
    EXPECT_DOUBLE_EQ(camera.get_intrinsics().fx, 3840.0);
    EXPECT_DOUBLE_EQ(camera.get_intrinsics().fy, 3840.0);
    EXPECT_DOUBLE_EQ(camera.get_intrinsics().cx, 959.5);
    EXPECT_DOUBLE_EQ(camera.get_intrinsics().cy, 539.5);
    EXPECT_EQ(camera.get_transform().rotation, oc_utils::identity_matrix3d());
    EXPECT_EQ(camera.get_transform().translation, (oc::Vector3D{0.0, 0.0, -0.5}));
}

TEST_F(EyesIndicatorWidgetTest, EyeCirclesSitBesideAndAboveTheNoseTip)
{
    const auto [left, right] = EyeIndicatorDrawingSpecs::initialEyesCoordinates();
    ASSERT_EQ(left.size(), 30u);
    ASSERT_EQ(right.size(), 30u);
    const auto expect_point = [](const oc::Vector3D& actual, const oc::Vector3D& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-12);
        EXPECT_NEAR(actual.y, expected.y, 1e-12);
        EXPECT_NEAR(actual.z, expected.z, 1e-12);
    };
    expect_point(left[0], {-0.01, -0.04, -0.03});
    expect_point(left[15], {-0.07, -0.04, -0.03});
    expect_point(right[0], {0.07, -0.04, -0.03});
    expect_point(right[15], {0.01, -0.04, -0.03});
    // 12 degrees a step, from +x towards +y.
    expect_point(right[1], {0.04 + 0.03 * std::cos(0.2094395102393195), -0.04 + 0.03 * std::sin(0.2094395102393195), -0.03});
}

TEST_F(EyesIndicatorWidgetTest, ProjectsTheWorkedExampleMirroredIntoTheWidget)
{
    OpenEyesIndicatorWidget widget;
    widget.resize(192, 108);
    const auto [left, right] =
        widget._computeEyeCirclePointsInEyesIndicatorCamera(oc_utils::identity_matrix3d(), {0.0, 0.0, 0.53});
    ASSERT_EQ(left.size(), 30);
    ASSERT_EQ(right.size(), 30);
    EXPECT_NEAR(centre_of(left).x(), 111.41, TOLERANCE);
    EXPECT_NEAR(centre_of(left).y(), 38.59, TOLERANCE);
    EXPECT_NEAR(left[0].x(), 99.89, TOLERANCE);
    EXPECT_NEAR(left[0].y(), 38.59, TOLERANCE);
    EXPECT_NEAR(left[15].x(), 122.93, TOLERANCE);
    EXPECT_NEAR(std::hypot(left[0].x() - centre_of(left).x(), left[0].y() - centre_of(left).y()), 11.52, TOLERANCE);
    EXPECT_NEAR(centre_of(right).x(), 80.69, TOLERANCE);
    EXPECT_NEAR(centre_of(right).y(), 38.59, TOLERANCE);
    EXPECT_NEAR(right[0].x(), 69.17, TOLERANCE);
    EXPECT_NEAR(right[15].x(), 92.21, TOLERANCE);
}

TEST_F(EyesIndicatorWidgetTest, FullSizeWidgetMirrorsVirtualPixelsOnly)
{
    OpenEyesIndicatorWidget widget;
    widget.resize(1920, 1080);
    const oc::Vector3D nose_tip{0.0, 0.0, 0.53};
    const auto [left, right] =
        widget._computeEyeCirclePointsInEyesIndicatorCamera(oc_utils::identity_matrix3d(), nose_tip);
    const auto [left_3d, right_3d] = EyeIndicatorDrawingSpecs::initialEyesCoordinates();
    const oc_utils::PointSet2D virtual_pixels = EyeIndicatorCamera::camera().project_3d_some_cs_points_into_2d(
        left_3d, oc_utils::identity_matrix3d(), nose_tip);
    for (int i = 0; i < 30; ++i) {
        EXPECT_NEAR(left[i].x(), 1920.0 - virtual_pixels[static_cast<std::size_t>(i)].x, 1e-9) << i;
        EXPECT_NEAR(left[i].y(), virtual_pixels[static_cast<std::size_t>(i)].y, 1e-9) << i;
    }
}

struct EmptySideCase {
    const char* name;
    int width;
    int height;
};
class EyesIndicatorEmptySideTest : public EyesIndicatorWidgetTest, public ::testing::WithParamInterface<EmptySideCase> {};

TEST_P(EyesIndicatorEmptySideTest, CollapsesOntoTheEmptySideWithoutError)
{
    OpenEyesIndicatorWidget widget;
    widget.setMinimumSize(0, 0);
    widget.setFixedSize(GetParam().width, GetParam().height);
    const auto [left, right] =
        widget._computeEyeCirclePointsInEyesIndicatorCamera(oc_utils::identity_matrix3d(), {0.0, 0.0, 0.53});
    for (const QPointF& point : left + right) {
        if (GetParam().width == 0) {
            EXPECT_EQ(point.x(), 0.0);
        }
        if (GetParam().height == 0) {
            EXPECT_EQ(point.y(), 0.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EyesIndicatorEmptySideTest, ::testing::Values(
    EmptySideCase{"ZeroWidth", 0, 108},
    EmptySideCase{"ZeroHeight", 192, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- states and the clear timer ---

TEST_F(EyesIndicatorWidgetTest, StartsClearedWithTheTimerStopped)
{
    EyesIndicatorWidget widget;
    EXPECT_EQ(widget.userIsBeingTracked(), std::nullopt);
    EXPECT_FALSE(widget.leftEyeOutline().has_value());
    EXPECT_FALSE(widget.rightEyeOutline().has_value());
    EXPECT_EQ(widget.titleText(), "Head & Eye Tracking");
    ASSERT_NE(clear_timer(widget), nullptr);
    EXPECT_FALSE(clear_timer(widget)->isActive());
    EXPECT_TRUE(clear_timer(widget)->isSingleShot());
}

TEST_F(EyesIndicatorWidgetTest, TrackedPoseDrawsTheEyesAndLostPoseRemovesThem)
{
    EyesIndicatorWidget widget;
    widget.resize(192, 108);
    widget.updateTracking(tracked_pose(), nose_model());
    EXPECT_EQ(widget.userIsBeingTracked(), true);
    ASSERT_TRUE(widget.leftEyeOutline().has_value());
    EXPECT_NEAR(centre_of(*widget.leftEyeOutline()).x(), 111.41, TOLERANCE);
    EXPECT_EQ(widget.titleText(), "Head & Eye Tracking");

    widget.updateTracking(lost_pose(), nose_model());
    EXPECT_EQ(widget.userIsBeingTracked(), false);
    EXPECT_FALSE(widget.leftEyeOutline().has_value());
    EXPECT_FALSE(widget.rightEyeOutline().has_value());
    EXPECT_EQ(widget.titleText(), "Not tracking you\nMake sure your face is visible");
}

TEST_F(EyesIndicatorWidgetTest, OutlinesTurnWithTheHead)
{
    EyesIndicatorWidget widget;
    widget.resize(192, 108);
    oc::HeadPoseInfo turned = tracked_pose();
    turned.transform.rotation = oc_utils::get_rotation_matrix_in_z(3.14159265358979323846);
    widget.updateTracking(turned, nose_model());
    // Half a turn about the optical axis puts the eyes below the nose and swaps their sides.
    ASSERT_TRUE(widget.leftEyeOutline().has_value());
    EXPECT_NEAR(centre_of(*widget.leftEyeOutline()).x(), 80.69, TOLERANCE);
    EXPECT_GT(centre_of(*widget.leftEyeOutline()).y(), 54.0);
}

TEST_F(EyesIndicatorWidgetTest, ClearsOneSecondAfterTheLastPose)
{
    EyesIndicatorWidget widget;
    QTimer* timer = clear_timer(widget);
    widget.updateTracking(tracked_pose(), nose_model());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);

    expire(timer);
    EXPECT_EQ(widget.userIsBeingTracked(), std::nullopt);
    EXPECT_FALSE(widget.leftEyeOutline().has_value());
    EXPECT_EQ(widget.titleText(), "Head & Eye Tracking");
    EXPECT_FALSE(timer->isActive());
}

TEST_F(EyesIndicatorWidgetTest, LostPosesKeepItLostUntilTheyStop)
{
    EyesIndicatorWidget widget;
    QTimer* timer = clear_timer(widget);
    widget.updateTracking(lost_pose(), nose_model());
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer->remainingTime() < 900; }, orvel_test::load_scaled_ms(5000)));
    widget.updateTracking(lost_pose(), nose_model());
    EXPECT_TRUE(timer->isActive());
    EXPECT_GT(timer->remainingTime(), 900) << "every pose starts the timer over";
    EXPECT_EQ(widget.userIsBeingTracked(), false);

    expire(timer);
    EXPECT_EQ(widget.userIsBeingTracked(), std::nullopt);
    EXPECT_EQ(widget.titleText(), "Head & Eye Tracking");
}

TEST_F(EyesIndicatorWidgetTest, SetsTheTitleOnlyWhenTheStateChanges)
{
    EyesIndicatorWidget widget;
    auto* title = widget.findChild<QLabel*>("EyesIndicatorTitle");
    ASSERT_NE(title, nullptr);
    widget.updateTracking(lost_pose(), nose_model());
    // A text set meanwhile survives poses of the same state: nothing writes the title again.
    title->setText("marker");
    widget.updateTracking(lost_pose(), nose_model());
    EXPECT_EQ(title->text(), "marker");
    widget.updateTracking(tracked_pose(), nose_model());
    EXPECT_EQ(title->text(), "Head & Eye Tracking");
    title->setText("marker");
    widget.updateTracking(tracked_pose(), nose_model());
    EXPECT_EQ(title->text(), "marker");

    // After a clear the next pose counts as a change again.
    widget.clear();
    title->setText("marker");
    widget.updateTracking(tracked_pose(), nose_model());
    EXPECT_EQ(title->text(), "Head & Eye Tracking");
}

TEST_F(EyesIndicatorWidgetTest, ResizeWithoutPoseLeavesTheOutlinesWhereTheyWere)
{
    EyesIndicatorWidget widget;
    widget.resize(192, 108);
    widget.updateTracking(tracked_pose(), nose_model());
    const QList<QPointF> before = *widget.leftEyeOutline();
    widget.resize(384, 216);
    EXPECT_EQ(*widget.leftEyeOutline(), before);
}

TEST_F(EyesIndicatorWidgetTest, ProjectionFailureShowsThePoseAsLost)
{
    KeymapTestLog log;
    ThrowingEyesIndicatorWidget widget;
    widget.updateTracking(tracked_pose(), nose_model());
    EXPECT_EQ(log.count("EyesIndicatorWidget.updateTracking: pose not drawable, shown as lost: engine refused the "
                        "projection"),
              1);
    EXPECT_EQ(widget.userIsBeingTracked(), false);
    EXPECT_FALSE(widget.leftEyeOutline().has_value());
    EXPECT_EQ(widget.titleText(), "Not tracking you\nMake sure your face is visible");
    EXPECT_TRUE(clear_timer(widget)->isActive());
}

TEST_F(EyesIndicatorWidgetTest, HeadBehindTheVirtualCameraIsShownAsLost)
{
    EyesIndicatorWidget widget;
    widget.updateTracking(tracked_pose({0.0, 0.0, -1.0}), nose_model());
    EXPECT_EQ(widget.userIsBeingTracked(), false);
    EXPECT_FALSE(widget.leftEyeOutline().has_value());
}

// --- drawing ---

class EyesIndicatorDrawingTest : public EyesIndicatorWidgetTest
{
protected:
    void SetUp() override { widget.setFixedSize(275, 150); }

    OpenEyesIndicatorWidget widget;
};

TEST_F(EyesIndicatorDrawingTest, DrawsTheGuideLinesAndTheCentreCircle)
{
    const QImage image = widget._drawIndicatorImage(1.0);
    ASSERT_EQ(image.size(), QSize(275, 150));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    const QColor lines("#606060");
    // An antialiased one-pixel line on x = 137 covers half of the columns 136 and 137.
    EXPECT_GT(image.pixelColor(136, 20).alpha(), 0);
    EXPECT_GT(image.pixelColor(137, 20).alpha(), 0);
    EXPECT_NEAR(image.pixelColor(136, 20).red(), lines.red(), 2);
    EXPECT_GT(image.pixelColor(20, 74).alpha(), 0);
    EXPECT_GT(image.pixelColor(20, 75).alpha(), 0);
    // The circle's square runs from (130, 68) to (144, 82).
    EXPECT_GT(image.pixelColor(141, 70).alpha(), 0) << "on the circle";
    EXPECT_EQ(image.pixelColor(140, 72).alpha(), 0) << "inside the circle";
    EXPECT_EQ(image.pixelColor(146, 66).alpha(), 0) << "outside the circle";
    EXPECT_EQ(image.pixelColor(20, 20).alpha(), 0) << "transparent elsewhere";
}

TEST_F(EyesIndicatorDrawingTest, FillsBothEyesOnceTracked)
{
    widget.updateTracking(tracked_pose(), nose_model());
    const QImage image = widget._drawIndicatorImage(1.0);
    // Head left eye at (159.57, 53.59), right eye at (115.43, 53.59).
    EXPECT_EQ(image.pixelColor(159, 53), QColor("#C0C0C0"));
    EXPECT_EQ(image.pixelColor(115, 53), QColor("#C0C0C0"));

    widget.updateTracking(lost_pose(), nose_model());
    EXPECT_EQ(widget._drawIndicatorImage(1.0).pixelColor(159, 53).alpha(), 0);
}

TEST_F(EyesIndicatorDrawingTest, DoublePixelRatioDoublesTheImageOnly)
{
    widget.updateTracking(tracked_pose(), nose_model());
    const QImage image = widget._drawIndicatorImage(2.0);
    EXPECT_EQ(image.size(), QSize(550, 300));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.pixelColor(2 * 159, 2 * 53), QColor("#C0C0C0"));
    EXPECT_GT(image.pixelColor(2 * 137, 40).alpha(), 0);
    EXPECT_EQ(image.pixelColor(2 * 120, 40).alpha(), 0);
}

TEST_F(EyesIndicatorWidgetTest, GivenColoursReplaceTheClassColoursForThisInstanceOnly)
{
    EyesIndicatorWidgetOptions options;
    options.lines_color = QColor("#FF0000");
    options.circles_color = QColor("#00FF00");
    options.background_color = QColor("#0000FF");
    OpenEyesIndicatorWidget coloured(nullptr, options);
    coloured.setFixedSize(275, 150);
    coloured.updateTracking(tracked_pose(), nose_model());
    const QImage image = coloured._drawIndicatorImage(1.0);
    EXPECT_NEAR(image.pixelColor(136, 20).red(), 255, 2);
    EXPECT_NEAR(image.pixelColor(136, 20).green(), 0, 2);
    EXPECT_EQ(image.pixelColor(159, 53), QColor("#00FF00"));
    EXPECT_EQ(coloured.backgroundColor(), QColor("#0000FF"));
    EXPECT_EQ(image.pixelColor(20, 20).alpha(), 0) << "the background colour is not painted";

    EyesIndicatorWidget plain;
    EXPECT_EQ(plain.linesColor(), QColor("#606060"));
    EXPECT_EQ(plain.circlesColor(), QColor("#C0C0C0"));
}

// --- children ---

TEST_F(EyesIndicatorWidgetTest, CalibrateButtonOnlyWhenAskedForAndReportsEachClick)
{
    EyesIndicatorWidget without;
    EXPECT_FALSE(without.hasCalibrateButton());
    EXPECT_EQ(without.findChild<QPushButton*>("EyesIndicatorCalibrateButton"), nullptr);
    EXPECT_EQ(without.layout()->itemAt(0)->widget(), without.findChild<QLabel*>("EyesIndicatorTitle"));

    EyesIndicatorWidget with(nullptr, true);
    auto* button = with.findChild<QPushButton*>("EyesIndicatorCalibrateButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Calibrate");
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(with.layout()->itemAt(0)->layout(), nullptr) << "the button row comes first";
    QSignalSpy calls(&with, &EyesIndicatorWidget::CalibrationCalled);
    button->click();
    button->click();
    EXPECT_EQ(calls.count(), 2);
}

TEST_F(EyesIndicatorWidgetTest, PrivacyIconHoldsTheHiddenPrivacyNote)
{
    EyesIndicatorWidget widget;
    auto* icon = widget.findChild<PushButtonWithTooltip*>();
    ASSERT_NE(icon, nullptr);
    auto* note = widget.findChild<ShadowedInfoWindow*>();
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(icon->text().isEmpty());
    const QString all_text = [&] {
        QString text;
        for (QLabel* label : note->findChildren<QLabel*>())
            text += label->text() + "|";
        return text;
    }();
    EXPECT_TRUE(all_text.contains("Privacy")) << all_text.toStdString();
    EXPECT_TRUE(all_text.contains("Orvel Eye Zevarez processes your camera feed locally")) << all_text.toStdString();
}

TEST_F(EyesIndicatorWidgetTest, HoveringThePrivacyIconShowsTheNoteUntilThePointerLeaves)
{
    EyesIndicatorWidget widget;
    widget.resize(275, 150);
    widget.show();
    auto* icon = widget.findChild<PushButtonWithTooltip*>();
    auto* note = widget.findChild<ShadowedInfoWindow*>();
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), icon->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(icon, &enter);
    EXPECT_TRUE(note->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(icon, &leave);
    EXPECT_FALSE(note->isVisible());
}

}   // namespace
