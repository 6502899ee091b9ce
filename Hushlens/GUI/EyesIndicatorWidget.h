#pragma once
#include <optional>
#include <utility>

#include <QColor>
#include <QImage>
#include <QFrame>
#include <QList>
#include <QPen>
#include <QPointF>

#include <corvane/oculith/geometry.h>
#include <corvane/oculith/tracking_types.h>
#include <corvane/oculith_utils/camera.h>

class InfoBoxWidget;
class PushButtonWithTooltip;
class QLabel;
class QPushButton;
class QTimer;
class ShadowedInfoWindow;

// How long the indicator keeps its last state after the last pose it received.
inline constexpr int TIME_TO_CLEAR_POSE_WHEN_NO_TRACKING_IS_RECEIVED_IN_MS = 1000;

// The fixed virtual camera that looks at the head from behind the tracking camera.
class EyeIndicatorCamera
{
public:
    static constexpr int VIRTUAL_RESOLUTION_WIDTH = 1920;   // virtual pixels
    static constexpr int VIRTUAL_RESOLUTION_HEIGHT = 1080;
    static constexpr double HORIZ = 0.5;   // metres that fill the image width at DIST + ZDIST
    static constexpr double DIST = 0.5;    // metres in front of the tracking camera
    static constexpr double ZDIST = 0.5;   // metres the virtual camera sits behind the tracking camera

    static corvane::oculith_utils::Camera camera();
};

// The two eye circles, fixed to the head, with the nose tip as origin.
class EyeIndicatorDrawingSpecs
{
public:
    static constexpr int POINTS_PER_CIRCLE = 30;
    static constexpr double EYE_RADIUS = 0.03;   // metres

    // (left, right)
    static std::pair<corvane::oculith_utils::PointSet3D, corvane::oculith_utils::PointSet3D> initialEyesCoordinates();
};

// Construction choices beyond the parent; colours left out keep the class colours.
struct EyesIndicatorWidgetOptions
{
    std::optional<QColor> background_color;   // kept, not painted: the style sheet draws the background
    std::optional<QColor> lines_color;
    std::optional<QColor> circles_color;
    bool add_calibrate_button = false;
};

// A small live view of the tracked head: guide lines, a centre circle and the two eyes as the virtual camera sees
// them. Clears itself one second after the last pose. GUI thread only.
class EyesIndicatorWidget : public QFrame
{
    Q_OBJECT

public:
    inline static const QColor DEFAULT_LINES_COLOR{0x60, 0x60, 0x60};
    inline static const QColor DEFAULT_CIRCLES_COLOR{0xC0, 0xC0, 0xC0};

    explicit EyesIndicatorWidget(QWidget* parent = nullptr, bool add_calibrate_button = false);
    EyesIndicatorWidget(QWidget* parent, const EyesIndicatorWidgetOptions& options);
    ~EyesIndicatorWidget() override;

    // One tracking result of one person. Never throws: a pose that cannot be drawn counts as lost.
    void updateTracking(const corvane::oculith::HeadPoseInfo& head_pose_info,
                        const corvane::oculith::PersonModelInfo& head_model);
    // Removes the eyes and resets the title and the tracking state; also the clear timer's slot.
    void clear();

    // The state the view shows: absent after construction and after clear().
    std::optional<bool> userIsBeingTracked() const { return _user_is_being_tracked; }
    const std::optional<QList<QPointF>>& leftEyeOutline() const { return _left_eye_circle_2d_in_cam; }
    const std::optional<QList<QPointF>>& rightEyeOutline() const { return _right_eye_circle_2d_in_cam; }
    QString titleText() const;
    bool hasCalibrateButton() const { return _calibrate_button != nullptr; }
    QColor linesColor() const { return _linesColor; }
    QColor circlesColor() const { return _circlesColor; }
    std::optional<QColor> backgroundColor() const { return _backgroundColor; }
    const corvane::oculith_utils::Camera& virtualCamera() const { return _camera; }

signals:
    void CalibrationCalled();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The drawing of one paint, made afresh: transparent where nothing is drawn, in logical pixels.
    QImage _drawIndicatorImage(qreal device_pixel_ratio) const;

    // Both eye circles carried through one head pose and the virtual camera into widget coordinates, (left, right).
    // `translation` is the nose tip in the tracking frame. Throws what the projection throws.
    virtual std::pair<QList<QPointF>, QList<QPointF>> _computeEyeCirclePointsInEyesIndicatorCamera(
        const corvane::oculith::Matrix3D& rotation, const corvane::oculith::Vector3D& translation) const;

private:
    inline static const QColor _emptyColor{0, 0, 0, 0};   // clears the off-screen image
    static constexpr int _centerCircleDiameter = 14;
    static constexpr int _linesWidth = 1;
    static constexpr int _iconPrivacyDistanceFromTheLeft = 14;   // kept name: it is the distance from the right edge
    static constexpr int _iconPrivacyDistanceFromTheBottom = 12;

    void _build(bool add_calibrate_button);

    std::optional<QColor> _backgroundColor;
    QColor _linesColor = DEFAULT_LINES_COLOR;
    QColor _circlesColor = DEFAULT_CIRCLES_COLOR;
    QPen _lines_pen;

    corvane::oculith_utils::Camera _camera;
    corvane::oculith_utils::PointSet3D _left_eye_3d_circle;
    corvane::oculith_utils::PointSet3D _right_eye_3d_circle;
    std::optional<QList<QPointF>> _left_eye_circle_2d_in_cam;
    std::optional<QList<QPointF>> _right_eye_circle_2d_in_cam;
    std::optional<bool> _user_is_being_tracked;

    QLabel* _title_label = nullptr;
    PushButtonWithTooltip* _icon_button = nullptr;
    InfoBoxWidget* _tooltip_content = nullptr;
    ShadowedInfoWindow* _shadowed_tooltip = nullptr;
    QPushButton* _calibrate_button = nullptr;
    QTimer* _clear_pose_timer = nullptr;
};
